// Where a brewed potion or scroll goes, and where a dropped item or weapon lands.
#include "tests/game/inventory_fixture.h"

namespace game {
namespace {

using invfix::Inventory;
using invfix::item;
using invfix::show;
using invfix::slots;

class InventoryCrafted : public Inventory {};

TEST_F(InventoryCrafted, PlacementOrder) {
    const std::string pot = potionList[1].nm;  // "hp potion half"
    const std::string other = "o";
    struct Row {
        const char *why;
        std::vector<std::string> quik, invn;  // "" empty, "P" the potion, anything else another item
        bool unlocked;
        int storeSame;  // store slot holding the potion, -1 none
        int storeFree;  // lowest empty store slot, -1 none (the others hold other items)
        const char *where;  // "q2" quick slot 2 stacked / "Q1" quick slot 1 new / "i.." "I.." / "s.." "S.." / "-"
    };
    const std::vector<std::string> full4 = {"a", "b", "c", "d"}, full3 = {"e", "f", "g"};
    const Row rows[] = {
        {"quick stack beats everything", {"a", "", "", "P"}, {"P", "", ""}, true, 0, 1, "q3"},
        {"free quick slot beats an inventory stack", {"a", "", "b", ""}, {"P", "", ""}, true, -1, 0, "Q1"},
        {"inventory stack beats a free inventory slot", full4, {"", "P", ""}, false, -1, -1, "i1"},
        {"free inventory slot", full4, {"e", "", ""}, false, -1, -1, "I1"},
        {"store locked", full4, full3, false, 4, 5, "-"},
        {"store stack", full4, full3, true, 7, 2, "s7"},
        {"lowest free store slot", full4, full3, true, -1, 3, "S3"},
        {"everything full", full4, full3, true, -1, -1, "-"},
    };
    for (const Row &r : rows) {
        SetUp();
        for (std::size_t i = 0; i < 4; i++) pl.quik[i] = r.quik[i] == "P" ? item(pot, 2) : item(r.quik[i]);
        pl.invn.assign(r.invn.size(), xitm{});
        for (std::size_t i = 0; i < r.invn.size(); i++) pl.invn[i] = r.invn[i] == "P" ? item(pot, 2) : item(r.invn[i]);
        for (std::size_t i = 0; i < 4; i++)
            if (r.quik[i].empty()) pl.quik[i] = xitm{};
        for (std::size_t i = 0; i < r.invn.size(); i++)
            if (r.invn[i].empty()) pl.invn[i] = xitm{};
        storeunlocked = r.unlocked;
        for (std::size_t i = 0; i < storeItm.size(); i++) storeItm[i] = item(other + std::to_string(i));
        if (r.storeSame >= 0) storeItm[static_cast<std::size_t>(r.storeSame)] = item(pot, 2);
        if (r.storeFree >= 0) storeItm[static_cast<std::size_t>(r.storeFree)] = xitm{};
        upquik();  // the cursors as the last tick left them: the first empty slots
        upinven();
        const auto quik0 = pl.quik;
        const auto invn0 = pl.invn;
        const auto store0 = storeItm;

        const bool placeable = r.where[0] != '-';
        EXPECT_EQ(checkaddpotion(1), placeable) << r.why;
        EXPECT_EQ(show(pl.quik), show(quik0)) << r.why;  // the test changes nothing
        EXPECT_EQ(show(pl.invn), show(invn0)) << r.why;
        EXPECT_EQ(addpotion(1), placeable) << r.why;

        std::vector<xitm> *list = nullptr;
        const std::vector<xitm> *before = nullptr;
        switch (r.where[0] | 0x20) {  // the list, whichever case
        case 'q': list = &pl.quik, before = &quik0; break;
        case 'i': list = &pl.invn, before = &invn0; break;
        case 's': list = &storeItm, before = &store0; break;
        default: break;
        }
        // exactly one slot of one list changed: stacked onto (+1) or filled with one new unit
        std::vector<xitm> expectQ = quik0, expectI = invn0, expectS = store0;
        if (list) {
            const std::size_t at = static_cast<std::size_t>(std::stoi(r.where + 1));
            std::vector<xitm> &e = list == &pl.quik ? expectQ : list == &pl.invn ? expectI : expectS;
            if (r.where[0] >= 'a') e[at].numof += 1;
            else e[at] = potionList[1];
            EXPECT_EQ((*list)[at].numof, (*before)[at].numof + 1) << r.why;
        }
        EXPECT_EQ(show(pl.quik), show(expectQ)) << r.why;
        EXPECT_EQ(show(pl.invn), show(expectI)) << r.why;
        EXPECT_EQ(show(storeItm), show(expectS)) << r.why;
    }
}

TEST_F(InventoryCrafted, ArrivesAsOneCatalogueRecordAndMovesTheInventoryCursor) {
    for (xitm &q : pl.quik) q = item("x");
    upquik();
    upinven();
    ASSERT_EQ(nxInvnNum, 0);
    EXPECT_TRUE(addscroll(4));
    EXPECT_EQ(pl.invn[0].nm, scrollList[4].nm);
    EXPECT_EQ(pl.invn[0].numof, 1);
    EXPECT_EQ(pl.invn[0].costScroll, scrollList[4].costScroll);  // the recipe travels with it
    EXPECT_EQ(pl.invn[0].mana, scrollList[4].mana);
    EXPECT_EQ(nxInvnNum, 17);  // now the LAST empty slot
    EXPECT_TRUE(addscroll(5));
    EXPECT_EQ(pl.invn[17].nm, scrollList[5].nm);

    // a recipe index outside its list places nothing
    EXPECT_FALSE(checkaddpotion(18));
    EXPECT_FALSE(addscroll(-1));
}

class InventoryDrop : public Inventory {
protected:
    // The ring round the hero at (320, 320): cell k's top-left corner.
    static Rectangle cell(int k) {
        const float at[8][2] = {{288, 288}, {320, 288}, {352, 288}, {288, 320},
                                {352, 320}, {288, 352}, {320, 352}, {352, 352}};
        return Rectangle{at[k][0], at[k][1], 32, 32};
    }
    // Something in cell k that keeps a drop out, a different kind in turn.
    static void block(int k) {
        const Rectangle c = cell(k);
        const Rectangle inner{c.x + 4, c.y + 4, 24, 24};
        switch (k % 4) {
        case 0: {
            xtile w{};
            w.rec = c;
            levels[0].walls.push_back(w);
            break;
        }
        case 1: {
            xchst ch{};
            ch.crec = inner;
            levels[0].chst.push_back(ch);
            break;
        }
        case 2: {
            xtile t{};
            t.nm = "crate";
            t.solid = true;
            t.rec = inner;
            levels[0].etc.push_back(t);
            break;
        }
        default: {
            xitm it = item("scrap");
            it.rec = inner;
            levels[0].itm.push_back(it);
            break;
        }
        }
    }
    static bool centredIn(Rectangle r, Rectangle c) {
        return r.x + r.width / 2 == c.x + c.width / 2 && r.y + r.height / 2 == c.y + c.height / 2;
    }
};

TEST_F(InventoryDrop, TriesTheRingInOrder) {
    for (int k = 0; k <= 8; k++) {
        SetUp();
        for (int j = 0; j < k; j++) block(j);
        const std::size_t items = levels[0].itm.size();
        pl.quik[0] = item("hp potion half", 4);
        pl.quik[0].coolT = 30;
        dropitm(0, 1);
        ASSERT_EQ(msg.size(), 1u) << k;
        if (k == 8) {  // boxed in: only the message, the stack stays
            EXPECT_EQ(msg[0].txt, "no space nearby... move please ");
            EXPECT_EQ(msg[0].col.r, RED.r);
            EXPECT_EQ(levels[0].itm.size(), items);
            EXPECT_EQ(pl.quik[0].numof, 4);
            EXPECT_EQ(pl.quik[0].dropT, 0);
            continue;
        }
        ASSERT_EQ(levels[0].itm.size(), items + 1) << k;
        const xitm &d = levels[0].itm.back();
        EXPECT_TRUE(centredIn(d.rec, cell(k))) << k;
        EXPECT_FLOAT_EQ(d.rec.width, item("hp potion half").rec.width);  // keeps its size
        EXPECT_EQ(d.numof, 4);  // the whole stack
        EXPECT_EQ(d.coolT, 30);
        EXPECT_EQ(d.dropT, fps);
        EXPECT_EQ(msg[0].txt, "dropped hp potion half");
        EXPECT_EQ(msg[0].col.b, BLUE.b);
        EXPECT_TRUE(pl.quik[0].nm.empty());
        EXPECT_EQ(pl.quik[0].numof, 0);
    }
}

TEST_F(InventoryDrop, WeaponsNeedACellWithoutAWeapon) {
    for (int j = 0; j < 7; j++) block(j);
    xweap lying{};
    lying.nm = "rubber duck";
    lying.rec = Rectangle{cell(7).x + 8, cell(7).y + 8, 16, 16};
    levels[0].weaps.push_back(lying);

    pl.wp2 = weap[3];
    dropweap(0, 1);
    EXPECT_EQ(levels[0].weaps.size(), 1u);
    EXPECT_EQ(msg.back().txt, "no space nearby... move please ");
    EXPECT_EQ(pl.wp2.nm, weap[3].nm);

    // an item does not mind the weapon
    pl.invn[3] = item("soda");
    dropitm(3, 0);
    ASSERT_FALSE(levels[0].itm.empty());
    EXPECT_TRUE(centredIn(levels[0].itm.back().rec, cell(7)));
    EXPECT_TRUE(pl.invn[3].nm.empty());
}

TEST_F(InventoryDrop, HeldAndBackpackWeapons) {
    pl.wp1 = weap[0];
    pl.wp2 = weap[4];
    pl.weaps.assign(4, xweap{});
    pl.weaps[2] = weap[5];
    pl.weaps[2].dmg = 7;
    dropweap(99, 1);  // the held weapon; num is not read
    ASSERT_EQ(levels[0].weaps.size(), 1u);
    EXPECT_EQ(levels[0].weaps[0].nm, weap[4].nm);
    EXPECT_EQ(levels[0].weaps[0].dropT, fps);
    EXPECT_TRUE(centredIn(levels[0].weaps[0].rec, cell(0)));
    EXPECT_TRUE(pl.wp2.nm.empty());
    EXPECT_EQ(pl.wp1.nm, weap[0].nm);
    EXPECT_EQ(pl.weaps[2].nm, weap[5].nm);

    dropweap(2, 0);  // a backpack slot; the list keeps its length
    ASSERT_EQ(levels[0].weaps.size(), 2u);
    EXPECT_EQ(levels[0].weaps[1].dmg, 7);
    EXPECT_TRUE(centredIn(levels[0].weaps[1].rec, cell(1)));  // a second drop takes the next cell
    EXPECT_EQ(pl.weaps.size(), 4u);
    EXPECT_TRUE(pl.weaps[2].nm.empty());
    EXPECT_EQ(pl.weaps[2].dmg, 0);
    EXPECT_EQ(msg.back().txt, "dropped " + weap[5].nm);

    // the raspberry lies a quarter block larger round the same centre
    xweap rasp = weap[0];
    rasp.nm = "raspberry";
    rasp.rec = Rectangle{0, 0, 16, 16};
    pl.wp2 = rasp;
    dropweap(0, 1);
    const Rectangle r = levels[0].weaps.back().rec;
    EXPECT_FLOAT_EQ(r.width, 24);
    EXPECT_FLOAT_EQ(r.height, 24);
    EXPECT_TRUE(centredIn(r, cell(2)));
}

TEST_F(InventoryDrop, NothingToDropDoesNothing) {
    pl.wp2 = xweap{};
    pl.weaps.assign(2, xweap{});
    dropweap(0, 1);
    dropweap(1, 0);
    dropweap(5, 0);  // outside the backpack
    dropitm(0, 1);
    dropitm(4, 0);
    dropitm(40, 0);
    EXPECT_TRUE(msg.empty());
    EXPECT_TRUE(levels[0].itm.empty());
    EXPECT_TRUE(levels[0].weaps.empty());
}

}  // namespace
}  // namespace game
