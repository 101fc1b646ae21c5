// The hero's rectangles, re-derived from his centre.
#include <gtest/gtest.h>

#include "tests/game/dungeon_fixture.h"
#include "tests/game/keep.h"

using namespace game;

namespace {

// Exact float comparison: every expected value is the centre plus or minus a small whole number,
// which floats hold exactly.
bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

TEST(HeroRectangles, FollowTheCentreAndGrowPerceptionWithTheAttribute) {
    Keep keep(pl, pl2, stats, baseon);
    dfix::setUpWorld();
    baseon = false;
    struct Case {
        std::int64_t per;
        float side;  // of perrec
    };
    // The perception square stays 88 wide up to an attribute of 1, then gains 32 per point: 2
    // gives 120, 5 gives 88 + 4 × 32 = 216. The other three boxes depend on the centre alone.
    for (const Case c : {Case{-3, 88}, Case{0, 88}, Case{1, 88}, Case{2, 120}, Case{5, 216}}) {
        SCOPED_TRACE(c.per);
        stats.per = c.per;
        pl.cnt = Vector2{1000.5f, 300};
        upplayerrec();
        upplayerrec();  // nothing accumulates
        EXPECT_TRUE(same(pl.rec, Rectangle{988.5f, 288, 24, 24}));
        EXPECT_TRUE(same(pl.crec, Rectangle{992.5f, 288, 16, 24}));
        EXPECT_TRUE(same(pl.carec, Rectangle{972.5f, 272, 56, 56}));
        EXPECT_TRUE(same(pl.perrec, Rectangle{1000.5f - c.side / 2, 300 - c.side / 2, c.side, c.side}));
    }
}

TEST(HeroRectangles, InTheCampTheCampHeroMoves) {
    Keep keep(pl, pl2, stats, baseon);
    dfix::setUpWorld();
    // The camp hero starts as a copy of the level hero, and level keeps the level hero's boxes to
    // show they stay as they were.
    pl2 = pl;
    const xplayer level = pl;
    baseon = true;
    stats.per = 3;
    pl2.cnt = Vector2{50, 60};
    upplayerrec();
    // Centre (50, 60): the body box starts 12 left and up, the collision box 8 left and 12 up, the
    // contact area 28 each way.
    EXPECT_TRUE(same(pl2.rec, Rectangle{38, 48, 24, 24}));
    EXPECT_TRUE(same(pl2.crec, Rectangle{42, 48, 16, 24}));
    EXPECT_TRUE(same(pl2.carec, Rectangle{22, 32, 56, 56}));
    EXPECT_TRUE(same(pl.rec, level.rec) && same(pl.crec, level.crec) && same(pl.carec, level.carec));
    // His perception still follows the attribute, around the level hero's contact area.
    EXPECT_TRUE(same(pl.perrec, Rectangle{level.carec.x - 48, level.carec.y - 48, 56 + 96, 56 + 96}));
}

}  // namespace
