// The items that put something into the world: the records they build, the beetroot rain's
// spots, and the refusals of the four bound to a timer.
#include <cmath>

#include "tests/game/inventory2_fixture.h"

namespace game {
namespace {

using inv2::Inventory2;
using invfix::item;

class Spawns : public Inventory2 {
protected:
    // inRec is fixed here because the beetroot rain starts each drop one inRec height above its
    // spot.
    void SetUp() override {
        Inventory2::SetUp();
        inRec = Rectangle{0, 0, 1856, 992};
    }
    // The item goes into quick slot 0 as a fresh stack, so each call replaces whatever the slot
    // held.
    static void use(const char *nm, std::int64_t numof = 1) {
        pl.quik[0] = item(nm, numof);
        useitm(0, 1);
    }
    // keep3_ puts inRec back after each test, as keep2_ does for the timer globals.
    decltype(Keep(inRec)) keep3_ = Keep(inRec);
};

TEST_F(Spawns, BombsAndTurretsGoWhereTheHeroStands) {
    // Each use replaces the slot: a stack of 3 leaves 2, then a stack of 2 leaves 1, which the
    // check below expects.
    use("bomb", 3);
    use("bomb", 2);
    ASSERT_EQ(count(fx, "bomb"), 2);
    for (const xfx &f : fx) {
        EXPECT_EQ(f.T, fps * 3);
        EXPECT_TRUE(f.below);
        EXPECT_FLOAT_EQ(f.rec.x, pl.rec.x);
        EXPECT_FLOAT_EQ(f.rec.width, pl.rec.width);
    }
    EXPECT_EQ(pl.quik[0].numof, 1);
    // A turret on a wall is placed all the same.
    xtile wall{};
    wall.rec = pl.rec;
    levels[0].walls.push_back(wall);
    use("ladybug");
    use("popcorn");
    ASSERT_EQ(levels[0].etc.size(), 2u);
    const char *names[] = {"ladybugturret", "popcornturret"};
    for (int i = 0; i < 2; i++) {
        const xtile &t = levels[0].etc[i];
        EXPECT_EQ(t.nm, names[i]);
        EXPECT_FLOAT_EQ(t.rec.width, bq3);
        // Each turret is centred 12 left of the hero's centre, with its point v2 one b right of
        // and one b above his centre.
        EXPECT_FLOAT_EQ(t.rec.x, pl.cnt.x - 12);
        EXPECT_FLOAT_EQ(t.v2.x, pl.cnt.x + b);
        EXPECT_FLOAT_EQ(t.v2.y, pl.cnt.y - b);
        EXPECT_EQ(t.moveT, fps);
        EXPECT_FALSE(t.solid);
    }
    // The single ladybug and popcorn empty the slot, and placing them says nothing.
    EXPECT_TRUE(pl.quik[0].nm.empty());
    EXPECT_TRUE(msg.empty());
}

// Spots are drawn at random and only those inside a room are kept, at most twenty. With the hero
// at 390,390 in a 400-square room, most candidates fall outside.
TEST_F(Spawns, BeetrootRainLandsOnlyInRooms) {
    // The hero at the edge of his room: a good part of the 640-pixel square around him is not.
    levels[0].recs = {Rectangle{0, 0, 400, 400}};
    pl.cnt = Vector2{390, 390};
    seedRandom(3);
    use("beetroot");
    ASSERT_EQ(count(fx, "beetroot"), 1);
    const xfx &r = fx[0];
    EXPECT_GT(r.v2.size(), 0u);
    EXPECT_LE(r.v2.size(), 20u);
    ASSERT_EQ(r.recs2.size(), r.v2.size());
    ASSERT_EQ(r.v22.size(), r.v2.size());
    ASSERT_EQ(r.onoff.size(), r.v2.size());
    for (std::size_t i = 0; i < r.v2.size(); i++) {
        EXPECT_TRUE(checkV2inRooms(r.v2[i]));
        // Each landing box is centred on its spot and b4 wide. Its drop starts one inRec height
        // above.
        EXPECT_FLOAT_EQ(r.recs2[i].x, r.v2[i].x - 64);
        EXPECT_FLOAT_EQ(r.recs2[i].width, b4);
        EXPECT_FLOAT_EQ(r.v22[i].y, r.v2[i].y - inRec.height);
        EXPECT_FALSE(r.onoff[i]);
    }
    EXPECT_EQ(beetrootT, fps * 3);
    // A large room gives all twenty; then a second beetroot is refused while the rain lasts.
    SetUp();
    levels[0].recs = {Rectangle{-2000, -2000, 4000, 4000}};
    use("beetroot", 2);
    EXPECT_EQ(fx[0].v2.size(), 20u);
    use("beetroot");
    EXPECT_EQ(count(fx, "beetroot"), 1);
    EXPECT_EQ(pl.quik[0].numof, 1);
    EXPECT_TRUE(said("currently active", RED));
    // Far from every room: no spot, but the rain is spent and appended all the same.
    SetUp();
    pl.cnt = Vector2{9000, 9000};
    use("beetroot");
    ASSERT_EQ(count(fx, "beetroot"), 1);
    EXPECT_TRUE(fx[0].v2.empty());
    EXPECT_EQ(beetrootT, fps * 3);
    EXPECT_TRUE(pl.quik[0].nm.empty());
}

// Twenty bees share one direction, with x speed drawn in [-2, 2). A second honeycomb while
// honeycombT runs adds none.
TEST_F(Spawns, BeesAndChickenAndTheirRefusals) {
    use("honeycomb", 2);
    ASSERT_EQ(count(projPL, "beeProj"), 20);
    for (const xweap &p : projPL) {
        EXPECT_FLOAT_EQ(p.dirX, projPL[0].dirX);
        EXPECT_FLOAT_EQ(p.dirY, projPL[0].dirY);
        EXPECT_EQ(p.moveT, fps / 2);
        EXPECT_EQ(p.dmg, 5);
        EXPECT_FLOAT_EQ(p.rec.width, 16);
    }
    EXPECT_GE(projPL[0].dirX, -2);
    EXPECT_LT(projPL[0].dirX, 2);
    EXPECT_EQ(honeycombT, fps * 60);
    EXPECT_TRUE(said("buzzy bees", YELLOW));
    use("honeycomb");
    EXPECT_EQ(count(projPL, "beeProj"), 20);
    EXPECT_TRUE(said("currently active", RED));

    projPL.clear();
    msg.clear();
    use("fried eggs");
    ASSERT_EQ(projPL.size(), 1u);
    EXPECT_EQ(projPL[0].nm, "chickenProj");
    EXPECT_EQ(projPL[0].dmg, 0);
    EXPECT_EQ(projPL[0].moveT, fps * 2);
    EXPECT_FLOAT_EQ(projPL[0].rec.width, b);
    EXPECT_EQ(eggsT, fps * 60);
    EXPECT_TRUE(said("chicky boom boom", YELLOW));
    // While eggsT runs, a second fried egg makes no chicken and stays in the slot.
    use("fried eggs");
    EXPECT_EQ(projPL.size(), 1u);
    EXPECT_EQ(pl.quik[0].nm, "fried eggs");
}

TEST_F(Spawns, TornadoSetsOffFasterThanOne) {
    // Thirty seeds check that the random tornado speed always exceeds 1 on at least one axis. Its
    // collision box is the middle half of its rectangle, which is widened by b on each side.
    for (std::uint64_t seed = 1; seed <= 30; seed++) {
        SetUp();
        seedRandom(seed);
        use("quail egg");
        ASSERT_EQ(fx.size(), 1u);
        const xfx &t = fx[0];
        EXPECT_EQ(t.nm, "tornado");
        EXPECT_TRUE(std::fabs(t.dirX) > 1 || std::fabs(t.dirY) > 1);
        EXPECT_FLOAT_EQ(t.rec.x, pl.rec.x - b);
        EXPECT_FLOAT_EQ(t.rec.width, pl.rec.width + b2);
        EXPECT_FLOAT_EQ(t.crec.x, t.rec.x + t.rec.width / 4);
        EXPECT_FLOAT_EQ(t.crec.width, t.rec.width / 2);
        EXPECT_FLOAT_EQ(t.crec.height, t.rec.height);
        EXPECT_FLOAT_EQ(t.cnt.x, t.rec.x + t.rec.width / 2);
        EXPECT_EQ(quailT, fps * 30);
        EXPECT_TRUE(said("a blustery day", YELLOW));
    }
    // With the last seed's tornado still running, another quail egg adds nothing.
    use("quail egg");
    EXPECT_EQ(fx.size(), 1u);
}

}  // namespace
}  // namespace game
