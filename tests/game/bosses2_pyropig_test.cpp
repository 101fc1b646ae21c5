// The pyro pig: its wander and charge timeline with the first ring of eight, its aimed
// fireballs, and what bumps and blocks do in either phase.
#include "tests/game/bosses2_fixture.h"

using namespace game;
using namespace bosses2;

namespace {

class BossesPyroPig : public BossFight {
protected:
    void SetUp() override { build(5); }
};

// Undisturbed (no walls, the hero far off): 60 frames of wander, a 240-frame charge firing on
// every 7th frame, a 120-frame wander, and the ring at the start of the second charge.
TEST_F(BossesPyroPig, TimelineToTheFirstRing) {
    std::vector<int> shotframes;
    int ringframe = 0;
    for (int f = 1; f <= 430; f++) {
        const bool wandering = boss.moveChangeT > 0;
        const Vector2 before = boss.cnt;
        const float dx = boss.dirX, dy = boss.dirY;
        const std::size_t n = projEn.size();
        step(bosspyropig);
        const std::size_t made = projEn.size() - n;
        if (made == 8 || made == 9) {
            EXPECT_EQ(ringframe, 0) << "a second ring at frame " << f;
            ringframe = f;
        }
        if (made == 1 || made == 9) shotframes.push_back(f);
        if (wandering) {
            // A wander frame is only a wander frame, also the one in which the wander runs out.
            EXPECT_TRUE(made == 0 || made == 8) << "frame " << f;
            EXPECT_NEAR(boss.cnt.x - before.x, dx, 1e-3) << "frame " << f;
            EXPECT_NEAR(boss.cnt.y - before.y, dy, 1e-3) << "frame " << f;
        }
        if (f == 60) {
            EXPECT_EQ(boss.moveChangeT, 0);
            EXPECT_EQ(boss.count, 1);
            EXPECT_EQ(boss.atkT, 4 * fps);
        }
        if (f == 61) {
            EXPECT_EQ(boss.atkT, 4 * fps - 1);
        }
        if (f == 299) {
            EXPECT_EQ(boss.moveChangeT, 0) << "still charging";
        }
        if (f == 300) {
            EXPECT_EQ(boss.moveChangeT, 2 * fps);
            EXPECT_EQ(boss.count, 2);
            EXPECT_EQ(boss.atkT, 0);
        }
        if (f == 420) {
            EXPECT_EQ(boss.count, 3);
            EXPECT_EQ(boss.atkT, 4 * fps);
        }
    }
    EXPECT_EQ(ringframe, 421);  // seven seconds in
    EXPECT_EQ(boss.count, 0);
    // The first charge fires on its first frame and every 7th after; the second charge starts
    // with the cool-down the first one left (5) and fires only once it has counted down.
    std::vector<int> want;
    for (int f = 61; f <= 300; f += 7) want.push_back(f);
    want.push_back(426);
    EXPECT_EQ(shotframes, want);
}

TEST_F(BossesPyroPig, RingOfEightComesBeforeTheChargeFireball) {
    boss.count = 3;
    boss.moveChangeT = 0;
    boss.atkT = 100;
    boss.atkT2 = 0;
    boss.lr = false;
    heroat(Vector2{boss.cnt.x + 3000, boss.cnt.y + 3000});  // equal distances on both axes
    const Vector2 muzzle{centre(boss.crec).x + b, centre(boss.crec).y};
    step(bosspyropig);
    ASSERT_EQ(projEn.size(), 9u);
    EXPECT_EQ(boss.count, 0);
    const float ring[8][3] = {{0, -4, 180}, {0, 4, 0},     {4, 0, -90}, {-4, 0, 90},
                              {4, 4, -45},  {4, -4, -135}, {-4, 4, 45}, {-4, -4, 135}};
    for (std::size_t i = 0; i < 9; i++) {
        const xweap &w = projEn[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(w.nm, "pigProj");
        EXPECT_EQ(w.dmg, 2);
        EXPECT_FLOAT_EQ(w.spd, 4);
        EXPECT_TRUE(nearRec(w.rec, bosssquare(muzzle, b2)));
        EXPECT_TRUE(nearRec(w.crec, bosssquare(muzzle, b2 / 2)));
        EXPECT_TRUE(nearRec(w.img, anm[135].rec));
        EXPECT_FALSE(w.below);
        if (i < 8) {
            EXPECT_FLOAT_EQ(w.dirX, ring[i][0]);
            EXPECT_FLOAT_EQ(w.dirY, ring[i][1]);
            EXPECT_FLOAT_EQ(w.ro, ring[i][2]);
        }
    }
    // The aimed one: full speed on both axes at equal distances, turned to point at the hero.
    EXPECT_FLOAT_EQ(projEn[8].dirX, 4);
    EXPECT_FLOAT_EQ(projEn[8].dirY, 4);
    EXPECT_NEAR(projEn[8].ro, 90 + 225, 1e-3);
    EXPECT_EQ(boss.atkT2, fps / 10);
}

// Bumps and blocks in either phase: the wander's count and burning, the charge's neither.
TEST_F(BossesPyroPig, BumpsAndBlocks) {
    struct Case {
        const char *what;
        bool charging, wall;
        std::int32_t burnBefore, burnAfter;
        std::int64_t countAdded;
    };
    const Case cases[] = {
        {"wander bump sets the hero burning", false, false, 0, 3 * fps, 1},
        {"wander bump keeps a burn already running", false, false, 17, 17, 1},
        {"wander block", false, true, 0, 0, 1},
        {"charge bump", true, false, 0, 0, 0},
        {"charge block", true, true, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        build(5);
        boss.count = 1;
        boss.lr = false;
        boss.atkT = 90;
        boss.moveChangeT = c.charging ? 0 : 30;
        boss.dirX = 4;
        boss.dirY = 0;
        if (c.wall) wallright(2);
        else herotouchingright(2);
        if (c.wall) heroat(Vector2{boss.cnt.x + 1500, boss.cnt.y});  // the charge aims at the wall
        pl.burnT = c.burnBefore;
        const Vector2 before = boss.cnt;
        const std::uint64_t seed = 99;
        seedRandom(seed);
        step(bosspyropig);
        EXPECT_FLOAT_EQ(boss.cnt.x, before.x);
        EXPECT_FLOAT_EQ(boss.cnt.y, before.y);
        EXPECT_EQ(pl.burnT, c.burnAfter);
        EXPECT_EQ(boss.count, 1 + c.countAdded);
        EXPECT_EQ(boss.moveChangeT, 2 * fps);
        EXPECT_EQ(boss.atkT, c.charging ? 89 : 90);  // a bumped charge leaves atkT as it was
        seedRandom(seed);
        const float x = rF32(-4, 4), y = rF32(-4, 4);
        EXPECT_FLOAT_EQ(boss.dirX, x);
        EXPECT_FLOAT_EQ(boss.dirY, y);
    }
}

// After a bumped charge the wander of the next frame may bump again: that one counts and burns.
TEST_F(BossesPyroPig, ABumpedChargeThenAWanderBump) {
    boss.moveChangeT = 0;
    boss.atkT = 90;
    boss.count = 0;
    herotouchingright(2);
    pl.burnT = 0;
    step(bosspyropig);
    EXPECT_EQ(boss.count, 0);
    EXPECT_EQ(pl.burnT, 0);
    boss.dirX = 4;
    boss.dirY = 0;
    step(bosspyropig);
    EXPECT_EQ(boss.count, 1);
    EXPECT_EQ(pl.burnT, 3 * fps);
}

TEST_F(BossesPyroPig, FacingTurnsTheWalkStripAndStepsEveryFourthFrame) {
    boss.moveChangeT = 50;
    boss.dirX = boss.dirY = 0;
    heroat(Vector2{boss.cnt.x - 1000, boss.cnt.y});
    frames = 2;  // the step makes it 3
    step(bosspyropig);
    EXPECT_TRUE(boss.lr);
    EXPECT_FLOAT_EQ(boss.img.x, anm[134].X);
    frames = 3;  // the step makes it 4: a backward step on the left strip
    step(bosspyropig);
    EXPECT_FLOAT_EQ(boss.img.x, anm[134].X - anm[134].W);
    heroat(Vector2{boss.cnt.x + 1000, boss.cnt.y});
    step(bosspyropig);
    EXPECT_FALSE(boss.lr);
    EXPECT_FLOAT_EQ(boss.img.x, anm[133].X);
}

}  // namespace
