// The mushee: its choices, the three shots of a shooting visit, the mine rolls, and how bumps
// lengthen or end its walks; a mushee boxed in by walls leaves its wander in bounded time.
#include "tests/game/bosses2_fixture.h"

using namespace game;
using namespace bosses2;

namespace {

class BossesMushee : public BossFight {
protected:
    void SetUp() override { build(8); }
};

// From creation it chases with a spent cool-down: it rolls for a mine at once, then on every
// 31st frame; a mine lies where the roll was a 5 or a 6.
TEST_F(BossesMushee, MineRollsWhileItChases) {
    // The chase's draws are the four rolls alone: script 6, 2, 5, 6.
    ASSERT_NE(seams::scriptdraws([] { return roll6() == 6 && roll6() == 2 && roll6() == 5 && roll6() == 6; }), 0u);
    std::vector<int> mines;
    for (int f = 1; f <= 120; f++) {
        const Vector2 body = centre(boss.crec);
        const Vector2 aim = bossaim(2);
        const Vector2 before = boss.cnt;
        const std::size_t n = projEn.size();
        step(bossmushee);
        ASSERT_EQ(boss.state, 1) << f;
        EXPECT_NEAR(boss.cnt.x - before.x, aim.x, 1e-3) << f;
        EXPECT_NEAR(boss.cnt.y - before.y, aim.y, 1e-3) << f;
        if (f == 1 || f == 32 || f == 63 || f == 94) {
            EXPECT_EQ(boss.atkT, fps / 2) << f;
        }
        if (projEn.size() == n) continue;
        ASSERT_EQ(projEn.size(), n + 1);
        mines.push_back(f);
        const xweap &w = projEn.back();
        EXPECT_EQ(w.nm, "mushLand");
        EXPECT_TRUE(w.below);
        EXPECT_EQ(w.dmg, 2);
        EXPECT_FLOAT_EQ(w.spd, 0);
        EXPECT_EQ(w.bounce, 0);
        EXPECT_TRUE(nearRec(w.rec, bosssquare(body, b / 2)));
        EXPECT_TRUE(nearRec(w.crec, w.rec));
        EXPECT_FLOAT_EQ(w.cnt.x, body.x);
        EXPECT_FLOAT_EQ(w.cnt.y, body.y);
        EXPECT_TRUE(nearRec(w.img, etc[150]));
    }
    EXPECT_EQ(mines, (std::vector<int>{1, 63, 94}));
    EXPECT_EQ(boss.moveChangeT, 0);  // the choice comes on frame 121
}

// The choice table, with the look and what entering does.
TEST_F(BossesMushee, ChoicesNeverKeepTheCurrentBehaviour) {
    const std::int64_t table[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};  // from, coin true, coin false
    for (const auto &row : table) {
        for (const bool coin : {true, false}) {
            SCOPED_TRACE("from " + std::to_string(row[0]) + (coin ? ", coin true" : ", coin false"));
            build(8);
            boss.state = row[0];
            boss.moveChangeT = 0;
            boss.atkT = 7;
            boss.lr = false;
            const std::uint64_t seed = seams::scriptdraws([coin] { return flipcoin() == coin; });
            ASSERT_NE(seed, 0u);
            step(bossmushee);
            const std::int64_t to = row[coin ? 1 : 2];
            EXPECT_EQ(boss.state, to);
            EXPECT_EQ(boss.moveChangeT, 2 * fps);
            const std::size_t right = to == 2 ? 150 : 148;
            EXPECT_FLOAT_EQ(boss.img.y, anm[right].YT);
            if (to == 2) {
                EXPECT_EQ(boss.atkT, fps / 2 - 1);  // restarted at 30, then its first count
            } else {
                EXPECT_EQ(boss.atkT, 6);  // the mine cool-down keeps running
            }
            if (to == 0) {
                seedRandom(seed);
                flipcoin();
                const float x = rF32(-2, 2), y = rF32(-2, 2);
                EXPECT_FLOAT_EQ(boss.dirX, x);
                EXPECT_FLOAT_EQ(boss.dirY, y);
                EXPECT_EQ(boss.lr, !(x > 0));  // a wander faces the way it travels
            }
        }
    }
}

// A shooting visit fires exactly three shots, on frames 30, 61 and 92 from the choice frame.
TEST_F(BossesMushee, AShootingVisitFiresThreeShots) {
    boss.moveChangeT = 0;
    ASSERT_NE(seams::scriptdraws([] { return !flipcoin(); }), 0u);  // from the chase to shooting
    heroat(Vector2{boss.cnt.x + 700, boss.cnt.y + 200});
    const Vector2 start = boss.cnt;
    std::vector<int> shots;
    for (int f = 0; f <= 120; f++) {
        const std::size_t n = projEn.size();
        step(bossmushee);
        ASSERT_EQ(boss.state, 2) << f;
        if (projEn.size() > n) shots.push_back(f);
    }
    EXPECT_EQ(shots, (std::vector<int>{30, 61, 92}));
    EXPECT_FLOAT_EQ(boss.cnt.x, start.x);  // it stands while it shoots
    EXPECT_FLOAT_EQ(boss.cnt.y, start.y);
    EXPECT_EQ(boss.moveChangeT, 0);
    const xweap &w = projEn[0];
    const Vector2 m{centre(boss.crec).x + b, centre(boss.crec).y};
    EXPECT_EQ(w.nm, "mushbossProj");
    EXPECT_FALSE(w.below);
    EXPECT_EQ(w.dmg, 1);
    EXPECT_FLOAT_EQ(w.spd, 2);
    EXPECT_EQ(w.bounce, 3);
    EXPECT_TRUE(nearRec(w.rec, bosssquare(m, b2)));
    EXPECT_TRUE(nearRec(w.crec, bosssquare(m, b2 / 2)));
    EXPECT_TRUE(nearRec(w.img, anm[152].rec));
    const Vector2 aim = bossaim(2);
    EXPECT_FLOAT_EQ(w.dirX, aim.x);
    EXPECT_FLOAT_EQ(w.dirY, aim.y);
    EXPECT_NEAR(w.ro, 180 + angl2points(pl.cnt, boss.cnt), 1e-3);
}

// A shot of a turning frame leaves from the side faced before.
TEST_F(BossesMushee, ShotOfATurningFrameLeavesFromTheOldSide) {
    boss.state = 2;
    boss.moveChangeT = 50;
    boss.atkT = 0;
    boss.lr = false;
    heroat(Vector2{boss.cnt.x - 500, boss.cnt.y});
    const Vector2 body = centre(boss.crec);
    step(bossmushee);
    ASSERT_EQ(projEn.size(), 1u);
    EXPECT_TRUE(nearRec(projEn[0].rec, bosssquare(Vector2{body.x + b, body.y}, b2)));
    EXPECT_TRUE(boss.lr);
}

// A chase that bumps ends 61 frames later, whatever was left of its 120.
TEST_F(BossesMushee, ABumpedChaseEndsSixtyOneFramesLater) {
    boss.moveChangeT = 100;
    boss.atkT = 1000;
    herotouchingright(1);
    const Vector2 before = boss.cnt;
    step(bossmushee);
    EXPECT_FLOAT_EQ(boss.cnt.x, before.x);
    EXPECT_EQ(boss.moveChangeT, fps);
    heroat(Vector2{boss.cnt.x + kFar, boss.cnt.y});
    for (int f = 1; f <= 60; f++) {
        step(bossmushee);
        ASSERT_EQ(boss.state, 1);
    }
    step(bossmushee);  // the 61st: the choice
    EXPECT_NE(boss.state, 1);
}

// Each bump of a wander adds a second, with a new heading each time...
TEST_F(BossesMushee, AWanderBumpAddsASecond) {
    boss.state = 0;
    boss.count = 0;
    boss.moveChangeT = 100;
    boss.atkT = 1000;
    boss.dirX = 2;
    boss.dirY = 0;
    wallright(1);
    heroat(Vector2{boss.cnt.x + kFar, boss.cnt.y});
    seedRandom(44);
    step(bossmushee);
    EXPECT_EQ(boss.moveChangeT, 99 + fps);
    seedRandom(44);
    const float x = rF32(-2, 2), y = rF32(-2, 2);
    EXPECT_FLOAT_EQ(boss.dirX, x);
    EXPECT_FLOAT_EQ(boss.dirY, y);
}

// ...but a mushee boxed in by walls, bumping on every frame, still leaves its wander: the bumps
// lengthen it by at most two seconds in all.
TEST_F(BossesMushee, ABoxedInWanderEnds) {
    boss.moveChangeT = 0;
    boss.atkT = 1000;
    ASSERT_NE(seams::scriptdraws([] { return flipcoin(); }), 0u);  // from the chase to a wander
    boxin();
    step(bossmushee);  // the choice frame
    ASSERT_EQ(boss.state, 0);
    int f = 0;
    while (boss.state == 0 && f < 2000) {
        const Vector2 before = boss.cnt;
        step(bossmushee);
        ASSERT_FLOAT_EQ(boss.cnt.x, before.x);  // every step is blocked
        f++;
    }
    EXPECT_NE(boss.state, 0);
    EXPECT_EQ(f, 2 * fps + 1 + 2 * fps);  // its 121 frames and two seconds more
}

}  // namespace
