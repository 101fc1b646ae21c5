// Moving blocks: the spike cycle, the pause item, turning at the hero and when boxed in, and the
// spikes' hits on the hero.
#include "tests/game/world_things_fixture.h"

namespace things {
namespace {

class Blocks : public WorldThings {
protected:
    void SetUp() override {
        WorldThings::SetUp();
        for (std::size_t i = 0; i < L().walls.size(); i++)
            if (L().walls[i].dirX != 0) k = i;
        ASSERT_TRUE(block().spikes);
    }
    static xtile &block() { return L().walls[k]; }
    static inline std::size_t k = 0;
};

TEST_F(Blocks, SpikesGoOutThenInWithoutEndWhileThePauseItemHoldsTheBlock) {
    // Block side 32: out for 24 frames, in for 16, out for 16...
    tvT = 1000;
    const Rectangle at = block().rec;
    std::vector<int> turns;
    bool was = block().onoff;
    for (int f = 1; f <= 80; f++) {
        drawmovingblocks();
        if (block().onoff != was) turns.push_back(f);
        was = block().onoff;
    }
    EXPECT_EQ(turns, (std::vector<int>{24, 40, 56, 72}));
    EXPECT_TRUE(same(block().rec, at)) << "the pause item stops the block";
    // This layer draws the block itself, over a black square, with its four strips.
    const auto rs = recorded(drawmovingblocks);
    EXPECT_EQ(drawsat(rs, at, &walltile), 1);
    EXPECT_EQ(drawsat(rs, block().spikerecs[2], &etc[0]), 1);
    // Fully out: each strip lies wholly outside its side.
    tvT = 1000;
    block().onoff = false;
    block().spikerecs.assign(4, Rectangle{at.x + b / 4, at.y + b / 4, b / 2, b / 2});
    for (int f = 0; f < 24; f++) drawmovingblocks();
    const std::vector<Rectangle> &s = block().spikerecs;
    EXPECT_FLOAT_EQ(s[0].y, at.y - b / 2);
    EXPECT_FLOAT_EQ(s[1].x, at.x + at.width);
    EXPECT_FLOAT_EQ(s[2].y, at.y + at.height);
    EXPECT_FLOAT_EQ(s[3].x, at.x - b / 2);
}

TEST_F(Blocks, TurnsAtTheHeroWithoutEverTouchingHim) {
    block().spikes = false;
    heroat(Vector2{block().rec.x + block().rec.width + b, makecnt(block().rec).y});
    delta = 1.0f / 60;
    bool turned = false;
    for (int f = 0; f < 200 && !turned; f++) {
        drawmovingblocks();
        EXPECT_FALSE(CheckCollisionRecs(block().rec, pl.crec)) << "frame " << f;
        turned = block().dirX < 0;
    }
    EXPECT_TRUE(turned);
    const float x = block().rec.x;
    drawmovingblocks();
    EXPECT_LT(block().rec.x, x) << "back the way it came, a step of spd - delta";
    EXPECT_NEAR(x - block().rec.x, 1 - delta, 1e-4);
}

TEST_F(Blocks, ABoxedInBlockReversesEveryFrameAndStays) {
    block().spikes = false;
    xtile wall = block();
    wall.dirX = wall.dirY = 0;
    wall.rec.x = block().rec.x + b;
    L().walls.push_back(wall);
    wall.rec.x = block().rec.x - b;
    L().walls.push_back(wall);
    const Rectangle at = block().rec;
    for (int f = 0; f < 6; f++) {
        const float d = block().dirX;
        drawmovingblocks();
        EXPECT_EQ(block().dirX, -d);
        EXPECT_TRUE(same(block().rec, at));
    }
}

TEST_F(Blocks, SpikesHurtOnceASecondUnlessTheFeatherCushions) {
    tvT = 1000;  // the block stands; its top strip is pushed out over the hero's body
    heroat(Vector2{makecnt(block().rec).x, block().rec.y - b / 4});
    const auto topout = [] {
        block().spikerecs[0] = Rectangle{block().rec.x + b / 4, block().rec.y - b / 2, b / 2, b / 2};
        block().onoff = true;
    };
    topout();

    feather = true;
    drawmovingblocks();
    EXPECT_EQ(pl.enCollisT, 0);
    ASSERT_FALSE(msg.empty());
    EXPECT_EQ(msg.back().txt, "immune spikes > feather cushions");

    feather = false;
    msg.clear();
    msgT = 0;
    drawmovingblocks();
    EXPECT_EQ(pl.enCollisT, fps) << "a contact: no other for a second";
    pl.enCollisT = 5;
    drawmovingblocks();
    EXPECT_EQ(pl.enCollisT, 5);

    // Dexterity 5 dodges a roll of 1 to 5 out of 12.
    stats.dex = 5;
    int dodged = 0;
    const int tries = 1200;
    for (int t = 0; t < tries; t++) {
        pl.enCollisT = 0;
        msgT = 0;
        msg.clear();
        topout();
        drawmovingblocks();
        if (!msg.empty() && msg.back().txt == "dodged > dexterity") dodged++;
    }
    EXPECT_NEAR(dodged / double(tries), 5.0 / 12, 0.05);
}

}  // namespace
}  // namespace things
