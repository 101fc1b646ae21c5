// The lightning chain in the world pass: fewer than two enemies or the boss level do nothing;
// 20 frames of bolts between neighbours of the list, then one point for every listed enemy on
// the frame after; cool-downs, retired enemies, fire patches, a kill once; and the list kept
// on its enemies when the enemy sweep runs during the show.
#include <gtest/gtest.h>

#include "tests/game/combat_hits_fixture.h"

namespace game {
namespace {

using hfix::addEnemy;
using hfix::E;
using hfix::kOpen;

class CombatLightning : public hfix::HitTest {
protected:
    void SetUp() override {
        hfix::HitTest::SetUp();
        levels[0].enm.clear();
        levels[0].enNum = 0;
    }
    // The enemies at a row of points, every one listed in the chain in order.
    void chain(int n, std::int64_t hp = 5) {
        for (int k = 0; k < n; k++) addEnemy("worm", Vector2{40.0f + 40 * k, kOpen.y}, hp);
        lightningEnm.clear();
        for (int k = 0; k < n; k++) lightningEnm.push_back(k);
        lightningCount = fps / 3;
    }
    static int lines(const std::vector<rltest::DrawRecord> &rs) {
        int n = 0;
        for (const rltest::DrawRecord &r : rs) n += r.kind == rltest::DrawKind::line ? 1 : 0;
        return n;
    }
};

TEST_F(CombatLightning, ShownTwentyFramesThenOnePointEach) {
    chain(3);
    for (int f = 0; f < fps / 3; f++) {
        rltest::StartDrawRecording();
        drawlightning();
        EXPECT_EQ(lines(rltest::StopDrawRecording()), 8);  // four bolts per neighbouring pair
        for (int k = 0; k < 3; k++) ASSERT_EQ(E(k).hp, 5) << "frame " << f;
    }
    EXPECT_EQ(lightningCount, 0);
    rltest::StartDrawRecording();
    drawlightning();
    EXPECT_EQ(lines(rltest::StopDrawRecording()), 0);
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(E(k).hp, 4);
        EXPECT_EQ(E(k).hpT, fps);
        EXPECT_FLOAT_EQ(E(k).hpY, bq3);
        EXPECT_FLOAT_EQ(E(k).hpY2, 0);
    }
    EXPECT_TRUE(lightningEnm.empty());
    drawlightning();  // nothing left to strike
    EXPECT_EQ(E(0).hp, 4);
}

TEST_F(CombatLightning, OneEnemyOrTheBossLevelDoNothing) {
    chain(1);
    lightningCount = 0;
    drawlightning();
    EXPECT_EQ(E(0).hp, 5);
    EXPECT_EQ(lightningEnm.size(), 1u);  // kept for the next chain or level

    levels[0].enm.clear();
    chain(2);
    lightningCount = 0;
    bosson = true;
    drawlightning();
    EXPECT_EQ(E(0).hp, 5);
    EXPECT_EQ(lightningEnm.size(), 2u);
}

TEST_F(CombatLightning, CoolDownsRetiredEnemiesFirePatchesAndAKillOnce) {
    chain(4);
    E(0).hpT = 10;       // in its cool-down: no point, but a fresh marker and cool-down
    E(1).off = true;     // died meanwhile, not swept yet: only the marker
    E(1).hp = 0;
    E(2).nodmg = true;   // a fire patch: loses a point, gets no marker
    E(3).hp = 1;         // dies
    const std::int64_t xp3 = E(3).xp;
    levels[0].enNum = 3;
    lightningCount = 0;
    drawlightning();
    EXPECT_EQ(E(0).hp, 5);
    EXPECT_EQ(E(0).hpT, fps);
    EXPECT_EQ(E(1).hp, -1);
    EXPECT_EQ(E(1).hpT, fps);
    EXPECT_EQ(E(2).hp, 4);
    EXPECT_EQ(E(2).hpT, 0);
    EXPECT_TRUE(E(3).off);
    EXPECT_EQ(pl.xp, xp3);
    EXPECT_EQ(levels[0].enNum, 2);
    EXPECT_EQ(hfix::countfx("enm"), 1);
    EXPECT_FALSE(E(0).off || E(2).off);
}

// Burning patches are not among the enemies left: a patch the chain burns out leaves the count
// alone, so it still reaches 0 with the last counted enemy (the level-clear bonus asks for 0).
TEST_F(CombatLightning, AFirePatchItKillsLeavesTheCountOfEnemiesLeft) {
    chain(2);
    E(1).nm = "fire";
    E(1).nodmg = true;
    E(1).hp = 1;
    levels[0].enNum = 1;  // the worm
    lightningCount = 0;
    drawlightning();
    ASSERT_TRUE(E(1).off);
    EXPECT_EQ(levels[0].enNum, 1);

    E(0).hp = 1;
    E(0).hpT = 0;
    lightningEnm = {0, 1};
    drawlightning();
    ASSERT_TRUE(E(0).off);
    EXPECT_EQ(levels[0].enNum, 0);
}

// The sweep during the show: the chain keeps to the enemies it chose; one swept away is skipped
// in the bolts and the strike, and an enemy that moved into its place is never struck.
TEST_F(CombatLightning, TheSweepDuringTheShowKeepsTheChainOnItsEnemies) {
    // 0 dead (not listed), 1 A, 2 dead and listed, 3 dead right after it, 4 B, 5 C (not listed)
    for (int k = 0; k < 6; k++) addEnemy("worm", Vector2{40.0f + 40 * k, kOpen.y}, 5);
    E(0).off = E(2).off = E(3).off = true;
    E(1).nm2 = "A";
    E(2).nm2 = "gone";
    E(4).nm2 = "B";
    E(5).nm2 = "C";
    lightningEnm = {1, 2, 4};
    lightningCount = 5;
    fx.clear();
    rem(remkindenm);
    ASSERT_EQ(levels[0].enm.size(), 3u);  // 0, 2 and 3 all swept
    ASSERT_EQ(lightningEnm.size(), 3u);
    EXPECT_EQ(lightningEnm, (std::vector<std::int64_t>{0, -1, 1}));
    EXPECT_EQ(E(lightningEnm[0]).nm2, "A");
    EXPECT_EQ(E(lightningEnm[2]).nm2, "B");

    rltest::StartDrawRecording();
    drawlightning();
    EXPECT_EQ(lines(rltest::StopDrawRecording()), 0);  // both pairs hold the swept enemy
    lightningCount = 0;
    drawlightning();
    for (const xenm &e : levels[0].enm) {
        const bool struck = e.nm2 == "A" || e.nm2 == "B";
        EXPECT_EQ(e.hp, struck ? 4 : 5) << e.nm2;
    }
}

}  // namespace
}  // namespace game
