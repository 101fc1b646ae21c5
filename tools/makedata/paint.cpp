/*
 * Draws procedural pixel art into RGBA canvases and animates it frame by frame. Colour helpers
 * build shades and four-step ramps, and a seeded generator gives the same random sequence for the
 * same seed. Every shape routine tests pixel centres and composites through Canvas::blend, while
 * the erase and copy routines overwrite pixels. The shading, outline and rim passes read from a
 * snapshot of the canvas, so pixels already changed in the scan do not affect the tests for later
 * ones. The motion helpers turn frame k of n into offsets, scales and angles, and the particle
 * helpers reseed on every call so each frame is consistent with the others.
 */
#include "tools/makedata/paint.h"

#include <algorithm>
#include <cmath>

namespace makedata {

namespace {
float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Rounds to the nearest integer and saturates before narrowing, so out-of-range channel results
// (300.4 gives 255, -2 gives 0) never wrap.
std::uint8_t u8(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }
constexpr float kDeg = motion::kPi / 180.0f;
}  // namespace

// ---- colours --------------------------------------------------------------------------------
Col hex(std::uint32_t v, int a) { return rgb((v >> 16) & 255, (v >> 8) & 255, v & 255, a); }

// Interpolates each channel, alpha included, with t clamped so that t=2 acts as t=1. For example,
// red going from 0 to 200 at t=0.25 gives 50.
Col mix(Col a, Col b, float t) {
    t = clamp01(t);
    return Col{u8(a.r + (b.r - a.r) * t), u8(a.g + (b.g - a.g) * t), u8(a.b + (b.b - a.b) * t),
               u8(a.a + (b.a - a.a) * t)};
}

// Moves toward a fixed dark violet by only 85% of f, so even f=1 keeps 15% of the original colour.
// The alpha is kept unchanged.
Col darker(Col c, float f) {
    Col d = mix(c, rgb(20, 14, 40, c.a), f * 0.85f);
    d.a = c.a;
    return d;
}

// Moves toward a warm near-white by the full f, keeping alpha.
Col lighter(Col c, float f) {
    Col d = mix(c, rgb(255, 250, 235, c.a), f);
    d.a = c.a;
    return d;
}

Col alpha(Col c, int a) {
    c.a = static_cast<std::uint8_t>(std::clamp(a, 0, 255));
    return c;
}

// Converts HSV to RGB, with the hue wrapped into [0,360) so that -30 acts as 330. Example h=90,
// s=1, v=1: c=1, x=0.5 and m=0, which falls in the 60..120 band and gives (128,255,0).
Col hsv(float h, float s, float v, int a) {
    h = std::fmod(h, 360.0f);
    if (h < 0) h += 360;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) { r = c; g = x; }
    else if (h < 120) { r = x; g = c; }
    else if (h < 180) { g = c; b = x; }
    else if (h < 240) { g = x; b = c; }
    else if (h < 300) { r = x; b = c; }
    else { r = c; b = x; }
    return Col{u8((r + m) * 255), u8((g + m) * 255), u8((b + m) * 255), static_cast<std::uint8_t>(a)};
}

// Integer luma with weights 3:6:1. For example, (100,200,50) gives (300+1200+50)/10 = 155.
int luma(Col c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

// Ramp order is dark, base, light, highlight, the layers used by ball, blob and box.
Ramp ramp(Col base) { return Ramp{darker(base, 0.45f), base, lighter(base, 0.3f), lighter(base, 0.65f)}; }

// ---- randomness -----------------------------------------------------------------------------
Rng::Rng(std::uint64_t seed) : s(seed * 6364136223846793005ULL + 1442695040888963407ULL) { next(); }

// Advances the state by a fixed step and mixes it, returning bits 16..47 of the mixed value. The
// same seed always gives the same sequence, which keeps generated art reproducible.
std::uint32_t Rng::next() {
    // splitmix64
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}
// Uses the top 24 bits over 2^24, so the result lies in [0,1) and is exact in a float.
float Rng::unit() { return (next() >> 8) / 16777216.0f; }
float Rng::range(float a, float b) { return a + (b - a) * unit(); }
// Both ends are inclusive. For example, irange(2,5) takes next()%4, which is 0..3, and maps it to
// 2..5.
int Rng::irange(int a, int b) { return a + static_cast<int>(next() % static_cast<std::uint32_t>(b - a + 1)); }
bool Rng::coin() { return (next() & 1) != 0; }

// Places family from bit 40 up, index from bit 16 and sub in the low bits. Triples give distinct
// seeds while sub fits in 16 bits and index fits in 24 bits.
std::uint64_t seedOf(int family, int index, int sub) {
    return 0x5EED0000ULL ^ (static_cast<std::uint64_t>(family) << 40) ^ (static_cast<std::uint64_t>(index) << 16) ^
           static_cast<std::uint64_t>(sub);
}

// ---- canvas ---------------------------------------------------------------------------------
Canvas::Canvas(int width, int height)
    : w(std::max(width, 0)), h(std::max(height, 0)), px(static_cast<size_t>(w) * h) {}

// Composites in straight, non-premultiplied alpha. Off-canvas or fully transparent sources are
// ignored, and an opaque source or an empty destination is simply copied. Example: (255,0,0,128)
// over opaque blue gives oa=1, r=128, b=127 and a=255.
void Canvas::blend(int x, int y, Col c) {
    if (!in(x, y) || c.a == 0) return;
    Col& d = px[static_cast<size_t>(y) * w + x];
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    float sa = c.a / 255.0f, da = d.a / 255.0f;
    float oa = sa + da * (1 - sa);
    auto ch = [&](int s, int dd) { return u8((s * sa + dd * da * (1 - sa)) / oa); };
    d = Col{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), u8(oa * 255)};
}

// Overwrites every pixel without blending.
void Canvas::clear(Col c) { std::fill(px.begin(), px.end(), c); }

// ---- shapes ---------------------------------------------------------------------------------
void fillRect(Canvas& c, float x, float y, float w, float h, Col col) {
    // A pixel is covered when its centre lies in [x, x+w), because ceil(v-0.5) is the first index
    // whose centre is at or beyond v. Example x=1.2, w=2: x0=1 and x1=3, so columns 1 and 2 are
    // filled.
    int x0 = static_cast<int>(std::ceil(x - 0.5f)), x1 = static_cast<int>(std::ceil(x + w - 0.5f));
    int y0 = static_cast<int>(std::ceil(y - 0.5f)), y1 = static_cast<int>(std::ceil(y + h - 0.5f));
    // A negative width or height leaves the end below the start, and nothing is drawn.
    x0 = std::max(x0, 0); y0 = std::max(y0, 0);
    x1 = std::min(x1, c.w); y1 = std::min(y1, c.h);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) c.blend(xx, yy, col);
}

// The side bands run only between the top and bottom bands, so no corner is blended twice. This
// matters for translucent colours.
void strokeRect(Canvas& c, float x, float y, float w, float h, float t, Col col) {
    fillRect(c, x, y, w, t, col);
    fillRect(c, x, y + h - t, w, t, col);
    fillRect(c, x, y + t, t, h - 2 * t, col);
    fillRect(c, x + w - t, y + t, t, h - 2 * t, col);
}

// Scans a square sized by the larger radius plus one pixel, so any rotation fits. Each pixel
// centre is rotated by -angle into the ellipse's frame and tested against the ellipse equation. A
// non-positive radius draws nothing.
void fillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Col col, float angleDeg) {
    if (rx <= 0 || ry <= 0) return;
    float rmax = std::max(rx, ry);
    int x0 = std::max(0, static_cast<int>(cx - rmax - 1)), x1 = std::min(c.w - 1, static_cast<int>(cx + rmax + 1));
    int y0 = std::max(0, static_cast<int>(cy - rmax - 1)), y1 = std::min(c.h - 1, static_cast<int>(cy + rmax + 1));
    float ca = std::cos(-angleDeg * kDeg), sa = std::sin(-angleDeg * kDeg);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float u = dx * ca - dy * sa, v = dx * sa + dy * ca;
            if ((u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1.0f) c.blend(x, y, col);
        }
}

void fillCircle(Canvas& c, float cx, float cy, float r, Col col) { fillEllipse(c, cx, cy, r, r, col); }

// Fills the annulus between r-thick and r. When thick is at least r, the inner test is skipped and
// a full disc is drawn.
void ring(Canvas& c, float cx, float cy, float r, float thick, Col col) {
    int x0 = std::max(0, static_cast<int>(cx - r - 1)), x1 = std::min(c.w - 1, static_cast<int>(cx + r + 1));
    int y0 = std::max(0, static_cast<int>(cy - r - 1)), y1 = std::min(c.h - 1, static_cast<int>(cy + r + 1));
    float ri = r - thick;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d2 = dx * dx + dy * dy;
            if (d2 <= r * r && (ri <= 0 || d2 >= ri * ri)) c.blend(x, y, col);
        }
}

// Angles come from atan2 with y pointing down, so increasing degrees turn clockwise on screen. The
// +720 keeps fmod arguments positive. Example a0=-90, a1=0: the sweep is 90, and a pixel at -45
// gives t=45, so it is drawn. A sweep of 360 or more draws the full ring.
void arc(Canvas& c, float cx, float cy, float r, float thick, float a0, float a1, Col col) {
    int x0 = std::max(0, static_cast<int>(cx - r - 1)), x1 = std::min(c.w - 1, static_cast<int>(cx + r + 1));
    int y0 = std::max(0, static_cast<int>(cy - r - 1)), y1 = std::min(c.h - 1, static_cast<int>(cy + r + 1));
    float ri = r - thick;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d2 = dx * dx + dy * dy;
            if (d2 > r * r || (ri > 0 && d2 < ri * ri)) continue;
            float a = std::atan2(dy, dx) / kDeg;
            float t = std::fmod(a - a0 + 720.0f, 360.0f);
            if (t <= std::fmod(a1 - a0 + 720.0f, 360.0f) || a1 - a0 >= 360) c.blend(x, y, col);
        }
}

// Fills a capsule: every pixel whose centre is within r of the segment, with the thickness floored
// at 1.
void line(Canvas& c, float x0, float y0, float x1, float y1, float thick, Col col) {
    float r = std::max(thick, 1.0f) * 0.5f;
    int bx0 = std::max(0, static_cast<int>(std::min(x0, x1) - r - 1));
    int bx1 = std::min(c.w - 1, static_cast<int>(std::max(x0, x1) + r + 1));
    int by0 = std::max(0, static_cast<int>(std::min(y0, y1) - r - 1));
    int by1 = std::min(c.h - 1, static_cast<int>(std::max(y0, y1) + r + 1));
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // A zero-length segment becomes a dot at (x0,y0).
            float t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0;
            t = clamp01(t);
            float ex = x0 + dx * t - px, ey = y0 + dy * t - py;
            // The 0.15 slack admits centres just beyond r. With r=0.5 the squared limit becomes
            // 0.4 instead of 0.25.
            if (ex * ex + ey * ey <= r * r + 0.15f) c.blend(x, y, col);
        }
}

// Fills with scanlines and the even-odd rule. On each row the edge crossings at the pixel-centre
// height are sorted and filled in pairs, so overlapping loops leave holes.
void fillPolygon(Canvas& c, const std::vector<V2>& pts, Col col) {
    if (pts.size() < 3) return;
    float miny = pts[0].y, maxy = pts[0].y;
    for (const V2& p : pts) {
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
    }
    int y0 = std::max(0, static_cast<int>(std::floor(miny))), y1 = std::min(c.h - 1, static_cast<int>(std::ceil(maxy)));
    std::vector<float> xs;
    for (int y = y0; y <= y1; ++y) {
        float py = y + 0.5f;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            V2 a = pts[i], b = pts[(i + 1) % pts.size()];
            // The half-open test (one end at or below py, the other above) counts a shared vertex
            // once and skips horizontal edges.
            if ((a.y <= py && b.y > py) || (b.y <= py && a.y > py)) xs.push_back(a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Applies the same pixel-centre rule as fillRect to each span.
            int xa = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5f)));
            int xb = std::min(c.w, static_cast<int>(std::ceil(xs[i + 1] - 0.5f)));
            for (int x = xa; x < xb; ++x) c.blend(x, y, col);
        }
    }
}

void fillTriangle(Canvas& c, V2 a, V2 b, V2 d, Col col) { fillPolygon(c, {a, b, d}, col); }

void fillRoundRect(Canvas& c, float x, float y, float w, float h, float r, Col col) {
    // Caps the radius at half the smaller side, so a large r gives a stadium or circle shape.
    r = std::min({r, w / 2, h / 2});
    for (int yy = std::max(0, static_cast<int>(y)); yy < std::min(c.h, static_cast<int>(std::ceil(y + h))); ++yy)
        for (int xx = std::max(0, static_cast<int>(x)); xx < std::min(c.w, static_cast<int>(std::ceil(x + w))); ++xx) {
            float px = xx + 0.5f, py = yy + 0.5f;
            if (px < x || px > x + w || py < y || py > y + h) continue;
            // qx and qy measure how far the centre lies past the inner rectangle on each axis.
            // Both are 0 except in the corner squares, where the point must lie within r of the
            // corner centre.
            float qx = std::max({x + r - px, px - (x + w - r), 0.0f});
            float qy = std::max({y + r - py, py - (y + h - r), 0.0f});
            if (qx * qx + qy * qy <= r * r) c.blend(xx, yy, col);
        }
}

// Builds 2*points vertices that alternate between the outer and inner radius, spaced 180/points
// degrees apart. With rotDeg=0 the first outer tip points straight up.
void star(Canvas& c, float cx, float cy, float rOut, float rIn, int points, float rotDeg, Col col) {
    std::vector<V2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float a = (rotDeg - 90) * kDeg + i * motion::kPi / points;
        float r = (i % 2 == 0) ? rOut : rIn;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    fillPolygon(c, pts, col);
}

void eraseEllipse(Canvas& c, float cx, float cy, float rx, float ry) {
    for (int y = std::max(0, static_cast<int>(cy - ry - 1)); y <= std::min(c.h - 1, static_cast<int>(cy + ry + 1)); ++y)
        for (int x = std::max(0, static_cast<int>(cx - rx - 1)); x <= std::min(c.w - 1, static_cast<int>(cx + rx + 1)); ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // Overwrites with a fully transparent zero colour instead of blending.
            if (dx * dx + dy * dy <= 1) c.set(x, y, Col{});
        }
}

void eraseRect(Canvas& c, float x, float y, float w, float h) {
    // Uses the same pixel-centre rule as fillRect, clipped to the canvas.
    for (int yy = std::max(0, static_cast<int>(std::ceil(y - 0.5f))); yy < std::min(c.h, static_cast<int>(std::ceil(y + h - 0.5f))); ++yy)
        for (int xx = std::max(0, static_cast<int>(std::ceil(x - 0.5f))); xx < std::min(c.w, static_cast<int>(std::ceil(x + w - 0.5f))); ++xx)
            c.set(xx, yy, Col{});
}

// Stacks smaller discs shifted up and to the left over a dark base, so the light appears to come
// from the top left. The highlight is drawn only when r is at least 3, with a radius of at least
// 0.7.
void ball(Canvas& c, float cx, float cy, float r, const Ramp& rp) {
    fillCircle(c, cx, cy, r, rp.dark);
    fillCircle(c, cx - r * 0.12f, cy - r * 0.12f, r * 0.86f, rp.mid);
    fillCircle(c, cx - r * 0.3f, cy - r * 0.3f, r * 0.45f, rp.light);
    if (r >= 3) fillCircle(c, cx - r * 0.42f, cy - r * 0.42f, std::max(r * 0.16f, 0.7f), rp.hi);
}

// Uses the same layering as ball, scaled per axis for an ellipse.
void blob(Canvas& c, float cx, float cy, float rx, float ry, const Ramp& rp) {
    fillEllipse(c, cx, cy, rx, ry, rp.dark);
    fillEllipse(c, cx - rx * 0.1f, cy - ry * 0.12f, rx * 0.88f, ry * 0.85f, rp.mid);
    fillEllipse(c, cx - rx * 0.3f, cy - ry * 0.35f, rx * 0.4f, ry * 0.3f, rp.light);
    if (rx >= 3) fillEllipse(c, cx - rx * 0.42f, cy - ry * 0.5f, std::max(rx * 0.14f, 0.7f), std::max(ry * 0.1f, 0.7f), rp.hi);
}

void box(Canvas& c, float x, float y, float w, float h, const Ramp& rp) {
    fillRect(c, x, y, w, h, rp.mid);
    // The bevel is a tenth of the smaller side, and at least 1. The dark bottom and right bands
    // are drawn last, so they cover the light bands at the two shared corners.
    float t = std::max(1.0f, std::min(w, h) / 10);
    fillRect(c, x, y, w, t, rp.light);
    fillRect(c, x, y, t, h, rp.light);
    fillRect(c, x, y + h - t, w, t, rp.dark);
    fillRect(c, x + w - t, y, t, h, rp.dark);
}

// ---- shading, outlines, dithering -----------------------------------------------------------
void shadeRim(Canvas& c, const Ramp& rp, int d) {
    // Works from a snapshot, so recoloured pixels do not change the edge tests for later pixels.
    Canvas src = c;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            Col p = src.get(x, y);
            if (p.a == 0) continue;
            // A pixel with a non-solid neighbour d steps up-left or up is lit. One with a
            // non-solid neighbour down-right or right is dark, and dark wins when both apply. The
            // pixel's own alpha is kept.
            bool lit = !src.solid(x - d, y - d) || !src.solid(x, y - d);
            bool dark = !src.solid(x + d, y + d) || !src.solid(x + d, y);
            if (dark) c.set(x, y, alpha(rp.dark, p.a));
            else if (lit) c.set(x, y, alpha(rp.light, p.a));
        }
}

void outline(Canvas& c, Col col) {
    Canvas src = c;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            // Only mostly transparent pixels (alpha 40 or less) touching a 4-neighbour with alpha
            // above 100 are painted. Pixels with alpha 41..100 neither receive an outline nor
            // cause one.
            if (src.get(x, y).a > 40) continue;
            auto s = [&](int xx, int yy) { return src.get(xx, yy).a > 100; };
            if (s(x - 1, y) || s(x + 1, y) || s(x, y - 1) || s(x, y + 1)) c.set(x, y, col);
        }
}

bool bayer(int x, int y, float level) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // A cell passes when (entry+0.5)/16 < level. Level 0 passes nothing, level 1 passes every
    // cell, and level 0.5 passes the eight cells with entries 0..7, in a pattern that repeats
    // every 4 pixels.
    return (m[y & 3][x & 3] + 0.5f) / 16.0f < level;
}

void ditherRect(Canvas& c, float x, float y, float w, float h, Col col, float level) {
    // Floor and ceil bounds include partly covered edge pixels, unlike the centre rule in
    // fillRect.
    int x0 = std::max(0, static_cast<int>(x)), x1 = std::min(c.w, static_cast<int>(std::ceil(x + w)));
    int y0 = std::max(0, static_cast<int>(y)), y1 = std::min(c.h, static_cast<int>(std::ceil(y + h)));
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            if (bayer(xx, yy, level)) c.blend(xx, yy, col);
}

void ditherShade(Canvas& c, float x, float y, float w, float h, Col col, float level) {
    int x0 = std::max(0, static_cast<int>(x)), x1 = std::min(c.w, static_cast<int>(std::ceil(x + w)));
    int y0 = std::max(0, static_cast<int>(y)), y1 = std::min(c.h, static_cast<int>(std::ceil(y + h)));
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
            Col p = c.get(xx, yy);
            // Recolours only existing visible pixels and keeps their alpha, so the silhouette is
            // unchanged.
            if (p.a && bayer(xx, yy, level)) c.set(xx, yy, alpha(col, p.a));
        }
}

void ditherFade(Canvas& c, float y0, float y1, Col col, float level) {
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(c.h, static_cast<int>(y1)); ++y) {
        // The level ramps linearly from 0 at y0, and y1 is exclusive. Example y0=10, y1=20,
        // level=1: row 15 uses 0.5. Chosen pixels move halfway toward col.
        float l = level * (y - y0) / std::max(1.0f, y1 - y0);
        for (int x = 0; x < c.w; ++x) {
            Col p = c.get(x, y);
            if (p.a && bayer(x, y, l)) c.set(x, y, alpha(mix(p, col, 0.5f), p.a));
        }
    }
}

void speckle(Canvas& c, Rng& rng, Col col, float density) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (c.get(x, y).a > 0 && rng.unit() < density) c.set(x, y, alpha(col, c.get(x, y).a));
}

// ---- whole-canvas operations ----------------------------------------------------------------
Canvas mirrored(const Canvas& src) {
    Canvas d(src.w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) d.set(src.w - 1 - x, y, src.get(x, y));
    return d;
}

Canvas flippedV(const Canvas& src) {
    Canvas d(src.w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) d.set(x, src.h - 1 - y, src.get(x, y));
    return d;
}

void blit(Canvas& dst, const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) dst.blend(dx + x, dy + y, src.get(x, y));
}

void copyInto(Canvas& dst, const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) dst.set(dx + x, dy + y, src.get(x, y));
}

void blitXform(Canvas& dst, const Canvas& src, float cx, float cy, float sx, float sy, float angleDeg, float alphaMul,
               Col tint) {
    // A zero scale would divide by zero, so nothing is drawn. A negative scale mirrors the sprite.
    if (sx == 0 || sy == 0) return;
    float ca = std::cos(angleDeg * kDeg), sa = std::sin(angleDeg * kDeg);
    float hw = src.w * 0.5f * std::fabs(sx), hh = src.h * 0.5f * std::fabs(sy);
    // The half-diagonal of the scaled sprite plus one pixel bounds every rotation.
    float rad = std::sqrt(hw * hw + hh * hh) + 1;
    int x0 = std::max(0, static_cast<int>(cx - rad)), x1 = std::min(dst.w - 1, static_cast<int>(cx + rad));
    int y0 = std::max(0, static_cast<int>(cy - rad)), y1 = std::min(dst.h - 1, static_cast<int>(cy + rad));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Maps back from destination to source: each centre is rotated by the angle, divided
            // by the scale and floored, which samples the nearest pixel. Example angle 0, sx=2,
            // src.w=8, dx=3.5: u=5.75, which reads column 5.
            float u = (dx * ca + dy * sa) / sx + src.w * 0.5f;
            float v = (-dx * sa + dy * ca) / sy + src.h * 0.5f;
            int ui = static_cast<int>(std::floor(u)), vi = static_cast<int>(std::floor(v));
            if (!src.in(ui, vi)) continue;
            Col p = src.get(ui, vi);
            if (p.a == 0) continue;
            // A tint channel of 255 leaves that channel unchanged. The alpha is scaled by both
            // alphaMul and the tint alpha.
            p = Col{static_cast<std::uint8_t>(p.r * tint.r / 255), static_cast<std::uint8_t>(p.g * tint.g / 255),
                    static_cast<std::uint8_t>(p.b * tint.b / 255), u8(p.a * alphaMul * tint.a / 255.0f)};
            dst.blend(x, y, p);
        }
}

Canvas resized(const Canvas& src, int w, int h) {
    Canvas d(w, h);
    if (src.w == 0 || src.h == 0) return d;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) d.set(x, y, src.get(x * src.w / w, y * src.h / h));
    return d;
}

Canvas resizedSmooth(const Canvas& src, int w, int h) {
    // Box filter for downscaling (used for the contact sheet's small copy).
    Canvas d(w, h);
    if (src.w == 0 || src.h == 0 || w == 0 || h == 0) return d;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each target pixel averages a source block of at least one pixel.
            int sx0 = x * src.w / w, sx1 = std::max(sx0 + 1, (x + 1) * src.w / w);
            int sy0 = y * src.h / h, sy1 = std::max(sy0 + 1, (y + 1) * src.h / h);
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int yy = sy0; yy < sy1; ++yy)
                for (int xx = sx0; xx < sx1; ++xx) {
                    Col p = src.get(xx, yy);
                    float pa = p.a / 255.0f;
                    // Colour is weighted by alpha, so transparent pixels do not darken edges,
                    // while the output alpha is averaged over all n. Example: two opaque whites
                    // and two empties give white at alpha 128.
                    r += p.r * pa; g += p.g * pa; b += p.b * pa; a += pa;
                    ++n;
                }
            if (a > 0) d.set(x, y, Col{u8(r / a), u8(g / a), u8(b / a), u8(a / n * 255)});
        }
    return d;
}

void recolor(Canvas& c, Col m) {
    // Multiplies every channel, alpha included, truncating toward zero.
    for (Col& p : c.px)
        p = Col{static_cast<std::uint8_t>(p.r * m.r / 255), static_cast<std::uint8_t>(p.g * m.g / 255),
                static_cast<std::uint8_t>(p.b * m.b / 255), static_cast<std::uint8_t>(p.a * m.a / 255)};
}

// Mixes visible pixels toward the colour while keeping their own alpha. Transparent pixels stay
// transparent.
void flash(Canvas& c, Col to, float t) {
    for (Col& p : c.px)
        if (p.a) {
            std::uint8_t a = p.a;
            p = mix(p, to, t);
            p.a = a;
        }
}

void fadeAll(Canvas& c, float m) {
    for (Col& p : c.px) p.a = u8(p.a * m);
}

// brighten 0 keeps the luma, and 1 gives white. For example, luma 51 with brighten 0.5 gives 153.
void greyscale(Canvas& c, float brighten) {
    for (Col& p : c.px) {
        if (!p.a) continue;
        float l = luma(p) / 255.0f;
        l = l + (1 - l) * brighten;
        std::uint8_t v = u8(l * 255);
        p = Col{v, v, v, p.a};
    }
}

int opaqueCount(const Canvas& c) {
    int n = 0;
    for (const Col& p : c.px) n += p.a > 0;
    return n;
}

// ---- motion ---------------------------------------------------------------------------------
namespace motion {
// Returns the fraction of the loop that has passed, or 0 when n is 0 or less.
float phase(int k, int n) { return n > 0 ? static_cast<float>(k) / n : 0; }
// Completes one sine period per n frames. off shifts the start in whole cycles, so 0.25 is a
// quarter period.
float wave(int k, int n, float amp, float off) { return amp * std::sin(2 * kPi * (phase(k, n) + off)); }
// The absolute sine gives two bounces per loop and is never negative.
float bob(int k, int n, float amp) { return amp * std::fabs(std::sin(2 * kPi * phase(k, n))); }
// The legs swing in opposition, and each leg lifts during half the cycle. Example k=0: front=0,
// liftFront=1, liftBack=0, body=1.
Stride walk(int k, int n) {
    float p = 2 * kPi * phase(k, n);
    Stride s;
    s.front = std::sin(p);
    s.back = -std::sin(p);
    s.liftFront = std::max(0.0f, std::cos(p));
    s.liftBack = std::max(0.0f, -std::cos(p));
    s.body = std::fabs(std::cos(p));
    return s;
}
float flap(int k, int n) { return std::cos(2 * kPi * phase(k, n)); }
Squash squash(int k, int n, float amount) {
    float s = std::sin(2 * kPi * phase(k, n)) * amount;
    // The y scale is the reciprocal of the x scale, so the area is preserved. Example amount 0.2
    // at quarter phase: (1.2, 0.833).
    return Squash{1 + s, 1 / (1 + s)};
}
float spin(int k, int n, float turns) { return 360.0f * turns * phase(k, n); }
// Reaches exactly 1 on the last frame of a non-looping run, and returns 1 when n is 1 or less.
// Example n=5, k=2: 0.5.
float once(int k, int n) { return n > 1 ? static_cast<float>(k) / (n - 1) : 1.0f; }
float easeOut(float t) { return 1 - (1 - t) * (1 - t); }
float easeIn(float t) { return t * t; }

void burst(Canvas& c, float t, std::uint64_t seed, int count, float cx, float cy, float maxR, float size, Col col,
           Col col2) {
    // Reseeding with the same seed on every call gives the same particles each frame, so only t
    // moves them. Each particle draws three range values and one unit value in a fixed order.
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        float a = rng.range(0, 2 * kPi), sp = rng.range(0.45f, 1.0f), sz = size * rng.range(0.6f, 1.2f);
        float d = easeOut(t) * maxR * sp;
        // The radius shrinks to 40% at t=1, and particles with a radius of 0.3 or less are
        // skipped. The colour drifts toward col2 as t grows.
        float r = sz * (1 - t * 0.6f);
        Col cc = mix(col, col2, rng.unit() * 0.6f + t * 0.4f);
        if (r > 0.3f) fillCircle(c, cx + std::cos(a) * d, cy + std::sin(a) * d, std::max(r, 0.6f), cc);
    }
}

// Value noise: each integer lattice point gets a hashed value in [0,1) from the seed and its
// coordinates, and points between are blended, so the result is continuous and repeatable.
float noise(float x, float y, std::uint64_t seed) {
    auto at = [seed](int ix, int iy) {
        std::uint64_t z = seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint32_t>(ix) * 0xBF58476D1CE4E5B9ULL +
                          static_cast<std::uint32_t>(iy) * 0x94D049BB133111EBULL;
        z = (z ^ (z >> 31)) * 0xD6E8FEB86659FD93ULL;
        z ^= z >> 32;
        return static_cast<float>(z & 0xFFFFFF) / 16777216.0f;
    };
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float u = x - fx, v = y - fy;
    // The smoothstep 3u²-2u³ has zero slope at the lattice points, which avoids visible creases.
    u = u * u * (3 - 2 * u);
    v = v * v * (3 - 2 * v);
    float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    // Expanded bilinear blend: at u=v=0 it returns a, and at u=1, v=0 it returns b.
    return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

void puffs(Canvas& c, float t, std::uint64_t seed, int count, float cx, float cy, float spread, float size, Col col) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        float ox = rng.range(-spread, spread), oy = rng.range(-spread * 0.5f, spread * 0.5f);
        // Puffs rise by t*spread and grow from 0.6 to 1.2 times their size, while alpha falls to
        // 30%. For example, an alpha of 200 becomes 60 at t=1.
        float r = size * rng.range(0.6f, 1.1f) * (0.6f + 0.6f * t);
        Col cc = alpha(col, static_cast<int>(col.a * (1 - t * 0.7f)));
        fillCircle(c, cx + ox, cy + oy - t * spread, r, cc);
    }
}
}  // namespace motion

// Darkens or lightens each edge pixel from its own colour, counting a pixel as solid when its
// alpha is above 100 and checking 1-pixel neighbours, diagonals included. The shadow side wins
// when both sides apply.
void rimLight(Canvas& c, float lit, float shade) {
    Canvas src = c;
    auto solid = [&](int x, int y) { return src.get(x, y).a > 100; };
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            Col p = src.get(x, y);
            if (p.a <= 100) continue;
            if (!solid(x + 1, y + 1) || !solid(x + 1, y) || !solid(x, y + 1)) c.set(x, y, darker(p, shade));
            else if (!solid(x - 1, y - 1) || !solid(x - 1, y) || !solid(x, y - 1)) c.set(x, y, lighter(p, lit));
        }
}

}  // namespace makedata
