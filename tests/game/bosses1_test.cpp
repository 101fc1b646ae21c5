// The first four bosses, frame by frame with scripted draws: the iceman's phases, volleys and
// aura; mr frisbee's throws, walks and contact area; spinna's rest, charge and shots; the
// spzman's chases, shots and hurt animation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/boss.h"
#include "tests/seams/draws.h"
#include "tests/seams/seams.h"

using namespace game;
using seams::coin;
using seams::die12;
using seams::die6;
using seams::pick;
using seams::real;

namespace {

bool near(float a, float c) { return std::fabs(a - c) < 1e-3f; }
bool same(Rectangle a, Rectangle c) {
    return near(a.x, c.x) && near(a.y, c.y) && near(a.width, c.width) && near(a.height, c.height);
}

std::size_t countfx(const std::string &nm) {
    std::size_t n = 0;
    for (const xfx &f : fx) n += f.nm == nm ? 1 : 0;
    return n;
}

// The boss level with the chosen kind, walls removed (so only the walls a test lays stop the
// boss) and the hero parked far off to the lower right, unless a test moves him.
class Bosses1 : public ::testing::Test {
protected:
    void SetUp() override { seams::start(1920, 1080, true, 2301); }
    void TearDown() override {
        scriptRandom({});
        bosson = bosslevon = false;
        seams::stop();
    }

    static void arena(std::int64_t kind) {
        seams::buildbosslevel(kind);
        ASSERT_EQ(bossnum, kind);
        levels[levNum].walls.clear();
        projEn.clear();
        fx.clear();
        frames = 0;
        hero(Vector2{boss.cnt.x + 40 * b, boss.cnt.y + 20 * b});
    }
    static void hero(Vector2 c) {
        pl.cnt = c;
        upplayerrec();
    }
    // One frame of the fight as the boss frame runs it: enemy 0's hp and hpT, then the block.
    static void tick(void (*block)()) {
        frames++;
        boss.hp = levels[levNum].enm[0].hp;
        boss.hpT = levels[levNum].enm[0].hpT;
        block();
    }
    static void wall(Rectangle r) {
        xtile t{};
        t.rec = r;
        t.solid = true;
        levels[levNum].walls.push_back(t);
    }
};

// ---- start values ----

struct Start {
    std::int64_t kind;
    const char *nm;
    std::int64_t hp;
    float spd, side;
    Rectangle crecRel;  // relative to rec's corner
    std::int32_t idlT, atkT2, moveChangeT;
    std::size_t strip;  // first strip of the atlas look; 0 for the iceman's own sheet
};

TEST_F(Bosses1, EachKindStartsWithItsValues) {
    const float third = 224.0f / 3;
    const Start starts[] = {
        {1, "iceman", 50, 2, 224, {third - 8, third, third + 16, third + 16}, 120, 30, 0, 0},
        {2, "mr frisbee", 50, 3, 256, {256.0f / 3, 256.0f / 3, 256.0f / 3, 256.0f / 3}, 60, 0, 0, 110},
        {3, "spinna", 30, 7, 112, {28, 0, 56, 112}, 0, 0, 60, 118},
        {4, "spzman", 55, 2, 160, {160.0f / 3, 68, 160.0f / 3, 80}, 0, 0, 60, 124},
    };
    for (const Start &s : starts) {
        SCOPED_TRACE(s.nm);
        arena(s.kind);
        const Rectangle R0 = levels[levNum].recs[0];
        EXPECT_EQ(boss.nm, s.nm);
        EXPECT_EQ(boss.hp, s.hp);
        EXPECT_EQ(boss.hpmax, s.hp);
        EXPECT_EQ(boss.xp, 500);
        EXPECT_EQ(boss.spd, s.spd);
        EXPECT_TRUE(same(boss.rec, Rectangle{R0.x + b / 2, R0.y + b / 2, s.side, s.side}));
        EXPECT_TRUE(same(boss.crec, Rectangle{boss.rec.x + s.crecRel.x, boss.rec.y + s.crecRel.y, s.crecRel.width,
                                              s.crecRel.height}));
        EXPECT_EQ(boss.idlT, s.idlT);
        EXPECT_EQ(boss.atkT2, s.atkT2);
        EXPECT_EQ(boss.moveChangeT, s.moveChangeT);
        EXPECT_EQ(boss.state, 0);
        EXPECT_TRUE(same(boss.img, s.strip == 0 ? Rectangle{0, 0, 256, 256} : anm[s.strip].rec));
        if (s.kind == 2) {
            EXPECT_TRUE(same(boss.carec, Rectangle{boss.crec.x - b, boss.crec.y - b, boss.crec.width + b2,
                                                   boss.crec.height + b2}));
        }
        ASSERT_EQ(levels[levNum].enm.size(), 1u);
        EXPECT_TRUE(same(levels[levNum].enm[0].crec, boss.crec));
    }
}

// ---- iceman ----

struct Fan {
    float x, y, z;  // dirX, dirY, ro
};

// The expected shots of a volley, in their order; the wide side shots when the rolls allow.
std::vector<Fan> icevolley(bool wideLeft, bool wideRight) {
    std::vector<Fan> v = {{0, 6, 0},     {1.5f, 6, -15},  {-1.5f, 6, 15},      {-3, 6, 30},
                              {-6 / 1.3f, 6, 45}, {3, 6, -30},  {6 / 1.3f, 6, -45},
                              {0, -4, -180}, {-1, -4, -195},  {1, -4, 195},        {2, -4, 210},
                              {4 / 1.3f, -4, 235}, {-2, -4, -210}, {-4 / 1.3f, -4, -235},
                              {-4, 0, 90},   {-4, -1, 105},   {-4, 1, 75}};
    if (wideLeft) v.insert(v.end(), {{-4, -2, 120}, {-4, 2, 60}});
    v.insert(v.end(), {{4, 0, -90}, {4, 1, -75}, {4, -1, -105}});
    if (wideRight) v.insert(v.end(), {{4, 2, -60}, {4, -2, -120}});
    return v;
}

TEST_F(Bosses1, IcemanFirstIdleThenAttackVolleysAndAuras) {
    arena(1);
    // Idle ends into an attack; three volleys (both wide, left only, neither); the attack ends idle.
    scriptRandom({coin(false), die12(10), die12(12), die12(12), die12(9), die12(1), die12(3), coin(false)});
    std::vector<std::int64_t> volleyFrames;
    std::vector<std::size_t> volleySizes;
    for (std::int64_t f = 1; f <= 240; f++) {
        const std::size_t before = projEn.size();
        const std::size_t auras = countfx("icemanchange");
        tick(bossiceman);
        if (projEn.size() != before) {
            volleyFrames.push_back(f);
            volleySizes.push_back(projEn.size() - before);
        }
        // An aura at the opening and at each timed change only.
        const bool change = f == 1 || f == 119 || f == 237;
        EXPECT_EQ(countfx("icemanchange"), auras + (change ? 1 : 0)) << "frame " << f;
        if (f <= 118) {
            EXPECT_EQ(boss.state, 0) << f;
            EXPECT_EQ(boss.idlT, 120 - f) << f;
        } else if (f <= 237) {
            EXPECT_EQ(boss.state, 1) << f;  // the attack acts in the frame the idle ends
        } else {
            EXPECT_EQ(boss.state, 0) << f;
            EXPECT_EQ(boss.idlT, 60 - (f - 237)) << f;
        }
    }
    EXPECT_EQ(scriptedLeft(), 0u);
    // The first volley 30 frames into the attack, then every 31.
    EXPECT_EQ(volleyFrames, (std::vector<std::int64_t>{119 + 30, 119 + 61, 119 + 92}));
    EXPECT_EQ(volleySizes, (std::vector<std::size_t>{24, 22, 20}));

    // The first volley's shots in order, from the boss's centre.
    const std::vector<Fan> want = icevolley(true, true);
    ASSERT_EQ(projEn.size(), 66u);
    for (std::size_t i = 0; i < want.size(); i++) {
        const xweap &p = projEn[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p.nm, "icemanProj");
        EXPECT_TRUE(near(p.dirX, want[i].x) && near(p.dirY, want[i].y) && near(p.ro, want[i].z));
        EXPECT_TRUE(same(p.rec, Rectangle{boss.cnt.x - b / 2, boss.cnt.y - b / 2, b, b}));
        EXPECT_TRUE(same(p.crec, Rectangle{p.rec.x + b / 4, p.rec.y, b / 2, b}));
        EXPECT_TRUE(same(p.img, etc[148]));
        EXPECT_EQ(p.dmg, 2);
        EXPECT_EQ(p.bounce, 0);
        EXPECT_EQ(p.fd, 1);
    }
    const std::vector<Fan> second = icevolley(true, false);
    for (std::size_t i = 0; i < second.size(); i++) EXPECT_TRUE(near(projEn[24 + i].dirX, second[i].x)) << i;

    // The aura rings the body a block wider on every side.
    const xfx &aura = fx.back();
    EXPECT_TRUE(same(aura.rec, Rectangle{boss.rec.x - b, boss.rec.y - b, 288, 288}));
    EXPECT_TRUE(same(aura.crec, boss.rec));
    EXPECT_TRUE(same(aura.img, anm[109].rec));
}

TEST_F(Bosses1, IcemanVolleyCountCarriesOverAttacks) {
    arena(1);
    // An attack that ends with the volley count part-way: the next attack finishes it first.
    boss.idlT = 0;
    boss.atkT = 120;
    boss.atkT2 = 10;
    scriptRandom({});
    std::vector<std::int64_t> volleys;
    for (std::int64_t f = 1; f <= 119; f++) {
        const std::size_t before = projEn.size();
        if (f == 119) scriptRandom({coin(false)});  // the attack ends into idle
        tick(bossiceman);
        if (projEn.size() > before) volleys.push_back(f);
    }
    // Volleys at 11, 42, 73, 104: four in one attack of 119 frames.
    EXPECT_EQ(volleys, (std::vector<std::int64_t>{11, 42, 73, 104}));
    EXPECT_EQ(boss.atkT2, 15);
    EXPECT_EQ(boss.idlT, 60);
    EXPECT_EQ(boss.state, 1);
}

TEST_F(Bosses1, IcemanWalksThenARefusedStepIdlesWithoutAura) {
    arena(1);
    boss.idlT = 2;  // the idle ends in the first frame
    boss.onoff = true;
    // A walk right and down at 1.5 across.
    scriptRandom({coin(true), real(1.5f, -2, 2), pick(1, 1, 2), coin(true)});
    const Rectangle start = boss.rec;
    tick(bossiceman);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(boss.state, 2);  // walking right, in the frame it began
    EXPECT_EQ(boss.walkT, 59);
    EXPECT_EQ(countfx("icemanchange"), 1u);
    EXPECT_TRUE(same(boss.rec, Rectangle{start.x + 1.5f, start.y + 0.5f, start.width, start.height}));
    EXPECT_TRUE(same(levels[levNum].enm[0].crec, boss.crec));

    for (int f = 2; f <= 58; f++) tick(bossiceman);
    EXPECT_EQ(boss.state, 2);
    EXPECT_TRUE(near(boss.rec.x, start.x + 58 * 1.5f));
    EXPECT_TRUE(near(boss.rec.y, start.y + 58 * 0.5f));
    // The walk ends in its 59th frame into an attack, with an aura.
    scriptRandom({coin(true)});
    tick(bossiceman);
    EXPECT_EQ(boss.walkT, 0);
    EXPECT_EQ(boss.atkT, 120);
    EXPECT_EQ(boss.dirX, 0);
    EXPECT_EQ(countfx("icemanchange"), 2u);

    // A walk left that starts against the hero: one frame on the walking-left sheet, then idle
    // for 59 frames without any aura.
    boss.atkT = 0;
    boss.state = 0;
    boss.dirX = -1;
    boss.ud = false;
    boss.walkT = 60;
    const Rectangle at = boss.rec;
    hero(Vector2{boss.cnt.x, boss.cnt.y});
    pl.crec = Rectangle{boss.crec.x - 1, boss.crec.y - 1, 4, 4};
    tick(bossiceman);
    EXPECT_EQ(boss.state, 3);
    EXPECT_TRUE(same(boss.rec, at));
    EXPECT_EQ(boss.idlT, 60);
    EXPECT_EQ(boss.walkT, -1);
    pl.crec = Rectangle{boss.crec.x + 2000, boss.crec.y, 4, 4};
    for (int f = 1; f <= 58; f++) {
        tick(bossiceman);
        EXPECT_EQ(boss.state, 0);
    }
    EXPECT_EQ(boss.idlT, 2);
    EXPECT_EQ(countfx("icemanchange"), 2u);
    // A wall above refuses an upward walk too.
    boss.idlT = 0;
    boss.walkT = 60;
    wall(Rectangle{boss.crec.x, boss.crec.y - b - 0.5f, b, b});
    tick(bossiceman);
    EXPECT_EQ(boss.idlT, 60);
    EXPECT_TRUE(same(boss.rec, at));
}

TEST_F(Bosses1, IcemanSheetsStepEveryOtherFrameAndKeepTheirX) {
    arena(1);
    // The idle sheet steps by 256 on even frames and wraps past 19 frames.
    for (int f = 1; f <= 40; f++) tick(bossiceman);
    EXPECT_EQ(boss.img.x, 0);  // 20 steps: past 4864 back to 0
    tick(bossiceman);
    tick(bossiceman);
    EXPECT_EQ(boss.img.x, 256);
}

// ---- mr frisbee ----

TEST_F(Bosses1, FrisbeeAttacksThrowEveryThirtyFrames) {
    struct Case {
        std::int64_t seconds;  // the attack's length draw
        std::vector<std::int64_t> throws;
    };
    const Case cases[] = {{2, {30, 60, 90}}, {3, {30, 60, 90, 120, 150}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seconds);
        arena(2);
        // Idle ends into an attack of c.seconds; one disc per throw; the attack ends in a walk.
        std::vector<double> s = {coin(true), pick(c.seconds, 2, 4), pick(2, 2, 3)};
        for (std::size_t t = 0; t < c.throws.size(); t++) s.insert(s.end(), {die6(1), die6(4), pick(2, 2, 3)});
        s.insert(s.end(), {coin(false), pick(1, 1, 3), real(2.5f, -3, 3), real(0, -1, 1)});
        scriptRandom(s);
        std::vector<std::int64_t> throws;
        const std::int64_t len = c.seconds * 60 - 1;
        for (std::int64_t f = 1; f <= 59 + len; f++) {
            const std::size_t before = projEn.size();
            tick(bossfrisbee);
            if (projEn.size() > before) {
                EXPECT_EQ(projEn.size() - before, 1u);
                throws.push_back(f - 59);
            }
            EXPECT_EQ(boss.state, f <= 59 ? 0 : (f < 59 + len ? 2 : 1)) << f;
        }
        EXPECT_EQ(scriptedLeft(), 0u);
        EXPECT_EQ(throws, c.throws);
        // The attack ended into a walk that acted at once.
        EXPECT_EQ(boss.atkT, 0);
        EXPECT_EQ(boss.walkT, 59);
        EXPECT_EQ(boss.state, 1);
    }
}

TEST_F(Bosses1, FrisbeeThrowsOneToThreeDiscs) {
    struct Case {
        bool heroRight;
        std::vector<double> draws;
        std::vector<Vector2> dirs;
    };
    const Case cases[] = {
        // two reductions in a row
        {true, {die6(5), coin(true), coin(false), die6(6), coin(true), coin(false)}, {{8, 2}, {6, 8}, {4, -8}}},
        {false, {die6(5), coin(true), coin(false), die6(6), coin(true), coin(false)}, {{-8, -2}, {-10, 8}, {-12, -8}}},
        // a set, then a reduction
        {true, {die6(6), coin(true), coin(true), die6(5), coin(true), coin(false)}, {{8, 2}, {2, 8}, {0, -8}}},
        // no swerve on the second; the third disc alone
        {true, {die6(5), coin(false), die6(4)}, {{8, 2}, {8, 8}}},
        {true, {die6(4), die6(6), coin(true), coin(true)}, {{8, 2}, {2, -8}}},
        {true, {die6(1), die6(2)}, {{8, 2}}},
    };
    for (const Case &c : cases) {
        arena(2);
        if (!c.heroRight) hero(Vector2{boss.cnt.x - 40 * b, boss.cnt.y - 20 * b});
        boss.idlT = 0;
        boss.atkT = 120;
        boss.atkT2 = 1;
        std::vector<double> s = c.draws;
        s.push_back(pick(2, 2, 3));
        scriptRandom(s);
        tick(bossfrisbee);
        EXPECT_EQ(scriptedLeft(), 0u);
        ASSERT_EQ(projEn.size(), c.dirs.size());
        for (std::size_t i = 0; i < c.dirs.size(); i++) {
            const xweap &d = projEn[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(d.nm, "mrfrisbeeProj");
            EXPECT_EQ(d.dirX, c.dirs[i].x);
            EXPECT_EQ(d.dirY, c.dirs[i].y);
            EXPECT_EQ(d.bounce, 12);
            EXPECT_EQ(d.dmg, 2);
            EXPECT_EQ(d.spd, 8);
            EXPECT_EQ(d.WOrig, b);
            EXPECT_TRUE(same(d.rec, Rectangle{boss.cnt.x - b / 2, boss.cnt.y - b / 2, b, b}));
            EXPECT_TRUE(same(d.crec, d.rec));
            EXPECT_TRUE(same(d.img, anm[116].rec));
        }
        EXPECT_EQ(boss.atkT2, 30);
    }
}

TEST_F(Bosses1, FrisbeeContactHurtsAtMostEveryThirtyFrames) {
    for (bool invulnerable : {false, true}) {
        SCOPED_TRACE(invulnerable);
        arena(2);
        // The hero inside the contact area, clear of the body.
        hero(Vector2{boss.cnt.x, boss.cnt.y});
        pl.crec = Rectangle{boss.carec.x + 2, boss.carec.y + 2, 8, 8};
        ASSERT_FALSE(CheckCollisionRecs(pl.crec, boss.crec));
        pl.enCollisT = 0;
        pl.hpT = invulnerable ? 1000 : 0;
        boss.idlT = 1000;  // stays idle
        std::vector<std::int64_t> flashes;
        for (std::int64_t f = 1; f <= 95; f++) {
            const std::size_t before = countfx("mrfrisbeenear");
            tick(bossfrisbee);
            if (countfx("mrfrisbeenear") > before) {
                flashes.push_back(f);
                EXPECT_EQ(pl.enCollisT, 30);
                const xfx &fl = fx.back();
                EXPECT_TRUE(same(fl.rec, boss.carec));
                EXPECT_TRUE(fl.below);
                EXPECT_TRUE(same(fl.img, anm[117].rec));
            }
            if (pl.enCollisT > 0) pl.enCollisT--;  // the hero update's count-down
        }
        EXPECT_EQ(flashes, (std::vector<std::int64_t>{1, 31, 61, 91}));
        // Out of reach: no flash.
        pl.crec = Rectangle{boss.carec.x - 10, boss.carec.y, 8, 8};
        pl.enCollisT = 0;
        tick(bossfrisbee);
        EXPECT_EQ(countfx("mrfrisbeenear"), 4u);
        EXPECT_EQ(pl.enCollisT, 0);
    }
}

TEST_F(Bosses1, FrisbeeWalkStartsRandomThenFollowsAndStopsOnABump) {
    arena(2);
    boss.idlT = 2;
    const Vector2 c0 = boss.cnt;
    const Rectangle carec0 = boss.carec;
    // A walk of one second: two draws too slow across, then -2.5; 0.5 down.
    scriptRandom({coin(false), pick(1, 1, 3), real(0.5f, -3, 3), real(-0.9f, -3, 3), real(-2.5f, -3, 3), real(0.5f, -1, 1)});
    tick(bossfrisbee);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(boss.state, 1);
    EXPECT_TRUE(boss.lr);
    EXPECT_TRUE(near(boss.cnt.x, c0.x - 2.5f) && near(boss.cnt.y, c0.y + 0.5f));
    EXPECT_TRUE(near(boss.carec.x, carec0.x - 2.5f));  // the contact area moves with the boss
    // From the next frame it follows the hero (right and below) at 3 across and 1 down.
    tick(bossfrisbee);
    EXPECT_FALSE(boss.lr);
    EXPECT_TRUE(near(boss.cnt.x, c0.x + 0.5f) && near(boss.cnt.y, c0.y + 1.5f));
    EXPECT_EQ(boss.walkT, 58);
    // A wall in the way ends the walk: idle for 59 frames from the next frame.
    wall(Rectangle{boss.crec.x + boss.crec.width + 1, boss.crec.y, b, b});
    const Vector2 c1 = boss.cnt;
    tick(bossfrisbee);
    EXPECT_TRUE(near(boss.cnt.x, c1.x) && near(boss.cnt.y, c1.y));
    EXPECT_EQ(boss.walkT, 0);
    EXPECT_EQ(boss.idlT, 60);
    tick(bossfrisbee);
    EXPECT_EQ(boss.state, 0);
    EXPECT_EQ(boss.idlT, 59);
    EXPECT_TRUE(near(boss.cnt.x, c1.x));
}

// ---- spinna ----

TEST_F(Bosses1, SpinnaRestsWindsUpChargesAndShoots) {
    arena(3);
    const xanim &spin = anm[121], &down = anm[122];
    // The hero is below: the charges go straight down, with the dirX of 0 they start with.
    std::vector<std::size_t> shotsPerCharge;
    std::vector<std::int64_t> restFrames;
    for (int cycle = 0; cycle < 2; cycle++) {
        hero(Vector2{boss.cnt.x + 40 * b, boss.cnt.y + 20 * b});
        std::int64_t rest = 0;
        while (boss.state == 0) {
            tick(bossspinna);
            if (boss.state == 0) rest++;
        }
        restFrames.push_back(rest);
        // The wind-up starts on the wind-up strip and runs without moving or shooting.
        EXPECT_EQ(boss.state, 1);
        const Vector2 still = boss.cnt;
        std::int64_t windup = 0;
        while (boss.state == 1) {
            tick(bossspinna);
            windup++;
            EXPECT_TRUE(projEn.empty());
            EXPECT_TRUE(near(boss.cnt.x, still.x) && near(boss.cnt.y, still.y));
        }
        EXPECT_GT(boss.img.x, spin.X + spin.W * spin.frames);
        EXPECT_EQ(boss.moveChangeT, 300);
        EXPECT_EQ(boss.dirY, 7);
        EXPECT_EQ(boss.dirX, 0);
        // (1984 - 1600) / 32 = 12 steps, one every third frame.
        EXPECT_GE(windup, 34);
        EXPECT_LE(windup, 36);
        std::vector<std::int64_t> shotAt;
        std::int64_t charge = 0;
        while (boss.state == 2) {
            const std::size_t before = projEn.size();
            const float y = boss.cnt.y;
            tick(bossspinna);
            charge++;
            if (boss.state == 2) {
                EXPECT_TRUE(near(boss.cnt.y, y + 7)) << charge;
            }
            if (projEn.size() > before) shotAt.push_back(charge);
        }
        EXPECT_EQ(charge, 299);  // the charge code acts in 298 of them
        shotsPerCharge.push_back(shotAt.size());
        if (cycle == 0) {
            EXPECT_EQ(shotAt.front(), 1);
            EXPECT_EQ(shotAt[1], 32);
        } else {
            EXPECT_EQ(shotAt.front(), 31);
            EXPECT_EQ(shotAt[1], 62);
        }
        EXPECT_NEAR(boss.img.x, down.X, 0.01f);
        const Vector2 still2 = boss.cnt;
        projEn.clear();
        while (boss.state == 3) {
            tick(bossspinna);
            EXPECT_TRUE(projEn.empty());
            EXPECT_TRUE(near(boss.cnt.x, still2.x) && near(boss.cnt.y, still2.y));
        }
        EXPECT_EQ(boss.moveChangeT, 120);
        EXPECT_EQ(boss.atkT, 30);
    }
    EXPECT_EQ(restFrames, (std::vector<std::int64_t>{58, 118}));
    EXPECT_EQ(shotsPerCharge, (std::vector<std::size_t>{10, 9}));
}

TEST_F(Bosses1, SpinnaShotsAimAtTheHero) {
    arena(3);
    hero(Vector2{boss.cnt.x + 300, boss.cnt.y + 100});
    boss.state = 2;
    boss.moveChangeT = 300;
    boss.dirY = 7;
    tick(bossspinna);
    ASSERT_EQ(projEn.size(), 1u);
    const xweap &p = projEn[0];
    EXPECT_EQ(p.nm, "spinnaProj");
    EXPECT_EQ(p.dmg, 2);
    EXPECT_EQ(p.bounce, 1);
    EXPECT_EQ(p.spd, 5);
    EXPECT_TRUE(near(p.dirX, 5) && near(p.dirY, 100.0f / 60));
    const Vector2 c{boss.cnt.x, boss.cnt.y - 7};  // shot before the step
    EXPECT_TRUE(same(p.rec, Rectangle{c.x - 36, c.y - 36, 72, 72}));
    EXPECT_TRUE(same(p.crec, Rectangle{p.rec.x, p.rec.y + 18, 72, 36}));
    EXPECT_TRUE(same(p.img, anm[123].rec));
}

TEST_F(Bosses1, SpinnaChargesUpTowardAHeroAboveAndBouncesOffWalls) {
    arena(3);
    boss.state = 1;
    boss.img.x = anm[121].X + anm[121].W * anm[121].frames + 1;  // the wind-up's last step done
    hero(Vector2{boss.cnt.x - 400, boss.cnt.y - 300});
    scriptRandom({real(5, 7.0f / 3, 7)});
    tick(bossspinna);
    EXPECT_EQ(boss.state, 2);
    EXPECT_EQ(boss.dirY, -7);
    EXPECT_TRUE(near(boss.dirX, -5));
    EXPECT_TRUE(boss.lr);
    // A wall at the side refuses the step: vertical direction reversed, a new horizontal speed,
    // and no move in that frame.
    wall(Rectangle{boss.crec.x - b - 2, boss.crec.y - 20, b, boss.crec.height});
    const Vector2 c = boss.cnt;
    boss.atkT = 10;
    scriptRandom({real(-3, -3.5f, 3.5f)});
    tick(bossspinna);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_TRUE(near(boss.cnt.x, c.x) && near(boss.cnt.y, c.y));
    EXPECT_EQ(boss.dirY, 7);
    EXPECT_TRUE(near(boss.dirX, -3));
    // Still into the wall: refused again, the vertical direction turns back once more.
    scriptRandom({real(2, -3.5f, 3.5f)});
    tick(bossspinna);
    EXPECT_EQ(boss.dirY, -7);
    EXPECT_TRUE(near(boss.cnt.x, c.x) && near(boss.cnt.y, c.y));
    tick(bossspinna);
    EXPECT_TRUE(near(boss.cnt.x, c.x + 2) && near(boss.cnt.y, c.y - 7));
}

// ---- spzman ----

TEST_F(Bosses1, SpzmanRestsThenChasesShootingEverySeventhFrame) {
    struct Case {
        std::int64_t seconds;
        std::size_t shots;
    };
    for (const Case c : {Case{2, 17}, Case{3, 25}}) {
        SCOPED_TRACE(c.seconds);
        arena(4);
        for (int f = 1; f <= 60; f++) {
            tick(bossspzman);
            EXPECT_EQ(boss.state, 0);
        }
        EXPECT_EQ(boss.moveChangeT, 0);
        scriptRandom({pick(c.seconds, 2, 4)});
        std::vector<std::int64_t> shotAt;
        std::int64_t chase = 0;
        const Vector2 c0 = boss.cnt;
        do {
            const std::size_t before = projEn.size();
            if (chase == c.seconds * 60 + 1) scriptRandom({pick(1, 1, 2)});
            tick(bossspzman);
            chase++;
            if (projEn.size() > before) shotAt.push_back(chase);
        } while (boss.state == 1);
        EXPECT_EQ(scriptedLeft(), 0u);
        EXPECT_EQ(chase - 1, c.seconds * 60 + 1);  // the last frame already rests
        EXPECT_EQ(shotAt.size(), c.shots);
        EXPECT_EQ(shotAt.front(), 7);
        EXPECT_EQ(shotAt[1], 14);
        EXPECT_EQ(boss.moveChangeT, 60);
        // The chase walks 2 a frame along the longer axis toward the hero (right and below).
        EXPECT_TRUE(near(boss.cnt.x, c0.x + 2 * static_cast<float>(chase - 1)));
        EXPECT_GT(boss.cnt.y, c0.y);
    }
}

TEST_F(Bosses1, SpzmanShotsLeaveFromTheFacingSide) {
    arena(4);
    for (bool left : {false, true}) {
        SCOPED_TRACE(left);
        projEn.clear();
        hero(Vector2{boss.cnt.x + (left ? -500 : 500), boss.cnt.y + 100});
        boss.state = 1;
        boss.moveChangeT = 100;
        boss.atkT = 0;
        tick(bossspzman);
        ASSERT_EQ(projEn.size(), 1u);
        const xweap &p = projEn[0];
        EXPECT_EQ(boss.lr, left);
        const float mx = boss.crec.x + boss.crec.width / 2 + (left ? -b : b) + (left ? 2 : -2);  // before the step
        EXPECT_TRUE(near(p.rec.x + 12, mx));
        EXPECT_TRUE(near(p.rec.y + 12, boss.crec.y + boss.crec.height / 2 - 0.4f));
        EXPECT_TRUE(near(p.rec.width, 24) && near(p.crec.height, 12) && near(p.crec.y, p.rec.y + 6));
        EXPECT_TRUE(near(p.dirX, left ? -4 : 4) && near(p.dirY, 0.8f));
        EXPECT_EQ(p.dmg, 1);
        EXPECT_EQ(p.bounce, 1);
        EXPECT_EQ(p.nm, "spacemanProj");
        EXPECT_TRUE(same(p.img, anm[131].rec));
    }
}

TEST_F(Bosses1, SpzmanChaseTakesItsFirstImageFromTheOldFacing) {
    arena(4);
    // Facing left from the frame before, the hero now to the right: the chase starts on the
    // left-facing strip and turns in the same frame.
    boss.lr = true;
    boss.moveChangeT = 0;
    frames = 0;  // the next frame, 1, steps no strip
    scriptRandom({pick(2, 2, 4)});
    tick(bossspzman);
    EXPECT_EQ(boss.state, 1);
    EXPECT_FALSE(boss.lr);
    EXPECT_TRUE(same(boss.img, anm[127].rec));
    EXPECT_EQ(boss.atkT, 5);
}

TEST_F(Bosses1, SpzmanHitRestartsTheHurtAnimationThenRests) {
    arena(4);
    const xanim &hurt = anm[128];
    for (int f = 1; f <= 70; f++) {
        if (f == 61) scriptRandom({pick(2, 2, 4)});
        tick(bossspzman);
    }
    ASSERT_EQ(boss.state, 1);
    // A hit: hurt from the next update, from the strip's first frame.
    bossspzmanhit();
    EXPECT_EQ(boss.state, 2);
    EXPECT_EQ(boss.moveChangeT, 0);
    EXPECT_TRUE(same(boss.img, hurt.rec));
    const Vector2 still = boss.cnt;
    const std::size_t shots = projEn.size();
    // Frames 71..: hurt steps on multiples of 4 (72, 76, ...); hit again after three steps.
    std::int64_t steps = 0;
    while (steps < 3) {
        const float x = boss.img.x;
        tick(bossspzman);
        if (boss.img.x != x) steps++;
    }
    EXPECT_NEAR(boss.img.x, hurt.X + 3 * hurt.W, 0.01f);
    bossspzmanhit();
    EXPECT_NEAR(boss.img.x, hurt.X, 0.01f);
    // Six more steps (frames + 1) play it through, then it rests 60 frames.
    steps = 0;
    const std::int64_t restartFrame = frames;
    while (boss.state == 2) {
        const float x = boss.img.x;
        scriptRandom({pick(1, 1, 2)});
        tick(bossspzman);
        if (boss.img.x != x) steps++;
        EXPECT_EQ(boss.moveChangeT, boss.state == 2 ? 0 : 60);
        EXPECT_TRUE(near(boss.cnt.x, still.x) && near(boss.cnt.y, still.y));
    }
    scriptRandom({});
    EXPECT_EQ(steps, 6);
    EXPECT_LE(frames - restartFrame, 24);
    EXPECT_EQ(projEn.size(), shots);
    EXPECT_EQ(boss.state, 0);
    EXPECT_NEAR(boss.img.x, anm[124].X, 0.01f);
    for (int f = 1; f <= 60; f++) {
        tick(bossspzman);
        EXPECT_EQ(boss.state, 0);
    }
    scriptRandom({pick(2, 2, 4)});
    tick(bossspzman);
    EXPECT_EQ(boss.state, 1);
    EXPECT_EQ(boss.moveChangeT, 120);
}

TEST_F(Bosses1, SpzmanPressingAgainstAWallKeepsChasing) {
    arena(4);
    hero(Vector2{boss.cnt.x + 600, boss.cnt.y});
    boss.state = 1;
    boss.moveChangeT = 5;
    boss.atkT = 3;
    wall(Rectangle{boss.crec.x + boss.crec.width + 1, boss.crec.y, b, b});
    const Vector2 c = boss.cnt;
    for (int f = 0; f < 100; f++) tick(bossspzman);
    EXPECT_EQ(boss.state, 1);
    EXPECT_EQ(boss.moveChangeT, 60);
    EXPECT_TRUE(near(boss.cnt.x, c.x) && near(boss.cnt.y, c.y));
    EXPECT_GE(projEn.size(), 14u);
}

}  // namespace
