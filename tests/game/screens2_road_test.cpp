// The main road of the game as a player travels it, through real headless frames with injected
// input: intro, title, a save slot, the camp, level 1, death, the game over, the camp again, and
// quitting; and the way to the end: the boss level, the third boss key, the end game, credits.
#include "tests/game/screens2_fixture.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

class Screens2Road : public s2fix::Run {};

TEST_F(Screens2Road, IntroToCampToLevelToDeathToCampToQuit) {
    sfix::writeFile("save/2s.ave", "43,10,");
    start(1920, 1080);
    intocamp();
    ASSERT_TRUE(storeunlocked);
    ASSERT_EQ(currentMusic, musiccamp);

    // Through the dungeon entrance into level 1.
    ASSERT_TRUE(walk(KEY_D, [] { return pl2.cnt.x >= cnt.x + 250; }, 200));
    ASSERT_TRUE(walk(KEY_S, [] { return pl2.cnt.y >= cnt.y + 160; }, 200));
    ASSERT_TRUE(walk(KEY_D, [] { return exitcollis; }, 200));
    ASSERT_TRUE(until([] { return !baseon; }, 400));
    ASSERT_FALSE(game::pause);
    EXPECT_EQ(levNumDis, 1);
    storeItm[1] = sfix::stack(2, 3);  // found on the way: saved when quitting
    run(60);
    const std::int32_t t = levT;
    run(10);
    EXPECT_EQ(levT, t + 10);

    // Death: the last hit point goes to a hit, with nothing to revive him.
    pl.hp = 1;
    pl.hpT = 0;
    hitPL(1);
    ASSERT_TRUE(gameover);
    const std::int64_t unlocks = std::count_if(itmlist.begin(), itmlist.end(), [](const xitm &i) { return i.unlok; });
    itmlist[60].unlok = true;  // cleared by the one reset
    ASSERT_TRUE(until([] { return game::pause; }, 80));
    ASSERT_TRUE(until([] { return baseon; }, 200));
    EXPECT_FALSE(itmlist[60].unlok);
    ASSERT_TRUE(until([] { return !gameover; }, 150));
    EXPECT_EQ(std::count_if(itmlist.begin(), itmlist.end(), [](const xitm &i) { return i.unlok; }), unlocks);
    EXPECT_TRUE(baseon);
    EXPECT_TRUE(game::pause);
    EXPECT_EQ(currentMusic, musiccamp);
    EXPECT_EQ(pl.hp, pl.hpmax);
    EXPECT_EQ(levNumDis, 1);

    // The camp runs: its hero walks.
    const float x0 = pl2.cnt.x;
    ASSERT_TRUE(walk(KEY_A, [x0] { return pl2.cnt.x < x0 - 40; }, 100));

    // Quit: the options, "exit", "yes".
    openoptions();
    clickmenu(button(3));
    ASSERT_TRUE(game::exit);
    clickmenu(answer(true));
    EXPECT_TRUE(quitrequested);
    EXPECT_EQ(sfix::readFile("save/2s.ave"), "43,10,2,3,");
    runloop();  // returns: the loop has run out
    // The program as a whole: with the quit asked for, its loop ends and it shuts down with 0.
    shutdown();
    EXPECT_EQ(game::main(), 0);
    EXPECT_FALSE(IsWindowReady());
}

TEST_F(Screens2Road, ThreeBossKeysTheEndGameAndTheCredits) {
    sfix::writeFile("save/1s.ave", "43,10,");
    start(1920, 1080);
    intro = false;
    currentSave = 1;
    storeunlocked = true;
    storeItm[0] = sfix::stack(43, 10);
    storeItm[1] = sfix::stack(5, 2);
    game::pause = false;

    // Two keys already won; the third boss's level.
    bosskey1 = bosskey2 = true;
    seams::buildbosslevel(3);
    ASSERT_TRUE(bosson);
    run(5);
    // The third boss falls: its death grants the third key, and the end game begins.
    curLevel()->enm[0].hp = 0;
    ASSERT_TRUE(until([] { return endgame; }, 10));
    EXPECT_TRUE(bosskey3);
    EXPECT_TRUE(game::pause);
    EXPECT_FALSE(bosson);

    ASSERT_TRUE(until([] { return end1; }, 150));
    ASSERT_TRUE(until([] { return end2; }, 300));
    ASSERT_TRUE(until([] { return endfd2 >= 0.7f; }, 100));
    click(cnt);
    ASSERT_TRUE(credits);
    EXPECT_TRUE(options);
    ASSERT_TRUE(until([] { return clickT == 0; }, 80));
    click(cnt);
    EXPECT_TRUE(quitrequested);
    EXPECT_EQ(sfix::readFile("save/1s.ave"), "43,10,5,2,");
    runloop();
}

}  // namespace
}  // namespace game
