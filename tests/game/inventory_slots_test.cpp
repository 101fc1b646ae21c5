// Item slots: the merges, the compaction, the quick-to-inventory move, the cursors and the
// searches; then the slot tick, paused and unpaused.
#include "tests/game/inventory_fixture.h"

namespace game {
namespace {

using invfix::Inventory;
using invfix::show;
using invfix::slots;

class InventorySlots : public Inventory {};

TEST_F(InventorySlots, StackPackAndTheCursor) {
    enum Op { opStack, opPack, opStackPack, opFind };
    struct Row {
        const char *before;
        Op op;
        const char *after;
        std::int64_t cursor;
    };
    const std::string empty18 = "- - - - - - - - - - - - - - - - - -";
    const Row rows[] = {
        // each name's lowest slot takes every count of it; emptied slots stay where they were
        {"a2 b1 a3 - a1 -", opStack, "a6 b1 - - - -", 5},
        {"a2 b1 a3 - a1 -", opStackPack, "a6 b1 - - - -", 5},
        {"x1 y2 x1 y3 z1", opStack, "x2 y5 - - z1", 3},
        // nothing to merge: untouched, only the cursor moves
        {"a1 b2 c3 -", opStack, "a1 b2 c3 -", 3},
        // compacting keeps the order; the cursor names the LAST empty slot
        {"- c2 - d5", opPack, "c2 d5 - -", 3},
        {"a1 b1 c1", opStack, "a1 b1 c1", blankint},
        {"a1 b1 c1", opPack, "a1 b1 c1", blankint},
        {"a1 b1 c1", opFind, "a1 b1 c1", blankint},
        {empty18.c_str(), opFind, empty18.c_str(), 17},
        {empty18.c_str(), opStack, empty18.c_str(), 17},
        {empty18.c_str(), opPack, empty18.c_str(), 17},
    };
    for (const Row &r : rows) {
        pl.invn = slots(r.before);
        nxInvnNum = -5;
        switch (r.op) {
        case opStack: stack(); break;
        case opPack: pack(); break;
        case opStackPack:
            stack();
            pack();
            break;
        case opFind: findnxinvnum(); break;
        }
        EXPECT_EQ(show(pl.invn), r.after) << r.before << " op " << r.op;
        EXPECT_EQ(nxInvnNum, r.cursor) << r.before << " op " << r.op;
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

    // the store room merges the same way; no cursor is touched
    storeItm = slots("x2 - y1 x3 -");
    storeItm[0].coolT = 5;
    nxInvnNum = 4;
    nxQuikNum = 2;
    stackStore();
    EXPECT_EQ(show(storeItm), "x5 - y1 - -");
    EXPECT_EQ(storeItm[0].coolT, 5);
    EXPECT_EQ(nxInvnNum, 4);
    EXPECT_EQ(nxQuikNum, 2);
}

TEST_F(InventorySlots, QuickSlotMovesIntoTheInventory) {
    struct Row {
        const char *quik;
        const char *invn;
        std::int64_t cursor;  // nxInvnNum before the move
        const char *quikAfter;
        const char *invnAfter;
        std::int64_t cursorAfter;
    };
    const Row rows[] = {
        // joins the first stack of its name
        {"p3 - - -", "a1 b1 c1 - p2 -", 3, "- - - -", "a1 b1 c1 - p5 -", 3},
        // no stack: the whole record goes to the cursor's slot, then the cursor is the last empty
        {"- p3 - -", "a1 - - -", 1, "- - - -", "a1 p3 - -", 3},
        // a full inventory with no stack: the item stays where it is
        {"p3 - - -", "a1 b1", blankint, "p3 - - -", "a1 b1", blankint},
    };
    for (const Row &r : rows) {
        pl.quik = slots(r.quik);
        pl.invn = slots(r.invn);
        std::int64_t from = 0;
        while (pl.quik[static_cast<std::size_t>(from)].nm.empty()) from++;
        pl.quik[static_cast<std::size_t>(from)].coolT = 77;
        nxInvnNum = r.cursor;
        movequik2invn(from);
        EXPECT_EQ(show(pl.quik), r.quikAfter) << r.quik;
        EXPECT_EQ(show(pl.invn), r.invnAfter) << r.quik;
        EXPECT_EQ(nxInvnNum, r.cursorAfter) << r.quik;
    }
    // the record moved whole, cool-down included
    pl.quik = slots("- p3 - -");
    pl.quik[1].coolT = 77;
    pl.invn = slots("a1 - - -");
    nxInvnNum = 1;
    movequik2invn(1);
    EXPECT_EQ(pl.invn[1].coolT, 77);
    EXPECT_EQ(pl.quik[1].coolT, 0);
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
