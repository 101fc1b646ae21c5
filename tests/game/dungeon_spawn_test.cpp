// The hero's corner spawn on the boss level and in the treasure room: nothing hurtful is laid
// under him, and the boss level's weapon crate lands beside him.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/dungeon_fixture.h"

using namespace game;
using namespace dfix;

namespace {

class DungeonSpawn : public ::testing::Test {
protected:
    void SetUp() override {
        seedRandom(3112);
        setUpWorld();
        freshRun();
        bosskillist.clear();
    }
    void TearDown() override {
        bosskillist.clear();
        bosson = bosslevon = treasureroom = false;
        levNumDis = 0;
    }
};

// Where the hero stands: his 24-pixel body two blocks in from the hall's bottom-right corner.
Rectangle spawnOf(const x1scr &L) {
    const Rectangle R0 = L.recs[0];
    return Rectangle{R0.x + R0.width - 2 * b - 12, R0.y + R0.height - 2 * b - 12, 24, 24};
}

TEST_F(DungeonSpawn, BossLevelHazardsMissTheSpawnAndTheCrateLandsBesideHim) {
    int crates = 0;
    for (int s = 0; s < 500; s++) {
        seedRandom(90000 + s);
        freshRun();
        bosskillist.clear();
        levNumDis = 10;
        makelevel();
        ASSERT_TRUE(bosson);
        const x1scr &L = levels[0];
        const Rectangle S = spawnOf(L);
        ASSERT_TRUE(S.x == pl.rec.x && S.y == pl.rec.y) << "seed " << 90000 + s;
        for (const xtile &t : L.etc) ASSERT_FALSE(CheckCollisionRecs(t.rec, S)) << t.nm << " under the spawn, seed " << 90000 + s;
        if (!L.weapcrate.on) continue;
        crates++;
        const Rectangle c = L.weapcrate.i.rec;
        const Vector2 cc = makecnt(c), hc = makecnt(S);
        EXPECT_FALSE(CheckCollisionRecs(c, S));
        EXPECT_LE(std::hypot(cc.x - hc.x, cc.y - hc.y), 64.0f) << "crate away from the hero, seed " << 90000 + s;
    }
    EXPECT_GT(crates, 100);  // a third of the levels, by the roll
}

TEST_F(DungeonSpawn, TreasureRoomHazardsMissTheSpawn) {
    for (int s = 0; s < 1000; s++) {
        seedRandom(95000 + s);
        freshRun();
        levNumDis = 1 + s % 10;
        treasureroom = true;
        makelevel();
        const x1scr &L = levels[0];
        const Rectangle S = spawnOf(L);
        ASSERT_TRUE(S.x == pl.rec.x && S.y == pl.rec.y) << "seed " << 95000 + s;
        for (const xtile &t : L.etc) ASSERT_FALSE(CheckCollisionRecs(t.rec, S)) << t.nm << " under the spawn, seed " << 95000 + s;
        for (const xtile &w : L.walls)
            if (w.spikes) {
                ASSERT_FALSE(CheckCollisionRecs(w.rec, S)) << "spiked block on the spawn, seed " << 95000 + s;
            }
    }
}

TEST_F(DungeonSpawn, ABoxedInHeroGetsNoWeaponCrate) {
    x1scr lev{};
    lev.recs = {Rectangle{cnt.x - 5 * b, cnt.y - 5 * b, 10 * b, 10 * b}};
    levels = {lev};
    pl.cnt = cnt;
    upplayerrec();
    EXPECT_TRUE(makeweaponcrate());
    EXPECT_TRUE(levels[0].weapcrate.on);

    // Walls all round him, a block beyond his reach on every side.
    levels[0].weapcrate = xweapcrate{};
    for (float y = cnt.y - 3 * b; y < cnt.y + 3 * b; y += b)
        for (float x = cnt.x - 3 * b; x < cnt.x + 3 * b; x += b) {
            const Rectangle r{x, y, b, b};
            if (CheckCollisionRecs(r, Rectangle{pl.rec.x - 10, pl.rec.y - 10, pl.rec.width + 20, pl.rec.height + 20})) continue;
            xtile w{};
            w.rec = r;
            levels[0].walls.push_back(w);
        }
    fx.clear();
    EXPECT_FALSE(makeweaponcrate());
    EXPECT_FALSE(levels[0].weapcrate.on);
    EXPECT_TRUE(fx.empty());  // no summoning spark either
}

}  // namespace
