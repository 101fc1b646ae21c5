// A hero projectile hitting an enemy: damage from strength and weapon, the frog and poison
// branches, immunities with their throttled messages, statuses, the artifacts' chances, the
// critical hit, the projectile's fate by kind, the hit marker, the boss level where no hit kills,
// and the start of the chain lightning.
#include <gtest/gtest.h>

#include "tests/game/combat_hits_fixture.h"

namespace game {
namespace {

using hfix::addEnemy;
using hfix::addShot;
using hfix::E;
using hfix::hasmsg;
using hfix::kOpen;
using hfix::P;

class CombatHits : public hfix::HitTest {};

TEST_F(CombatHits, DamageBranchesAndWhatBecomesOfTheShot) {
    struct Case {
        const char *shot;
        std::int64_t dmg, str;
        const char *kind;
        bool fly, disguised, nodmg;
        std::int64_t lost;   // hit points taken
        bool marker;         // hpT and the marker set
        bool shotOff;        // the projectile retired
        const char *message;  // "" for none
    };
    const Case cases[] = {
        {"kitchen knife", 3, 1, "worm", false, false, false, 3, true, true, ""},
        {"kitchen knife", 3, 2, "worm", false, false, false, 4, true, true, ""},
        {"frogProj", 2, 5, "worm", false, false, false, 2, true, false, ""},  // strength not added
        {"frogProj", 2, 1, "fly", true, false, false, 0, false, false, ""},   // frogs cannot reach flyers
        {"frogProj", 2, 1, "bush", false, true, false, 2, true, false, ""},   // a frog bites a hidden bush
        {"poisongas", 1, 1, "worm", false, false, false, 0, true, false, ""},
        {"kitchen knife", 3, 1, "bush", false, true, false, 0, true, true, "immune - disguised as rock"},
        {"chickenProj", 2, 1, "worm", false, false, false, 2, true, false, ""},
        {"rubber duck", 1, 1, "worm", false, false, false, 1, true, false, ""},
        {"kitchen knife", 3, 1, "worm", false, false, true, 0, false, false, ""},  // a fire patch
    };
    for (const Case &c : cases) {
        levels[0].enm.clear();
        projPL.clear();
        msg.clear();
        msgT = 0;
        stats.str = c.str;
        const std::int64_t e = addEnemy(c.kind, kOpen);
        E(e).fly = c.fly;
        E(e).idl = c.disguised;
        E(e).nodmg = c.nodmg;
        const std::int64_t s = addShot(c.shot, kOpen, c.dmg);
        projEnmCollis(s, e);
        SCOPED_TRACE(std::string(c.shot) + " on " + c.kind);
        EXPECT_EQ(50 - E(e).hp, c.lost);
        EXPECT_EQ(E(e).hpT, c.marker ? fps : 0);
        EXPECT_FLOAT_EQ(E(e).hpY, c.marker ? bq3 : 0);
        EXPECT_EQ(P(s).off, c.shotOff);
        EXPECT_EQ(hasmsg(c.message), *c.message != 0);
        if (*c.message == 0) {
            EXPECT_TRUE(msg.empty());
        }
        EXPECT_FALSE(E(e).off);
    }
}

// Every weapon of the catalogue and every other kind of shot of the hero's side: only the duck,
// the frog, the chicken and the poison cloud fly on after a hit.
TEST_F(CombatHits, TheFateOfEveryKindOfShot) {
    std::vector<std::string> kinds;
    for (const xweap &w : weap) kinds.push_back(w.nm);
    for (const char *k : {"splinter", "rocket", "beeProj", "ladybugproj", "popcornProj", "rolloProj", "battyProj",
                          "fartfire", "pigProj", "mrfrisbeeProj", "firework", "frogProj", "chickenProj", "poisongas"})
        kinds.push_back(k);
    for (const std::string &k : kinds) {
        levels[0].enm.clear();
        projPL.clear();
        const std::int64_t e = addEnemy("worm", kOpen, 500);
        const std::int64_t s = addShot(k, kOpen, 1);
        projEnmCollis(s, e);
        const bool fliesOn = k == "rubber duck" || k == "frogProj" || k == "chickenProj" || k == "poisongas";
        EXPECT_EQ(P(s).off, !fliesOn) << k;
        EXPECT_EQ(E(e).hpT, fps) << k;
        EXPECT_FALSE(E(e).off) << k;
    }
}

TEST_F(CombatHits, StatusesImmunitiesAndTheirThrottledMessages) {
    struct Case {
        const char *shot;
        const char *kind;
        std::int32_t bloodT, gasT;
        std::int32_t burnBefore, poisonBefore, freezeBefore;
        std::int32_t burn, poison, freeze, bleedT;
        std::int64_t bleed;
        const char *message;
    };
    const Case cases[] = {
        {"fartfire", "worm", 0, 0, 10, 0, 0, 180, 0, 0, 0, 0, ""},  // a burn is renewed
        {"pigProj", "orange", 0, 0, 0, 0, 0, 180, 0, 0, 0, 0, ""},
        {"fartfire", "ghost", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "immune to burn"},
        {"pigProj", "reddevil", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "immune to burn"},
        {"kitchen knife", "worm", 0, 5, 0, 0, 0, 180, 0, 0, 0, 0, ""},  // the jar of gas burns
        {"kitchen knife", "yellowdino", 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, "immune to burn"},
        {"kitchen knife", "worm", 5, 0, 0, 0, 0, 0, 0, 0, 120, 1, ""},  // the jar of blood bleeds
        {"kitchen knife", "robot", 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, "immune to bleed"},
        {"poisongas", "worm", 0, 0, 0, 0, 0, 0, 180, 0, 0, 0, ""},
        {"poisongas", "worm", 0, 0, 0, 50, 0, 0, 50, 0, 0, 0, ""},  // a running poison is not renewed
        {"poisongas", "skeleton", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "immune to poison"},
        {"drawing pin", "worm", 0, 0, 0, 0, 30, 0, 0, 150, 0, 0, ""},  // adds to a running freeze
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.shot) + " on " + c.kind);
        for (int throttle = 0; throttle < 2; throttle++) {
            levels[0].enm.clear();
            projPL.clear();
            msg.clear();
            msgT = throttle ? 9 : 0;
            bloodT = c.bloodT;
            gasT = c.gasT;
            const std::int64_t e = addEnemy(c.kind, kOpen);
            E(e).burnT = c.burnBefore;
            E(e).poisonT = c.poisonBefore;
            E(e).freezeT = c.freezeBefore;
            projEnmCollis(addShot(c.shot, kOpen, 1), e);
            EXPECT_EQ(E(e).burnT, c.burn);
            EXPECT_EQ(E(e).poisonT, c.poison);
            EXPECT_EQ(E(e).freezeT, c.freeze);
            EXPECT_EQ(E(e).bleedT, c.bleedT);
            EXPECT_EQ(E(e).bleed, c.bleed);
            if (throttle) {
                EXPECT_TRUE(msg.empty());  // the throttle drops it
                EXPECT_EQ(msgT, 9);
            } else {
                EXPECT_EQ(hasmsg(c.message), *c.message != 0);
                EXPECT_EQ(msgT, *c.message ? fps : 0);
            }
        }
    }
}

TEST_F(CombatHits, CriticalHitsStunsAndTheMagnifyingGlass) {
    // A critical hit doubles the damage, message or not.
    stats.crit = 6;
    for (int throttle = 0; throttle < 2; throttle++) {
        levels[0].enm.clear();
        msg.clear();
        msgT = throttle ? 5 : 0;
        const std::int64_t e = addEnemy("worm", kOpen);
        projEnmCollis(addShot("kitchen knife", kOpen, 3), e);
        EXPECT_EQ(E(e).hp, 44);
        EXPECT_EQ(hasmsg("critical hit x2 damage"), throttle == 0);
    }
    stats.crit = 0;

    // Crocodiles and red antennae are stunned by every hit; a worm only by a tenderiser.
    for (const char *kind : {"crocodile", "redantenna", "worm"}) {
        levels[0].enm.clear();
        const std::int64_t e = addEnemy(kind, kOpen);
        projEnmCollis(addShot("kitchen knife", kOpen), e);
        const bool stunned = std::string(kind) != "worm";
        EXPECT_EQ(E(e).stunT, stunned ? fps : 0) << kind;
        if (stunned) {
            EXPECT_FLOAT_EQ(E(e).stunF, 0.9f);
            EXPECT_FLOAT_EQ(E(e).stunY, kOpen.y);
            EXPECT_FLOAT_EQ(E(e).stunSiz, b / 4);
        }
    }
    tenderisernum = 6;
    levels[0].enm.clear();
    std::int64_t e = addEnemy("worm", kOpen);
    projEnmCollis(addShot("kitchen knife", kOpen), e);
    EXPECT_EQ(E(e).stunT, fps);
    tenderisernum = 0;

    // The glass enlarges the body once, about its centre; the hit box stays.
    levels[0].enm.clear();
    e = addEnemy("worm", kOpen);
    const Rectangle crec = E(e).crec, rec = E(e).rec;
    projEnmCollis(addShot("magnifying glass", kOpen), e);
    EXPECT_FLOAT_EQ(E(e).rec.width, rec.width * 1.5f);
    EXPECT_FLOAT_EQ(E(e).rec.x + E(e).rec.width / 2, kOpen.x);
    EXPECT_FLOAT_EQ(E(e).crec.width, crec.width);
    E(e).hpT = 0;
    projEnmCollis(addShot("magnifying glass", kOpen), e);
    EXPECT_FLOAT_EQ(E(e).rec.width, rec.width * 1.5f);
}

TEST_F(CombatHits, CleaverBroccoliAndTheWeaponsThatLeaveSomething) {
    // Cleaver: every hit but a splinter's splits into two copies with the basketballs' bounces.
    cleavernum = 6;
    basketballnum = 2;
    std::int64_t e = addEnemy("worm", kOpen, 500);
    std::int64_t s = addShot("bunch of carrots", kOpen);
    P(s).bounce = 1;
    projEnmCollis(s, e);
    ASSERT_EQ(projPL.size(), 3u);
    for (std::size_t k = 1; k < 3; k++) {
        const xweap &c = projPL[k];
        EXPECT_EQ(c.nm, "bunch of carrots");
        EXPECT_EQ(c.bounce, 3);
        EXPECT_FALSE(c.off);
        EXPECT_TRUE(getabs(c.dirX) > c.spd / 2 || getabs(c.dirY) > c.spd / 2);
        const Vector2 m = makecnt(c.rec);
        EXPECT_NEAR(c.ro, angl2points(m, Vector2{m.x + 5 * c.dirX, m.y + 5 * c.dirY}) - 90, 1e-3);
        EXPECT_FLOAT_EQ(c.crec.width, c.rec.width);
    }
    projPL.clear();
    E(e).hpT = 0;
    projEnmCollis(addShot("splinter", kOpen, 1), e);
    EXPECT_EQ(projPL.size(), 1u);
    cleavernum = 0;
    basketballnum = 0;

    // Broccoli: a poison cloud on the enemy.
    broccolinum = 6;
    projPL.clear();
    E(e).hpT = 0;
    projEnmCollis(addShot("kitchen knife", kOpen), e);
    ASSERT_EQ(projPL.size(), 2u);
    const xweap &g = projPL[1];
    EXPECT_EQ(g.nm, "poisongas");
    EXPECT_EQ(g.T, 5 * fps);
    EXPECT_FLOAT_EQ(g.rec.width, b4);
    EXPECT_FLOAT_EQ(g.crec.x, g.rec.x + b4 / 4);
    EXPECT_FLOAT_EQ(g.crec.width, b4 / 2);
    EXPECT_TRUE(getabs(g.rospd) >= 2 && getabs(g.rospd) < 4);
    EXPECT_EQ(g.dmg, 1);
    broccolinum = 0;

    // Rolling pin: eight splinters from the enemy in their order, the enemy stunned.
    projPL.clear();
    E(e).hpT = 0;
    s = addShot("rolling pin", kOpen);
    projEnmCollis(s, e);
    ASSERT_EQ(projPL.size(), 9u);
    EXPECT_TRUE(projPL[0].off);
    const float want[8][3] = {{-90, 0, -7}, {90, 0, 7},  {0, 7, 0},     {180, -7, 0},
                              {-45, 7, -7}, {45, 7, 7},  {-135, -7, -7}, {135, -7, 7}};
    for (std::size_t k = 0; k < 8; k++) {
        const xweap &sp = projPL[k + 1];
        EXPECT_EQ(sp.nm, "splinter");
        EXPECT_EQ(sp.dmg, 1);
        EXPECT_FLOAT_EQ(sp.ro, want[k][0]);
        EXPECT_FLOAT_EQ(sp.dirX, want[k][1]);
        EXPECT_FLOAT_EQ(sp.dirY, want[k][2]);
        EXPECT_FLOAT_EQ(sp.rec.width, be3);
        EXPECT_FLOAT_EQ(sp.rec.x + be3 / 2, kOpen.x);
    }
    EXPECT_EQ(E(e).stunT, fps);

    // Frying pan: a shock four blocks round the pan.
    projPL.clear();
    E(e).hpT = 0;
    s = addShot("frying pan", kOpen);
    const Rectangle pan = P(s).rec;
    projEnmCollis(s, e);
    ASSERT_EQ(hfix::countfx("fryingShock"), 1);
    EXPECT_FLOAT_EQ(fx.back().rec.x, pan.x - b4);
    EXPECT_FLOAT_EQ(fx.back().rec.width, pan.width + b8);
    EXPECT_TRUE(P(s).off);

    // Rubber duck: flies on, blind to enemies for 7 frames, in a new brisk direction.
    fx.clear();
    E(e).hpT = 0;
    s = addShot("rubber duck", kOpen);
    projEnmCollis(s, e);
    EXPECT_FALSE(P(s).off);
    EXPECT_EQ(P(s).collisT, 7);
    EXPECT_TRUE(getabs(P(s).dirX) > P(s).spd / 2 && getabs(P(s).dirY) > P(s).spd / 2);

    // Mint ice cream: a freezing puddle of five blocks on the enemy.
    E(e).hpT = 0;
    projEnmCollis(addShot("mint ice cream", kOpen), e);
    ASSERT_EQ(hfix::countfx("icecream"), 1);
    EXPECT_FLOAT_EQ(fx.back().rec.width, b5);
    EXPECT_FLOAT_EQ(fx.back().crec.width, b5 * 3 / 4);
    EXPECT_TRUE(fx.back().below);

    // Chilli: 3 to 6 burning patches in the open, with fewer where walls take the room.
    for (int round = 0; round < 20; round++) {
        fx.clear();
        E(e).hpT = 0;
        projEnmCollis(addShot("chilli", kOpen), e);
        const int n = hfix::countfx("flamingoflame");
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 6);
        for (const xfx &f : fx) {
            EXPECT_FLOAT_EQ(f.rec.width, 1.5f * b);
            EXPECT_FLOAT_EQ(f.crec.width, 36);
            EXPECT_EQ(f.T, 3 * fps);
            EXPECT_TRUE(checkV2inRooms(makecnt(f.rec)));
        }
    }
}

TEST_F(CombatHits, BossLevelHitsNeverKill) {
    bosson = true;
    const std::int64_t e = addEnemy("worm", kOpen, 1);
    const std::int64_t s = addShot("kitchen knife", kOpen, 5);
    P(s).lightning = true;
    addEnemy("worm", Vector2{kOpen.x + 40, kOpen.y});
    projEnmCollis(s, e);
    EXPECT_LE(E(e).hp, 0);
    EXPECT_FALSE(E(e).off);
    EXPECT_EQ(pl.xp, 0);
    EXPECT_EQ(E(e).hpT, fps);
    EXPECT_FLOAT_EQ(E(e).hpY, b);
    EXPECT_FLOAT_EQ(E(e).hpY2, b / 2);
    EXPECT_TRUE(lightningEnm.empty());
    EXPECT_TRUE(fx.empty());

    // The spzman boss shows its hurt look on every hit.
    levels[0].enm.clear();
    const std::int64_t z = addEnemy("worm", kOpen);
    E(z).nm = "spzman";
    boss.state = 0;
    boss.moveChangeT = 40;
    boss.lr = true;
    projEnmCollis(addShot("kitchen knife", kOpen), z);
    EXPECT_EQ(boss.state, 2);
    EXPECT_EQ(boss.moveChangeT, 0);
    EXPECT_FLOAT_EQ(boss.img.x, anm[129].X);
    EXPECT_FLOAT_EQ(boss.img.y, anm[129].rec.y);
}

TEST_F(CombatHits, ALightningHitListsEveryEnemyInReachAndAKillStartsNone) {
    cfix::placeHero(160, 128);
    const std::int64_t struck = addEnemy("worm", kOpen);
    addEnemy("worm", Vector2{160 + 319, 128});           // inside the 640-pixel square
    const std::int64_t dead = addEnemy("worm", Vector2{160 - 300, 128 + 300});
    E(dead).off = true;                                   // retired ones are listed too
    addEnemy("worm", Vector2{160 + 330, 128});           // out of reach
    const std::int64_t s = addShot("kitchen knife", kOpen, 1);
    P(s).lightning = true;
    projEnmCollis(s, struck);
    EXPECT_EQ(lightningEnm, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(lightningCount, fps / 3);

    // A killing hit ends the enemy and starts no chain.
    lightningEnm.clear();
    lightningCount = 0;
    E(struck).hp = 1;
    E(struck).hpT = 0;
    const std::int64_t k = addShot("kitchen knife", kOpen, 1);
    P(k).lightning = true;
    projEnmCollis(k, struck);
    EXPECT_TRUE(E(struck).off);
    EXPECT_TRUE(lightningEnm.empty());
    EXPECT_EQ(lightningCount, 0);
}

// Through the real flight: a shot on an enemy hits it once and ends; the next frame the enemy
// still in its cool-down is not hit again.
TEST_F(CombatHits, TheFlightHandsEveryTouchToTheHit) {
    const std::int64_t e = addEnemy("worm", kOpen);
    addShot("kitchen knife", kOpen, 2);
    addShot("kitchen knife", kOpen, 2);
    upprojPL();
    EXPECT_EQ(E(e).hp, 48);  // the second shot met the cool-down
    EXPECT_EQ(projPL.size(), 1u);
}

}  // namespace
}  // namespace game
