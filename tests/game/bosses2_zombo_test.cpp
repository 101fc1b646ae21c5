// The zombo: its slime and shot frames, the shot's side on a turning frame, and its detours.
#include "tests/game/bosses2_fixture.h"

using namespace game;
using namespace bosses2;

namespace {

class BossesZombo : public BossFight {
protected:
    void SetUp() override { build(6); }
};

TEST_F(BossesZombo, SlimeAndShotFramesWhileItChases) {
    std::vector<int> slimes, shots;
    for (int f = 1; f <= 250; f++) {
        const Vector2 aim = bossaim(1);
        const Vector2 before = boss.cnt;
        const Vector2 body = centre(boss.crec);
        const bool left = boss.lr;
        const std::size_t n = projEn.size();
        step(bosszombo);
        // It chases: each frame a re-aimed step at speed 1.
        EXPECT_NEAR(boss.cnt.x - before.x, aim.x, 1e-3) << "frame " << f;
        EXPECT_NEAR(boss.cnt.y - before.y, aim.y, 1e-3) << "frame " << f;
        for (std::size_t i = n; i < projEn.size(); i++) {
            const xweap &w = projEn[i];
            if (w.nm == "zomboSlime") {
                slimes.push_back(f);
                EXPECT_TRUE(w.below);
                EXPECT_EQ(w.dmg, 1);
                EXPECT_FLOAT_EQ(w.spd, 0);
                EXPECT_FLOAT_EQ(w.fd, 0.7f);
                EXPECT_TRUE(nearRec(w.rec, bosssquare(body, b3)));
                EXPECT_TRUE(nearRec(w.crec, bosssquare(body, 3 * b3 / 4)));
                bool known = false;
                for (const Rectangle &s : splat) known = known || nearRec(s, w.img);
                EXPECT_TRUE(known);
                EXPECT_FLOAT_EQ(w.dirX, 0);
                EXPECT_FLOAT_EQ(w.dirY, 0);
            } else {
                ASSERT_EQ(w.nm, "zomboProj");
                shots.push_back(f);
                const Vector2 m{body.x + (left ? -b : b), body.y};
                EXPECT_FALSE(w.below);
                EXPECT_EQ(w.dmg, 2);
                EXPECT_FLOAT_EQ(w.spd, 2);
                EXPECT_TRUE(nearRec(w.rec, bosssquare(m, b)));
                EXPECT_TRUE(nearRec(w.crec, bosssquare(m, b / 2)));
                EXPECT_TRUE(nearRec(w.img, anm[140].rec));
                const float big = std::max(std::fabs(w.dirX), std::fabs(w.dirY));
                EXPECT_FLOAT_EQ(big, 2);
                EXPECT_GT(w.dirX, 0);  // towards the hero, down and right
                EXPECT_GT(w.dirY, 0);
            }
        }
    }
    EXPECT_EQ(slimes, (std::vector<int>{61, 122, 183, 244}));
    EXPECT_EQ(shots, (std::vector<int>{121, 242}));
}

// The facing turns after the shots: a shot of a turning frame leaves from the side faced before.
TEST_F(BossesZombo, ShotOfATurningFrameLeavesFromTheOldSide) {
    boss.atkT = 0;
    boss.atkT2 = 50;
    boss.lr = false;
    heroat(Vector2{boss.cnt.x - 600, boss.cnt.y});
    const Vector2 body = centre(boss.crec);
    step(bosszombo);
    ASSERT_EQ(projEn.size(), 1u);
    EXPECT_TRUE(nearRec(projEn[0].rec, bosssquare(Vector2{body.x + b, body.y}, b)));
    EXPECT_LT(projEn[0].dirX, 0);
    EXPECT_TRUE(boss.lr);
    EXPECT_FLOAT_EQ(boss.img.x, anm[139].X);
}

// A bump or a block sends it on a 60-frame detour along a random heading; a further bump draws a
// new one and starts the 60 frames again; then it chases again.
TEST_F(BossesZombo, DetoursAfterBumpsAndBlocks) {
    for (const bool wall : {false, true}) {
        SCOPED_TRACE(wall ? "block" : "bump");
        build(6);
        boss.atkT = boss.atkT2 = 1000;  // no missiles in the way of the count
        if (wall) {
            wallright(0.5f);
            heroat(Vector2{boss.cnt.x + 2000, boss.cnt.y});
        } else {
            herotouchingright(0.5f);
        }
        seedRandom(5);
        step(bosszombo);
        seedRandom(5);
        const float x = rF32(-1, 1), y = rF32(-1, 1);
        EXPECT_FLOAT_EQ(boss.dirX, x);
        EXPECT_FLOAT_EQ(boss.dirY, y);
        EXPECT_EQ(boss.moveChangeT, fps);

        // Away from the obstacle, the detour keeps its heading for 60 frames.
        levels.back().walls.clear();
        heroat(Vector2{boss.cnt.x + kFar, boss.cnt.y + kFar});
        for (int f = 1; f <= 59; f++) {
            const Vector2 before = boss.cnt;
            step(bosszombo);
            ASSERT_NEAR(boss.cnt.x - before.x, x, 1e-3) << f;
            ASSERT_NEAR(boss.cnt.y - before.y, y, 1e-3) << f;
        }
        // A bump in the detour: a new heading and the full 60 frames again.
        boss.dirX = 1;
        boss.dirY = 0;
        herotouchingright(0.5f);
        step(bosszombo);
        EXPECT_EQ(boss.moveChangeT, fps);
        heroat(Vector2{boss.cnt.x + kFar, boss.cnt.y + kFar});
        for (int f = 1; f <= 60; f++) step(bosszombo);
        EXPECT_EQ(boss.moveChangeT, 0);
        // Now it chases: the next step is the aim at the hero.
        const Vector2 aim = bossaim(1);
        const Vector2 before = boss.cnt;
        step(bosszombo);
        EXPECT_NEAR(boss.cnt.x - before.x, aim.x, 1e-3);
        EXPECT_NEAR(boss.cnt.y - before.y, aim.y, 1e-3);
    }
}

}  // namespace
