// The weapon-slot bar: the two held weapons in the bottom-right corner with their special
// badges; on the character screen a swap button, and a click on a hand puts its weapon into the
// backpack. The artifact bar: the collected artifacts in columns from the top-left corner, with
// counts, a description on hover, and the spent ones dimmed.
#include <string>
#include <utility>

#include "shell/game.h"

namespace game {

std::int64_t vineRingArtNum = 0;

namespace {

constexpr std::size_t kSwapSprite = 198;   // etc: the swap button
constexpr std::size_t kBadgeSprite = 181;  // etc: a special ability's badge

Rectangle etcsprite(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }

// One badge: black at its place, then white 4 pixels in and 8 smaller.
void drawbadge(float x, float y) {
    const Rectangle src = etcsprite(kBadgeSprite);
    DrawTexturePro(imgs, src, Rectangle{x, y, be7, be7}, Vector2{}, 0, BLACK);
    DrawTexturePro(imgs, src, Rectangle{x + 4, y + 4, be7 - 8, be7 - 8}, Vector2{}, 0, WHITE);
}

// The held weapon's icon and its special badges; a second badge stands three quarters of a badge
// left of the first, or in the first's place when there is no first.
void drawweapon(const xweap &w, const Rectangle &cell) {
    DrawTexturePro(imgs, w.img, cell, Vector2{}, 0, WHITE);
    const float bx = cell.x + cell.width - (be7 - 4);
    const float by = cell.y + cell.height - 5 * be7 / 8;
    if (w.spec1 != 0) drawbadge(bx, by);
    if (w.spec2 != 0) drawbadge(w.spec1 != 0 ? bx - 9 * be7 / 12 : bx, by);
}

// Into the first free backpack slot; with none free the backpack turns: the weapon goes in front,
// the others move one on, and the hand takes the one that falls off the end.
void stash(xweap &hand, const xweap &other) {
    if (pl.weaps.empty()) {
        if (msgT == 0) {
            admsg("no weapon storage", RED);
            msgT = fps;
        }
        return;
    }
    if (other.nm.empty()) {
        disTxt1 = "you must have one";
        disTxt2 = "weapon equipped";
        invDisTxtT = 2 * fps;
        return;
    }
    for (xweap &slot : pl.weaps) {
        if (slot.nm.empty()) {
            slot = hand;
            hand = xweap{};
            return;
        }
    }
    xweap last = pl.weaps.back();
    pl.weaps.pop_back();
    pl.weaps.insert(pl.weaps.begin(), hand);
    hand = std::move(last);
}

void swapbutton(float x0, float d, float y, const SlotBarSize &z) {
    const Rectangle r{x0 - d, y, z.s, z.s};
    DrawTexturePro(imgs, etcsprite(kSwapSprite), r, Vector2{}, 0, WHITE);
    if (!CheckCollisionPointRec(cursorV2, r) && !CheckCollisionPointRec(gameCursor, r)) return;
    DrawText("swap weapons", static_cast<int>(x0 - d), static_cast<int>(y) - z.t - 8, z.t, WHITE);
    if (inpL && clickT == 0) {
        clickT = fps / 4;
        std::swap(pl.wp1, pl.wp2);
    }
}

// Icon side, step to the next icon, text and count sizes of the artifact bar.
struct ArtBarSize {
    float w, d;
    int t, c;
};

ArtBarSize artbarsize() {
    if (xxl) return ArtBarSize{b3, b3 + 7, tx4, tx3};
    if (xl) return ArtBarSize{1.5f * b, 1.5f * b + 7, tx2, tx3};
    if (lrg) return ArtBarSize{b, b + 7, tx2, tx2};
    return ArtBarSize{b, b + 4, tx, tx2};  // med
}

// The place after an icon at p: down the column, or the top of the next column once the column
// would come within four icons of the screen's bottom.
Vector2 nextartplace(Vector2 p, const ArtBarSize &z) {
    if (p.y + z.d < scrHF32 - 4 * z.w) return Vector2{p.x, p.y + z.d};
    return Vector2{p.x + z.d, z.w / 4};
}

void drawarttext(const xitm &a, Vector2 p, bool shift, const ArtBarSize &z) {
    std::string txt = a.nm + " > " + a.des;
    if (a.off) txt += " > depleted";
    int x = z.t + static_cast<int>(p.x + z.w);
    if (shift) x += static_cast<int>(z.d);
    const int y = static_cast<int>(p.y + z.w / 2) - z.t / 2;
    DrawText(txt.c_str(), x - 2, y + 2, z.t, BLACK);
    DrawText(txt.c_str(), x, y, z.t, GOLD);
}

void drawartcount(const xitm &a, Vector2 p, const ArtBarSize &z) {
    if (a.numof <= 1) return;
    const std::string n = std::to_string(a.numof);
    const int x = static_cast<int>(p.x + z.w) - z.c / 3;
    const int y = static_cast<int>(p.y + z.w) - z.c;
    DrawText(n.c_str(), x - 3, y + 3, z.c, BLACK);
    DrawText(n.c_str(), x - 1, y + 1, z.c, WHITE);
    DrawText(n.c_str(), x, y, z.c, YELLOW);
}

}  // namespace

void drawweapslots() {
    const SlotBarSize z = slotbarsize();
    const float d = z.s + z.g;
    const float x0 = scrWF32 - 2 * d - z.s / 4;
    const float y = scrHF32 - z.s - z.s / 4;
    if (charscr) swapbutton(x0, d, y, z);

    xweap *const hands[2] = {&pl.wp1, &pl.wp2};
    for (int h = 0; h < 2; h++) {
        xweap &w = *hands[h];
        const Rectangle cell{x0 + static_cast<float>(h) * d, y, z.s, z.s};
        const bool hovered = CheckCollisionPointRec(cursorV2, cell);
        DrawRectangleRec(cell, hovered ? Fade(ranCol(), 0.3f) : Fade(BLACK, 0.7f));
        if (hovered && !w.nm.empty()) {
            toptx = w.nm;
            toptxT = fps;
            if (charscr) {
                const std::string label = w.nm + " > level " + std::to_string(w.level);
                const int lx = scrW32 - z.t - MeasureText(label.c_str(), z.t);
                const int ly = static_cast<int>(y) - z.t - (h == 0 ? 8 : 0);
                DrawText(label.c_str(), lx, ly, z.t, WHITE);
                if (inpL) stash(w, *hands[1 - h]);
            }
        }
        DrawRectangleLinesEx(cell, 2, Fade(WHITE, 0.7f));
        if (!w.nm.empty()) drawweapon(w, cell);
    }
}

void drawartifacts() {
    const ArtBarSize z = artbarsize();
    const float m = z.w / 4;
    const std::size_t count = pl.art.size();
    // How many icons the first column holds.
    std::size_t j = 0;
    for (Vector2 p{m, m}; j < count && p.x == m; j++) p = nextartplace(p, z);

    Vector2 p{m, m};
    for (std::size_t i = 0; i < count; i++, p = nextartplace(p, z)) {
        const xitm &a = pl.art[i];
        if (a.nm == "ring of vine") vineRingArtNum = static_cast<std::int64_t>(i);
        const Rectangle sq{p.x, p.y, z.w, z.w};
        DrawRectangleRec(sq, Fade(BLACK, 0.7f));
        DrawTexturePro(imgs, a.img, sq, Vector2{}, 0, a.off ? DARKGRAY : WHITE);
        if (CheckCollisionPointRec(cursorV2, sq)) {
            // In the first column, with the second column beside it on this row, past that icon.
            const bool shift = p.x == m && j < count && i < count - j;
            drawarttext(a, p, shift, z);
        }
        drawartcount(a, p, z);
    }
}

}  // namespace game
