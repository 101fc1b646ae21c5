// The item and weapon menus of the character screen and its info panel, headless: the rows by
// item kind, each row's action and refusal, the chest deposit, the exit count, the right click,
// and the info panel's lines.
#include <algorithm>

#include "tests/game/charscreen_fixture.h"

namespace game {
namespace {

using invfix::show;
using invfix::slots;

class CharMenus : public charfix::CharScreen {
protected:
    // Right-click inventory cell i open, then click the row labelled row.
    void itemrow(int i, const std::string &row) {
        cooldown();
        right(cellat(i));
        ASSERT_TRUE(inMenuOn);
        const std::vector<std::string> rows = itemmenurows(pl.invn[static_cast<std::size_t>(i)], atchest());
        const auto at = std::find(rows.begin(), rows.end(), row);
        ASSERT_NE(at, rows.end()) << row;
        left(menurow(static_cast<int>(at - rows.begin())));
        EXPECT_FALSE(inMenuOn);
    }
    void weaprow(int j, int row) {
        cooldown();
        right(backat(j));
        ASSERT_TRUE(inWeapMenuOn);
        left(menurow(row));
    }
    static std::vector<std::string> texts() { return lootfix::texts(); }
};

TEST_F(CharMenus, RowsByItemKindAndTheChestRow) {
    struct Case {
        const char *nm;
        std::int64_t n;
        bool chest;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"bomb", 1, false, {"use", "drop", "info", "scrap"}},
        {"bomb", 2, false, {"use", "drop", "info", "scrap", "split"}},
        {"scrap", 1, true, {"drop", "info", "scrap", "> chest"}},
        {"scrap", 7, true, {"drop", "info", "scrap", "split", "> chest"}},
    };
    for (const Case &c : cases) EXPECT_EQ(itemmenurows(item(c.nm, c.n), c.chest), c.rows) << c.nm << c.n;

    // The box: beside the cell, u/2 taller at a chest; left of the cell with the cursor well right
    // of the middle. inchest alone, on a level without a chest, offers no chest.
    pl.invn[0] = item("bomb", 2);
    pl.invn[8] = item("bomb", 2);
    struct Box {
        int cell;
        bool flag, haschest;
        float x, h;
    };
    const Box boxes[] = {{0, false, false, px() + 14 + 68, 200},
                         {0, true, false, px() + 14 + 68, 200},
                         {0, true, true, px() + 14 + 68, 232},
                         {8, false, false, px() + 14 + 8 * 68 - 132, 200}};
    for (const Box &x : boxes) {
        levels[0].chst.clear();
        if (x.haschest) chest();
        inchest = x.flag;
        closemenus();
        cooldown();
        right(cellat(x.cell));
        ASSERT_TRUE(inMenuOn);
        EXPECT_EQ(inMenuItm, x.cell);
        EXPECT_FLOAT_EQ(inMenuRec.x, x.x);
        EXPECT_FLOAT_EQ(inMenuRec.y, 104);
        EXPECT_FLOAT_EQ(inMenuRec.width, 132);
        EXPECT_FLOAT_EQ(inMenuRec.height, x.h);
        EXPECT_EQ(atchest(), x.flag && x.haschest);
    }
    EXPECT_EQ(sounds(), std::vector<int>(4, 44));
}

TEST_F(CharMenus, SplitAndScrap) {
    pl.invn = slots("bomb5 bomb2 scrap3 - - - - - - - - - - - - - - -");
    itemrow(0, "split");  // into the free slot the slot tick names: the first
    EXPECT_EQ(show(pl.invn), "bomb2 bomb2 scrap3 bomb3 - - - - - - - - - - - - - -");
    itemrow(1, "split");
    EXPECT_EQ(show(pl.invn), "bomb2 bomb1 scrap3 bomb3 bomb1 - - - - - - - - - - - - -");

    // Scrap joins the first other scrap stack, else takes the slot itself.
    pl.invn[0] = item("bomb", 5);
    itemrow(0, "scrap");
    EXPECT_EQ(pl.invn[0].nm, "");
    EXPECT_EQ(pl.invn[2].numof, 8);
    pl.invn[2] = xitm{};
    pl.invn[1] = item("bomb", 5);
    itemrow(1, "scrap");
    EXPECT_EQ(pl.invn[1].nm, "scrap");
    EXPECT_EQ(pl.invn[1].listNum, 43);
    EXPECT_EQ(pl.invn[1].numof, 5);
    EXPECT_EQ(sounds(), (std::vector<int>{44, 40, 44, 40, 44, 40, 44, 40}));

    // With no free slot the stack stays; the not-quick menu has confirmed the row already.
    for (xitm &s : pl.invn) s = item("bomb", 2);
    pl.invn[3] = item("scrap", 4);
    tick();
    ASSERT_EQ(nxInvnNum, blankint);
    itemrow(0, "split");
    itemrow(3, "split");
    EXPECT_EQ(pl.invn[0].numof, 2);
    EXPECT_EQ(pl.invn[3].numof, 4);
    EXPECT_EQ(texts(), (std::vector<std::string>{"no free inventory slots", "no free inventory slots"}));
    EXPECT_EQ(sounds(), (std::vector<int>{44, 43, 44, 40, 43}));
}

TEST_F(CharMenus, UseAndDropInTheCampAndInALevel) {
    pl.invn[0] = item("map", 2);
    pl.invn[1] = item("hp potion quarter", 1);
    pl.invn[2] = item("bomb", 3);
    pl.hp = 3;

    // The camp: the map marks the treasure room once; the rest is refused.
    baseon = true;
    itemrow(0, "use");
    EXPECT_TRUE(treasureroom);
    EXPECT_EQ(pl.invn[0].numof, 1);
    itemrow(0, "use");
    EXPECT_EQ(pl.invn[0].numof, 1);
    EXPECT_EQ(disTxt1 + "/" + disTxt2, "treasure map is/already active");
    itemrow(1, "use");
    EXPECT_EQ(disTxt1 + "/" + disTxt2, "cannot use/items at camp");
    itemrow(2, "drop");
    EXPECT_EQ(disTxt1 + "/" + disTxt2, "cannot drop/items at camp");
    EXPECT_EQ(pl.hp, 3);
    EXPECT_EQ(pl.invn[2].numof, 3);
    EXPECT_EQ(sounds(), (std::vector<int>{44, 40, 44, 43, 44, 43, 44, 43}));

    // A level: no "use" for the map there; the potion is used, the bombs dropped beside the hero.
    baseon = false;
    treasureroom = false;
    cooldown();
    EXPECT_EQ(itemmenurows(pl.invn[0], false).front(), "drop");
    itemrow(1, "use");
    EXPECT_GT(pl.hp, 3);
    EXPECT_EQ(pl.invn[1].nm, "");
    itemrow(2, "drop");
    EXPECT_EQ(pl.invn[2].nm, "");
    ASSERT_EQ(levels[0].itm.size(), 1u);
    EXPECT_EQ(levels[0].itm[0].numof, 3);
}

TEST_F(CharMenus, UseRefusesAReusableItemCoolingDown) {
    pl.invn[0] = item("watch", 1);
    pl.invn[0].coolT = 100;
    itemrow(0, "use");
    EXPECT_EQ(watchT, 0);
    EXPECT_EQ(pl.invn[0].coolT, 100);
    EXPECT_EQ(texts(), std::vector<std::string>{"currently active"});
    EXPECT_EQ(sounds(), (std::vector<int>{44, 43}));
}

TEST_F(CharMenus, IntoTheChest) {
    storeunlocked = true;
    std::vector<xitm> &c = chest();
    c[0] = item("arrows", 2);
    c[1] = item("bomb", 1);
    c[1].noChestMove = true;  // placed by the game: stays with the level
    pl.invn[0] = item("arrows", 4);
    pl.invn[1] = item("bomb", 2);
    itemrow(0, "> chest");
    EXPECT_EQ(c[0].numof, 6);
    EXPECT_EQ(pl.invn[0].nm, "");
    itemrow(1, "> chest");  // not onto the game's stack, which the store room never receives
    EXPECT_EQ(c[1].numof, 1);
    EXPECT_EQ(c[2].nm, "bomb");
    EXPECT_EQ(c[2].numof, 2);
    EXPECT_EQ(sounds(), (std::vector<int>{44, 44, 40}));  // joining a stack is silent

    // A full chest refuses; so does a store room that could not take the item at the level's end.
    for (xitm &s : levels[0].chst[0].itm)
        if (s.nm.empty()) s = item("garlic", 1);
    pl.invn[0] = item("turret", 1);
    itemrow(0, "> chest");
    EXPECT_EQ(pl.invn[0].nm, "turret");
    storeunlocked = false;
    levels[0].chst[0].itm[7] = xitm{};
    itemrow(0, "> chest");
    EXPECT_EQ(pl.invn[0].nm, "turret");
    EXPECT_EQ(levels[0].chst[0].itm[7].nm, "");
    EXPECT_EQ(texts(), (std::vector<std::string>{"no free chest slots", "no store room yet"}));
    ASSERT_EQ(msg.size(), 2u);
    EXPECT_EQ(msg[1].col.r, RED.r);
    EXPECT_EQ(sounds(), (std::vector<int>{44, 43, 44, 43}));
}

TEST_F(CharMenus, WeaponMenuRows) {
    const xweap a = weapon(1), h = weapon(2), c = weapon(3);
    pl.wp1 = xweap{};
    pl.wp2 = h;
    pl.weaps = {a, c};

    weaprow(0, 0);  // "slot 1", hand empty: moved
    EXPECT_EQ(pl.wp1.nm, a.nm);
    EXPECT_EQ(pl.weaps[0].nm, "");
    EXPECT_FALSE(inWeapMenuOn);
    weaprow(1, 1);  // "slot 2": the two change places
    EXPECT_EQ(pl.wp2.nm, c.nm);
    EXPECT_EQ(pl.weaps[1].nm, h.nm);
    weaprow(1, 2);  // "info"
    EXPECT_TRUE(invenInfo && weapInfon);
    EXPECT_EQ(inMenuItm, 1);
    EXPECT_GE(invInfoT, fps);  // held between one and two seconds while shown
    EXPECT_LE(invInfoT, 2 * fps);
    right(away());
    EXPECT_FALSE(invenInfo);

    baseon = true;  // "drop" at the camp: refused, the menu stays open
    weaprow(1, 3);
    EXPECT_TRUE(inWeapMenuOn);
    EXPECT_EQ(disTxt1 + "/" + disTxt2, "cannot drop/items at camp");
    EXPECT_EQ(pl.weaps[1].nm, h.nm);
    closemenus();
    baseon = false;
    weaprow(1, 3);
    EXPECT_FALSE(inWeapMenuOn);
    EXPECT_EQ(pl.weaps[1].nm, "");
    ASSERT_EQ(levels[0].weaps.size(), 1u);
    EXPECT_EQ(levels[0].weaps[0].nm, h.nm);
    EXPECT_EQ(sounds(), std::vector<int>{});  // the weapon menu is silent
}

TEST_F(CharMenus, ExitCountAndRightClick) {
    pl.invn[0] = item("bomb", 2);
    pl.invn[1] = item("bomb", 3);
    right(cellat(0));
    const Vector2 inside = menurow(0);
    idle(inside, 1);
    idle(away(), 39);  // 39 frames outside
    idle(inside, 1);   // back: the count starts again
    idle(away(), 39);
    EXPECT_TRUE(inMenuOn);
    idle(away(), 1);  // the 40th closes it
    EXPECT_FALSE(inMenuOn);

    // A right click closes the open menu, opens no other, and the next waits 20 frames.
    cooldown();
    right(cellat(0));
    idle(inside, fps / 4);
    right(cellat(1));
    EXPECT_FALSE(inMenuOn);
    EXPECT_EQ(clickT, fps / 3 - 1);
    idle(cellat(1), fps / 3 - 2);
    right(cellat(1));
    EXPECT_FALSE(inMenuOn);
    right(cellat(1));
    EXPECT_TRUE(inMenuOn);
    EXPECT_EQ(inMenuItm, 1);
}

TEST_F(CharMenus, ARowClickOverAButtonBelongsToTheMenu) {
    pl.weaps = {weapon(1)};
    pl.invn = slots("a1 b1 c1 - a1 - - - - - - - - - - - - -");
    right(backat(0));
    const Vector2 drop = menurow(3);
    ASSERT_TRUE(CheckCollisionPointRec(
        Vector2{inMenuRec.x + inMenuRec.width - 4, drop.y},
        Rectangle{cnt.x - 132, 408, 128, 48}));  // the menu lies over the stack button
    idle(drop, fps / 4);
    baseon = true;
    left(Vector2{inMenuRec.x + inMenuRec.width - 4, drop.y});
    EXPECT_EQ(disTxt1, "cannot drop");
    EXPECT_EQ(show(pl.invn), "a1 b1 c1 - a1 - - - - - - - - - - - - -");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Text draws of one frame in a colour, top to bottom.
std::vector<Rectangle> textsin(const std::vector<rltest::DrawRecord> &rec, Color c) {
    std::vector<Rectangle> out;
    for (const rltest::DrawRecord &d : rec)
        if (d.kind == rltest::DrawKind::text && d.tint.r == c.r && d.tint.g == c.g && d.tint.b == c.b &&
            d.tint.a == c.a)
            out.push_back(d.dest);
    return out;
}

TEST_F(CharMenus, InfoPanelLines) {
    xweap w = weapon(1);
    w.dmg = 7;
    w.spec1 = 3;
    w.spec2 = 9;
    w.des2 = "two";
    w.des3 = w.des4 = w.des5 = w.des6 = "";
    w.des7 = "dmg > 1";
    EXPECT_EQ(weapdmgline(w), "dmg > 7 +fireworks +double xp");
    w.spec1 = 12;  // no such special: nothing added
    w.spec2 = 0;
    EXPECT_EQ(weapdmgline(w), "dmg > 7");

    // The lines' places: a weapon's des2 a whole step lower than an item's; a missing line takes
    // no room; a weapon without des7 has no damage line.
    xitm it = item("bomb");
    it.des2 = "";
    it.des3 = "three";
    it.des4 = "four";
    it.des5 = it.des6 = "";
    it.des7 = "seven";
    struct Case {
        const xitm *it;
        const xweap *wp;
        std::vector<float> ys;
    };
    xweap bare = w;
    bare.des7 = "";
    const Case cases[] = {{&it, nullptr, {604, 634, 664}},
                          {nullptr, &w, {624, 654}},
                          {nullptr, &bare, {624}},
                          {nullptr, nullptr, {}}};
    for (const Case &c : cases) {
        rltest::StartDrawRecording();
        BeginMode2D(camInven);
        drawinfobody(c.it, c.wp);
        EndMode2D();
        const std::vector<rltest::DrawRecord> rec = rltest::StopDrawRecording();
        std::vector<float> ys;
        for (const Rectangle &r : textsin(rec, YELLOW)) ys.push_back(r.y);
        EXPECT_EQ(ys, c.ys);
        // Name and description in Black, the heading in Orange; nothing but the heading without a thing.
        EXPECT_EQ(textsin(rec, BLACK).size(), c.it == nullptr && c.wp == nullptr ? 0u : 2u);
        EXPECT_EQ(textsin(rec, ORANGE).size(), 1u);
    }
}

}  // namespace
}  // namespace game
