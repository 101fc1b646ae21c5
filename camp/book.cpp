// The book of unlocks: experience (or a cook book) buys catalogue items into the crate pool.
#include <string>

#include "shell/game.h"

namespace game {

namespace {

const Color darkred{139, 0, 0, 255};

// The book's grid and texts for the current screen size.
struct BookLayout {
    float pitch, cell, L, R, T, E;
    int txs;
};

// Nine rows of pitch fit the screen height less b2, and the grid is 14 pitches wide and centred,
// so L is 7 pitches left of the centre and R is 7 right of it. Each cell is 12 smaller than its
// pitch, which leaves the gap between cells.
BookLayout booklayout() {
    BookLayout g{};
    g.pitch = (scrHF32 - b2) / 9;
    g.cell = g.pitch - 12;
    g.L = scrWF32 / 2 - 14 * g.pitch / 2;
    g.R = g.L + 14 * g.pitch;
    g.T = scrHF32 / 2 - (scrHF32 - b2) / 2 + b;
    if (lrg) g.T += b;
    if (xl || xxl) g.T += b2;
    // The size flags are tested in order, med first, then xxl, so the first flag that is set picks
    // the margin.
    g.E = med ? b2 : xxl ? b3 : b / 2 + b2;
    g.txs = xxl ? tx7 : lrg ? tx4 : med ? tx2 : tx5;
    return g;
}

// Cells run row-major, 14 to a row: n = 15 lands in column 1 of row 1, one pitch right of L and
// one pitch below T.
Rectangle cellrec(const BookLayout &g, std::int64_t n) {
    return Rectangle{g.L + static_cast<float>(n % 14) * g.pitch, g.T + static_cast<float>(n / 14) * g.pitch, g.cell,
                     g.cell};
}

void icon(const xitm &it, Rectangle dst, Color c) { DrawTexturePro(imgs, it.img, dst, Vector2{}, 0, c); }

// A slot named "cook book", the inventory searched before the store room; null when none.
xitm *cookbookslot() {
    for (std::size_t i = 0; i < pl.invn.size(); i++)
        if (pl.invn[i].nm == "cook book") return &pl.invn[i];
    for (std::size_t i = 0; i < storeItm.size(); i++)
        if (storeItm[i].nm == "cook book") return &storeItm[i];
    return nullptr;
}

// An unlocked potion's icon steps along its own strip; the catalogue entry itself carries the
// frame, so copies made from it later start there.
void animatepotion(std::size_t k) {
    // Only the first 18 catalogue entries have strips, at anm[5 + k], and they step once every 6
    // frames.
    if (k >= 18 || frames % 6 != 0) return;
    const std::size_t s = 5 + k;
    if (s < anm.size()) animfwd(itmlist[k].img.x, anm[s]);
}

void closebook(bool &closed) {
    // The guard makes a second call in the same frame do nothing, so a click and the gamepad
    // button together play the sound and run upunlocks only once.
    if (closed) return;
    closed = true;
    playfx(41);
    upunlocks();
    bookon = false;
}

}  // namespace

void drawBook() {
    const BookLayout g = booklayout();
    bool closed = false;

    drawbgpix();

    // Close box.
    const float side = g.E - 32;
    const Rectangle box{g.R - g.E + 16, 18, side, side};
    const bool boxhover = CheckCollisionPointRec(cursorV2, box);
    DrawRectangleRec(box, boxhover ? darkred : MAGENTA);
    DrawLineEx(Vector2{box.x + 8, 26}, Vector2{box.x + side - 8, 18 + side - 8}, 4, BLACK);
    DrawLineEx(Vector2{box.x + side - 8, 26}, Vector2{box.x + 8, 18 + side - 8}, 4, BLACK);
    if (boxhover && inpL) closebook(closed);
    if (IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT)) closebook(closed);

    // All crateItmLen frames are drawn empty first; the two loops below fill them with icons.
    for (std::int64_t n = 0; n < crateItmLen; n++) {
        const Rectangle r = cellrec(g, n);
        DrawRectangleRec(r, BLACK);
        DrawRectangleRec(r, Fade(DARKPURPLE, 0.1f));
        DrawRectangleLinesEx(r, 2, MAGENTA);
    }

    bool foundCookbook = cookbookslot() != nullptr;
    bool foundLowerPrice = false;
    std::string hovername, hoverstatus;
    std::int64_t hovercost = -1;  // -1: the hovered item is unlocked

    // One counter is shared by both loops, so the locked items take the cells that follow the
    // unlocked ones.
    std::int64_t n = 0;
    for (std::size_t i = 0; i < itmlist.size(); i++) {
        const xitm &it = itmlist[i];
        // Items marked nocrate never get a cell in either loop.
        if (!it.unlok || it.nocrate) continue;
        const Rectangle c = cellrec(g, n++);
        const Rectangle ic{c.x + 2, c.y + 2, g.cell - 4, g.cell - 4};
        icon(it, Rectangle{c.x - 5, c.y + 9, ic.width, ic.height}, Fade(BLACK, 0.7f));
        icon(it, ic, WHITE);
        animatepotion(i);
        if (CheckCollisionPointRec(cursorV2, ic)) {
            hovername = it.nm;
            hoverstatus = "unlocked";
            hovercost = -1;
        }
    }

    for (std::size_t i = 0; i < itmlist.size(); i++) {
        xitm &it = itmlist[i];
        if (it.unlok || it.nocrate) continue;
        const Rectangle c = cellrec(g, n++);
        const bool withxp = it.cost <= pl.xp;
        // A cook book can pay for any locked item costing 100 or less, whatever the xp.
        const bool withbook = foundCookbook && it.cost <= 100;
        Rectangle hover = c;
        if (withxp || withbook) {
            DrawRectangleLinesEx(c, med ? 4 : 8, ranCol());
            icon(it, c, WHITE);
            DrawRectangleRec(c, Fade(BLACK, 0.3f));
            // Only an item the xp can pay for turns the bottom line green; a cook book alone does
            // not.
            if (withxp) foundLowerPrice = true;
        } else {
            // An item that cannot be paid for is hovered on the inset icon, and one that can on
            // the whole cell.
            hover = Rectangle{c.x + 2, c.y + 2, g.cell - 4, g.cell - 4};
            icon(it, hover, WHITE);
            DrawRectangleRec(hover, Fade(BLACK, 0.8f));
        }
        if (!CheckCollisionPointRec(cursorV2, hover)) continue;
        hovername = it.nm;
        hoverstatus = std::to_string(it.cost) + "xp to unlock";
        hovercost = it.cost;
        if (!inpL) continue;
        // clickT blocks repeat clicks for a quarter second after a purchase; a click on an item
        // that cannot be paid for only plays the refusal sound.
        if (clickT == 0 && (withxp || withbook)) {
            playfx(44);
            clickT = fps / 4;
            it.unlok = true;
            if (withbook) {
                // A cook book pays whenever it can, so the xp is kept for dearer items.
                if (xitm *cb = cookbookslot()) {
                    // The last cook book in a slot empties it to a blank item; otherwise its count
                    // drops by one.
                    if (cb->numof < 2) *cb = xitm{};
                    else cb->numof -= 1;
                }
                // Only one item is paid by book per frame, even when more cook books remain.
                foundCookbook = false;
            } else {
                pl.xp -= it.cost;
            }
        } else {
            playfx(43);
        }
    }

    // Texts.
    const int txs = g.txs;
    if (!hovername.empty()) {
        const int x = static_cast<int>(g.L);
        DrawText(hovername.c_str(), x, 20, txs, WHITE);
        DrawText(hoverstatus.c_str(), x + MeasureText(hovername.c_str(), txs) + txs, 20, txs,
                 hovercost < 0 || hovercost <= pl.xp ? GREEN : RED);
    }
    std::string xptx = std::to_string(pl.xp) + "xp to spend";
    if (foundCookbook) xptx += " + cook book";
    // The xp text is right-aligned against R - 12, pulled in further by E + b/4.
    const int X = static_cast<int>(g.R - 12) - MeasureText(xptx.c_str(), txs) - static_cast<int>(g.E + b / 4);
    DrawText(xptx.c_str(), X - 3, 23, txs, MAGENTA);
    DrawText(xptx.c_str(), X - 2, 22, txs, BLACK);
    DrawText(xptx.c_str(), X - 1, 21, txs, WHITE);
    DrawText(xptx.c_str(), X, 20, txs, WHITE);

    const char *bottom =
        foundLowerPrice ? "unlocked items will drop from crates" : "not enough xp to unlock > kill some enemies...";
    // The bottom line sits one and a half text heights above the bottom of the screen.
    const int by = static_cast<int>(scrH) - txs - txs / 2;
    DrawText(bottom, static_cast<int>(scrWF32 / 2) - MeasureText(bottom, txs) / 2, by, txs,
             foundLowerPrice ? GREEN : darkred);
}

}  // namespace game
