// The store room: the hero's inventory and quick slots above the 90 store slots, items moved
// both ways by clicks, "store all", "stack" and "pack"; the item menus live in storemenus.cpp.
#include <string>

#include "shell/game.h"

namespace game {

// Open flag of the inventory item's menu, with inMenuOn as the store slot's. Each inventory or
// quick cell ignores left and right clicks while it is set, so a hero's item can't be stored out
// from under its open menu.
bool inMenuOn2 = false;
// Index of the first store slot with an empty name, or blankint when every slot is filled.
// drawStore recomputes it at the start of each frame.
std::int64_t nxStoreNum = blankint;

namespace {

const Color darkred{139, 0, 0, 255};
// Panel width used for the title bars, the close box, the buttons and the grid's wrap point,
// instead of storeRec.width.
constexpr float kPanelW = 1280;

// Chooses the list a cell reads and acts on: store is storeItm, quick is pl.quik, inventory is
// pl.invn.
enum class CellKind { inventory, quick, store };

// The message line's text of this frame: the hovered item's name or a refusal.
std::string frametx;

// Sets the message line for two seconds of frames; storetxT counts down once per frame in
// drawStore.
void refuse(const char *why) {
    playfx(43);
    storetxT = 2 * fps;
    frametx = why;
}

bool hovered(Rectangle r) { return CheckCollisionPointRec(cursorV2Strucs, r); }

void closecross(Rectangle r, Color c) {
    DrawLineEx(Vector2{r.x + 8, r.y + 8}, Vector2{r.x + r.width - 8, r.y + r.height - 8}, 4, c);
    DrawLineEx(Vector2{r.x + r.width - 8, r.y + 8}, Vector2{r.x + 8, r.y + r.height - 8}, 4, c);
}

// An orange title bar with its text drawn twice.
void titlebar(float y, const std::string &text) {
    // The bar's text is drawn twice, once offset one pixel left and down, to look bolder.
    const Rectangle P = storeRec;
    const Rectangle bar{P.x, y, kPanelW, storebarh};
    DrawRectangleRec(bar, ORANGE);
    DrawRectangleLinesEx(bar, 4, BLACK);
    const int x = static_cast<int>(P.x) + tx3;
    const int ty = static_cast<int>(bar.y);
    DrawText(text.c_str(), x - 1, ty + 9, tx5, BLACK);
    DrawText(text.c_str(), x, ty + 8, tx5, BLACK);
}

// A button of the store room; true when clicked this frame (the caller adds any cool-down).
bool button(Rectangle r, const char *text) {
    // The label is centred by MeasureText. When hovered it is drawn once in white, otherwise twice
    // in black as a shadow.
    const bool h = hovered(r);
    DrawRectangleRec(r, h ? darkred : ORANGE);
    DrawRectangleLinesEx(r, 4, BLACK);
    const int x = static_cast<int>(r.x) + static_cast<int>(r.width) / 2 - MeasureText(text, tx3) / 2;
    const int y = static_cast<int>(r.y) + static_cast<int>(r.height) / 2 - tx3 / 2;
    if (h) {
        DrawText(text, x, y, tx3, WHITE);
    } else {
        DrawText(text, x - 1, y + 1, tx3, BLACK);
        DrawText(text, x, y, tx3, BLACK);
    }
    // No clickT check here: "store all" acts on any click, while stack and pack test clickT
    // themselves.
    return h && inpL;
}

// A hero's item into the store room: onto the first stack of its name, else into the first
// free slot. The hero's slot is cleared when it found a place.
bool intostore(xitm &slot) {
    // The first pass stacks with no cap on the count; for example, 3 of an item onto a store stack
    // of 5 gives 8 and clears the hero's slot.
    for (std::size_t i = 0; i < storeItm.size(); i++) {
        if (storeItm[i].nm == slot.nm) {
            storeItm[i].numof += slot.numof;
            slot = xitm{};
            return true;
        }
    }
    // Reached only when no store slot has the same name.
    for (std::size_t i = 0; i < storeItm.size(); i++) {
        if (storeItm[i].nm.empty()) {
            storeItm[i] = slot;
            slot = xitm{};
            return true;
        }
    }
    // The hero's slot is left untouched, so nothing is lost on refusal.
    return false;
}

void storeheroitem(xitm &slot) {
    if (intostore(slot)) playfx(18);
    else refuse("no more space in store room");
}

// A black shadow copy is drawn 7 pixels left and down first; the count appears only above 1,
// right-aligned to the cell's bottom-right corner in gold over a black shadow.
void drawitem(Rectangle r, const xitm &it) {
    const float c = storecell;
    DrawTexturePro(imgs, it.img, Rectangle{r.x - 7, r.y + 7, c, c}, Vector2{}, 0, Fade(BLACK, 0.7f));
    DrawTexturePro(imgs, it.img, r, Vector2{}, 0, WHITE);
    if (it.numof > 1) {
        const std::string n = std::to_string(it.numof);
        const int posX = static_cast<int>(r.x + c) - MeasureText(n.c_str(), tx2);
        const int posY = static_cast<int>(r.y + c) - tx2;
        DrawText(n.c_str(), posX - 6, posY + 2, tx2, BLACK);
        DrawText(n.c_str(), posX - 4, posY, tx2, GOLD);
    }
}

// One cell: its look, its hover and its clicks.
void cell(Rectangle r, CellKind kind, std::size_t idx) {
    std::vector<xitm> &list = kind == CellKind::store ? storeItm : kind == CellKind::quick ? pl.quik : pl.invn;
    const bool h = hovered(r);
    DrawRectangleRec(r, h ? Fade(ranCol(), 0.7f) : Fade(BLACK, 0.7f));
    // Empty slots take no hover text and no clicks.
    if (h && !list[idx].nm.empty()) {
        storetxT = 2 * fps;
        frametx = list[idx].nm;
        if (kind == CellKind::store) {
            // A left click moves the item to the inventory through movestoreitm, unless the store
            // menu is open; false means no room and gives a refusal.
            if (inpL && !inMenuOn) {
                if (movestoreitm(static_cast<std::int64_t>(idx))) playfx(18);
                else refuse("no more space in inventory");
            }
            // storemenuopen sets clickT to fps/4 and closes the other menu, so only one menu
            // shows.
            if (inpR && clickT == 0 && !inMenuOn) storemenuopen(false, idx, r);
        } else {
            // Quick slots can be emptied into the store by a left click, but only inventory cells
            // open a menu on a right click.
            if (inpL && !inMenuOn2) storeheroitem(list[idx]);
            if (kind == CellKind::inventory && inpR && clickT == 0 && !inMenuOn2) storemenuopen(true, idx, r);
        }
    }
    DrawRectangleLinesEx(r, 4, Fade(PURPLE, 0.7f));
    // Drawn after the clicks, so a slot emptied this frame already shows empty.
    if (!list[idx].nm.empty()) drawitem(r, list[idx]);
}

// Moves the non-empty store slots to the front, in their order.
void packstore() {
    // The new vector keeps the size; its default entries fill the tail. For example [a, _, b, _]
    // becomes [a, b, _, _].
    std::vector<xitm> packed(storeItm.size());
    std::size_t n = 0;
    for (std::size_t i = 0; i < storeItm.size(); i++)
        if (!storeItm[i].nm.empty()) packed[n++] = storeItm[i];
    storeItm = std::move(packed);
}

void closestore() {
    playfx(41);
    storeon = false;
    // No menu outlives the room: the next opening starts with none.
    closemenus();
}

void storeroom() {
    const Rectangle P = storeRec;
    const float h = storebarh;
    DrawRectangleRec(P, Fade(MAGENTA, 0.9f));

    const float bar1 = P.y + b / 2;
    titlebar(bar1, ">> inventory");
    const Rectangle box{P.x + kPanelW - h + 16, bar1 + 16, h - 32, h - 32};
    if (hovered(box)) {
        DrawRectangleRec(box, darkred);
        closecross(box, BLACK);
        // Closing waits for invInfoT to run out as well as clickT, so the click that shut the info
        // panel doesn't also close the room.
        if (inpL && invInfoT == 0 && clickT == 0) closestore();
    } else {
        DrawRectangleRec(box, BLACK);
        closecross(box, ORANGE);
    }
    // The storeon check skips a second close when a click already closed the room this frame.
    if (storeon && IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT)) closestore();

    // Recomputed each frame because the inventory's size decides where every later row sits.
    const StoreLayout L = storelayout();
    for (std::size_t i = 0; i < pl.invn.size(); i++) cell(storecellrec(L.invY, i), CellKind::inventory, i);
    for (std::size_t i = 0; i < pl.quik.size(); i++) cell(storecellrec(L.quickY, i), CellKind::quick, i);
    const Vector2 qn = storegridnext(L.quickY, pl.quik.size());
    const int xn = static_cast<int>(qn.x + b / 2);
    const int ly = static_cast<int>(L.quickY + 4);
    DrawText("<< quick slots", xn - 1, ly + 1, tx5, BLACK);
    DrawText("<< quick slots", xn, ly, tx5, BLACK);

    // Sound 18 plays once for the button; each refused item adds its own refusal.
    if (button(L.storeall, "store all")) {
        playfx(18);
        for (std::size_t i = 0; i < pl.invn.size(); i++)
            if (!pl.invn[i].nm.empty()) storeheroitem(pl.invn[i]);
    }

    titlebar(L.storebarY, mouseoff ? ">> store room > x for menu" : ">> store room > right click for menu");
    for (std::size_t i = 0; i < storeItm.size(); i++) {
        // Every frame, a map in the store room has notquick cleared.
        if (storeItm[i].nm == "map") storeItm[i].notquick = false;
        cell(storecellrec(L.storeY, i), CellKind::store, i);
    }

    const bool stackclick = button(L.stack, "stack");
    const bool packclick = button(L.pack, "pack");
    // One cool-down serves both buttons.
    if ((stackclick || packclick) && clickT == 0) {
        playfx(44);
        clickT = fps / 4;
        if (stackclick) stackStore();
        else packstore();
    }

    // The message sits on the same row as the stack and pack buttons (L.r), centred on that row by
    // half the text size.
    if (storetxT > 0) {
        const std::string line = ">> " + frametx;
        const int x = static_cast<int>(b + P.x);
        const int y = static_cast<int>(L.r) - tx4 / 2;
        DrawText(line.c_str(), x - 3, y + 3, tx4, YELLOW);
        DrawText(line.c_str(), x - 1, y + 1, tx4, BLACK);
        DrawText(line.c_str(), x, y, tx4, BLACK);
    }

    // Menus are drawn last so they cover the cells.
    drawstoremenus();
}

}  // namespace

// Returns the position of cell n, that is, the place after the first n cells, by stepping n times;
// a step wraps to a new row when the next cell would reach within b of the panel's right edge. n =
// 0 gives (x0, y0).
Vector2 storegridnext(float y0, std::size_t n) {
    const float x0 = storeRec.x + bq3;
    Vector2 p{x0, y0};
    for (std::size_t i = 0; i < n; i++) {
        p.x += storestep;
        if (p.x + storecell >= storeRec.x + kPanelW - b) {
            p.x = x0;
            p.y += storestep;
        }
    }
    return p;
}

Rectangle storecellrec(float y0, std::size_t i) {
    const Vector2 p = storegridnext(y0, i);
    return Rectangle{p.x, p.y, storecell, storecell};
}

StoreLayout storelayout() {
    const Rectangle P = storeRec;
    StoreLayout L{};
    L.invY = P.y + b / 2 + storebarh + b;
    // Below the last inventory row, however many rows the backpacks have made: a row that has
    // begun is never covered by the quick slots.
    const Vector2 inext = storegridnext(L.invY, pl.invn.size());
    // If inext has just wrapped to a row start, the last row is full and ends at inext.y;
    // otherwise the partial row is one step deeper. For example, with 9 cells a row, 18 cells end
    // at y0+2·step and 20 end at y0+3·step.
    const float rowsend = inext.x == P.x + bq3 ? inext.y : inext.y + storestep;
    L.quickY = rowsend + 12;
    // Button width is the label's width plus b2, and the button is right-aligned b from the panel
    // edge.
    const float wb = static_cast<float>(MeasureText("store all", tx3)) + b2;
    L.storeall = Rectangle{P.x + kPanelW - wb - b, L.quickY + b / 2, wb, 1.5f * b};
    L.storebarY = L.quickY + b3;
    L.storeY = L.storebarY + storebarh + b;
    // One b below the row that follows the last store cell; the stack and pack buttons and the
    // message line use this row.
    L.r = storegridnext(L.storeY, storeItm.size()).y + b;
    // Pack sits right of stack with a b/4 gap, and its right edge lands b short of the panel's
    // edge.
    L.stack = Rectangle{P.x + kPanelW - (2 * b4 + b + b / 4), L.r, b4, 1.5f * b};
    L.pack = Rectangle{L.stack.x + b4 + b / 4, L.r, b4, 1.5f * b};
    return L;
}

void drawStore() {
    // Reset first, so it is blankint when the loop finds no empty slot.
    nxStoreNum = blankint;
    for (std::size_t i = 0; i < storeItm.size(); i++) {
        if (storeItm[i].nm.empty()) {
            nxStoreNum = static_cast<std::int64_t>(i);
            break;
        }
    }
    // Timers tick here, before drawing. frametx is emptied so that only this frame's hover or
    // refusal sets it.
    if (invDisTxtT > 0) invDisTxtT--;
    if (invInfoT > 0) invInfoT--;
    if (storetxT > 0) storetxT--;
    frametx.clear();

    drawbgpix();
    BeginMode2D(camStrucs);
    // The info panel takes the room's place, so the cells get no clicks while it shows.
    if (invenInfo) drawstoreinfo();
    else storeroom();
    EndMode2D();
}

}  // namespace game
