// The store room without a window: its frames run with the cursor and clicks set directly,
// moving items both ways, "store all", "stack", "pack", the close box, the quick row's place,
// and the two item menus with the info panel.
#include <cmath>

#include "tests/game/loot_fixture.h"

namespace game {
namespace {

using invfix::item;
using invfix::show;
using lootfix::countNamed;
using lootfix::texts;

inline auto keepStore() {
    return Keep(storeon, inMenuOn, inMenuOn2, invenInfo, weapInfon, inWeapMenuOn, inMenuItm, inMenuRec, inMenuExitT,
                invInfoT, invDisTxtT, clickT, storetxT, inpL, inpR, cursorV2, cursorV2Strucs, cnt, storeRec,
                optionsRec, bgpix, mouseoff, nxStoreNum);
}

Vector2 mid(Rectangle r) { return Vector2{r.x + r.width / 2, r.y + r.height / 2}; }

class StoreRoom : public lootfix::Loot {
protected:
    void SetUp() override {
        lootfix::Loot::SetUp();
        cnt = Vector2{960, 540};
        storeRec = Rectangle{cnt.x - 640, 0, 1280, 2160};
        optionsRec = Rectangle{cnt.x - 320, 0, 640, 1080};
        storeon = true;
        closemenus();
        inMenuExitT = invInfoT = clickT = storetxT = 0;
        inpL = inpR = mouseoff = false;
        bgpix.clear();
        cursorV2 = Vector2{10, 10};  // left of the centre: menus open right of their cell
        cursorV2Strucs = Vector2{-1000, -1000};
    }

    static Rectangle invcell(std::size_t i) { return storecellrec(storelayout().invY, i); }
    static Rectangle quickcell(std::size_t i) { return storecellrec(storelayout().quickY, i); }
    static Rectangle storecell_(std::size_t i) { return storecellrec(storelayout().storeY, i); }
    static Rectangle closebox() {
        const float h = storebarh;
        return Rectangle{storeRec.x + 1280 - h + 16, storeRec.y + b / 2 + 16, h - 32, h - 32};
    }
    // Row k of the open menu.
    static Rectangle menurow(int k) {
        return Rectangle{inMenuRec.x, std::floor(inMenuRec.y) + 10 + static_cast<float>(k * (tx3 + 4)),
                         inMenuRec.width, static_cast<float>(tx3 + 4)};
    }

    // One store-room frame; the update pass then counts the click cool-down down.
    static void frame() {
        drawStore();
        inpL = inpR = false;
        if (clickT > 0) clickT--;
    }
    static void click(Rectangle r, bool right = false) {
        cursorV2Strucs = mid(r);
        (right ? inpR : inpL) = true;
        frame();
    }
    static void cooldown() {
        while (clickT > 0) frame();
    }
    // Opens the menu of an inventory (inv) or store cell, then clicks its row k.
    static void menuaction(bool inv, std::size_t slot, int k) {
        cooldown();
        click(inv ? invcell(slot) : storecell_(slot), true);
        ASSERT_TRUE(inv ? inMenuOn2 : inMenuOn);
        click(menurow(k));
    }
    // Distinct names in every store slot.
    static void fillStore() {
        for (std::size_t i = 0; i < storeItm.size(); i++) storeItm[i] = item("thing" + std::to_string(i), 1);
    }

    decltype(keepStore()) keepStore_ = keepStore();
};

TEST_F(StoreRoom, ItemsMoveBothWays) {
    storeItm[5] = item("bomb", 2);
    storeItm[8] = item("map", 1);
    storeItm[8].notquick = true;
    pl.invn[0] = item("bomb", 3);
    pl.quik[1] = item("hp potion quarter", 1);

    click(invcell(0));  // onto the stack of its name, though slot 0 is free
    EXPECT_EQ(storeItm[5].numof, 5);
    EXPECT_TRUE(pl.invn[0].nm.empty());
    EXPECT_FALSE(storeItm[8].notquick);  // a stored map may go into a quick slot again
    click(quickcell(1));  // into the first free slot
    EXPECT_EQ(storeItm[0].nm, "hp potion quarter");
    EXPECT_TRUE(pl.quik[1].nm.empty());
    EXPECT_EQ(sounds(), (std::vector<int>{18, 18}));

    click(storecell_(5));
    EXPECT_TRUE(storeItm[5].nm.empty());
    EXPECT_EQ(countNamed(pl.invn, "bomb") + countNamed(pl.quik, "bomb"), 5);
    EXPECT_EQ(sounds(), std::vector<int>{18});
    EXPECT_EQ(storetxT, 2 * fps);  // the hovered item's name shows
}

TEST_F(StoreRoom, RefusedMovesLeaveBothSides) {
    fillStore();
    pl.invn[2] = item("bomb", 1);
    click(invcell(2));
    EXPECT_EQ(pl.invn[2].nm, "bomb");
    EXPECT_EQ(sounds(), std::vector<int>{43});

    for (std::size_t i = 0; i < pl.invn.size(); i++) pl.invn[i] = item("held" + std::to_string(i), 1);
    for (std::size_t i = 0; i < pl.quik.size(); i++) pl.quik[i] = item("quick" + std::to_string(i), 1);
    click(storecell_(7));
    EXPECT_EQ(storeItm[7].nm, "thing7");
    EXPECT_EQ(sounds(), std::vector<int>{43});
    EXPECT_EQ(storetxT, 2 * fps);
}

TEST_F(StoreRoom, StoreAllPlacesWhatFitsAndRefusesTheRest) {
    click(storelayout().storeall);  // nothing to store
    EXPECT_EQ(sounds(), std::vector<int>{18});

    fillStore();
    storeItm[40] = item("bomb", 1);
    storeItm[10] = storeItm[20] = xitm{};
    pl.invn[0] = item("bomb", 2);
    pl.invn[3] = item("a", 1);
    pl.invn[4] = item("b", 1);
    pl.invn[6] = item("c", 1);
    click(storelayout().storeall);
    EXPECT_EQ(storeItm[40].numof, 3);
    EXPECT_EQ(storeItm[10].nm, "a");
    EXPECT_EQ(storeItm[20].nm, "b");
    EXPECT_EQ(pl.invn[6].nm, "c");
    for (std::size_t i : {0, 3, 4}) EXPECT_TRUE(pl.invn[i].nm.empty()) << i;
    EXPECT_EQ(sounds(), (std::vector<int>{18, 18, 18, 18, 43}));
}

TEST_F(StoreRoom, StackMergesAndPackKeepsTheOrder) {
    storeItm[2] = item("a", 1);
    storeItm[5] = item("b", 2);
    storeItm[9] = item("a", 3);
    storeItm[12] = item("c", 1);
    click(storelayout().stack);
    EXPECT_EQ(storeItm[2].numof, 4);
    EXPECT_TRUE(storeItm[9].nm.empty());
    EXPECT_EQ(clickT, fps / 4 - 1);
    click(storelayout().pack);  // the cool-down still runs
    EXPECT_TRUE(storeItm[0].nm.empty());
    EXPECT_EQ(sounds(), std::vector<int>{44});

    cooldown();
    click(storelayout().pack);
    EXPECT_EQ(show(std::vector<xitm>(storeItm.begin(), storeItm.begin() + 4)), "a4 b2 c1 -");
    const std::vector<xitm> packed = storeItm;
    cooldown();
    click(storelayout().stack);  // no two names alike: unchanged
    EXPECT_EQ(show(storeItm), show(packed));
}

TEST_F(StoreRoom, TheCloseBoxWaitsForTheGuards) {
    inMenuOn = true;
    inMenuItm = 3;
    storeItm[3] = item("bomb", 2);
    invInfoT = 3;
    click(closebox());
    EXPECT_TRUE(storeon);
    frame();
    clickT = 2;
    click(closebox());
    EXPECT_TRUE(storeon);
    cooldown();
    click(closebox());
    EXPECT_FALSE(storeon);
    EXPECT_FALSE(inMenuOn);  // no menu is left open for the next visit
    EXPECT_EQ(sounds().back(), 41);
}

// With backpacks the inventory takes further rows; the quick row and everything below move down.
TEST_F(StoreRoom, TheQuickRowNeverCoversInventoryCells) {
    for (std::size_t n : {18, 19, 30, 36, 37, 40}) {
        pl.invn.assign(n, xitm{});
        const StoreLayout L = storelayout();
        if (n == 18) {
            EXPECT_EQ(L.quickY, L.invY + storestep + 12);
        }
        for (std::size_t q = 0; q < pl.quik.size(); q++)
            for (std::size_t i = 0; i < n; i++)
                EXPECT_FALSE(CheckCollisionRecs(quickcell(q), invcell(i))) << n << " " << q << " " << i;
        EXPECT_GT(L.storeY, L.quickY + storecell);
        EXPECT_FALSE(CheckCollisionRecs(L.storeall, invcell(n - 1))) << n;
    }
    pl.invn.assign(19, xitm{});
    pl.invn[18] = item("bomb", 1);
    pl.quik[0] = item("hp potion quarter", 1);
    click(invcell(18));
    EXPECT_EQ(pl.quik[0].nm, "hp potion quarter");
    EXPECT_TRUE(pl.invn[18].nm.empty());
}

TEST_F(StoreRoom, ScrapTurnsTheItemIntoScrap) {
    struct Case {
        bool inv;
        const char *nm;
        bool otherscrap;
        std::int64_t atslot, atother;  // scrap left in the slot and in the other stack
    };
    const Case cases[] = {
        {false, "hp potion quarter", true, 0, 8}, {false, "hp potion quarter", false, 5, 3},
        {false, "scrap", true, 0, 8},             {false, "scrap", false, 5, 3},
        {true, "bomb", true, 0, 8},               {true, "bomb", false, 5, 3},
    };
    for (const Case &c : cases) {
        std::vector<xitm> &list = c.inv ? pl.invn : storeItm;
        for (xitm &s : pl.invn) s = xitm{};
        for (xitm &s : storeItm) s = xitm{};
        list[4] = item(c.nm, 5);
        list[9] = item(c.otherscrap ? "scrap" : "pebble", 3);
        menuaction(c.inv, 4, 1);
        EXPECT_EQ(list[4].nm.empty() ? 0 : list[4].numof, c.atslot) << c.nm << c.inv << c.otherscrap;
        if (c.atslot > 0) {
            EXPECT_EQ(list[4].nm, "scrap");
        }
        EXPECT_EQ(list[9].numof, c.atother);
        EXPECT_FALSE(inMenuOn || inMenuOn2);
        EXPECT_EQ(countNamed(c.inv ? storeItm : pl.invn, "scrap"), 0);  // the other list is untouched
    }
}

TEST_F(StoreRoom, SplitHalvesIntoAFreeSlotOfTheSameList) {
    struct Case {
        bool inv;
        std::int64_t n, keep, moved;
    };
    for (const Case &c : {Case{false, 5, 2, 3}, Case{false, 2, 1, 1}, Case{true, 5, 2, 3}, Case{true, 2, 1, 1}}) {
        for (xitm &s : pl.invn) s = xitm{};
        for (xitm &s : storeItm) s = xitm{};
        std::vector<xitm> &list = c.inv ? pl.invn : storeItm;
        list[0] = item("x", 1);
        list[4] = item("bomb", c.n);
        upinven();  // the slot tick notes the inventory's first empty slot
        menuaction(c.inv, 4, 2);
        // The first free slot of the list, the inventory's as the slot tick noted it.
        const std::size_t to = 1;
        EXPECT_EQ(list[4].numof, c.keep) << c.inv << c.n;
        EXPECT_EQ(list[to].nm, "bomb");
        EXPECT_EQ(list[to].numof, c.moved);
        EXPECT_EQ(sounds().back(), 40);
    }

    // No free slot: refused, nothing changes, the menu closes.
    for (bool inv : {false, true}) {
        fillStore();
        for (std::size_t i = 0; i < pl.invn.size(); i++) pl.invn[i] = item("held" + std::to_string(i), 1);
        std::vector<xitm> &list = inv ? pl.invn : storeItm;
        list[4] = item("bomb", 6);
        const std::vector<xitm> before = list;
        msg.clear();
        menuaction(inv, 4, 2);
        EXPECT_EQ(show(list), show(before));
        EXPECT_EQ(sounds().back(), 43);
        ASSERT_FALSE(msg.empty());
        EXPECT_EQ(msg.back().txt, inv ? "no free inventory slots" : "no free store room slots");
        EXPECT_EQ(msg.back().col.r, RED.r);
        EXPECT_FALSE(inMenuOn || inMenuOn2);
    }
}

TEST_F(StoreRoom, MenuShapeSideAndTiming) {
    storeItm[20] = item("bomb", 1);
    storeItm[21] = item("bomb2", 4);
    click(storecell_(20), true);
    ASSERT_TRUE(inMenuOn);
    const float w = 2 * b2 + 4;
    EXPECT_EQ(inMenuRec.height, w - b2 / 2);  // a single item: two rows
    EXPECT_EQ(inMenuRec.x, storecell_(20).x + b2 + 4);
    click(menurow(2));  // where "split" would be: a single item has none
    EXPECT_EQ(storeItm[20].numof, 1);
    EXPECT_TRUE(storeItm[1].nm.empty());

    // Inside the menu, then 39 frames outside keep it; the 40th closes it.
    cursorV2Strucs = mid(inMenuRec);
    frame();
    cursorV2Strucs = Vector2{-1000, -1000};
    for (int f = 0; f < 39; f++) frame();
    EXPECT_TRUE(inMenuOn);
    frame();
    EXPECT_FALSE(inMenuOn);

    // Right of the centre by more than the menu's width: it opens on the cell's left.
    cooldown();
    cursorV2 = Vector2{cnt.x + w + 1, 10};
    click(storecell_(21), true);
    EXPECT_EQ(inMenuRec.x, storecell_(21).x - w);
    EXPECT_EQ(inMenuRec.height, w);
    // A secondary click closes it only once the cool-down has run out; a row acts at once.
    click(storecell_(21), true);
    EXPECT_TRUE(inMenuOn);
    cooldown();
    click(storecell_(21), true);
    EXPECT_FALSE(inMenuOn);
    EXPECT_EQ(clickT, fps / 3 - 1);
    cooldown();
    click(storecell_(21), true);
    ASSERT_GT(clickT, 0);
    click(menurow(2));
    EXPECT_EQ(storeItm[21].numof, 2);
}

// The two menus share inMenuItm: an index of one list must never reach the other.
TEST_F(StoreRoom, OpeningOneMenuClosesTheOther) {
    storeItm[3] = item("stored3", 6);
    storeItm[60] = item("stored60", 4);
    pl.invn[3] = item("held3", 2);
    click(storecell_(60), true);
    ASSERT_TRUE(inMenuOn);
    menuaction(true, 3, 1);  // the inventory item's menu: scrap
    EXPECT_FALSE(inMenuOn);
    EXPECT_EQ(pl.invn[3].nm, "scrap");
    EXPECT_EQ(storeItm[3].nm, "stored3");
    EXPECT_EQ(storeItm[60].nm, "stored60");

    pl.invn[3] = item("held3", 2);
    cooldown();
    click(invcell(3), true);
    ASSERT_TRUE(inMenuOn2);
    menuaction(false, 60, 1);
    EXPECT_FALSE(inMenuOn2);
    EXPECT_EQ(storeItm[60].nm, "scrap");
    EXPECT_EQ(pl.invn[3].nm, "held3");

    // An index that names no item of the open menu's list closes the menu, whatever it is.
    inMenuOn2 = true;
    inMenuItm = 60;
    frame();
    EXPECT_FALSE(inMenuOn2);
    EXPECT_EQ(storeItm[60].nm, "scrap");
}

TEST_F(StoreRoom, TheInfoPanelReplacesTheRoomUntilClosed) {
    pl.invn[2] = item("bomb", 3);
    storeItm[7] = item("stored7", 1);
    menuaction(true, 2, 0);
    ASSERT_TRUE(invenInfo);
    EXPECT_TRUE(inMenuOn2);  // "info" keeps the menu and its item
    EXPECT_EQ(inMenuItm, 2);
    for (int f = 0; f < 10; f++) frame();
    EXPECT_EQ(invInfoT, fps);  // held while the panel shows
    click(storecell_(7));      // the room takes no input meanwhile
    EXPECT_EQ(storeItm[7].nm, "stored7");

    // A secondary click closes panel and menu; the room's close box then waits a second.
    click(storecell_(7), true);
    EXPECT_FALSE(invenInfo || inMenuOn2 || inMenuOn);
    click(closebox());
    EXPECT_TRUE(storeon);

    // The panel's own close box: half a second.
    menuaction(false, 7, 0);
    ASSERT_TRUE(invenInfo);
    cooldown();
    const float h = storebarh;
    click(Rectangle{optionsRec.x + optionsRec.width - h + 16, optionsRec.y + b / 2 + 16, h - 32, h - 32});
    EXPECT_FALSE(invenInfo || inMenuOn);
    EXPECT_EQ(invInfoT, fps / 2);
    EXPECT_EQ(sounds().back(), 41);
    for (int f = 0; f < fps / 2 - 2; f++) frame();
    click(closebox());
    EXPECT_TRUE(storeon);
    click(closebox());
    EXPECT_FALSE(storeon);
}

}  // namespace
}  // namespace game
