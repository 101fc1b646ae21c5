// The scrolls through useitm: the mana test, the spells at intelligence 1 and 5, the reveal, the
// inflicted damage and the scroll of power's saved copies.
#include "tests/game/inventory2_fixture.h"

namespace game {
namespace {

using inv2::Inventory2;
using invfix::item;

class Scrolls : public Inventory2 {
protected:
    // read replaces inventory slot 0 with a fresh stack of numof copies and uses it. The second
    // argument 0 selects pl.invn, while Spawns passes 1 to select pl.quik.
    void read(const char *nm, std::int64_t numof = 1) {
        pl.invn[0] = item(nm, numof);
        useitm(0, 0);
    }
};

// Each scroll's mana cost. SetUp resets the world per row, and mana 9 covers the dearest cost of
// 5. A one-copy stack must leave the slot empty.
TEST_F(Scrolls, CostsComeFromTheCatalogue) {
    const std::pair<const char *, std::int64_t> costs[] = {
        {"scroll of poison gas", 1}, {"scroll of frogs", 2},     {"scroll of intangibility", 2},
        {"scroll of detection", 1},  {"scroll of home", 3},      {"scroll of beginning", 2},
        {"scroll of inflict", 4},    {"scroll of power", 5},
    };
    for (const auto &[nm, mana] : costs) {
        SetUp();
        pl.mana = pl.manamax = 9;
        read(nm);
        EXPECT_EQ(pl.mana, 9 - mana) << nm;
        EXPECT_TRUE(pl.invn[0].nm.empty()) << nm;  // used up
    }
}

// The fixture's mana is 3, exactly the cost of the scroll of home. The first read drains it to 0
// and starts the home teleport. The second read, with one copy left, is refused: only a red
// message and no second scrollfx.
TEST_F(Scrolls, TooLittleManaIsRefused) {
    read("scroll of home", 2);
    EXPECT_EQ(pl.mana, 0);
    EXPECT_EQ(teleportT, fps / 2);
    EXPECT_TRUE(telBase);
    EXPECT_TRUE(said("bye bye", YELLOW));
    EXPECT_EQ(count(fx, "scrollfx"), 1);
    msg.clear();
    useitm(0, 0);
    EXPECT_EQ(pl.invn[0].numof, 1);  // stays
    EXPECT_EQ(pl.mana, 0);
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_TRUE(said("not enough mana", RED));
    EXPECT_EQ(count(fx, "scrollfx"), 1);
}

// At intelligence 1 and 5: how many clouds and frogs, how long intangible, and whether the
// spell says it was improved.
TEST_F(Scrolls, IntelligenceScalesThreeSpells) {
    struct Row {
        const char *nm;
        std::int64_t int_;
        const char *kind;  // projectiles counted, or nullptr
        int made;
        std::int32_t intangible;
    };
    // Worked numbers from the rows: poison gas makes one cloud per intelligence point (1, 3, 5).
    // Frogs make four per point (4 at 1, 20 at 5). Intangibility lasts fps * (25 + 5 * int), so
    // 30, 45 and 50 seconds' worth at 1, 4 and 5.
    const Row rows[] = {
        {"scroll of poison gas", 1, "poisongas", 1, 0},  {"scroll of poison gas", 5, "poisongas", 5, 0},
        {"scroll of poison gas", 3, "poisongas", 3, 0},  {"scroll of frogs", 1, "frogProj", 4, 0},
        {"scroll of frogs", 5, "frogProj", 20, 0},       {"scroll of intangibility", 1, nullptr, 0, fps * 30},
        {"scroll of intangibility", 4, nullptr, 0, fps * 45}, {"scroll of intangibility", 5, nullptr, 0, fps * 50},
    };
    for (const Row &r : rows) {
        SetUp();
        stats.int_ = r.int_;
        read(r.nm);
        if (r.kind) {
            EXPECT_EQ(count(projPL, r.kind), r.made) << r.nm << " " << r.int_;
        }
        EXPECT_EQ(intangibleT, r.intangible) << r.nm << " " << r.int_;
        // The "spell improved" note appears only above intelligence 1. The next check also
        // requires it to be the last message said.
        EXPECT_EQ(said("spell improved > intelligence", MAGENTA), r.int_ > 1) << r.nm << " " << r.int_;
        ASSERT_FALSE(msg.empty());
        EXPECT_EQ(msg.back().txt == "spell improved > intelligence", r.int_ > 1);  // said last
        EXPECT_EQ(count(fx, "scrollfx"), 1);
    }
}

// Mana 5 pays for both reads here, poison gas at 1 and frogs at 2. Intelligence 3 gives three
// clouds and 3 * 4 = 12 frogs.
TEST_F(Scrolls, CloudsShareASpinAndFrogsAreAlike) {
    stats.int_ = 3;
    pl.mana = 5;
    read("scroll of poison gas");
    ASSERT_EQ(projPL.size(), 3u);
    for (const xweap &c : projPL) {
        EXPECT_FLOAT_EQ(c.rospd, projPL[0].rospd);
        EXPECT_EQ(c.T, fps * 30);
        // Every cloud starts at the same x, 64 left of the hero's centre. Its collision box is
        // inset 32 and is 64 wide.
        EXPECT_FLOAT_EQ(c.rec.x, pl.cnt.x - 64);
        EXPECT_FLOAT_EQ(c.crec.x, c.rec.x + 32);
        EXPECT_FLOAT_EQ(c.crec.width, 64);
        EXPECT_GE(c.dirX, -4);
        EXPECT_LT(c.dirY, 4);
    }
    // The clouds' x speeds are drawn separately, so they are not all equal.
    EXPECT_FALSE(projPL[0].dirX == projPL[1].dirX && projPL[1].dirX == projPL[2].dirX);
    projPL.clear();
    read("scroll of frogs");
    ASSERT_EQ(projPL.size(), 12u);
    const xweap &f = projPL[11];
    EXPECT_EQ(f.T, fps * 120);
    EXPECT_EQ(f.moveT, fps / 6);
    EXPECT_EQ(f.dmg, 5);
    EXPECT_FLOAT_EQ(f.rec.width, 48);
    EXPECT_FLOAT_EQ(f.crec.x, f.rec.x + 12);
    EXPECT_FLOAT_EQ(f.crec.width, 24);
    EXPECT_FLOAT_EQ(f.dirX, 0);
}

// Runs twice: first with the first two of three bombs hidden, then with none hidden. Each hidden
// bomb gets one summonitem effect and one reveal message. With none hidden there are neither, but
// the scroll still speaks.
TEST_F(Scrolls, DetectionRevealsEveryHiddenItem) {
    for (int hidden : {2, 0}) {
        SetUp();
        for (int i = 0; i < 3; i++) {
            xitm it = item("bomb");
            it.rec = Rectangle{100.0f * i, 50, 16, 16};
            it.invis = i < hidden;
            levels[0].itm.push_back(it);
        }
        read("scroll of detection");
        for (const xitm &it : levels[0].itm) EXPECT_FALSE(it.invis);
        EXPECT_EQ(count(fx, "summonitem"), hidden);
        int told = 0;
        for (const xmsg &m : msg) told += m.txt == "invisible loot revealed";
        EXPECT_EQ(told, hidden);
        if (hidden) {
            // fx[1] belongs to the bomb at x 0, widened by b on each side.
            EXPECT_FLOAT_EQ(fx[1].rec.x, 0 - b);
            EXPECT_FLOAT_EQ(fx[1].rec.width, 16 + b2);
        }
        EXPECT_TRUE(said("abracadabra", YELLOW));
    }
}

// At intelligence 2, inflict takes 2 hp from each foe that can be hurt. The 2-hp foe dies and its
// 10 xp go to the hero. The 5-hp foe drops to 3 and gets a hit marker. The nodmg foe is untouched.
// The already-off foe is only marked. Unlike the other scrolls, no scrollfx is added.
TEST_F(Scrolls, InflictKillsMarksAndSkips) {
    stats.int_ = 2;
    pl.mana = 4;
    pl.xp = 0;
    struct Foe {
        std::int64_t hp;
        bool nodmg, off;
    };
    const Foe foes[] = {{2, false, false}, {5, false, false}, {1, true, false}, {1, false, true}};
    for (const Foe &f : foes) {
        xenm e{};
        e.hp = f.hp;
        e.nodmg = f.nodmg;
        e.off = f.off;
        e.xp = 10;
        levels[0].enm.push_back(e);
    }
    read("scroll of inflict");
    const auto &en = levels[0].enm;
    ASSERT_EQ(en.size(), 4u);
    EXPECT_TRUE(en[0].off);  // killed: its xp given
    EXPECT_EQ(pl.xp, 10);
    EXPECT_EQ(en[1].hp, 3);
    EXPECT_EQ(en[1].hpT, fps);
    EXPECT_FLOAT_EQ(en[1].hpY, bq3);
    EXPECT_EQ(en[2].hp, 1);  // no damage taken, no marker
    EXPECT_EQ(en[2].hpT, 0);
    EXPECT_EQ(en[3].hpT, fps);  // already dead: only marked
    EXPECT_EQ(inflictT, fps / 2);
    EXPECT_EQ(count(fx, "scrollfx"), 0);
    EXPECT_TRUE(said("take that you nasty beasts", YELLOW));
    // The boss level marks higher up.
    SetUp();
    bosson = true;
    stats.int_ = 1;
    pl.mana = 4;
    xenm boss{};
    boss.hp = 100;
    levels[0].enm = {boss};
    read("scroll of inflict");
    EXPECT_EQ(levels[0].enm[0].hp, 99);
    EXPECT_FLOAT_EQ(levels[0].enm[0].hpY, b);
    EXPECT_FLOAT_EQ(levels[0].enm[0].hpY2, b / 2);
}

// Power copies str, dex and int into the *2 fields before raising the stats. The five stats start
// at 2+1+3+1+1 = 8 and must total 25 afterwards.
TEST_F(Scrolls, PowerSavesTheCopiesAndTheEndBringsThemBack) {
    stats.str = 2;
    stats.luk = 1;
    stats.dex = 3;
    stats.int_ = 1;
    stats.per = 1;
    pl.mana = 5;
    read("scroll of power");
    EXPECT_EQ(stats.str2, 2);
    EXPECT_EQ(stats.dex2, 3);
    EXPECT_EQ(stats.int2, 1);
    EXPECT_EQ(stats.str + stats.luk + stats.dex + stats.int_ + stats.per, 25);
    EXPECT_EQ(powerT, fps * 30);
    EXPECT_EQ(fx.back().nm, "scrollfx");
    // Setting powerT to 2 makes the next pass run its end action, which restores the saved copies.
    powerT = 2;
    pass();
    EXPECT_EQ(stats.str, 2);
    EXPECT_EQ(stats.dex, 3);
    EXPECT_EQ(stats.int_, 1);
}

// Beginning costs 2 and sets the centre teleport only, on the same half-second delay as home.
TEST_F(Scrolls, BeginningSetsTheCentreTeleport) {
    pl.mana = 2;
    read("scroll of beginning");
    EXPECT_TRUE(telCntr);
    EXPECT_FALSE(telBase);
    EXPECT_EQ(teleportT, fps / 2);
    EXPECT_TRUE(said("back to the beginning", YELLOW));
}

}  // namespace
}  // namespace game
