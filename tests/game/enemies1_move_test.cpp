// Enemy movement, hit boxes and pursuit, and the traps enemies walk onto: course countdowns by
// kind, the idle cycle, the step under the watch and the ice cream, turns when blocked, the hit
// box of every kind, re-aiming on its cadence, the robot, bush, carrot and crocodile, and bear
// traps and landmines in tile order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/game/enemies1_fixture.h"

using namespace game;

namespace {

class EnemiesMove : public e1fix::EnemiesTest {
protected:
    // Returns a reference into the level's enemy vector; add pushes onto that vector, so a
    // reference taken before a later add may be left dangling, which is why the tests call E again
    // on each use.
    static xenm &E(std::size_t e) { return enm()[e]; }

    // A trap tile of a kind whose trigger area is a block around a point.
    static std::size_t trap(const std::string &nm, Vector2 at) {
        // Builds a square trigger tile one block wide centred on at, with crec equal to rec.
        // Because fresh cuts etc back to the crate and the pool, the first trap of a test gets
        // index 2.
        xtile t{};
        t.nm = nm;
        t.cnt = at;
        t.rec = Rectangle{at.x - b / 2, at.y - b / 2, b, b};
        t.crec = t.rec;
        lev().etc.push_back(t);
        return lev().etc.size() - 1;
    }
};

// Takes the set by value; the tests use it to accept any one of several outcomes that depend on
// the random seed.
bool in(std::int32_t v, std::set<std::int32_t> s) { return s.count(v) > 0; }

// Each kind runs under eight seeds, so every random choice of countdown and course gets a chance
// to show; each row lists all the countdowns that are accepted.
TEST_F(EnemiesMove, CourseCountdownByKind) {
    struct Row {
        const char *nm;
        std::set<std::int32_t> next;  // moveChangeT after the action; {0}: no action
        bool course;                  // a new random course
    };
    const std::set<std::int32_t> twoOrThree{120, 180};
    const Row rows[] = {
        {"bird", {180, 240, 300, 360, 420}, false},  // it starts following: no course
        {"robot", {60}, true},
        {"redblob", {60}, true},
        {"spike", twoOrThree, true},
        {"jersey", twoOrThree, true},
        {"greenplant", twoOrThree, true},
        {"yellowdino", twoOrThree, true},
        {"redantenna", {60, 120, 180}, true},
        {"skeleton", {0}, false},
        {"ghost", {0}, false},
    };
    for (const Row &r : rows) {
        for (int k = 0; k < 8; k++) {
            fresh();
            seedRandom(static_cast<std::uint64_t>(k));
            const std::size_t e = add(r.nm, Vector2{250, 60});
            // A zero countdown makes this call act, and the 0.25 course is a marker: any change
            // from it counts as a new course.
            E(e).moveChangeT = 0;
            E(e).dirX = E(e).dirY = 0.25f;
            enmcourse(e);
            EXPECT_TRUE(in(E(e).moveChangeT, r.next)) << r.nm << " " << E(e).moveChangeT;
            const bool changed = E(e).dirX != 0.25f || E(e).dirY != 0.25f;
            EXPECT_EQ(changed, r.course) << r.nm;
            // A red antenna is expected to move along exactly one axis, and on that axis by more
            // than 0.4.
            if (std::string(r.nm) == "redantenna") {
                // Along one axis, briskly.
                EXPECT_TRUE((E(e).dirX == 0) != (E(e).dirY == 0)) << E(e).dirX << "," << E(e).dirY;
                EXPECT_GT(std::max(getabs(E(e).dirX), getabs(E(e).dirY)), 0.4f);
            }
            // A new random course never has a component larger than the kind's speed.
            if (r.course) {
                EXPECT_LE(getabs(E(e).dirX), E(e).spd);
                EXPECT_LE(getabs(E(e).dirY), E(e).spd);
            }
        }
    }
}

// A countdown of N leaves the course alone for N calls and acts on the next one. With 2 * fps, the
// first 2 * fps calls change nothing, and the next call resets a red blob's countdown to fps.
TEST_F(EnemiesMove, CountdownActsNPlusOneFramesLaterAndTheFollowingRobotWaits) {
    const std::size_t e = add("redblob", Vector2{250, 60});
    E(e).moveChangeT = 2 * fps;
    E(e).dirX = E(e).dirY = 0.25f;
    for (int f = 0; f < 2 * fps; f++) enmcourse(e);
    EXPECT_EQ(E(e).dirX, 0.25f) << "nothing in 120 frames";
    enmcourse(e);
    EXPECT_EQ(E(e).moveChangeT, fps) << "the 121st acts";

    const std::size_t r = add("robot", Vector2{250, 150});
    E(r).follow = true;
    E(r).moveChangeT = 0;
    E(r).dirX = E(r).dirY = 0.25f;
    // While it follows, the robot's countdown stays at zero and its course is kept; the first call
    // after follow is cleared acts straight away.
    enmcourse(r);
    EXPECT_EQ(E(r).moveChangeT, 0);
    EXPECT_EQ(E(r).dirX, 0.25f);
    E(r).follow = false;
    enmcourse(r);
    EXPECT_EQ(E(r).moveChangeT, fps) << "its first frame without following";

    // A bird follows, then wanders on a random course, in phases of 181 to 421 frames.
    const std::size_t bird = add("bird", Vector2{500, 60});
    // With the countdown at zero the bird starts following and draws a phase. It still follows
    // after phase more calls and stops on the call after those.
    E(bird).moveChangeT = 0;
    E(bird).follow = false;
    enmcourse(bird);
    EXPECT_TRUE(E(bird).follow);
    const std::int32_t phase = E(bird).moveChangeT;
    for (std::int32_t f = 0; f < phase; f++) enmcourse(bird);
    EXPECT_TRUE(E(bird).follow);
    enmcourse(bird);
    EXPECT_FALSE(E(bird).follow) << "after " << phase + 1 << " frames";
}

// A zero idle countdown flips idlon. Going into standing sets idleT to 60 or 120; coming out sets
// 180 or 240 and gives a new course.
TEST_F(EnemiesMove, IdleCycle) {
    const std::size_t e = add("redeye", Vector2{250, 60});
    E(e).idleT = 0;
    E(e).idlon = false;
    E(e).dirX = E(e).dirY = 0;
    enmidle(e);
    EXPECT_TRUE(E(e).idlon);
    EXPECT_TRUE(in(E(e).idleT, {60, 120}));
    E(e).idleT = 0;
    enmidle(e);
    EXPECT_FALSE(E(e).idlon);
    EXPECT_TRUE(in(E(e).idleT, {180, 240}));
    EXPECT_TRUE(E(e).dirX != 0 || E(e).dirY != 0) << "walks off on a new course";

    // The hidden bush has no countdown: it stands every other frame.
    const std::size_t bush = add("bush", Vector2{250, 150});
    E(bush).idl = true;
    E(bush).idleT = 0;
    E(bush).idlon = false;
    // The bush's idleT stays 0, so each call flips idlon; starting from false, the calls on even f
    // leave it standing.
    for (int f = 0; f < 6; f++) {
        enmidle(bush);
        EXPECT_EQ(E(bush).idlon, f % 2 == 0);
        EXPECT_EQ(E(bush).idleT, 0);
    }
}

TEST_F(EnemiesMove, StepUnderTheWatchAndTheIceCream) {
    // With the watch running, a step of dirX 2 moves only 1 + delta along x, and dirY 0 still
    // moves delta along y. So the watch halves the course, and delta is added on top.
    delta = 1.0f / 60;
    const std::size_t e = add("skeleton", Vector2{200, 120});
    E(e).dirX = 2;
    E(e).dirY = 0;
    watchT = 100;
    Vector2 was = E(e).cnt;
    EXPECT_TRUE(enmstep(e));
    EXPECT_FLOAT_EQ(E(e).cnt.x, was.x + 1 + delta);
    EXPECT_FLOAT_EQ(E(e).cnt.y, was.y + delta);
    watchT = 0;
    was = E(e).cnt;
    EXPECT_TRUE(enmstep(e));
    EXPECT_FLOAT_EQ(E(e).cnt.x, was.x + 2 + delta);
    // Each pass sets just one of the ice cream, a stun or a freeze. Each one holds x still, while
    // enmstep still reports a free step.
    for (int k = 0; k < 3; k++) {
        icecreamT = k == 0 ? 10 : 0;
        E(e).stunT = k == 1 ? 10 : 0;
        E(e).freezeT = k == 2 ? 10 : 0;
        was = E(e).cnt;
        EXPECT_TRUE(enmstep(e));
        EXPECT_EQ(E(e).cnt.x, was.x) << k;
    }
}

TEST_F(EnemiesMove, TurnsByKindWhenBlocked) {
    enum G { devil, sideways, stand, back };
    struct Row {
        const char *nm;
        G g;
    };
    const Row rows[] = {
        {"reddevil", devil},  {"worm", sideways},  {"crocodile", sideways}, {"redantenna", sideways},
        {"redeye", stand},    {"redbomb", stand},  {"pinkcart", stand},     {"bluespike", stand},
        {"greenplant", stand}, {"fly", back},      {"bird", back},          {"bush", back},
        {"ghost", back},      {"robot", back},     {"spike", back},         {"carrot", back},
        {"jersey", back},     {"orange", back},    {"balloon", back},       {"redblob", back},
        {"blackdot", back},   {"greenpig", back},  {"skeleton", back},      {"flamehead", back},
        {"yellowdino", back},
    };
    for (const Row &r : rows) {
        for (int k = 0; k < 4; k++) {
            fresh();
            seedRandom(static_cast<std::uint64_t>(k + 1));
            // The upward shift moves crec's top to y 0.5, or the centre for the kinds that fly
            // over walls, so the upward step must fail against room A's top wall.
            const std::size_t e = add(r.nm, Vector2{150, 60});
            // Against room A's top wall, heading up and right; stunned and frozen on odd tries:
            // a blocked enemy turns all the same.
            const std::string nm = r.nm;
            const bool overrooms = nm == "bird" || nm == "fly" || nm == "balloon";
            const float up = overrooms ? E(e).cnt.y - 0.5f : E(e).crec.y - 0.5f;
            E(e).cnt.y -= up;
            E(e).rec.y -= up;
            E(e).crec.y -= up;
            E(e).dirX = 1;
            E(e).dirY = -1;
            // Odd tries are stunned and frozen as well. The blocked step must still turn them, and
            // x must stay put.
            E(e).stunT = E(e).freezeT = k % 2 == 1 ? 30 : 0;
            E(e).fast = true;
            const float spd = E(e).spd;
            const Vector2 was = E(e).cnt;
            ASSERT_FALSE(enmstep(e)) << nm;
            EXPECT_EQ(E(e).cnt.x, was.x) << nm;
            const float x = E(e).dirX, y = E(e).dirY;
            // devil: full speed along x and between a fifth and a half of it along y. sideways:
            // the charge ends, x is brisk and y keeps its -1. stand: the enemy starts idling and
            // both components are brisk. back: it turns away from the wall to x in [-spd, 0] and y
            // in [0, spd).
            switch (r.g) {
                case devil:
                    EXPECT_FLOAT_EQ(getabs(x), spd) << nm;
                    EXPECT_GE(getabs(y), spd / 5 - 1e-5f) << nm;
                    EXPECT_LE(getabs(y), spd / 2 + 1e-5f) << nm;
                    break;
                case sideways:
                    EXPECT_FALSE(E(e).fast) << nm;
                    EXPECT_GT(getabs(x), 0.4f) << nm;
                    EXPECT_EQ(y, -1) << nm;
                    break;
                case stand:
                    EXPECT_TRUE(E(e).idlon) << nm;
                    EXPECT_TRUE(in(E(e).idleT, {60, 120})) << nm;
                    EXPECT_GT(getabs(x), 0.4f) << nm;
                    EXPECT_GT(getabs(y), 0.4f) << nm;
                    break;
                case back:
                    EXPECT_TRUE(x <= 0 && x >= -spd) << nm << " " << x;
                    EXPECT_TRUE(y >= 0 && y < spd) << nm << " " << y;
                    break;
            }
        }
    }
}

// enmhitbox makes rec a square of side s centred on cnt, and derives crec from it by fractions of
// s. For example, with s 48 the bush's crec starts 12 right of and 12 below rec, and is 24 wide
// and 36 tall.
TEST_F(EnemiesMove, HitBoxOfEveryKind) {
    struct Row {
        const char *nm;
        float x, y, w, h;  // fractions of the body's side
        float ypx;         // plus pixels down
    };
    const Row rows[] = {
        {"bush", 1.f / 4, 1.f / 4, 1.f / 2, 3.f / 4, 0},      {"jersey", 1.f / 4, 1.f / 2, 1.f / 2, 1.f / 2, 0},
        {"bird", 1.f / 8, 1.f / 8, 3.f / 4, 3.f / 4, 0},      {"greenpig", 1.f / 3, 1.f / 3, 1.f / 3, 1.f / 3, 4},
        {"robot", 1.f / 4, 1.f / 2, 1.f / 2, 1.f / 2, 0},     {"carrot", 1.f / 8, 0, 3.f / 4, 1, 0},
        {"redblob", 1.f / 4, 1.f / 2, 1.f / 2, 1.f / 2, 0},   {"skeleton", 1.f / 4, 0, 1.f / 2, 7.f / 8, 0},
        {"orange", 1.f / 4, 1.f / 3, 1.f / 2, 1.f / 2, 0},    {"flamehead", 1.f / 4, 0, 1.f / 2, 1, 0},
        {"fly", 1.f / 4, 1.f / 4, 1.f / 2, 1.f / 2, 0},       {"worm", 0, 3.f / 4, 1, 1.f / 4, 0},
        {"yellowdino", 1.f / 8, 1.f / 3, 3.f / 4, 2.f / 3, 0}, {"greenplant", 1.f / 3, 2.f / 3, 1.f / 3, 1.f / 3, 0},
        {"pinkcart", 1.f / 4, 1.f / 2, 1.f / 2, 1.f / 2, 0},  {"crocodile", 0, 7.f / 12, 1, 5.f / 12, 0},
        {"balloon", 1.f / 4, 0, 1.f / 2, 1.f / 2, 4},         {"redantenna", 1.f / 6, 1.f / 3, 2.f / 3, 2.f / 3, 0},
        {"ghost", 1.f / 8, 1.f / 8, 3.f / 4, 3.f / 4, 0},     {"redeye", 0, 1.f / 4, 1, 3.f / 4, 0},
        {"redbomb", 0, 1.f / 4, 1, 3.f / 4, 0},               {"bluespike", 1.f / 8, 1.f / 8, 3.f / 4, 3.f / 4, 0},
        {"blackdot", 0, 0, 1, 1, 0},                          {"reddevil", 0, 0, 1, 1, 0},
        {"spike", 0, 0, 1, 1, 0},
    };
    for (const Row &r : rows) {
        const std::size_t e = add(r.nm, Vector2{150, 100});
        // Clearing crec and moving cnt to a fractional point makes both boxes come only from
        // enmhitbox, rebuilt around the new centre.
        E(e).crec = Rectangle{};  // whatever it had
        E(e).cnt = Vector2{170.5f, 110.25f};
        enmhitbox(e);
        const float s = E(e).rec.width;
        ASSERT_EQ(E(e).rec.height, s) << r.nm;
        EXPECT_FLOAT_EQ(E(e).rec.x, 170.5f - s / 2) << r.nm;
        EXPECT_FLOAT_EQ(E(e).rec.y, 110.25f - s / 2) << r.nm;
        const Rectangle c = E(e).crec, o = E(e).rec;
        EXPECT_NEAR(c.x - o.x, r.x * s, 1e-3) << r.nm;
        EXPECT_NEAR(c.y - o.y, r.y * s + r.ypx, 1e-3) << r.nm;
        EXPECT_NEAR(c.width, r.w * s, 1e-3) << r.nm;
        EXPECT_NEAR(c.height, r.h * s, 1e-3) << r.nm;
    }
}

TEST_F(EnemiesMove, PursuersReAimEveryFifteenFrames) {
    // The hero at (64, 200); an orange within 96 pixels of its body, up and to the right.
    const std::size_t e = add("orange", Vector2{64 + 80, 200 - 40});
    const float spd = E(e).spd;
    E(e).dirX = E(e).dirY = 0.25f;
    // Aiming happens only on frames divisible by 15: 16 is skipped and 30 aims.
    frames = 16;
    enmaware(e);
    EXPECT_EQ(E(e).dirX, 0.25f) << "not an aiming frame";
    frames = 30;
    enmaware(e);
    // The orange is 80 right of and 40 above the hero (dx -80, dy +40). The longer x axis gets
    // -spd, and y gets spd * 40 / 80, which is spd / 2.
    EXPECT_FLOAT_EQ(E(e).dirX, -spd) << "full speed on the longer axis, toward him";
    EXPECT_FLOAT_EQ(E(e).dirY, spd * 40 / 80);
    // Invisible, or out of range, he is not pursued.
    E(e).dirX = E(e).dirY = 0.25f;
    pl.invisT = 10;
    enmaware(e);
    EXPECT_EQ(E(e).dirX, 0.25f);
    pl.invisT = 0;
    // At (250, 60) the orange is 186 pixels across from the hero, out of reach.
    E(e).cnt = Vector2{250, 60};
    enmaware(e);
    EXPECT_EQ(E(e).dirX, 0.25f);
    // On his very centre the course stays; it never turns into NaN.
    E(e).cnt = pl.cnt;
    enmaware(e);
    EXPECT_EQ(E(e).dirX, 0.25f);
    EXPECT_FALSE(std::isnan(E(e).dirY));

    // A following bird homes on him from anywhere.
    const std::size_t bird = add("bird", Vector2{600, 30});
    E(bird).follow = true;
    enmaware(bird);
    EXPECT_LT(E(bird).dirX, 0);
    EXPECT_GT(E(bird).dirY, 0);
    EXPECT_FLOAT_EQ(getabs(E(bird).dirX), E(bird).spd);
}

TEST_F(EnemiesMove, RobotFollowsUnlessTheHeroIsFrozen) {
    // The robot stands 150 pixels right of the hero. On the aiming frame 15 it follows and heads
    // left; a frozen hero, or one out of range, ends the following.
    const std::size_t e = add("robot", Vector2{64 + 150, 200});
    frames = 15;
    enmaware(e);
    EXPECT_TRUE(E(e).follow);
    EXPECT_LT(E(e).dirX, 0);
    pl.freezeT = 30;
    enmaware(e);
    EXPECT_FALSE(E(e).follow);
    pl.freezeT = 0;
    E(e).cnt = Vector2{600, 30};
    enmaware(e);
    EXPECT_FALSE(E(e).follow) << "out of range";
}

TEST_F(EnemiesMove, BushFleesWhileTheHeroIsNearAndVisibleElseHides) {
    // The bush is 100 to the right of the hero. A visible hero makes it come out and move right,
    // away from him; an invisible one sends it back into hiding with a zero course.
    const std::size_t e = add("bush", Vector2{64 + 100, 200});
    E(e).idl = true;
    frames = 15;
    enmaware(e);
    EXPECT_FALSE(E(e).idl) << "it shows itself";
    EXPECT_GT(E(e).dirX, 0) << "away from the hero";
    pl.invisT = 5;
    enmaware(e);
    EXPECT_TRUE(E(e).idl);
    EXPECT_EQ(E(e).dirX, 0);
    EXPECT_EQ(E(e).dirY, 0);
}

TEST_F(EnemiesMove, CarrotRushesAndBlowsUpOnTheHero) {
    const std::size_t e = add("carrot", Vector2{64 + 200, 200});
    // At 200 pixels the carrot keeps speed 2. At 10 it rushes at speed 4 and explodes at once.
    enmaware(e);
    EXPECT_EQ(E(e).spd, 2) << "out of range";
    const std::int64_t left = lev().enNum;
    // dampT and resFireT are set, yet the test expects 1 hp lost and a burn of 3 * fps.
    pl.dampT = pl.resFireT = 100;  // nothing protects from the blast's fire
    E(e).cnt = Vector2{64 + 10, 200};
    enmaware(e);
    EXPECT_EQ(E(e).spd, 4);
    EXPECT_TRUE(E(e).off);
    EXPECT_EQ(pl.hp, 6);
    EXPECT_EQ(pl.burnT, 3 * fps);
    EXPECT_EQ(pl.xp, 0) << "no reward";
    EXPECT_EQ(lev().enNum, left - 1) << "but it no longer counts as left";
    ASSERT_EQ(countfx("landmineExplod"), 1);
    ASSERT_EQ(fx[0].nm, "landmineExplod");
    const xfx &f = fx[0];
    // The blast is b7 wide and centred on the carrot's x; crec is inset by b7 / 8 on each side, so
    // it is b7 - b7 / 4 wide.
    EXPECT_FLOAT_EQ(f.rec.width, b7);
    EXPECT_FLOAT_EQ(makecnt(f.rec).x, 64 + 10);
    EXPECT_FLOAT_EQ(f.crec.x, f.rec.x + b7 / 8);
    EXPECT_FLOAT_EQ(f.crec.width, b7 - b7 / 4);

    // The hero's window spares him a second hit; the burn is set only when none runs.
    fresh();
    const std::size_t c = add("carrot", Vector2{64 + 10, 200});
    // A running hpT blocks the damage, and a running burnT is neither reset nor lengthened, even
    // though the carrot still goes off.
    pl.hpT = 50;
    pl.burnT = 20;
    enmaware(c);
    EXPECT_TRUE(E(c).off);
    EXPECT_EQ(pl.hp, 7);
    EXPECT_EQ(pl.burnT, 20);
}

TEST_F(EnemiesMove, CrocodileChargesSidewaysOnceUntilBlocked) {
    // The crocodile is 150 right of the hero. The charge sets fast and lr and sends it left at
    // twice its speed, keeping dirY.
    const std::size_t e = add("crocodile", Vector2{64 + 150, 200});
    const float spd = E(e).spd;
    E(e).dirX = 0.5f;
    E(e).dirY = 0.3f;
    enmaware(e);
    EXPECT_TRUE(E(e).fast);
    EXPECT_TRUE(E(e).lr);
    EXPECT_FLOAT_EQ(E(e).dirX, -2 * spd);
    EXPECT_FLOAT_EQ(E(e).dirY, 0.3f) << "keeps its vertical speed";
    // During the charge the attack box reaches b4 left of crec and is b8 wider, at the same
    // height, and the sprite frame moves to anm[58] or past it.
    EXPECT_FLOAT_EQ(E(e).carec.x, E(e).crec.x - b4);
    EXPECT_FLOAT_EQ(E(e).carec.width, E(e).crec.width + b8);
    EXPECT_FLOAT_EQ(E(e).carec.height, E(e).crec.height);
    EXPECT_GE(E(e).img.x, anm[58].X);
    // While fast is set, a second enmaware leaves the changed course alone.
    E(e).dirX = 0.5f;
    enmaware(e);
    EXPECT_FLOAT_EQ(E(e).dirX, 0.5f) << "no second charge while charging";
}

TEST_F(EnemiesMove, BearTrapStunsAndHurtsOnce) {
    const Vector2 at{250, 100};
    const std::size_t t = trap("beartrap", at);
    const std::size_t e = add("skeleton", at);
    const std::int64_t hp = E(e).hp;
    // The closing trap stuns for fps frames at stunF 0.9 with marks b / 4 in size at the trap's y.
    // It takes 1 hp and shows the hp bar for fps frames at bq3.
    enmtraps(e);
    EXPECT_TRUE(lev().etc[t].onoff);
    EXPECT_EQ(E(e).stunT, fps);
    EXPECT_FLOAT_EQ(E(e).stunF, 0.9f);
    EXPECT_EQ(E(e).stunSiz, b / 4);
    EXPECT_EQ(E(e).stunY, at.y);
    EXPECT_EQ(E(e).hp, hp - 1);
    EXPECT_EQ(E(e).hpT, fps);
    EXPECT_EQ(E(e).hpY, bq3);
    ASSERT_EQ(countfx("beartrap"), 1);
    // The trap effect is b4 wide, centred on the trap's x, with its top b4 above the trap's
    // centre.
    EXPECT_EQ(fx[0].rec.x, at.x - b4 / 2);
    EXPECT_EQ(fx[0].rec.y, at.y - b4);
    EXPECT_EQ(fx[0].rec.width, b4);
    enmtraps(e);
    EXPECT_EQ(E(e).hp, hp - 1) << "a sprung trap keeps everyone out";

    // With 1 hp the enemy dies of it; the trap still closes and shows.
    fresh();
    const std::size_t t1 = trap("beartrap", at);
    const std::size_t weak = add("skeleton", at);
    // A kill by the trap pays the enemy's xp to the hero, and the trap still closes and shows.
    E(weak).hp = 1;
    enmtraps(weak);
    EXPECT_TRUE(E(weak).off);
    EXPECT_EQ(pl.xp, E(weak).xp);
    EXPECT_TRUE(lev().etc[t1].onoff);
    EXPECT_EQ(countfx("beartrap"), 1);
}

TEST_F(EnemiesMove, LandmineHurtsTwiceAndBurnsTheBurnable) {
    const Vector2 at{250, 100};
    const std::size_t t = trap("landmine", at);
    const std::size_t e = add("skeleton", at);
    const std::int64_t hp = E(e).hp;
    // A lit mine (onoff) waits; once it is unlit it goes off, sets off on the tile, takes 2 hp and
    // burns for 3 * fps.
    lev().etc[t].onoff = true;  // its light is on: it waits
    enmtraps(e);
    EXPECT_EQ(E(e).hp, hp);
    lev().etc[t].onoff = false;
    enmtraps(e);
    EXPECT_TRUE(lev().etc[t].off);
    EXPECT_EQ(E(e).hp, hp - 2);
    EXPECT_EQ(E(e).burnT, 3 * fps);
    ASSERT_EQ(countfx("landmineExplod"), 1);
    // The mine's blast is b5 wide and centred on the mine, with crec inset by b5 / 8 on each side.
    EXPECT_FLOAT_EQ(fx[0].rec.width, b5);
    EXPECT_FLOAT_EQ(makecnt(fx[0].rec).x, at.x);
    EXPECT_FLOAT_EQ(fx[0].crec.x, fx[0].rec.x + b5 / 8);
    enmtraps(e);
    EXPECT_EQ(E(e).hp, hp - 2) << "used up";

    // Fireproof kinds say so once a throttle period; 2 hp die without burning.
    fresh();
    // Two mines under a fireproof yellow dino give two blasts but only one "immune to burn"
    // message, and its burnT stays 0.
    trap("landmine", at);
    trap("landmine", at);
    const std::size_t dino = add("yellowdino", at);
    enmtraps(dino);
    EXPECT_EQ(E(dino).burnT, 0);
    EXPECT_EQ(countmsg("immune to burn"), 1);
    EXPECT_EQ(countfx("landmineExplod"), 2);
    fresh();
    trap("landmine", at);
    const std::size_t weak = add("skeleton", at);
    // With 2 hp, the 2 damage kills the skeleton before any burn is set.
    E(weak).hp = 2;
    enmtraps(weak);
    EXPECT_TRUE(E(weak).off);
    EXPECT_EQ(E(weak).burnT, 0);
    EXPECT_EQ(countfx("landmineExplod"), 1);
}

TEST_F(EnemiesMove, BothTrapsInTileOrder) {
    const Vector2 at{250, 100};
    // Tiles are checked in etc order, so the mine (index 2) acts before the bear trap (index 3).
    // That gives 3 hp in total and the effects in that order.
    trap("landmine", at);
    trap("beartrap", at);
    const std::size_t e = add("skeleton", at);
    const std::int64_t hp = E(e).hp;
    enmtraps(e);
    EXPECT_EQ(E(e).hp, hp - 3);
    ASSERT_EQ(fx.size(), 2u);
    EXPECT_EQ(fx[0].nm, "landmineExplod");
    EXPECT_EQ(fx[1].nm, "beartrap");
}

TEST_F(EnemiesMove, OnlyWalkersSpringTraps) {
    // Room B is open: every enemy's step is free. Each stands on a landmine of its own.
    const char *kinds[] = {"ghost", "fly", "flamehead", "balloon", "greenpig", "bird", "fire", "redeye", "skeleton"};
    // The enemies stand 30 pixels apart from x 360 along y 128. Their long countdowns and zero
    // courses keep them on their own mines during the single upenm.
    float x = 360;
    for (const char *k : kinds) {
        trap("landmine", Vector2{x, 128});
        const std::size_t e = add(k, Vector2{x, 128});
        E(e).dirX = E(e).dirY = 0;
        E(e).moveChangeT = 1000;
        E(e).idleT = 1000;
        // The fire is set stat and nodmg, and the red eye stands idle, so none of them are
        // walking.
        if (std::string(k) == "fire") E(e).stat = E(e).nodmg = true;
        if (std::string(k) == "redeye") E(e).idlon = true;  // standing
        x += 30;
    }
    frames = 1;
    upenm();
    // etc 0 and 1 are the fixture's crate and pool.
    ASSERT_EQ(lev().etc.size(), std::size(kinds) + 2);
    for (std::size_t i = 0; i < std::size(kinds); i++) {
        const bool walker = std::string(kinds[i]) == "skeleton";
        EXPECT_EQ(lev().etc[i + 2].off, walker) << kinds[i];
    }
}

}  // namespace
