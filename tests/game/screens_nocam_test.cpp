// The screen-space pass, driven directly without a window: which whole-screen state runs,
// when the HUD block (seen through the save icon's timer), the sprite cursor, the pixel noise
// and the scan lines run, and how the scan lines and the save icon move.
#include "tests/game/screens_fixture.h"

namespace game {
namespace {

class ScreenPass : public ::testing::Test {
protected:
    void SetUp() override {
        sfix::screenAt(1920, 1080);
        sfix::freshScreens();
    }
    void TearDown() override { sfix::freshScreens(); }
};

TEST_F(ScreenPass, StatesPanelsHudAndOverlaysRunByTheFlags) {
    struct Case {
        const char *what;
        bool intro, startScreen, gameover, pause, charscr, options, baseon;
        bool introRan, pickerRan, hudRan, cursorDrawn;
    };
    const Case cases[] = {
        // what                           intro  start  over   pause  char   opts   camp   ->intro picker hud   cursor
        {"intro",                         true,  false, false, true,  false, false, false, true,  false, false, false},
        {"intro over the picker flag",    true,  true,  false, true,  false, false, false, true,  false, false, false},
        {"picker",                        false, true,  false, true,  false, false, false, false, true,  false, true},
        {"picker with the camp open",     false, true,  false, true,  false, false, true,  false, true,  false, true},
        {"play",                          false, false, false, false, false, false, false, false, false, true,  true},
        {"character screen in a level",   false, false, false, true,  true,  false, false, false, false, false, true},
        {"options in a level",            false, false, false, true,  false, true,  false, false, false, false, true},
        {"camp",                          false, false, false, true,  false, false, true,  false, false, false, true},
        {"game over",                     false, false, true,  false, false, false, false, false, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        sfix::freshScreens();
        intro = c.intro;
        startScreen = c.startScreen;
        gameover = c.gameover;
        game::pause = c.pause;
        charscr = c.charscr;
        options = c.options;
        baseon = c.baseon;
        gamestartT = 60;
        introfd = 1;
        saveT = 10;
        frames = 1;
        drawnocam();
        EXPECT_EQ(gamestartT == 59, c.introRan);
        EXPECT_EQ(introfd < 1, c.pickerRan);
        EXPECT_EQ(saveT == 9, c.hudRan);
        EXPECT_EQ(curRo == 1, c.cursorDrawn);
    }
}

TEST_F(ScreenPass, PixelNoiseNeverInTheCamp) {
    // The noise draws its squares from the random source; what comes next shows whether it ran.
    struct Case {
        bool pixels, baseon, drawn;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    float quiet = 0;
    std::vector<float> after;
    for (const Case &c : cases) {
        sfix::freshScreens();
        intro = true;  // no cursor: its colour is random too
        gamestartT = 60;
        game::pause = true;  // nor the HUD and the bars, whose flicker is random
        bosson = false;
        pixels = c.pixels;
        baseon = c.baseon;
        seedRandom(7);
        drawnocam();
        after.push_back(rF32(0, 1));
    }
    seedRandom(7);
    quiet = rF32(0, 1);
    EXPECT_NE(after[0], quiet);
    EXPECT_EQ(after[1], quiet);
    EXPECT_EQ(after[2], quiet);
}

TEST_F(ScreenPass, ScanLinesScrollEveryThirdFrameAndWrap) {
    scanlines = true;
    game::pause = true;
    // Lines are spaced by the class: 8 pixels on a 1080-line screen, from -8 to below the bottom.
    ASSERT_EQ(scanlineSpc, 8.0f);
    ASSERT_EQ(scan.front().y, -8.0f);
    ASSERT_LE(scan.back().y, scrHF32 + scanlineSpc);

    const float y0 = scan[1].y;
    for (std::int64_t f = 1; f <= 6; f++) {
        frames = f;
        drawnocam();
    }
    EXPECT_EQ(scan[1].y, y0 + 2);

    scanlines = false;
    frames = 9;
    drawnocam();
    EXPECT_EQ(scan[1].y, y0 + 2);

    // With spacing 5 on a 1080-line screen, a line at 1090 moves to 1091 and wraps to -4.
    scanlines = true;
    scanlineSpc = 5;
    scan = {Vector2{0, 1090}, Vector2{0, 1089}};
    frames = 12;
    drawnocam();
    EXPECT_EQ(scan[0].y, -4.0f);
    EXPECT_EQ(scan[1].y, 1090.0f);
    makescan();
}

TEST_F(ScreenPass, SaveIconStepsItsStripAndCursorKeepsTurning) {
    const xanim &s = anm[198];
    saveT = 2 * fps;
    curRo = 359;
    int steps = 0;
    float last = s.rec.x;
    for (std::int64_t f = 1; f <= 2 * fps + 10; f++) {
        frames = f;
        drawnocam();
        if (s.rec.x != last) steps++;
        last = s.rec.x;
    }
    // The icon runs while saveT does (120 frames), one cell every fifth frame, looping.
    EXPECT_EQ(saveT, 0);
    EXPECT_EQ(steps, 2 * fps / 5);
    EXPECT_GE(s.rec.x, s.X);
    EXPECT_LE(s.rec.x, s.X + s.frames * s.W);
    EXPECT_EQ(curRo, 359 + 2 * fps + 10);  // never wrapped
}

}  // namespace
}  // namespace game
