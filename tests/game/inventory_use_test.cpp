// Item use: the potions and the timed boosts through useitm, their refusals, clamps, the
// reusable items' cool-downs and the silent default.
#include <functional>

#include "tests/game/inventory_fixture.h"

namespace game {
namespace {

using invfix::Inventory;
using invfix::item;

class InventoryUse : public Inventory {
protected:
    void SetUp() override {
        Inventory::SetUp();
        pl.hp = pl.hpmax = 7;
        pl.mana = pl.manamax = 3;
        pl.burnT = pl.poisonT = pl.freezeT = pl.resFireT = pl.resPoisT = pl.invisT = pl.armorT = 0;
        stats.str = 1;
        stats.str2 = 1;
    }
    static bool said(const std::string &txt, Color col) {
        for (const xmsg &m : msg)
            if (m.txt == txt && m.col.r == col.r && m.col.g == col.g && m.col.b == col.b) return true;
        return false;
    }
    static int markers(const char *nm) {
        int n = 0;
        for (const xfx &f : fx) n += f.nm == nm;
        return n;
    }
};

TEST_F(InventoryUse, Potions) {
    struct Row {
        const char *nm;
        std::int64_t numof;
        std::function<void()> before;
        std::function<bool()> after;  // the hero's state afterwards
        bool through;                 // false: refused, the slot untouched
        const char *txt;              // the one message added, or nullptr
        Color col;
    };
    const Row rows[] = {
        {"hp potion half", 3, [] { pl.hp = 5; }, [] { return pl.hp == 7; }, true, nullptr, RED},  // clamped
        {"hp potion half", 1, [] { pl.hp = 2; }, [] { return pl.hp == 5; }, true, nullptr, RED},
        {"hp potion quarter", 2, [] { pl.hp = 6; }, [] { return pl.hp == 7; }, true, nullptr, RED},
        {"hp potion full", 1, [] { pl.hp = 1; pl.burnT = pl.poisonT = pl.freezeT = 50; },
         [] { return pl.hp == 7 && pl.burnT == 0 && pl.poisonT == 0 && pl.freezeT == 0; }, true, nullptr, RED},
        {"hp potion half", 1, [] { pl.hp = 6; pl.burnT = 50; }, [] { return pl.hp == 7 && pl.burnT == 50; }, true,
         nullptr, RED},  // only the full potion ends burning
        {"hp potion quarter", 2, [] {}, [] { return pl.hp == 7; }, false, "hp already full", RED},
        {"hp potion full", 1, [] { pl.hp = 9; }, [] { return pl.hp == 9; }, false, "hp already full", RED},
        {"mana potion half", 1, [] { pl.mana = 2; }, [] { return pl.mana == 3; }, true, nullptr, RED},
        {"mana potion full", 1, [] { pl.mana = 0; }, [] { return pl.mana == 3; }, true, nullptr, RED},
        {"mana potion quarter", 1, [] {}, [] { return pl.mana == 3; }, false, "mana already full", RED},
        {"resist fire quarter", 1, [] { pl.burnT = 40; },
         [] { return pl.burnT == 0 && pl.resFireT == fps * 30; }, true, "flames extinguished", YELLOW},
        {"resist fire full", 1, [] { pl.burnT = 40; },
         [] { return pl.burnT == 0 && pl.resFireT == fps * 120; }, true, "flames extinguished", GREEN},
        {"resist fire half", 1, [] {}, [] { return pl.resFireT == fps * 60; }, true, nullptr, RED},
        {"resist fire full", 1, [] { pl.resFireT = 5; pl.burnT = 40; },
         [] { return pl.resFireT == 5 && pl.burnT == 40; }, false, "currently active", RED},
        {"resist poison half", 1, [] { pl.poisonT = 40; },
         [] { return pl.poisonT == 0 && pl.resPoisT == fps * 60; }, true, "poison cured", GREEN},
        {"resist poison quarter", 1, [] { pl.poisonT = 40; },
         [] { return pl.poisonT == 0 && pl.resPoisT == fps * 30; }, true, "poison cured", GREEN},
        {"invisibility full", 1, [] {}, [] { return pl.invisT == fps * 90; }, true, nullptr, RED},
        // refused while running, even when the new one would last longer
        {"invisibility full", 1, [] { pl.invisT = 5; }, [] { return pl.invisT == 5; }, false, "currently active",
         RED},
        {"armor potion full", 1, [] {}, [] { return pl.armorT == fps * 60; }, true, nullptr, RED},
        {"armor potion quarter", 1, [] {}, [] { return pl.armorT == fps * 15; }, true, nullptr, RED},
        {"armor potion half", 1, [] { pl.armorT = 1; }, [] { return pl.armorT == 1; }, false, "currently active",
         RED},
    };
    for (const Row &r : rows) {
        SetUp();
        pl.invn[2] = item(r.nm, r.numof);
        pl.invn[2].coolT = 9;
        r.before();
        useitm(2, 0);
        EXPECT_TRUE(r.after()) << r.nm;
        EXPECT_EQ(msg.size(), r.txt ? 1u : 0u) << r.nm;
        if (r.txt) {
            EXPECT_TRUE(said(r.txt, r.col)) << r.nm;
        }
        EXPECT_EQ(markers("potionfx"), r.through ? 1 : 0) << r.nm;
        if (r.through && r.numof > 1) {
            EXPECT_EQ(pl.invn[2].numof, r.numof - 1) << r.nm;
        } else if (r.through) {
            EXPECT_TRUE(pl.invn[2].nm.empty()) << r.nm;  // the whole slot emptied
            EXPECT_EQ(pl.invn[2].numof, 0) << r.nm;
            EXPECT_EQ(pl.invn[2].coolT, 0) << r.nm;
        } else {
            EXPECT_EQ(pl.invn[2].nm, r.nm);
            EXPECT_EQ(pl.invn[2].numof, r.numof) << r.nm;
            EXPECT_EQ(pl.invn[2].coolT, 9) << r.nm;
        }
    }
    // the marker sits on the hero
    SetUp();
    pl.hp = 1;
    pl.cnt = Vector2{100, 200};
    pl.quik[1] = item("hp potion quarter");
    useitm(1, 1);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_FLOAT_EQ(fx[0].rec.x, 100 - 64);
    EXPECT_FLOAT_EQ(fx[0].rec.width, 128);
    EXPECT_FLOAT_EQ(fx[0].cnt.y, 200);
    EXPECT_FLOAT_EQ(fx[0].img.y, anm[188].rec.y);
    EXPECT_TRUE(pl.quik[1].nm.empty());
}

// Every boost once from rest, then again at once: the second is refused and leaves its slot as
// it was, except the two without a test, which start again.
TEST_F(InventoryUse, BoostsStartTheirTimersAndRefuseWhileRunning) {
    struct Row {
        const char *nm;
        std::int32_t *timer;
        std::int32_t len;
        std::int32_t cool;  // cool-down put on the slot; 0: used up
        const char *txt;
        Color col;
    };
    const Row rows[] = {
        {"salt", &saltT, fps * 30, fps * 90, nullptr, RED},
        {"soda", &sodaT, fps * 30, 0, "boosted", YELLOW},
        {"boots", &bootsT, fps * 30, fps * 60, nullptr, RED},
        {"watch", &watchT, fps * 30, fps * 60, "hurry up while you can", YELLOW},
        {"pistol", &pistolT, fps * 30, 0, "attack, attack, attack!", YELLOW},
        {"turtle", &turtleT, fps * 15, 0, nullptr, RED},
        {"lollipop", &lollipopT, fps * 30, 0, "mana regeneration", GREEN},
        {"steroids", &steroidsT, fps * 30, 0, nullptr, RED},
        {"fart gas", &fartT, fps * 30, fps * 90, nullptr, RED},
        {"ice cream", &icecreamT, fps * 10, 0, "use the opportunity", YELLOW},
        {"ice lolly", &icelollyT, fps * 15, 0, "cool like a brussel sprout", YELLOW},
        {"jar of gas", &gasT, fps * 30, 0, "burn baby burn", YELLOW},
        {"jar of blood", &bloodT, fps * 30, 0, "count dracula", YELLOW},
        {"orange slice", &orangeT, fps * 30, 0, "health regeneration", GREEN},
        {"psychedelics", &psychedelicsT, fps * 60, fps * 60, nullptr, RED},
        {"television", &tvT, fps * 10, 0, nullptr, RED},
        {"flask of slug pee", &slugT, fps * 30, 0, "run like the wind", YELLOW},
        {"long range scope", &scopeT, fps, fps * 10, "enjoy the view", YELLOW},
    };
    for (const Row &r : rows) {
        SetUp();
        cam2.zoom = 2.5f;
        pl.quik[0] = item(r.nm, 2);
        useitm(0, 1);
        EXPECT_EQ(*r.timer, r.len) << r.nm;
        if (r.txt) {
            EXPECT_TRUE(said(r.txt, r.col)) << r.nm;
        }
        EXPECT_EQ(pl.quik[0].nm, r.nm);
        EXPECT_EQ(pl.quik[0].numof, r.cool ? 2 : 1) << r.nm;  // a reusable item keeps its whole stack
        EXPECT_EQ(pl.quik[0].coolT, r.cool) << r.nm;
        EXPECT_TRUE(fx.empty()) << r.nm;

        // at once again: refused, the slot untouched; the watch and the scope start again
        const bool again = r.timer == &watchT || r.timer == &scopeT;
        *r.timer -= 1;
        pl.quik[0].coolT = 3;
        msg.clear();
        useitm(0, 1);
        if (again) {
            EXPECT_EQ(*r.timer, r.len) << r.nm;
            EXPECT_EQ(pl.quik[0].coolT, r.cool) << r.nm;
        } else {
            EXPECT_EQ(*r.timer, r.len - 1) << r.nm;
            ASSERT_EQ(msg.size(), 1u) << r.nm;
            EXPECT_TRUE(said("currently active", RED)) << r.nm;
            EXPECT_EQ(pl.quik[0].coolT, 3) << r.nm;
            EXPECT_EQ(pl.quik[0].numof, r.cool ? 2 : 1) << r.nm;
        }
    }
}

TEST_F(InventoryUse, WhatTheBoostsDoBesideTheirTimers) {
    // soda heals one point below the maximum and none at it
    pl.hp = 5;
    pl.invn[0] = item("soda", 2);
    useitm(0, 0);
    EXPECT_EQ(pl.hp, 6);
    sodaT = 0;
    pl.hp = 7;
    useitm(0, 0);
    EXPECT_EQ(pl.hp, 7);
    EXPECT_TRUE(pl.invn[0].nm.empty());

    // the ice lolly puts a fire out
    pl.burnT = 90;
    pl.invn[0] = item("ice lolly");
    useitm(0, 0);
    EXPECT_EQ(pl.burnT, 0);

    // steroids save the strength they replace; a second round during power saves the 5
    stats.str = 2;
    pl.invn[0] = item("steroids", 2);
    useitm(0, 0);
    EXPECT_EQ(stats.str2, 2);
    EXPECT_EQ(stats.str, 5);
    steroidsT = 0;
    useitm(0, 0);
    EXPECT_EQ(stats.str2, 5);

    // the jar of blood stops every enemy's bleeding; on a level with none it only starts
    levels[0].enm.assign(3, xenm{});
    for (xenm &e : levels[0].enm) e.bleed = 4;
    pl.invn[0] = item("jar of blood");
    useitm(0, 0);
    for (const xenm &e : levels[0].enm) EXPECT_EQ(e.bleed, 0);
    levels.clear();
    bloodT = 0;
    pl.invn[0] = item("jar of blood");
    useitm(0, 0);
    EXPECT_EQ(bloodT, fps * 30);

    // shrimp: refused with one shell left, exactly three at none
    shrimpnum = 1;
    pl.invn[0] = item("shrimp");
    useitm(0, 0);
    EXPECT_EQ(shrimpnum, 1);
    EXPECT_EQ(pl.invn[0].numof, 1);
    shrimpnum = 0;
    useitm(0, 0);
    EXPECT_EQ(shrimpnum, 3);
    EXPECT_TRUE(pl.invn[0].nm.empty());
}

TEST_F(InventoryUse, ScopeZoomsOutAtMostToAHalf) {
    const float cases[][2] = {{2.2f, 0.5f}, {3.0f, 1.0f}, {1.0f, 0.5f}};
    for (const auto &c : cases) {
        scopeon = false;
        cam2.zoom = c[0];
        pl.invn[0] = item("long range scope");
        useitm(0, 0);
        EXPECT_FLOAT_EQ(scopeZmax, c[1]) << c[0];
        EXPECT_FLOAT_EQ(cam2Zorig, c[0]);
        EXPECT_TRUE(scopeon);
        EXPECT_EQ(scopeT, fps);
    }
}

TEST_F(InventoryUse, BootsRefusedByTheirTimerNotByTheirCoolDown) {
    pl.quik[2] = item("boots");
    bootsT = 10;
    pl.quik[2].coolT = 500;
    useitm(2, 1);
    EXPECT_EQ(pl.quik[2].coolT, 500);
    EXPECT_EQ(bootsT, 10);
    bootsT = 0;  // the boon ended, the slot still cools: a number key goes through
    useitm(2, 1);
    EXPECT_EQ(bootsT, fps * 30);
    EXPECT_EQ(pl.quik[2].coolT, fps * 60);
}

TEST_F(InventoryUse, NamesWithoutACaseAreUsedUpSilently) {
    struct Row {
        const char *nm;
        std::int64_t numof;
        std::int64_t left;  // -1: the slot ends empty
    };
    const Row rows[] = {{"scrap", 4, 3}, {"scrap", 1, -1}, {"HP POTION HALF", 2, 1}, {"", 0, -1}};
    for (const Row &r : rows) {
        SetUp();
        pl.invn[5] = item(r.nm, r.numof);
        pl.invn[5].coolT = 12;
        pl.hp = 3;
        useitm(5, 0);
        EXPECT_TRUE(msg.empty()) << r.nm;
        EXPECT_TRUE(fx.empty()) << r.nm;
        EXPECT_EQ(pl.hp, 3) << r.nm;
        if (r.left < 0) {
            EXPECT_TRUE(pl.invn[5].nm.empty()) << r.nm;
            EXPECT_EQ(pl.invn[5].coolT, 0) << r.nm;
        } else {
            EXPECT_EQ(pl.invn[5].numof, r.left) << r.nm;
        }
    }
    // a stack of none or fewer is emptied by a use that goes through
    SetUp();
    pl.hp = 3;
    pl.invn[0] = item("hp potion quarter", 0);
    useitm(0, 0);
    EXPECT_EQ(pl.hp, 4);
    EXPECT_TRUE(pl.invn[0].nm.empty());
    // an index outside the list is ignored
    useitm(99, 0);
    useitm(-1, 1);
    EXPECT_TRUE(msg.empty());
}

}  // namespace
}  // namespace game
