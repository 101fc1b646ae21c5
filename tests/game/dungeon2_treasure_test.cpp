// The treasure room built by the level change while the treasure map is in use: the hall and
// its side rooms, the eight challenges, the chest of items not yet unlocked, the stairs.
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

bool near(float a, float c) { return std::fabs(a - c) < 1e-3f; }
bool isWhole(float v) { return std::fabs(v - std::round(v)) < 1e-4f; }

bool isOre(const std::string& nm) {
    return nm == "gold" || nm == "silver" || nm == "platinum" || nm == "bronze" || nm == "lead";
}
bool countsOneToTen(const std::string& nm) {
    for (const char* n : {"beetroot", "honeycomb", "bomb", "soda", "jar of gas", "jar of blood", "pistol", "popcorn",
                          "ladybug"})
        if (nm == n) return true;
    return false;
}

class Dungeon2Treasure : public ::testing::Test {
protected:
    void SetUp() override {
        seedRandom(8003);
        setUpWorld();
        freshRun();
        bosskillist.clear();
        saved = itmlist;
    }
    void TearDown() override {
        itmlist = saved;
        treasureroom = false;
    }
    std::vector<xitm> saved;

    // The level change with the treasure map in use, from level `levnum`.
    static void enterTreasureRoom(int64_t levnum) {
        levNumDis = levnum;
        treasureroom = true;
        makelevel();
    }
};

// Which challenge a built room shows, from its enemies, switches, traps and spiked blocks;
// -1 when it matches none.
int challengeOf(const x1scr& L) {
    std::vector<std::string> order;  // kinds in the order they were added
    std::map<std::string, int> n;
    for (const xenm& e : L.enm) {
        if (order.empty() || order.back() != e.nm) order.push_back(e.nm);
        n[e.nm]++;
    }
    int switches = 0, traps = 0, blocks = 0;
    for (const xtile& t : L.etc) {
        if (t.nm == "switch") switches++;
        if (t.nm == "spiketrap" || t.nm == "flametrap") traps++;
    }
    for (const xtile& w : L.walls)
        if (w.spikes) blocks++;
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    const bool quiet = switches == 0 && traps == 0 && blocks == 0;
    const bool manySwitches = in(switches, 30, 40) && traps == 0 && blocks == 0;
    if (order.size() == 1) {
        const std::string& k = order[0];
        const int c = n[k];
        if (k == "flamehead" && in(c, 25, 35) && quiet) return 0;
        if (k == "balloon" && in(c, 70, 90) && quiet) return 1;
        if (k == "carrot" && in(c, 25, 35) && in(switches, 15, 20) && traps == 0 && blocks == 0) return 2;
        if (k == "redbomb" && in(c, 40, 60) && quiet) return 3;
        if (k == "fly" && in(c, 20, 30) && manySwitches) return 4;
        if (k == "redantenna" && in(c, 5, 8) && manySwitches) return 5;
        if (k == "flamehead" && in(c, 10, 15) && switches == 0 && in(traps, 1, 21) && in(blocks, 1, 7)) return 7;
    }
    if (order == std::vector<std::string>{"spike", "robot", "bush"} && in(n["spike"], 5, 8) &&
        in(n["robot"], 5, 8) && in(n["bush"], 5, 8) && manySwitches)
        return 6;
    return -1;
}

TEST_F(Dungeon2Treasure, AThousandRooms) {
    std::map<int, int> challenges;
    std::map<std::string, int> oreCounts;
    size_t onlyHall = 0;
    for (int s = 0; s < 1000; s++) {
        seedRandom(70000 + s);
        freshRun();
        const int64_t levnum = 1 + s % 10;
        enterTreasureRoom(levnum);
        SCOPED_TRACE("seed " + std::to_string(70000 + s));

        ASSERT_EQ(levNumDis, levnum);  // the room keeps the number of the level it replaces
        ASSERT_TRUE(treasureroom);
        ASSERT_FALSE(bosson);
        ASSERT_EQ(levels.size(), 1u);
        const x1scr& L = levels[0];

        // The hall and its side rooms.
        const Rectangle R0 = L.recs[0];
        ASSERT_TRUE(isWhole(R0.width / b) && isWhole(R0.height / b));
        EXPECT_TRUE(R0.width >= 20 * b && R0.width <= 28 * b && R0.height >= 15 * b && R0.height <= 22 * b);
        EXPECT_TRUE(near(R0.x + R0.width / 2, cnt.x) && near(R0.y + R0.height / 2, cnt.y));
        if (L.recs.size() == 1) onlyHall++;
        for (size_t i = 1; i < L.recs.size(); i++) {
            const Rectangle r = L.recs[i];
            const bool capped = near(r.y + r.height, R0.y) || near(r.y, R0.y + R0.height);
            const bool flank = near(r.x + r.width, R0.x) || near(r.x, R0.x + R0.width);
            ASSERT_TRUE(capped || flank);
            if (capped) {
                EXPECT_TRUE(r.width >= 3 * b && r.width <= 5 * b && r.height >= 2 * b && r.height <= 4 * b &&
                            r.x >= R0.x && r.x + r.width <= R0.x + R0.width - b);
            } else {
                EXPECT_TRUE(r.width >= 2 * b && r.width <= 4 * b && r.height >= 3 * b && r.height <= 5 * b &&
                            r.y >= R0.y && r.y + r.height <= R0.y + R0.height - b);
            }
            for (size_t j = 1; j < i; j++) EXPECT_FALSE(CheckCollisionRecs(r, L.recs[j]));
        }

        // The challenge, with its counts.
        const int c = challengeOf(L);
        ASSERT_NE(c, -1) << "no challenge matches: " << L.enm.size() << " enemies, " << L.etc.size() << " tiles";
        challenges[c]++;
        EXPECT_EQ(L.enNum, static_cast<int64_t>(L.enm.size()));
        for (const xenm& e : L.enm) {
            EXPECT_TRUE(e.dirX >= -e.spd && e.dirX < e.spd && e.dirY >= -e.spd && e.dirY < e.spd);
            EXPECT_TRUE(near(e.cnt.x, e.rec.x + e.rec.width / 2) && near(e.cnt.y, e.rec.y + e.rec.height / 2));
            EXPECT_TRUE(checkV2inRooms(e.cnt));
            EXPECT_TRUE(checkV2Walls(e.cnt));
            // Hit where drawn, not at the catalogue's place at the world origin.
            EXPECT_TRUE(e.crec.x >= e.rec.x && e.crec.y >= e.rec.y && e.crec.width > 0 &&
                        e.crec.x + e.crec.width <= e.rec.x + e.rec.width + 1e-3f &&
                        e.crec.y + e.crec.height <= e.rec.y + e.rec.height + 1e-3f)
                << e.nm;
            if (e.nm == "redantenna") {
                EXPECT_TRUE(e.atkT == 60 || e.atkT == 120 || e.atkT == 180 || e.atkT == 240);
            }
        }
        for (const xtile& w : L.walls) {
            if (!w.spikes) continue;
            // Spiked moving blocks: in the hall, one axis moving, spikes in the middle half.
            EXPECT_TRUE(w.rec.x > R0.x && w.rec.y > R0.y && w.rec.x + w.rec.width < R0.x + R0.width &&
                        w.rec.y + w.rec.height < R0.y + R0.height);
            EXPECT_TRUE(w.rec.width >= b && w.rec.width < 3 * b && w.rec.width == w.rec.height);
            EXPECT_TRUE((w.dirX == 0) != (w.dirY == 0));
            EXPECT_TRUE(w.spd >= b / 12 && w.spd < b / 7);
            EXPECT_FLOAT_EQ(std::fabs(w.dirX + w.dirY), w.spd);
            ASSERT_EQ(w.spikerecs.size(), 4u);
            EXPECT_FLOAT_EQ(w.spikerecs[0].width, w.rec.width / 2);
            EXPECT_FALSE(CheckCollisionRecs(w.rec, pl.rec));
        }

        // The chest in the last room: four items the hero has not unlocked.
        ASSERT_EQ(L.chst.size(), 1u);
        const xchst& ch = L.chst[0];
        EXPECT_EQ(ch.slots, 4);
        ASSERT_EQ(ch.itm.size(), 4u);
        const Rectangle last = L.recs.back();
        EXPECT_TRUE(near(ch.cnt.x, last.x + last.width / 2) && near(ch.cnt.y, last.y + last.height / 2));
        EXPECT_TRUE(near(ch.rec.width, 2 * b) && near(ch.rec.x + b, ch.cnt.x) && near(ch.rec.y + b, ch.cnt.y));
        EXPECT_TRUE(near(ch.crec.x, ch.rec.x + b / 2) && near(ch.crec.y, ch.rec.y + b - 4) && near(ch.crec.width, b));
        EXPECT_FALSE(ch.opn || ch.aud);
        for (const xitm& it : ch.itm) {
            ASSERT_FALSE(it.nm.empty());
            ASSERT_GE(it.listNum, 27);
            ASSERT_LT(static_cast<size_t>(it.listNum), itmlist.size());
            const xitm& cat = itmlist[static_cast<size_t>(it.listNum)];
            EXPECT_EQ(it.nm, cat.nm);
            EXPECT_FALSE(cat.unlok || cat.nocrate) << it.nm;
            EXPECT_FALSE(it.noChestMove);
            if (isOre(it.nm)) {
                EXPECT_TRUE(it.numof >= 40 && it.numof <= 70) << it.nm << " " << it.numof;
                oreCounts[it.nm]++;
            } else if (countsOneToTen(it.nm)) {
                EXPECT_TRUE(it.numof >= 1 && it.numof <= 10) << it.nm << " " << it.numof;
            } else {
                EXPECT_EQ(it.numof, cat.numof) << it.nm;
            }
        }

        // The stairs, outside the hall; the hero in the hall's corner; nothing of a numbered level.
        int stairs = 0;
        for (const xtile& t : L.etc)
            if (t.nm == "stairs") {
                stairs++;
                EXPECT_FALSE(CheckCollisionRecs(t.rec, R0));
            }
        EXPECT_EQ(stairs, 1);
        EXPECT_TRUE(near(pl.cnt.x, R0.x + R0.width - 2 * b) && near(pl.cnt.y, R0.y + R0.height - 2 * b));
        EXPECT_TRUE(L.doors.empty() && L.doornums.empty() && L.inf.empty() && L.dbg.empty());
        EXPECT_TRUE(L.itm.empty() && L.weaps.empty());
        EXPECT_FALSE(L.weapcrate.on);
        EXPECT_EQ(L.bgi.size(), 1u);
        EXPECT_TRUE(L.flowers.size() >= 2 && L.flowers.size() <= 8);
    }
    // Every challenge comes up. The switch fields (4 to 6) are kept less often than an eighth:
    // their switches crowd the side rooms' centres, so their stairs fail and the room is drawn
    // again more often.
    ASSERT_EQ(challenges.size(), 8u);
    for (const auto& [c, n] : challenges) EXPECT_GT(n, 30) << "challenge " << c;
    EXPECT_EQ(onlyHall, 0u);  // a lone hall cannot hold the stairs; it is always built again
}

TEST_F(Dungeon2Treasure, TheNextLevelChangeLeadsToTheNextNumber) {
    enterTreasureRoom(4);
    ASSERT_EQ(levNumDis, 4);
    treasureroom = false;  // as the room's stairs leave it
    makelevel();
    EXPECT_EQ(levNumDis, 5);
}

TEST_F(Dungeon2Treasure, EverythingUnlockedFillsTheChestWithOre) {
    for (size_t i = 0; i < itmlist.size(); i++) itmlist[i].unlok = true;
    for (int s = 0; s < 50; s++) {
        seedRandom(400 + s);
        enterTreasureRoom(3);
        ASSERT_EQ(levels.size(), 1u);
        ASSERT_EQ(levels[0].chst.size(), 1u);
        const xchst& ch = levels[0].chst[0];
        ASSERT_EQ(ch.itm.size(), 4u);
        for (const xitm& it : ch.itm) {
            EXPECT_TRUE(isOre(it.nm)) << it.nm;
            EXPECT_TRUE(it.numof >= 40 && it.numof <= 70);
        }
    }
}

TEST_F(Dungeon2Treasure, ARoomBuiltAgainKeepsItsLootOutOfTheStore) {
    // About a quarter of the rooms need another build before their stairs find a place; the
    // thrown-away room's chest must not reach the store room, and the level change must not
    // run twice.
    storeunlocked = true;
    base.nm = {"mushroom patch"};
    base.unlock = {true};
    for (int s = 0; s < 200; s++) {
        seedRandom(90000 + s);
        storeItm.assign(90, xitm{});
        levels.clear();
        mushroomTimer = 0;
        mushroomTimerMax = 100;
        enterTreasureRoom(6);
        ASSERT_EQ(levNumDis, 6);
        ASSERT_EQ(mushroomTimer, 1);
        for (const xitm& it : storeItm) ASSERT_TRUE(it.nm.empty()) << "seed " << 90000 + s << ": " << it.nm;
    }
}

}  // namespace
