// The HUD's status pieces and the unshaded sidebar, minimap and hints, drawn headless and read
// back through the draw-call recorder: what is drawn, where, in which colour and order, at each
// screen-size class.
#include <string>
#include <vector>

#include "tests/game/keep.h"
#include "tests/game/screens_fixture.h"

namespace game {
namespace {

using rltest::DrawKind;
using rltest::DrawRecord;

// Checks the HUD by recording its draw calls headless and reading them back. Each test sets the
// game globals (levels, messages, timers, player, screen size), runs one or more draw functions
// through `recorded`, then sorts the records by kind, tint or sprite source to find the pieces it
// checks. The fixture starts every test on the 1920x1080 "lrg" class with fresh screens, one empty
// level and zeroed effect timers, and hands the globals the tests change to its Keep member.
// Colours and rectangles are compared field by field and exactly, so the expected positions must
// come from the same arithmetic the draw code uses.
bool samecol(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool samerec(Rectangle a, Rectangle b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }

// Keeps the matching records in draw order, copied out; an empty result means nothing of that kind
// was drawn.
std::vector<DrawRecord> ofkind(const std::vector<DrawRecord> &rs, DrawKind k) {
    std::vector<DrawRecord> out;
    for (const DrawRecord &r : rs)
        if (r.kind == k) out.push_back(r);
    return out;
}

// The text records that are not drop shadows, in draw order.
std::vector<DrawRecord> fronttexts(const std::vector<DrawRecord> &rs) {
    // Any text tinted exactly BLACK counts as a drop shadow and is dropped, so a piece that draws
    // real text in black loses it here too.
    std::vector<DrawRecord> out;
    for (const DrawRecord &r : ofkind(rs, DrawKind::text))
        if (!samecol(r.tint, BLACK)) out.push_back(r);
    return out;
}

// Any callable works: TextsFitTheScreenAtEachSizeClass passes a lambda that runs four draw
// functions, and their records come back as one list in call order.
template <class F>
std::vector<DrawRecord> recorded(F draw) {
    rltest::StartDrawRecording();
    draw();
    return rltest::StopDrawRecording();
}

// One screen-size class. The name is used only in SCOPED_TRACE output.
struct SizeClass {
    int w, h;
    const char *name;
};
// Index 1 is the same 1920x1080 size SetUp uses, which is why tests without a class loop can use
// the lrg sizes (tx2, b2 and so on) directly.
const SizeClass kClasses[] = {{1280, 720, "med"}, {1920, 1080, "lrg"}, {2560, 1440, "xl"}, {3840, 2160, "xxl"}};

class HudStatus : public ::testing::Test {
protected:
    // Tests read the lrg values of the size globals, so the screen must be set before they run.
    // They also fill levels[0], with levNum at 0.
    void SetUp() override {
        sfix::screenAt(1920, 1080);
        sfix::freshScreens();
        levels.assign(1, x1scr{});
        levNum = 0;
        msg.clear();
        clearTimers();
    }
    // Puts the timers and screen back, so the next test starts at lrg with no effect rows drawn.
    void TearDown() override {
        clearTimers();
        sfix::screenAt(1920, 1080);
        sfix::freshScreens();
    }
    // The same 23 timers are listed again in TextsFitTheScreenAtEachSizeClass, which expects 23
    // effect rows. A timer at zero draws no row, and with all of them at zero draweffecticons
    // draws nothing.
    static void clearTimers() {
        for (std::int32_t *t : {&saltT, &fartT, &psychedelicsT, &bootsT, &gasT, &bloodT, &icecreamT, &pistolT,
                                &icelollyT, &watchT, &slugT, &pl.resFireT, &pl.resPoisT, &pl.invisT, &pl.armorT,
                                &intangibleT, &powerT, &orangeT, &tvT, &lollipopT, &steroidsT, &turtleT, &sodaT})
            *t = 0;
    }
    // Checks that the text record r shows txt at size, right-aligned t pixels from the edge, at y.
    static void rightaligned(const DrawRecord &r, const std::string &txt, int size, int t, float y) {
        // The right edge sits t pixels in from the screen edge. For example, with a measured width
        // of 100 and t of 20 at 1920 wide, dest.x is 1920 - 20 - 100 = 1800.
        SCOPED_TRACE(txt);
        const float w = static_cast<float>(MeasureText(txt.c_str(), size));
        EXPECT_EQ(r.dest.width, w);
        EXPECT_EQ(r.dest.height, static_cast<float>(size));
        EXPECT_EQ(r.dest.x, static_cast<float>(scrW32 - t) - w);
        EXPECT_EQ(r.dest.y, y);
    }

    // The template arguments must match the types of the seventeen globals below, in the same
    // order.
    Keep<std::vector<x1scr>, std::int64_t, std::vector<xmsg>, std::int32_t, std::int32_t, std::int64_t, bool,
         std::int64_t, bool, bool, std::int64_t, std::int64_t, xplayer, float, Camera2D, xenm, std::int64_t>
        keep_{levels,   levNum,  msg,    levMins, levSecs,      levNumDis, treasureroom, plroom, mappin,
              chestpin, exitRoomNum, chestRoomNum, pl, sideY, camMap, boss, shrimpnum};
};

// Minutes are padded to two digits but not capped, so 100 minutes prints as 100:00.
TEST_F(HudStatus, SidebarTextsFormatTheClockEnemiesAndExperience) {
    const struct {
        std::int32_t mins, secs;
        const char *clock;
    } clocks[] = {{0, 5, "00:05"}, {12, 3, "12:03"}, {100, 0, "100:00"}, {0, 0, "00:00"}, {9, 59, "09:59"}, {10, 10, "10:10"}};
    for (const auto &c : clocks) EXPECT_EQ(sideclock(c.mins, c.secs), c.clock) << c.mins << ":" << c.secs;

    const struct {
        std::int64_t n;
        const char *line;
    } enemies[] = {{0, "cleared > +100xp @ end level"}, {-1, "cleared > +100xp @ end level"},
                   {1, "1 enemy remains"}, {2, "2 enemies remain"}, {17, "17 enemies remain"}};
    // Zero and negative counts both give the cleared line, and only 1 takes the singular "enemy
    // remains".
    for (const auto &c : enemies) EXPECT_EQ(sideenemies(c.n), c.line) << c.n;

    // Zero experience is spelled out, not printed as "0 xp".
    EXPECT_EQ(sidexp(0), "zero xp");
    EXPECT_EQ(sidexp(1), "1 xp");
    EXPECT_EQ(sidexp(250), "250 xp");
}

// Message k is k+1 characters long, so each drawn width points back to exactly one message.
TEST_F(HudStatus, SidebarShowsTheNewestTenMessagesNewestFirst) {
    // Messages of different lengths, so each drawn line tells by its width which message it is.
    const auto fill = [](int n) {
        msg.clear();
        for (int k = 0; k < n; k++) msg.push_back(xmsg{std::string(static_cast<std::size_t>(k + 1), 'w'), PURPLE});
    };
    // At lrg, tx2 is both the font size of a message line and its margin from the right edge.
    const int t = tx2;  // lrg
    // The first message in the list is never drawn, so the count shown is the smaller of inlist -
    // 1 and 10. For example, 10 in the list shows 9, and 1 shows none.
    const struct {
        int inlist;
        int shown;
    } cases[] = {{15, 10}, {11, 10}, {10, 9}, {3, 2}, {1, 0}, {0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inlist);
        fill(c.inlist);
        std::vector<DrawRecord> lines;
        for (const DrawRecord &r : fronttexts(recorded(drawsidebar)))
            if (samecol(r.tint, PURPLE)) lines.push_back(r);
        ASSERT_EQ(static_cast<int>(lines.size()), c.shown);
        // Line k is message inlist-1-k, at y 120 + k*t. With 3 messages, message 2 is at 120 and
        // message 1 at 120 + t.
        for (int k = 0; k < c.shown; k++)
            rightaligned(lines[static_cast<std::size_t>(k)], msg[static_cast<std::size_t>(c.inlist - 1 - k)].txt, t, t,
                         static_cast<float>(120 + k * t));
    }
    // The drop shadow sits one pixel left and down of each message.
    fill(2);
    // The shadow is drawn just before its message, so records 0 and 1 are a shadow and text pair.
    const std::vector<DrawRecord> all = ofkind(recorded(drawsidebar), DrawKind::text);
    ASSERT_GE(all.size(), 2u);
    EXPECT_TRUE(samecol(all[0].tint, BLACK));
    EXPECT_EQ(all[0].dest.x, all[1].dest.x - 1);
    EXPECT_EQ(all[0].dest.y, all[1].dest.y + 1);
}

// The text block starts at y 120 on a numbered level, 150 on a boss level and 16 in a treasure
// room.
TEST_F(HudStatus, SidebarLinesOnNumberedBossAndTreasureLevels) {
    const struct {
        const char *what;
        bool boss, treasure;
        std::int64_t enNum;
        int starty;
        const char *clockline;
        const char *enemyline;  // nullptr: none
    } cases[] = {
        {"numbered level", false, false, 0, 120, "level 4 >> 00:05", "cleared > +100xp @ end level"},
        {"boss level", true, false, 1, 150, "00:05", nullptr},
        {"treasure room", false, true, 1, 16, "00:05", "1 enemy remains"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bosson = c.boss;
        treasureroom = c.treasure;
        levels[0].enNum = c.enNum;
        levNumDis = 4;
        levMins = 0;
        levSecs = 5;
        pl.xp = 0;
        // The empty first entry is skipped, so exactly two message lines are drawn.
        msg = {xmsg{"", WHITE}, xmsg{"first", WHITE}, xmsg{"second", WHITE}};
        const std::vector<DrawRecord> rs = fronttexts(recorded(drawsidebar));
        const int t = tx2;
        // The two messages, the clock, the enemies line when there is one, and the experience
        // line.
        const std::size_t lines = 2 + 1 + (c.enemyline ? 1 : 0) + 1;
        ASSERT_EQ(rs.size(), lines);
        // For a numbered level, y = 120 + 2t and the clock sits at 120 + 3t.
        const int y = c.starty + 2 * t;  // below the two messages
        rightaligned(rs[2], c.clockline, t, t, static_cast<float>(y + t));
        // sideY ends up b2 + b/2 below the enemies line's y. The effect column later starts from
        // it.
        const int p = y + tx + 2 * t;
        EXPECT_EQ(sideY, static_cast<float>(p) + b2 + b / 2);
        // The boss case has no enemies line even with one enemy left. Only numbered levels put
        // "level N >> " in front of the clock.
        if (c.enemyline) rightaligned(rs[3], c.enemyline, t, t, static_cast<float>(p));
        // The experience line moves up by t where there is no enemies line.
        rightaligned(rs.back(), "zero xp", 2 * t, t, static_cast<float>(c.boss ? p + tx / 2 + 2 : p + tx / 2 + t + 2));
    }
}

// Rooms 1, 2 and 3 are visited, the exit is room 2 and the chest is room 3, so every colour rule
// is met by some room.
TEST_F(HudStatus, MinimapColoursRoomsHeroFirstThenPinsThenVisited) {
    levels[0].recs = {{0, 0, 320, 320}, {400, 0, 320, 320}, {800, 0, 320, 320}, {0, 400, 320, 320}, {400, 400, 320, 320}};
    levels[0].inf.assign(5, xinf{});
    levels[0].inf[1].vis = levels[0].inf[2].vis = levels[0].inf[3].vis = true;
    exitRoomNum = 2;
    chestRoomNum = 3;
    // Colour priority: the hero's room is yellow, then the exit pin magenta, then the chest pin
    // blue, then visited green, otherwise red. An unvisited room stays red even when it holds the
    // hero in another case.
    const struct {
        const char *what;
        std::int64_t hero;
        bool mappin, chestpin;
        Color cols[5];
    } cases[] = {
        {"no pins: visited green, else red", 0, false, false, {YELLOW, GREEN, GREEN, GREEN, RED}},
        {"pins over visited rooms", 0, true, true, {YELLOW, GREEN, MAGENTA, BLUE, RED}},
        {"the hero's room wins over the exit pin", 2, true, true, {RED, GREEN, YELLOW, BLUE, RED}},
        {"the hero's room wins over the chest pin", 3, true, true, {RED, GREEN, MAGENTA, YELLOW, RED}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        plroom = c.hero;
        mappin = c.mappin;
        chestpin = c.chestpin;
        // Two rectangles per room, in the order of recs, and no others.
        const std::vector<DrawRecord> rs = ofkind(recorded(drawminimap), DrawKind::rectangle);
        // Each room: the fill at 0.4, then the outline in the full colour, both in world pixels.
        ASSERT_EQ(rs.size(), 10u);
        for (std::size_t i = 0; i < 5; i++) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(samerec(rs[2 * i].dest, levels[0].recs[i]));
            EXPECT_TRUE(samecol(rs[2 * i].tint, Fade(c.cols[i], 0.4f)));
            EXPECT_TRUE(samerec(rs[2 * i + 1].dest, levels[0].recs[i]));
            EXPECT_TRUE(samecol(rs[2 * i + 1].tint, c.cols[i]));
        }
    }
    // drawminimap sets the camera. At 1920 wide the offset is 1920 - 240 = 1680 across and 12
    // down.
    EXPECT_EQ(camMap.offset.x, scrWF32 - scrWF32 / 8);  // lrg
    EXPECT_EQ(camMap.offset.y, 12.0f);
}

TEST_F(HudStatus, UnshadedPassChoosesSidebarMinimapAndHints) {
    levels[0].recs = {{0, 0, 320, 320}};
    levels[0].inf.assign(1, xinf{});
    msg = {xmsg{"", WHITE}, xmsg{"hello", PURPLE}};
    // The mouse and gamepad hints differ in width, so the first hint's width shows which set was
    // drawn.
    const int hintw = MeasureText("right click inventory item menu", tx2);
    const int padw = MeasureText("X inventory item menu", tx2);
    // The sidebar shows in play, on boss and treasure levels and on the character screen. The
    // minimap shows only in play and on the character screen. Camp, options, help and game over
    // show neither.
    const struct {
        const char *what;
        bool boss, treasure, camp, opts, help, over, charscreen, pad;
        bool sidebar, minimap;
        int hint;  // width of the first hint line; 0 none
    } cases[] = {
        {"play", false, false, false, false, false, false, false, false, true, true, 0},
        {"boss level", true, false, false, false, false, false, false, false, true, false, 0},
        {"treasure room", false, true, false, false, false, false, false, false, true, false, 0},
        {"camp", false, false, true, false, false, false, false, false, false, false, 0},
        {"options", false, false, false, true, false, false, false, false, false, false, 0},
        {"help", false, false, false, false, true, false, false, false, false, false, 0},
        {"game over", false, false, false, false, false, true, false, false, false, false, 0},
        {"character screen, mouse", false, false, false, false, false, false, true, false, true, true, hintw},
        {"character screen, gamepad", false, false, false, false, false, false, true, true, true, true, padw},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bosson = c.boss;
        treasureroom = c.treasure;
        baseon = c.camp;
        options = c.opts;
        helpon = c.help;
        gameover = c.over;
        charscr = c.charscreen;
        mouseoff = c.pad;
        const std::vector<DrawRecord> rs = recorded(drawnoRender);
        bool message = false, room = false;
        std::vector<DrawRecord> hints;
        // A PURPLE text can only be "hello", and a rectangle with the room's bounds can only be
        // the minimap. Hints are WHITE texts whose left edge is at tx.
        for (const DrawRecord &r : rs) {
            message = message || (r.kind == DrawKind::text && samecol(r.tint, PURPLE));
            room = room || (r.kind == DrawKind::rectangle && samerec(r.dest, levels[0].recs[0]));
            if (r.kind == DrawKind::text && samecol(r.tint, WHITE) && r.dest.x == tx) hints.push_back(r);
        }
        EXPECT_EQ(message, c.sidebar);
        EXPECT_EQ(room, c.minimap);
        if (c.hint == 0) {
            EXPECT_TRUE(hints.empty());
        } else {
            ASSERT_EQ(hints.size(), 2u);
            EXPECT_EQ(hints[0].dest.width, static_cast<float>(c.hint));
            EXPECT_EQ(hints[0].dest.y, static_cast<float>(tx));
            // The second hint line sits tx2 + tx/2 below the first.
            EXPECT_EQ(hints[1].dest.y, static_cast<float>(tx + tx2 + tx / 2));
        }
    }
}

TEST_F(HudStatus, EffectColumnShowsRunningTimersInOrderWithSeconds) {
    sideY = 300;
    // x is the column's left edge, a quarter icon in from the icon's own width off the right side.
    const float d = b2, h = tx3, p = tx4;  // lrg: icon side, hovered and plain text sizes
    const float x = scrWF32 - 1.25f * d;
    // Set out of table order: the column still goes salt, pistol, resist fire, soda.
    sodaT = 10 * fps;
    pl.resFireT = fps;
    pistolT = fps - 1;
    saltT = 3 * fps + 30;
    const struct {
        std::size_t spr;
        const char *plain;
        const char *hovered;
    } rows[] = {{186, "3s", "immune to freeze > 3s remaining"},
                {59, "0s", " faster attack speed > 0s remaining"},
                {84, "1s", "resist fire > 1s remaining"},
                {62, "10s", "faster movement > 10s remaining"}};

    // A cursor at the origin is on no icon, so every row gets its short label.
    cursorV2 = Vector2{0, 0};
    std::vector<DrawRecord> rs = recorded(draweffecticons);
    std::vector<DrawRecord> icons, shadows;
    // Shadows are told apart from icons by the shcol() tint. Each icon has one shadow, offset by
    // shrec(r, 5).
    for (const DrawRecord &r : ofkind(rs, DrawKind::texture)) (samecol(r.tint, shcol()) ? shadows : icons).push_back(r);
    std::vector<DrawRecord> texts = fronttexts(rs);
    ASSERT_EQ(icons.size(), 4u);
    ASSERT_EQ(shadows.size(), 4u);
    ASSERT_EQ(texts.size(), 4u);
    for (std::size_t k = 0; k < 4; k++) {
        SCOPED_TRACE(rows[k].plain);
        // Rows are d + b/4 apart, starting at sideY.
        const Rectangle r{x, sideY + static_cast<float>(k) * (d + b / 4), d, d};
        EXPECT_TRUE(samerec(icons[k].dest, r));
        EXPECT_TRUE(samerec(icons[k].source, etc[rows[k].spr]));
        EXPECT_TRUE(samerec(shadows[k].dest, shrec(r, 5)));
        const float w = static_cast<float>(MeasureText(rows[k].plain, static_cast<int>(p)));
        EXPECT_EQ(texts[k].dest.width, w);
        EXPECT_TRUE(samecol(texts[k].tint, GOLD));
        // The icon x is cut to an int before the text width is taken away. The plain label ends
        // h/2 left of the icon and is centred on the icon using the hovered size h.
        EXPECT_EQ(texts[k].dest.x, static_cast<float>(static_cast<int>(r.x)) - w - h / 2);
        EXPECT_EQ(texts[k].dest.y, r.y + d / 2 - h / 2);
    }

    // The cursor on the second icon gives that row its label; the others stay short.
    cursorV2 = Vector2{x + 1, sideY + d + b / 4 + 1};
    texts = fronttexts(recorded(draweffecticons));
    ASSERT_EQ(texts.size(), 4u);
    const float w = static_cast<float>(MeasureText(rows[1].hovered, static_cast<int>(h)));
    EXPECT_EQ(texts[1].dest.width, w);
    EXPECT_EQ(texts[1].dest.height, h);
    // A hovered label keeps a full h gap to the icon, not h/2, and is drawn at size h.
    EXPECT_EQ(texts[1].dest.x, static_cast<float>(static_cast<int>(x)) - w - h);
    EXPECT_EQ(texts[0].dest.width, static_cast<float>(MeasureText("3s", static_cast<int>(p))));

    clearTimers();
    // With every timer at zero, not even a shadow is recorded.
    EXPECT_TRUE(recorded(draweffecticons).empty());
}

TEST_F(HudStatus, EffectColumnTopAndIconSideByClass) {
    // med uses icon side b and starts b above sideY. lrg and xl use b2 at sideY. xxl uses b3 and
    // starts b2 below it.
    const struct {
        SizeClass sc;
        float side, top;  // top relative to sideY
    } cases[] = {{kClasses[0], b, -b}, {kClasses[1], b2, 0}, {kClasses[2], b2, 0}, {kClasses[3], b3, b2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sc.name);
        sfix::screenAt(c.sc.w, c.sc.h);
        sideY = 400;
        turtleT = fps;
        const std::vector<DrawRecord> rs = ofkind(recorded(draweffecticons), DrawKind::texture);
        // One shadow and then the icon, so record 1 is the icon.
        ASSERT_EQ(rs.size(), 2u);
        EXPECT_TRUE(samerec(rs[1].dest, Rectangle{scrWF32 - 1.25f * c.side, 400 + c.top, c.side, c.side}));
    }
}

TEST_F(HudStatus, HeartsShellsAndManaShareOneRow) {
    // lrg: side b + be3 = 44, pitch 48.
    const float s = b + be3, v = s + 4, y = scrHF32 - 1.25f * s;
    pl.hpmax = 7;
    pl.manamax = 3;
    pl.hp = 5;
    pl.mana = 2;
    for (const std::int64_t shells : {0, 3}) {
        SCOPED_TRACE(shells);
        shrimpnum = shells;
        // Ten slots for 7 hearts and 3 orbs are centred. At 1920 wide x0 = 960 - 240 = 720, and
        // shells are added after the hearts without moving x0.
        const float x0 = scrWF32 / 2 - 10 * v / 2;  // shells do not move the row
        const std::vector<DrawRecord> rs = ofkind(recorded(drawhearts), DrawKind::texture);
        std::vector<DrawRecord> heartbox, heartfill, shell, orbbox, orbfill;
        for (const DrawRecord &r : rs) {
            // Records are sorted by sprite source and tint. Heart and orb frames are faded white,
            // and orb records in faded MAGENTA or DARKBLUE are left out of the fills.
            if (samerec(r.source, etc[32])) {
                if (samecol(r.tint, Fade(WHITE, 0.7f))) heartbox.push_back(r);
                else if (r.tint.r == 255 && r.tint.g == 240 && r.tint.b == 31) heartfill.push_back(r);
            } else if (samerec(r.source, etc[57])) {
                if (samecol(r.tint, WHITE)) shell.push_back(r);
            } else if (samerec(r.source, etc[83])) {
                if (samecol(r.tint, Fade(WHITE, 0.7f))) orbbox.push_back(r);
                else if (!samecol(r.tint, Fade(MAGENTA, 0.7f)) && !samecol(r.tint, Fade(DARKBLUE, 0.7f))) orbfill.push_back(r);
            }
        }
        ASSERT_EQ(heartbox.size(), 7u);
        ASSERT_EQ(heartfill.size(), 5u);
        ASSERT_EQ(shell.size(), static_cast<std::size_t>(shells));
        ASSERT_EQ(orbbox.size(), 3u);
        ASSERT_EQ(orbfill.size(), 2u);
        for (std::size_t k = 0; k < 7; k++) EXPECT_TRUE(samerec(heartbox[k].dest, Rectangle{x0 + static_cast<float>(k) * v, y, s, s}));
        for (std::size_t k = 0; k < 5; k++) {
            EXPECT_EQ(heartfill[k].dest.x, heartbox[k].dest.x);
            // 0.8 of 255 is 204, the lowest alpha a filled heart can have.
            EXPECT_GE(heartfill[k].tint.a, 204);  // alpha drawn from 0.8 to 1.1, capped at 1
        }
        for (std::size_t k = 0; k < shell.size(); k++) EXPECT_EQ(shell[k].dest.x, x0 + static_cast<float>(7 + k) * v);
        // Orbs follow the hearts and any shells with an extra 8 pixels. With 3 shells, xm = 720 +
        // 10*48 + 8 = 1208.
        const float xm = x0 + static_cast<float>(7 + shells) * v + 8;
        for (std::size_t k = 0; k < 3; k++) EXPECT_EQ(orbbox[k].dest.x, xm + static_cast<float>(k) * v);
        for (std::size_t k = 0; k < 2; k++) EXPECT_EQ(orbfill[k].dest.x, orbbox[k].dest.x);
    }
}

TEST_F(HudStatus, BossBannerNameAndHitPointPips) {
    boss.nm = "mr frisbee";
    boss.hpmax = 10;
    const int t = tx5;  // lrg
    const int w = MeasureText("mr frisbee", t);
    // The left edge of the first hit-point pip.
    const float x0 = scrWF32 - bq - 50;
    const Color grey = Fade(DARKGRAY, 0.2f), red = Fade(Color{139, 0, 0, 255}, 0.7f);
    const struct {
        const char *what;
        bool enemy;
        std::int64_t hp;
    } cases[] = {{"full", true, 10}, {"wounded", true, 4}, {"dead", true, 0}, {"no enemy", false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        levels[0].enm.clear();
        if (c.enemy) {
            xenm e;
            e.hpmax = 10;
            e.hp = c.hp;
            levels[0].enm.push_back(e);
        }
        const std::vector<DrawRecord> rs = recorded(drawbossbanner);
        const std::vector<DrawRecord> texts = ofkind(rs, DrawKind::text);
        // The name is drawn five times, layered. x goes up by 1 and y goes down by 1 each time,
        // from (scrW - w - 20, 12), in yellow, black, magenta, black and then white.
        ASSERT_EQ(texts.size(), 5u);
        const Color order[] = {YELLOW, BLACK, MAGENTA, BLACK, WHITE};
        for (std::size_t k = 0; k < 5; k++) {
            EXPECT_TRUE(samecol(texts[k].tint, order[k]));
            EXPECT_EQ(texts[k].dest.x, static_cast<float>(scrW32 - w - 16 - 4 + static_cast<int>(k)));
            EXPECT_EQ(texts[k].dest.y, static_cast<float>(8 + 4 - static_cast<int>(k)));
        }
        std::vector<DrawRecord> greys, reds;
        // All pips sit on one row at y t + tx2. A grey backing pip is drawn per point of the
        // enemy's maximum, and a red one per remaining hit point.
        for (const DrawRecord &r : ofkind(rs, DrawKind::rectangle)) {
            EXPECT_EQ(r.dest.y, static_cast<float>(t + tx2));
            (samecol(r.tint, grey) ? greys : reds).push_back(r);
        }
        EXPECT_EQ(greys.size(), c.enemy ? 10u : 0u);
        ASSERT_EQ(static_cast<std::int64_t>(reds.size()), c.hp);
        for (std::size_t k = 0; k < reds.size(); k++) {
            EXPECT_TRUE(samecol(reds[k].tint, red));
            // Red pips step 5 pixels apart, each 4 wide and b tall. With no enemy the name is
            // still drawn but no pips are.
            EXPECT_TRUE(samerec(reds[k].dest, Rectangle{x0 + 5 * static_cast<float>(k), static_cast<float>(t + tx2), 4, b}));
        }
        if (!greys.empty()) {
            // The last grey pip ends one pixel left of scrW - bq.
            EXPECT_EQ(greys.back().dest.x + greys.back().dest.width, scrWF32 - bq - 1);
        }
    }
}

TEST_F(HudStatus, TelevisionShowsItsIconAndTheCaptionInPlayOnly) {
    pl.rec = Rectangle{0, 0, 24, 24};
    tvT = 2 * fps;
    const int size = 2 * tx10;
    const int w = MeasureText("paused", size);
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        game::pause = paused;
        const std::vector<DrawRecord> rs = recorded(drawnocam);
        int captions = 0, icons = 0;
        for (const DrawRecord &r : rs) {
            // The caption is the only text drawn at size 2*tx10. It is centred on cnt.x, 24 pixels
            // below cnt.y, at alpha 51.
            if (r.kind == DrawKind::text && r.dest.height == static_cast<float>(size)) {
                captions++;
                EXPECT_EQ(r.dest.x, static_cast<float>(static_cast<int>(cnt.x) - w / 2));
                EXPECT_EQ(r.dest.y, static_cast<float>(static_cast<int>(cnt.y) + 24));
                EXPECT_EQ(r.tint.a, 51);
            }
            // Counts the non-shadow icon drawn from etc[117].
            if (r.kind == DrawKind::texture && samerec(r.source, etc[117]) && !samecol(r.tint, shcol())) icons++;
        }
        EXPECT_EQ(captions, paused ? 0 : 1);
        EXPECT_EQ(icons, paused ? 0 : 1);
    }
}

TEST_F(HudStatus, TextsFitTheScreenAtEachSizeClass) {
    // The longest texts each piece can show: a full message area, a three-digit clock, a large
    // experience count, the longest boss name, every effect label hovered, the hints.
    for (const SizeClass &sc : kClasses) {
        SCOPED_TRACE(sc.name);
        sfix::screenAt(sc.w, sc.h);
        // Ten long messages after the skipped empty one fill the message area.
        msg = {xmsg{"", WHITE}};
        for (int k = 0; k < 10; k++) msg.push_back(xmsg{"inventory full > drop, stack or use", RED});
        levNumDis = 10;
        levMins = 100;
        levSecs = 59;
        levels[0].enNum = 0;
        pl.xp = 9999999;
        boss.nm = "mr frisbee";
        boss.hpmax = 60;
        levels[0].enm.assign(1, xenm{});
        levels[0].enm[0].hp = levels[0].enm[0].hpmax = 60;
        charscr = true;
        mouseoff = false;
        pl.rec = Rectangle{0, 0, 24, 24};
        // These pieces have fixed positions, so every record they make must lie wholly on the
        // screen.
        const std::vector<DrawRecord> fixed = recorded([] {
            drawsidebar();
            drawinvhints();
            drawbossbanner();
            drawtvcaption();
        });
        // Requires more than 40 records, so a draw that records nothing cannot pass the loop below
        // by default.
        ASSERT_GT(fixed.size(), 40u);
        for (const DrawRecord &r : fixed) {
            EXPECT_GE(r.dest.x, 0) << r.dest.width;
            EXPECT_LE(r.dest.x + r.dest.width, scrWF32) << r.dest.x;
            EXPECT_GE(r.dest.y, 0);
            EXPECT_LE(r.dest.y + r.dest.height, scrHF32);
        }
        // Every effect row, each hovered in turn: the label grows left of the column. The column
        // itself may run below the screen, so only the width counts here.
        clearTimers();
        // Every timer is set high so that all 23 rows are drawn with long second counts.
        for (std::int32_t *t : {&saltT, &fartT, &psychedelicsT, &bootsT, &gasT, &bloodT, &icecreamT, &pistolT,
                                &icelollyT, &watchT, &slugT, &pl.resFireT, &pl.resPoisT, &pl.invisT, &pl.armorT,
                                &intangibleT, &powerT, &orangeT, &tvT, &lollipopT, &steroidsT, &turtleT, &sodaT})
            *t = 999 * fps;
        int hovered = 0;
        // Each non-shadow icon is hovered in turn and the column is drawn again. Only the
        // horizontal extent of its texts is checked.
        for (const DrawRecord &icon : ofkind(recorded(draweffecticons), DrawKind::texture)) {
            if (samecol(icon.tint, shcol())) continue;
            cursorV2 = Vector2{icon.dest.x + 1, icon.dest.y + 1};
            for (const DrawRecord &r : ofkind(recorded(draweffecticons), DrawKind::text)) {
                EXPECT_GE(r.dest.x, 0) << r.dest.width;
                EXPECT_LE(r.dest.x + r.dest.width, scrWF32);
            }
            hovered++;
        }
        EXPECT_EQ(hovered, 23);
        // The sidebar's texts end above the bottom of the screen, so the icon column starts on it.
        EXPECT_LT(sideY, scrHF32);
        clearTimers();
    }
}

}  // namespace
}  // namespace game
