// The hero's and the boss's state on the screen: boss banner, effect icons, hearts and mana, the
// television caption. Nothing here is remembered between frames: every place is worked out
// afresh from the state of the moment.
#include "shell/game.h"

namespace game {

namespace {

// Sizes that change with the screen-size class.
struct hudclass {
    int bannertx;     // boss name text size
    float icon;       // effect icon side
    int hovertx;      // icon text size while the cursor is on the icon
    int plaintx;      // icon text size otherwise
    float coltop;     // added to sideY for the top of the icon column
    float heart;      // heart and orb side
    float heartsh;    // shadow offset of the heart containers
    float orbsh;      // shadow offset of the mana orbs
};

hudclass hudsizes() {
    if (xxl) return {tx8, b3, tx4, tx5, b2, b4, 12, 5};
    if (xl) return {tx7, b2, tx3, tx4, 0, b2, 7, 5};
    if (lrg) return {tx5, b2, tx3, tx4, 0, b + be3, 5, 5};
    return {tx4, b, tx2, tx3, -b, b, 3, 3};
}

void drawsprite(std::size_t spr, Rectangle dest, Color tint) {
    DrawTexturePro(imgs, etcrec(spr), dest, Vector2{}, 0, tint);
}

// ---- the effect icon column ----

enum class tintkind : unsigned char { white, orange, green, cyan, any };

Color tintof(tintkind k) {
    switch (k) {
    case tintkind::orange: return ranOrange();
    case tintkind::green: return ranGreen();
    case tintkind::cyan: return ranCyan();
    case tintkind::any: return ranCol();
    case tintkind::white: break;
    }
    return WHITE;
}

struct effectrow {
    std::int32_t (*timer)();
    std::size_t spr;
    tintkind tint;
    const char *label;
};

// Top to bottom; a row shows while its timer runs.
const effectrow effectrows[] = {
    {[] { return saltT; }, 186, tintkind::white, "immune to freeze > "},
    {[] { return fartT; }, 184, tintkind::white, "fart fireballs > "},
    {[] { return psychedelicsT; }, 182, tintkind::white, "rainbows > "},
    {[] { return bootsT; }, 183, tintkind::white, "no floor trap damage > "},
    {[] { return gasT; }, 79, tintkind::orange, "inflict burn > "},
    {[] { return bloodT; }, 80, tintkind::white, "inflict bleed > "},
    {[] { return icecreamT; }, 65, tintkind::white, "frozen > "},
    {[] { return pistolT; }, 59, tintkind::white, " faster attack speed > "},
    {[] { return icelollyT; }, 73, tintkind::white, "chilly > "},
    {[] { return watchT; }, 56, tintkind::white, "slower enemy move time > "},
    {[] { return slugT; }, 58, tintkind::white, "slug pee > "},
    {[] { return pl.resFireT; }, 84, tintkind::orange, "resist fire > "},
    {[] { return pl.resPoisT; }, 85, tintkind::green, "resist poison > "},
    {[] { return pl.invisT; }, 86, tintkind::cyan, "invisible > "},
    {[] { return pl.armorT; }, 87, tintkind::cyan, "armor > "},
    {[] { return intangibleT; }, 88, tintkind::any, "intangible > "},
    {[] { return powerT; }, 89, tintkind::white, "max stats > "},
    {[] { return orangeT; }, 116, tintkind::white, "health regeneration > "},
    {[] { return tvT; }, 117, tintkind::white, "paused > "},
    {[] { return lollipopT; }, 119, tintkind::white, "mana regeneration > "},
    {[] { return steroidsT; }, 24, tintkind::white, "max strength > "},
    {[] { return turtleT; }, 60, tintkind::white, "turtle shield > "},
    {[] { return sodaT; }, 62, tintkind::white, "faster movement > "},
};

// The seconds left beside the icon: short, or with the label while the cursor is on the icon.
void effecttext(const effectrow &row, std::int32_t timer, Rectangle r, const hudclass &c) {
    const std::int32_t n = timer / fps;
    const int X = static_cast<int>(r.x), Y = static_cast<int>(r.y), W = static_cast<int>(r.width);
    const int h = c.hovertx;
    if (CheckCollisionPointRec(cursorV2, r)) {
        const std::string txt = row.label + std::to_string(n) + "s remaining";
        const int w = MeasureText(txt.c_str(), h);
        DrawText(txt.c_str(), X - w - h - 2, Y + W / 2 - h / 2 + 2, h, BLACK);
        DrawText(txt.c_str(), X - w - h, Y + W / 2 - h / 2, h, GOLD);
    } else {
        const std::string txt = std::to_string(n) + "s";
        const int w = MeasureText(txt.c_str(), c.plaintx);
        DrawText(txt.c_str(), X - w - h / 2 - 2, Y + W / 2 - h / 2 + 2, c.plaintx, BLACK);
        DrawText(txt.c_str(), X - w - h / 2, Y + W / 2 - h / 2, c.plaintx, GOLD);
    }
}

}  // namespace

void drawbossbanner() {
    const hudclass c = hudsizes();
    const int t = c.bannertx;
    const int w = MeasureText(boss.nm.c_str(), t);
    const int x = scrW32 - (w + static_cast<int>(b / 2));
    const int y = static_cast<int>(bq);
    const struct {
        int d;
        Color col;
    } layers[] = {{4, YELLOW}, {3, BLACK}, {2, MAGENTA}, {1, BLACK}, {0, WHITE}};
    for (const auto &l : layers) DrawText(boss.nm.c_str(), x - l.d, y + l.d, t, l.col);

    const x1scr *lev = curLevel();
    if (lev == nullptr || lev->enm.empty()) return;
    const xenm &first = lev->enm[0];
    // The pips end one pixel short of bq from the right edge while the boss's hit points are full.
    const float x0 = scrWF32 - bq - 5 * static_cast<float>(boss.hpmax);
    const float py = static_cast<float>(t + tx2);
    for (std::int64_t k = 0; k < first.hpmax; k++)
        DrawRectangleRec(Rectangle{x0 + 5 * static_cast<float>(k), py, 4, b}, Fade(DARKGRAY, 0.2f));
    for (std::int64_t k = 0; k < first.hp; k++)
        DrawRectangleRec(Rectangle{x0 + 5 * static_cast<float>(k), py, 4, b}, Fade(Color{139, 0, 0, 255}, 0.7f));
}

void draweffecticons() {
    const hudclass c = hudsizes();
    const float d = c.icon;
    const float x = scrWF32 - 1.25f * d;
    float y = sideY + c.coltop;
    for (const effectrow &row : effectrows) {
        const std::int32_t timer = row.timer();
        if (timer <= 0) continue;
        const Rectangle r{x, y, d, d};
        drawsprite(row.spr, shrec(r, 5), shcol());
        drawsprite(row.spr, r, tintof(row.tint));
        effecttext(row, timer, r, c);
        y += d + b / 4;
    }
}

void drawhearts() {
    const hudclass c = hudsizes();
    const float s = c.heart;
    const float v = s + 4;
    const float y = scrHF32 - 1.25f * s;
    const float x0 = scrWF32 / 2 - static_cast<float>(pl.hpmax + pl.manamax) * v / 2;
    const auto at = [&](float xx) { return Rectangle{xx, y, s, s}; };
    constexpr std::size_t heartspr = 32, shellspr = 57, orbspr = 83;

    for (std::int64_t k = 0; k < pl.hpmax; k++) {
        const Rectangle r = at(x0 + static_cast<float>(k) * v);
        drawsprite(heartspr, shrec(r, c.heartsh), Fade(MAGENTA, 0.7f));
        drawsprite(heartspr, r, Fade(WHITE, 0.7f));
    }
    for (std::int64_t k = 0; k < shrimpnum; k++) {
        const Rectangle r = at(x0 + static_cast<float>(pl.hpmax + k) * v);
        drawsprite(shellspr, shrec(r, 7), shcol());
        drawsprite(shellspr, r, WHITE);
    }
    const float xm = x0 + static_cast<float>(pl.hpmax + shrimpnum) * v + 8;
    // Full hearts flicker: a fresh alpha for every heart and frame.
    for (std::int64_t k = 0; k < pl.hp; k++)
        drawsprite(heartspr, at(x0 + static_cast<float>(k) * v), Fade(Color{255, 240, 31, 255}, rF32(0.8f, 1.1f)));
    for (std::int64_t k = 0; k < pl.manamax; k++) {
        const Rectangle r = at(xm + static_cast<float>(k) * v);
        drawsprite(orbspr, shrec(r, c.orbsh), Fade(MAGENTA, 0.7f));
        drawsprite(orbspr, r, Fade(WHITE, 0.7f));
    }
    for (std::int64_t k = 0; k < pl.mana; k++) {
        const Rectangle r = at(xm + static_cast<float>(k) * v);
        drawsprite(orbspr, shrec(r, c.orbsh), Fade(DARKBLUE, 0.7f));
        const Color cy = ranCyan();
        drawsprite(orbspr, r, Fade(cy, rF32(0.8f, 1.1f)));
    }
}

void drawtvcaption() {
    if (tvT <= 0) return;
    const int size = 2 * tx10;
    const int w = MeasureText("paused", size);
    // cnt is the start-up centre: after a change of resolution the caption stays where it was.
    const int x = static_cast<int>(cnt.x) - w / 2;
    const int y = static_cast<int>(cnt.y) + static_cast<int>(pl.rec.height);
    DrawText("paused", x, y, size, Fade(ranCol(), 0.2f));
}

}  // namespace game
