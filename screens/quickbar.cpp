// The quick-slot bar: the hero's quick slots in the bottom-left corner. It shows each item with
// its count and cool-down flicker, names the one under the cursor and works the slots by clicks:
// use, drop beside the hero, put into the open chest, and on the character screen move into the
// inventory. A click anywhere on the bar must never fire a weapon, hence `inquick`.
#include <string>

#include "shell/game.h"

namespace game {

bool inquick = false;

namespace {

constexpr int kToChestSound = 7;
constexpr int kRefusalSound = 43;
constexpr int kMovedSound = 18;

// The stack count ending at the cell's bottom-right corner, yellow over a two-step black shadow.
void drawcount(const xitm &it, const Rectangle &cell, int t) {
    if (it.numof <= 1) return;
    const std::string n = std::to_string(it.numof);
    const int x = static_cast<int>(cell.x + cell.width) - MeasureText(n.c_str(), t);
    const int y = static_cast<int>(cell.y + cell.height) - t;
    DrawText(n.c_str(), x - 2, y + 2, t, BLACK);
    DrawText(n.c_str(), x - 1, y + 1, t, BLACK);
    DrawText(n.c_str(), x, y, t, YELLOW);
}

// Names the hovered item: at the top of the screen in play, above the bar with a hint on the
// character screen (where the top text is hidden).
void hovertext(const xitm &it, float m, float y, int t) {
    if (!charscr) {
        toptx = it.nm;
        if (it.coolT > fps / 2) toptx += " > cooldown " + std::to_string(it.coolT / fps);
        toptxT = fps;
        return;
    }
    const char *hint = mouseoff ? "a move to inventory / x use" : "left click move to inventory / right click use";
    const int x = static_cast<int>(m);
    const int top = static_cast<int>(y);
    DrawText(hint, x, top - t - 8, t, WHITE);
    DrawText(it.nm.c_str(), x, top - 2 * t - tx / 4 - 8, t, WHITE);
}

// Into the level's first chest, unless it is full or the item could not reach the store room at
// the level's end (it would be lost with the chest).
void tochest(std::size_t i) {
    const auto [free, k] = checkChestSlots();
    if (!free) {
        admsg("no free chest slots", RED);
        return;
    }
    const std::string refusal = chestdepositrefusal(pl.quik[i]);
    if (!refusal.empty()) {
        admsg(refusal, RED);
        playfx(kRefusalSound);
        return;
    }
    curLevel()->chst[0].itm[static_cast<std::size_t>(k)] = pl.quik[i];
    pl.quik[i] = xitm{};
    playfx(kToChestSound);
}

// The clicks on a hovered slot that held an item when the frame began. Steps may follow one
// another in one frame (both clicks latched); each acts on slot i as it is by then.
void clicks(std::size_t i) {
    const std::int64_t num = static_cast<std::int64_t>(i);
    if (inpL && !charscr) {
        if (atchest()) {
            tochest(i);
        } else if (pl.quik[i].coolT < 1) {
            useitm(num, 1);
        } else {
            playfx(kRefusalSound);
            admsg("currently active", YELLOW);
        }
    }
    if (inpR) {
        if (!atchest() && !charscr) dropitm(num, 1);
        else if (charscr && !baseon) useitm(num, 1);  // on the character screen, cooling or not
    }
    if (inpL && charscr) {
        // Only a free slot will do, even where a stack of the same name could take it.
        if (nxInvnNum == blankint) {
            admsg("inventory full > drop, stack or use", RED);
        } else {
            movequik2invn(num);
            playfx(kMovedSound);
        }
    }
}

}  // namespace

SlotBarSize slotbarsize() {
    if (xxl) return SlotBarSize{b4, 8, tx4};
    if (med) return SlotBarSize{b, 4, tx};
    return SlotBarSize{b + bq3, 4, tx2};  // xl and lrg
}

void drawquickslots() {
    const SlotBarSize z = slotbarsize();
    const float m = z.s / 4;
    const float y = scrHF32 - m - z.s;
    const std::size_t n = pl.quik.size();
    inquick = CheckCollisionPointRec(cursorV2, Rectangle{m, y, static_cast<float>(n) * (z.s + z.g) + m, z.s});

    for (std::size_t i = 0; i < pl.quik.size(); i++) {
        const Rectangle cell{m + static_cast<float>(i) * (z.s + z.g), y, z.s, z.s};
        const bool hovered = CheckCollisionPointRec(cursorV2, cell);
        DrawRectangleRec(cell, hovered ? Fade(ranCol(), 0.3f) : Fade(BLACK, 0.7f));
        if (hovered && !pl.quik[i].nm.empty()) {
            hovertext(pl.quik[i], m, y, z.t);
            clicks(i);
        }
        DrawRectangleLinesEx(cell, 2, Fade(WHITE, 0.7f));
        if (i >= pl.quik.size()) break;
        const xitm &it = pl.quik[i];
        if (it.nm.empty()) continue;
        DrawTexturePro(imgs, it.img, cell, Vector2{}, 0, WHITE);
        if (it.coolT > 0) DrawRectangleRec(cell, Fade(ranRed(), 0.3f));
        drawcount(it, cell, z.t);
    }
}

}  // namespace game
