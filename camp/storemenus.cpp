// The store room's two item menus (an inventory item's, a store slot's: info, scrap, split) and
// the info panel the store room shows in their place.
#include <string>

#include "shell/game.h"

namespace game {

namespace {

const Color darkred{139, 0, 0, 255};

// The two menus share inMenuItm and inMenuRec, so only one is ever open.
std::vector<xitm> &menulist(bool inv) { return inv ? pl.invn : storeItm; }
bool &menuflag(bool inv) { return inv ? inMenuOn2 : inMenuOn; }

// The slot of the open menu, or null when inMenuItm names no item of that menu's list.
xitm *menuitem(bool inv) {
    std::vector<xitm> &list = menulist(inv);
    if (inMenuItm < 0 || inMenuItm >= static_cast<std::int64_t>(list.size())) return nullptr;
    xitm &it = list[static_cast<std::size_t>(inMenuItm)];
    return it.nm.empty() ? nullptr : &it;
}

void closeall() {
    invenInfo = false;
    weapInfon = false;
    inMenuOn = false;
    inMenuOn2 = false;
    inWeapMenuOn = false;
}

void scrapitem(bool inv) {
    std::vector<xitm> &list = menulist(inv);
    const std::size_t at = static_cast<std::size_t>(inMenuItm);
    const std::int64_t n = list[at].numof;
    list[at] = xitm{};
    for (std::size_t i = 0; i < list.size(); i++) {
        if (i != at && list[i].nm == "scrap") {
            list[i].numof += n;
            return;
        }
    }
    if (itmlist.size() > 43) {
        list[at] = itmlist[43];
        list[at].numof = n;
    }
}

// The first slot of a list with an empty name, or blankint.
std::int64_t firstempty(const std::vector<xitm> &list) {
    for (std::size_t i = 0; i < list.size(); i++)
        if (list[i].nm.empty()) return static_cast<std::int64_t>(i);
    return blankint;
}

void splititem(bool inv) {
    std::int64_t to = blankint;
    if (inv) {
        // The first empty slot, as the slot tick notes it every frame; looked for again should
        // something this frame have filled the one it noted.
        to = nxInvnNum;
        const bool stillfree = to >= 0 && to < static_cast<std::int64_t>(pl.invn.size()) &&
                               pl.invn[static_cast<std::size_t>(to)].nm.empty();
        if (!stillfree) to = firstempty(pl.invn);
    } else {
        nxStoreNum = firstempty(storeItm);
        to = nxStoreNum;
    }
    std::vector<xitm> &list = menulist(inv);
    if (to < 0 || to >= static_cast<std::int64_t>(list.size())) {
        playfx(43);
        admsg(inv ? "no free inventory slots" : "no free store room slots", RED);
        return;
    }
    playfx(40);
    xitm &it = list[static_cast<std::size_t>(inMenuItm)];
    const std::int64_t n = it.numof;
    xitm half = it;
    half.numof = n / 2 + n % 2;
    it.numof = n / 2;
    list[static_cast<std::size_t>(to)] = half;
    if (inv) findnxinvnum();
}

void menu(bool inv) {
    bool &open = menuflag(inv);
    if (!open) return;
    const xitm *it = menuitem(inv);
    if (it == nullptr) {
        // Its item went (stored, taken or merged by another click): nothing left to act on.
        open = false;
        return;
    }
    const Rectangle R = inMenuRec;
    DrawRectangleRec(R, MAGENTA);
    DrawRectangleRec(R, Fade(BLACK, 0.7f));
    DrawRectangleLinesEx(R, 4, Fade(PURPLE, 0.7f));

    if (CheckCollisionPointRec(cursorV2Strucs, R)) {
        inMenuExitT = 0;
    } else if (++inMenuExitT >= 2 * (fps / 3)) {
        open = false;
        inMenuExitT = 0;
    }

    const int t = tx3;
    const int Y = static_cast<int>(R.y);
    static const char *const kRows[] = {"info", "scrap", "split"};
    const int rows = it->numof < 2 ? 2 : 3;
    int act = -1;
    for (int k = 0; k < rows; k++) {
        const Rectangle row{R.x, static_cast<float>(Y + 10 + k * (t + 4)), R.width, static_cast<float>(t + 4)};
        if (CheckCollisionPointRec(cursorV2Strucs, row)) {
            DrawRectangleRec(row, ranCol());
            if (inpL) act = k;
        }
        DrawText(kRows[k], static_cast<int>(R.x) + 12, Y + 12 + k * (t + 4), t, BLACK);
    }
    switch (act) {
        case 0:
            playfx(40);
            invInfoT = fps;
            invenInfo = true;
            weapInfon = false;
            inWeapMenuOn = false;
            break;
        case 1:
            playfx(40);
            scrapitem(inv);
            open = false;
            break;
        case 2:
            splititem(inv);
            open = false;
            break;
        default: break;
    }

    if (inpR && clickT == 0) {
        clickT = fps / 3;
        open = false;
    }
}

}  // namespace

void storemenuopen(bool inv, std::size_t slot, Rectangle cellrec) {
    const float c = b2;
    const float w = 2 * c + 4;
    playfx(44);
    clickT = fps / 4;
    menuflag(!inv) = false;
    menuflag(inv) = true;
    const std::vector<xitm> &list = menulist(inv);
    const bool single = slot < list.size() && list[slot].numof == 1;
    inMenuRec = Rectangle{cellrec.x + c + 4, cellrec.y, w, single ? w - c / 2 : w};
    if (cursorV2.x > cnt.x + w) inMenuRec.x -= w + c + 4;
    inMenuItm = static_cast<std::int64_t>(slot);
}

void drawstoremenus() {
    menu(true);
    menu(false);
}

void drawstoreinfo() {
    invInfoT += 1;
    if (invInfoT > 2 * fps) invInfoT = fps;
    const xitm *it = nullptr;
    if (inMenuOn2) it = menuitem(true);
    else if (inMenuOn) it = menuitem(false);
    drawinfobody(it, nullptr);

    if (inpR) closeall();

    const Rectangle P = optionsRec;
    const float h = b2 + b / 4;
    const Rectangle box{P.x + P.width - h + 16, P.y + b / 2 + 16, h - 32, h - 32};
    const bool hov = CheckCollisionPointRec(cursorV2Strucs, box);
    DrawRectangleRec(box, hov ? darkred : BLACK);
    const Color cross = hov ? BLACK : ORANGE;
    DrawLineEx(Vector2{box.x + 8, box.y + 8}, Vector2{box.x + box.width - 8, box.y + box.height - 8}, 4, cross);
    DrawLineEx(Vector2{box.x + box.width - 8, box.y + 8}, Vector2{box.x + 8, box.y + box.height - 8}, 4, cross);
    if (hov && inpL && clickT == 0) {
        playfx(41);
        clickT = fps / 4;
        invInfoT = fps / 2;
        closeall();
    }
}

}  // namespace game
