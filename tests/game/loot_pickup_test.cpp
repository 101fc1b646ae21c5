// Taking ordinary items: off the floor (experience, the quick route, the inventory route), out of a
// chest, and out of the store room.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/loot_fixture.h"

namespace game {
namespace {

using invfix::show;
using invfix::slots;
using lootfix::texts;

class LootPickup : public lootfix::Loot {};

TEST_F(LootPickup, ExperienceFromTheFloorAndFromAChest) {
    std::int64_t lo = 1000, hi = 0;
    for (int k = 0; k < 400; k++) {
        const std::int64_t xp = pl.xp;
        msg.clear();
        if (k % 2 == 0) {
            const std::int64_t i = onfloor("xp update");
            collectinvn(i);
            EXPECT_TRUE(levels[0].itm[static_cast<std::size_t>(i)].off);
        } else {
            inchest("xp update");
            collectfromchest(0, 0);
            EXPECT_TRUE(levels[0].chst[0].itm[0].nm.empty());
        }
        const std::int64_t got = pl.xp - xp;
        lo = std::min(lo, got);
        hi = std::max(hi, got);
        ASSERT_EQ(texts(), std::vector<std::string>{std::to_string(got) + " xp added"});
        EXPECT_EQ(msg.back().col.g, GREEN.g);
    }
    EXPECT_GE(lo, 200);
    EXPECT_LE(hi, 400);
    EXPECT_LT(lo, 220);
    EXPECT_GT(hi, 380);
    const std::vector<int> s = sounds();
    EXPECT_EQ(s, std::vector<int>(400, 103)) << "the only sound";
    EXPECT_EQ(show(pl.invn), show(slots("- - - - - - - - - - - - - - - - - -"))) << "no pack, nothing placed";
}

TEST_F(LootPickup, FloorItemsTakeTheQuickRouteThenTheInventoryRoute) {
    // A dropped stack of five joins a quick slot of its name.
    pl.quik = slots("- scrap2 - -");
    upquik();
    collectinvn(onfloor("scrap", 5));
    EXPECT_EQ(show(pl.quik), "- scrap7 - -");
    EXPECT_EQ(texts().back(), "collected 5 scrap");
    EXPECT_EQ(sounds(), std::vector<int>{1});

    // Two different items in one frame with one quick slot free: the second goes to the inventory.
    pl.quik = slots("a1 b1 - c1");
    upquik();
    upinven();
    const std::int64_t i = onfloor("soda");
    const std::int64_t j = onfloor("pistol");
    collectinvn(i);
    collectinvn(j);
    EXPECT_EQ(show(pl.quik), "a1 b1 soda1 c1");
    EXPECT_EQ(pl.invn[0].nm, "pistol") << "packed to the front";
    EXPECT_EQ(texts().back(), "collected pistol");

    // A notquick item joins a quick stack of its name all the same; else it goes to the inventory.
    pl.quik = slots("battery1 - - -");
    upquik();
    collectinvn(onfloor("battery", 2));
    EXPECT_EQ(pl.quik[0].numof, 3);
    pl.quik = slots("- - - -");
    upquik();
    collectinvn(onfloor("tools"));
    EXPECT_EQ(show(pl.quik), "- - - -");
    EXPECT_EQ(pl.invn[1].nm, "tools");

    // Nothing free: refused, once a second, and the item stays.
    pl.quik = slots("a1 b1 c1 d1");
    fillInventory("battery");
    upquik();
    msg.clear();
    msgT = 0;
    sounds();
    const std::int64_t k = onfloor("soda");
    collectinvn(k);
    collectinvn(k);
    EXPECT_FALSE(levels[0].itm[static_cast<std::size_t>(k)].off);
    EXPECT_EQ(texts(), std::vector<std::string>{"inventory full > drop, stack or use"});
    EXPECT_EQ(msgT, fps);
    EXPECT_TRUE(sounds().empty());

    // A retired floor item is never taken again.
    const std::int64_t r = onfloor("drill");
    levels[0].itm[static_cast<std::size_t>(r)].off = true;
    collectart(r);
    EXPECT_FALSE(drillon);
}

TEST_F(LootPickup, PlainItemsFromAChest) {
    // Three whose name a quick slot and an inventory slot both bear: the quick slot takes them.
    pl.quik = slots("- scrap2 - -");
    pl.invn[4] = invfix::item("scrap", 5);
    upquik();
    upinven();
    inchest("scrap", 3);
    collectfromchest(0, 0);
    EXPECT_EQ(pl.quik[1].numof, 5);
    EXPECT_EQ(pl.invn[4].numof, 5);
    EXPECT_EQ(texts().back(), "collected scrap");
    EXPECT_EQ(sounds(), std::vector<int>{7});
    EXPECT_TRUE(levels[0].chst[0].itm[0].nm.empty());

    // Only the inventory bears the name.
    inchest("battery", 3);
    pl.invn[6] = invfix::item("battery", 2);
    collectfromchest(0, 0);
    EXPECT_EQ(pl.invn[6].numof, 5);

    // A notquick item with a quick slot free lands in the free inventory slot.
    pl.quik = slots("a1 b1 - c1");
    pl.invn = slots("a b c d e f g h i - j k l m n o p q");
    upquik();
    upinven();
    inchest("tools");
    collectfromchest(0, 0);
    EXPECT_EQ(pl.invn[9].nm, "tools");
    EXPECT_EQ(show(pl.quik), "a1 b1 - c1");
    EXPECT_EQ(nxInvnNum, blankint);

    // Everything full: one refusal a second, no sound, the chest keeps it.
    pl.quik = slots("a1 b1 c1 d1");
    upquik();
    upinven();
    msg.clear();
    msgT = 0;
    sounds();
    inchest("soda");
    collectfromchest(0, 0);
    collectfromchest(0, 0);
    EXPECT_EQ(levels[0].chst[0].itm[0].nm, "soda");
    EXPECT_EQ(texts(), std::vector<std::string>{"inventory full > drop, stack or use"});
    EXPECT_TRUE(sounds().empty());
}

TEST_F(LootPickup, TheStoreRoomHandsItemsOver) {
    // An ordinary stack whose name is in the inventory and a quick slot joins the inventory's.
    pl.quik = slots("scrap1 - - -");
    pl.invn[7] = invfix::item("scrap", 1);
    storeItm[2] = invfix::item("scrap", 4);
    EXPECT_TRUE(movestoreitm(2));
    EXPECT_EQ(pl.invn[7].numof, 5);
    EXPECT_EQ(pl.quik[0].numof, 1);
    EXPECT_TRUE(storeItm[2].nm.empty());

    // Else a quick stack of its name, else a free quick slot, else the first empty inventory slot.
    storeItm[2] = invfix::item("soda", 2);
    EXPECT_TRUE(movestoreitm(2));
    EXPECT_EQ(pl.quik[1].nm, "soda");
    storeItm[2] = invfix::item("soda", 1);
    EXPECT_TRUE(movestoreitm(2));
    EXPECT_EQ(pl.quik[1].numof, 3);

    // A notquick item never takes a quick slot; with the inventory full it is refused.
    fillInventory("battery");
    storeItm[3] = invfix::item("tools");
    EXPECT_FALSE(movestoreitm(3));
    EXPECT_EQ(storeItm[3].nm, "tools");
    EXPECT_EQ(show(pl.quik).substr(0, 6), "scrap1");

    // A stack of a one-of-a-kind artifact not yet owned: one applied, two kept, taken.
    pl.invn[0] = xitm{};
    upinven();
    msg.clear();
    msgT = 0;
    storeItm[4] = invfix::item("drill", 3);
    EXPECT_TRUE(movestoreitm(4));
    EXPECT_TRUE(drillon);
    EXPECT_EQ(pl.invn[0].nm, "drill");
    EXPECT_EQ(pl.invn[0].numof, 2);
    EXPECT_EQ(msgT, fps / 2);

    // Out-of-range and empty slots take nothing.
    EXPECT_FALSE(movestoreitm(-1));
    EXPECT_FALSE(movestoreitm(90));
    EXPECT_FALSE(movestoreitm(50));
}

}  // namespace
}  // namespace game
