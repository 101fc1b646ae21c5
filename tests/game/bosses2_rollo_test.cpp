// The rollo: its speeds over the phases, its bounce shots and their cool-down, and the bounce's
// turn back.
#include "tests/game/bosses2_fixture.h"

using namespace game;
using namespace bosses2;

namespace {

class BossesRollo : public BossFight {
protected:
    void SetUp() override { build(9); }
};

bool brisk(float x, float y, float s) { return std::fabs(x) > s / 2 || std::fabs(y) > s / 2; }

// Speed 3 for its first 121 frames, then a charge at 14 for 121 or 181, then 2 for 61, then 14.
TEST_F(BossesRollo, SpeedsOverThePhases) {
    for (const std::int32_t secs : {2, 3}) {
        SCOPED_TRACE(secs);
        build(9);
        for (int f = 1; f <= 120; f++) {
            const Vector2 before = boss.cnt;
            const float dx = boss.dirX, dy = boss.dirY;
            step(bossrollo);
            ASSERT_EQ(boss.state, 0) << f;
            ASSERT_FLOAT_EQ(boss.spd, 3) << f;
            ASSERT_NEAR(boss.cnt.x - before.x, dx, 1e-3) << f;  // free, it never stops
            ASSERT_NEAR(boss.cnt.y - before.y, dy, 1e-3) << f;
        }
        EXPECT_TRUE(brisk(boss.dirX, boss.dirY, 3));
        // Frame 121: the direction draw at 14 and the charge's length.
        ASSERT_NE(seams::scriptdraws([secs] {
                      for (int t = 0; t < 100; t++) {
                          const float x = rF32(-14, 14), y = rF32(-14, 14);  // x first
                          if (brisk(x, y, 14)) break;
                      }
                      return rI32(2, 4) == secs;
                  }),
                  0u);
        step(bossrollo);
        EXPECT_EQ(boss.state, 1);
        EXPECT_FLOAT_EQ(boss.spd, 14);
        EXPECT_EQ(boss.moveChangeT, secs * fps);
        EXPECT_TRUE(brisk(boss.dirX, boss.dirY, 14));
        EXPECT_LE(std::fabs(boss.dirX), 14);
        EXPECT_LE(std::fabs(boss.dirY), 14);
        int n = 0;
        while (boss.state == 1 && n < 1000) {
            step(bossrollo);
            n++;
        }
        EXPECT_EQ(n, secs * fps + 1);
        EXPECT_FLOAT_EQ(boss.spd, 2);
        EXPECT_EQ(boss.moveChangeT, fps);
        EXPECT_TRUE(brisk(boss.dirX, boss.dirY, 2));
        n = 0;
        while (boss.state == 0 && n < 1000) {
            step(bossrollo);
            n++;
        }
        EXPECT_EQ(n, fps + 1);
        EXPECT_FLOAT_EQ(boss.spd, 14);
    }
}

// Boxed in, it bounces on every frame and fires at the first bounce, then every 30 frames.
TEST_F(BossesRollo, BounceShotsThirtyFramesApart) {
    boss.moveChangeT = 1000;
    boss.lr = false;
    heroat(Vector2{boss.cnt.x + 800, boss.cnt.y + 400});
    boxin();
    const Vector2 start = boss.cnt;
    std::vector<int> shots;
    for (int f = 1; f <= 95; f++) {
        const std::size_t n = projEn.size();
        step(bossrollo);
        if (projEn.size() > n) shots.push_back(f);
    }
    EXPECT_EQ(shots, (std::vector<int>{1, 31, 61, 91}));
    EXPECT_FLOAT_EQ(boss.cnt.x, start.x);
    EXPECT_FLOAT_EQ(boss.cnt.y, start.y);
    const xweap &w = projEn[0];
    const Vector2 m{centre(boss.crec).x + b, centre(boss.crec).y};
    EXPECT_EQ(w.nm, "rolloProj");
    EXPECT_EQ(w.dmg, 1);
    EXPECT_FLOAT_EQ(w.spd, 2);
    EXPECT_EQ(w.bounce, 0);
    EXPECT_FALSE(w.below);
    EXPECT_FLOAT_EQ(w.ro, 0);
    EXPECT_TRUE(nearRec(w.rec, bosssquare(m, b)));
    EXPECT_TRUE(nearRec(w.crec, bosssquare(m, 3 * b / 4)));
    EXPECT_TRUE(nearRec(w.img, anm[155].rec));
    const Vector2 aim = bossaim(2);
    EXPECT_FLOAT_EQ(w.dirX, aim.x);
    EXPECT_FLOAT_EQ(w.dirY, aim.y);
}

// Running into the hero is a bounce: it stays put, and the shot leaves from the side it faced
// in the frame before (the facing turns at the end of the frame).
TEST_F(BossesRollo, HeroBumpIsABounceFromTheOldSide) {
    boss.lr = true;
    boss.dirX = 3;
    boss.dirY = 0;
    herotouchingright(1);
    // A bounce whose first try holds: back on both axes.
    ASSERT_NE(seams::scriptdraws([] {
                  const float x = rF32(-3, -0.75f), y = rF32(0.75f, 3);
                  return brisk(x, y, 3);
              }),
              0u);
    const Vector2 before = boss.cnt;
    const Vector2 body = centre(boss.crec);
    step(bossrollo);
    EXPECT_FLOAT_EQ(boss.cnt.x, before.x);
    ASSERT_EQ(projEn.size(), 1u);
    EXPECT_TRUE(nearRec(projEn[0].rec, bosssquare(Vector2{body.x - b, body.y}, b)));
    EXPECT_FALSE(boss.lr);
    EXPECT_LT(boss.dirX, 0);  // turned back
    EXPECT_EQ(boss.atkT, fps / 2);
}

// The bounce's tries: a first try that succeeds turns it back on both axes; a failed first try
// followed by a good second one gives each axis its old sign again.
TEST_F(BossesRollo, BounceTurnsBackOrKeepsItsSignsAfterAFailedTry) {
    struct Case {
        const char *what;
        bool firstfails;
    };
    for (const Case c : {Case{"first try", false}, Case{"second try", true}}) {
        SCOPED_TRACE(c.what);
        build(9);
        boss.spd = 14;
        boss.state = 1;
        boss.moveChangeT = 500;
        boss.dirX = 10;
        boss.dirY = -3;
        wallright(1);
        heroat(Vector2{boss.cnt.x + kFar, boss.cnt.y});
        const bool wantfail = c.firstfails;
        ASSERT_NE(seams::scriptdraws([wantfail] {
                      const float x = rF32(-14, -3.5f), y = rF32(3.5f, 14);
                      if (wantfail) {
                          if (brisk(x, y, 14)) return false;
                          const float x2 = rF32(3.5f, 14), y2 = rF32(-14, -3.5f);  // x first
                          return brisk(x2, y2, 14);
                      }
                      return brisk(x, y, 14);
                  }),
                  0u);
        step(bossrollo);
        if (c.firstfails) {
            EXPECT_GT(boss.dirX, 0);
            EXPECT_LT(boss.dirY, 0);
        } else {
            EXPECT_LT(boss.dirX, 0);
            EXPECT_GT(boss.dirY, 0);
        }
        EXPECT_GE(std::fabs(boss.dirX), 3.5f);
        EXPECT_GE(std::fabs(boss.dirY), 3.5f);
        EXPECT_TRUE(brisk(boss.dirX, boss.dirY, 14));
    }
}

}  // namespace
