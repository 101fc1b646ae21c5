// The level transition from start-up over twelve calls: level numbers 1..10, the boss level and
// the way back, store-room saves, the chest's items, the clearing bonus, the clean slate and the
// music; and the chest-to-store rules in detail.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/dungeon_fixture.h"

using namespace game;
using namespace dfix;

namespace {

bool hasMsg(const std::string& txt) {
    for (const xmsg& m : msg)
        if (m.txt == txt) return true;
    return false;
}

xitm named(const std::string& nm, int64_t numof, bool gamePlaced) {
    xitm it{};
    it.nm = nm;
    it.numof = numof;
    it.noChestMove = gamePlaced;
    return it;
}

// Leftovers of a level that the transition must not carry into the next one.
void dirtyTheLevel() {
    pl.freezeT = pl.burnT = pl.poisonT = pl.atkT = pl.enCollisT = pl.dampT = pl.pushT = 30;
    pl.invisT = 40;
    msgT = teleportT = toptxT = 30;
    inchest = inchestslot = true;
    msg.push_back(xmsg{"old news", WHITE});
    projPL.push_back(xweap{});
    projEn.push_back(xweap{});
    fx.push_back(xfx{});
    lightningEnm.push_back(3);
    pl.invn[0] = named("bomb", 1, true);
}

class DungeonTransition : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { setUpWorld(); }
    void SetUp() override {
        freshRun();
        seedRandom(4242);
        base.nm = {"store room", "mushroom patch"};
        base.unlock = {true, true};
        mushroomTimerMax = 3;
        currentMusic = musictitle;
    }
};

TEST_F(DungeonTransition, TwelveCallsFromStartUp) {
    struct Row {
        bool unlocked;        // store room unlocked before the call
        int64_t enemiesLeft;  // on the level being left
        int64_t music;        // dispMusic
        int64_t level;        // levNumDis after the call
        bool saved;           // the save icon was set by this call
        int64_t xp;           // xp gained by this call
        bool bonusMsg;        // "+100 xp cleared all enemies" on the new level
    };
    const Row rows[12] = {
        {false, 0, 3, 1, false, 0, false},    // start-up: nothing is owed yet
        {false, 0, 3, 2, false, 100, true},   // cleared, store locked: bonus, no save
        {true, 5, 3, 3, true, 0, false},      // enemies left: no bonus; saved
        {true, 0, 0, 4, true, 100, true},     // random level track from here
        {true, 2, 0, 5, true, 0, false},
        {true, 0, 3, 6, true, 100, true},     // a chosen track: the stream keeps playing
        {false, 1, 3, 7, false, 0, false},
        {true, 1, 3, 8, true, 0, false},
        {true, 1, 0, 9, true, 0, false},
        {true, 3, 3, 10, true, 0, false},
        {true, 0, 3, 0, true, 100, false},    // level 10 cleared: boss level, message held back
        {true, 0, 3, 1, true, 0, true},       // back from the boss: camp, level 1, the held message
    };
    const int64_t mushroomsBefore = mushroomTimer;
    for (int call = 0; call < 12; call++) {
        const Row& r = rows[call];
        SCOPED_TRACE("call " + std::to_string(call + 1));
        storeunlocked = r.unlocked;
        dispMusic = r.music;
        if (!levels.empty()) levels[0].enNum = r.enemiesLeft;
        dirtyTheLevel();
        saveT = 0;
        const int64_t xp = pl.xp, musicBefore = currentMusic, prevLevel = levNumDis;
        const bool wasBoss = bosson;
        pl.cnt = cnt;

        makelevel();

        EXPECT_EQ(levNumDis, r.level);
        EXPECT_EQ(saveT, r.saved ? fps * 2 : 0);
        EXPECT_EQ(pl.xp - xp, r.xp);
        EXPECT_EQ(hasMsg("+100 xp cleared all enemies"), r.bonusMsg);
        EXPECT_EQ(mushroomTimer, std::min<int64_t>(mushroomsBefore + call + 1, 3));
        // Clean slate.
        EXPECT_FALSE(hasMsg("old news"));
        EXPECT_EQ(pl.freezeT + pl.burnT + pl.poisonT + pl.atkT + pl.enCollisT + pl.dampT + pl.pushT, 0);
        EXPECT_EQ(pl.invisT, 40);  // his other timers carry over
        EXPECT_EQ(msgT + teleportT + toptxT, 0);
        EXPECT_FALSE(inchest);
        EXPECT_FALSE(inchestslot);
        EXPECT_TRUE(projPL.empty() && projEn.empty() && lightningEnm.empty());
        EXPECT_FALSE(pl.invn[0].noChestMove);
        EXPECT_EQ(pl.hpT, fps * 3);

        if (r.level == 0) {  // the boss level
            EXPECT_TRUE(bosson);
            EXPECT_EQ(currentMusic, musicboss);
            EXPECT_EQ(musicNumPrev, musicBefore);
            continue;
        }
        EXPECT_FALSE(bosson);
        ASSERT_EQ(levels.size(), 1u);
        // The greeting: an empty line, the level number, a welcome line, then the bonus if any.
        size_t at = 0;
        while (at < msg.size() && msg[at].txt != "entering level " + std::to_string(r.level)) at++;
        ASSERT_LT(at + 1, msg.size());
        ASSERT_GT(at, 0u);
        EXPECT_EQ(msg[at - 1].txt, "");
        EXPECT_NE(std::find(welcome.begin(), welcome.end(), msg[at + 1].txt), welcome.end()) << msg[at + 1].txt;
        if (r.bonusMsg) {
            ASSERT_LT(at + 2, msg.size());
            EXPECT_EQ(msg[at + 2].txt, "+100 xp cleared all enemies");
        }
        if (wasBoss) {  // home to the camp, healed, the level track back
            EXPECT_TRUE(baseon);
            EXPECT_TRUE(game::pause);
            EXPECT_EQ(pl.hp, pl.hpmax);
            EXPECT_EQ(currentMusic, musicNumPrev);
        } else if (r.music == 0) {
            EXPECT_GE(currentMusic, musicskool);
            EXPECT_LE(currentMusic, musicfunky);
        } else {
            EXPECT_EQ(currentMusic, musicBefore);
        }
        EXPECT_EQ(prevLevel + 1 == r.level || wasBoss, true);
    }
}

TEST_F(DungeonTransition, ChestItemsGoToTheStoreRoom) {
    pl.cnt = cnt;
    makelevel();  // level 1
    storeunlocked = true;
    xchst c{};
    c.slots = 4;
    c.itm = {named("turtle", 1, true), named("gold", 5, false), named("salt", 1, false), named("broccoli", 2, false)};
    levels[0].chst = {c};
    storeItm[0] = named("mugging", 1, false);
    storeItm[3] = named("gold", 10, false);

    makelevel();

    EXPECT_EQ(storeItm[3].numof, 15);  // stacked on the first slot of that name
    EXPECT_EQ(storeItm[1].nm, "salt");  // new names take the first empty slots, in order
    EXPECT_EQ(storeItm[2].nm, "broccoli");
    EXPECT_EQ(storeItm[2].numof, 2);
    for (const xitm& s : storeItm) EXPECT_NE(s.nm, "turtle");  // what the game placed stays
    EXPECT_TRUE(hasMsg("chest items moved to store room"));

    // Only items the game placed: nothing moves, no message, still saved.
    c.itm = {named("turtle", 1, true), named("teleporter crystal", 1, true)};
    levels[0].chst = {c};
    saveT = 0;
    makelevel();
    EXPECT_FALSE(hasMsg("chest items moved to store room"));
    EXPECT_EQ(saveT, fps * 2);
    for (const xitm& s : storeItm) EXPECT_NE(s.nm, "teleporter crystal");

    // A full store room without that name keeps nothing; a level without a chest is fine too.
    for (size_t k = 0; k < storeItm.size(); k++) storeItm[k] = named("ore" + std::to_string(k), 1, false);
    c.itm = {named("salt", 1, false), xitm{}};
    levels[0].chst = {c};
    makelevel();
    int64_t salts = 0;
    for (const xitm& s : storeItm) salts += s.nm == "salt" ? 1 : 0;
    EXPECT_EQ(salts, 0);
    EXPECT_TRUE(hasMsg("1 chest items lost: store room full"));  // never lost without a word
    levels[0].chst.clear();
    makelevel();
    EXPECT_EQ(levNumDis, 5);
}

TEST_F(DungeonTransition, TheBossChestsItemsGoToTheStoreRoomAndLossesAreSaid) {
    struct Case {
        const char* what;
        bool unlocked;
        bool moved;       // the salt reaches the store room
        const char* says;  // the message about it
    };
    const Case cases[] = {
        {"store room open", true, true, "chest items moved to store room"},
        {"no store room yet", false, false, "1 chest items lost: no store room yet"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        freshRun();
        base.nm = {"store room", "mushroom patch"};
        base.unlock = {true, true};
        pl.cnt = cnt;
        makelevel();  // level 1
        // Standing on the boss level with its reward chest: the game's reward and the hero's salt.
        bosson = true;
        levNumDis = 0;
        storeunlocked = k.unlocked;
        xchst c{};
        c.slots = 2;
        c.itm = {named("turtle", 1, true), named("salt", 1, false)};
        levels[0].chst = {c};
        makelevel();
        int64_t salts = 0, turtles = 0;
        for (const xitm& s : storeItm) {
            salts += s.nm == "salt" ? 1 : 0;
            turtles += s.nm == "turtle" ? 1 : 0;
        }
        EXPECT_EQ(salts, k.moved ? 1 : 0);
        EXPECT_EQ(turtles, 0);  // the reward the game placed stays with the level
        EXPECT_TRUE(hasMsg(k.says));
        EXPECT_FALSE(bosson);
    }
}

// A deposit into the chest is refused exactly when it would be lost at the level's end.
TEST_F(DungeonTransition, AChestDepositIsRefusedWhenTheStoreRoomCannotTakeIt) {
    pl.cnt = cnt;
    makelevel();
    xchst c{};
    c.slots = 4;
    for (size_t k = 0; k < storeItm.size(); k++) storeItm[k] = named("ore" + std::to_string(k), 1, false);
    storeItm[5] = xitm{};  // one free store slot
    storeItm[6] = named("gold", 3, false);
    struct Case {
        const char* what;
        bool unlocked;
        std::vector<xitm> chest;
        const char* item;
        const char* says;
    };
    const Case cases[] = {
        {"locked", false, {}, "salt", "no store room yet"},
        {"one slot free", true, {}, "salt", ""},
        {"the chest already fills it", true, {named("pepper", 1, false)}, "salt", "store room full"},
        {"a name the store has stacks", true, {named("pepper", 1, false)}, "gold", ""},
        {"a name the chest already takes", true, {named("salt", 1, false)}, "salt", ""},
        {"the game's own items never move", true, {named("turtle", 1, true)}, "salt", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        storeunlocked = k.unlocked;
        c.itm = k.chest;
        levels[0].chst = {c};
        EXPECT_EQ(chestdepositrefusal(named(k.item, 1, false)), k.says);
    }
}

// A level area with room for room 0 only: the stairs never find a place, so the level is built
// again and again. Only the build repeats: one level number, one growth, one greeting, one save.
TEST_F(DungeonTransition, StairsWithoutARoomRebuildOnlyTheLevel) {
    const Rectangle fullArea = inRec;
    inRec = Rectangle{cnt.x - b / 2, cnt.y - b / 2, b, b};
    pl.cnt = cnt;
    makelevel();  // level 1
    storeunlocked = true;
    saveT = 0;
    makelevel();
    inRec = fullArea;
    EXPECT_EQ(levNumDis, 2);
    EXPECT_EQ(mushroomTimer, 2);
    EXPECT_EQ(saveT, fps * 2);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].recs.size(), 1u);
    for (const xtile& t : levels[0].etc) EXPECT_NE(t.nm, "stairs");
    int64_t greetings = 0;
    for (const xmsg& m : msg) greetings += m.txt.rfind("entering level", 0) == 0 ? 1 : 0;
    EXPECT_EQ(greetings, 1);
}

TEST_F(DungeonTransition, CompanionsWaitAtTheAnchor) {
    batty = rollo = true;
    batcomp.rec = Rectangle{0, 0, 20, 20};
    for (uint64_t seed = 1; seed <= 9; seed++) {  // levels 1 to 9
        seedRandom(seed);
        pl.cnt = cnt;
        makelevel();
        EXPECT_EQ(batcomp.rec.x + batcomp.rec.width / 2, cnt.x);
        EXPECT_EQ(batcomp.moveChangeT, fps * 3);
        EXPECT_EQ(rollocomp.rec.width, b / 2);
        EXPECT_EQ(rollocomp.rec.x + b / 4, cnt.x);
        EXPECT_GT(getabs(rollocomp.dirX), 4.0f / 3.0f);
        EXPECT_GT(getabs(rollocomp.dirY), 4.0f / 3.0f);
        EXPECT_LE(getabs(rollocomp.dirX), 4.0f);
    }
}

}  // namespace
