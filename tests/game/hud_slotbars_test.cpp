// The quick-slot bar, the weapon-slot bar and the artifact bar, driven directly without a window:
// the clicks and their refusals, the hover texts and where the bars draw what.
#include <string>
#include <vector>

#include "platform/rltest.h"
#include "tests/game/inventory_fixture.h"

namespace game {
namespace {

// SetUp gives sound k the id kSoundBase + k, so recorded ids map back to indices in audfx.
constexpr unsigned int kSoundBase = 1000;  // sound k answers to id kSoundBase + k

// Passes Keep every global these tests assign. The fixture holds the result in keepBars_ for its
// whole life.
inline auto keepBarGlobals() {
    return Keep(scrW, scrH, scrW32, scrH32, scrWF32, scrHF32, xxl, xl, lrg, med, charscr, baseon, inpL, inpR,
                cursorV2, gameCursor, mouseoff, toptx, toptxT, clickT, inquick, disTxt1, disTxt2, invDisTxtT,
                vineRingArtNum, audfx);
}

class SlotBars : public invfix::Inventory {
protected:
    // Starts from the inventory fixture on a 1920x1080 screen with every click, screen and text
    // flag cleared. The cursor is parked off screen and each sound gets a distinct id. hp 1 lets
    // an hp potion be drunk. Sound recording starts last, so sounds() sees only what the test
    // does.
    void SetUp() override {
        invfix::Inventory::SetUp();
        screen(1920, 1080);
        charscr = baseon = inpL = inpR = mouseoff = false;
        toptx.clear();
        toptxT = clickT = invDisTxtT = 0;
        disTxt1.clear();
        disTxt2.clear();
        msgT = 0;
        gameCursor = Vector2{-100, -100};
        audfx.assign(static_cast<std::size_t>(audfxcount), Sound{0, 0});
        for (std::size_t k = 0; k < audfx.size(); k++) audfx[k].id = kSoundBase + static_cast<unsigned int>(k);
        pl.hp = 1;  // an hp potion can be drunk
        upinven();
        rltest::StartSoundRecording();
    }
    void TearDown() override { rltest::StopSoundRecording(); }

    // A screen of that size; the size class as start-up picks it for the heights used here.
    static void screen(int w, int h) {
        scrW = scrW32 = w;
        scrH = scrH32 = h;
        scrWF32 = static_cast<float>(w);
        scrHF32 = static_cast<float>(h);
        // Exactly one class holds for any height: 2160 and up gives xxl, 1440 to 2159 gives xl,
        // 900 to 1439 gives lrg (1080 here), and below 900 gives med (720 in the artifact test).
        xxl = h >= 2160;
        xl = !xxl && h >= 1440;
        lrg = !xxl && !xl && h >= 900;
        med = h < 900;
    }

    // Stops recording and writes the sounds as audfx indices, e.g. ids 1043 and 1007 give "43 7".
    // It restarts recording, so each call also discards whatever came before it.
    static std::string sounds() {
        std::string out;
        for (unsigned int id : rltest::StopSoundRecording()) {
            if (!out.empty()) out += ' ';
            out += std::to_string(static_cast<int>(id) - static_cast<int>(kSoundBase));
        }
        rltest::StartSoundRecording();
        return out;
    }

    // Returns "" when there are no messages, which the cases use for "no message".
    static std::string lastmsg() { return msg.empty() ? "" : msg.back().txt; }

    // One frame of a bar with the cursor at p and the clicks given; the draw calls it made.
    static std::vector<rltest::DrawRecord> frame(void (*bar)(), Vector2 p, bool left = false, bool right = false) {
        // Sets the cursor and clicks, records the draws of exactly one call of the bar, then
        // clears the clicks so nothing later reacts to them again.
        cursorV2 = p;
        inpL = left;
        inpR = right;
        rltest::StartDrawRecording();
        bar();
        inpL = inpR = false;
        return rltest::StopDrawRecording();
    }

    // Keeps only the text draws, in draw order, so shadow texts come before the text they back.
    static std::vector<rltest::DrawRecord> texts(const std::vector<rltest::DrawRecord> &rec) {
        std::vector<rltest::DrawRecord> out;
        for (const rltest::DrawRecord &r : rec)
            if (r.kind == rltest::DrawKind::text) out.push_back(r);
        return out;
    }

    static xweap weapon(const std::string &nm, std::int64_t level = 1) {
        xweap w{};
        w.nm = nm;
        w.level = level;
        return w;
    }
    // Empty slots show as "-", the same notation the weapon cases use for their backpack strings.
    static std::string names(const std::vector<xweap> &list) {
        std::string out;
        for (const xweap &w : list) out += (out.empty() ? "" : " ") + (w.nm.empty() ? "-" : w.nm);
        return out;
    }

    decltype(keepBarGlobals()) keepBars_ = keepBarGlobals();
};

// On a 1920x1080 screen the quick cells are 56 square, 4 apart, 14 in from the left and bottom.
constexpr float kQy = 1080 - 14 - 56;
// Gives the centre of quick cell i. Cell 2, for example, is at x 14 + 120 + 28 = 162 and y kQy +
// 28 = 1038.
Vector2 quickcell(int i) { return Vector2{14 + static_cast<float>(i) * 60 + 28, kQy + 28}; }

// ---- quick-slot bar ----

TEST_F(SlotBars, QuickBarClicksAndRefusals) {
    // open has a chest with four free slots. openFull has four garlic. openNoStore has the store
    // room locked. openStoreFull has every store slot filled. stale has inchest set with no chest
    // in the level.
    enum Chest { none, open, openFull, openNoStore, openStoreFull, stale };
    struct Case {
        const char *what;
        bool charscr, camp;
        Chest chest;
        bool invnFull;
        std::int32_t coolT;
        bool left, right;
        const char *quik;      // quick slot 0 afterwards
        const char *where;     // where the potion went: "", "chest", "invn", "floor"
        const char *message;   // the last message, "" for none
        const char *sound;     // "*" not checked
    };
    const Case cases[] = {
        {"use", false, false, none, false, 0, true, false, "hp potion full1", "", "", "*"},
        {"use refused while cooling", false, false, none, false, 1, true, false, "hp potion full2", "",
         "currently active", "43"},
        {"drop", false, false, none, false, 0, false, true, "-", "floor", "dropped hp potion full", ""},
        {"into the open chest", false, false, open, false, 0, true, false, "-", "chest", "", "7"},
        {"chest full", false, false, openFull, false, 0, true, false, "hp potion full2", "", "no free chest slots", ""},
        {"chest with no store room", false, false, openNoStore, false, 0, true, false, "hp potion full2", "",
         "no store room yet", "43"},
        {"chest with the store room full", false, false, openStoreFull, false, 0, true, false, "hp potion full2", "",
         "store room full", "43"},
        {"no drop at an open chest", false, false, open, false, 0, false, true, "hp potion full2", "", "", ""},
        {"a stale chest flag uses the item", false, false, stale, false, 0, true, false, "hp potion full1", "", "",
         "*"},
        {"character screen: right click uses while cooling", true, false, none, false, 30, false, true,
         "hp potion full1", "", "", "*"},
        {"character screen: left click moves", true, false, none, false, 30, true, false, "-", "invn", "", "18"},
        {"character screen: inventory full", true, false, none, true, 0, true, false, "hp potion full2", "",
         "inventory full > drop, stack or use", ""},
        {"camp: right click does nothing", true, true, none, false, 0, false, true, "hp potion full2", "", "", ""},
        {"camp: left click moves", true, true, none, false, 0, true, false, "-", "invn", "", "18"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Running SetUp again per case resets the player, the flags and the sound recording, so no
        // case sees another case's potion, message or chest.
        SetUp();
        charscr = c.charscr;
        baseon = c.camp;
        pl.quik[0] = invfix::item("hp potion full", 2);
        pl.quik[0].coolT = c.coolT;
        // A full inventory of the same item: the stack could take it, yet only a free slot will do.
        if (c.invnFull)
            for (xitm &s : pl.invn) s = invfix::item("hp potion full", 1);
        // upinven runs after the inventory is refilled, so the bar sees the full state.
        upinven();
        inchest = c.chest != none;
        storeunlocked = c.chest != openNoStore;
        if (c.chest == openStoreFull)
            for (std::size_t k = 0; k < storeItm.size(); k++) storeItm[k] = invfix::item("pebble" + std::to_string(k));
        if (c.chest != none && c.chest != stale) {
            xchst ch{};
            ch.slots = 4;
            ch.itm.assign(4, c.chest == openFull ? invfix::item("garlic") : xitm{});
            levels[0].chst.push_back(ch);
        }
        // Discards the sounds made while preparing the case.
        sounds();

        frame(drawquickslots, quickcell(0), c.left, c.right);

        EXPECT_EQ(invfix::show({pl.quik[0]}), c.quik);
        const std::string where = c.where;
        // The potion counts as in the chest only when the level's first chest holds it in its
        // first slot, and that must happen exactly in the chest cases.
        const bool inChest = !levels[0].chst.empty() && levels[0].chst[0].itm[0].nm == "hp potion full";
        EXPECT_EQ(inChest, where == "chest");
        if (inChest) {
            EXPECT_EQ(levels[0].chst[0].itm[0].numof, 2);  // the whole stack, unchanged
        }
        std::int64_t inInvn = 0;
        for (const xitm &s : pl.invn) inInvn += s.nm == "hp potion full" ? s.numof : 0;
        // In the full-inventory case, each of pl.invn's slots holds one potion, and the expected
        // 18 says there are 18. A move adds the whole stack of 2.
        EXPECT_EQ(inInvn, where == "invn" ? 2 : c.invnFull ? 18 : 0);
        EXPECT_EQ(levels[0].itm.size(), where == "floor" ? 1u : 0u);
        EXPECT_EQ(lastmsg(), c.message);
        if (std::string(c.sound) != "*") {
            EXPECT_EQ(sounds(), c.sound);
        }
    }
}

// With quick cell 0 empty and the potion in cell 1, left and right clicks on and off the character
// screen draw no text, set no top text, message or sound, and leave the bar as it was.
TEST_F(SlotBars, QuickBarEmptyCellDoesNothing) {
    pl.quik[1] = invfix::item("hp potion full", 1);
    for (bool left : {false, true}) {
        frame(drawquickslots, quickcell(0), left, !left);
        charscr = true;
        const auto rec = frame(drawquickslots, quickcell(0), left, !left);
        charscr = false;
        EXPECT_TRUE(texts(rec).empty());
    }
    EXPECT_EQ(invfix::show(pl.quik), "- hp potion full1 - -");
    EXPECT_EQ(toptxT, 0);
    EXPECT_TRUE(msg.empty());
    EXPECT_EQ(sounds(), "");
}

// The top text names the item and adds the cool-down only above 30. The number is coolT divided by
// 60 and truncated: 59 gives 0, 60 gives 1, 3599 gives 59.
TEST_F(SlotBars, QuickBarTopTextShowsTheCoolDownAboveHalfASecond) {
    struct Case {
        std::int32_t coolT;
        const char *text;
    };
    const Case cases[] = {{0, "watch"},
                          {30, "watch"},
                          {31, "watch > cooldown 0"},
                          {59, "watch > cooldown 0"},
                          {60, "watch > cooldown 1"},
                          {3599, "watch > cooldown 59"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.coolT);
        pl.quik[2] = invfix::item("watch");
        pl.quik[2].coolT = c.coolT;
        toptx.clear();
        toptxT = 0;
        const auto rec = frame(drawquickslots, quickcell(2));
        EXPECT_EQ(toptx, c.text);
        EXPECT_EQ(toptxT, fps);
        // Any cool-down at all flickers: a rectangle over the cell after its icon.
        bool flicker = false;
        // A flicker is a rectangle drawn right after a texture at quick cell 2's left edge, 14 + 2
        // * 60.
        for (std::size_t k = 1; k < rec.size(); k++)
            flicker = flicker || (rec[k].kind == rltest::DrawKind::rectangle &&
                                  rec[k - 1].kind == rltest::DrawKind::texture && rec[k].dest.x == 14 + 2 * 60);
        EXPECT_EQ(flicker, c.coolT > 0);
    }
}

// On the character screen, hovering writes two lines and no top text. The hint sits at kQy - 28
// and the item name above it at kQy - 50, both from x 14. The hint's wording follows mouseoff.
TEST_F(SlotBars, QuickBarOnTheCharacterScreenWritesTwoLinesAboveTheBar) {
    charscr = true;
    pl.quik[0] = invfix::item("watch");
    for (bool pad : {false, true}) {
        SCOPED_TRACE(pad);
        mouseoff = pad;
        const auto t = texts(frame(drawquickslots, quickcell(0)));
        const char *hint = pad ? "a move to inventory / x use" : "left click move to inventory / right click use";
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].dest.x, 14);
        EXPECT_EQ(t[0].dest.y, kQy - 20 - 8);
        EXPECT_EQ(t[0].dest.width, MeasureText(hint, 20));
        EXPECT_EQ(t[1].dest.x, 14);
        EXPECT_EQ(t[1].dest.y, kQy - 40 - 2 - 8);
        EXPECT_EQ(t[1].dest.width, MeasureText("watch", 20));
    }
    EXPECT_EQ(toptxT, 0);  // no top text on the character screen
}

// A count of 1 draws no text. From 2 up there are three texts: a black shadow 2 left and 2 down, a
// second black shadow 1 left, and the yellow count, right-aligned to the cell's right edge at 250
// with its top 20 above the cell's bottom.
TEST_F(SlotBars, QuickBarCountEndsAtTheCellEdgeFromTwoUp) {
    for (std::int64_t n : {1, 2, 37}) {
        SCOPED_TRACE(n);
        pl.quik[3] = invfix::item("garlic", n);
        const auto t = texts(frame(drawquickslots, Vector2{-50, -50}));
        if (n == 1) {
            EXPECT_TRUE(t.empty());
            continue;
        }
        ASSERT_EQ(t.size(), 3u);
        const float right = 14 + 3 * 60 + 56, bottom = kQy + 56;
        EXPECT_EQ(t[2].dest.x + t[2].dest.width, right);
        EXPECT_EQ(t[2].dest.y, bottom - 20);
        EXPECT_EQ(t[2].tint.r, YELLOW.r);
        EXPECT_EQ(t[2].tint.b, YELLOW.b);
        EXPECT_EQ(t[0].dest.x, t[2].dest.x - 2);
        EXPECT_EQ(t[0].dest.y, t[2].dest.y + 2);
        EXPECT_EQ(t[1].dest.x, t[2].dest.x - 1);
        EXPECT_EQ(t[0].tint.r, 0);
        EXPECT_EQ(t[1].tint.r, 0);
    }
}

// inquick is first set to the opposite of the expected answer, so the bar must write it both ways.
// Cases probe the bar's edges and the gaps between cells.
TEST_F(SlotBars, QuickBarRectangleHoldsFireIncludingGapsAndTheRightStrip) {
    // Four cells: the rectangle runs from x 14 to 14 + 4 * 60 + 14 = 268, from y 1010 for 56.
    struct Case {
        Vector2 p;
        bool in;
    };
    const Case cases[] = {{{20, 1020}, true},  {{72, 1020}, true},  {{255, 1060}, true}, {{267, 1010}, true},
                          {{268, 1020}, false}, {{13, 1020}, false}, {{100, 1009}, false}, {{100, 1066}, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        inquick = !c.in;
        frame(drawquickslots, c.p);
        EXPECT_EQ(inquick, c.in);
    }
}

// ---- weapon-slot bar ----

// At 1920x1080: step 60, first hand at 1920 - 120 - 14 = 1786, both at y 1010; the swap button a
// step left of the first hand.
constexpr float kWx0 = 1786, kWy = 1010;
// Gives the centre of hand h: hand 0 at x 1814, hand 1 at 1874, both at y 1038.
Vector2 hand(int h) { return Vector2{kWx0 + static_cast<float>(h) * 60 + 28, kWy + 28}; }
constexpr Vector2 kSwap{kWx0 - 60 + 28, kWy + 28};

TEST_F(SlotBars, WeaponBarStashesRotatesAndRefuses) {
    struct Case {
        const char *what;
        bool charscr;
        const char *backpack;  // slots, "-" empty, "" none
        const char *wp1, *wp2;
        int click;                 // hand clicked
        const char *backpackAfter, *wp1After, *wp2After;
        const char *message, *notice;
    };
    // Clicking a hand on the character screen stashes its weapon in the first free backpack slot.
    // If the backpack is full, it rotates: the hand's weapon goes in front and the last backpack
    // weapon comes to the hand. The only weapon held is refused with a notice, and an empty
    // backpack list gives a message.
    const Case cases[] = {
        {"full backpack rotates", true, "A B C", "W", "V", 0, "W A B", "C", "V", "", ""},
        {"second hand rotates too", true, "A B C", "W", "V", 1, "V A B", "W", "C", "", ""},
        {"first free slot", true, "A - -", "W", "V", 0, "A W -", "", "V", "", ""},
        {"no backpack slots", true, "", "W", "V", 0, "", "W", "V", "no weapon storage", ""},
        {"the only weapon stays", true, "- -", "W", "", 0, "- -", "W", "", "", "you must have one"},
        {"outside the character screen", false, "- -", "W", "V", 0, "- -", "W", "V", "", ""},
        {"an empty hand", true, "A -", "", "V", 0, "A -", "", "V", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        charscr = c.charscr;
        clickT = 10;  // stashing does not wait for the cool-down
        pl.weaps.clear();
        std::string s = c.backpack;
        // Letters sit at even positions of the backpack string, so "A - -" gives A, empty, empty.
        for (std::size_t k = 0; k < s.size(); k += 2) pl.weaps.push_back(s[k] == '-' ? xweap{} : weapon(s.substr(k, 1)));
        pl.wp1 = std::string(c.wp1).empty() ? xweap{} : weapon(c.wp1);
        pl.wp2 = std::string(c.wp2).empty() ? xweap{} : weapon(c.wp2);

        frame(drawweapslots, hand(c.click), true);

        EXPECT_EQ(names(pl.weaps), c.backpackAfter);
        EXPECT_EQ(pl.wp1.nm, c.wp1After);
        EXPECT_EQ(pl.wp2.nm, c.wp2After);
        EXPECT_EQ(lastmsg(), c.message);
        EXPECT_EQ(disTxt1, c.notice);
        if (!std::string(c.notice).empty()) {
            EXPECT_EQ(disTxt2, "weapon equipped");
            EXPECT_EQ(invDisTxtT, 2 * fps);
        }
        // Hovering a hand that holds a weapon sets the top text timer to fps, and an empty hand
        // leaves it at 0.
        EXPECT_EQ(toptxT, std::string(c.click == 0 ? c.wp1 : c.wp2).empty() ? 0 : fps);
        EXPECT_EQ(clickT, 10);
        EXPECT_EQ(sounds(), "");  // the bar is silent
    }
}

// The first refusal sets msgT to fps. A second click while msgT runs adds no second message.
TEST_F(SlotBars, WeaponBarStorageMessageWaitsForTheThrottle) {
    charscr = true;
    pl.weaps.clear();
    pl.wp1 = weapon("W");
    pl.wp2 = weapon("V");
    frame(drawweapslots, hand(0), true);
    EXPECT_EQ(msgT, fps);
    frame(drawweapslots, hand(0), true);
    EXPECT_EQ(msg.size(), 1u);
}

// The swap exchanges the hands even when one is empty and sets clickT to fps / 4. A swap while
// clickT is above 0 is ignored. gameCursor over the button counts as hovering, and off the
// character screen there is no button and clickT stays 0.
TEST_F(SlotBars, WeaponBarSwapButtonWaitsForTheCoolDown) {
    charscr = true;
    pl.wp1 = weapon("W");
    pl.wp2 = xweap{};
    frame(drawweapslots, kSwap, true);  // an empty hand swaps too
    EXPECT_EQ(pl.wp1.nm, "");
    EXPECT_EQ(pl.wp2.nm, "W");
    EXPECT_EQ(clickT, fps / 4);
    frame(drawweapslots, kSwap, true);
    EXPECT_EQ(pl.wp2.nm, "W");  // still cooling down
    clickT = 0;
    gameCursor = kSwap;  // the pad cursor over the button counts while the mouse is elsewhere
    frame(drawweapslots, Vector2{5, 5}, true);
    EXPECT_EQ(pl.wp1.nm, "W");
    clickT = 0;
    charscr = false;  // no button outside the character screen
    frame(drawweapslots, kSwap, true);
    EXPECT_EQ(pl.wp1.nm, "W");
    EXPECT_EQ(clickT, 0);
}

// The hovered hand's label is right-aligned to end at 1900, and the first hand's label sits 8
// pixels higher.
TEST_F(SlotBars, WeaponBarLabelsAndBadges) {
    charscr = true;
    pl.wp1 = weapon("sword", 3);
    pl.wp1.spec1 = 2;
    pl.wp1.spec2 = 5;
    pl.wp2 = weapon("bow", 6);
    pl.wp2.spec2 = 1;
    // The labels end 20 pixels before the right edge, the first hand's 8 pixels higher.
    for (int h : {0, 1}) {
        const auto t = texts(frame(drawweapslots, hand(h)));
        const std::string label = h == 0 ? "sword > level 3" : "bow > level 6";
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].dest.width, MeasureText(label.c_str(), 20));
        EXPECT_EQ(t[0].dest.x + t[0].dest.width, 1920 - 20);
        EXPECT_EQ(t[0].dest.y, kWy - 20 - (h == 0 ? 8 : 0));
    }
    // Badges: black at their place, white 4 in; both specials side by side three quarters of a
    // badge apart, a lone second special where the first would stand.
    std::vector<float> black;
    // Black badges are picked out by etc[181]'s source and width be7, and all sit at the same
    // height.
    for (const rltest::DrawRecord &r : frame(drawweapslots, Vector2{5, 5}))
        if (r.kind == rltest::DrawKind::texture && r.source.x == etc[181].x && r.source.y == etc[181].y &&
            r.dest.width == be7) {
            black.push_back(r.dest.x);
            EXPECT_EQ(r.dest.y, kWy + 56 - 5 * be7 / 8);
        }
    // sword, with both specials, gives first and a badge three quarters of be7 to its left. bow
    // has only spec2, which stands where the first special would, one step of 60 to the right.
    const float first = kWx0 + 56 - (be7 - 4);
    EXPECT_EQ(black, (std::vector<float>{first, first - 9 * be7 / 12, first + 60}));
}

// ---- artifact bar ----

TEST_F(SlotBars, ArtifactBarColumnsTextShiftAndDepleted) {
    // 1280x720: icons 32 square, step 36, margin 8; a column stops once the next icon would pass
    // 720 - 128, so it holds 17 (y 8 to 584). Twenty artifacts: 17 and 3.
    screen(1280, 720);
    // There are twenty artifacts: a switched-off medikit at 3 and a stack of three brains at 18,
    // which is the only count drawn.
    pl.art.assign(20, invfix::item("garlic"));
    pl.art[3] = invfix::item("medikit");
    pl.art[3].off = true;
    pl.art[18] = invfix::item("brain", 3);
    // Returns the i-th texture draw, or an empty record if there are fewer.
    auto iconAt = [](const std::vector<rltest::DrawRecord> &rec, std::size_t i) {
        std::size_t n = 0;
        for (const rltest::DrawRecord &r : rec)
            if (r.kind == rltest::DrawKind::texture && n++ == i) return r;
        return rltest::DrawRecord{};
    };
    const auto rec = frame(drawartifacts, Vector2{-50, -50});
    // Icon 16 is the last in the first column at y 8 + 16 * 36 = 584. Icon 17 starts the second
    // column at x 8 + 36 = 44, y 8.
    EXPECT_EQ(iconAt(rec, 16).dest.y, 584);
    EXPECT_EQ(iconAt(rec, 17).dest.x, 44);
    EXPECT_EQ(iconAt(rec, 17).dest.y, 8);
    // The switched-off artifact is tinted dark grey, and the others draw in white.
    EXPECT_EQ(iconAt(rec, 3).tint.r, DARKGRAY.r);
    EXPECT_EQ(iconAt(rec, 4).tint.r, WHITE.r);
    // The count of icon 18 (second column, row 1) at 44 + 32 - 20/3, 44 + 32 - 20.
    const auto counts = texts(rec);
    ASSERT_EQ(counts.size(), 3u);
    // Icon 18 sits at (44, 44), so its right and bottom edges are at 76. The yellow count sits at
    // 76 - 6 and 76 - 20, and the first shadow is 3 further left and 3 lower.
    EXPECT_EQ(counts[2].dest.x, 76 - 6);
    EXPECT_EQ(counts[2].dest.y, 76 - 20);
    EXPECT_EQ(counts[0].dest.x, 76 - 6 - 3);
    EXPECT_EQ(counts[0].dest.y, 76 - 20 + 3);

    struct Case {
        std::size_t icon;
        Vector2 p;
        const char *text;
        float x;  // text size 10 after the icon, past the neighbour in the second column
    };
    const std::string garlic = "garlic > " + invfix::item("garlic").des;
    const std::string medikit = "medikit > " + invfix::item("medikit").des + " > depleted";
    // The hover text starts 40 right of the cursor. In the first column it moves another 36 when
    // the same row holds a second-column icon, which is true of rows 0 to 2 here.
    const Case cases[] = {
        {0, {10, 10}, garlic.c_str(), 10 + 40 + 36},    // row 0 continues in column two
        {2, {10, 82}, garlic.c_str(), 10 + 40 + 36},    // the last such row
        {3, {10, 118}, medikit.c_str(), 10 + 40},       // no neighbour: no shift
        {17, {46, 10}, garlic.c_str(), 10 + 76},        // second column: never shifted
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.icon);
        const auto t = texts(frame(drawartifacts, c.p));
        // The gold text is the hover text, whichever draw order the shadows take.
        const rltest::DrawRecord *gold = nullptr;
        for (const rltest::DrawRecord &r : t)
            if (r.tint.r == GOLD.r && r.tint.g == GOLD.g && r.tint.b == GOLD.b) gold = &r;
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->dest.x, c.x);
        EXPECT_EQ(gold->dest.width, MeasureText(c.text, 10));
    }
}

// With two rings of vine at indices 0 and 2, one draw of the bar leaves vineRingArtNum at 2, the
// later ring.
TEST_F(SlotBars, ArtifactBarNamesTheLaterRingOfVine) {
    pl.art = {invfix::item("ring of vine"), invfix::item("garlic"), invfix::item("ring of vine"),
              invfix::item("brain")};
    vineRingArtNum = 0;
    frame(drawartifacts, Vector2{-50, -50});
    EXPECT_EQ(vineRingArtNum, 2);
}

}  // namespace
}  // namespace game
