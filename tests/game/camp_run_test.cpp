// Real start-up and real frames, headless: from the intro through the title and a save slot
// into the camp, the camp hero walking (and stopping short of an obstacle), then out through
// the dungeon entrance into level 1.
#include "tests/game/frame_driving.h"
#include "tests/game/screens_fixture.h"

namespace game {
namespace {

class CampRun : public drive::FrameDriving {
protected:
    void start(int w, int h) {
        sfix::catalogues();
        sfix::freshScreens();
        emptyAtlasTables();
        rltest::SetHeadless(true);
        rltest::SetScreenSize(w, h);
        rltest::SetFixedFrameTime(1.0f / 60.0f);
        rltest::SetGamepadConnected(false);
        seedRandom(7);
        cwd_.linkData();
        levNumDis = 0;
        bosson = bosslevon = treasureroom = false;
        exitcollis = exiting = false;
        ASSERT_TRUE(startup());
    }
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        rltest::ReleaseAllInput();
        sfix::freshScreens();
        exitcollis = exiting = false;
        game::pause = false;
    }
    // Intro, title, then slot 2 of the picker: the camp opens.
    void intocamp() {
        run(70);
        press(KEY_SPACE);
        run(30);
        click(cnt);
        ASSERT_TRUE(until([] { return startScreen; }, 200));
        run(50);
        click(Vector2{cnt.x, 150.0f + 100.0f + 32.0f + 96.0f + 32.0f + 48.0f});
        ASSERT_TRUE(until([] { return baseon; }, 500));
        rltest::SetMousePosition(4, scrHF32 - 4);  // out of every object's way
    }

    sfix::TempCwd cwd_;
};

TEST_F(CampRun, TheCampHeroStopsShortOfAnObstacle) {
    start(1920, 1080);
    intocamp();
    ASSERT_EQ(base.nm.size(), 15u);
    const Rectangle tent = base.crec[static_cast<std::size_t>(campobj("tent"))];
    // Straight up from the centre the tent stands in the way.
    const float y0 = pl2.crec.y;
    walk(KEY_W, [] { return false; }, 200);
    EXPECT_LT(pl2.crec.y, y0 - 100);
    const float gap = pl2.crec.y - (tent.y + tent.height);
    EXPECT_GE(gap, pl2.spd / 2);
    EXPECT_LT(gap, pl2.spd);
    EXPECT_FALSE(CheckCollisionRecs(pl2.crec, tent));
    // The right-hand border stops him the same way.
    walk(KEY_S, [] { return false; }, 60);
    walk(KEY_D, [] { return pl2.crec.x > cnt.x + 280; }, 200);  // past the boss keys
    walk(KEY_S, [] { return false; }, 200);
    const float below = baseBordRec.y + baseBordRec.height - (pl2.crec.y + pl2.crec.height);
    EXPECT_GE(below, pl2.spd / 2);
    EXPECT_LT(below, pl2.spd);
}

TEST_F(CampRun, TheMouseKeepsClearAndThePigeonComesAndGoes) {
    start(1280, 720);
    intocamp();
    bool hidden = false, shownagain = false;
    for (int f = 0; f < 1500; f++) {
        frame();
        const Rectangle m = base.mouse.rec;
        ASSERT_TRUE(CheckCollisionPointRec(Vector2{m.x, m.y}, baseBordRec)) << f;
        ASSERT_LE(m.x + m.width, baseBordRec.x + baseBordRec.width) << f;
        ASSERT_LE(m.y + m.height, baseBordRec.y + baseBordRec.height) << f;
        for (std::size_t i = 0; i < base.crec.size(); i++) ASSERT_FALSE(CheckCollisionRecs(m, base.crec[i])) << f;
        if (base.pigeonoff) hidden = true;
        else if (hidden) shownagain = true;
    }
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(shownagain);  // back within 5 to 10 seconds
}

TEST_F(CampRun, WalkingIntoTheEntranceLeavesForLevelOne) {
    sfix::writeFile("save/2s.ave", "43,10,2,3,");
    start(1920, 1080);
    intocamp();
    ASSERT_TRUE(storeunlocked);
    ASSERT_EQ(currentMusic, musiccamp);
    storeItm[4] = sfix::stack(40, 2);  // saved by the departure

    const Vector2 start = pl2.cnt;
    ASSERT_TRUE(walk(KEY_D, [] { return pl2.cnt.x >= cnt.x + 250; }, 200));
    ASSERT_TRUE(walk(KEY_S, [] { return pl2.cnt.y >= cnt.y + 160; }, 200));
    EXPECT_FALSE(exitcollis);
    ASSERT_TRUE(walk(KEY_D, [] { return exitcollis; }, 200));
    EXPECT_TRUE(baseon);
    EXPECT_TRUE(game::pause);
    run(1);
    EXPECT_TRUE(exiting);

    // The portal plays, then the level runs with its own track and the store room saved.
    ASSERT_TRUE(until([] { return !baseon; }, 400));
    EXPECT_FALSE(game::pause);
    EXPECT_FALSE(exitcollis);
    EXPECT_EQ(pl2.cnt.x, start.x);
    EXPECT_EQ(pl2.cnt.y, start.y);
    EXPECT_GT(saveT, 2 * fps - 3);
    EXPECT_EQ(currentMusic, musicfunky);  // the music option's default
    EXPECT_EQ(sfix::readFile("save/2s.ave"), "43,10,2,3,40,2,");
    run(1);
    EXPECT_FALSE(exiting);
    const std::int32_t t = levT;
    run(30);
    EXPECT_EQ(levT, t + 30);  // the level clock runs: the world is live
}

TEST_F(CampRun, LeavingWithTheStoreRoomLockedSavesNothing) {
    start(1280, 720);
    intocamp();  // slot 2 is empty: a new game
    ASSERT_FALSE(storeunlocked);
    exitcollis = true;  // the entrance touched
    ASSERT_TRUE(until([] { return !baseon; }, 400));
    EXPECT_FALSE(std::filesystem::exists("save/2s.ave"));
    EXPECT_GT(saveT, 0);  // the save icon shows all the same
    EXPECT_FALSE(game::pause);
}

}  // namespace
}  // namespace game
