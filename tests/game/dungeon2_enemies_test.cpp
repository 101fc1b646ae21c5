// Enemies of the numbered levels: how many by level number and boss keys, which kinds, their
// start values and hit points, and the hit boxes they start with.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/dungeon_fixture.h"

using namespace game;
using namespace dfix;

namespace {

// The kind order: the first K of these may appear.
const std::vector<std::string> kOrder = {"bluespike", "redeye", "worm",     "flamehead", "redbomb",
                                         "redantenna", "balloon", "fly",     "orange",    "yellowdino",
                                         "ghost",     "crocodile", "pinkcart", "greenplant", "blackdot",
                                         "skeleton",  "redblob",  "carrot",   "reddevil",  "bush",
                                         "bird",      "spike",    "greenpig", "jersey",    "robot"};

// Linear lookup of a kind by name in enmlist. An unknown name adds a non-fatal failure and returns
// a static default enemy, so the caller's comparisons still run, against zero values.
const xenm& catalogue(const std::string& nm) {
    for (const xenm& e : enmlist)
        if (e.nm == nm) return e;
    static const xenm none{};
    ADD_FAILURE() << "no catalogue kind " << nm;
    return none;
}

// Compares within 1e-3, since hit boxes are fractions of body sizes such as 27 or 31.5.
bool sameRec(Rectangle a, Rectangle c) {
    return std::fabs(a.x - c.x) < 1e-3f && std::fabs(a.y - c.y) < 1e-3f && std::fabs(a.width - c.width) < 1e-3f &&
           std::fabs(a.height - c.height) < 1e-3f;
}

std::string str(Rectangle r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

// Each test starts on seed 8001 with no keys, the largest weapon damage at 1 and strength at 1,
// the values at which enemies get no hit-point bonus.
class Dungeon2Enemies : public ::testing::Test {
protected:
    void SetUp() override {
        seedRandom(8001);
        setUpWorld();
        freshRun();
        bosskey1 = bosskey2 = bosskey3 = false;
        maxWeapDmg = 1;
        stats.str = 1;
    }
    // Resets keys and weapon damage so later tests start unaffected.
    void TearDown() override {
        bosskey1 = bosskey2 = bosskey3 = false;
        maxWeapDmg = 0;
    }

    // A numbered level built by the real transition, then its enemies placed again under the
    // level number and keys wanted.
    static void replace(int64_t levnum) {
        // enNum is zeroed with the list because it must equal the number of enemies makeenemies
        // adds.
        levNumDis = levnum;
        levels[0].enm.clear();
        levels[0].enNum = 0;
        makeenemies();
    }
};

struct Keys {
    bool k1, k2, k3;
};

// Number of leading kOrder kinds allowed, indexed by level 1 to 10. The first or second key
// switches to the larger table, and the third changes no kinds; with the second key, levels 9 and
// 10 allow all 25. E.g. level 4 with no keys allows 9 kinds, bluespike to orange; with the first
// key, 11, up to ghost.
int64_t kindsAllowed(int64_t lev, Keys k) {
    static const int64_t none[11] = {0, 3, 5, 6, 9, 12, 13, 15, 17, 20, 21};
    static const int64_t key[11] = {0, 4, 6, 7, 11, 13, 15, 17, 19, 23, 24};
    if (lev == 9 && k.k2) return 25;
    if (lev == 10 && k.k2) return 25;
    return (k.k1 || k.k2) ? key[lev] : none[lev];
}

// Least enemy count by level: 10 for 1 to 3, 15 for 4 to 6, 20 for 7 to 9, 30 for 10.
int64_t baseCount(int64_t lev) { return lev <= 3 ? 10 : lev <= 6 ? 15 : lev <= 9 ? 20 : 30; }

TEST_F(Dungeon2Enemies, CountsKindsAndStartValuesOverLevelsAndKeys) {
    const Keys combos[] = {{false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
                           {true, true, false},   {true, false, true},  {false, true, true},  {true, true, true}};
    // Builds level 1 once, so the rooms, walls and solid tiles that every later placement must
    // avoid exist.
    levNumDis = 0;
    makelevel();  // level 1, with its rooms, walls and object tiles
    ASSERT_EQ(levels.size(), 1u);

    for (int64_t lev = 1; lev <= 10; lev++) {
        for (const Keys& k : combos) {
            bosskey1 = k.k1;
            bosskey2 = k.k2;
            bosskey3 = k.k3;
            SCOPED_TRACE("level " + std::to_string(lev) + " keys " + std::to_string(k.k1) + std::to_string(k.k2) +
                         std::to_string(k.k3));
            const int64_t K = kindsAllowed(lev, k);
            // The second and third keys each add 1 to the least count and 3 to the most, the first
            // key nothing: level 7 with keys two and three expects 22 to 31 enemies.
            const int64_t lo = baseCount(lev) + (k.k2 ? 1 : 0) + (k.k3 ? 1 : 0);
            const int64_t hi = baseCount(lev) + 5 + (k.k2 ? 3 : 0) + (k.k3 ? 3 : 0);
            std::set<std::string> seen;
            std::set<int64_t> counts;
            // Thirty rebuilds per combination give at least 300 enemies, enough to see every
            // allowed kind and several counts.
            for (int rep = 0; rep < 30; rep++) {
                replace(lev);
                const x1scr& L = levels[0];
                const int64_t n = static_cast<int64_t>(L.enm.size());
                counts.insert(n);
                ASSERT_GE(n, lo);
                ASSERT_LE(n, hi);
                ASSERT_EQ(L.enNum, n);
                for (const xenm& e : L.enm) {
                    // A name missing from kOrder gives the end position, index 25, which fails the
                    // check for every K below 25.
                    const auto at = std::find(kOrder.begin(), kOrder.end(), e.nm);
                    ASSERT_LT(at - kOrder.begin(), K) << e.nm << " is not allowed";
                    seen.insert(e.nm);
                    const xenm& c = catalogue(e.nm);
                    // Hit points: the catalogue's, no bonus at weapon damage 1 and strength 1.
                    EXPECT_EQ(e.hpmax, c.hpmax);
                    EXPECT_EQ(e.hp, e.hpmax);
                    // Placed in a room, clear of walls and solid tiles, size kept.
                    EXPECT_EQ(e.rec.width, c.rec.width);
                    EXPECT_EQ(e.rec.height, c.rec.height);
                    EXPECT_FLOAT_EQ(e.cnt.x, e.rec.x + e.rec.width / 2);
                    EXPECT_FLOAT_EQ(e.cnt.y, e.rec.y + e.rec.height / 2);
                    // Both the wall and the solid-tile checks must pass for the enemy's full body
                    // box.
                    EXPECT_TRUE(checkRecWalls(e.rec) && checkRecSolid(e.rec)) << e.nm << " " << str(e.rec);
                    EXPECT_TRUE(checkV2inRooms(e.cnt));
                    // Start values.
                    const std::string& nm = e.nm;
                    if (nm == "worm") {
                        // A worm moves horizontally at more than half its speed and at most its
                        // speed, keeping the catalogue's vertical value.
                        EXPECT_GT(std::fabs(e.dirX), e.spd / 2);
                        EXPECT_LT(std::fabs(e.dirX), e.spd + 1e-6f);
                        EXPECT_EQ(e.dirY, c.dirY);
                    } else if (nm == "redantenna") {
                        EXPECT_GT(std::fabs(e.dirX), 0.4f);
                        // A red antenna always moves sideways and gets an attack timer that is a
                        // multiple of 60, from 60 to 240.
                        EXPECT_TRUE(e.atkT == 60 || e.atkT == 120 || e.atkT == 180 || e.atkT == 240) << e.atkT;
                    } else if (nm == "crocodile") {
                        EXPECT_LE(std::fabs(e.dirX), e.spd);
                        EXPECT_EQ(e.dirY, c.dirY);
                    } else if (nm == "reddevil" || nm == "bird" || nm == "spike" || nm == "jersey" ||
                               nm == "robot") {
                        // These kinds keep the catalogue's direction and attack timer unchanged.
                        EXPECT_EQ(e.dirX, c.dirX);
                        EXPECT_EQ(e.dirY, c.dirY);
                        EXPECT_EQ(e.atkT, c.atkT);
                    } else if (nm == "bush") {
                        EXPECT_TRUE(e.idl);
                        EXPECT_EQ(e.moveChangeT, 120);
                    } else {
                        // Every other kind gets random start velocities within [−spd, spd) on both
                        // axes.
                        EXPECT_GE(e.dirX, -e.spd);
                        EXPECT_LT(e.dirX, e.spd);
                        EXPECT_GE(e.dirY, -e.spd);
                        EXPECT_LT(e.dirY, e.spd);
                    }
                    if (nm == "pinkcart") {
                        EXPECT_TRUE(e.atkT == 60 || e.atkT == 120) << e.atkT;
                    }
                    if (nm == "greenplant") {
                        EXPECT_TRUE(e.moveChangeT == 120 || e.moveChangeT == 180 || e.moveChangeT == 240);
                        EXPECT_EQ(e.atkT, 15);
                    }
                    if (nm == "blackdot") {
                        EXPECT_GE(e.numMax, 4);
                        EXPECT_LE(e.numMax, 10);
                        EXPECT_EQ(e.atkT, 60);
                    }
                }
            }
            // Every allowed kind turns up, and the count is not stuck at one value.
            EXPECT_EQ(static_cast<int64_t>(seen.size()), K);
            // More than two distinct counts over thirty rebuilds shows the count is drawn, not
            // fixed.
            EXPECT_GT(counts.size(), 2u);
        }
    }
}

TEST_F(Dungeon2Enemies, OddLevelNumberDrawsOnlyTheFirstKind) {
    levNumDis = 0;
    makelevel();
    // Levels outside 1 to 10, zero and negatives included, fall back to the first kind alone and
    // to 10 to 15 enemies.
    for (int64_t lev : {0, 11, -3}) {
        replace(lev);
        ASSERT_GE(levels[0].enm.size(), 10u);
        ASSERT_LE(levels[0].enm.size(), 15u);
        for (const xenm& e : levels[0].enm) EXPECT_EQ(e.nm, "bluespike");
    }
}

TEST_F(Dungeon2Enemies, HitPointBonusByWeaponDamageAndStrength) {
    struct Row {
        int64_t dmg, str, bonus;
    };
    // Rows are weapon damage, strength and expected bonus. Strength adds nothing when damage is 1
    // or less (1 and 6 give 0), and damage 13 gives no bonus at strength 1 though 12 gives 7.
    const Row rows[] = {{2, 1, 0},  {3, 1, 1},  {4, 1, 2},  {5, 3, 4}, {6, 2, 5},  {7, 4, 8},
                        {8, 5, 12}, {12, 1, 7}, {13, 1, 0}, {13, 5, 5}, {0, 0, 0}, {1, 6, 0}};
    levNumDis = 0;
    makelevel();
    for (const Row& r : rows) {
        maxWeapDmg = r.dmg;
        stats.str = r.str;
        // Level 10 places at least 30 enemies, so each row checks the bonus on many kinds.
        replace(10);
        ASSERT_FALSE(levels[0].enm.empty());
        for (const xenm& e : levels[0].enm) {
            EXPECT_EQ(e.hpmax, catalogue(e.nm).hpmax + r.bonus) << "dmg " << r.dmg << " str " << r.str << " " << e.nm;
            EXPECT_EQ(e.hp, e.hpmax);
        }
    }
}

TEST_F(Dungeon2Enemies, NoRoomForAnyoneMeansNoEnemiesAndNoCount) {
    // A level whose only room is filled with wall: every spot search fails, nothing is added.
    x1scr lev{};
    // A 128 by 128 room centred on the anchor, covered entirely by one wall tile of the same size.
    lev.recs = {Rectangle{cnt.x - 64, cnt.y - 64, 128, 128}};
    xtile w{};
    w.rec = lev.recs[0];
    lev.walls.push_back(w);
    levels = {lev};
    levNumDis = 10;
    makeenemies();
    EXPECT_TRUE(levels[0].enm.empty());
    // enNum stays zero: it counts only enemies actually placed.
    EXPECT_EQ(levels[0].enNum, 0);
}

TEST_F(Dungeon2Enemies, TheTransitionGivesEveryPlacedEnemyItsHitBox) {
    for (int s = 0; s < 5; s++) {
        seedRandom(900 + s);
        freshRun();
        // makelevel from 8 builds level 9 through the normal transition.
        levNumDis = 8;
        makelevel();
        ASSERT_EQ(levNumDis, 9);
        ASSERT_FALSE(levels[0].enm.empty());
        for (const xenm& e : levels[0].enm) {
            // The copy's contact area is reset to the catalogue's before enemyhitbox runs; the
            // placed enemy's boxes must match the result.
            xenm fresh = e;
            fresh.carec = catalogue(e.nm).carec;
            enemyhitbox(fresh);
            EXPECT_TRUE(sameRec(e.crec, fresh.crec)) << e.nm;
            EXPECT_TRUE(sameRec(e.carec, fresh.carec)) << e.nm;
        }
    }
}

TEST(Dungeon2HitBoxes, WorkedExamples) {
    xenm worm{};
    worm.nm = "worm";
    worm.rec = Rectangle{100, 200, 32, 32};
    worm.carec = Rectangle{1, 2, 3, 4};
    enemyhitbox(worm);
    // The worm's collision box is the bottom quarter of its body, from 200 + 24 with height 8. It
    // sets no contact area, so the one given is kept.
    EXPECT_TRUE(sameRec(worm.crec, {100, 224, 32, 8})) << str(worm.crec);
    EXPECT_TRUE(sameRec(worm.carec, {1, 2, 3, 4}));

    xenm robot{};
    robot.nm = "robot";
    robot.rec = Rectangle{0, 0, 48, 48};
    enemyhitbox(robot);
    // Robot: a 24 square starting a quarter across and halfway down; its contact area is a 344
    // square centred on that box's centre (24, 36): 24 − 172 = −148, 36 − 172 = −136.
    EXPECT_TRUE(sameRec(robot.crec, {12, 24, 24, 24})) << str(robot.crec);
    EXPECT_TRUE(sameRec(robot.carec, {-148, -136, 344, 344})) << str(robot.carec);

    xenm croc{};
    croc.nm = "crocodile";
    croc.rec = Rectangle{0, 0, 48, 48};
    enemyhitbox(croc);
    // Crocodile: the bottom 20 pixels of its body, with a contact area of the same height reaching
    // 128 pixels past each side: 0 − 128 = −128, 48 + 256 = 304.
    EXPECT_TRUE(sameRec(croc.crec, {0, 28, 48, 20})) << str(croc.crec);
    EXPECT_TRUE(sameRec(croc.carec, {-128, 28, 304, 20})) << str(croc.carec);
}

TEST(Dungeon2HitBoxes, EveryKindOnAWideBody) {
    // A body wider than it is high, so a width used where a height belongs shows.
    const Rectangle body{100, 200, 48, 36};
    const Rectangle kept{1, 2, 3, 4};
    // g3 is the body grown 96 pixels on every side (100 − 96 = 4, 48 + 192 = 240) and g4 the body
    // grown 128; both are taken from the body, not the collision box.
    const Rectangle g3{4, 104, 240, 228}, g4{-28, 72, 304, 292};
    struct Row {
        const char* nm;
        Rectangle crec, carec;
    };
    const Row rows[] = {
        {"bluespike", {106, 204.5f, 36, 27}, kept},  {"redeye", {100, 209, 48, 27}, kept},
        {"redbomb", {100, 209, 48, 27}, kept},       {"ghost", {106, 204.5f, 36, 27}, g3},
        {"redantenna", {108, 212, 32, 24}, kept},    {"balloon", {112, 204, 24, 18}, kept},
        {"crocodile", {100, 221, 48, 15}, {-28, 221, 304, 15}},
        {"pinkcart", {112, 218, 24, 18}, kept},      {"greenplant", {116, 224, 16, 12}, kept},
        {"yellowdino", {106, 212, 36, 24}, kept},    {"blackdot", body, kept},
        {"worm", {100, 227, 48, 9}, kept},           {"fly", {112, 209, 24, 18}, g3},
        {"flamehead", {112, 200, 24, 36}, g3},       {"orange", {112, 212, 24, 18}, g3},
        {"skeleton", {112, 200, 24, 31.5f}, kept},   {"redblob", {112, 218, 24, 18}, kept},
        {"carrot", {106, 200, 36, 36}, g4},          {"robot", {112, 218, 24, 18}, {-48, 58, 344, 338}},
        {"greenpig", {116, 220, 16, 12}, kept},      {"reddevil", body, kept},
        {"bush", {112, 212, 24, 27}, g4},            {"bird", {106, 206, 36, 27}, kept},
        {"jersey", {112, 224, 24, 18}, kept},        {"spike", body, kept},
        {"no such kind", body, kept},
    };
    for (const Row& r : rows) {
        xenm e{};
        e.nm = r.nm;
        e.rec = body;
        // The collision box starts at a marker value, so a kind that left it unwritten would fail;
        // even an unknown name sets it to the whole body.
        e.crec = Rectangle{9, 9, 9, 9};
        e.carec = kept;
        enemyhitbox(e);
        EXPECT_TRUE(sameRec(e.crec, r.crec)) << r.nm << " crec " << str(e.crec);
        EXPECT_TRUE(sameRec(e.carec, r.carec)) << r.nm << " carec " << str(e.carec);
        // enemyhitbox never changes the body rectangle.
        EXPECT_TRUE(sameRec(e.rec, body)) << r.nm;
    }
}

}  // namespace
