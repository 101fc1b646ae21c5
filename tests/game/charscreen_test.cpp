// The character screen headless: the left click into the quick slots and its refusals, the hover
// text, the stack and pack buttons, the close box and pad button B, and what the screen draws
// where (locked cells, the backpack row, counts, badges).
#include "tests/game/charscreen_fixture.h"

namespace game {
namespace {

using charfix::CharScreen;
using invfix::show;
using invfix::slots;

TEST_F(CharScreen, LeftClickMovesAnItemIntoTheQuickSlotsOrRefusesIt) {
    struct Case {
        const char *what;
        xitm it;
        std::vector<xitm> quik;  // the quick slots before
        bool camp;
        std::string quikAfter;   // the quick slots after; the item left the inventory when it changed
        std::int32_t cantmove;
        std::vector<int> sound;
    };
    xitm art = item("garlic");
    ASSERT_TRUE(art.art && !art.notquick);
    xitm map = item("map");
    const Case cases[] = {
        {"joins the quick stack of its name", item("bomb", 3), slots("- bomb2 - -"), false, "- bomb5 - -", 0, {18}},
        {"goes to the first free quick slot", item("bomb", 3), slots("a1 - - -"), false, "a1 bomb3 - -", 0, {18}},
        {"nothing with the quick slots full, same name or not", item("bomb", 2), slots("bomb1 a1 b1 c1"), false,
         "bomb1 a1 b1 c1", 0, {}},
        {"scrap is not for the quick slots", item("scrap", 4), slots("- - - -"), false, "- - - -", 2 * fps, {}},
        {"nor is an artifact", art, slots("- - - -"), false, "- - - -", 2 * fps, {}},
        {"the map in a level", map, slots("- - - -"), false, "- - - -", 2 * fps, {}},
        {"the map in the camp: nothing", map, slots("- - - -"), true, "- - - -", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeplayer();
        cantmoveT = clickT = 0;
        baseon = c.camp;
        pl.quik = c.quik;
        pl.invn[4] = c.it;
        tick();
        sounds();
        left(cellat(4));
        EXPECT_EQ(show(pl.quik), c.quikAfter);
        const bool moved = show(pl.quik) != show(c.quik);
        EXPECT_EQ(pl.invn[4].nm.empty(), moved);
        EXPECT_EQ(clickT, moved ? fps / 4 - 1 : 0);
        EXPECT_EQ(cantmoveT, c.cantmove);
        EXPECT_EQ(sounds(), c.sound);
    }
}

TEST_F(CharScreen, RefusalTextHoldsTwoSecondsAndIsNotRestarted) {
    pl.invn[0] = item("scrap", 4);
    pl.invn[1] = item("bomb", 2);
    tick();
    left(cellat(0));
    EXPECT_EQ(cantmoveT, 2 * fps);
    frame(cellat(1));
    EXPECT_EQ(disTxt1, "cannot be used");
    EXPECT_EQ(disTxt2, "in quick slots");
    idle(away(), 30);
    left(cellat(0));  // a second refusal within the two seconds
    EXPECT_EQ(cantmoveT, 2 * fps - 32);
    idle(away(), 2 * fps);
    EXPECT_EQ(cantmoveT, 0);
    frame(cellat(1));
    EXPECT_EQ(disTxt1, "bomb");
    EXPECT_EQ(disTxt2, pl.invn[1].des);
}

TEST_F(CharScreen, HoverTextFollowsTheCursorAndOutlivesIt) {
    pl.invn[2] = item("bomb", 2);
    pl.weaps = {weapon(3, 2), xweap{}};
    frame(cellat(2));
    EXPECT_EQ(disTxt1, "bomb");
    EXPECT_EQ(invDisTxtT, 2 * fps);
    idle(away(), 2 * fps - 1);  // stays two seconds after the cursor left
    EXPECT_EQ(disTxt1, "bomb");
    EXPECT_EQ(invDisTxtT, 1);
    frame(backat(0));  // another cell replaces it at once
    EXPECT_EQ(disTxt1, weap[3].nm + " > level 2");
    EXPECT_EQ(disTxt2, "right click for menu");

    // An empty backpack entry shows nothing and takes no right click; an empty slot neither.
    idle(away(), 2 * fps);
    right(backat(1));
    right(cellat(0));
    EXPECT_EQ(invDisTxtT, 0);
    EXPECT_FALSE(inMenuOn || inWeapMenuOn);
    EXPECT_EQ(sounds(), std::vector<int>{});
}

TEST_F(CharScreen, StackAndPackButtons) {
    pl.invn = slots("a2 - a3 b1 - b4 c1 - - - - - - - - - - -");
    left(stackbutton());
    EXPECT_EQ(show(pl.invn), "a5 - - b5 - - c1 - - - - - - - - - - -");
    EXPECT_EQ(clickT, fps / 4 - 1);
    left(packbutton());  // waits for the cool-down
    EXPECT_EQ(show(pl.invn), "a5 - - b5 - - c1 - - - - - - - - - - -");
    cooldown();
    left(packbutton());
    EXPECT_EQ(show(pl.invn), "a5 b5 c1 - - - - - - - - - - - - - - -");
    EXPECT_EQ(nxInvnNum, 3);  // the slot tick's first empty slot
    EXPECT_EQ(sounds(), (std::vector<int>{44, 44}));
}

TEST_F(CharScreen, CloseBoxAndPadB) {
    struct Case {
        bool camp;
        bool pad;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.camp ? "camp " : "level ") + (c.pad ? "pad" : "box"));
        charscr = true;
        baseon = c.camp;
        pause = true;
        clickT = invInfoT = 0;
        pl.invn[0] = item("bomb", 1);
        right(cellat(0));
        ASSERT_TRUE(inMenuOn);
        cooldown();
        if (c.pad) {
            rltest::SetGamepadConnected(true);
            rltest::SetGamepadButtonDown(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, true);
            rltest::PollInputNow();
            frame(away());
            rltest::ReleaseAllInput();
            rltest::PollInputNow();
            EXPECT_EQ(invInfoT, fps / 2);
        } else {
            left(closebox());
        }
        EXPECT_FALSE(charscr);
        EXPECT_EQ(pause, c.camp);  // the camp keeps the level paused
        EXPECT_FALSE(inMenuOn || inWeapMenuOn || invenInfo);
        EXPECT_EQ(sounds(), (std::vector<int>{44, 41}));
    }
}

TEST_F(CharScreen, CloseBoxWaitsForTheClickAndTheInfoPanelGuard) {
    pl.invn[0] = item("bomb", 1);
    left(stackbutton());
    left(closebox());  // within the stack button's cool-down
    EXPECT_TRUE(charscr);
    cooldown();

    // Shown, the info panel holds the guard up: its own close box takes the click instead.
    right(cellat(0));
    left(menurow(2));  // "info"
    ASSERT_TRUE(invenInfo);
    cooldown();
    idle(away(), 3 * fps);
    EXPECT_GE(invInfoT, fps);
    left(closebox());
    EXPECT_FALSE(invenInfo);
    EXPECT_TRUE(charscr);
    EXPECT_EQ(invInfoT, fps / 2);
    idle(away(), fps / 2 - 2);
    left(closebox());  // still within the half second
    EXPECT_TRUE(charscr);
    left(closebox());
    EXPECT_FALSE(charscr);
}

TEST_F(CharScreen, PadBWhileTheInfoPanelShowsLeavesNothingForTheNextOpening) {
    pl.weaps = {weapon(2)};
    right(backat(0));
    left(menurow(2));  // "info"
    ASSERT_TRUE(invenInfo && weapInfon);
    rltest::SetGamepadConnected(true);
    rltest::SetGamepadButtonDown(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, true);
    rltest::PollInputNow();
    frame(away());
    rltest::ReleaseAllInput();
    rltest::PollInputNow();
    EXPECT_FALSE(charscr || invenInfo || weapInfon || inMenuOn || inWeapMenuOn);
    EXPECT_EQ(sounds(), (std::vector<int>{41}));  // heard once
}

// Fills of a colour drawn by one frame of the screen.
std::vector<Rectangle> fills(const std::vector<rltest::DrawRecord> &rec, Color c) {
    std::vector<Rectangle> out;
    for (const rltest::DrawRecord &d : rec)
        if (d.kind == rltest::DrawKind::rectangle && d.tint.r == c.r && d.tint.g == c.g && d.tint.b == c.b &&
            d.tint.a == c.a && d.dest.width == b2 && d.dest.height == b2)
            out.push_back(d.dest);
    return out;
}

TEST_F(CharScreen, LockedCellsBackpackRowCountsAndBadges) {
    struct Case {
        std::size_t invn, weaps;
    };
    for (const Case c : {Case{18, 0}, Case{18, 1}, Case{27, 4}}) {
        SCOPED_TRACE(std::to_string(c.invn) + " slots, " + std::to_string(c.weaps) + " backpack cells");
        pl.invn.assign(c.invn, xitm{});
        pl.weaps.assign(c.weaps, xweap{});
        rltest::StartDrawRecording();
        frame(away());
        const std::vector<Rectangle> locked = fills(rltest::StopDrawRecording(), DARKPURPLE);
        ASSERT_EQ(locked.size(), (27 - c.invn) + (4 - c.weaps));
        // The backpack row always starts at the left of the fourth row, half a block lower.
        if (c.weaps < 4) {
            const Rectangle last = locked.back();
            EXPECT_FLOAT_EQ(last.x, px() + 14 + 68 * 3);
            EXPECT_FLOAT_EQ(last.y, 324);
        }
        if (c.invn == 18) {
            EXPECT_FLOAT_EQ(locked[0].x, px() + 14);
            EXPECT_FLOAT_EQ(locked[0].y, 104 + 2 * 68);
        }
    }

    // A stack of twelve shows its count ending at the cell's right edge; a stack of one none.
    pl.invn.assign(18, xitm{});
    pl.invn[0] = item("bomb", 12);
    pl.invn[1] = item("bomb", 1);
    xweap both = weapon(1);
    both.spec1 = 3;
    both.spec2 = 9;
    xweap one = weapon(1);
    one.spec1 = 0;
    one.spec2 = 4;
    pl.weaps = {both, one};
    rltest::StartDrawRecording();
    frame(away());
    const std::vector<rltest::DrawRecord> rec = rltest::StopDrawRecording();
    std::vector<Rectangle> counts, badges;
    for (const rltest::DrawRecord &d : rec) {
        if (d.kind == rltest::DrawKind::text && d.tint.r == YELLOW.r && d.tint.g == YELLOW.g && d.tint.b == YELLOW.b)
            counts.push_back(d.dest);
        if (d.kind == rltest::DrawKind::texture && d.tint.r == 0 && d.tint.a == 255 && d.dest.width == be7)
            badges.push_back(d.dest);
    }
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_FLOAT_EQ(counts[0].x + counts[0].width, px() + 14 + b2);
    EXPECT_FLOAT_EQ(counts[0].y, 104 + b2 - tx2);
    ASSERT_EQ(badges.size(), 3u);
    const float x0 = px() + 14 + b2 - (be7 - 4);
    EXPECT_FLOAT_EQ(badges[0].x, x0);
    EXPECT_FLOAT_EQ(badges[1].x, x0 - 9 * be7 / 12);  // the second left of the first
    EXPECT_FLOAT_EQ(badges[2].x, x0 + 68);            // alone: in the first place
    EXPECT_FLOAT_EQ(badges[0].y, 324 + b2 - 5 * be7 / 8);
}


// Where a text record leaves the box, if it does.
bool inside(const Rectangle &t, const Rectangle &box) {
    return t.x >= box.x && t.x + t.width <= box.x + box.width && t.y >= box.y && t.y + t.height <= box.y + box.height;
}

TEST_F(CharScreen, EveryTextFitsItsPanelAtEachSizeClass) {
    const int sizes[][2] = {{1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    for (const auto &sz : sizes) {
        SCOPED_TRACE(std::to_string(sz[0]) + "x" + std::to_string(sz[1]));
        screen(sz[0], sz[1]);
        makeplayer();
        pl.invn.assign(27, xitm{});
        stats.per = stats.crit = stats.dex = stats.int_ = stats.luk = stats.str = 99;
        const Rectangle P = optionsRec;
        const Rectangle used{P.x, P.y, P.width, 880};  // down to the stats box's bottom

        // The panel lies on the screen in every class.
        const Vector2 tl = GetWorldToScreen2D(Vector2{used.x, used.y}, camInven);
        const Vector2 br = GetWorldToScreen2D(Vector2{used.x + used.width, used.y + used.height}, camInven);
        EXPECT_GE(tl.x, 0);
        EXPECT_GE(tl.y, -16);  // the panel's top edge may sit just above the screen
        EXPECT_LE(br.x, scrWF32);
        EXPECT_LE(br.y, scrHF32);

        // Every item's hover text and info panel, every weapon's too, with the longest specials.
        auto check = [&](const std::string &what) {
            const std::vector<rltest::DrawRecord> rec = rltest::StopDrawRecording();
            for (const rltest::DrawRecord &d : rec)
                if (d.kind == rltest::DrawKind::text) {
                    EXPECT_TRUE(inside(d.dest, used)) << what;
                }
        };
        for (const xitm &c : itmlist) {
            xitm it = c;
            it.numof = 999;
            pl.invn[26] = it;
            rltest::StartDrawRecording();
            frame(cellat(26));
            check("hover " + c.nm);
            rltest::StartDrawRecording();
            BeginMode2D(camInven);
            drawinfobody(&it, nullptr);
            EndMode2D();
            check("info " + c.nm);
        }
        pl.weaps.assign(4, xweap{});
        for (const xweap &c : weap) {
            xweap w = c;
            w.level = 6;
            w.spec1 = 11;
            w.spec2 = 7;
            w.dmg = 9999;
            pl.weaps[3] = w;
            rltest::StartDrawRecording();
            frame(backat(3));
            check("hover " + c.nm);
            rltest::StartDrawRecording();
            BeginMode2D(camInven);
            drawinfobody(nullptr, &w);
            EndMode2D();
            check("info " + c.nm);
        }

        // The longest menu: its labels stay inside its box.
        pl.invn[26] = item("scrap", 5);
        pl.invn[26].notquick = false;
        chest();
        closemenus();
        cooldown();
        right(cellat(26));
        ASSERT_TRUE(inMenuOn);
        ASSERT_EQ(itemmenurows(pl.invn[26], true).size(), 6u);
        rltest::StartDrawRecording();
        frame(menurow(0));
        const Rectangle box = inMenuRec;
        int labels = 0;
        for (const rltest::DrawRecord &d : rltest::StopDrawRecording()) {
            if (d.kind != rltest::DrawKind::text || d.dest.y < box.y || d.dest.y > box.y + box.height) continue;
            if (d.dest.x < box.x || d.dest.x > box.x + box.width) continue;
            labels++;
            EXPECT_TRUE(inside(d.dest, box)) << d.dest.width;
        }
        EXPECT_EQ(labels, 6);
        levels[0].chst.clear();
        inchest = false;
        closemenus();
    }
}

}  // namespace
}  // namespace game
