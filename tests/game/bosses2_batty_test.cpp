// The batty: its transition table, its first hover, the volley and the burst on their frames,
// and the chase that keeps bumping.
#include "tests/game/bosses2_fixture.h"

using namespace game;
using namespace bosses2;

namespace {

class BossesBatty : public BossFight {
protected:
    void SetUp() override { build(7); }
};

// Each behaviour's strips, facing right and left.
const std::size_t kLook[5][2] = {{145, 146}, {141, 142}, {143, 144}, {141, 142}, {143, 144}};

TEST_F(BossesBatty, TransitionTable) {
    // from, then the behaviour for a draw of 1, 2 and 3
    const std::int64_t table[5][4] = {{0, 2, 1, 4}, {1, 2, 0, 4}, {2, 1, 0, 4}, {3, 2, 2, 2}, {4, 1, 0, 2}};
    for (const auto &row : table) {
        for (std::int64_t k = 1; k <= 3; k++) {
            SCOPED_TRACE("from " + std::to_string(row[0]) + ", draw " + std::to_string(k));
            build(7);
            boss.state = row[0];
            boss.moveChangeT = 0;
            boss.atkT = 5;  // no shot: the look and the state alone
            boss.lr = (k == 2);
            if (row[0] == 3) {
                // No draw from a flit: the source is untouched by the choice.
                seedRandom(31);
            } else {
                ASSERT_NE(seams::scriptdraws([k] { return rInt(1, 4) == k; }), 0u);
            }
            step(bossbatty);
            const std::int64_t to = row[k];
            EXPECT_EQ(boss.state, to);
            EXPECT_EQ(boss.moveChangeT, fps);
            const xanim &s = anm[kLook[to][boss.lr ? 1 : 0]];
            EXPECT_FLOAT_EQ(boss.img.y, s.YT);
            EXPECT_FLOAT_EQ(boss.img.x, s.X);  // frames is odd: no strip step
            if (row[0] == 3) {
                const float next = rF32(0, 1);
                seedRandom(31);
                EXPECT_FLOAT_EQ(next, rF32(0, 1));
            }
        }
    }
}

// It hovers for its first 60 frames, chooses on frame 61, and the chosen behaviour acts at once:
// a burst fires on its choice frame, then every 41st frame.
TEST_F(BossesBatty, FirstHoverThenABurstOnItsChoiceFrame) {
    const Vector2 start = boss.cnt;
    for (int f = 1; f <= 60; f++) {
        step(bossbatty);
        ASSERT_EQ(boss.state, 0) << f;
    }
    EXPECT_FLOAT_EQ(boss.cnt.x, start.x);
    EXPECT_FLOAT_EQ(boss.cnt.y, start.y);
    EXPECT_TRUE(projEn.empty());
    EXPECT_EQ(boss.moveChangeT, 0);

    ASSERT_NE(seams::scriptdraws([] { return rInt(1, 4) == 3; }), 0u);
    boss.lr = false;
    const Vector2 m{centre(boss.crec).x + b, centre(boss.crec).y};
    step(bossbatty);  // frame 61
    ASSERT_EQ(boss.state, 4);
    ASSERT_EQ(projEn.size(), 4u);
    const float dirs[4][3] = {{0, -3, -90}, {0, 3, 90}, {-3, 0, 180}, {3, 0, 0}};
    for (std::size_t i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        const xweap &w = projEn[i];
        EXPECT_EQ(w.nm, "battyProj");
        EXPECT_EQ(w.dmg, 2);
        EXPECT_FLOAT_EQ(w.spd, 3);
        EXPECT_TRUE(nearRec(w.rec, bosssquare(m, b3)));
        EXPECT_TRUE(nearRec(w.crec, bosssquare(m, b3 / 2)));
        EXPECT_TRUE(nearRec(w.img, anm[147].rec));
        EXPECT_FLOAT_EQ(w.dirX, dirs[i][0]);
        EXPECT_FLOAT_EQ(w.dirY, dirs[i][1]);
        EXPECT_FLOAT_EQ(w.ro, dirs[i][2]);
    }
    EXPECT_EQ(boss.atkT, 40);
    std::vector<int> bursts;
    for (int f = 62; f <= 121; f++) {
        const std::size_t n = projEn.size();
        step(bossbatty);
        if (projEn.size() > n) bursts.push_back(f);
        ASSERT_EQ(boss.state, 4);
    }
    EXPECT_EQ(bursts, (std::vector<int>{102}));
    EXPECT_FLOAT_EQ(boss.cnt.x, start.x);  // a burst never moves it
    EXPECT_EQ(boss.moveChangeT, 0);        // the next choice on frame 122
}

// A volley fires on its first frame when the cool-down is spent, aimed at the hero, then chases.
TEST_F(BossesBatty, VolleyAimsAndChases) {
    boss.state = 2;
    boss.moveChangeT = 100;
    boss.atkT = 0;
    boss.lr = false;
    heroat(Vector2{boss.cnt.x + 900, boss.cnt.y + 300});
    const Vector2 shotaim = bossaim(3), stepaim = bossaim(2);
    const Vector2 before = boss.cnt;
    const Vector2 m{centre(boss.crec).x + b, centre(boss.crec).y};
    step(bossbatty);
    ASSERT_EQ(projEn.size(), 1u);
    EXPECT_TRUE(nearRec(projEn[0].rec, bosssquare(m, b3)));
    EXPECT_FLOAT_EQ(projEn[0].dirX, shotaim.x);
    EXPECT_FLOAT_EQ(projEn[0].dirY, shotaim.y);
    EXPECT_NEAR(projEn[0].ro, 180 + angl2points(pl.cnt, before), 1e-3);
    EXPECT_NEAR(boss.cnt.x - before.x, stepaim.x, 1e-3);
    EXPECT_NEAR(boss.cnt.y - before.y, stepaim.y, 1e-3);
    EXPECT_EQ(boss.atkT, 40);
    for (int f = 0; f < 40; f++) step(bossbatty);
    EXPECT_EQ(projEn.size(), 1u);
    step(bossbatty);  // the 41st frame
    EXPECT_EQ(projEn.size(), 2u);
}

// A chase that keeps bumping alternates chase and flit; a volley's bump hands over to a chase.
TEST_F(BossesBatty, BumpsHandOver) {
    boss.state = 1;
    boss.moveChangeT = 30;
    herotouchingright(1);
    seedRandom(12);
    step(bossbatty);
    EXPECT_EQ(boss.state, 3);
    EXPECT_EQ(boss.moveChangeT, fps);
    seedRandom(12);
    const float x = rF32(-2, 2), y = rF32(-2, 2);
    EXPECT_FLOAT_EQ(boss.dirX, x);
    EXPECT_FLOAT_EQ(boss.dirY, y);
    // The flit runs into the hero too.
    boss.dirX = 2;
    boss.dirY = 0;
    step(bossbatty);
    EXPECT_EQ(boss.state, 1);
    EXPECT_EQ(boss.moveChangeT, fps);
    step(bossbatty);
    EXPECT_EQ(boss.state, 3);

    boss.state = 2;
    boss.atkT = 10;
    step(bossbatty);
    EXPECT_EQ(boss.state, 1);
    EXPECT_EQ(boss.moveChangeT, fps);
}

// Turning in a hover, chase or volley sets the new facing's strip at once; in a flit or a burst
// the look stays until the strip's wrap brings it round.
TEST_F(BossesBatty, TurningSetsTheLookOnlyInSomeBehaviours) {
    for (std::int64_t st = 0; st < 5; st++) {
        SCOPED_TRACE(st);
        build(7);
        boss.state = st;
        boss.moveChangeT = 30;
        boss.atkT = 10;
        boss.lr = false;
        boss.img.x = anm[kLook[st][0]].X;
        boss.dirX = boss.dirY = 0;
        heroat(Vector2{boss.cnt.x - 3000, boss.cnt.y});
        step(bossbatty);
        EXPECT_TRUE(boss.lr);
        const std::size_t look = kLook[st][(st == 3 || st == 4) ? 0 : 1];
        EXPECT_FLOAT_EQ(boss.img.x, anm[look].X);
    }
}

}  // namespace
