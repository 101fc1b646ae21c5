// Kills and what they leave: the xp (doubled by the shot's flag), the death effects once, the
// weapon patches and the chance drops in their order; the death effects themselves by kind, the
// artifact counters, the splatter by kind, fire patches, and an enemy that leaves the level
// without dying.
#include <gtest/gtest.h>

#include <tuple>

#include "tests/game/combat_hits_fixture.h"

namespace game {
namespace {

using hfix::addEnemy;
using hfix::addShot;
using hfix::countfx;
using hfix::E;
using hfix::hasmsg;
using hfix::kOpen;
using hfix::P;

class CombatKills : public hfix::HitTest {};

// A kill by a knife of damage 99 on a fresh worm; returns the enemy's index.
std::int64_t killWith(xweap flags, Vector2 at = kOpen, const char *kind = "worm") {
    const std::int64_t e = addEnemy(kind, at, 5);
    const std::int64_t s = addShot(flags.nm.empty() ? "kitchen knife" : flags.nm, at, 99);
    P(s).xp = flags.xp;
    P(s).sludgegeyser = flags.sludgegeyser;
    P(s).ringoffire = flags.ringoffire;
    P(s).potion = flags.potion;
    P(s).bomb = flags.bomb;
    P(s).turret = flags.turret;
    projEnmCollis(s, e);
    return e;
}

TEST_F(CombatKills, XpOnceDoubledByTheFlagThenTheBottleOfDeath) {
    struct Case {
        bool doubled;
        std::int64_t bottles;
        std::int64_t xp;
    };
    const std::int64_t worth = [] {
        for (const xenm &k : enmlist)
            if (k.nm == "worm") return k.xp;
        return std::int64_t{0};
    }();
    ASSERT_GT(worth, 0);
    for (const Case c : {Case{false, 0, worth}, Case{true, 0, 2 * worth}, Case{true, 2, 2 * worth + 6}}) {
        levels[0].enm.clear();
        levels[0].enNum = 0;
        fx.clear();
        pl.xp = 0;
        deathbottlenum = c.bottles;
        xweap f{};
        f.xp = c.doubled;
        const std::int64_t e = killWith(f);
        EXPECT_EQ(pl.xp, c.xp);
        EXPECT_TRUE(E(e).off);
        EXPECT_EQ(levels[0].enNum, 0);
        EXPECT_EQ(countfx("enm"), 1);  // the death effects ran once
        // A retired enemy touched again only takes the hit branch: no second reward.
        E(e).hpT = 0;
        projEnmCollis(addShot("kitchen knife", kOpen, 99), e);
        EXPECT_EQ(pl.xp, c.xp);
        EXPECT_EQ(countfx("enm"), 1);
    }
}

TEST_F(CombatKills, WeaponPatchesAndDropsInTheirOrder) {
    // Hot soup and french fries leave their puddle where the enemy was.
    for (const auto &[shot, patch, side] : {std::tuple{"hot soup", "hotsoup", b8}, std::tuple{"french fries", "frenchfries", b7}}) {
        fx.clear();
        xweap f{};
        f.nm = shot;
        killWith(f);
        ASSERT_EQ(countfx(patch), 1) << shot;
        for (const xfx &x : fx) {
            if (x.nm != patch) continue;
            EXPECT_FLOAT_EQ(x.rec.width, side);
            EXPECT_FLOAT_EQ(x.rec.x + side / 2, kOpen.x);
            EXPECT_FLOAT_EQ(x.crec.width, side * 3 / 4);
            EXPECT_FLOAT_EQ(x.fade, 1);
            EXPECT_TRUE(x.below);
        }
    }

    // All five drops: each on its own one chance in four, always in the table's order.
    xweap all{};
    all.sludgegeyser = all.ringoffire = all.potion = all.bomb = all.turret = true;
    int seen[5] = {};
    const int kills = 400;
    for (int k = 0; k < kills; k++) {
        fx.clear();
        levels[0].itm.clear();
        levels[0].etc.resize(2);  // the fixture's crate and pool
        killWith(all);
        int order[3] = {-1, -1, -1};  // where the geysers, the ring and the bomb were appended
        for (std::size_t i = 0; i < fx.size(); i++) {
            if (fx[i].nm == "sludgegeyser" && order[0] < 0) order[0] = static_cast<int>(i);
            if (fx[i].nm == "ringoffire") order[1] = static_cast<int>(i);
            if (fx[i].nm == "bomb") order[2] = static_cast<int>(i);
        }
        const int geysers = countfx("sludgegeyser");
        if (geysers > 0) {
            seen[0]++;
            EXPECT_TRUE(geysers >= 15 && geysers <= 20);
        }
        if (order[1] >= 0) seen[1]++;
        if (order[2] >= 0) seen[3]++;
        for (int a = 0; a < 3; a++)
            for (int z = a + 1; z < 3; z++)
                if (order[a] >= 0 && order[z] >= 0) {
                    EXPECT_LT(order[a], order[z]);
                }
        if (!levels[0].itm.empty()) {
            seen[2]++;
            const xitm &p = levels[0].itm.back();
            EXPECT_LE(p.listNum, 17);  // a potion
            EXPECT_FLOAT_EQ(p.rec.height, p.rec.width);
            EXPECT_FLOAT_EQ(p.rec.x + p.rec.width / 2, kOpen.x);
            EXPECT_FLOAT_EQ(p.rec.y + p.rec.height / 2, kOpen.y);
        }
        if (levels[0].etc.size() > 2) {
            seen[4]++;
            const xtile &t = levels[0].etc.back();
            EXPECT_TRUE(t.nm == "ladybugturret" || t.nm == "popcornturret");
            EXPECT_FLOAT_EQ(t.rec.width, bq3);
            EXPECT_FLOAT_EQ(t.cnt.x, kOpen.x);
            EXPECT_FLOAT_EQ(t.v2.x, kOpen.x + b);
            EXPECT_FLOAT_EQ(t.v2.y, kOpen.y - b);
            EXPECT_EQ(t.moveT, fps);
        }
    }
    for (int d = 0; d < 5; d++) {
        EXPECT_GT(seen[d], kills / 4 - 45) << "drop " << d;
        EXPECT_LT(seen[d], kills / 4 + 45) << "drop " << d;
    }

    // A shot without flags drops nothing.
    fx.clear();
    levels[0].itm.clear();
    levels[0].etc.resize(2);
    killWith(xweap{});
    EXPECT_EQ(fx.size(), 1u);  // only the splatter
    EXPECT_TRUE(levels[0].itm.empty());
    EXPECT_EQ(levels[0].etc.size(), 2u);
}

std::uint32_t rgba(Color c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

// Colour families of the random colour helpers.
enum class Fam { black, red, green, grey, blue, orange, pink };
bool inFamily(Color c, Fam f) {
    switch (f) {
        case Fam::black: return c.r == 0 && c.g == 0 && c.b == 0;
        case Fam::red: return c.r >= 140 && c.g < 60 && c.b < 60;
        case Fam::green: return c.g >= 140 && c.r < 60 && c.b < 60;
        case Fam::grey: return c.r >= 170 && c.r < 220 && c.g >= 170 && c.g < 220 && c.b >= 170 && c.b < 220;
        case Fam::blue: return c.b >= 140 && c.r < 180 && c.g < 180;
        case Fam::orange: return c.r == 255 && c.g >= 70 && c.g < 170 && c.b < 50;
        case Fam::pink: return c.r >= 200 && c.g >= 10 && c.g < 110 && c.b >= 130 && c.b < 180;
    }
    return false;
}

TEST_F(CombatKills, SplatterSizesAndColoursByKind) {
    const std::pair<const char *, Fam> kinds[] = {
        {"worm", Fam::red},        {"bird", Fam::black},      {"blackdot", Fam::black}, {"bush", Fam::green},
        {"greenpig", Fam::green},  {"crocodile", Fam::green}, {"greenplant", Fam::green}, {"ghost", Fam::grey},
        {"skeleton", Fam::grey},   {"robot", Fam::blue},      {"bluespike", Fam::blue}, {"carrot", Fam::orange},
        {"orange", Fam::orange},   {"redbomb", Fam::orange},  {"flamehead", Fam::orange}, {"pinkcart", Fam::pink},
        {"redeye", Fam::red},      {"fly", Fam::red},
    };
    for (const auto &[kind, fam] : kinds) {
        levels[0].enm.clear();
        fx.clear();
        const std::int64_t e = addEnemy(kind, kOpen);
        makeEnDeathFx(e);
        ASSERT_EQ(countfx("enm"), 1) << kind;
        const xfx &s = fx[0];
        EXPECT_EQ(s.T, fps);
        EXPECT_GE(s.circs.size(), 40u) << kind;
        EXPECT_LE(s.circs.size(), 54u) << kind;
        for (const xcirc &c : s.circs) {
            EXPECT_TRUE(inFamily(c.col, fam)) << kind;
            EXPECT_TRUE(c.rad >= 4 && c.rad < 16);
            EXPECT_TRUE(c.fd >= 0.5f && c.fd < 0.8f);
            EXPECT_FLOAT_EQ(c.spd, b / 2);
            EXPECT_TRUE(getabs(c.dirX) > 0.5f && getabs(c.dirY) > 0.5f);
            EXPECT_FLOAT_EQ(c.cnt.x, kOpen.x);
        }
    }
}

TEST_F(CombatKills, KindsOwnDeathEffects) {
    // A worm with no artifact: one enemy fewer, a splatter, nothing else.
    levels[0].enNum = 0;
    std::int64_t e = addEnemy("worm", kOpen);
    const std::size_t items = levels[0].itm.size();
    makeEnDeathFx(e);
    EXPECT_EQ(levels[0].enNum, 0);
    EXPECT_EQ(fx.size(), 1u);
    EXPECT_TRUE(projEn.empty());
    EXPECT_EQ(levels[0].itm.size(), items);
    EXPECT_EQ(levels[0].enm.size(), 1u);

    // A balloon pops and leaves no splatter.
    fx.clear();
    e = addEnemy("balloon", kOpen);
    makeEnDeathFx(e);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].nm, "balloonexplode");
    EXPECT_EQ(fx[0].T, 15);
    EXPECT_FLOAT_EQ(fx[0].rec.width, b8);
    EXPECT_FLOAT_EQ(fx[0].rec.x + b8 / 2, kOpen.x);

    // A red eye throws eight red spikes of one colour, a blue spike four sky-blue ones.
    const float dirs[8][3] = {{90, 1, 0}, {270, -1, 0}, {0, 0, -1}, {180, 0, 1},
                              {45, 1, -1}, {135, 1, 1}, {-45, -1, -1}, {-135, -1, 1}};
    for (const auto &[kind, n, nm] : {std::tuple{"redeye", 8, "redspikeproj"}, std::tuple{"bluespike", 4, "bluespikeproj"}}) {
        projEn.clear();
        e = addEnemy(kind, kOpen);
        makeEnDeathFx(e);
        ASSERT_EQ(projEn.size(), static_cast<std::size_t>(n)) << kind;
        for (int k = 0; k < n; k++) {
            const xweap &s = projEn[static_cast<std::size_t>(k)];
            EXPECT_EQ(s.nm, nm);
            EXPECT_EQ(s.dmg, 1);
            EXPECT_FLOAT_EQ(s.spd, 4);
            EXPECT_FLOAT_EQ(s.ro, dirs[k][0]);
            EXPECT_FLOAT_EQ(s.dirX, 4 * dirs[k][1]);
            EXPECT_FLOAT_EQ(s.dirY, 4 * dirs[k][2]);
            EXPECT_FLOAT_EQ(s.rec.width, be3);
            EXPECT_FLOAT_EQ(s.crec.x + be3 / 2, kOpen.x);
            EXPECT_FLOAT_EQ(s.cnt.x, 0);
            EXPECT_EQ(rgba(s.col), rgba(projEn[0].col));
        }
        if (n == 4) {
            EXPECT_EQ(rgba(projEn[0].col), rgba(SKYBLUE));
        } else {
            EXPECT_TRUE(inFamily(projEn[0].col, Fam::red));
        }
    }
}

TEST_F(CombatKills, RedBombFirePatches) {
    // In the open: one patch on the spot and 4 to 7 more, none counted, each remembering the spot.
    for (int round = 0; round < 20; round++) {
        levels[0].enm.clear();
        levels[0].enNum = 0;
        const std::int64_t e = addEnemy("redbomb", kOpen);
        makeEnDeathFx(e);
        const std::size_t patches = levels[0].enm.size() - 1;
        EXPECT_GE(patches, 5u);
        EXPECT_LE(patches, 8u);
        EXPECT_EQ(levels[0].enNum, 0);
        const xenm &first = levels[0].enm[1];
        EXPECT_FLOAT_EQ(first.rec.x, kOpen.x - b);
        EXPECT_FLOAT_EQ(first.rec.y, kOpen.y - b2);
        EXPECT_FLOAT_EQ(first.crec.x, first.rec.x + b2 / 3);
        EXPECT_FLOAT_EQ(first.crec.height, b);
        for (std::size_t k = 1; k < levels[0].enm.size(); k++) {
            const xenm &p = levels[0].enm[k];
            EXPECT_EQ(p.nm, "fire");
            EXPECT_TRUE(p.nodmg && p.stat);
            EXPECT_EQ(p.hp, 100);
            EXPECT_FLOAT_EQ(p.cnt.x, kOpen.x);
            const Vector2 stand{p.rec.x + b, p.rec.y + b2};
            EXPECT_TRUE(checkV2inRooms(stand) && checkV2Walls(stand) && checkV2chest(stand));
        }
    }
    // A level without a chest: the patches only keep to the floor.
    levels[0].chst.clear();
    levels[0].enm.clear();
    const std::int64_t e = addEnemy("redbomb", Vector2{224, 64});  // where the chest stood
    makeEnDeathFx(e);
    EXPECT_GE(levels[0].enm.size(), 6u);
}

TEST_F(CombatKills, ArtifactCountersAndBonuses) {
    struct Counter {
        bool *flag;
        std::int64_t *count;
        std::int32_t *timer;
        const char *effect;
        int every;
        std::int32_t time;
    };
    const Counter counters[] = {{&frisbee, &frisbeecount, &frisbeeT, "frisbee", 7, 600},
                                {&purplerain, &purpleraincount, &purplerainT, "purplerain", 4, 60},
                                {&tesla, &teslacount, &teslaT, "tesla", 5, 60}};
    for (const Counter &c : counters) {
        SCOPED_TRACE(c.effect);
        // Deaths while the flag is clear are not counted.
        *c.flag = false;
        for (int k = 0; k < 20; k++) makeEnDeathFx(addEnemy("worm", kOpen));
        EXPECT_EQ(*c.count, 0);
        *c.flag = true;
        for (int death = 1; death <= 2 * c.every; death++) {
            fx.clear();
            *c.timer = 0;
            makeEnDeathFx(addEnemy("worm", kOpen));
            const bool fires = death % c.every == 0;
            EXPECT_EQ(countfx(c.effect), fires ? 1 : 0) << death;
            EXPECT_EQ(*c.timer, fires ? c.time : 0) << death;
        }
        *c.flag = false;
    }
    // The disc: the hero's body grown by a block, a brisk direction.
    frisbee = true;
    frisbeecount = 6;
    fx.clear();
    makeEnDeathFx(addEnemy("worm", kOpen));
    const xfx &d = fx[0];
    EXPECT_FLOAT_EQ(d.rec.x, pl.rec.x - b);
    EXPECT_FLOAT_EQ(d.rec.width, pl.rec.width + b2);
    EXPECT_FLOAT_EQ(d.spd, 5);
    EXPECT_TRUE(getabs(d.dirX) > 2 || getabs(d.dirY) > 2);
    frisbee = false;
    // The rain: squares of two blocks around the hero, inside rooms, at most 20.
    purplerain = true;
    purpleraincount = 3;
    fx.clear();
    makeEnDeathFx(addEnemy("worm", kOpen));
    ASSERT_EQ(fx[0].nm, "purplerain");
    EXPECT_GT(fx[0].recs2.size(), 0u);
    EXPECT_LE(fx[0].recs2.size(), 20u);
    for (const Rectangle &r : fx[0].recs2) EXPECT_TRUE(checkV2inRooms(makecnt(r)));
    purplerain = false;

    // Garlic heals only below full health; mugging drops scrap; the gas can explodes.
    garlicnum = 12;
    msg.clear();
    makeEnDeathFx(addEnemy("worm", kOpen));
    EXPECT_EQ(pl.hp, 7);
    EXPECT_TRUE(msg.empty());
    pl.hp = 5;
    makeEnDeathFx(addEnemy("worm", kOpen));
    EXPECT_EQ(pl.hp, 6);
    EXPECT_TRUE(hasmsg("garlic +1 hp"));
    garlicnum = 0;

    mugnum = 6;
    levels[0].itm.clear();
    makeEnDeathFx(addEnemy("worm", kOpen));
    ASSERT_EQ(levels[0].itm.size(), 1u);
    EXPECT_EQ(levels[0].itm[0].nm, itmlist[43].nm);
    EXPECT_FLOAT_EQ(levels[0].itm[0].rec.x + levels[0].itm[0].rec.width / 2, kOpen.x);
    mugnum = 0;

    gascannum = 6;
    fx.clear();
    makeEnDeathFx(addEnemy("worm", kOpen));
    ASSERT_EQ(countfx("gascanExplode"), 1);
    EXPECT_FLOAT_EQ(fx.back().rec.width, b7);
    EXPECT_EQ(fx[0].nm, "enm");  // after the splatter
}

// A carrot that blows itself up leaves the count of enemies left like a death would, though it
// gives nothing: a level whose other enemies are all killed is cleared.
TEST_F(CombatKills, AnEnemyLeavingWithoutDyingStillLeavesTheCount) {
    levels[0].enm.clear();
    levels[0].enNum = 0;
    const std::int64_t carrot = addEnemy("carrot", kOpen);
    const std::int64_t worm = addEnemy("worm", Vector2{100, 100}, 1);
    ASSERT_EQ(levels[0].enNum, 2);
    enmleaves(carrot);
    EXPECT_TRUE(E(carrot).off);
    EXPECT_EQ(levels[0].enNum, 1);
    EXPECT_EQ(pl.xp, 0);
    EXPECT_TRUE(fx.empty());
    enmleaves(carrot);  // already gone: counted once
    EXPECT_EQ(levels[0].enNum, 1);
    projEnmCollis(addShot("kitchen knife", Vector2{100, 100}, 3), worm);
    EXPECT_EQ(levels[0].enNum, 0);
}

}  // namespace
}  // namespace game
