// Random, colour and geometry helpers, the message list and the sweeps.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "shell/game.h"
#include "tests/game/keep.h"

namespace game {
namespace {

TEST(ShellRandom, RangesStayInsideTheirBounds) {
    seedRandom(42);
    for (int i = 0; i < 2000; i++) {
        // An upper bound one above the lower always gives the lower bound, so the upper bound is
        // never drawn; the same holds for rI32 with negative bounds.
        EXPECT_EQ(rInt(1, 2), 1);
        EXPECT_EQ(rI32(-3, -2), -3);
        std::int64_t r = rInt(0, 5);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 5);
        std::int64_t d6 = roll6();
        EXPECT_GE(d6, 1);
        EXPECT_LE(d6, 6);
        std::int64_t d12 = roll12();
        EXPECT_GE(d12, 1);
        EXPECT_LE(d12, 12);
        float f = rF32(2.0f, -2.0f);  // reversed bounds go down from min
        // With min 2 and max -2 the accepted range is (-2, 2]: the first argument can come back,
        // the second never does.
        EXPECT_GT(f, -2.0f);
        EXPECT_LE(f, 2.0f);
        EXPECT_EQ(rF32(3.5f, 3.5f), 3.5f);
    }
}

// Five hundred draws over a span of four must hit 0 and 3 as well as the middle, so neither end is
// skipped.
TEST(ShellRandom, IndexDrawsReachBothEndsOfAList) {
    seedRandom(7);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 500; i++) seen.insert(rInt(0, 4));
    EXPECT_EQ(seen, (std::set<std::int64_t>{0, 1, 2, 3}));
    std::set<std::int32_t> seen32;
    for (int i = 0; i < 500; i++) seen32.insert(rI32(10, 13));
    EXPECT_EQ(seen32, (std::set<std::int32_t>{10, 11, 12}));
}

// Release builds give back the lower bound for an empty or reversed span; debug builds are
// expected to abort, which EXPECT_DEATH checks in a child process.
TEST(ShellRandom, EmptySpanGivesTheLowerBound) {
#ifdef NDEBUG
    EXPECT_EQ(rInt(5, 5), 5);
    EXPECT_EQ(rInt(5, 2), 5);
    EXPECT_EQ(rI32(0, 0), 0);
#else
    EXPECT_DEATH(rInt(5, 5), "");
    EXPECT_DEATH(rI32(0, -1), "");
#endif
}

// Reseeding with the same value must repeat the integer draw and then the float draw, in that
// order.
TEST(ShellRandom, SeedingRepeatsTheDraws) {
    seedRandom(99);
    std::int64_t a = rInt(0, 1000000);
    float fa = rF32(0, 1);
    seedRandom(99);
    EXPECT_EQ(rInt(0, 1000000), a);
    EXPECT_EQ(rF32(0, 1), fa);
}

// Twenty thousand flips must land within 500 of half, a band of 2.5 percent either side.
TEST(ShellRandom, FlipcoinIsRoughlyHalf) {
    seedRandom(3);
    int heads = 0;
    for (int i = 0; i < 20000; i++) heads += flipcoin() ? 1 : 0;
    EXPECT_GT(heads, 9500);
    EXPECT_LT(heads, 10500);
}

TEST(ShellColours, ChannelsStayInTheirRangesAndReachTheEnds) {
    struct Case {
        const char *name;
        Color (*fn)();
        int r0, r1, g0, g1, b0, b1;
    };
    // Each row gives the inclusive lowest and highest value of red, green and blue; 20000 draws
    // must reach both ends exactly, so ranRed gives red 140 to 255 and green and blue 0 to 59.
    const Case cases[] = {
        {"ranCol", ranCol, 0, 255, 0, 255, 0, 255},           {"ranRed", ranRed, 140, 255, 0, 59, 0, 59},
        {"ranGreen", ranGreen, 0, 59, 140, 255, 0, 59},       {"ranBlue", ranBlue, 0, 179, 0, 179, 140, 255},
        {"ranPink", ranPink, 200, 255, 10, 109, 130, 179},    {"ranCyan", ranCyan, 0, 119, 200, 255, 150, 255},
        {"ranYellow", ranYellow, 245, 255, 200, 255, 0, 99},  {"ranOrange", ranOrange, 255, 255, 70, 169, 0, 49},
        {"ranBrown", ranBrown, 100, 149, 50, 119, 30, 89},    {"ranGrey", ranGrey, 170, 219, 170, 219, 170, 219},
    };
    seedRandom(11);
    for (const Case &c : cases) {
        // Lows start at 255 and highs at 0, so the first colour drawn sets both.
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (int i = 0; i < 20000; i++) {
            Color col = c.fn();
            ASSERT_EQ(col.a, 255) << c.name;
            int ch[3] = {col.r, col.g, col.b};
            for (int k = 0; k < 3; k++) {
                lo[k] = std::min(lo[k], ch[k]);
                hi[k] = std::max(hi[k], ch[k]);
            }
        }
        EXPECT_EQ(lo[0], c.r0) << c.name;
        EXPECT_EQ(hi[0], c.r1) << c.name;
        EXPECT_EQ(lo[1], c.g0) << c.name;
        EXPECT_EQ(hi[1], c.g1) << c.name;
        EXPECT_EQ(lo[2], c.b0) << c.name;
        EXPECT_EQ(hi[2], c.b1) << c.name;
    }
    // shcol gives a fixed black with alpha 178, unlike the random colours, which are always
    // opaque.
    Color s = shcol();
    EXPECT_EQ(s.r, 0);
    EXPECT_EQ(s.g, 0);
    EXPECT_EQ(s.b, 0);
    EXPECT_EQ(s.a, 178);
}

TEST(ShellGeometry, AngleBetweenPointsInEveryQuadrant) {
    struct Case {
        Vector2 to;
        float deg;
    };
    // Angles are in degrees from the positive x axis towards positive y and run from 0 up to 360,
    // so (0, -10) gives 270; two equal points give 0.
    const Case cases[] = {
        {{10, 0}, 0},     {{10, 10}, 45},    {{0, 10}, 90},    {{-10, 10}, 135},
        {{-10, 0}, 180},  {{-10, -10}, 225}, {{0, -10}, 270},  {{10, -10}, 315},
        {{0, 0}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_FLOAT_EQ(angl2points(Vector2{0, 0}, c.to), c.deg) << c.to.x << "," << c.to.y;
        // the same direction from a point away from the origin
        EXPECT_FLOAT_EQ(angl2points(Vector2{500, -300}, Vector2{500 + c.to.x, -300 + c.to.y}), c.deg);
    }
    // A far point just below the axis gives a barely negative angle, which must still end up in
    // [0, 360) and not at 360 after wrapping.
    float tiny = angl2points(Vector2{0, 0}, Vector2{1e7f, -1e-3f});
    EXPECT_GE(tiny, 0.0f);
    EXPECT_LT(tiny, 360.0f);
}

TEST(ShellGeometry, SmallHelpers) {
    // The mirror is 180 minus the angle, brought back into [0, 360): 30 gives 150, 270 gives -90
    // and then 270, and 180 gives 0.
    EXPECT_FLOAT_EQ(mirrorAngl(30), 150);
    EXPECT_FLOAT_EQ(mirrorAngl(270), 270);
    EXPECT_FLOAT_EQ(mirrorAngl(180), 0);

    // Moves the rectangle left by the amount and down by the same amount, and keeps its size.
    Rectangle s = shrec(Rectangle{100, 100, 32, 32}, 5);
    EXPECT_EQ(s.x, 95);
    EXPECT_EQ(s.y, 105);
    EXPECT_EQ(s.width, 32);
    EXPECT_EQ(s.height, 32);

    // drec shifts by half the size, giving (10+15, 20+20) = (25, 40); orgn returns that half size,
    // (15, 20), and makecnt the centre, also (25, 40).
    Rectangle d = drec(Rectangle{10, 20, 30, 40});
    EXPECT_EQ(d.x, 25);
    EXPECT_EQ(d.y, 40);
    EXPECT_EQ(d.width, 30);
    Vector2 o = orgn(Rectangle{10, 20, 30, 40});
    EXPECT_EQ(o.x, 15);
    EXPECT_EQ(o.y, 20);
    Vector2 c = makecnt(Rectangle{10, 20, 30, 40});
    EXPECT_EQ(c.x, 25);
    EXPECT_EQ(c.y, 40);

    // Each triple is a, b and the expected distance, covering both orders and mixed signs: -7 and
    // 2 give 9.
    const float pairs[][3] = {{3, 7, 4}, {7, 3, 4}, {-3, -7, 4}, {-7, 2, 9}, {5, -1, 6}, {0, -5, 5}, {2, 2, 0}};
    for (const auto &p : pairs) EXPECT_FLOAT_EQ(absdiff(p[0], p[1]), p[2]) << p[0] << " " << p[1];
    EXPECT_EQ(getabs(-2.5f), 2.5f);

    seedRandom(5);
    for (int i = 0; i < 200; i++) {
        // Shifts x and y by a draw in [-3, 3) and keeps the size.
        Rectangle j = brec(Rectangle{50, 60, 8, 9}, 3);
        EXPECT_GE(j.x, 47);
        EXPECT_LT(j.x, 53);
        EXPECT_GE(j.y, 57);
        EXPECT_LT(j.y, 63);
        EXPECT_EQ(j.width, 8);
        EXPECT_EQ(j.height, 9);
    }
}

// Builds an effect with only its name and retired flag set.
xfx effect(const char *nm, bool off) {
    xfx e;
    e.nm = nm;
    e.off = off;
    return e;
}

// Joins the names in list order, so a whole list can be compared as one string such as "AD".
std::string names(const std::vector<xfx> &list) {
    std::string s;
    for (std::size_t i = 0; i < list.size(); i++) s += list[i].nm;
    return s;
}

TEST(ShellSweeps, EachKindSweepsItsOwnList) {
    Keep keep(levels, levNum, fx);
    levels.clear();
    levels.push_back(x1scr{});
    levNum = 0;
    for (int i = 0; i < 4; i++) {
        xtile t;
        t.nm = std::string(1, static_cast<char>('a' + i));
        t.off = (i == 1 || i == 2);
        levels[0].etc.push_back(t);
        xenm e;
        e.off = (i % 2 == 0);
        levels[0].enm.push_back(e);
    }
    fx = {effect("A", false), effect("B", true), effect("C", true), effect("D", false), effect("E", true)};

    // A kind that matches no list leaves every list as it was.
    rem(3);  // no such kind
    EXPECT_EQ(fx.size(), 5u);
    EXPECT_EQ(levels[0].etc.size(), 4u);

    // Enemies are not swept while any effect is left in fx.
    rem(remkindenm);  // effects alive: enemies stay, retired ones included
    EXPECT_EQ(levels[0].enm.size(), 4u);

    rem(remkindfx);  // the neighbours B and C go together, and E at the end
    EXPECT_EQ(names(fx), "AD");

    rem(remkindetc);  // b and c, neighbours, in one call; the others keep their order
    ASSERT_EQ(levels[0].etc.size(), 2u);
    EXPECT_EQ(levels[0].etc[0].nm, "a");
    EXPECT_EQ(levels[0].etc[1].nm, "d");

    rem(remkindenm);  // still effects alive
    EXPECT_EQ(levels[0].enm.size(), 4u);
    fx.clear();
    // With fx empty the enemy sweep runs: entries 0 and 2 were retired, so two enemies stay, both
    // live.
    rem(remkindenm);
    EXPECT_EQ(levels[0].enm.size(), 2u);
    for (std::size_t i = 0; i < levels[0].enm.size(); i++) EXPECT_FALSE(levels[0].enm[i].off);
}

TEST(ShellSweeps, OneSweepLeavesNoRetiredEntryWhateverTheirPlaces) {
    Keep keep(fx);
    // 1 retired, 0 live: every pattern of five, runs of neighbours and both ends among them.
    for (int bits = 0; bits < 32; bits++) {
        fx.clear();
        std::string live;
        for (int i = 0; i < 5; i++) {
            const std::string nm(1, static_cast<char>('A' + i));
            // Bit i retires entry i: bits 5 retire A and C and leave "BDE".
            const bool off = ((bits >> i) & 1) != 0;
            fx.push_back(effect(nm.c_str(), off));
            if (!off) live += nm;
        }
        rem(remkindfx);
        EXPECT_EQ(names(fx), live) << bits;
    }
}

TEST(ShellSweeps, SingleElementRemovalKeepsOrder) {
    std::vector<Rectangle> r = {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}};
    r = remrec(r, 1);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].x, 1);
    EXPECT_EQ(r[1].x, 3);
    std::vector<xfx> f = {effect("A", false), effect("B", false), effect("C", false)};
    EXPECT_EQ(names(remfx(f, 0)), "BC");
    // remfx returns a new list and leaves f as it was, so the second call still starts from ABC.
    EXPECT_EQ(names(remfx(f, 2)), "AB");
    std::vector<xitm> it(3);
    it[2].nm = "keep";
    // The entry that followed the removed one moves down one place with its name.
    it = remitm(it, 0);
    ASSERT_EQ(it.size(), 2u);
    EXPECT_EQ(it[1].nm, "keep");
}

TEST(ShellMessages, AdmsgAppendsWhateverTheThrottle) {
    Keep keep(msg, msgT);
    msg.clear();
    // msgT is set to fps before the calls; admsg must append both messages and leave msgT
    // unchanged.
    msgT = fps;  // the throttle is the sender's business
    admsg("one", RED);
    admsg("two", GREEN);
    ASSERT_EQ(msg.size(), 2u);
    EXPECT_EQ(msg[0].txt, "one");
    EXPECT_EQ(msg[1].txt, "two");
    EXPECT_EQ(msg[1].col.g, GREEN.g);
    EXPECT_EQ(msgT, fps);
}

}  // namespace
}  // namespace game
