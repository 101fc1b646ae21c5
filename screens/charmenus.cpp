// The item and weapon menus of the character screen: a small box of rows beside the cell that
// was right-clicked, each row one action on that item or weapon.
#include <vector>

#include "screens/charscreen.h"
#include "shell/game.h"

namespace game {

namespace {

using namespace charscr_layout;

constexpr std::size_t scrapentry = 43;  // itmlist: "scrap"

bool over(Rectangle r) { return CheckCollisionPointRec(cursorV2camInven, r); }

// The menu beside a cell at (x, y), or left of it when the cursor is well right of the middle.
Rectangle menubox(float x, float y, float height) {
    Rectangle r{x + cell + 4, y, menuW, height};
    if (cursorV2.x > cnt.x + 2 * cell + 4) r.x -= 3 * cell + 8;
    return r;
}

void closemenu() {
    inMenuOn = false;
    inWeapMenuOn = false;
}

// The box, its exit count and its rows; the index of the row clicked this frame, or -1. The
// menu closes when the cursor has stayed outside it long enough.
int drawmenu(const std::vector<std::string> &labels) {
    const Rectangle r = inMenuRec;
    DrawRectangleRec(r, MAGENTA);
    DrawRectangleRec(r, Fade(BLACK, 0.7f));
    DrawRectangleLinesEx(r, 4, Fade(PURPLE, 0.7f));

    if (over(r)) {
        inMenuExitT = 0;
    } else if (++inMenuExitT >= menuexit) {
        inMenuExitT = 0;
        closemenu();
    }

    int clicked = -1;
    for (std::size_t i = 0; i < labels.size(); i++) {
        const float rowy = static_cast<float>(static_cast<int>(r.y) + 10) + static_cast<float>(i) * rowH;
        const Rectangle row{r.x, rowy, r.width, rowH};
        if (over(row)) {
            DrawRectangleRec(row, ranCol());
            if (inpL) clicked = static_cast<int>(i);
        }
        const int ly = static_cast<int>(r.y) + 12 + static_cast<int>(i) * static_cast<int>(rowH);
        DrawText(labels[i].c_str(), static_cast<int>(r.x) + 12, ly, fittext(labels[i], tx3, r.width - 16), BLACK);
    }

    // A right click anywhere closes it, and the next right click waits a little longer.
    if (clickT == 0 && inpR) {
        closemenu();
        clickT = fps / 3;
    }
    return clicked;
}

bool validitem() { return inMenuItm >= 0 && inMenuItm < static_cast<std::int64_t>(pl.invn.size()); }
bool validweap() { return inMenuItm >= 0 && inMenuItm < static_cast<std::int64_t>(pl.weaps.size()); }

void refuse(const std::string &line1, const std::string &line2) {
    playfx(43);
    sethover(line1, line2);
}

// ---- the weapon menu's rows ----

void tohand(xweap &hand) {
    xweap &w = pl.weaps[static_cast<std::size_t>(inMenuItm)];
    if (!hand.nm.empty()) {
        std::swap(hand, w);
    } else {
        hand = w;
        w = xweap{};
    }
    closemenu();
}

// ---- the item menu's rows ----

void use(xitm &it) {
    if (it.nm == "map") {
        if (treasureroom) {
            refuse("treasure map is", "already active");
        } else {
            playfx(40);
            treasureroom = true;  // the next departure from the camp builds the treasure room
            if (it.numof <= 1) it = xitm{};
            else it.numof--;
        }
    } else if (baseon) {
        refuse("cannot use", "items at camp");
    } else if (it.coolT > 0) {
        // As on the quick-slot bar: a reusable item cooling down is not used again.
        playfx(43);
        admsg("currently active", YELLOW);
    } else {
        playfx(40);
        useitm(inMenuItm, 0);
    }
}

void drop() {
    if (baseon) {
        refuse("cannot drop", "items at camp");
        return;
    }
    playfx(40);
    dropitm(inMenuItm, 0);
}

void info() {
    playfx(40);
    invInfoT = fps;
    invenInfo = true;
    weapInfon = false;
}

void scrap(std::size_t i) {
    playfx(40);
    const std::int64_t n = pl.invn[i].numof;
    pl.invn[i] = xitm{};
    for (xitm &s : pl.invn) {
        if (s.nm == "scrap") {
            s.numof += n;
            return;
        }
    }
    if (itmlist.size() > scrapentry) pl.invn[i] = itmlist[scrapentry];
    pl.invn[i].numof = n;
}

void split(std::size_t i) {
    // The not-quick menu confirms the row before it looks for room.
    if (pl.invn[i].notquick) playfx(40);
    if (nxInvnNum < 0 || nxInvnNum >= static_cast<std::int64_t>(pl.invn.size()) ||
        !pl.invn[static_cast<std::size_t>(nxInvnNum)].nm.empty()) {
        playfx(43);
        admsg("no free inventory slots", RED);
        return;
    }
    if (!pl.invn[i].notquick) playfx(40);
    xitm &it = pl.invn[i];
    const std::int64_t n = it.numof;
    xitm half = it;
    half.numof = n - n / 2;
    it.numof = n / 2;
    pl.invn[static_cast<std::size_t>(nxInvnNum)] = half;
    findnxinvnum();
}

// Into the level's first chest: onto a stack of the same name the hero put there, else into its
// first empty slot. Refused when the item could not reach the store room at the level's end.
void tochest(std::size_t i) {
    x1scr *lev = curLevel();
    if (lev == nullptr || lev->chst.empty()) return;
    xitm &it = pl.invn[i];
    const std::string refusal = chestdepositrefusal(it);
    if (!refusal.empty()) {
        playfx(43);
        admsg(refusal, RED);
        return;
    }
    std::vector<xitm> &slots = lev->chst[0].itm;
    // A stack the game placed there stays with the level, and whatever joins it would too.
    for (xitm &c : slots) {
        if (c.nm == it.nm && !c.noChestMove) {
            c.numof += it.numof;
            it = xitm{};
            return;
        }
    }
    const auto [found, k] = checkChestSlots();
    if (!found || k < 0 || k >= static_cast<std::int64_t>(slots.size())) {
        playfx(43);
        admsg("no free chest slots", RED);
        return;
    }
    playfx(40);
    slots[static_cast<std::size_t>(k)] = it;
    it = xitm{};
}

}  // namespace

std::vector<std::string> itemmenurows(const xitm &it, bool chest) {
    std::vector<std::string> rows;
    if (!it.notquick) rows.push_back("use");
    rows.insert(rows.end(), {"drop", "info", "scrap"});
    if (it.numof >= 2) rows.push_back("split");
    if (chest) rows.push_back("> chest");
    return rows;
}

bool overmenu() { return (inMenuOn || inWeapMenuOn) && over(inMenuRec); }

void openitemmenu(std::int64_t num, float x, float y) {
    if (inMenuOn || inWeapMenuOn) return;
    playfx(44);
    clickT = fps / 4;
    inMenuOn = true;
    inMenuRec = menubox(x, y, 3 * cell + 8 + (atchest() ? cell / 2 : 0));
    inMenuItm = num;
    inMenuExitT = 0;  // a count left by an earlier menu would close this one early
}

void openweapmenu(std::int64_t num, float x, float y) {
    if (inMenuOn || inWeapMenuOn) return;
    clickT = fps / 4;
    inWeapMenuOn = true;
    inMenuRec = menubox(x, y, cell / 2 + 2 * cell + 4);
    inMenuItm = num;
    inMenuExitT = 0;
}

void drawweapmenu() {
    if (!inWeapMenuOn) return;
    if (!validweap()) {
        closemenu();
        return;
    }
    const std::vector<std::string> rows = {"slot 1", "slot 2", "info", "drop"};
    const int k = drawmenu(rows);
    if (k < 0 || !inWeapMenuOn) return;
    switch (k) {
        case 0: tohand(pl.wp1); break;
        case 1: tohand(pl.wp2); break;
        case 2:
            invInfoT = fps;
            invenInfo = true;
            weapInfon = true;
            closemenu();
            break;
        case 3:
            if (baseon) {
                sethover("cannot drop", "items at camp");  // the menu stays open
            } else {
                dropweap(inMenuItm, 0);
                closemenu();
            }
            break;
        default: break;
    }
}

void drawitemmenu() {
    if (!inMenuOn) return;
    if (!validitem()) {
        closemenu();
        return;
    }
    const std::size_t i = static_cast<std::size_t>(inMenuItm);
    const std::vector<std::string> rows = itemmenurows(pl.invn[i], atchest());
    const int k = drawmenu(rows);
    if (k < 0 || !inMenuOn) return;
    closemenu();  // every row closes the menu
    const std::string &row = rows[static_cast<std::size_t>(k)];
    if (row == "use") use(pl.invn[i]);
    else if (row == "drop") drop();
    else if (row == "info") info();
    else if (row == "scrap") scrap(i);
    else if (row == "split") split(i);
    else if (row == "> chest") tochest(i);
}

void closeinfo() {
    invenInfo = false;
    weapInfon = false;
    closemenu();
}

}  // namespace game
