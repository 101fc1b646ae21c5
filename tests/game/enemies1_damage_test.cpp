// Damage to the hero: the protections against contact hits, damage ticks and shots, the hurt
// sound's memory, the side effects of shots, the burn rule with its oven gloves, thorns, the
// cloak's sparks, the ring of vine's rescue, and death with its revivals or the game over.
#include <gtest/gtest.h>

#include "tests/game/enemies1_fixture.h"

using namespace game;

namespace {

class EnemiesDamage : public e1fix::EnemiesTest {};

enum class Guard { vine, turtle, armor, shrimp, none };
enum class Hit { contact, tick, shot };

void arm(Guard g) {
    switch (g) {
        case Guard::vine: vineon = true; break;
        case Guard::turtle: turtleT = 600; break;
        case Guard::armor: pl.armorT = 600; break;
        case Guard::shrimp: shrimpnum = 3; break;
        case Guard::none: break;
    }
}

void strike(Hit h) {
    if (h == Hit::contact) hitPL(1);
    else if (h == Hit::tick) hitPL(2);
    else hitPLEnProj(e1fix::EnemiesTest::shot("bonebull", 1));
}

TEST_F(EnemiesDamage, ProtectionTableAgainstEveryKindOfHit) {
    struct Row {
        Guard g;
        Hit h;
        std::int64_t hp;
        std::int32_t hpT;
        const char *txt;
        int blood;
    };
    const Row rows[] = {
        {Guard::vine, Hit::contact, 7, 0, "vine saves dmg", 0},
        {Guard::vine, Hit::tick, 7, 0, "vine saves dmg", 0},
        {Guard::vine, Hit::shot, 7, 0, "vine saves dmg", 0},
        {Guard::turtle, Hit::contact, 7, 0, "turtle shell saves dmg", 0},
        {Guard::turtle, Hit::tick, 7, 0, "turtle shell saves dmg", 0},
        {Guard::turtle, Hit::shot, 7, 0, "turtle shell saves dmg", 0},
        {Guard::armor, Hit::contact, 7, 0, "armor shield saves dmg", 0},
        {Guard::armor, Hit::tick, 7, 0, "armor shield saves dmg", 0},
        {Guard::armor, Hit::shot, 7, 0, "armor shield saves dmg", 0},
        {Guard::shrimp, Hit::contact, 7, 120, "shrimp shell saves dmg", 0},
        {Guard::shrimp, Hit::tick, 7, 120, "shrimp shell saves dmg", 0},
        {Guard::shrimp, Hit::shot, 7, 120, "shrimp shell saves dmg", 0},
        {Guard::none, Hit::contact, 6, 120, "-1 dmg", 1},
        {Guard::none, Hit::tick, 6, 60, "-1 dmg", 0},
        {Guard::none, Hit::shot, 6, 120, "-1 dmg", 1},
    };
    for (const Row &r : rows) {
        fresh();
        thornson = cloak = true;  // the strikes back come only when a hit gets through
        add("worm", Vector2{pl.cnt.x + 40, pl.cnt.y});
        arm(r.g);
        strike(r.h);
        const std::string at = std::to_string(static_cast<int>(r.g)) + "/" + std::to_string(static_cast<int>(r.h));
        EXPECT_EQ(pl.hp, r.hp) << at;
        EXPECT_EQ(pl.hpT, r.hpT) << at;
        EXPECT_EQ(countmsg(r.txt), 1) << at;
        EXPECT_EQ(countfx("plblood"), r.blood) << at;
        const bool through = r.g == Guard::none;
        EXPECT_EQ(countfx("cloaksparks"), through ? 1 : 0) << at;
        EXPECT_EQ(enm()[0].hp, through ? enm()[0].hpmax - 1 : enm()[0].hpmax) << at << " thorns";
        if (r.g == Guard::shrimp) {
            EXPECT_EQ(shrimpnum, 2) << at;
        }
        // The throttled protections speak once a second, whatever the hits.
        if (r.g != Guard::none && r.g != Guard::shrimp) {
            EXPECT_EQ(msgT, fps) << at;
            strike(r.h);
            EXPECT_EQ(countmsg(r.txt), 1) << at;
            EXPECT_EQ(pl.hp, 7) << at;
        }
    }
}

TEST_F(EnemiesDamage, ShrimpShellsEachTakeOneHitAndOpenAWindow) {
    shrimpnum = 3;
    for (int k = 0; k < 3; k++) {
        hitPL(k == 1 ? 2 : 1);  // a tick spends a shell like a touch
        EXPECT_EQ(shrimpnum, 2 - k);
        for (int f = 0; f < 119; f++) {
            hitPL(1);  // inside the window: nothing more is spent
            pl.hpT -= 1;
        }
        EXPECT_EQ(shrimpnum, 2 - k);
        pl.hpT = 0;
    }
    EXPECT_EQ(pl.hp, 7);
    EXPECT_EQ(countmsg("shrimp shell saves dmg"), 3);
    hitPL(1);
    EXPECT_EQ(pl.hp, 6) << "no shell left";
}

TEST_F(EnemiesDamage, ContactEveryFrameHurtsEveryTwoSeconds) {
    thornson = true;
    const std::size_t e = add("skeleton", Vector2{pl.cnt.x + 30, pl.cnt.y});
    enm()[e].hp = 100;
    int thornhits = 0;
    for (int f = 0; f < 240; f++) {
        const std::int64_t before = enm()[e].hp;
        hitPL(1);
        thornhits += enm()[e].hp < before ? 1 : 0;
        // The hero update and the enemy update count their windows down.
        if (pl.hpT > 0) pl.hpT -= 1;
        if (enm()[e].hpT > 0) enm()[e].hpT -= 1;
        if (msgT > 0) msgT -= 1;
    }
    EXPECT_EQ(pl.hp, 5) << "one point at frame 0 and one at frame 120";
    EXPECT_EQ(thornhits, 4) << "thorns every 60 frames through the enemy's window";
}

TEST_F(EnemiesDamage, HurtSoundRemembersTheLastHitNotTheHeals) {
    hitPL(1);
    EXPECT_EQ(prevplayHP, 6) << "7 to 6: the sound";
    pl.hp = 7;  // healed
    pl.hpT = 0;
    hitPL(1);
    EXPECT_EQ(pl.hp, 6);
    EXPECT_EQ(prevplayHP, 6) << "back to 6 only: silent";
    pl.hpT = 0;
    hitPL(1);
    EXPECT_EQ(prevplayHP, 5) << "6 to 5: the sound";
    pl.hp = 7;
    pl.hpT = 0;
    const std::int64_t s = shot("bonebull", 0);
    hitPLEnProj(s);
    EXPECT_EQ(prevplayHP, 7) << "a hit that leaves more than the last one records it silently";
}

TEST_F(EnemiesDamage, ShotSideEffects) {
    // Ice freezes unless salt runs; salt speaks for every shot that takes hp.
    hitPLEnProj(shot("icemanProj", 1));
    EXPECT_EQ(pl.freezeT, 2 * fps);
    EXPECT_TRUE(posted("frozen"));

    fresh();
    saltT = 100;
    hitPLEnProj(shot("dart", 1));
    EXPECT_EQ(pl.hp, 6);
    EXPECT_EQ(pl.poisonT, 3 * fps) << "a dart poisons, protection or not";
    EXPECT_TRUE(posted("salt saves freeze"));
    EXPECT_EQ(pl.freezeT, 0);

    // A shot of damage 0: the window, the message with its number, the burning, the blood; no sound.
    fresh();
    hitPLEnProj(shot("reddevilFlame", 0));
    EXPECT_EQ(pl.hp, 7);
    EXPECT_EQ(pl.hpT, 2 * fps);
    EXPECT_TRUE(posted("-0 dmg"));
    EXPECT_EQ(pl.burnT, 3 * fps);
    EXPECT_EQ(countfx("plblood"), 1);
    EXPECT_EQ(prevplayHP, 7);

    // A shot of damage 3 reports its number; while the window runs a shot does nothing.
    fresh();
    hitPLEnProj(shot("bonebull", 3));
    EXPECT_EQ(pl.hp, 4);
    EXPECT_TRUE(posted("-3 dmg"));
    thornson = true;
    add("worm", pl.cnt);
    hitPLEnProj(shot("bonebull", 3));
    EXPECT_EQ(pl.hp, 4);
    EXPECT_EQ(enm()[0].hp, enm()[0].hpmax) << "no thorns while the window runs";

    // An index outside the shot list is refused.
    hitPLEnProj(99);
    hitPLEnProj(-1);
    EXPECT_EQ(pl.hp, 4);
}

TEST_F(EnemiesDamage, BurnRuleTable) {
    struct Row {
        std::int32_t damp, lolly, resist;
        std::int64_t gloves;
        bool burns;
        const char *txt;  // nullptr: no message at all
    };
    const Row rows[] = {
        {0, 0, 0, 0, true, "burning..."},
        {50, 0, 0, 0, false, "damp saves burn"},
        {0, 50, 0, 0, false, "ice lolly saves burn"},
        {0, 0, 50, 0, false, "resist fire saves burn"},
        {50, 50, 0, 0, false, nullptr},
        {50, 50, 50, 0, false, nullptr},
        {0, 0, 0, 6, false, "oven glove saves burn"},
    };
    for (const Row &r : rows) {
        fresh();
        pl.dampT = r.damp;
        icelollyT = r.lolly;
        pl.resFireT = r.resist;
        ovenglovenum = r.gloves;
        hitPLEnProj(shot("yellowdinobull", 1));
        EXPECT_EQ(pl.burnT, r.burns ? 3 * fps : 0) << r.damp << r.lolly << r.resist << r.gloves;
        const std::size_t expect = 1 + (r.txt ? 1 : 0);  // the damage message first
        EXPECT_EQ(msg.size(), expect);
        if (r.txt) {
            EXPECT_EQ(msg.back().txt, r.txt);
        }
    }
}

TEST_F(EnemiesDamage, EachOvenGloveSavesOneRollInSix) {
    for (std::int64_t gloves = 1; gloves <= 5; gloves++) {
        for (std::uint64_t s = 0; s < 12; s++) {
            pl.burnT = 0;
            ovenglovenum = gloves;
            seedRandom(s);
            const std::int64_t roll = roll6();
            seedRandom(s);
            burnrule();
            EXPECT_EQ(pl.burnT == 0, roll <= gloves) << gloves << " gloves, roll " << roll;
        }
    }
}

TEST_F(EnemiesDamage, ThornsHurtCloseEnemiesOnceAWindowAndNeverKillTheBoss) {
    thornson = true;
    const std::size_t nearE = add("skeleton", Vector2{pl.cnt.x + 100, pl.cnt.y});
    const std::size_t farE = add("skeleton", Vector2{pl.cnt.x + 200, pl.cnt.y});
    const std::size_t fire = add("fire", Vector2{pl.cnt.x - 40, pl.cnt.y});
    enm()[fire].nodmg = true;
    thorns();
    EXPECT_EQ(enm()[nearE].hp, enm()[nearE].hpmax - 1);
    EXPECT_EQ(enm()[nearE].hpT, fps);
    EXPECT_EQ(enm()[nearE].hpY, bq3);
    EXPECT_EQ(enm()[farE].hp, enm()[farE].hpmax) << "outside the 256-pixel square";
    EXPECT_EQ(enm()[fire].hp, enm()[fire].hpmax) << "a fire patch takes no damage";
    EXPECT_EQ(countmsg("ouch... thorns"), 1);
    EXPECT_EQ(countfx("thorns"), 1);
    thorns();
    EXPECT_EQ(enm()[nearE].hp, enm()[nearE].hpmax - 1) << "its window is open";

    // A kill gives the xp and retires the enemy; a second message waits for the throttle.
    enm()[nearE].hpT = 0;
    enm()[nearE].hp = 1;
    thorns();
    EXPECT_TRUE(enm()[nearE].off);
    EXPECT_EQ(pl.xp, enm()[nearE].xp);
    EXPECT_EQ(countmsg("ouch... thorns"), 1);
    EXPECT_EQ(countfx("thorns"), 1);

    // On the boss level it only lowers hp.
    fresh();
    bosson = true;
    const std::size_t bossE = add("skeleton", Vector2{pl.cnt.x + 30, pl.cnt.y});
    enm()[bossE].hp = 1;
    thorns();
    EXPECT_EQ(enm()[bossE].hp, 0);
    EXPECT_FALSE(enm()[bossE].off);
    EXPECT_EQ(pl.xp, 0);
    EXPECT_EQ(enm()[bossE].hpY, b);
    EXPECT_EQ(enm()[bossE].hpY2, b / 2);

    // Nobody near: nothing at all.
    fresh();
    thorns();
    EXPECT_TRUE(msg.empty());
    EXPECT_TRUE(fx.empty());
}

TEST_F(EnemiesDamage, CloakSparksStayInRoomsAndRest) {
    cloak = true;
    cfix::placeHero(20, 20);  // in room A's corner: most of the square lies outside the rooms
    for (int k = 0; k < 30; k++) {
        cloakT = 0;
        pl.hpT = 0;
        pl.hp = 7;
        fx.clear();
        if (k % 2 == 0) hitPL(1);
        else hitPLEnProj(shot("bonebull", 1));
        ASSERT_EQ(countfx("cloaksparks"), 1);
        const xfx &f = fx.back();
        EXPECT_EQ(cloakT, fps / 2);
        EXPECT_LE(f.recs2.size(), 10u);
        ASSERT_EQ(f.recs2.size(), f.crecs.size());
        const float spread = k % 2 == 0 ? b5 : b8;
        for (std::size_t s = 0; s < f.recs2.size(); s++) {
            const Vector2 c = makecnt(f.recs2[s]);
            EXPECT_TRUE(checkV2inRooms(c));
            EXPECT_LE(getabs(c.x - pl.cnt.x), spread);
            EXPECT_LE(getabs(c.y - pl.cnt.y), spread);
            EXPECT_EQ(f.recs2[s].width, b2);
            EXPECT_FLOAT_EQ(f.crecs[s].width, b2 / 3);
            EXPECT_FLOAT_EQ(makecnt(f.crecs[s]).x, c.x);
        }
    }
    // Resting: a hit within the half second throws none.
    fx.clear();
    pl.hpT = 0;
    hitPL(1);
    EXPECT_EQ(countfx("cloaksparks"), 0);
}

TEST_F(EnemiesDamage, VineRescueAtExactlyOneHpFindsTheRingByName) {
    // The ring was picked up this frame behind an unspent medikit: whatever index the artifact
    // bar last showed, the ring's own slot is the one spent.
    vineRing = true;
    pl.art = {art("medikit"), art("garlic"), art("ring of vine")};
    pl.hp = 2;
    pl.burnT = pl.poisonT = pl.dampT = 100;
    pl.aninum = 3;
    hitPL(1);
    EXPECT_EQ(pl.hp, 1);
    EXPECT_TRUE(vineon);
    EXPECT_TRUE(pl.art[2].off);
    EXPECT_FALSE(pl.art[0].off);
    EXPECT_FALSE(pl.art[1].off);
    EXPECT_TRUE(posted("just in the nick of vine"));
    EXPECT_EQ(pl.burnT + pl.poisonT + pl.dampT + pl.freezeT, 0);
    EXPECT_EQ(pl.aninum, 0);

    // At 1 hp already, a hit fully absorbed by the turtle still starts the rescue.
    fresh();
    vineRing = true;
    pl.art = {art("ring of vine")};
    pl.hp = 1;
    turtleT = 100;
    hitPL(1);
    EXPECT_TRUE(vineon);
    EXPECT_TRUE(pl.art[0].off);

    // A spent ring, or no ring at all, rescues nobody.
    fresh();
    vineRing = true;
    pl.art = {art("ring of vine")};
    pl.art[0].off = true;
    pl.hp = 2;
    hitPL(1);
    EXPECT_FALSE(vineon);
    fresh();
    vineRing = true;  // the flag without its slot
    pl.hp = 2;
    hitPL(1);
    EXPECT_FALSE(vineon);

    // A shot of damage 2 at 2 hp passes 1 by: no rescue, death.
    fresh();
    vineRing = true;
    pl.art = {art("ring of vine")};
    pl.hp = 2;
    hitPLEnProj(shot("bonebull", 2));
    EXPECT_FALSE(vineon);
    EXPECT_TRUE(pl.gameover);
}

TEST_F(EnemiesDamage, RevivalsComeInOrderThenTheGameOver) {
    auto die = [] {
        pl.hp = 1;
        pl.hpT = 0;
        pl.cnt = Vector2{100, 100};
        pl.burnT = pl.poisonT = pl.freezeT = pl.dampT = 50;
        hitPL(1);
    };
    medikiton = true;
    zombienum = 2;
    pl.art = {art("zombie head"), art("medikit")};
    die();
    EXPECT_EQ(pl.hp, 7);
    EXPECT_FALSE(medikiton);
    EXPECT_TRUE(pl.art[1].off);
    EXPECT_EQ(zombienum, 2) << "the medikit goes first";
    EXPECT_TRUE(posted("revived by medikit"));
    EXPECT_EQ(pl.cnt.x, cnt.x);
    EXPECT_EQ(pl.cnt.y, cnt.y);
    EXPECT_EQ(pl.rec.x, cnt.x - pl.rec.width / 2) << "the rectangles follow";
    EXPECT_EQ(reviveT, fps / 2);
    EXPECT_EQ(pl.burnT + pl.poisonT + pl.freezeT + pl.dampT, 0);
    EXPECT_EQ(pl.hpT, 2 * fps) << "the killing hit's window stays";

    die();
    EXPECT_EQ(pl.hpmax, 6);
    EXPECT_EQ(pl.hp, 6);
    EXPECT_EQ(zombienum, 1);
    EXPECT_FALSE(pl.art[0].off) << "a life is left";
    die();
    EXPECT_EQ(pl.hpmax, 5);
    EXPECT_EQ(pl.hp, 5);
    EXPECT_EQ(zombienum, 0);
    EXPECT_TRUE(pl.art[0].off);
    EXPECT_EQ(countmsg("revived by zombie head"), 2);
    EXPECT_FALSE(pl.gameover);

    die();
    EXPECT_TRUE(pl.gameover);
    EXPECT_TRUE(gameover);
    EXPECT_FALSE(gameoverreset);
    EXPECT_EQ(gameoverRec.x, cnt.x - b2);
    EXPECT_EQ(gameoverRec.y, cnt.y - b2);
    EXPECT_EQ(gameoverRec.width, b4);
    EXPECT_EQ(gameoverRec.height, b4);
    EXPECT_EQ(gameoverfd, 0);
    EXPECT_EQ(gameoverRo, 0);
    EXPECT_EQ(pl.hp, 0);
}

}  // namespace
