// The run reset, the game over, the end game with the credits, the load dialog and the quit
// confirmation, through real headless frames with injected input.
#include "tests/game/screens2_fixture.h"

namespace game {
namespace {

using s2fix::dieNow;

class Screens2End : public s2fix::Run {};

std::vector<std::size_t> unlocked() {
    std::vector<std::size_t> v;
    for (std::size_t i = 0; i < itmlist.size(); i++)
        if (itmlist[i].unlok) v.push_back(i);
    return v;
}

bool storeroomopen() {
    for (std::size_t k = 0; k < base.nm.size() && k < base.unlock.size(); k++)
        if (base.nm[k] == "store room") return base.unlock[k];
    return false;
}

// Sets a mark that only a reset clears: a catalogue unlock beyond the starter items.
constexpr std::size_t markitem = 60;
void mark() { itmlist[markitem].unlok = true; }
bool marked() { return itmlist[markitem].unlok; }

TEST_F(Screens2End, ResetKeepsWhatOutlivesTheRunAndClearsTheRest) {
    start(1920, 1080);
    const std::int64_t hp0 = pl.hpmax, mana0 = pl.manamax;
    const std::size_t invn0 = pl.invn.size();
    run(3);

    // A run well under way.
    bool *const flags[] = {&scopeon, &drillon, &telBase, &telCntr, &vineon, &vineon2, &vineRing, &twin, &mirror,
                           &toxic, &feather, &toaster, &noodles, &umbrella, &treasureroom, &batty, &rollo};
    for (bool *f : flags) *f = true;
    std::int64_t *const counts[] = {&shrimpnum, &basketballnum, &beartrapnum, &beltnum, &beltAtk, &throwingknifenum,
                                    &lightbulbnum, &ovenglovenum, &poisongasCount, &flamingonum, &gasmasknum};
    for (std::int64_t *n : counts) *n = 3;
    candycanenum = 4;  // what a process starts with; earlier tests may have used some
    std::int32_t *const timers[] = {
        &watchT,    &scopeT,     &slugT,      &pistolT,     &turtleT,       &sodaT,      &icecreamT,  &gasT,
        &bloodT,    &icelollyT,  &intangibleT, &teleportT,  &inflictT,      &powerT,     &steroidsT,  &reviveT,
        &beartrapT, &quailT,     &teslaT,     &purplerainT, &frisbeeT,      &beetrootT,  &cloakT,     &flamingoT,
        &orangeT,   &tvT,        &lollipopT,  &honeycombT,  &eggsT,         &gasmaskT,   &psychedelicsT, &bootsT,
        &fartT,     &teleportPauseT, &exitPauseT, &saltT,   &icecrystalT,   &mrfrisbeeT, &spinnaT,    &spinnaT2,
        &pyroballT, &landmineT};
    for (std::int32_t *t : timers) *t = 77;
    bosskillist = {1, 4};
    bosskey1 = bosskey2 = true;
    stats.crit = 3;
    stats.str = stats.str2 = 4;
    stats.crit2 = 9;
    weapstandon = false;
    mark();
    itmlist[40].unlok = true;
    const std::int64_t price = itmlist[40].cost - 1;
    itmlist[40].cost = price;  // lowered during the run: stays
    levNumDis = 7;
    pl.gameover = true;
    pl.hp = 1;
    pl.invn.clear();
    storeunlocked = true;
    currentSave = 2;
    storeItm[3] = sfix::stack(43, 12);
    volume = prevol = 7;
    baseon = false;
    game::pause = false;

    reset();

    for (bool *f : flags) EXPECT_FALSE(*f);
    for (std::int64_t *n : counts) EXPECT_EQ(*n, 0);
    EXPECT_EQ(candycanenum, 0);
    for (std::int32_t *t : timers) EXPECT_EQ(*t, 0);
    EXPECT_TRUE(bosskillist.empty());
    EXPECT_TRUE(weapstandon);
    EXPECT_EQ(unlocked(), (std::vector<std::size_t>{2, 5, 8, 11, 43}));
    std::vector<std::string> pool, want;
    for (const xitm &it : crateitm) pool.push_back(it.nm);
    for (std::size_t k : {2, 5, 8, 11, 43})
        if (!itmlist[k].nocrate) want.push_back(itmlist[k].nm);
    EXPECT_EQ(pool, want);
    EXPECT_EQ(itmlist[40].cost, price);

    // A fresh hero with his starting slots; only the critical-hit level stays.
    EXPECT_FALSE(pl.gameover);
    EXPECT_EQ(pl.hp, hp0);
    EXPECT_EQ(pl.mana, mana0);
    EXPECT_EQ(pl.invn.size(), invn0);
    EXPECT_EQ(stats.crit, 3);
    EXPECT_EQ(stats.str, 1);
    EXPECT_EQ(stats.str2, 1);
    EXPECT_EQ(stats.crit2, 6);

    // Kept: store room, its unlock (shown in the rebuilt camp), the slot, keys, options.
    EXPECT_TRUE(storeunlocked);
    EXPECT_TRUE(storeroomopen());
    EXPECT_EQ(storeItm[3].numof, 12);
    EXPECT_EQ(currentSave, 2);
    EXPECT_TRUE(bosskey1 && bosskey2 && !bosskey3);
    EXPECT_EQ(volume, 7);

    // Level 1 waits, the camp track plays; the screen flags are the caller's.
    EXPECT_EQ(levNumDis, 1);
    EXPECT_FALSE(bosson);
    EXPECT_FALSE(levels.empty());
    EXPECT_EQ(currentMusic, musiccamp);
    EXPECT_FALSE(baseon);
    EXPECT_FALSE(game::pause);
    EXPECT_FALSE(std::filesystem::exists("save/2s.ave"));  // a reset writes nothing
}

TEST_F(Screens2End, ResetOnTheBossLevelOrWithTheStoreRoomLockedStartsAtLevelOne) {
    start(1280, 720);
    run(3);
    bosson = bosslevon = true;
    levNumDis = 0;
    musicNumPrev = musicraver;
    changemusic(musicboss);
    ASSERT_FALSE(storeunlocked);

    reset();
    EXPECT_FALSE(bosson);
    EXPECT_FALSE(bosslevon);
    EXPECT_EQ(levNumDis, 1);
    EXPECT_EQ(currentMusic, musiccamp);
    EXPECT_TRUE(baseon);  // the way back from the boss level opens the camp
    EXPECT_TRUE(game::pause);
    EXPECT_FALSE(storeroomopen());
    EXPECT_EQ(candycanenum, 0);
}

TEST_F(Screens2End, GameOverResetsOnceAndEndsInTheCamp) {
    start(1920, 1080);
    game::pause = intro = false;  // in level 1
    run(2);
    mark();
    pl.hp = 0;
    dieNow();

    // The level runs on under the cover for 50 frames, then freezes.
    run(40);
    EXPECT_FALSE(game::pause);
    EXPECT_TRUE(marked());
    run(12);
    EXPECT_TRUE(game::pause);
    EXPECT_FALSE(baseon);

    // The picture grows until it is at least twice the screen high; then one reset.
    ASSERT_TRUE(until([] { return !marked(); }, 200));
    EXPECT_GE(gameoverRec.height, 2 * scrHF32);
    EXPECT_TRUE(gameoverreset);
    EXPECT_TRUE(baseon);
    EXPECT_EQ(currentMusic, musiccamp);
    EXPECT_FALSE(pl.gameover);
    EXPECT_EQ(pl.hp, pl.hpmax);

    // The picture stays that large, but no second reset follows; it is no longer drawn.
    mark();
    rltest::StartDrawRecording();
    frame();
    const std::vector<rltest::DrawRecord> rec = rltest::StopDrawRecording();
    for (const rltest::DrawRecord &r : rec) EXPECT_FALSE(r.kind == rltest::DrawKind::texture && r.rotation != 0 && r.dest.width >= 2 * scrHF32);
    ASSERT_TRUE(until([] { return !gameover; }, 150));
    EXPECT_TRUE(marked());
    EXPECT_LE(gameoverfd, 0.0f);
    EXPECT_TRUE(baseon);
    EXPECT_TRUE(game::pause);  // until the hero leaves the camp
    run(5);
    EXPECT_TRUE(marked());
}


TEST_F(Screens2End, EndGameThenCreditsThenAClickSavesAndQuits) {
    struct Case {
        bool unlocked;
        const char *file;  // what slot 1 holds afterwards
    };
    const Case cases[] = {{false, ""}, {true, "43,5,"}};  // locked first: one folder for both
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unlocked);
        start(1920, 1080);
        intro = false;
        storeunlocked = c.unlocked;
        currentSave = 1;
        storeItm[0] = sfix::stack(43, 5);
        // The third key won: the boss fight hands over.
        bosskey3 = true;
        game::pause = true;
        endgame = true;

        // A click during the fades does nothing.
        run(60);
        click(cnt);
        EXPECT_TRUE(endgame);
        EXPECT_FALSE(credits);
        ASSERT_TRUE(until([] { return end2 && endfd2 >= 0.7f; }, 600));
        click(cnt);
        EXPECT_FALSE(endgame);
        EXPECT_TRUE(options && credits && endgameclose);
        EXPECT_GT(clickT, fps - 5);

        // The credits ignore clicks while the cool-down runs.
        click(cnt);
        EXPECT_TRUE(credits);
        EXPECT_FALSE(quitrequested);
        ASSERT_TRUE(until([] { return clickT == 0; }, 100));
        click(cnt);
        EXPECT_TRUE(quitrequested);
        EXPECT_EQ(std::filesystem::exists("save/1s.ave"), c.unlocked);
        if (c.unlocked) {
            EXPECT_EQ(sfix::readFile("save/1s.ave"), c.file);
        }
        runloop();  // the frame loop has run out: main goes on to shut down and return 0
        shutdown();
        s2fix::freshEndScreens();
    }
}

TEST_F(Screens2End, CreditsFromTheOptionsCloseOnAClick) {
    start(1920, 1080);
    intro = false;
    game::pause = false;
    run(2);
    openoptions();
    clickmenu(button(1));
    ASSERT_TRUE(credits);
    click(cnt);
    EXPECT_FALSE(credits);
    EXPECT_TRUE(options);
    EXPECT_FALSE(quitrequested);
}

TEST_F(Screens2End, LoadStartsANewRunWithTheSlotsStoreRoom) {
    start(1920, 1080);
    intocamp();  // slot 2, empty: a new game
    ASSERT_FALSE(storeunlocked);
    sfix::writeFile("save/3s.ave", "43,7,2,1,");  // written after the start: read by "load"
    storeItm[10] = sfix::stack(40, 3);
    mark();
    openoptions();
    clickmenu(button(2));
    ASSERT_TRUE(loadon);
    EXPECT_TRUE(save3);
    EXPECT_EQ(savenum, 0);

    // An empty slot loads nothing and says so; the notice counts down while shown.
    clickmenu(loadbar(1));
    EXPECT_GT(loadtxT, 2 * fps - 4);
    EXPECT_EQ(savenum, 0);
    EXPECT_TRUE(loadon);
    EXPECT_TRUE(marked());

    clickmenu(loadbar(3));
    EXPECT_FALSE(loadon);
    EXPECT_FALSE(options);
    EXPECT_TRUE(baseon);
    EXPECT_FALSE(marked());  // a new run
    EXPECT_EQ(currentSave, 3);
    EXPECT_TRUE(storeunlocked);
    EXPECT_TRUE(storeroomopen());
    EXPECT_EQ(storeItm[0].nm, "scrap");
    EXPECT_EQ(storeItm[0].numof, 7);
    EXPECT_EQ(storeItm[1].numof, 1);
    EXPECT_TRUE(storeItm[10].nm.empty());  // emptied before the copy
    EXPECT_GT(loadedT, 2 * fps - 4);
    EXPECT_EQ(currentMusic, musiccamp);

    // Later saves go to the loaded slot.
    storeItm[2] = sfix::stack(40, 2);
    savestore();
    EXPECT_EQ(sfix::readFile("save/3s.ave"), "43,7,2,1,40,2,");

    // The close box goes back to the panel.
    openoptions();
    clickmenu(button(2));
    ASSERT_TRUE(loadon);
    clickmenu(closeboxpt());
    EXPECT_FALSE(loadon);
    EXPECT_TRUE(options);
}

TEST_F(Screens2End, QuitNoReturnsYesSavesAndQuits) {
    sfix::writeFile("save/2s.ave", "43,10,");
    start(1920, 1080);
    intocamp();
    ASSERT_TRUE(storeunlocked);
    storeItm[1] = sfix::stack(2, 4);
    openoptions();

    clickmenu(button(3));
    ASSERT_TRUE(game::exit);
    const std::string line = exitmsg;
    EXPECT_NE(std::find(exitTxt.begin(), exitTxt.end(), line), exitTxt.end());
    run(20);
    EXPECT_EQ(exitmsg, line);  // the same line while shown
    press(KEY_ESCAPE);         // the toggle leaves the confirmation alone
    EXPECT_TRUE(options);

    clickmenu(answer(false));
    EXPECT_FALSE(game::exit);
    EXPECT_TRUE(options);
    EXPECT_FALSE(quitrequested);
    EXPECT_EQ(sfix::readFile("save/2s.ave"), "43,10,");

    clickmenu(button(3));
    ASSERT_TRUE(game::exit);
    clickmenu(answer(true));
    EXPECT_TRUE(quitrequested);
    EXPECT_EQ(sfix::readFile("save/2s.ave"), "43,10,2,4,");
    runloop();
}

TEST_F(Screens2End, HelpTurnsOnePagePerClick) {
    start(1920, 1080);
    intro = false;
    run(2);
    openoptions();
    clickmenu(button(0));
    ASSERT_TRUE(helpon);
    EXPECT_FALSE(help1 || help2);
    click(cnt);
    EXPECT_TRUE(help1);
    rltest::SetMouseButtonDown(MOUSE_BUTTON_RIGHT, true);  // either button turns a page
    frame();
    rltest::SetMouseButtonDown(MOUSE_BUTTON_RIGHT, false);
    run(2);
    EXPECT_TRUE(help2);
    EXPECT_FALSE(help1);
    press(KEY_ESCAPE);  // ignored while the help shows
    EXPECT_TRUE(options);
    click(cnt);
    EXPECT_FALSE(helpon || help1 || help2);
    EXPECT_TRUE(options);  // the panel comes back
}

}  // namespace
}  // namespace game
