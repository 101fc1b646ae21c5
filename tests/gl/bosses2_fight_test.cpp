// The pyro pig, zombo, batty, mushee and rollo fought in a real window: the hero strafes with the
// keys and fires at the boss with the mouse while the boss runs its block; frames of each fight
// are captured to out/bosses2_*.png for looking at. The game's own frame runs the fight: the
// boss's block while it lives, then its death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "enemies/boss.h"
#include "platform/rltest.h"
#include "tests/gl/gl_helpers.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

struct Fight {
    std::int64_t kind;
    const char *name;
    int frames;
    std::vector<int> shots;  // frames to capture
};

// The cursor on the boss, so the hero fires at it.
void aimatboss() {
    const Vector2 s = GetWorldToScreen2D(makecnt(boss.crec), cam2);
    rltest::SetMousePosition(s.x, s.y);
}

// One real frame, captured when asked; returns the picture written and
// sets `inview` to whether the boss's middle lay on the screen in it.
std::string fightframe(const std::string &capture, bool &inview) {
    framedraw();
    std::string path;
    inview = false;
    if (!capture.empty()) {
        path = "out/bosses2_" + capture + ".png";
        EXPECT_TRUE(rltest::CaptureScreen(path.c_str()));
        const Vector2 bc = GetWorldToScreen2D(makecnt(boss.crec), cam2);
        inview = bc.x > 0 && bc.y > 0 && bc.x < scrWF32 && bc.y < scrHF32;
        if (inview) {
            const float r = boss.crec.width * cam2.zoom / 3;
            if (glhelp::litShare(path, Rectangle{bc.x - r, bc.y - r, 2 * r, 2 * r}) <= 0.05) inview = false;
        }
    }
    EndDrawing();
    return path;
}

class Bosses2Fight : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories("out");
    }
    void TearDown() override {
        rltest::ReleaseAllInput();
        seams::stop();
        projEn.clear();
        bosson = bosslevon = false;
    }
};

TEST_F(Bosses2Fight, EachBossFoughtByInjectedInput) {
    if (!glhelp::haveDisplay()) GTEST_SKIP() << "needs a display";
    if (glhelp::longWindowFightSkipped()) GTEST_SKIP() << "runs in the normal build; headless under the sanitizers";
    seams::start(0, 0, false, 2424);
    ASSERT_TRUE(IsWindowReady());

    const Fight fights[] = {
        {5, "pyropig", 260, {45, 130, 255}},
        {6, "zombo", 200, {64, 124, 195}},
        {7, "batty", 200, {50, 120, 195}},
        {8, "mushee", 220, {60, 150, 215}},
        {9, "rollo", 200, {60, 140, 195}},
    };
    for (const Fight &f : fights) {
        SCOPED_TRACE(f.name);
        seams::buildbosslevel(f.kind);
        ASSERT_EQ(bossnum, f.kind);
        projEn.clear();
        pl.hp = pl.hpmax = 1000;
        // The hero steps up to the boss, a few blocks off its lower right corner.
        pl.cnt = Vector2{boss.rec.x + boss.rec.width + b3, boss.rec.y + boss.rec.height + b};
        upplayerrec();
        const Vector2 start = boss.cnt;
        bool herofired = false, seen = false;
        std::size_t mostshots = 0;
        int capturei = 0;
        for (int n = 1; n <= f.frames; n++) {
            // Strafing up and down half a second at a time, firing at the boss all along.
            const bool up = (n / 30) % 2 == 0;
            rltest::SetKeyDown(KEY_W, up);
            rltest::SetKeyDown(KEY_S, !up);
            aimatboss();
            rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, n > 3);
            std::string cap;
            for (const int s : f.shots)
                if (s == n) cap = std::string(f.name) + "_" + std::to_string(capturei++);
            bool inview = false;
            fightframe(cap, inview);
            seen = seen || inview;
            herofired = herofired || !projPL.empty();
            mostshots = std::max(mostshots, projEn.size());
        }
        EXPECT_TRUE(seen) << "the boss is in at least one picture";
        EXPECT_TRUE(herofired);
        EXPECT_GT(mostshots, 0u) << "the boss fired";
        if (f.kind != 7) {
            EXPECT_TRUE(boss.cnt.x != start.x || boss.cnt.y != start.y) << "the boss moved";
        }

        // Out of hit points the boss dies: a last picture of the stairs and the reward chest.
        rltest::ReleaseAllInput();
        curLevel()->enm[0].hp = 0;
        bool inview = false;
        for (int n = 0; n < 5; n++) fightframe(n == 4 ? std::string(f.name) + "_dead" : "", inview);
        EXPECT_TRUE(std::find(bosskillist.begin(), bosskillist.end(), f.kind) != bosskillist.end());
        // The next fight starts without keys, so no death here ends the game.
        bosskillist.clear();
        bosskey1 = bosskey2 = bosskey3 = false;
    }
}

}  // namespace
}  // namespace game
