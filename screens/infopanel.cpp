// The info panel: the picture, name and description lines of an item or a weapon, covering the
// whole panel. The body is shared with the store room; the character screen's panel adds its
// guard count and its two ways to close.
#include <initializer_list>
#include <iterator>

#include "screens/charscreen.h"
#include "shell/game.h"

namespace game {

namespace {

// What a weapon's special codes 1 to 11 add to its damage line.
const char *const specwords[] = {"",         " +lightning", " +arrows", " +fireworks",    " +turret",       " +bomb",
                                 " +rocket", " +attack speed", " +potion", " +double xp", " +ring of fire", " +sludge geyser"};

std::string specword(std::int64_t code) {
    if (code < 1 || code >= static_cast<std::int64_t>(std::size(specwords))) return "";
    return specwords[code];
}

// A line centred on the panel's middle, at most the panel wide.
void centred(const std::string &text, int y, int size, Color c) {
    const int fit = fittext(text, size, optionsRec.width - 2 * tx);
    const int x = static_cast<int>(cnt.x) - MeasureText(text.c_str(), fit) / 2;
    DrawText(text.c_str(), x, y + (size - fit) / 2, fit, c);
}

}  // namespace

std::string weapdmgline(const xweap &w) {
    return "dmg > " + std::to_string(w.dmg) + specword(w.spec1) + specword(w.spec2);
}

namespace {

// The shown thing's picture, name and description, and its further lines from des2 on: the
// first lower by first, the last one being last.
template <class T>
void describe(const T &t, Rectangle H, Rectangle I, int y0, Rectangle M, int first, const std::string &last) {
    DrawTexturePro(imgs, t.img, Rectangle{I.x - 8, I.y + 8, I.width, I.height}, Vector2{}, 0, shcol());
    DrawTexturePro(imgs, t.img, I, Vector2{}, 0, WHITE);
    centred(t.nm, static_cast<int>(H.y) + static_cast<int>(H.height) / 2 - tx4 / 2, tx4, BLACK);
    centred(t.des, y0, tx4, BLACK);

    constexpr int s = tx2 + tx2 / 2;
    int r = static_cast<int>(M.y) + tx5;
    auto line = [&r](const std::string &text, int gap) {
        if (text.empty()) return;
        r += gap;
        centred(text, r, tx2, YELLOW);
    };
    line(t.des2, first);
    for (const std::string *d : {&t.des3, &t.des4, &t.des5, &t.des6}) line(*d, s);
    line(last, s);
}

}  // namespace

void drawinfobody(const xitm *it, const xweap *wp) {
    const Rectangle P = optionsRec;

    // the panel and its header bar
    DrawRectangleRec(P, MAGENTA);
    const Rectangle H = charheader();
    DrawRectangleRec(H, ORANGE);
    DrawRectangleLinesEx(H, 4, BLACK);

    // the picture's frame
    const Rectangle Q{P.x + P.width / 4, P.y + b / 2 + b3, P.width / 2, P.width / 2};
    DrawRectangleRec(Q, Fade(BLACK, 0.8f));
    DrawRectangleLinesEx(Q, 8, BLACK);
    const Rectangle I{Q.x + b, Q.y + b, Q.width - b2, Q.height - b2};

    // the description bar
    const int y0 = static_cast<int>(I.y) + static_cast<int>(I.height) + tx6;
    const Rectangle bar{P.x, static_cast<float>(y0 - 4), P.width, static_cast<float>(tx4 + 12)};
    DrawRectangleRec(bar, ORANGE);
    DrawRectangleLinesEx(bar, 4, BLACK);

    // the more-info box
    const Rectangle M{P.x, bar.y + bar.height + b / 2, P.width, b / 2 + b10};
    DrawRectangleRec(M, BLACK);
    DrawRectangleLinesEx(M, 4, ORANGE);
    DrawText(">> more info...", static_cast<int>(P.x) + tx3, static_cast<int>(M.y) + tx, tx5, ORANGE);

    constexpr int s = tx2 + tx2 / 2;
    if (it != nullptr) describe(*it, H, I, y0, M, s, it->des7);
    else if (wp != nullptr) describe(*wp, H, I, y0, M, tx5, wp->des7.empty() ? std::string() : weapdmgline(*wp));
}

void drawinfopanel() {
    const bool isweap = weapInfon;
    const std::int64_t n = isweap ? static_cast<std::int64_t>(pl.weaps.size()) : static_cast<std::int64_t>(pl.invn.size());
    if (inMenuItm < 0 || inMenuItm >= n) {
        closeinfo();
        return;
    }
    // Held at one to two seconds while shown, so the screen's close box stays still.
    if (++invInfoT > 2 * fps) invInfoT = fps;

    const std::size_t i = static_cast<std::size_t>(inMenuItm);
    if (isweap) drawinfobody(nullptr, &pl.weaps[i]);
    else drawinfobody(&pl.invn[i], nullptr);

    if (inpR) closeinfo();
    if (drawcharclosebox() && clickT == 0 && inpL) {
        playfx(41);
        clickT = fps / 4;
        invInfoT = fps / 2;
        closeinfo();
    }
}

}  // namespace game
