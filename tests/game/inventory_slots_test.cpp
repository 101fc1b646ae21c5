// Item slots: the merges, the compaction, the quick-to-inventory move, the cursors and the
// searches; then the slot tick, paused and unpaused.
#include "tests/game/inventory_fixture.h"

namespace game {
namespace {

using invfix::Inventory;
using invfix::show;
using invfix::slots;

class InventorySlots : public Inventory {};

// One table over the slot operations. A row gives the quick slots, the inventory and the store
// room before and after, and nxInvnNum before and after; "" leaves a list out of the row (it
// must come out as it went in).
TEST_F(InventorySlots, SlotOperationsAndTheCursor) {
    enum Op { opStack, opPack, opStackPack, opFind, opStackStore, opMove0, opMove1 };
    struct Row {
        Op op;
        const char *quik, *invn, *store;
        std::int64_t cursor;
        const char *quikAfter, *invnAfter, *storeAfter;
        std::int64_t cursorAfter;
    };
    const std::string e18 = "- - - - - - - - - - - - - - - - - -";
    const char *const E = e18.c_str();
    const Row rows[] = {
        // each name's lowest slot takes every count of it; emptied slots stay where they were,
        // and the cursor names the LAST empty slot
        {opStack, "", "a2 b1 a3 - a1 -", "", 0, "", "a6 b1 - - - -", "", 5},
        {opStackPack, "", "a2 b1 a3 - a1 -", "", 0, "", "a6 b1 - - - -", "", 5},
        {opStack, "", "x1 y2 x1 y3 z1", "", 0, "", "x2 y5 - - z1", "", 3},
        // nothing to merge: untouched, only the cursor moves
        {opStack, "", "a1 b2 c3 -", "", 0, "", "a1 b2 c3 -", "", 3},
        // compacting keeps the order
        {opPack, "", "- c2 - d5", "", 0, "", "c2 d5 - -", "", 3},
        // full and empty inventories
        {opStack, "", "a1 b1 c1", "", 0, "", "a1 b1 c1", "", blankint},
        {opPack, "", "a1 b1 c1", "", 0, "", "a1 b1 c1", "", blankint},
        {opFind, "", "a1 b1 c1", "", 0, "", "a1 b1 c1", "", blankint},
        {opFind, "", E, "", 0, "", E, "", 17},
        {opStack, "", E, "", 0, "", E, "", 17},
        {opPack, "", E, "", 0, "", E, "", 17},
        // the store room merges the same way and leaves the cursor alone
        {opStackStore, "", "a1 -", "x2 - y1 x3 -", 0, "", "a1 -", "x5 - y1 - -", 0},
        // a quick slot joins the first inventory stack of its name
        {opMove0, "p3 - - -", "a1 b1 c1 - p2 -", "", 3, "- - - -", "a1 b1 c1 - p5 -", "", 3},
        // without one it goes whole to the cursor's slot, and the cursor becomes the last empty
        {opMove1, "- p3 - -", "a1 - - -", "", 1, "- - - -", "a1 p3 - -", "", 3},
        // a full inventory without a stack of its name: the item stays where it is
        {opMove0, "p3 - - -", "a1 b1", "", blankint, "p3 - - -", "a1 b1", "", blankint},
    };
    int n = 0;
    for (const Row &r : rows) {
        n++;
        pl.quik = slots(*r.quik ? r.quik : "q1 - r1 -");
        pl.invn = slots(r.invn);
        storeItm = slots(*r.store ? r.store : "s1 - s2");
        const std::string quik0 = show(pl.quik), store0 = show(storeItm);
        nxInvnNum = r.cursor;
        switch (r.op) {
        case opStack: stack(); break;
        case opPack: pack(); break;
        case opStackPack:
            stack();
            pack();
            break;
        case opFind: findnxinvnum(); break;
        case opStackStore: stackStore(); break;
        case opMove0: movequik2invn(0); break;
        case opMove1: movequik2invn(1); break;
        }
        EXPECT_EQ(show(pl.quik), *r.quikAfter ? r.quikAfter : quik0) << "row " << n;
        EXPECT_EQ(show(pl.invn), r.invnAfter) << "row " << n;
        EXPECT_EQ(show(storeItm), *r.storeAfter ? r.storeAfter : store0) << "row " << n;
        EXPECT_EQ(nxInvnNum, r.cursorAfter) << "row " << n;
    }
}

TEST_F(InventorySlots, MergesAndMovesKeepEveryOtherField) {
    // pack moves whole records: cool-downs and flags travel with the item
    pl.invn = slots("- c2 - d1");
    pl.invn[1].coolT = 40;
    pl.invn[3].notquick = true;
    pack();
    EXPECT_EQ(pl.invn[0].coolT, 40);
    EXPECT_TRUE(pl.invn[1].notquick);
    EXPECT_EQ(pl.invn[2].coolT, 0);

    // a skipped merge leaves even a lone empty slot's leftovers alone
    pl.invn = slots("a1 - b1");
    pl.invn[1].numof = 9;
    stack();
    EXPECT_EQ(pl.invn[1].numof, 9);

    // a slot a pickup emptied and marked counts as merged already, and ends cleared
    pl.invn = slots("a1 - a2 -");
    pl.invn[1].off = true;
    stack();
    EXPECT_EQ(show(pl.invn), "a3 - - -");
    for (const xitm &s : pl.invn) EXPECT_FALSE(s.off);

    // the store room's merge keeps the fields of the slot that takes the sum
    storeItm = slots("x2 - y1 x3 -");
    storeItm[0].coolT = 5;
    nxQuikNum = 2;
    stackStore();
    EXPECT_EQ(storeItm[0].coolT, 5);
    EXPECT_EQ(nxQuikNum, 2);
}

TEST_F(InventorySlots, QuickSlotMovesWhole) {
    pl.quik = slots("- p3 - -");
    pl.quik[1].coolT = 77;
    pl.invn = slots("a1 - - -");
    nxInvnNum = 1;
    movequik2invn(1);
    EXPECT_EQ(pl.invn[1].coolT, 77);  // cool-down and all
    EXPECT_EQ(pl.quik[1].coolT, 0);   // the quick slot is cleared, not just renamed
}

TEST_F(InventorySlots, SearchesByName) {
    pl.quik = slots("a1 - b1 -");
    EXPECT_EQ(checkQuikSameItm(invfix::item("b")), std::make_pair(true, std::int64_t{2}));
    EXPECT_EQ(checkQuikSameItm(xitm{}), std::make_pair(true, std::int64_t{1}));  // the first empty slot
    pl.quik = slots("a1 b1 c1 d1");
    EXPECT_EQ(checkQuikSameItm(xitm{}), std::make_pair(false, std::int64_t{0}));
    EXPECT_EQ(checkQuikSameItm(invfix::item("z")), std::make_pair(false, std::int64_t{0}));

    pl.invn = slots("x1 y1 y2");
    EXPECT_EQ(checkInvnSameItm(invfix::item("y")), std::make_pair(true, std::int64_t{1}));

    pl.art.clear();
    EXPECT_EQ(foundsameart("garlic"), std::make_pair(std::int64_t{0}, false));
    EXPECT_EQ(checkArtSameItm(invfix::item("garlic")), std::make_pair(false, std::int64_t{0}));
    pl.art = slots("ring garlic garlic");
    EXPECT_EQ(foundsameart("garlic"), std::make_pair(std::int64_t{1}, true));
    EXPECT_EQ(checkArtSameItm(invfix::item("garlic")), std::make_pair(true, std::int64_t{1}));
}

TEST_F(InventorySlots, ChestSlotsOnlyOfAChestThatIsThere) {
    xchst c{};
    c.itm = slots("a1 b1 c1");
    levels[0].chst.push_back(c);
    EXPECT_EQ(checkChestSlots(), std::make_pair(false, std::int64_t{0}));  // full
    levels[0].chst[0].itm = slots("- b1 -");
    EXPECT_EQ(checkChestSlots(), std::make_pair(true, std::int64_t{0}));
    inchest = true;
    EXPECT_TRUE(atchest());

    // the flag left over from a level with a chest: this level has none, so nobody is at one
    levels[0].chst.clear();
    EXPECT_EQ(checkChestSlots(), std::make_pair(false, std::int64_t{0}));
    EXPECT_FALSE(atchest());
    levels.clear();
    EXPECT_EQ(checkChestSlots(), std::make_pair(false, std::int64_t{0}));
    EXPECT_FALSE(atchest());
    inchest = false;
}

TEST_F(InventorySlots, TickCountsCoolDownsOnlyWhileTheWorldRuns) {
    pl.quik = slots("a1 - b1 c1");
    pl.quik[2].coolT = 5;
    pl.quik[3].coolT = 1;
    pl.invn = slots("d1 e1 -");
    pl.invn[0].coolT = 3;
    frames = 1;
    upquik();
    upinven();
    EXPECT_EQ(nxQuikNum, 1);
    EXPECT_EQ(nxInvnNum, 2);  // the FIRST empty slot, unlike findnxinvnum
    EXPECT_EQ(pl.quik[2].coolT, 4);
    EXPECT_EQ(pl.quik[3].coolT, 0);
    upquik();
    EXPECT_EQ(pl.quik[3].coolT, 0);  // never below 0
    pause = true;
    for (int i = 0; i < 10; i++) {
        upquik();
        upinven();
    }
    EXPECT_EQ(pl.quik[2].coolT, 3);
    EXPECT_EQ(pl.invn[0].coolT, 2);

    // full lists have no next slot; a grown inventory's new slot is found like any other
    pl.quik = slots("a1 b1 c1 d1");
    pl.invn = slots("a1 b1 c1");
    upquik();
    upinven();
    EXPECT_EQ(nxQuikNum, blankint);
    EXPECT_EQ(nxInvnNum, blankint);
    pl.invn.push_back(xitm{});
    upinven();
    EXPECT_EQ(nxInvnNum, 3);
}

TEST_F(InventorySlots, PotionIconsStepEverySixthFrameAlsoPaused) {
    const xanim half = anm[6];  // "hp potion half"
    pl.quik.assign(4, xitm{});
    pl.quik[0] = invfix::item("hp potion half");
    pl.quik[1] = invfix::item("scrap");
    const float scrapX = pl.quik[1].img.x;
    pl.quik[0].img.x = half.X + half.frames * half.W;  // its last picture, 240
    ASSERT_FLOAT_EQ(pl.quik[0].img.x, 240);
    pause = true;
    frames = 7;
    upquik();
    EXPECT_FLOAT_EQ(pl.quik[0].img.x, 240);  // not a sixth frame
    frames = 12;
    upquik();
    EXPECT_FLOAT_EQ(pl.quik[0].img.x, 128);  // wraps to its own strip's start, not 256
    frames = 18;
    upquik();
    EXPECT_FLOAT_EQ(pl.quik[0].img.x, 144);
    EXPECT_FLOAT_EQ(pl.quik[1].img.x, scrapX);  // no other item is animated

    // one cycle: eight pictures, six frames each
    float seen = pl.quik[0].img.x;
    for (frames = 19; frames <= 18 + 48; frames++) upquik();
    EXPECT_FLOAT_EQ(pl.quik[0].img.x, seen);
}

TEST_F(InventorySlots, HighestWeaponDamage) {
    struct Row {
        const char *wp1;
        std::int64_t dmg1;
        const char *wp2;
        std::int64_t dmg2;
        std::vector<std::int64_t> backpack;
        std::int64_t expect;
    };
    const Row rows[] = {
        {"", 9, "", 9, {}, 0},                    // an empty held slot never counts
        {"", 9, "b", 3, {0, 0}, 3},
        {"a", 2, "b", 3, {5, 1}, 5},            // a backpack slot counts whatever its name
        {"a", 4, "", 0, {}, 4},
    };
    for (const Row &r : rows) {
        pl.wp1 = xweap{};
        pl.wp1.nm = r.wp1;
        pl.wp1.dmg = r.dmg1;
        pl.wp2 = xweap{};
        pl.wp2.nm = r.wp2;
        pl.wp2.dmg = r.dmg2;
        pl.weaps.clear();
        for (std::int64_t d : r.backpack) {
            xweap w{};
            w.dmg = d;
            pl.weaps.push_back(w);
        }
        upinven();
        EXPECT_EQ(maxWeapDmg, r.expect) << r.wp1 << r.dmg1 << " " << r.wp2 << r.dmg2;
    }
}

}  // namespace
}  // namespace game
