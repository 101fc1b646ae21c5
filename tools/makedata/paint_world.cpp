// The world: crates, switches, stairs, traps, the chest, the teleporter, tiles, splats, rocks,
// flowers, floor and wall decorations, and the camp's buildings and objects.
#include <algorithm>
#include <cmath>

#include "tools/makedata/painters.h"

namespace makedata {

namespace {

using namespace pal;
using motion::kPi;

// The second half of the floor decorations: thirteen more things lying about, so that no two
// entries of the table show the same picture.
void floorDecoMore(const Pen& p, Rng& rng, int i) {
    switch (i) {
        case 13: {  // a broken pot: curved shards round its base
            p.ell(32, 40, 10, 5, rgb(200, 120, 80));
            p.ell(32, 38, 7, 3, rgb(110, 60, 40));
            for (int q = 0; q < 5; ++q) {
                float a = q * 72 * kPi / 180 + 0.4f, x = 32 + std::cos(a) * 17, y = 38 + std::sin(a) * 11;
                p.poly({{x - 4, y - 2}, {x + 3, y - 4}, {x + 5, y + 1}, {x - 2, y + 3}}, q % 2 ? rgb(215, 140, 95) : rgb(190, 110, 75));
            }
            p.arc(32, 40, 10, 1.5f, 200, 340, rgb(240, 180, 130));
            break;
        }
        case 14: {  // a dented round shield
            p.circ(32, 32, 16, rgb(170, 120, 75));
            p.ring(32, 32, 16, 3, rgb(190, 190, 200));
            p.rect(30, 17, 4, 30, rgb(150, 100, 60));
            p.ball(32, 32, 4.5f, rgb(210, 210, 220));
            p.ln(22, 24, 27, 29, 1.2f, rgb(90, 60, 40));
            break;
        }
        case 15: {  // a round drain with bars
            p.circ(32, 32, 14, rgb(150, 150, 160));
            p.circ(32, 32, 10.5f, rgb(30, 28, 34));
            for (int q = 0; q < 4; ++q) p.rect(24.0f + q * 4.5f, 22, 2, 20, rgb(170, 170, 180));
            p.dot(27, 34, rgb(250, 220, 90));
            p.dot(30, 34, rgb(250, 220, 90));
            break;
        }
        case 16: {  // a snapped spear and spilt arrows
            p.ln(14, 44, 40, 22, 2.5f, rgb(170, 120, 70));
            p.tri(40, 18, 46, 18, 42, 26, rgb(210, 210, 220));
            for (int q = 0; q < 3; ++q) {
                float y = 34.0f + q * 5;
                p.ln(24, y, 48, y - 4, 1.3f, rgb(190, 150, 100));
                p.tri(48, y - 6, 52, y - 4.5f, 48, y - 2, rgb(210, 210, 220));
                p.tri(24, y - 1.5f, 21, y - 2, 22, y + 1.5f, rgb(230, 90, 80));
            }
            break;
        }
        case 17: {  // chalk marks: a ring round an arrow, and a tally of days
            p.ring(26, 30, 12, 1.5f, rgb(235, 235, 240));
            p.ln(18, 30, 33, 30, 1.5f, rgb(235, 235, 240));
            p.tri(33, 26.5f, 38, 30, 33, 33.5f, rgb(235, 235, 240));
            for (int q = 0; q < 4; ++q) p.ln(40.0f + q * 3, 40, 40.0f + q * 3, 48, 1.2f, rgb(225, 225, 230));
            p.ln(38, 47, 51, 41, 1.2f, rgb(225, 225, 230));
            break;
        }
        case 18: {  // tufts of weeds pushing through the floor
            for (int q = 0; q < 4; ++q) {
                float x = rng.range(20, 44), y = rng.range(34, 46);
                for (int b = -2; b <= 2; ++b) p.ln(x, y, x + b * 2.5f, y - 8 - (b == 0 ? 4 : 0), 1.5f, hsv(rng.range(80, 130), 0.55f, 0.85f));
            }
            break;
        }
        case 19: {  // a slumped sack, spilling grain
            p.blob(30, 34, 13, 11, rgb(210, 180, 130));
            p.ell(30, 23, 4, 2.5f, rgb(170, 140, 95));
            p.rect(28, 19, 4, 3, rgb(160, 120, 80));
            for (int q = 0; q < 9; ++q) p.dot(rng.range(38, 50), rng.range(38, 46), rgb(240, 220, 150));
            break;
        }
        case 20: {  // a chain with an open shackle
            for (int q = 0; q < 6; ++q) p.ring(16.0f + q * 5.5f, 36.0f - q * 1.5f, 3, 1.2f, rgb(190, 190, 200));
            p.arc(50, 25, 6, 2.2f, 150, 420, rgb(200, 200, 210));
            break;
        }
        case 21: {  // a wooden trapdoor with an iron ring
            p.box(16, 16, 32, 32, rgb(170, 115, 65));
            for (int q = 1; q < 4; ++q) p.rect(16, 16.0f + q * 8, 32, 1, rgb(110, 70, 40));
            p.rect(18, 20, 28, 3, rgb(150, 150, 160));
            p.rect(18, 41, 28, 3, rgb(150, 150, 160));
            p.ring(32, 32, 4, 1.4f, rgb(200, 200, 210));
            break;
        }
        case 22: {  // a ribcage
            p.rect(20, 30, 26, 3, rgb(235, 230, 215));
            for (int q = 0; q < 4; ++q) {
                p.arc(24.0f + q * 6, 31, 8, 2, 200, 340, rgb(235, 230, 215));
                p.arc(24.0f + q * 6, 32, 8, 2, 20, 160, rgb(225, 220, 205));
            }
            p.ball(16, 31, 4, rgb(235, 230, 215));
            break;
        }
        case 23: {  // crystals growing out of a crack
            p.ln(14, 44, 50, 40, 1.5f, rgb(40, 36, 44));
            for (int q = 0; q < 4; ++q) {
                float x = 22.0f + q * 7, h = 10.0f + (q % 2) * 6 + q;
                Col cc = hsv(190.0f + q * 25, 0.5f, 1.0f);
                p.poly({{x - 3, 43}, {x - 2.5f, 43 - h}, {x, 40 - h - 3}, {x + 2.5f, 43 - h}, {x + 3, 43}}, cc);
                p.rect(x - 2, 42 - h, 1.2f, h - 2, lighter(cc, 0.6f));
            }
            break;
        }
        case 24: {  // a stack of old books
            static const Col covers[3] = {rgb(200, 70, 70), rgb(80, 130, 200), rgb(120, 170, 90)};
            for (int q = 0; q < 3; ++q) {
                float y = 42.0f - q * 7, x = 18.0f + (q % 2) * 4;
                p.box(x, y, 26, 6, covers[q]);
                p.rect(x + 2, y + 1.5f, 22, 2, rgb(245, 235, 210));
            }
            break;
        }
        default: {  // a dented helmet
            p.arc(32, 38, 14, 14, 180, 360, rgb(190, 190, 200));
            p.rect(17, 37, 30, 4, rgb(160, 160, 172));
            p.rect(30, 24, 4, 16, rgb(150, 150, 160));
            p.ln(38, 27, 42, 31, 1.2f, rgb(90, 90, 100));
            p.tri(32, 22, 36, 14, 34, 24, rgb(220, 70, 70));
            break;
        }
    }
}

// Lines over the opaque pixels of a layer only (shingle rows, plank seams), in design units.
void seams(const Pen& p, float x, float y, float w, float h, Col col) {
    ditherShade(p.c, (x + p.ox) * p.s, (y + p.oy) * p.s, w * p.s, std::max(h * p.s, 1.0f), col, 1.0f);
}

// A roof drawn on its own layer: rows of shingles or straw, lit on the left half.
void roof(Canvas& c, float design, const std::vector<V2>& pts, Col base, float rowH, bool straw) {
    Canvas L(c.w, c.h);
    Pen q(L, design);
    q.poly(pts, base);
    float top = 1e9f, bot = -1e9f, left = 1e9f, right = -1e9f;
    for (const V2& v : pts) {
        top = std::min(top, v.y);
        bot = std::max(bot, v.y);
        left = std::min(left, v.x);
        right = std::max(right, v.x);
    }
    float mid = (left + right) / 2;
    ditherShade(L, mid * q.s, 0, (right - mid) * q.s, static_cast<float>(L.h), darker(base, 0.25f), 0.5f);  // the shaded half
    for (float y = top + rowH; y < bot; y += rowH) {
        seams(q, left, y, right - left, 0.8f, darker(base, 0.4f));
        if (!straw)
            for (float x = left + (static_cast<int>((y - top) / rowH) % 2) * rowH; x < right; x += rowH * 2)
                seams(q, x, y - rowH, 0.7f, rowH, darker(base, 0.3f));
        else
            for (float x = left; x < right; x += rowH * 0.7f) seams(q, x, y - rowH * 0.6f, 0.5f, rowH * 0.6f, lighter(base, 0.25f));
    }
    outline(L);
    blit(c, L, 0, 0);
}

void signBoard(Canvas& c, float cxPx, float yPx, const char* sign, Col board, Col ink, float scaleF) {
    int scale = std::max(1, static_cast<int>(scaleF));
    int tw = textWidth(sign, scale);
    float x = cxPx - tw / 2.0f - 4, w = tw + 8.0f, h = 7.0f * scale + 8;
    fillRect(c, x, yPx, w, h, darker(board, 0.45f));
    fillRect(c, x + 1, yPx + 1, w - 2, h - 2, board);
    fillRect(c, x + 1, yPx + 1, w - 2, 1, lighter(board, 0.3f));
    text(c, static_cast<int>(x + 4), static_cast<int>(yPx + 4), sign, ink, scale);
}

// The store room: a wide plank barn with a shingled roof, big braced double doors and stock
// piled by the door.
void storeRoom(Canvas& c) {
    Pen p(c, 80);
    Col plank = rgb(176, 120, 70), beam = rgb(110, 70, 40);
    roof(c, 80, {{2, 30}, {14, 8}, {66, 8}, {78, 30}}, rgb(150, 74, 56), 4, false);
    p.box(6, 30, 68, 44, plank);
    for (int q = 0; q < 11; ++q) p.rect(7.0f + q * 6.2f, 31, 0.8f, 42, darker(plank, 0.3f));
    ditherShade(c, 6 * p.s, 30 * p.s, 68 * p.s, 5 * p.s, darker(plank, 0.5f), 0.5f);  // the eaves' shadow
    p.rect(6, 30, 68, 2, beam);
    p.rect(6, 30, 2, 44, beam);
    p.rect(72, 30, 2, 44, beam);
    p.box(27, 44, 26, 30, rgb(130, 82, 46));
    p.rect(39.5f, 44, 1, 30, beam);
    p.ln(28, 45, 39, 73, 1.6f, beam);
    p.ln(39, 45, 28, 73, 1.6f, beam);
    p.ln(41, 45, 52, 73, 1.6f, beam);
    p.ln(52, 45, 41, 73, 1.6f, beam);
    p.box(9, 60, 13, 13, rgb(190, 140, 80));  // a crate and a barrel by the door
    p.ln(10, 61, 21, 72, 1, beam);
    p.ell(64, 66, 6, 8, rgb(150, 95, 55));
    p.rect(58, 62, 12, 1.2f, rgb(120, 120, 130));
    p.rect(58, 69, 12, 1.2f, rgb(120, 120, 130));
    p.box(12, 36, 10, 8, rgb(250, 220, 120));
    p.box(58, 36, 10, 8, rgb(250, 220, 120));
    finish(c);
    signBoard(c, 40 * p.s, 20 * p.s, "STORE", rgb(120, 80, 45), rgb(250, 240, 210), p.s * 1.2f);
}

// The weapon shed: timber frame over plaster, a slate lean-to roof, an open rack of blades and
// an anvil out front.
void weaponShed(Canvas& c) {
    float h = 80 * c.h / static_cast<float>(c.w);
    Pen p(c, 80);
    Col plaster = rgb(214, 200, 176), timber = rgb(92, 60, 38);
    roof(c, 80, {{0, 34}, {4, 16}, {76, 6}, {80, 24}}, rgb(96, 100, 118), 3.5f, false);
    p.box(5, 26, 70, h - 30, plaster);
    for (float x : {5.0f, 27.0f, 52.0f, 72.0f}) p.rect(x, 26, 3, h - 30, timber);
    p.rect(5, 26, 70, 3, timber);
    p.rect(5, 48, 22, 2.5f, timber);
    p.ln(8, 50, 25, 66, 2.5f, timber);
    p.rect(30, 40, 22, h - 44, rgb(44, 34, 36));  // the open front
    for (int q = 0; q < 3; ++q) {
        float x = 34.0f + q * 7;
        p.ln(x, 70, x, 46, 1.6f, rgb(210, 214, 226));
        p.rect(x - 2, 64, 4, 1.5f, rgb(190, 150, 60));
    }
    p.ln(56, 52, 66, 44, 2, rgb(150, 105, 60));  // an axe on the wall
    p.poly({{63, 42}, {70, 40}, {69, 48}}, rgb(200, 204, 214));
    p.box(8, h - 14, 14, 5, rgb(80, 80, 92));   // the anvil
    p.rect(11, h - 9, 8, 5, rgb(70, 70, 82));
    p.tri(22, h - 14, 26, h - 13, 22, h - 10, rgb(80, 80, 92));
    finish(c);
    signBoard(c, 40 * p.s, 30 * p.s, "WEAPONS", rgb(150, 110, 60), rgb(30, 22, 20), p.s * 1.1f);
}

// The apothecary: a thatched cottage with a crooked chimney breathing green smoke, a round
// window full of bottles, a hanging flask sign and herbs in pots.
void apothecary(Canvas& c) {
    float h = 80 * c.h / static_cast<float>(c.w);
    Pen p(c, 80);
    Col wall = rgb(200, 214, 190);
    p.box(58, 4, 9, 24, rgb(150, 120, 110));
    for (int q = 0; q < 3; ++q) p.ball(63.0f + q * 2, 3.0f - q * 0.5f + (q % 2), 2.5f + q * 0.5f, rgb(150, 230, 140));
    roof(c, 80, {{1, 38}, {10, 14}, {26, 8}, {54, 8}, {70, 14}, {79, 38}}, rgb(214, 176, 90), 3.5f, true);
    p.box(7, 36, 66, h - 40, wall);
    ditherShade(c, 7 * p.s, 36 * p.s, 66 * p.s, 4 * p.s, darker(wall, 0.5f), 0.5f);
    p.rrect(33, h - 30, 15, 26, 7, rgb(96, 66, 46));
    p.circ(44, h - 16, 1.2f, rgb(240, 200, 60));
    p.circ(19, 52, 8, rgb(96, 66, 46));
    p.circ(19, 52, 6.5f, rgb(40, 46, 60));
    static const Col bottles[3] = {rgb(230, 60, 80), rgb(80, 130, 240), rgb(110, 220, 90)};
    for (int q = 0; q < 3; ++q) {
        float x = 15.5f + q * 3.5f;
        p.rect(x, 52, 2.5f, 4, bottles[q]);
        p.rect(x + 0.6f, 50.5f, 1.3f, 1.5f, rgb(220, 220, 220));
    }
    p.rect(12, 56, 14, 1, rgb(96, 66, 46));
    p.rect(54, 42, 14, 1.5f, rgb(96, 66, 46));  // the sign's arm and its flask
    p.ln(58, 43, 58, 46, 0.8f, rgb(60, 50, 40));
    p.ln(66, 43, 66, 46, 0.8f, rgb(60, 50, 40));
    p.ball(62, 53, 5, rgb(170, 90, 220));
    p.rect(60.8f, 45, 2.4f, 4, rgb(200, 220, 230));
    for (int q = 0; q < 2; ++q) {  // herbs in pots by the door
        float x = q ? 54.0f : 26.0f;
        p.poly({{x - 3, h - 10}, {x + 3, h - 10}, {x + 2, h - 4}, {x - 2, h - 4}}, rgb(190, 100, 60));
        for (int b = -1; b <= 1; ++b) p.ln(x, h - 10, x + b * 3, h - 17 + std::abs(b) * 2, 1.4f, rgb(70, 170, 70));
    }
    finish(c);
    signBoard(c, 40 * p.s, 24 * p.s, "POTIONS", rgb(120, 70, 140), rgb(250, 240, 220), p.s * 1.1f);
}

// ---- tiles ----------------------------------------------------------------------------------
// A tile is a layout of stones (or planks, plates, slabs): every pixel holds the number of the
// stone it lies on, or -1 for the joints between stones. Every layout wraps at the tile's edges,
// so neighbouring blocks join into one paved floor or one wall instead of a grid of stamps.
struct Layout {
    int w = 0, h = 0;
    std::vector<int> id;
    Layout(int width, int height) : w(width), h(height), id(static_cast<size_t>(width * height), 0) {}
    int at(int x, int y) const { return id[static_cast<size_t>(((y % h + h) % h) * w + ((x % w + w) % w))]; }
    void set(int x, int y, int v) { id[static_cast<size_t>(y * w + x)] = v; }
};

// Running bond: courses of bricks bw x bh, each course shifted by `shift` pixels.
Layout bricks(int w, int h, int bw, int bh, int shift) {
    Layout L(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int row = y / bh, xs = ((x + row * shift) % w + w) % w;
            bool joint = y % bh == bh - 1 || xs % bw == bw - 1;
            L.set(x, y, joint ? -1 : row * 64 + xs / bw);
        }
    return L;
}

// Irregular stones round seed points (distances wrap round the tile); `joint` is the width of
// the mortar between two stones, `rough` bends their edges.
Layout voronoi(int w, int h, Rng& rng, int seeds, float joint, float rough, bool regular = false) {
    std::vector<V2> pts;
    if (regular) {  // a staggered lattice: hexagonal stones
        int cols = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(seeds)))), rows = std::max(1, seeds / cols);
        for (int r = 0; r < rows; ++r)
            for (int q = 0; q < cols; ++q)
                pts.push_back({(q + (r % 2) * 0.5f) * w / cols, (r + 0.5f) * h / rows});
    } else {
        // Seeds kept apart, so no two stones melt into a puddle of mortar.
        float minD = 0.75f * std::sqrt(static_cast<float>(w * h) / seeds);
        for (int tries = 0; tries < seeds * 40 && static_cast<int>(pts.size()) < seeds; ++tries) {
            V2 q{rng.range(0, static_cast<float>(w)), rng.range(0, static_cast<float>(h))};
            bool apart = true;
            for (const V2& o : pts) {
                float dx = std::fabs(q.x - o.x), dy = std::fabs(q.y - o.y);
                dx = std::min(dx, w - dx);
                dy = std::min(dy, h - dy);
                apart = apart && dx * dx + dy * dy >= minD * minD;
            }
            if (apart) pts.push_back(q);
        }
    }
    std::uint64_t nseed = rng.next();
    Layout L(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d1 = 1e9f, d2 = 1e9f;
            int best = 0;
            for (size_t i = 0; i < pts.size(); ++i) {
                float dx = std::fabs(x + 0.5f - pts[i].x), dy = std::fabs(y + 0.5f - pts[i].y);
                dx = std::min(dx, w - dx);
                dy = std::min(dy, h - dy);
                float d = std::sqrt(dx * dx + dy * dy);
                if (d < d1) {
                    d2 = d1;
                    d1 = d;
                    best = static_cast<int>(i);
                } else if (d < d2) {
                    d2 = d;
                }
            }
            // The noise is sampled on a circle per axis so it wraps as well.
            float nx = std::cos(2 * kPi * x / w) * 1.5f + 3, ny = std::cos(2 * kPi * y / h) * 1.5f + 3;
            float bend = rough * (motion::noise(nx + std::sin(2 * kPi * x / w), ny + std::sin(2 * kPi * y / h), nseed) - 0.5f);
            L.set(x, y, d2 - d1 + bend < joint ? -1 : best);
        }
    return L;
}

// Basket weave: squares of two bricks, turned a quarter in every other square.
Layout basket(int w, int h, int sq) {
    Layout L(w, h);
    int half = sq / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int bx = x / sq, by = y / sq, lx = x % sq, ly = y % sq;
            bool flat = (bx + by) % 2 == 0;
            int sub = flat ? ly / half : lx / half;
            bool joint = flat ? (ly % half == half - 1 || lx == sq - 1) : (lx % half == half - 1 || ly == sq - 1);
            L.set(x, y, joint ? -1 : (by * 16 + bx) * 2 + sub);
        }
    return L;
}

// Square tiles turned 45 degrees.
Layout diamonds(int w, int h, int s) {
    Layout L(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int u = x + y, v = x - y + h * 4;
            bool joint = u % s == 0 || v % s == 0;
            L.set(x, y, joint ? -1 : ((u / s) % 8) * 8 + (v / s) % 8);
        }
    return L;
}

// Planks running down the tile, each with one butt joint at its own height.
Layout planks(int w, int h, Rng& rng, int pw) {
    Layout L(w, h);
    for (int col = 0; col * pw < w; ++col) {
        int cut = rng.irange(0, h - 1);
        for (int y = 0; y < h; ++y)
            for (int x = col * pw; x < std::min(w, col * pw + pw); ++x) {
                bool joint = x == col * pw + pw - 1 || y == cut;
                L.set(x, y, joint ? -1 : col * 2 + (y > cut));
            }
    }
    return L;
}

// Big square slabs with a border of small ones (a grid of `s` with every other line skipped).
Layout slabs(int w, int h, int s) {
    Layout L(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool joint = x % s == s - 1 || y % s == s - 1;
            L.set(x, y, joint ? -1 : (y / s) * 16 + x / s);
        }
    return L;
}

// How a tile's stones are painted.
struct Finish {
    Col base, mortar;
    float toneVar = 0.18f;  // stone to stone
    float grain = 0.06f;    // pixel to pixel
    float bevel = 0.25f;    // lit top-left edge, shaded bottom-right edge
    float cracks = 0;       // chance a stone carries a crack
    Col moss = pal::clear;  // grows out of the joints
    float mossAmt = 0;
    bool rivets = false;
};

Col tone(Col c, float v) { return v >= 0 ? lighter(c, v) : darker(c, -v); }

void paintLayout(Canvas& c, const Layout& L, Rng& rng, const Finish& f) {
    std::vector<float> stoneTone(4096);
    for (float& t : stoneTone) t = rng.range(-f.toneVar, f.toneVar);
    auto pt = [&](int id) { return stoneTone[static_cast<size_t>(id) % stoneTone.size()]; };
    std::uint64_t mseed = rng.next();
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            int id = L.at(x, y);
            if (id < 0) {
                c.set(x, y, tone(f.mortar, rng.range(-f.grain, f.grain)));
                continue;
            }
            float v = pt(id) + rng.range(-f.grain, f.grain);
            bool litEdge = L.at(x - 1, y) != id || L.at(x, y - 1) != id;
            bool darkEdge = L.at(x + 1, y) != id || L.at(x, y + 1) != id;
            if (litEdge && !darkEdge) v += f.bevel;
            else if (darkEdge && !litEdge) v -= f.bevel;
            c.set(x, y, tone(f.base, v));
        }
    if (f.cracks > 0) {  // a crack is a short hairline inside one stone
        for (int tries = 0; tries < 3; ++tries) {
            if (rng.unit() > f.cracks) continue;
            int x = rng.irange(0, c.w - 1), y = rng.irange(0, c.h - 1), id = L.at(x, y);
            if (id < 0) continue;
            int len = rng.irange(3, 5), dx = rng.coin() ? 1 : -1;
            for (int s = 0; s < len && L.at(x, y) == id; ++s) {
                c.set(x, y, mix(c.get(x, y), f.mortar, 0.6f));
                x += dx;  // hairline cracks run on the diagonal
                ++y;
                x = (x + c.w) % c.w;
                y = (y + c.h) % c.h;
            }
        }
    }
    if (f.mossAmt > 0) {  // moss: dithered, densest along the joints
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                int near = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) near += L.at(x + dx, y + dy) < 0;
                float nx = std::cos(2 * kPi * x / c.w) + 2, ny = std::cos(2 * kPi * y / c.h) + 2;
                float n = motion::noise(nx * 1.7f + std::sin(2 * kPi * x / c.w), ny * 1.7f, mseed);
                float amt = f.mossAmt * ((n - 0.55f) * 2.5f + near * 0.07f);
                if (amt > 0 && rng.unit() < amt) c.set(x, y, tone(f.moss, rng.range(-0.1f, 0.15f)));
            }
    }
    if (f.rivets) {  // a rivet in the top-left corner of every plate
        for (int y = 1; y < c.h; ++y)
            for (int x = 1; x < c.w; ++x) {
                int id = L.at(x, y);
                if (id < 0 || L.at(x - 1, y) >= 0 || L.at(x, y - 1) >= 0) continue;
                c.set(x + 1, y + 1, lighter(f.base, 0.55f));
                c.set(x + 2, y + 2, darker(f.base, 0.45f));
            }
    }
}

enum class Lay { bricks, cobble, flag, hex, basket, diamond, planks, slabs, gravel, courses };

// Layout parameters: a, b, c mean what the layout needs (brick size and shift, seeds, square size).
Layout makeLayout(Lay lay, int w, int h, int a, int b, int c, Rng& rng) {
    switch (lay) {
        case Lay::bricks: return bricks(w, h, a, b, c);
        case Lay::cobble: return voronoi(w, h, rng, a, 0.9f, 1.6f);
        case Lay::flag: return voronoi(w, h, rng, a, 1.0f, 1.0f);
        case Lay::hex: return voronoi(w, h, rng, a, 1.0f, 0.4f, true);
        case Lay::basket: return basket(w, h, a);
        case Lay::diamond: return diamonds(w, h, a);
        case Lay::planks: return planks(w, h, rng, a);
        case Lay::slabs: return slabs(w, h, a);
        case Lay::gravel: return voronoi(w, h, rng, a, 0.45f, 2.2f);
        default: {  // courses: bricks standing on end (the running bond turned a quarter)
            Layout t = bricks(h, w, a, b, c), L(w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) L.set(x, y, t.at(y, x));
            return L;
        }
    }
}

struct TileLook {
    Lay lay;
    int a, b, c;
    Finish f;
};

Finish fin(Col base, Col mortar, float toneVar, float bevel, float cracks = 0, Col moss = pal::clear, float mossAmt = 0,
           bool rivets = false) {
    Finish f;
    f.base = base;
    f.mortar = mortar;
    f.toneVar = toneVar;
    f.bevel = bevel;
    f.cracks = cracks;
    f.moss = moss;
    f.mossAmt = mossAmt;
    f.rivets = rivets;
    return f;
}

// Twelve ways of paving a floor, two sizes each.
struct FloorKind {
    Lay lay;
    int a[2], b[2], c[2];
};
constexpr FloorKind kFloorKinds[12] = {
    {Lay::bricks, {8, 8}, {4, 4}, {4, 2}},  {Lay::cobble, {7, 11}, {0, 0}, {0, 0}},
    {Lay::flag, {3, 5}, {0, 0}, {0, 0}},    {Lay::hex, {4, 8}, {0, 0}, {0, 0}},
    {Lay::basket, {8, 8}, {0, 0}, {0, 0}},  {Lay::diamond, {8, 16}, {0, 0}, {0, 0}},
    {Lay::planks, {4, 8}, {0, 0}, {0, 0}},  {Lay::bricks, {8, 16}, {8, 8}, {4, 8}},
    {Lay::gravel, {12, 18}, {0, 0}, {0, 0}}, {Lay::courses, {8, 16}, {4, 8}, {4, 8}},
    {Lay::slabs, {4, 4}, {0, 0}, {0, 0}},   {Lay::bricks, {16, 16}, {4, 4}, {8, 4}},
};

// The walls: one material and colour each, so that each dungeon has a look of its own.
const TileLook kWallLooks[23] = {
    {Lay::bricks, 8, 4, 4, fin(rgb(178, 78, 60), rgb(72, 52, 52), 0.15f, 0.25f, 0.3f)},                    // red brick
    {Lay::bricks, 16, 8, 8, fin(rgb(150, 150, 162), rgb(48, 48, 60), 0.12f, 0.3f, 0.7f)},                  // castle blocks
    {Lay::cobble, 7, 0, 0, fin(rgb(132, 136, 122), rgb(46, 50, 44), 0.15f, 0.3f, 0, rgb(84, 150, 60), 0.6f)},  // mossy cobble
    {Lay::bricks, 16, 4, 8, fin(rgb(222, 190, 130), rgb(120, 88, 60), 0.1f, 0.25f, 0.3f)},                 // sandstone
    {Lay::flag, 4, 0, 0, fin(rgb(172, 222, 246), rgb(84, 130, 196), 0.1f, 0.4f, 0.5f)},                    // ice
    {Lay::flag, 5, 0, 0, fin(rgb(172, 112, 222), rgb(60, 30, 92), 0.15f, 0.35f)},                           // crystal
    {Lay::cobble, 6, 0, 0, fin(rgb(74, 68, 80), rgb(250, 122, 40), 0.12f, 0.3f)},                          // basalt over lava
    {Lay::planks, 4, 0, 0, fin(rgb(164, 112, 66), rgb(70, 44, 30), 0.15f, 0.2f, 0.4f)},                    // timber
    {Lay::bricks, 8, 4, 4, fin(rgb(92, 150, 84), rgb(40, 60, 36), 0.12f, 0.25f, 0, rgb(180, 236, 96), 0.35f)},  // slimy brick
    {Lay::cobble, 11, 0, 0, fin(rgb(232, 222, 196), rgb(110, 94, 80), 0.1f, 0.3f)},                       // bone
    {Lay::slabs, 8, 0, 0, fin(rgb(204, 132, 82), rgb(90, 54, 40), 0.1f, 0.3f, 0, rgb(90, 170, 140), 0.4f, true)},  // copper
    {Lay::slabs, 16, 0, 0, fin(rgb(150, 98, 72), rgb(60, 40, 34), 0.1f, 0.25f, 0.5f, rgb(196, 112, 50), 0.6f, true)},  // rusty iron
    {Lay::diamond, 8, 0, 0, fin(rgb(82, 182, 172), rgb(30, 70, 72), 0.15f, 0.3f)},                         // teal tiles
    {Lay::flag, 3, 0, 0, fin(rgb(232, 172, 188), rgb(140, 90, 112), 0.1f, 0.3f, 0.8f)},                    // pink marble
    {Lay::bricks, 16, 4, 4, fin(rgb(92, 104, 136), rgb(30, 34, 52), 0.15f, 0.3f, 0.3f)},                   // slate
    {Lay::bricks, 8, 8, 4, fin(rgb(212, 160, 82), rgb(110, 72, 40), 0.1f, 0.2f, 0.5f)},                    // adobe
    {Lay::diamond, 8, 0, 0, fin(rgb(70, 58, 96), rgb(20, 14, 32), 0.2f, 0.4f)},                            // obsidian
    {Lay::basket, 8, 0, 0, fin(rgb(226, 226, 232), rgb(120, 120, 134), 0.08f, 0.25f, 0.3f)},              // marble weave
    {Lay::gravel, 12, 0, 0, fin(rgb(72, 140, 62), rgb(28, 66, 30), 0.2f, 0.3f, 0, rgb(130, 196, 84), 0.6f)},  // hedge
    {Lay::cobble, 5, 0, 0, fin(rgb(142, 102, 72), rgb(62, 44, 32), 0.12f, 0.25f, 0, rgb(100, 74, 50), 0.7f)},  // earth
    {Lay::slabs, 8, 0, 0, fin(rgb(240, 182, 64), rgb(122, 72, 20), 0.12f, 0.35f)},                         // amber
    {Lay::basket, 8, 0, 0, fin(rgb(202, 112, 82), rgb(92, 52, 40), 0.12f, 0.25f, 0.3f)},                   // terracotta
    {Lay::courses, 16, 8, 8, fin(rgb(188, 172, 140), rgb(76, 70, 62), 0.08f, 0.25f, 0.9f)},                 // concrete
};

// A frame of four boards round a panel, seen from above: lit top and left boards, shaded right
// and bottom ones, mitred at the corners.
void boardFrame(const Pen& p, float x, float y, float s, float t, Col col) {
    float x1 = x + s, y1 = y + s;
    p.poly({{x, y}, {x1, y}, {x1 - t, y + t}, {x + t, y + t}}, lighter(col, 0.18f));
    p.poly({{x, y}, {x + t, y + t}, {x + t, y1 - t}, {x, y1}}, lighter(col, 0.08f));
    p.poly({{x1, y}, {x1, y1}, {x1 - t, y1 - t}, {x1 - t, y + t}}, darker(col, 0.18f));
    p.poly({{x, y1}, {x + t, y1 - t}, {x1 - t, y1 - t}, {x1, y1}}, darker(col, 0.3f));
}

// Loot crates: planks inside a board frame, a diagonal brace, iron corner plates and nails.
void woodCrate(const Pen& p, Col wood, Col metal, bool heavy, int seed) {
    Rng rng(seedOf(91, seed));
    p.rect(2, 2, 28, 28, darker(wood, 0.35f));
    for (int q = 0; q < 4; ++q) {  // the planks of the lid
        float y = 6.0f + q * 5;
        Col pl = tone(wood, rng.range(-0.08f, 0.08f));
        p.rect(6, y, 20, 4, pl);
        p.rect(6, y, 20, 0.8f, lighter(pl, 0.2f));
        for (int g = 0; g < 2; ++g) p.rect(rng.range(8, 22), y + rng.range(1.5f, 3), rng.range(2, 4), 0.6f, darker(pl, 0.15f));
    }
    Col frameCol = heavy ? darker(wood, 0.1f) : lighter(wood, 0.05f);
    p.ln(7, 25, 25, 7, 3.2f, frameCol);  // the brace
    p.ln(7, 24, 24, 7, 1, lighter(frameCol, 0.22f));
    boardFrame(p, 2, 2, 28, 4, frameCol);
    if (heavy) {  // iron bands over the boards and a padlock
        for (float y : {9.5f, 20.5f}) {
            p.rect(2, y, 28, 2.2f, metal);
            p.rect(2, y, 28, 0.7f, lighter(metal, 0.4f));
        }
        p.rrect(13, 12.5f, 6, 6.5f, 1, pal::gold);
        p.arc(16, 12.5f, 2.2f, 1, 180, 360, lighter(metal, 0.2f));
        p.rect(15.5f, 15, 1, 2, darker(pal::gold, 0.6f));
        p.rect(13.5f, 13, 1.5f, 1, lighter(pal::gold, 0.6f));
    }
    for (int cx = 0; cx < 2; ++cx)  // corner plates with a nail each
        for (int cy = 0; cy < 2; ++cy) {
            float x = cx ? 25.5f : 1.5f, y = cy ? 25.5f : 1.5f;
            p.rect(x, y, 5, 5, metal);
            p.rect(x, y, 5, 0.8f, lighter(metal, 0.45f));
            p.rect(x, y, 0.8f, 5, lighter(metal, 0.3f));
            p.rect(x + 2, y + 2, 1, 1, darker(metal, 0.6f));
        }
}

// Scrap crates: a slatted metal cage with scrap showing through the gaps (flimsy), or a riveted
// steel box with hazard stripes and a cog stencilled on its lid.
void scrapCrate(const Pen& p, bool cage) {
    Col steel = rgb(150, 156, 166), rust = rgb(176, 96, 52);
    if (cage) {
        p.rect(3, 3, 26, 26, rgb(38, 34, 40));  // the dark inside
        p.circ(11, 12, 5, rgb(120, 120, 128));  // scrap: a cog, a bolt, a spring
        for (int q = 0; q < 8; ++q) {
            float a = q * kPi / 4;
            p.rect(11 + std::cos(a) * 5.5f - 1, 12 + std::sin(a) * 5.5f - 1, 2, 2, rgb(120, 120, 128));
        }
        p.circ(11, 12, 1.8f, rgb(38, 34, 40));
        p.ln(18, 22, 25, 17, 2.2f, rgb(200, 170, 90));
        for (int q = 0; q < 3; ++q) p.arc(10.0f + q * 2.4f, 23, 2, 0.8f, 0, 360, rgb(150, 150, 160));
        for (int q = 0; q < 5; ++q) {  // slats
            float x = 3.0f + q * 5.6f;
            Col s = q % 2 ? steel : darker(steel, 0.1f);
            p.rect(x, 3, 3, 26, s);
            p.rect(x, 3, 0.8f, 26, lighter(s, 0.35f));
            p.rect(x + 2.2f, 3, 0.8f, 26, darker(s, 0.3f));
        }
        for (float y : {3.0f, 26.0f}) {  // top and bottom rails
            p.rect(2, y, 28, 3.5f, darker(steel, 0.15f));
            p.rect(2, y, 28, 0.8f, lighter(steel, 0.3f));
        }
        p.ell(24, 9, 3, 1.8f, alpha(rust, 200), 30);  // rust blooms
        p.ell(8, 27.5f, 3.5f, 1.2f, alpha(rust, 200));
        p.dot(26, 27, rust);
    } else {
        p.box(2, 2, 28, 28, steel);
        p.rect(5, 5, 22, 22, darker(steel, 0.08f));  // the lid's inset panel
        p.rect(5, 5, 22, 0.8f, darker(steel, 0.3f));
        p.rect(5, 5, 0.8f, 22, darker(steel, 0.25f));
        p.rect(5, 26.2f, 22, 0.8f, lighter(steel, 0.3f));
        for (int q = 0; q < 7; ++q) {  // hazard stripes along the bottom edge
            float x = 2.0f + q * 4.4f;
            p.poly({{x, 30}, {x + 2.2f, 30}, {x + 4.4f, 27.5f}, {x + 2.2f, 27.5f}}, q % 2 ? rgb(40, 36, 40) : pal::yellow);
        }
        p.circ(16, 15.5f, 6, rgb(96, 100, 112));  // the cog stencil
        for (int q = 0; q < 8; ++q) {
            float a = q * kPi / 4;
            p.rect(16 + std::cos(a) * 6.5f - 1.2f, 15.5f + std::sin(a) * 6.5f - 1.2f, 2.4f, 2.4f, rgb(96, 100, 112));
        }
        p.circ(16, 15.5f, 2.4f, darker(steel, 0.08f));
        for (float x : {3.5f, 27.5f})
            for (float y : {3.5f, 24.5f}) {
                p.rect(x - 0.5f, y - 0.5f, 1.5f, 1.5f, lighter(steel, 0.5f));
                p.dot(x + 1, y + 1, darker(steel, 0.6f));
            }
        p.ell(25, 7, 2.5f, 1.5f, alpha(rust, 170), -20);
    }
}

// Floor switches (18 px, drawn 16): a square stone plate with a red push button (look A), or a
// round brass plate with a blue gem (look B); pressed, the button sinks flush and dims.
void floorSwitch(const Pen& p, bool brass, bool pressed) {
    Col plate = brass ? rgb(196, 150, 72) : rgb(142, 142, 154);
    Col knob = brass ? rgb(70, 150, 236) : rgb(224, 56, 56);
    if (brass) {
        p.circ(16, 17, 14, darker(plate, 0.35f));
        p.circ(16, 16, 13, plate);
        p.arc(16, 16, 11.5f, 1.6f, 200, 290, lighter(plate, 0.45f));
        p.arc(16, 16, 11.5f, 1.6f, 20, 110, darker(plate, 0.3f));
        for (int q = 0; q < 4; ++q) {
            float a = q * kPi / 2 + kPi / 4;
            p.circ(16 + std::cos(a) * 10, 16 + std::sin(a) * 10, 1.3f, darker(plate, 0.45f));
        }
    } else {
        p.rect(2, 3, 28, 28, darker(plate, 0.4f));
        boardFrame(p, 2, 2, 28, 4, plate);
        p.rect(6, 6, 20, 20, darker(plate, 0.15f));
    }
    if (!pressed) {
        p.circ(16, 18.5f, 7.5f, darker(knob, 0.55f));  // the button's side, standing proud
        p.circ(16, 15, 7.5f, knob);
        p.circ(14, 13, 3.5f, lighter(knob, 0.35f));
        p.circ(13, 12, 1.5f, lighter(knob, 0.8f));
    } else {
        p.circ(16, 16, 7.5f, darker(knob, 0.6f));  // sunk flush, in shadow
        p.circ(16, 16.5f, 6.5f, darker(knob, 0.35f));
        p.arc(16, 16, 7.5f, 1.2f, 20, 110, lighter(plate, 0.3f));
    }
}

// Exit stairs (32): steps going down into the dark inside a stone rim.
void exitStairs(const Pen& p) {
    Col rim = rgb(150, 144, 136);
    p.rect(1, 1, 30, 30, rgb(16, 12, 20));
    for (int i = 0; i < 6; ++i) {  // steps, narrower and darker the deeper they go
        float y = 5.0f + i * 4, in = 4.0f + i * 1.6f;
        float lit = 0.55f - i * 0.1f;
        Col top = lit > 0 ? lighter(rgb(120, 112, 104), lit * 0.6f) : darker(rgb(120, 112, 104), -lit * 1.2f);
        p.rect(in, y, 32 - 2 * in, 2.6f, top);
        p.rect(in, y + 2.6f, 32 - 2 * in, 1.4f, darker(top, 0.6f));
        p.rect(in, y, 32 - 2 * in, 0.7f, lighter(top, 0.25f));
    }
    p.poly({{4, 5}, {13.6f, 29}, {4, 29}}, alpha(rgb(10, 8, 14), 150));  // side walls in shadow
    p.poly({{28, 5}, {18.4f, 29}, {28, 29}}, alpha(rgb(10, 8, 14), 200));
    boardFrame(p, 1, 1, 30, 4, rim);
    for (float x : {9.0f, 17.0f, 24.0f}) p.rect(x, 1.2f, 0.8f, 3, darker(rim, 0.3f));  // the rim's stones
    for (float y : {10.0f, 19.0f}) {
        p.rect(1.2f, y, 3, 0.8f, darker(rim, 0.25f));
        p.rect(27.8f, y, 3, 0.8f, darker(rim, 0.4f));
    }
}

// The weapon crate (128, drawn 64): a long case of dark boards with steel corners and a
// sword stencilled in a ring.
void weaponCrate(const Pen& p) {
    Col wood = rgb(132, 86, 52), steel = rgb(170, 176, 190), paint = rgb(236, 214, 150);
    p.rect(1, 5, 30, 23, darker(wood, 0.4f));
    for (int q = 0; q < 4; ++q) {  // boards
        float y = 6.0f + q * 5.4f;
        Col bd = tone(wood, (q % 2 ? -0.06f : 0.05f));
        p.rect(2, y, 28, 4.8f, bd);
        p.rect(2, y, 28, 0.5f, lighter(bd, 0.22f));
        p.rect(2, y + 4.3f, 28, 0.5f, darker(bd, 0.3f));
    }
    boardFrame(p, 1, 5, 30, 2.2f, darker(wood, 0.05f));
    p.ring(16, 16.5f, 7, 1.1f, paint);  // the stencil: a sword in a ring
    p.ln(12.5f, 20.5f, 20.5f, 12.5f, 1.8f, paint);
    p.ln(12.2f, 16.8f, 15.8f, 20.4f, 1.3f, paint);
    p.ln(11, 22, 12.8f, 20.2f, 1.3f, paint);
    for (float x : {1.0f, 27.0f})  // steel corners
        for (float y : {5.0f, 24.0f}) {
            p.rect(x, y, 4, 4, steel);
            p.rect(x, y, 4, 0.6f, lighter(steel, 0.5f));
            p.rect(x + 1.5f, y + 1.5f, 1, 1, darker(steel, 0.6f));
        }
}

// The chest (48 a cell, drawn 64): seen from the front and above. Closed on the first cell; the
// lid swings back on its hinge and the gold inside catches the light.
void chestCell(Canvas& c, int k, int n) {
    Pen p(c, 48);
    float t = motion::once(k, n);
    Col wood = rgb(170, 98, 50), band = rgb(120, 126, 146), gold = pal::gold;
    const float hinge = 12, lidLen = 14;
    float ang = t * 100 * kPi / 180;
    float edge = hinge + lidLen * std::cos(ang) * 0.85f - lidLen * std::sin(ang) * 0.55f;
    // The body's front.
    p.rect(6, 23, 36, 20, darker(wood, 0.45f));
    p.rect(7, 24, 34, 18, wood);
    for (float y : {29.5f, 35.5f}) p.rect(7, y, 34, 0.8f, darker(wood, 0.35f));
    p.rect(7, 24, 34, 1, lighter(wood, 0.25f));
    p.rect(7, 40, 34, 2, darker(wood, 0.3f));
    for (float x : {10.0f, 35.0f}) {
        p.rect(x, 23, 3, 20, band);
        p.rect(x, 23, 1, 20, lighter(band, 0.4f));
    }
    p.rrect(21, 24, 6, 6, 1, darker(gold, 0.1f));  // the hasp on the front
    p.rect(23.3f, 26, 1.4f, 2.5f, rgb(60, 36, 14));
    // The inside, seen as the lid lifts: dark boards and a heap of coins.
    if (t > 0) {
        p.rect(6, hinge, 36, 24 - hinge, darker(wood, 0.55f));
        p.rect(8, hinge + 2, 32, 22 - hinge, rgb(40, 22, 16));
        for (int q = 0; q < 9; ++q) {
            float x = 12.0f + q * 3.2f, y = 22.0f - std::sin(q * 0.4f) * 3 - (q % 2) * 1.2f;
            p.circ(x, y, 2.4f, darker(gold, 0.15f));
            p.circ(x - 0.6f, y - 0.6f, 1.2f, lighter(gold, 0.4f));
        }
        p.ball(24, 17.5f, 3, rgb(230, 60, 90));  // a jewel on the heap
    }
    // The lid: its outer face while it leans forward, its inner face once it stands past upright.
    if (edge > hinge) {
        float h = edge - hinge;
        p.rrect(6, hinge, 36, h + 0.5f, std::min(4.0f, h / 2), lighter(wood, 0.08f));
        p.rect(7, hinge + 1, 34, std::max(0.6f, h * 0.25f), lighter(wood, 0.3f));
        for (float x : {10.0f, 35.0f}) p.rect(x, hinge, 3, h, band);
        if (t == 0) {
            p.rect(6, edge - 1.5f, 36, 1.5f, darker(wood, 0.3f));
            p.rrect(20, edge - 4, 8, 9, 1.5f, gold);  // the lock plate over the join
            p.rect(20, edge - 4, 8, 1, lighter(gold, 0.5f));
            p.circ(24, edge, 1.3f, rgb(60, 36, 14));
            p.rect(23.5f, edge, 1, 2.5f, rgb(60, 36, 14));
        }
    } else {
        p.rect(6, edge, 36, hinge - edge + 1, darker(wood, 0.3f));
        p.rect(8, edge + 1.5f, 32, std::max(0.5f, hinge - edge - 2), darker(wood, 0.5f));
        for (float x : {10.0f, 35.0f}) p.rect(x, edge, 3, hinge - edge + 1, darker(band, 0.2f));
    }
    finish(c);
    if (t > 0.3f) {  // glints over the gold (after the outline, so they shine)
        Rng rng(seedOf(84, k));
        for (int q = 0; q < 3; ++q) {
            float x = rng.range(12, 36), y = rng.range(14, 22), r = 1.5f + 2.5f * t * rng.unit();
            p.star(x, y, r, r * 0.25f, 4, 0, rgb(255, 250, 210));
        }
    }
}

// Water (16 a cell, drawn over the puddle tinted sky blue): a light pool with rings spreading
// from its middle and glints on the surface, so the tint shows and the puddle below shows too.
void waterCell(Canvas& c, int k, int n) {
    Pen p(c, 16);
    float ph = motion::phase(k, n);
    p.ell(8, 8, 7.5f, 7, rgb(235, 240, 245, 150));
    p.ell(8, 8, 6, 5.5f, rgb(245, 248, 250, 190));
    for (int j = 0; j < 2; ++j) {
        float r = std::fmod(ph + j * 0.5f, 1.0f) * 6 + 1;
        p.arc(8, 8.5f, r, 0.9f, 0, 360, rgb(160, 170, 185, static_cast<int>(230 * (1 - r / 8))));
    }
    p.arc(8, 8, 5, 0.8f, 200, 260, white);
    int g = k % 4;
    p.dot(4.0f + g, 4.5f + (g % 2), white);
    p.dot(11.0f - g * 0.5f, 11.5f - (g % 2), white);
}

// The spike trap (32): a riveted plate with nine holes; the spikes rise out of them.
void spikeCell(Canvas& c, int k, int n) {
    Pen p(c);
    float t = motion::once(k, n);
    Col plate = rgb(118, 118, 130);
    p.rect(1, 1, 30, 30, darker(plate, 0.45f));
    boardFrame(p, 1, 1, 30, 3, plate);
    p.rect(4, 4, 24, 24, darker(plate, 0.12f));
    float h = k == 0 ? 0 : 9 * std::sin(t * kPi * 0.5f) + 1;
    for (int i = 0; i < 9; ++i) {
        float x = 8.0f + (i % 3) * 8, y = 9.0f + (i / 3) * 8;
        p.ell(x, y, 2.4f, 1.5f, rgb(24, 20, 28));
        p.arc(x, y, 2.4f, 0.7f, 20, 160, lighter(plate, 0.3f));
        if (h > 0.5f) {  // a shaded cone: lit left flank, dark right flank
            p.tri(x - 2, y, x, y, x, y - h, rgb(236, 236, 244));
            p.tri(x, y, x + 2, y, x, y - h, rgb(150, 150, 166));
            p.dot(x - 0.5f, y - h + 0.5f, white);
        }
    }
    for (float x : {2.5f, 28.5f})
        for (float y : {2.5f, 28.5f}) p.dot(x, y, lighter(plate, 0.5f));
    finish(c);
}

// The flame trap (32 x 41): a grated vent at the foot; a jet of flame rises, roars and dies.
void flameCell(Canvas& c, int k, int n) {
    Pen p(c);
    float H = p.dh(), t = motion::once(k, n);
    Col iron = rgb(92, 88, 98);
    p.rect(2, H - 14, 28, 13, darker(iron, 0.45f));
    boardFrame(p, 2, H - 14, 28, 2.5f, iron);
    p.rect(8, H - 11, 16, 7, rgb(30, 18, 16));
    for (int q = 0; q < 4; ++q) p.rect(9.5f + q * 4, H - 11, 1.2f, 7, darker(iron, 0.2f));
    float hgt = std::sin(t * kPi) * (H - 13);
    if (k > 0 && k < n - 1) {
        Rng rng(seedOf(83, k));
        float base = H - 8;
        p.ell(16, base, 9, 3, rgb(255, 120, 40, 120));  // glow on the vent
        static const Col layers[4] = {rgb(200, 40, 24), rgb(246, 110, 30), rgb(255, 200, 60), rgb(255, 246, 200)};
        for (int L = 0; L < 4; ++L) {
            float w = 7.5f - L * 1.7f, hh = hgt * (1 - L * 0.2f);
            for (int q = 0; q < 3; ++q) {
                float x = 16 + (q - 1) * w * 0.55f + rng.range(-1, 1);
                float top = base - hh * (q == 1 ? 1.0f : rng.range(0.55f, 0.8f));
                p.poly({{x - w * 0.5f, base}, {x - w * 0.3f, (base + top) / 2}, {x + rng.range(-1.5f, 1.5f), top},
                        {x + w * 0.3f, (base + top) / 2}, {x + w * 0.5f, base}},
                       layers[L]);
            }
        }
        for (int q = 0; q < 3; ++q) p.dot(rng.range(8, 24), base - hgt * rng.range(0.6f, 1.1f), rgb(255, 220, 120));
    } else {
        p.rect(10, H - 10, 12, 1, rgb(120, 40, 20));  // embers in the idle vent
    }
}

// A placed bear trap (32, closing over four cells): two toothed jaws round a pan, and a chain.
void bearTrapCell(Canvas& c, int k, int n) {
    Pen p(c);
    float close = motion::once(k, n);
    Col steel = rgb(150, 154, 166);
    p.ln(16, 16, 29, 29, 1.2f, rgb(110, 110, 120));  // the chain to its peg
    p.circ(29, 29, 1.6f, rgb(90, 90, 100));
    p.ring(16, 16, 12, 1.8f, darker(steel, 0.2f));  // the spring frame
    p.rect(2, 15, 28, 2, darker(steel, 0.1f));
    float gap = 9 * (1 - close) + 1;
    for (int side = -1; side <= 1; side += 2) {
        float y = 16 + side * gap;
        p.rect(5, y - (side < 0 ? 1.6f : 0), 22, 1.6f, steel);
        for (int i = 0; i < 6; ++i) {
            float x = 6.0f + i * 3.6f;
            p.tri(x, y, x + 3, y, x + 1.5f, y - side * 3.8f, i % 2 ? lighter(steel, 0.3f) : steel);
        }
    }
    if (close < 0.99f) {
        p.circ(16, 16, 3.4f, rgb(190, 140, 70));  // the pan
        p.circ(15.2f, 15.2f, 1.2f, lighter(rgb(190, 140, 70), 0.4f));
    }
    finish(c);
}

// The teleporter (64 a cell): a pad of rune stones round a spinning violet swirl.
void teleporterCell(Canvas& c, int k, int n) {
    Pen p(c, 64);
    float ph = motion::phase(k, n);
    p.circ(32, 33, 29, rgb(70, 66, 84));
    p.circ(32, 32, 29, rgb(116, 110, 130));
    for (int q = 0; q < 8; ++q) {  // the ring of stones, each with a rune that glows in turn
        float a = q * kPi / 4 + kPi / 8;
        float x = 32 + std::cos(a) * 24, y = 32 + std::sin(a) * 24;
        p.ball(x, y, 4.2f, rgb(146, 140, 160));
        float glow = 0.5f + 0.5f * std::cos(2 * kPi * (ph - q / 8.0f));
        p.rect(x - 0.8f, y - 2, 1.6f, 4, mix(rgb(70, 50, 110), rgb(230, 200, 255), glow));
    }
    p.circ(32, 32, 18, rgb(28, 16, 48));
    for (int i = 0; i < 3; ++i) {  // swirl arms
        float a = motion::spin(k, n) + i * 120;
        for (int s = 0; s < 10; ++s) {
            float r = 16.5f - s * 1.35f, aa = (a + s * 22) * kPi / 180;
            p.circ(32 + std::cos(aa) * r, 32 + std::sin(aa) * r, 3.2f - s * 0.16f, hsv(275.0f + s * 6, 0.6f - s * 0.03f, 0.75f + s * 0.025f));
        }
    }
    p.circ(32, 32, 4.5f + std::sin(ph * 2 * kPi) * 1.5f, rgb(236, 224, 255));
    finish(c);
}

// Camp ground (16, drawn 64): grass whose blades and tone changes wrap at the edges, so the
// field reads as one lawn. The variants add clover, flowers, a bare patch or pebbles.
void campGround(Canvas& c, int e) {
    Rng rng(seedOf(82, e));
    Col grass = rgb(92, 146, 70);
    std::uint64_t ns = seedOf(82, 99);  // one noise for every variant, so they blend with the base
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            float a = 2 * kPi * x / c.w, b = 2 * kPi * y / c.h;
            float n = motion::noise(std::cos(a) + 2 + std::sin(b), std::sin(a) + 2 + std::cos(b), ns);
            c.set(x, y, tone(grass, (n - 0.5f) * 0.22f + rng.range(-0.03f, 0.03f)));
        }
    auto put = [&](int x, int y, Col col) { c.set((x % c.w + c.w) % c.w, (y % c.h + c.h) % c.h, col); };
    for (int q = 0; q < 9; ++q) {  // blades: a dark root and a lit tip
        int x = rng.irange(0, c.w - 1), y = rng.irange(0, c.h - 1);
        put(x, y, darker(grass, 0.3f));
        put(x, y - 1, lighter(grass, 0.18f));
    }
    Pen q(c, 16);
    switch (e) {
        case 35:  // a tuft of long grass
            for (int i = 0; i < 4; ++i) {
                int x = 5 + i * 2;
                put(x, 11, darker(grass, 0.35f));
                put(x + (i % 2), 10, darker(grass, 0.15f));
                put(x + (i % 2), 9, lighter(grass, 0.15f));
                if (i % 2 == 0) put(x, 8, lighter(grass, 0.3f));
            }
            break;
        case 36:  // two little flowers
            for (int i = 0; i < 2; ++i) {
                int x = i ? 11 : 4, y = i ? 10 : 5;
                Col petal = i ? rgb(250, 240, 250) : rgb(250, 220, 90);
                put(x, y + 1, darker(grass, 0.35f));
                put(x - 1, y, petal);
                put(x + 1, y, petal);
                put(x, y - 1, petal);
                put(x, y + 1, petal);
                put(x, y, i ? rgb(250, 200, 60) : rgb(220, 120, 40));
            }
            break;
        case 37:  // a bare patch of earth
            q.ell(8, 9, 3.5f, 2.2f, rgb(120, 118, 70));
            q.ell(8, 8.7f, 2.5f, 1.4f, rgb(138, 128, 84));
            put(6, 8, rgb(176, 152, 116));
            put(10, 10, rgb(104, 84, 60));
            break;
        case 38:  // pebbles
            for (int i = 0; i < 3; ++i) {
                int x = 3 + i * 4, y = 4 + (i * 5) % 9;
                put(x, y, rgb(176, 172, 168));
                put(x + 1, y, rgb(140, 136, 136));
                put(x, y + 1, rgb(60, 90, 50));
                put(x + 1, y + 1, rgb(60, 90, 50));
            }
            break;
        default: break;
    }
}

// A tree (160): a trunk with roots and a round canopy built of leaf clusters, each lit from
// the top left.
void tree(Canvas& c) {
    Pen p(c, 64);
    Rng rng(seedOf(81, 0));
    Col bark = rgb(112, 72, 44);
    p.poly({{27, 58}, {29, 38}, {35, 38}, {38, 58}, {42, 60}, {24, 60}}, bark);
    p.rect(29, 38, 2, 20, lighter(bark, 0.25f));
    p.ln(34, 44, 36, 50, 0.8f, darker(bark, 0.4f));
    p.ln(30, 52, 31, 57, 0.8f, darker(bark, 0.4f));
    Canvas L(c.w, c.h);  // the canopy on its own layer, so its rim can be shaded as one shape
    Pen q(L, 64);
    Col leaf = rgb(70, 150, 64);
    for (int i = 0; i < 14; ++i) {
        float a = i * 2.4f, r = 6 + (i % 4) * 3.5f;
        q.circ(32 + std::cos(a) * r * 1.15f, 24 + std::sin(a) * r * 0.8f, rng.range(8, 11), leaf);
    }
    for (int i = 0; i < 9; ++i) {  // clusters: a dark underside, a lit crown
        float x = rng.range(16, 48), y = rng.range(12, 34);
        q.ell(x + 1, y + 1.5f, 5.5f, 4, darker(leaf, 0.25f));
        q.ell(x - 0.5f, y - 0.5f, 4.5f, 3.2f, lighter(leaf, 0.12f));
        q.ell(x - 1.5f, y - 1.5f, 2, 1.4f, lighter(leaf, 0.35f));
    }
    ditherFade(L, 26 * q.s, 40 * q.s, darker(leaf, 0.5f), 0.55f);
    shadeRim(L, ramp(leaf), std::max(1, L.w / 60));
    for (int i = 0; i < 3; ++i) q.ball(rng.range(20, 44), rng.range(16, 34), 1.8f, rgb(220, 60, 50));  // apples
    blit(c, L, 0, 0);
    finish(c);
}

// The tent (160): canvas over a ridge pole, seams and a shaded right side, the flap tied open,
// guy ropes to pegs and a pennant.
void tent(Canvas& c) {
    Pen p(c, 64);
    Col cloth = rgb(222, 140, 70);
    p.poly({{4, 56}, {32, 8}, {60, 56}}, cloth);
    p.poly({{32, 8}, {60, 56}, {44, 56}}, darker(cloth, 0.28f));  // the side in shade
    for (int i = 1; i < 4; ++i) {  // seams running down from the ridge
        float f = i / 4.0f;
        p.ln(32, 9, 4 + 28 * f * 0.9f, 56, 0.7f, darker(cloth, 0.18f));
    }
    p.ln(32, 9, 48, 56, 0.7f, darker(cloth, 0.45f));
    p.poly({{32, 26}, {24, 56}, {40, 56}}, rgb(52, 34, 30));  // the open door
    p.poly({{32, 26}, {24, 56}, {20, 56}, {29, 30}}, lighter(cloth, 0.18f));  // the flap tied back
    p.ln(22, 46, 26, 44, 1, rgb(120, 80, 50));
    p.ell(32, 52, 4, 1.6f, rgb(150, 70, 60));  // a bedroll inside
    p.rect(31.4f, 2, 1.2f, 8, rgb(110, 72, 40));
    p.poly({{32.6f, 2}, {40, 4}, {32.6f, 6}}, pal::red);
    for (int s = -1; s <= 1; s += 2) {  // guy ropes and pegs
        p.ln(32 + s * 14, 30, 32 + s * 30, 50, 0.6f, rgb(200, 180, 140));
        p.rect(31.2f + s * 30, 49, 1.6f, 3, rgb(120, 80, 50));
    }
    p.ln(4, 56, 60, 56, 1, darker(cloth, 0.5f));
    finish(c);
}

// An attractive rocky outcrop (80): three boulders leaning together, lit from the top left,
// with moss and a few pebbles.
void outcrop(Canvas& c) {
    Canvas L(c.w, c.h);
    Pen q(L, 32);
    Col stone = rgb(142, 138, 148);
    static const float rocks[3][4] = {{11, 19, 9, 8}, {21, 15, 9, 11}, {17, 24, 11, 5}};
    for (int i = 0; i < 3; ++i) {
        const float* r = rocks[i];
        Col s = tone(stone, (i - 1) * 0.07f);
        q.blob(r[0], r[1], r[2], r[3], s);
        q.ln(r[0] - r[2] * 0.3f, r[1] - r[3] * 0.1f, r[0] + r[2] * 0.1f, r[1] + r[3] * 0.4f, 0.6f, darker(s, 0.35f));
    }
    q.ell(20, 6.5f, 4, 1.8f, rgb(90, 160, 70));  // moss on the top
    q.ell(8, 13, 3, 1.4f, rgb(80, 150, 64));
    for (int i = 0; i < 3; ++i) q.ball(4.0f + i * 11, 28.5f - (i % 2), 1.2f, stone);
    outline(L);
    blit(c, L, 0, 0);
}

// The dungeon's entrance (240): a stone arch set in a grassy mound, steps down into the dark and
// a torch on either side.
void dungeonEntrance(Canvas& c) {
    Pen q(c, 80);
    Col rock = rgb(124, 118, 130);
    q.blob(40, 48, 36, 27, rock);  // the mound of rock, grass on its crown
    for (int i = 0; i < 5; ++i) q.ell(20.0f + i * 10, 27.0f + std::abs(i - 2) * 3.5f, 4.5f, 2, rgb(96, 150, 70));
    for (int i = 0; i < 9; ++i) {  // the arch's wedge stones
        float a0 = kPi + i * kPi / 9 + 0.02f, a1 = kPi + (i + 1) * kPi / 9 - 0.02f;
        Col st = tone(rock, i % 2 ? 0.14f : 0.24f);
        q.poly({{40 + std::cos(a0) * 15, 46 + std::sin(a0) * 15}, {40 + std::cos(a0) * 24, 46 + std::sin(a0) * 24},
                {40 + std::cos(a1) * 24, 46 + std::sin(a1) * 24}, {40 + std::cos(a1) * 15, 46 + std::sin(a1) * 15}},
               st);
        q.ln(40 + std::cos(a0) * 23, 46 + std::sin(a0) * 23, 40 + std::cos(a1) * 23, 46 + std::sin(a1) * 23, 0.8f, lighter(st, 0.3f));
    }
    q.rect(16, 46, 9, 30, tone(rock, 0.1f));  // jambs
    q.rect(55, 46, 9, 30, tone(rock, -0.05f));
    for (float y : {54.0f, 62.0f, 70.0f}) {
        q.rect(16, y, 9, 0.8f, darker(rock, 0.35f));
        q.rect(55, y, 9, 0.8f, darker(rock, 0.45f));
    }
    q.rrect(25, 31, 30, 45, 14, rgb(16, 10, 22));  // the dark mouth
    for (int i = 0; i < 5; ++i) {  // steps going down, fading into it
        float y = 56.0f + i * 4, in = i * 1.6f;
        Col st = mix(rgb(120, 112, 108), rgb(20, 14, 24), 1 - i / 5.0f);
        q.rect(26 + in, 76 - (y - 56) - 4, 28 - 2 * in, 2.6f, st);
    }
    q.ell(40, 62, 13, 12, rgb(10, 6, 14, 120));
    q.ball(40, 24, 3, pal::gold);  // a gold boss on the keystone
    for (int s = 0; s < 2; ++s) {  // torches in iron brackets
        float x = s ? 68 : 12;
        q.rect(x - 1, 38, 2, 10, rgb(96, 62, 36));
        q.rect(x - 2.2f, 46, 4.4f, 1.5f, rgb(90, 90, 100));
        q.ell(x, 33, 3.6f, 6, rgb(240, 110, 30));
        q.ell(x, 34.5f, 2.2f, 3.8f, rgb(255, 200, 70));
        q.ell(x, 35.5f, 1, 1.8f, rgb(255, 250, 210));
    }
    finish(c);
}

// The campfire's stone ring (48), with ash and charred ends inside.
void fireRing(Canvas& c) {
    Pen p(c);
    p.ell(16, 17, 8, 5.5f, rgb(54, 44, 42));
    p.ell(16, 17, 5, 3, rgb(90, 80, 76));
    p.ln(11, 18, 20, 15, 1.6f, rgb(40, 28, 24));
    for (int i = 0; i < 10; ++i) {
        float a = i * 36 * kPi / 180;
        p.ball(16 + std::cos(a) * 11.5f, 17 + std::sin(a) * 8, 3.4f, tone(rgb(140, 134, 138), (i % 3) * 0.06f - 0.05f));
    }
    finish(c);
}

// The campfire (24 a cell, drawn 64): crossed logs and a flame in three layers that sways.
void campfireCell(Canvas& c, int k, int n) {
    Pen p(c, 24);
    Rng rng(seedOf(85, k));
    p.ln(4, 21, 20, 17, 2.6f, rgb(112, 72, 42));
    p.ln(4, 17, 20, 21, 2.6f, rgb(136, 88, 52));
    p.circ(4, 17, 1.2f, rgb(196, 150, 100));
    p.circ(20, 17, 1.2f, rgb(196, 150, 100));
    p.ell(12, 19, 5, 1.6f, rgb(255, 140, 40, 150));
    float sway = motion::wave(k, n, 1.2f);
    static const Col layers[3] = {rgb(220, 60, 30), rgb(250, 140, 30), rgb(255, 226, 110)};
    for (int L = 0; L < 3; ++L) {
        float w = 6.5f - L * 1.8f, h = 16 - L * 3.8f + rng.range(-1, 1);
        for (int q = -1; q <= 1; q += 2) {
            float x = 12 + q * w * 0.45f;
            float hh = h * (0.7f + 0.2f * rng.unit());
            p.poly({{x - w * 0.5f, 19}, {x + sway * 0.5f, 19 - hh}, {x + w * 0.5f, 19}}, layers[L]);
        }
        p.poly({{12 - w * 0.6f, 19}, {12 + sway, 19 - h}, {12 + w * 0.6f, 19}}, layers[L]);
    }
    for (int i = 0; i < 2; ++i) p.dot(rng.range(7, 17), rng.range(2, 8), rgb(255, 210, 120));  // sparks
    finish(c);
}

// The mushroom patch (192): a tilled bed edged with stones, and one mushroom of each kind,
// domed caps lit from the top left over pale stems.
void mushroomPatch(Canvas& c) {
    Pen q(c, 64);
    q.ell(32, 40, 28, 16, rgb(96, 66, 42));
    for (int r = 0; r < 4; ++r) q.ell(32, 30.0f + r * 6, 22 - std::abs(r - 1.5f) * 3, 1.2f, rgb(76, 50, 32));  // furrows
    for (int i = 0; i < 20; ++i) {
        float a = i * 2 * kPi / 20;
        q.ball(32 + std::cos(a) * 28, 40 + std::sin(a) * 16, 2.3f, tone(rgb(150, 144, 140), (i % 3) * 0.07f - 0.05f));
    }
    static const Col caps[6] = {rgb(160, 80, 220), rgb(60, 120, 230), rgb(250, 190, 40),
                                rgb(230, 60, 110), rgb(40, 170, 100), rgb(110, 220, 230)};
    static const float at[6][3] = {{17, 33, 1.0f}, {32, 30, 1.15f}, {47, 33, 0.95f}, {20, 46, 1.1f}, {34, 45, 0.9f}, {47, 46, 1.05f}};
    for (int i = 0; i < 6; ++i) {
        float x = at[i][0], y = at[i][1], s = at[i][2];
        q.ell(x + 1, y + 5.5f * s, 4 * s, 1.3f, rgb(50, 30, 20, 160));
        q.rrect(x - 1.6f * s, y, 3.2f * s, 5.5f * s, 1, rgb(236, 228, 210));
        q.rect(x + 0.6f * s, y, 1, 5.5f * s, rgb(196, 186, 170));
        q.ell(x, y + 0.3f, 5.5f * s, 1.6f * s, darker(caps[i], 0.45f));  // the gills' shadow
        q.arc(x, y, 5.5f * s, 5.5f * s, 180, 360, caps[i]);
        q.ell(x, y - 0.2f, 5.5f * s, 1.2f, caps[i]);
        q.arc(x, y, 5.5f * s, 1.5f, 200, 250, lighter(caps[i], 0.45f));
        q.circ(x - 2 * s, y - 2.6f * s, 0.9f * s, white);
        q.circ(x + 1.5f * s, y - 3.6f * s, 0.7f * s, white);
    }
    finish(c);
}

// The weapon stand (88, drawn 107): a timber rack with spare blades along its top bar, over a
// round stone plinth where the hero's own weapon turns.
void weaponStand(Canvas& c) {
    Pen q(c, 64);
    Col timber = rgb(146, 96, 56), stone = rgb(170, 166, 176);
    for (float x : {7.0f, 53.0f}) {  // posts and the top bar
        q.rect(x, 8, 4, 34, timber);
        q.rect(x, 8, 1.2f, 34, lighter(timber, 0.3f));
    }
    q.rect(5, 8, 54, 4, lighter(timber, 0.08f));
    q.rect(5, 8, 54, 1.2f, lighter(timber, 0.35f));
    q.rect(5, 26, 54, 2.5f, darker(timber, 0.1f));
    static const float blades[4] = {17, 26, 38, 47};
    for (int i = 0; i < 4; ++i) {  // spare weapons hung from pegs
        float x = blades[i];
        q.circ(x, 12.5f, 1.2f, darker(timber, 0.4f));
        if (i % 2 == 0) {
            q.rect(x - 0.9f, 13, 1.8f, 11, pal::silver);
            q.rect(x - 0.9f, 13, 0.7f, 11, white);
            q.rect(x - 2.5f, 14, 5, 1.4f, pal::gold);
        } else {
            q.rect(x - 0.6f, 13, 1.2f, 12, rgb(140, 100, 60));
            q.poly({{x - 3.5f, 18}, {x + 0.6f, 17}, {x + 0.6f, 23}, {x - 3, 22}}, pal::silver);
        }
    }
    q.ell(32, 54, 22, 7, darker(stone, 0.35f));  // the plinth
    q.rect(10, 46, 44, 8, darker(stone, 0.2f));
    q.ell(32, 46, 22, 7, stone);
    q.ell(32, 46, 16, 5, rgb(250, 220, 120));  // a ring of brass set in its top
    q.ell(32, 46, 14.5f, 4, lighter(stone, 0.12f));
    q.rect(14, 43, 10, 0.9f, lighter(stone, 0.45f));
    finish(c);
}

}  // namespace

// ---- single sprites ----------------------------------------------------------------------------
bool etcWorld(Canvas& c, int e) {
    Pen p(c);
    switch (e) {
        case 0:  // one spike of a moving block, pointing up
            p.tri(4, 30, 28, 30, 16, 2, rgb(200, 200, 215));
            p.tri(4, 30, 16, 30, 16, 2, rgb(235, 235, 245));
            break;
        case 1: woodCrate(p, rgb(196, 140, 84), rgb(130, 134, 146), false, 1); break;
        case 2: scrapCrate(p, true); break;
        case 3: woodCrate(p, rgb(150, 92, 56), rgb(110, 114, 128), true, 3); break;
        case 4: scrapCrate(p, false); break;
        case 5: case 6: {  // hit flashes: the crate's whole shape, near white (the game tints it)
            p.rect(2, 2, 28, 28, rgb(250, 250, 250));
            boardFrame(p, 2, 2, 28, 4, rgb(225, 225, 225));
            if (e == 5) p.ln(7, 25, 25, 7, 3, rgb(232, 232, 232));
            else for (int q = 0; q < 5; ++q) p.rect(4.5f + q * 5.6f, 6, 1, 20, rgb(215, 215, 215));
            finish(c);
            return true;
        }
        case 132: case 133: case 134: case 135: floorSwitch(p, e >= 134, e == 133 || e == 135); break;
        case 147: exitStairs(p); break;
        case 179: weaponCrate(p); break;
        // ---- camp
        case 33: tent(c); return true;
        case 34: case 35: case 36: case 37: case 38: campGround(c, e); return true;  // 34 base, 35-38 variants
        case 39: outcrop(c); return true;
        case 40: storeRoom(c); return true;
        case 41: dungeonEntrance(c); return true;
        case 44: weaponShed(c); return true;
        case 45: apothecary(c); return true;
        case 46: {  // lock mark
            Pen q(c, 32);
            q.arc(16, 13, 8, 3, 180, 360, rgb(170, 170, 185));
            q.rect(8, 13, 3, 3, rgb(170, 170, 185));
            q.rect(21, 13, 3, 3, rgb(170, 170, 185));
            q.box(5, 14, 22, 15, gold);
            q.circ(16, 20, 2.5f, rgb(70, 50, 20));
            q.rect(15, 21, 2, 5, rgb(70, 50, 20));
            break;
        }
        case 47: fireRing(c); return true;
        case 48: tree(c); return true;
        case 49: mushroomPatch(c); return true;
        case 180: {  // book of unlock things
            Pen q(c, 64);
            q.poly({{6, 14}, {32, 18}, {32, 58}, {6, 52}}, rgb(245, 235, 210));
            q.poly({{58, 14}, {32, 18}, {32, 58}, {58, 52}}, rgb(235, 225, 200));
            q.poly({{4, 14}, {32, 18}, {60, 14}, {60, 54}, {32, 60}, {4, 54}}, rgb(120, 40, 40));
            q.poly({{7, 13}, {32, 17}, {32, 56}, {7, 51}}, rgb(245, 235, 210));
            q.poly({{57, 13}, {32, 17}, {32, 56}, {57, 51}}, rgb(235, 225, 200));
            for (int i = 0; i < 6; ++i) {
                q.ln(11, 21.0f + i * 5, 28, 23.0f + i * 5, 1, rgb(120, 110, 100));
                q.ln(36, 23.0f + i * 5, 53, 21.0f + i * 5, 1, rgb(120, 110, 100));
            }
            q.star(44, 8, 6, 2.5f, 5, 0, gold);
            break;
        }
        case 189: {  // boss key on a stone pedestal
            p.box(9, 22, 14, 8, rgb(130, 125, 135));
            p.rect(7, 21, 18, 2.5f, rgb(160, 155, 165));
            p.ring(9, 12, 5.5f, 2.6f, gold);
            p.rect(13.5f, 10.7f, 14, 2.8f, gold);
            p.rect(21, 13, 2.5f, 5, gold);
            p.rect(25, 13, 2.5f, 3.5f, gold);
            p.ball(9, 12, 2.3f, rgb(220, 40, 60));
            p.star(24, 5, 2.5f, 0.8f, 4, 0, white);
            break;
        }
        case 213: weaponStand(c); return true;
        default: return false;
    }
    finish(c);
    return true;
}

// ---- strips -----------------------------------------------------------------------------------
bool stripWorld(Canvas& c, int strip, int k, int n) {
    float ph = motion::phase(k, n);
    switch (strip) {
        case 0: waterCell(c, k, n); return true;
        case 1: spikeCell(c, k, n); return true;
        case 2: flameCell(c, k, n); return true;
        case 4: chestCell(c, k, n); return true;
        case 86: bearTrapCell(c, k, n); return true;
        case 88: teleporterCell(c, k, n); return true;
        case 72: campfireCell(c, k, n); return true;
        case 187: {  // treasure marker over the camp exit: a small chest bobbing over an arrow
            Pen p(c, 64);
            float b = motion::wave(k, n, 3);
            Col wood = rgb(176, 102, 50);
            p.poly({{22, 42 + b}, {42, 42 + b}, {32, 58 + b * 0.5f}}, rgb(250, 206, 50));
            p.poly({{22, 42 + b}, {32, 42 + b}, {32, 58 + b * 0.5f}}, rgb(255, 234, 130));
            p.rrect(14, 10 + b, 36, 12, 4, lighter(wood, 0.1f));  // the lid
            p.rect(15, 11 + b, 34, 2, lighter(wood, 0.35f));
            p.rect(14, 21 + b, 36, 17, wood);  // the body
            p.rect(14, 21 + b, 36, 1.5f, darker(wood, 0.35f));
            p.rect(14, 34 + b, 36, 4, darker(wood, 0.25f));
            for (float x : {18.0f, 43.0f}) p.rect(x, 10 + b, 3, 28, rgb(130, 134, 152));
            p.rrect(28, 18 + b, 8, 9, 1.5f, gold);
            p.rect(31.3f, 21 + b, 1.4f, 3, rgb(70, 40, 14));
            p.star(49, 10 + b, 6, 1.6f, 4, ph * 90, white);
            p.star(13, 30 + b, 3.5f, 1, 4, 45 - ph * 90, rgb(255, 240, 170));
            break;
        }
        default: return false;
    }
    finish(c);
    return true;
}

// ---- fixed small tables ---------------------------------------------------------------------------
void floorTile(Canvas& c, int i) {
    // Drawn faintly in white over black, so only light and dark count: twelve pavings, each in
    // two sizes and three states of wear (clean, cracked, grimy).
    Rng rng(seedOf(86, i));
    const FloorKind& k = kFloorKinds[i % 12];
    int size = (i / 12) % 2, wear = i / 24;
    Layout L = makeLayout(k.lay, c.w, c.h, k.a[size], k.b[size], k.c[size], rng);
    bool mosaic = k.lay == Lay::slabs && k.a[size] < 8;
    Finish f = fin(rgb(214, 214, 214), rgb(36, 36, 36), (mosaic ? 0.3f : 0.12f) + wear * 0.04f, 0.28f,
                   wear == 1 ? 0.9f : 0.2f, rgb(110, 110, 110), wear == 2 ? 0.7f : 0);
    paintLayout(c, L, rng, f);
    greyscale(c, 0);
}

void wallTile(Canvas& c, int i) {
    Rng rng(seedOf(87, i));
    const TileLook& t = kWallLooks[i % 23];
    paintLayout(c, makeLayout(t.lay, c.w, c.h, t.a, t.b, t.c, rng), rng, t.f);
}

void splatShape(Canvas& c, int i) {
    // White silhouettes: the game tints every splat.
    Rng rng(seedOf(88, i));
    Pen p(c, 128);
    p.circ(64, 64, rng.range(26, 36), white);
    int lobes = rng.irange(5, 9);
    for (int q = 0; q < lobes; ++q) {
        float a = rng.range(0, 2 * kPi), d = rng.range(18, 34);
        p.circ(64 + std::cos(a) * d, 64 + std::sin(a) * d, rng.range(10, 20), white);
    }
    for (int q = 0; q < 10; ++q) {
        float a = rng.range(0, 2 * kPi), d = rng.range(42, 56);
        p.circ(64 + std::cos(a) * d, 64 + std::sin(a) * d, rng.range(2, 6), rgb(235, 235, 235));
    }
}

void rockPicture(Canvas& c, int i) {
    // A boulder: an irregular body with a flat, lit top facet, a shaded foot, cracks and, on
    // every other one, a cap of moss.
    Rng rng(seedOf(89, i));
    Canvas L(c.w, c.h);
    Pen p(L, 64);
    Col stone = hsv(rng.range(20, 240), rng.range(0.05f, 0.16f), rng.range(0.5f, 0.66f));
    std::vector<V2> body, top;
    const int nPts = 11;
    for (int q = 0; q < nPts; ++q) {
        float a = q * 2 * kPi / nPts, r = rng.range(22, 28);
        V2 v{32 + std::cos(a) * r, 34 + std::sin(a) * r * 0.78f};
        v.y = std::min(v.y, 52.0f);  // it sits on the floor
        body.push_back(v);
        top.push_back({27 + std::cos(a) * r * 0.62f, 24 + std::sin(a) * r * 0.42f});
    }
    p.poly(body, stone);
    p.poly(top, lighter(stone, 0.2f));
    ditherFade(L, L.h * 0.45f, L.h * 0.85f, darker(stone, 0.55f), 0.75f);
    shadeRim(L, ramp(stone), std::max(1, L.w / 40));
    for (int q = 0; q < 2; ++q) {  // cracks from the rim inwards
        V2 from = body[static_cast<size_t>(rng.irange(0, nPts - 1))];
        float mx = (from.x + 32) / 2 + rng.range(-4, 4), my = (from.y + 34) / 2 + rng.range(-3, 3);
        p.ln(from.x, from.y, mx, my, 1, darker(stone, 0.45f));
        p.ln(mx, my, mx + rng.range(-5, 5), my + rng.range(-2, 4), 0.8f, darker(stone, 0.4f));
    }
    p.ell(22, 20, 5, 2, lighter(stone, 0.45f));  // the sun on the top facet
    if (i % 2) {
        p.ell(34, 14, 9, 3.2f, rgb(84, 150, 66));
        p.ell(32, 13, 5, 1.6f, rgb(120, 184, 90));
        for (int q = 0; q < 3; ++q) p.rect(27.0f + q * 5, 16, 1, 2.5f + q % 2, rgb(70, 130, 56));
    }
    outline(L);
    blit(c, L, 0, 0);
}

void flowerPicture(Canvas& c, int i) {
    Pen p(c, 16);
    Col petal = hsv(static_cast<float>(i * 67 % 360), 0.6f, 1.0f);
    p.ln(8, 9, 8, 15, 1, rgb(60, 140, 50));
    int petals = 4 + i % 3;
    for (int q = 0; q < petals; ++q) {
        float a = q * 2 * kPi / petals;
        p.circ(8 + std::cos(a) * 3.2f, 7 + std::sin(a) * 3.2f, 2.3f, petal);
    }
    p.circ(8, 7, 1.8f, yellow);
}

void floorDeco(Canvas& c, int i) {
    Rng rng(seedOf(90, i));
    Pen p(c, 64);
    // Kept inside a margin so neighbouring decorations never touch. The game draws them dark
    // grey over a black floor, so they are painted light and lit from the top left.
    if (i >= 13) {
        floorDecoMore(p, rng, i);
        shadeRim(c, ramp(rgb(200, 196, 188)), std::max(1, c.w / 60));
        finish(c);
        return;
    }
    switch (i % 13) {
        case 9: {  // rubble and a broken plank
            for (int q = 0; q < 7; ++q) p.ball(rng.range(18, 46), rng.range(30, 44), rng.range(2.5f, 5), rgb(135, 125, 120));
            p.poly({{16, 22}, {40, 18}, {41, 23}, {17, 27}}, rgb(140, 95, 55));
            p.ln(22, 23, 34, 21, 1, rgb(100, 65, 35));
            break;
        }
        case 10: {  // iron floor grate
            p.box(16, 16, 32, 32, rgb(90, 90, 100));
            for (int q = 0; q < 5; ++q) p.rect(19.0f + q * 5.6f, 19, 2.5f, 26, rgb(25, 25, 30));
            break;
        }
        case 11: {  // a cluster of small grey mushrooms
            for (int q = 0; q < 5; ++q) {
                float x = rng.range(20, 44), y = rng.range(28, 44);
                p.rect(x - 1.2f, y, 2.4f, 5, rgb(220, 215, 200));
                p.ell(x, y, 4, 2.6f, hsv(rng.range(20, 50), 0.3f, 0.75f));
            }
            break;
        }
        case 12: {  // a lost bucket, spilt
            p.ell(40, 42, 12, 5, rgb(70, 110, 150, 200));
            p.poly({{16, 22}, {30, 26}, {28, 40}, {14, 36}}, rgb(130, 130, 140));
            p.ell(23, 24, 7, 3, rgb(100, 100, 110), 15);
            p.arc(22, 32, 9, 1.2f, 100, 260, rgb(90, 90, 100));
            break;
        }
        case 0: {  // bones: long bones with knuckled ends, crossed and scattered
            Col bone = rgb(232, 226, 208);
            for (int q = 0; q < 3; ++q) {
                float a = (q * 62 + 20 + rng.range(-10, 10)) * kPi / 180, len = q == 2 ? 7 : 12;
                float ca = std::cos(a) * len, sa = std::sin(a) * len;
                float x = 32 + (q - 1) * 7.0f, y = 32 + (q % 2) * 8.0f - 4;
                p.ln(x - ca, y - sa, x + ca, y + sa, 2.2f, bone);
                for (int e = -1; e <= 1; e += 2)
                    for (int side = -1; side <= 1; side += 2)
                        p.circ(x + e * ca * 1.05f - sa / len * 1.3f * side, y + e * sa * 1.05f + ca / len * 1.3f * side, 1.6f, bone);
            }
            p.ln(22, 46, 27, 44, 1.6f, rgb(210, 204, 186));  // a rib
            p.ln(36, 47, 42, 45, 1.6f, rgb(210, 204, 186));
            break;
        }
        case 1: {  // skull
            p.ball(32, 30, 13, rgb(235, 230, 215));
            p.rect(25, 38, 14, 7, rgb(235, 230, 215));
            p.circ(27, 30, 3.5f, rgb(30, 25, 30));
            p.circ(37, 30, 3.5f, rgb(30, 25, 30));
            p.tri(31, 35, 33, 35, 32, 37, rgb(30, 25, 30));
            break;
        }
        case 2: {  // a broken patch of floor: a dark crack with chipped, lit edges
            std::vector<V2> path{{14, 40}};
            for (int q = 0; q < 6; ++q) path.push_back({path.back().x + rng.range(4, 7), std::clamp(path.back().y + rng.range(-6, 5), 18.0f, 46.0f)});
            for (size_t q = 1; q < path.size(); ++q) {
                p.ln(path[q - 1].x, path[q - 1].y + 0.8f, path[q].x, path[q].y + 0.8f, 2.6f, rgb(200, 196, 190));
                p.ln(path[q - 1].x, path[q - 1].y, path[q].x, path[q].y, 2, rgb(26, 22, 30));
            }
            for (int q = 1; q < 5; ++q) {  // side cracks and chips
                V2 v = path[static_cast<size_t>(q)];
                float ex = v.x + rng.range(-6, 6), ey = v.y + (q % 2 ? -7.0f : 7.0f);
                p.ln(v.x, v.y, ex, ey, 1.1f, rgb(30, 26, 34));
                p.poly({{ex - 2, ey}, {ex + 1, ey - 2}, {ex + 2.5f, ey + 1}, {ex, ey + 2}}, rgb(176, 172, 168));
            }
            finish(c);
            return;
        }
        case 3: {  // rug
            Col r = hsv(rng.range(0, 360), 0.6f, 0.6f);
            p.rect(14, 18, 36, 28, r);
            p.frame(16, 20, 32, 24, 2, lighter(r, 0.4f));
            p.star(32, 32, 6, 3, 4, 45, lighter(r, 0.5f));
            for (int q = 0; q < 6; ++q) p.rect(15.0f + q * 6, 46, 1.5f, 3, lighter(r, 0.3f));
            break;
        }
        case 4: {  // moss: soft clumps, darker underneath, with a few sprouts
            for (int q = 0; q < 9; ++q) {
                float x = 32 + rng.range(-13, 13), y = 33 + rng.range(-9, 9), r = rng.range(4, 7);
                p.circ(x + 0.8f, y + 1, r, rgb(60, 110, 52));
                p.circ(x - 0.5f, y - 0.6f, r * 0.8f, rgb(96, 160, 74));
                p.circ(x - 1.5f, y - 1.5f, r * 0.35f, rgb(150, 206, 110));
            }
            for (int q = 0; q < 4; ++q) {
                float x = rng.range(22, 42), y = rng.range(24, 40);
                p.ln(x, y, x + 1, y - 4, 1, rgb(120, 180, 90));
                p.circ(x + 1, y - 4.5f, 1.1f, rgb(230, 220, 140));
            }
            break;
        }
        case 5: {  // a barrel seen from above: staves, two hoops, the lid's boards
            Col wood = rgb(160, 106, 60);
            p.circ(32, 32, 16, darker(wood, 0.25f));
            for (int q = 0; q < 16; ++q) {  // stave ends round the rim
                float a = q * 2 * kPi / 16;
                p.ln(32 + std::cos(a) * 13.5f, 32 + std::sin(a) * 13.5f, 32 + std::cos(a) * 16, 32 + std::sin(a) * 16, 0.8f, darker(wood, 0.5f));
            }
            p.ring(32, 32, 15.5f, 1.6f, rgb(120, 124, 136));
            p.circ(32, 32, 12.5f, wood);
            for (int q = -2; q <= 2; ++q) p.rect(20, 31.0f + q * 5, 24, 0.8f, darker(wood, 0.35f));
            p.arc(32, 32, 11.5f, 1.2f, 200, 290, lighter(wood, 0.35f));
            p.circ(38, 36, 1.6f, rgb(70, 44, 26));  // the bung
            break;
        }
        case 6: {  // candles
            for (int q = 0; q < 3; ++q) {
                float x = 22.0f + q * 10, h = rng.range(10, 18);
                p.rect(x - 2.5f, 44 - h, 5, h, rgb(240, 235, 210));
                p.ell(x, 41 - h, 1.8f, 3, orange);
                p.circ(x, 42 - h, 1, yellow);
            }
            p.ell(32, 46, 16, 3, rgb(200, 195, 170));
            break;
        }
        case 7: {  // a puddle: dark water with a lit rim and a reflection
            p.blob(32, 34, 20, 11, rgb(70, 100, 130, 220));
            p.ell(33, 35, 16, 8, rgb(40, 60, 86, 230));
            p.arc(32, 34, 17, 1.2f, 200, 300, rgb(170, 200, 220));
            p.ell(26, 31, 6, 1.4f, rgb(200, 220, 236, 220));
            p.circ(40, 37, 1.2f, rgb(200, 220, 236));
            break;
        }
        default: {  // a cairn: stones stacked in a heap, the biggest at the bottom
            for (int q = 0; q < 7; ++q) {
                float row = q < 4 ? 0.0f : (q < 6 ? 1.0f : 2.0f), inRow = q < 4 ? q : (q < 6 ? q - 4 : 0);
                float x = 32 + (inRow - (row == 0 ? 1.5f : row == 1 ? 0.5f : 0)) * (9 - row * 1.5f), y = 42 - row * 7;
                p.ball(x + rng.range(-1, 1), y, 5.5f - row, tone(rgb(132, 128, 138), rng.range(-0.08f, 0.1f)));
            }
            break;
        }
    }
    finish(c);
}

void wallDeco(Canvas& c, int i) {
    // Designed hanging from a wall above (the game turns them for the other walls).
    Pen p(c, 16);
    switch (i % 7) {
        case 0: for (int q = 0; q < 4; ++q) p.ring(8, 2.0f + q * 3.5f, 2, 0.9f, rgb(130, 130, 140)); break;  // chain
        case 1: p.rect(7, 0, 2, 10, rgb(110, 70, 40)); p.ell(8, 11, 2.5f, 3.5f, orange); p.circ(8, 12, 1.2f, yellow); break;  // torch
        case 2: for (int q = 0; q < 5; ++q) p.ln(8, 0, 1.0f + q * 3.5f, 14, 0.7f, rgb(220, 220, 230)); p.arc(8, 0, 7, 0.7f, 0, 180, rgb(220, 220, 230)); break;  // cobweb
        case 3: p.rect(3, 0, 10, 12, rgb(170, 40, 50)); p.tri(3, 12, 13, 12, 8, 15, rgb(170, 40, 50)); p.star(8, 6, 3, 1.3f, 5, 0, gold); break;  // banner
        case 4: for (int q = 0; q < 3; ++q) p.ln(4.0f + q * 4, 0, 3.0f + q * 4 + (q % 2), 10.0f + q * 2, 1.4f, rgb(70, 150, 60)); break;  // vines
        case 5: p.ln(8, 0, 8, 6, 1, rgb(120, 120, 130)); p.arc(8, 9, 3, 1.2f, 0, 200, rgb(140, 140, 150)); break;  // hook
        default: p.ell(8, 3, 6, 3, rgb(90, 150, 90)); p.circ(5, 7, 1, rgb(120, 200, 120)); p.circ(10, 9, 1.2f, rgb(120, 200, 120)); break;  // drip
    }
    finish(c);
}

}  // namespace makedata
