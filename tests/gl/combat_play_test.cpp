// The hero in a real window on a generated level: he walks with the keys, the arrows and the
// stick, faces the cursor and fires every weapon; his shots fly and are drawn. Frames are
// captured to PNG (in the temp folder, "romp_combat_frames") for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rltest.h"
#include "shell/game.h"
#include "tests/game/dungeon_fixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path framesDir() {
    fs::path d = fs::temp_directory_path() / "romp_combat_frames";
    fs::create_directories(d);
    return d;
}

// The hero's rectangles around his centre (the world pass re-centres them in the game).
void recentre() {
    pl.rec.x = pl.cnt.x - pl.rec.width / 2;
    pl.rec.y = pl.cnt.y - pl.rec.height / 2;
    pl.crec = Rectangle{pl.rec.x + 4, pl.rec.y, pl.rec.width - 8, pl.rec.height};
    pl.carec.x = pl.cnt.x - pl.carec.width / 2;
    pl.carec.y = pl.cnt.y - pl.carec.height / 2;
}

// A bare stand-in for the world pass: floor, walls, crates, the hero, then his shots' layer.
void drawLevel() {
    const x1scr &l = levels[0];
    for (const xtile &t : l.floors) {
        if (!CheckCollisionRecs(t.rec, drawRec)) continue;
        DrawTexturePro(imgs, floortile, t.rec, Vector2{0, 0}, 0, Fade(t.color, 0.35f));
    }
    for (const xtile &t : l.walls) {
        if (!CheckCollisionRecs(t.rec, drawRec)) continue;
        DrawTexturePro(imgs, walltile, t.rec, Vector2{0, 0}, 0, Fade(t.color, t.fade));
    }
    for (std::size_t i = 0; i < levels[0].etc.size(); i++) {
        if (levels[0].etc[i].nm != "crate") continue;
        upcrateslide(static_cast<std::int64_t>(i));
        const xtile &t = levels[0].etc[i];
        DrawTexturePro(imgs, t.img, t.rec, Vector2{0, 0}, 0, WHITE);
    }
    if (pl.aninum >= 0 && static_cast<std::size_t>(pl.aninum) < pl.anim.size()) {
        DrawTexturePro(imgs, pl.anim[static_cast<std::size_t>(pl.aninum)].rec, pl.rec, Vector2{0, 0}, 0, WHITE);
    }
}

void heroFrame(const std::string &capture = "") {
    delta = GetFrameTime();
    frames += 1;
    BeginDrawing();
    ClearBackground(BLACK);
    BeginMode2D(cam2);
    drawLevel();
    drawHeroShots();
    EndMode2D();
    if (!capture.empty()) {
        EXPECT_TRUE(rltest::CaptureScreen((framesDir() / capture).string().c_str()));
    }
    up();
    recentre();
    EndDrawing();
}

// The mouse at a screen offset from the hero's place on the screen.
void cursorAt(float dx, float dy) {
    const Vector2 h = GetWorldToScreen2D(pl.cnt, cam2);
    rltest::SetMousePosition(h.x + dx, h.y + dy);
}

class CombatPlay : public ::testing::Test {
protected:
    void TearDown() override {
        rltest::ReleaseAllInput();
        rltest::SetGamepadConnected(false);
        UnloadTexture(imgs);
        imgs = Texture2D{};
        if (IsWindowReady()) CloseWindow();
        projPL.clear();
        fx.clear();
        options = intro = pause = false;
    }
};

TEST_F(CombatPlay, WalksFacesTheCursorAndFiresEveryWeapon) {
    const char *d = std::getenv("DISPLAY");
    if (!d || !*d) {
        const char *req = std::getenv("ROMP_REQUIRE_DISPLAY");
        if (req && std::string(req) == "1") FAIL() << "DISPLAY is not set but ROMP_REQUIRE_DISPLAY=1";
        GTEST_SKIP() << "needs a display";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    rltest::ReleaseAllInput();
    // A small window keeps the software renderer quick; the level is built as the game builds it.
    InitWindow(960, 540, "combat");
    ASSERT_TRUE(IsWindowReady());
    dfix::setUpWorld();
    imgs = LoadTexture("img/imgs.png");
    ASSERT_GT(imgs.width, 0);
    scrWF32 = 960;
    scrHF32 = 540;
    cam2.zoom = cam2Zorig = 2.5f;  // the zoom of a 1080-line screen
    scopeon = false;
    options = exit = credits = intro = startScreen = endgame = gameover = helpon = charscr = false;
    seedRandom(77);
    dfix::freshRun();
    makelevel();
    pause = false;
    recentre();
    for (int f = 0; f < 3; f++) heroFrame();

    // Walking: keys, arrows and the stick each move him their way.
    struct Walk {
        int key;  // -1: the stick
        int axis;
        float value;
        float dx, dy;
    };
    const Walk walks[] = {
        {KEY_D, 0, 0, 1, 0},   {KEY_A, 0, 0, -1, 0},  {KEY_S, 0, 0, 0, 1},     {KEY_W, 0, 0, 0, -1},
        {KEY_RIGHT, 0, 0, 1, 0}, {KEY_LEFT, 0, 0, -1, 0}, {KEY_DOWN, 0, 0, 0, 1}, {KEY_UP, 0, 0, 0, -1},
        {-1, GAMEPAD_AXIS_LEFT_X, 0.9f, 1, 0}, {-1, GAMEPAD_AXIS_LEFT_X, -0.9f, -1, 0},
        {-1, GAMEPAD_AXIS_LEFT_Y, 0.9f, 0, 1}, {-1, GAMEPAD_AXIS_LEFT_Y, -0.9f, 0, -1},
    };
    rltest::SetGamepadConnected(true);
    int n = 0;
    for (const Walk &w : walks) {
        const Vector2 start = pl.cnt;
        if (w.key >= 0) rltest::SetKeyDown(w.key, true);
        else rltest::SetGamepadAxis(w.axis, w.value);
        for (int f = 0; f < 4; f++) heroFrame(f == 3 && n < 4 ? "walk_" + std::to_string(n) + ".png" : "");
        rltest::ReleaseAllInput();
        heroFrame();
        const float mx = pl.cnt.x - start.x, my = pl.cnt.y - start.y;
        EXPECT_TRUE(mx * w.dx > 0 || my * w.dy > 0) << "walk " << n;
        EXPECT_FLOAT_EQ(w.dx == 0 ? mx : my, 0) << "walk " << n;
        n++;
    }
    rltest::SetGamepadConnected(false);

    // Facing: the cursor on his left, then on his right.
    // a moved mouse is latched at the end of one frame, read by the input update of the next,
    // and seen by the hero update of the one after
    cursorAt(-200, 0);
    heroFrame();
    heroFrame();
    heroFrame("face_left.png");
    EXPECT_TRUE(pl.direc);
    EXPECT_EQ(pl.aninum, 1);
    cursorAt(200, -50);
    heroFrame();
    heroFrame();
    heroFrame("face_right.png");
    EXPECT_FALSE(pl.direc);
    EXPECT_EQ(pl.aninum, 0);

    // Every weapon: hold the button, see his shots made and flying.
    for (std::size_t i = 0; i < weap.size(); i++) {
        projPL.clear();
        fx.clear();
        pl.wp1 = weap[i];
        pl.atkT = 0;
        mirror = twin = (i % 4 == 1);
        cursorAt(i % 2 ? 150.0f : -150.0f, (i % 2 && i % 3) ? -80.0f : 60.0f);  // not at the crate up-left
        heroFrame();  // the cursor reaches the world cursor
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, true);
        heroFrame();  // the button latches
        heroFrame();  // he fires
        bool made = false;
        for (const xweap &p : projPL) made = made || p.nm == weap[i].nm;
        EXPECT_TRUE(made) << weap[i].nm;
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, false);
        for (int f = 0; f < 8; f++) heroFrame(f == 7 ? "weapon_" + std::to_string(i) + ".png" : "");
        for (const xweap &p : projPL) {
            EXPECT_TRUE(std::isfinite(p.rec.x) && std::isfinite(p.rec.y)) << weap[i].nm;
        }
    }
    mirror = twin = false;

    // The firing specials: a wall of arrows and a rocket.
    projPL.clear();
    pl.wp1.spec1 = specarrows;
    pl.wp1.spec2 = specrocket;
    makeplProjSpecial(1, 1);
    makeplProjSpecial(1, 2);
    EXPECT_GE(projPL.size(), 2u);
    for (int f = 0; f < 6; f++) heroFrame(f == 5 ? "specials.png" : "");

    // A long volley: every shot ends in the level, none is left outside it.
    pl.wp1 = weap[10];  // raspberry: bounces and splits
    rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, true);
    for (int f = 0; f < 150; f++) heroFrame(f == 100 ? "volley.png" : "");
    rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, false);
    EXPECT_FALSE(projPL.empty());
    Rectangle box = levels[0].recs[0];
    for (const Rectangle &r : levels[0].recs) {
        const float x1 = std::max(box.x + box.width, r.x + r.width), y1 = std::max(box.y + box.height, r.y + r.height);
        box.x = std::min(box.x, r.x);
        box.y = std::min(box.y, r.y);
        box.width = x1 - box.x;
        box.height = y1 - box.y;
    }
    const Rectangle area{box.x - b, box.y - b, box.width + b2, box.height + b2};
    for (const xweap &p : projPL) EXPECT_TRUE(CheckCollisionRecs(p.rec, area)) << p.nm;
}

}  // namespace
}  // namespace game
