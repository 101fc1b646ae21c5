// The real start-up and real frames, headless: size classes, the frame counter and level clock,
// what a pause stops, and the input update with injected input.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/rltest.h"
#include "shell/game.h"
#include "tests/game/atlas_helpers.h"

namespace game {
namespace {

// The start values of a new process for what the start-up and the frames read. The tests share
// one process with the other suites, so each puts these back before it starts and when it ends.
void freshState() {
    rltest::ReleaseAllInput();
    rltest::SetGamepadConnected(false);
    rltest::SetFixedFrameTime(1.0f / 60.0f);
    frames = 0;
    delta = 0;
    pause = false;
    levT = levSecs = levMins = 0;
    fadeblinkF = 0.7f;
    fadeblink = false;
    fadeblinkF2 = 1.0f;
    fadeblink2 = false;
    inpL = inpR = mouseoff = false;
    mouseoffpos = gameCursor = Vector2{};
    controllerINITIAL = false;
    disconnectT = 0;
    options = exit = credits = intro = startScreen = endgame = gameover = helpon = charscr = false;
    baseon = exiting = false;
    scopeon = false;
    scopeT = 0;
    scopeZmax = cam2Zorig = 0;
    // the level sequence and the music, so that start-up builds level 1 to the title track
    levNumDis = 0;
    bosson = bosslevon = treasureroom = storeunlocked = false;
    currentMusic = musicNumPrev = 0;
    dispMusic = prevMusic = 3;
    musicon = false;
    fx.clear();
    msg.clear();
    msgT = 0;
}

void startAt(int w, int h, bool gamepad = false) {
    freshState();
    emptyAtlasTables();
    rltest::SetHeadless(true);
    rltest::SetScreenSize(w, h);
    rltest::SetGamepadConnected(gamepad);
    seedRandom(1234);
    startup();
}

// Whatever a test's outcome, the window is closed and the state put back.
void finish() {
    if (IsWindowReady()) shutdown();
    freshState();
}

class ShellStartup : public ::testing::Test {
protected:
    void TearDown() override { finish(); }
};

TEST_F(ShellStartup, SizeClassesAndZoomsByScreenHeight) {
    struct Case {
        int h;
        char cls;  // x: xxl, l: xl, g: lrg, m: med
        float zoom;
    };
    const Case cases[] = {
        {719, 'm', 1.0f},   {720, 'm', 1.75f}, {899, 'm', 1.75f}, {900, 'g', 2.0f},  {1050, 'g', 2.0f},
        {1051, 'g', 2.5f},  {1439, 'g', 2.5f}, {1440, 'l', 3.0f}, {2159, 'l', 3.0f}, {2160, 'x', 4.0f},
    };
    for (const Case &c : cases) {
        startAt(c.h * 16 / 9, c.h);
        EXPECT_EQ(scrH, c.h);
        EXPECT_EQ(scrH32, c.h);
        EXPECT_EQ(scrHF32, static_cast<float>(c.h));
        EXPECT_EQ(xxl, c.cls == 'x') << c.h;
        EXPECT_EQ(xl, c.cls == 'l') << c.h;
        EXPECT_EQ(lrg, c.cls == 'g') << c.h;
        EXPECT_EQ(med, c.cls == 'm') << c.h;
        EXPECT_FLOAT_EQ(cam2.zoom, c.zoom) << c.h;
        EXPECT_FLOAT_EQ(cnt.x, scrWF32 * 0.5f);
        EXPECT_FLOAT_EQ(cnt.y, scrHF32 * 0.5f);
        // options and scan lines follow the class; the game opens paused on the intro
        EXPECT_EQ(scanlines, c.cls != 'm') << c.h;
        EXPECT_TRUE(pause);
        EXPECT_TRUE(intro);
        EXPECT_TRUE(musicon);
        shutdown();
    }
}

TEST_F(ShellStartup, CampZoomAndMenuCameras) {
    const float camp[][2] = {{720, 1.0f}, {1080, 1.5f}, {1440, 2.0f}, {2160, 3.0f}};
    for (const auto &c : camp) {
        int h = static_cast<int>(c[0]);
        startAt(h * 16 / 9, h);
        EXPECT_FLOAT_EQ(camBase.zoom, c[1]) << h;
        EXPECT_FLOAT_EQ(camBase.target.x, cnt.x);
        EXPECT_FLOAT_EQ(camBase.offset.y, scrHF32 * 0.5f);
        shutdown();
    }
    startAt(1920, 1080);  // lrg
    EXPECT_FLOAT_EQ(optionsRec.x, 960 - 320);
    EXPECT_FLOAT_EQ(optionsRec.width, 640);
    EXPECT_FLOAT_EQ(optionsRec.height, 2160);
    EXPECT_FLOAT_EQ(camInven.zoom, 1.0f);
    EXPECT_FLOAT_EQ(camInven.offset.y, 2160 / 4.05f);
    EXPECT_FLOAT_EQ(camStrucs.offset.y, 540);
    EXPECT_FLOAT_EQ(camMap.zoom, 0.1f);
    EXPECT_FLOAT_EQ(camEnd.zoom, 1.0f);
    EXPECT_FLOAT_EQ(camInven.target.x, 960);
    shutdown();
    startAt(3840, 2160);  // xxl
    EXPECT_FLOAT_EQ(camStrucs.zoom, 2.25f);
    EXPECT_FLOAT_EQ(camInven.offset.y, 2160 / 0.89f);
    EXPECT_FLOAT_EQ(camMap.zoom, 0.2f);
    EXPECT_FLOAT_EQ(camEnd.zoom, 2.5f);
    shutdown();
    startAt(1280, 720);  // med
    EXPECT_FLOAT_EQ(camStrucs.zoom, 0.75f);
    EXPECT_FLOAT_EQ(camStrucs.offset.y, 720 / 2.7f);
    EXPECT_FLOAT_EQ(camInven.zoom, 0.8f);
    EXPECT_FLOAT_EQ(camInven.offset.y, 1440 / 5.0f);
    shutdown();
}

TEST_F(ShellStartup, LoadsEverythingBeforeTheFirstFrame) {
    startAt(1920, 1080);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(renderTarget.texture.width, 1920);
    EXPECT_EQ(renderTarget.texture.height, 1080);
    EXPECT_EQ(audfx.size(), 129u);
    EXPECT_EQ(music.size(), 7u);
    EXPECT_EQ(currentMusic, 0);
    EXPECT_EQ(storeItm.size(), 90u);
    ASSERT_GT(anm.size(), 204u);
    EXPECT_EQ(introAnim.x, anm[204].rec.x);
    EXPECT_EQ(introAnim.y, anm[204].rec.y);
    EXPECT_FALSE(weap.empty());
    EXPECT_FALSE(itmlist.empty());
    EXPECT_FALSE(enmlist.empty());
    EXPECT_FALSE(potionList.empty());
    EXPECT_FALSE(scrollList.empty());
    EXPECT_EQ(pl.cnt.x, cnt.x);  // the hero stands at the anchor
    EXPECT_EQ(levels.size(), 1u);  // level 1 is ready before any slot is chosen
    EXPECT_FALSE(levels[0].recs.empty());
    EXPECT_FALSE(controllerINITIAL);  // no gamepad plugged in
    EXPECT_EQ(std::count(exitTxt.begin(), exitTxt.end(), exitmsg), 1);
    Vector2 m = GetMousePosition();
    EXPECT_EQ(m.x, 960 + 64);
    EXPECT_EQ(m.y, 540);
    frame();
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(pause);  // still on the intro: the level clock has not started
    EXPECT_EQ(levT, 0);
    shutdown();
    EXPECT_TRUE(audfx.empty());  // released, ready for another start-up
    EXPECT_TRUE(music.empty());

    startAt(1920, 1080, true);
    EXPECT_TRUE(controllerINITIAL);
    shutdown();
}

// A level in play: no screen shown, the world running.
class ShellFrames : public ::testing::Test {
protected:
    void SetUp() override {
        startAt(1920, 1080);
        intro = false;
        pause = false;
        baseon = false;
        levT = levSecs = levMins = 0;
    }
    void TearDown() override { finish(); }
    static void run(int n) {
        for (int i = 0; i < n; i++) frame();
    }
    // Held from now on: the press is latched at the end of the next frame and seen by the one after.
    static void press(int key) {
        rltest::SetKeyDown(key, true);
        rltest::PollInputNow();
    }
};

TEST_F(ShellFrames, SixHundredFramesAreTenSeconds) {
    std::int64_t start = frames;
    run(600);
    EXPECT_EQ(frames - start, 600);
    EXPECT_EQ(levT, 600);
    EXPECT_EQ(levSecs, 10);
    EXPECT_EQ(levMins, 0);
    EXPECT_FLOAT_EQ(delta, 1.0f / 60.0f);
}

TEST_F(ShellFrames, LevelClockRollsOverToTheNextMinute) {
    levT = 60 * fps - 1;
    levSecs = 59;
    levMins = 2;
    run(1);
    EXPECT_EQ(levSecs, 0);
    EXPECT_EQ(levMins, 3);
    run(fps - 1);
    EXPECT_EQ(levSecs, 0);
    run(1);
    EXPECT_EQ(levSecs, 1);
}

TEST_F(ShellFrames, PauseFreezesClockCamerasAndEffects) {
    pl.cnt = Vector2{100, 100};
    run(1);
    Vector2 target = cam2.target;
    EXPECT_FLOAT_EQ(target.x, 100);
    fx.assign(1, xfx{});
    pause = true;
    pl.cnt = Vector2{500, 500};
    std::int64_t start = frames;
    std::int32_t clock = levT;
    float blink = fadeblinkF;
    run(30);
    EXPECT_EQ(frames - start, 30);  // frames advance paused or not
    EXPECT_EQ(levT, clock);
    EXPECT_FLOAT_EQ(cam2.target.x, 100);
    EXPECT_EQ(fx[0].clearT, 0);
    EXPECT_NE(fadeblinkF, blink);  // the oscillators keep running
    pause = false;
    run(1);
    EXPECT_FLOAT_EQ(cam2.target.x, 500);
    EXPECT_EQ(fx[0].clearT, 1);
    EXPECT_EQ(levT, clock + 1);
    fx.clear();
}

TEST_F(ShellFrames, DepartureFlagLastsOnlyWhileTheCampIsShown) {
    baseon = true;
    pause = true;
    exiting = true;
    run(3);
    EXPECT_TRUE(exiting);
    baseon = false;
    run(1);
    EXPECT_FALSE(exiting);
}

TEST_F(ShellFrames, FirstBlinkCycleTakesTwentySixFrames) {
    fadeblinkF = 0.7f;
    fadeblink = false;
    std::vector<float> seen;
    for (int i = 0; i < 26; i++) {
        run(1);
        seen.push_back(fadeblinkF);
    }
    EXPECT_FLOAT_EQ(fadeblinkF, 0.7f);
    EXPECT_FALSE(fadeblink);
    float lo = 1, hi = 0;
    for (float v : seen) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(hi, 0.71f);
    EXPECT_GT(lo, 0.09f);
    run(1);
    EXPECT_LT(fadeblinkF, 0.7f);
}

TEST_F(ShellFrames, TabAndEscapeInOneFrameOpenOnlyTheCharacterScreen) {
    rltest::SetKeyDown(KEY_TAB, true);
    rltest::SetKeyDown(KEY_ESCAPE, true);
    rltest::PollInputNow();
    run(1);
    EXPECT_TRUE(charscr);
    EXPECT_FALSE(options);
    EXPECT_TRUE(pause);
    EXPECT_EQ(inMenuItm, blankint);
    run(3);  // held keys do not toggle again
    EXPECT_TRUE(charscr);
    EXPECT_FALSE(WindowShouldClose());  // Escape never closes the window
}

TEST_F(ShellFrames, PanelTogglesIgnoreTheirScreens) {
    struct Case {
        const char *name;
        bool *flag;
        bool blocksTab;
        bool blocksEscape;
    };
    const Case cases[] = {
        {"options", &options, true, false},  {"exit", &exit, true, true},
        {"credits", &credits, true, true},   {"intro", &intro, true, true},
        {"startScreen", &startScreen, true, true}, {"endgame", &endgame, true, true},
        {"gameover", &gameover, true, true}, {"helpon", &helpon, false, true},
        {"charscr", &charscr, false, true},
    };
    for (const Case &c : cases) {
        for (int key : {KEY_TAB, KEY_ESCAPE}) {
            options = exit = credits = intro = startScreen = endgame = gameover = helpon = charscr = false;
            pause = false;
            *c.flag = true;
            bool *target = key == KEY_TAB ? &charscr : &options;
            bool before = *target;
            press(key);
            run(1);
            rltest::SetKeyDown(key, false);
            rltest::PollInputNow();
            bool blocked = key == KEY_TAB ? c.blocksTab : c.blocksEscape;
            EXPECT_EQ(*target, blocked ? before : !before) << c.name << " key " << key;
            EXPECT_EQ(pause, !blocked) << c.name << " key " << key;
        }
    }
    options = exit = credits = intro = startScreen = endgame = gameover = helpon = charscr = false;
}

TEST_F(ShellFrames, QuickSlotInputIsRefusedWhereItWouldLoseItems) {
    struct Case {
        const char *name;
        bool *flag;
        bool keys;  // keys 1 to 4 may use quick slots
        bool dpad;  // the d-pad may
    };
    const Case cases[] = {
        {"level", nullptr, true, true},          {"pause", &pause, true, true},
        {"charscr", &charscr, true, true},       {"helpon", &helpon, true, true},
        {"intro", &intro, false, false},         {"startScreen", &startScreen, false, false},
        {"gameover", &gameover, false, false},   {"endgame", &endgame, false, false},
        {"hero dead", &pl.gameover, false, false}, {"options", &options, true, false},
        {"exit", &exit, true, false},            {"credits", &credits, true, false},
        {"baseon", &baseon, true, false},
    };
    for (const Case &c : cases) {
        if (c.flag) *c.flag = true;
        EXPECT_EQ(quikinputok(false), c.keys) << c.name;
        EXPECT_EQ(quikinputok(true), c.dpad) << c.name;
        if (c.flag) *c.flag = false;
    }
}

TEST_F(ShellFrames, TogglesInTheCampLeavePauseAlone) {
    baseon = true;
    pause = true;
    press(KEY_ESCAPE);
    run(1);
    EXPECT_TRUE(options);
    EXPECT_TRUE(pause);
    rltest::SetKeyDown(KEY_ESCAPE, false);
    rltest::PollInputNow();
    press(KEY_ESCAPE);
    run(1);
    EXPECT_FALSE(options);
    EXPECT_TRUE(pause);
    baseon = false;
}

TEST_F(ShellFrames, ClicksLastOneFrame) {
    rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, true);
    rltest::PollInputNow();
    run(1);
    EXPECT_TRUE(inpL);  // latched for the next frame's drawing
    EXPECT_FALSE(inpR);
    run(1);
    EXPECT_FALSE(inpL);  // still held, not pressed again
    rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, false);
    rltest::SetGamepadConnected(true);
    rltest::SetGamepadButtonDown(GAMEPAD_BUTTON_LEFT_TRIGGER_2, true);
    rltest::PollInputNow();
    run(1);
    EXPECT_TRUE(inpR);
    EXPECT_FALSE(inpL);
}

TEST_F(ShellFrames, GamepadCursorTakesOverAndHandsBack) {
    rltest::SetGamepadConnected(true);
    rltest::SetMousePosition(100, 200);
    rltest::PollInputNow();
    run(1);
    controllerINITIAL = false;
    EXPECT_FALSE(mouseoff);
    EXPECT_FLOAT_EQ(cursorV2.x, 100);

    // up and down only: takes the cursor but does not mark the gamepad in use
    rltest::SetGamepadAxis(GAMEPAD_AXIS_RIGHT_Y, 1.0f);
    rltest::PollInputNow();
    run(1);
    EXPECT_TRUE(mouseoff);
    EXPECT_FALSE(controllerINITIAL);
    EXPECT_FLOAT_EQ(gameCursor.x, 100);
    EXPECT_NEAR(gameCursor.y, 200 + 55 + delta, 1e-3);
    rltest::SetGamepadAxis(GAMEPAD_AXIS_RIGHT_Y, 0.0f);

    // sideways at full deflection: 55 pixels plus delta per frame, stopping at the screen edge
    rltest::SetGamepadAxis(GAMEPAD_AXIS_RIGHT_X, 1.0f);
    rltest::PollInputNow();
    run(1);
    EXPECT_TRUE(controllerINITIAL);
    EXPECT_NEAR(gameCursor.x, 100 + 55 + delta, 1e-3);
    EXPECT_FLOAT_EQ(cursorV2.x, gameCursor.x);
    run(60);
    EXPECT_EQ(gameCursor.x, scrWF32);
    rltest::SetGamepadAxis(GAMEPAD_AXIS_RIGHT_X, -1.0f);
    rltest::PollInputNow();
    run(60);
    EXPECT_EQ(gameCursor.x, 0.0f);

    // inside the dead zone: still the gamepad's cursor, not moved
    rltest::SetGamepadAxis(GAMEPAD_AXIS_RIGHT_X, 0.2f);
    rltest::PollInputNow();
    float x = gameCursor.x;
    run(2);
    EXPECT_TRUE(mouseoff);
    EXPECT_EQ(gameCursor.x, x);
    rltest::SetGamepadAxis(GAMEPAD_AXIS_RIGHT_X, 0.0f);

    // the mouse moves: the cursor is the mouse again
    rltest::SetMousePosition(300, 300);
    rltest::PollInputNow();
    run(1);
    EXPECT_FALSE(mouseoff);
    EXPECT_FLOAT_EQ(cursorV2.x, 300);
    Vector2 w = GetScreenToWorld2D(cursorV2, cam2);
    EXPECT_FLOAT_EQ(cursorV2cam.x, w.x);
    EXPECT_FLOAT_EQ(cursorV2cam.y, w.y);
}

TEST_F(ShellFrames, LostGamepadPausesAndOpensOptionsOnce) {
    rltest::SetGamepadConnected(true);
    rltest::PollInputNow();
    run(1);
    controllerINITIAL = true;
    rltest::SetGamepadConnected(false);
    rltest::PollInputNow();

    // not reported while these are shown; the report waits until they are gone
    for (bool *screen : {&options, &exit, &credits, &intro, &startScreen, &endgame}) {
        *screen = true;
        run(2);
        EXPECT_TRUE(controllerINITIAL);
        EXPECT_EQ(disconnectT, 0);
        EXPECT_FALSE(pause);
        *screen = false;
    }
    EXPECT_FALSE(options);
    run(1);
    EXPECT_TRUE(options);
    EXPECT_TRUE(pause);
    EXPECT_FALSE(controllerINITIAL);
    EXPECT_EQ(disconnectT, 3 * fps);

    options = false;  // closed by hand: the loss is not reported again
    pause = false;
    run(5);
    EXPECT_FALSE(options);
    EXPECT_FALSE(pause);

    // over the character screen the report closes it, menus and all, so the options show and
    // can be closed again
    controllerINITIAL = true;
    charscr = true;
    pause = true;
    inMenuOn = true;
    inMenuItm = 2;
    run(1);
    EXPECT_FALSE(charscr);
    EXPECT_FALSE(inMenuOn);
    EXPECT_EQ(inMenuItm, blankint);
    EXPECT_TRUE(options);
    EXPECT_TRUE(pause);
    EXPECT_FALSE(controllerINITIAL);
    options = false;
    pause = false;

    // a gamepad never used is never reported lost
    rltest::SetGamepadConnected(true);
    rltest::PollInputNow();
    run(1);
    rltest::SetGamepadConnected(false);
    rltest::PollInputNow();
    run(2);
    EXPECT_FALSE(options);
}

}  // namespace
}  // namespace game
