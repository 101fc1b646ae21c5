// The artifact rows whose numbers matter: attributes and their saved copies, the critical-hit level
// from 0, speeds, slots, the medikit, the timers, the boss items and the space helmet's price cut,
// one at a time and as stacks.
#include <string>
#include <vector>

#include "tests/game/loot_fixture.h"

namespace game {
namespace {

using lootfix::countNamed;
using lootfix::texts;

class LootRows : public lootfix::Loot {};

TEST_F(LootRows, CountersAttributesAndFlagsStopAtTheirCaps) {
    struct Case {
        const char *nm;
        int applied;  // how many take effect, one at a time, in a new run
    };
    for (const Case &k : {Case{"garlic", 12}, Case{"mugging", 6}, Case{"basketball", 10}, Case{"mug of tea", 2},
                          Case{"ninja star", 2}, Case{"throwing knife", 8}, Case{"candy cane", 12},
                          Case{"pearl", 5}, Case{"magicians hat", 5}, Case{"sneakers", 4}, Case{"weapon case", 4},
                          Case{"medikit", 1}, Case{"space helmet", 4}, Case{"dice", 4}, Case{"brain", 4},
                          Case{"sunglasses", 6}, Case{"drill", 1}, Case{"rollo", 1}, Case{"backpack", 9}}) {
        SCOPED_TRACE(k.nm);
        makeplayer();
        lootfix::clearArtifacts();
        int applied = 0;
        while (applied < 50 && !applyart(k.nm)) applied++;
        EXPECT_EQ(applied, k.applied);
    }
    // A name without a row changes nothing and is not at the maximum.
    EXPECT_FALSE(applyart("battery"));
    EXPECT_FALSE(applyart("Drill")) << "names compare exactly";
}

TEST_F(LootRows, AttributesKeepTheirSavedCopyAndSunglassesCountFromZero) {
    stats.luk = stats.luk2 = 4;
    EXPECT_FALSE(applyart("dice"));
    EXPECT_EQ(stats.luk, 5);
    EXPECT_EQ(stats.luk2, 5);
    EXPECT_TRUE(applyart("dice"));
    EXPECT_EQ(stats.luk, 5);

    // The hero starts a run with no critical hits; six pairs reach the cap of six.
    ASSERT_EQ(stats.crit, 0);
    ASSERT_EQ(stats.crit2, 6);
    for (int k = 1; k <= 6; k++) {
        EXPECT_FALSE(applyart("sunglasses"));
        EXPECT_EQ(stats.crit, k);
    }
    EXPECT_TRUE(applyart("sunglasses"));

    // A stack of dumbbells while a boost holds strength at 5: all of it kept.
    stats.str = 5;
    stats.str2 = 2;
    const std::int64_t i = onfloor("dumbbell", 3);
    collectart(i);
    EXPECT_EQ(countNamed(pl.invn, "dumbbell"), 3);
    EXPECT_EQ(stats.str2, 2);
}

TEST_F(LootRows, SneakersRaiseSpeedOneAtATimeAndClampAsAStack) {
    pl.spd2 = pl.spd = pl.spdmax;
    EXPECT_FALSE(applyart("sneakers"));
    EXPECT_EQ(sneakersnum, 1);
    EXPECT_EQ(pl.spd2, pl.spdmax);

    sneakersnum = 0;
    pl.spd2 = pl.spd = 7;
    pl.spdmax = 12;
    collectart(onfloor("sneakers", 2));
    EXPECT_EQ(sneakersnum, 2);
    EXPECT_EQ(pl.spd2, 9);
    EXPECT_EQ(pl.spd, 9);
    collectart(onfloor("sneakers", 3));
    EXPECT_EQ(sneakersnum, 4);
    EXPECT_EQ(countNamed(pl.art, "sneakers"), 4);
    EXPECT_EQ(countNamed(pl.invn, "sneakers"), 1);
    EXPECT_EQ(pl.spd2, 12);
    EXPECT_EQ(pl.spd, 12);
}

TEST_F(LootRows, BackpacksAndWeaponCasesAddSlots) {
    pl.invn.resize(26);
    upinven();
    EXPECT_FALSE(applyart("backpack"));
    EXPECT_EQ(pl.invn.size(), 27u);
    msg.clear();
    EXPECT_TRUE(applyart("backpack"));
    EXPECT_EQ(texts(), std::vector<std::string>{"inventory max"});

    // Three at 26 slots: one fits, two are kept.
    pl.invn.resize(26);
    upinven();
    msg.clear();
    pl.art.clear();
    collectart(onfloor("backpack", 3));
    EXPECT_EQ(pl.invn.size(), 27u);
    EXPECT_EQ(countNamed(pl.art, "backpack"), 1);
    EXPECT_EQ(countNamed(pl.invn, "backpack"), 2);
    EXPECT_EQ(texts().front(), "inventory max");

    // Six weapon cases: four slots, four recorded, two kept.
    const std::size_t weaps = pl.weaps.size();
    collectart(onfloor("weapon case", 6));
    EXPECT_EQ(pl.weaps.size(), weaps + 4);
    EXPECT_EQ(weaponcasenum, 4);
    EXPECT_EQ(countNamed(pl.art, "weapon case"), 4);
    EXPECT_EQ(countNamed(pl.invn, "weapon case"), 2);
}

TEST_F(LootRows, TheMedikitCountsFromTheFloorButNotFromAChestOrTheInventory) {
    inchest("medikit");
    collectfromchest(0, 0);
    EXPECT_TRUE(medikiton);
    EXPECT_EQ(medikitnum, 0);
    EXPECT_EQ(texts().back(), "collected artifact medikit");

    medikiton = false;  // its revive spent
    pl.invn[2] = invfix::item("medikit");
    upInvenClearArt();
    EXPECT_TRUE(medikiton) << "armed again: still not counted";
    EXPECT_EQ(medikitnum, 0);

    medikiton = false;
    collectart(onfloor("medikit"));
    EXPECT_TRUE(medikiton);
    EXPECT_EQ(medikitnum, 1);
    medikiton = false;
    EXPECT_TRUE(applyart("medikit")) << "once counted, every later one is at the maximum";
    EXPECT_TRUE(applyartkept("medikit"));
    EXPECT_FALSE(medikiton);

    // A stack of two in a new run: one counted and armed, one kept.
    medikitnum = 0;
    pl.art.clear();
    collectart(onfloor("medikit", 2));
    EXPECT_EQ(medikitnum, 1);
    EXPECT_TRUE(medikiton);
    EXPECT_EQ(countNamed(pl.art, "medikit"), 1);
}

TEST_F(LootRows, TimersOfTheDevices) {
    const std::int32_t traps[] = {600, 480, 360, 240, 120};
    for (std::int32_t t : traps) {
        beartrapT = 5;
        EXPECT_FALSE(applyart("bear trap"));
        EXPECT_EQ(beartrapT, t);
    }
    beartrapT = 5;
    EXPECT_TRUE(applyart("bear trap"));
    EXPECT_EQ(beartrapT, 5);

    flamingoT = 0;
    applyart("flamingo");
    EXPECT_EQ(flamingoT, 90);
    applyart("flamingo");
    EXPECT_EQ(flamingoT, 90) << "a running flame countdown is left alone";
    flamingoT = 0;
    applyart("flamingo");
    EXPECT_EQ(flamingoT, 30);

    applyart("gas mask");
    EXPECT_EQ(gasmaskT, 420);

    // A stack: the follow-up once, with the new count.
    beartrapnum = 0;
    collectart(onfloor("bear trap", 3));
    EXPECT_EQ(beartrapT, 360);
}

TEST_F(LootRows, BossItemsTakeEffectOnceByEveryWay) {
    // One ice crystal: five seconds to its first ring from the floor, a chest or the inventory;
    // a stack, seven.
    applyart("ice crystal");
    EXPECT_EQ(icecrystalT, 300);
    icecrystal = false;
    inchest("ice crystal", 2);
    collectfromchest(0, 0);
    EXPECT_EQ(icecrystalT, 420);
    EXPECT_EQ(countNamed(pl.art, "ice crystal"), 1);
    EXPECT_EQ(countNamed(pl.invn, "ice crystal"), 1);

    inchest("spinna");
    collectfromchest(0, 0);
    EXPECT_EQ(spinnaT, 420);

    // Rollo and batty: one more hit point each, once.
    pl.hp = 5;
    pl.hpmax = 7;
    pl.invn[0] = invfix::item("rollo");
    upInvenClearArt();
    EXPECT_TRUE(rollo);
    EXPECT_EQ(pl.hp, 6);
    EXPECT_EQ(pl.hpmax, 8);
    collectart(onfloor("rollo"));
    EXPECT_EQ(pl.hpmax, 8);
    EXPECT_EQ(countNamed(pl.invn, "rollo"), 1);

    // The zombie head costs a hit point of the maximum, and of the hit points only at full health.
    pl.hp = pl.hpmax = 7;
    collectart(onfloor("zombie head"));
    EXPECT_EQ(zombienum, 2);
    EXPECT_EQ(pl.hp, 6);
    EXPECT_EQ(pl.hpmax, 6);
    zombiehead = false;
    pl.hp = 4;
    pl.hpmax = 7;
    storeItm[0] = invfix::item("zombie head");
    EXPECT_TRUE(movestoreitm(0));
    EXPECT_EQ(pl.hp, 4);
    EXPECT_EQ(pl.hpmax, 6);
    zombiehead = false;
    pl.hp = pl.hpmax = 7;
    pl.art.clear();
    collectart(onfloor("zombie head", 2));
    EXPECT_EQ(pl.hp, 6);
    EXPECT_EQ(pl.hpmax, 6);
    EXPECT_EQ(countNamed(pl.art, "zombie head"), 1);

    // The ring of vine lifts one hit point to two.
    pl.hp = 1;
    applyart("ring of vine");
    EXPECT_EQ(pl.hp, 2);
    vineRing = false;
    pl.hp = 3;
    applyart("ring of vine");
    EXPECT_EQ(pl.hp, 3);
}

TEST_F(LootRows, SpaceHelmetsCutPricesOfTheCrateEconomy) {
    itmlist[0].cost = 35;
    itmlist[0].nocrate = false;
    itmlist[1].cost = 100;
    itmlist[1].nocrate = false;
    itmlist[2].cost = 34;
    itmlist[2].nocrate = false;
    itmlist[3].cost = 100;
    itmlist[3].nocrate = true;
    inchest("space helmet");
    collectfromchest(0, 0);
    EXPECT_EQ(itmlist[0].cost, 10);
    EXPECT_EQ(itmlist[1].cost, 75);
    EXPECT_EQ(itmlist[2].cost, 34);
    EXPECT_EQ(itmlist[3].cost, 100);

    // Five more: three cuts (75 to 50 to 25, which is below 35 and cut no further), three
    // recorded, two kept.
    pl.art.clear();
    collectart(onfloor("space helmet", 5));
    EXPECT_EQ(spacehelmetnum, 4);
    EXPECT_EQ(itmlist[1].cost, 25);
    EXPECT_EQ(countNamed(pl.art, "space helmet"), 3);
    EXPECT_EQ(countNamed(pl.invn, "space helmet"), 2);
    itmlist[1].cost = 100;
    EXPECT_TRUE(applyart("space helmet"));
    EXPECT_EQ(itmlist[1].cost, 100);
}

TEST_F(LootRows, TheWeaponCaseFromTheInventoryAddsItsSlot) {
    const std::size_t weaps = pl.weaps.size();
    storeItm[0] = invfix::item("weapon case");
    EXPECT_TRUE(movestoreitm(0));
    EXPECT_EQ(pl.weaps.size(), weaps + 1);
    EXPECT_EQ(weaponcasenum, 1);
    EXPECT_EQ(countNamed(pl.art, "weapon case"), 1);
    EXPECT_EQ(countNamed(pl.invn, "weapon case"), 0);
}

TEST_F(LootRows, CandyCanesCountOnFromFour) {
    candycanenum = 4;  // as at program start
    applyart("candy cane");
    EXPECT_EQ(candycanenum, 5);
}

}  // namespace
}  // namespace game
