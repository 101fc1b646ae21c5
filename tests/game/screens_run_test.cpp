// Real start-up and real frames, headless: the fresh option settings, then a scripted run from
// the intro through the title and the save-slot picker into the camp with the store room
// filled from the chosen slot.
#include "tests/game/frame_driving.h"
#include "tests/game/screens_fixture.h"

namespace game {
namespace {

class ScreensRun : public drive::FrameDriving {
protected:
    void start(int w, int h) {
        sfix::catalogues();
        sfix::freshScreens();
        emptyAtlasTables();
        rltest::SetHeadless(true);
        rltest::SetScreenSize(w, h);
        rltest::SetFixedFrameTime(1.0f / 60.0f);
        rltest::SetGamepadConnected(false);
        seedRandom(99);
        cwd_.linkData();
        levNumDis = 0;
        bosson = bosslevon = treasureroom = false;
        ASSERT_TRUE(startup());
    }
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        rltest::ReleaseAllInput();
        sfix::freshScreens();
        // the start-up's setting that other suites expect as a new process has it
        game::pause = false;
    }

    sfix::TempCwd cwd_;
};

TEST_F(ScreensRun, OptionsStartFromTheirDefaults) {
    struct Case {
        int w, h;
        bool overlays;  // scan lines and pixel noise: off in the small class only
        const char *res;
    };
    const Case cases[] = {{1920, 1080, true, "1920 x 1080"}, {1280, 720, false, "1280 x 720"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.h);
        start(c.w, c.h);
        EXPECT_EQ(volume, 5);
        EXPECT_EQ(prevol, 5);
        EXPECT_TRUE(musicon);
        EXPECT_EQ(dispMusic, 3);
        EXPECT_EQ(windowType, 0);
        EXPECT_EQ(prevWindowType, 0);
        EXPECT_EQ(hundredths(stickMov), 55);
        EXPECT_EQ(hundredths(deadZ), 30);
        EXPECT_EQ(scanlines, c.overlays);
        EXPECT_EQ(pixels, c.overlays);
        ASSERT_LT(currentres, static_cast<std::int64_t>(reslist.size()));
        EXPECT_EQ(reslist[static_cast<std::size_t>(currentres)], c.res);
        EXPECT_EQ(prevres, currentres);
        EXPECT_TRUE(intro);
        EXPECT_TRUE(game::pause);
        EXPECT_EQ(currentMusic, musictitle);
        shutdown();
    }
}

TEST_F(ScreensRun, HundredthsAsTheOptionsShowThem) {
    const std::pair<float, std::int64_t> cases[] = {{0.55f, 55}, {0.30f, 30}, {0.05f, 5}, {0.0f, 0}, {0.99f, 99}, {0.1f, 10}};
    for (const auto &[v, want] : cases) EXPECT_EQ(hundredths(v), want) << v;
}

TEST_F(ScreensRun, FromTheIntroThroughTheTitleToAChosenSlot) {
    sfix::writeFile("save/1s.ave", "7,1,");
    sfix::writeFile("save/2s.ave", "43,10,2,3,");
    start(1920, 1080);
    ASSERT_TRUE(save1 && save2 && !save3);

    // The black delay: a press in the first 60 frames does nothing.
    run(20);
    press(KEY_SPACE);
    run(20);
    EXPECT_EQ(introT1, 2 * fps);
    EXPECT_EQ(gamestartT, 60 - 42);
    run(30);
    EXPECT_TRUE(intro);
    EXPECT_LT(introT1, 2 * fps);  // the maker's logo is fading in

    // Enter does not skip the logos; Space does, to the title; only a second press starts.
    press(KEY_ENTER);
    EXPECT_GT(introT1, 0);
    press(KEY_SPACE);
    EXPECT_EQ(introT1 + introT2 + introT3, 0);
    EXPECT_FALSE(endIntro);
    run(30);
    EXPECT_TRUE(intro);
    EXPECT_FALSE(startScreen);
    EXPECT_GT(introfd, 0.2f);

    // A click on the title starts the fade to black, and the picker follows it.
    click(cnt);
    EXPECT_TRUE(endIntro);
    int fade = 0;
    while (intro && fade < 200) {
        frame();
        fade++;
    }
    EXPECT_LE(fade, 52);
    EXPECT_TRUE(startScreen);
    EXPECT_FLOAT_EQ(introfd, 1.0f);
    EXPECT_EQ(currentMusic, musictitle);  // the title track plays on

    // The picker rises out of black; a click on bar 2 plays the portal, then the camp opens.
    run(50);
    EXPECT_LT(introfd, 0.001f);
    const Vector2 bar2{cnt.x, 150.0f + 100.0f + 32.0f + 96.0f + 32.0f + 48.0f};
    click(bar2);
    EXPECT_EQ(selSave, 2);
    ASSERT_TRUE(until([] { return baseon; }, 500));
    EXPECT_FALSE(startScreen);
    EXPECT_FALSE(intro);
    EXPECT_EQ(currentSave, 2);
    EXPECT_TRUE(storeunlocked);
    EXPECT_EQ(currentMusic, musiccamp);
    EXPECT_EQ(storeItm[0].nm, "scrap");
    EXPECT_EQ(storeItm[0].numof, 10);
    EXPECT_EQ(storeItm[1].nm, "hp potion quarter");
    EXPECT_EQ(storeItm[1].numof, 3);
    EXPECT_TRUE(storeItm[2].nm.empty());

    // The run saves into the chosen slot.
    storeItm[5] = sfix::stack(40, 2);
    savestore();
    EXPECT_EQ(sfix::readFile("save/2s.ave"), "43,10,2,3,40,2,");
    EXPECT_EQ(sfix::readFile("save/1s.ave"), "7,1,");
}

}  // namespace
}  // namespace game
