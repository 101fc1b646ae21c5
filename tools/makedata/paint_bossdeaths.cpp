// The bosses' deaths: each boss comes apart in a way of its own (ice shatters, discs spin away,
// a top wobbles and breaks, space implodes then scatters stars, fire rises, slime melts, bats
// scatter, spores burst, shell plates bounce). The game tints them, so the pieces are painted in
// light greys lit from the top left with a dark outline, which keeps their form under any tint.
#include <algorithm>
#include <cmath>

#include "tools/makedata/painters.h"

namespace makedata {

namespace {

using motion::kPi;

constexpr Col kW = rgb(255, 255, 255);
constexpr Col kL = rgb(222, 222, 222);
constexpr Col kM = rgb(186, 186, 186);
constexpr Col kD = rgb(128, 128, 128);
constexpr Col kInk = rgb(58, 58, 62);
// The ramp's slots are dark, mid, light and highlight, so `shadeRim` gives kW to rims facing
// up-left and kD to rims facing down-right, which keeps every piece lit from the top left.
const Ramp kRamp{kD, kM, kW, kW};

// Degrees to radians, e.g. 90 gives pi/2.
float rad(float deg) { return deg * kPi / 180; }

// A polygon turned by `deg` about (cx, cy) and scaled.
void shapeAt(Canvas& c, const std::vector<V2>& pts, float cx, float cy, float scale, float deg, Col col) {
    // Each point is turned about the origin of its own design coordinates, then scaled, then moved
    // to (cx, cy). For example, (0, -7) turned by 90 degrees becomes (7, 0), and at scale 2 it
    // lands at (cx + 14, cy).
    float ca = std::cos(rad(deg)), sa = std::sin(rad(deg));
    std::vector<V2> q;
    for (const V2& p : pts) q.push_back({cx + (p.x * ca - p.y * sa) * scale, cy + (p.x * sa + p.y * ca) * scale});
    fillPolygon(c, q, col);
}

// Solid pieces drawn flat into a layer get their light, shade and outline here.
void finishPieces(Canvas& dst, Canvas& layer) {
    // The rim width grows with the cell: at least 1, and 4 on a 192-wide cell. Shading runs before
    // outlining so the new ink pixels are not themselves shaded, and only then does the layer go
    // onto dst.
    shadeRim(layer, kRamp, std::max(1, layer.w / 48));
    outline(layer, kInk);
    blit(dst, layer, 0, 0);
}

// Thins a layer away by dithering as `fade` goes from 0 to 1.
void ditherAway(Canvas& c, float fade) {
    if (fade <= 0) return;
    // Capping the dither level leaves part of each piece standing even on the final cell.
    fade = std::min(fade, 0.7f);  // the last cell still shows its remains
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (bayer(x, y, fade)) c.set(x, y, Col{});
}

// A plus-shaped sparkle with arm half-length l and thickness th, both at least one pixel. For
// example, size 6 gives a 12x2 bar crossed with a 2x12 bar centred on (x, y).
void glint(Canvas& c, float x, float y, float size, Col col) {
    float l = std::max(1.0f, size), th = std::max(1.0f, size / 3);
    fillRect(c, x - l, y - th / 2, 2 * l, th, col);
    fillRect(c, x - th / 2, y - l, th, 2 * l, col);
}

// Three strokes 60 degrees apart through the centre give six arms. Stroke width is r/4, but never
// under one pixel.
void snowflake(Canvas& c, float x, float y, float r, float rot, Col col) {
    for (int i = 0; i < 3; ++i) {
        float a = rad(rot + i * 60);
        line(c, x - std::cos(a) * r, y - std::sin(a) * r, x + std::cos(a) * r, y + std::sin(a) * r, std::max(1.0f, r / 4), col);
    }
}

void iceman(Canvas& c, float t, float s, float cx, float cy) {
    // A fresh layer for each cell. The fixed seed makes every cell draw the same shard angles,
    // speeds and snowflake spots, so the pieces follow steady paths from cell to cell.
    Canvas L(c.w, c.h);
    Rng rng(seedOf(62, 189));
    if (t < 0.3f) {  // the frozen block cracks
        // u runs from 0 to 1 over the crack phase, so the five cracks grow to 17 design units.
        float u = t / 0.3f;
        shapeAt(L, {{-12, -16}, {10, -18}, {16, -2}, {12, 16}, {-10, 18}, {-17, 2}}, cx, cy, s, 0, kM);
        finishPieces(c, L);
        for (int i = 0; i < 5; ++i) {
            float a = rad(i * 72 + 20), l = 17 * u * s;
            line(c, cx, cy, cx + std::cos(a) * l, cy + std::sin(a) * l, std::max(1.0f, s), kInk);
        }
        glint(c, cx - 7 * s, cy - 9 * s, (2 + 4 * u) * s, kW);
        return;
    }
    // The shatter phase is renormalised: t 0.3 maps to 0 and t 1 maps to 1.
    float u = (t - 0.3f) / 0.7f;
    for (int i = 0; i < 11; ++i) {
        // Eleven shards evenly spaced with a jitter of up to 12 degrees. Each flies out along an
        // eased path and shrinks to 60% of its size by the end.
        float a = rad(i * 360.0f / 11 + rng.range(-12, 12)), sp = rng.range(0.6f, 1.0f);
        float d = (4 + 24 * motion::easeOut(u) * sp) * s;
        float sc = s * rng.range(0.8f, 1.3f) * (1 - 0.4f * u);
        shapeAt(L, {{0, -7}, {2.5f, 0}, {0, 6}, {-2.5f, 0}}, cx + std::cos(a) * d, cy + std::sin(a) * d, sc,
                rng.range(0, 180) + u * rng.range(200, 400), kL);
    }
    // Thinning starts at u 0.55 and reaches the 0.7 cap at u 0.9, since (0.9 - 0.55) * 2 = 0.7.
    ditherAway(L, std::max(0.0f, u - 0.55f) * 2);
    finishPieces(c, L);
    for (int i = 0; i < 7; ++i) {
        // Flake spots lie in the 64-unit frame, not around (cx, cy), and drift 14 units down. The
        // dither level falls from 0.86 at u 0.2 to 0.3 at u 1, so flakes drop out one by one.
        float x = rng.range(10, 54) * s, y = (rng.range(8, 40) + u * 14) * s;
        if (u > 0.2f && bayer(i, i * 3, 1 - u * 0.7f)) snowflake(c, x, y, 2.5f * s, u * 90 + i * 20, kW);
    }
    // Smoke shows only in the first 35% of the shatter, with its own time stretched over that
    // span.
    if (u < 0.35f) motion::puffs(c, u / 0.35f, seedOf(62, 189, 2), 5, cx, cy, 12 * s, 7 * s, rgb(240, 240, 240, 150));
}

void frisbee(Canvas& c, float t, float s, float cx, float cy) {
    Canvas L(c.w, c.h);
    for (int i = 0; i < 6; ++i) {
        // Six discs 60 degrees apart turn 260 degrees around the centre over the whole death.
        // Their distance eases out from 3 to 28 units, and y is squashed to 0.85 so the spread
        // looks tilted.
        float a = rad(i * 60 + t * 260), d = (3 + 25 * motion::easeOut(t)) * s;
        float x = cx + std::cos(a) * d, y = cy + std::sin(a) * d * 0.85f;
        float flip = std::fabs(std::cos((t * 5 + i * 0.3f) * kPi));  // the disc turning over in flight
        // The disc's half-height swings between 0.25 and 0.85 of its width as it turns over, but
        // stays at least 1.2 units.
        float rx = 6.5f * s * (1 - 0.35f * t), ry = std::max(1.2f * s, rx * (0.25f + 0.6f * flip));
        fillEllipse(L, x, y, rx, ry, kL, i * 20.0f);
    }
    // The discs start thinning at t 0.7 and hit the cap at about t 0.93.
    ditherAway(L, std::max(0.0f, t - 0.7f) * 3);
    finishPieces(c, L);
    for (int i = 0; i < 6; ++i) {  // speed lines behind each disc
        float a = rad(i * 60 + t * 260), d = (3 + 25 * motion::easeOut(t)) * s;
        // No trail while a disc is still near the centre or after t 0.8. Each trail is a 30-degree
        // arc lagging 10 to 40 degrees behind its disc.
        if (d < 8 * s || t > 0.8f) continue;
        arc(c, cx, cy, d, std::max(1.0f, s), (i * 60 + t * 260) - 40, (i * 60 + t * 260) - 10, kW);
        (void)a;
    }
    // A shockwave ring grows from 6 to 16 units over the first quarter.
    if (t < 0.25f) ring(c, cx, cy, (6 + 40 * t) * s, std::max(1.0f, 2 * s), kW);
}

void spinna(Canvas& c, float t, float s, float cx, float cy) {
    Canvas L(c.w, c.h);
    if (t < 0.45f) {  // the top wobbles, leaning further each turn
        // sin(6 pi u) gives three wobbles, and the factor u makes the lean grow to 30 degrees. The
        // cone and its stem share the pivot and angle, so they stay joined.
        float u = t / 0.45f, tilt = std::sin(u * 6 * kPi) * 30 * u;
        shapeAt(L, {{-13, -6}, {13, -6}, {9, 2}, {0, 14}, {-9, 2}}, cx, cy + 4 * s, s, tilt, kM);
        shapeAt(L, {{-2, -12}, {2, -12}, {2, -6}, {-2, -6}}, cx, cy + 4 * s, s, tilt, kL);
        finishPieces(c, L);
        // Three arcs 120 degrees apart make two full turns (720 degrees) during the wobble.
        for (int i = 0; i < 3; ++i) arc(c, cx, cy + 4 * s, (17 + i * 4) * s, std::max(1.0f, s), u * 720 + i * 120, u * 720 + i * 120 + 60, kW);
        return;
    }
    float u = (t - 0.45f) / 0.55f;
    Rng rng(seedOf(62, 191));
    for (int i = 0; i < 8; ++i) {  // wedges flung out along a spiral
        // Eight wedges 45 degrees apart swing 300 degrees along the spiral while each spins 600
        // degrees. Alternate wedges use kL and kM.
        float a = rad(i * 45 + u * 300), d = (5 + 24 * motion::easeOut(u)) * s;
        shapeAt(L, {{-5, -3}, {5, -3}, {0, 6}}, cx + std::cos(a) * d, cy + std::sin(a) * d, s * (1.2f - 0.4f * u),
                u * 600 + i * 40, i % 2 ? kL : kM);
    }
    ditherAway(L, std::max(0.0f, u - 0.6f) * 2.5f);
    finishPieces(c, L);
    for (int i = 0; i < 2; ++i) arc(c, cx, cy, (8 + 20 * u) * s, std::max(1.0f, s), u * 400 + i * 180, u * 400 + i * 180 + 90, kW);
}

void spzman(Canvas& c, float t, float s, float cx, float cy) {
    if (t < 0.35f) {  // space folds in on the spot
        // The outer ring shrinks from 28 units as easeIn(u) grows, while the white core grows from
        // 2 to 5 units.
        float u = t / 0.35f, r = (28 - 24 * motion::easeIn(u)) * s;
        ring(c, cx, cy, r, std::max(1.0f, 2 * s), kL);
        ring(c, cx, cy, r * 0.7f, std::max(1.0f, s), kM);
        for (int i = 0; i < 8; ++i) {
            float a = rad(i * 45 + u * 90);
            fillRect(c, cx + std::cos(a) * r * 1.1f - s, cy + std::sin(a) * r * 1.1f - s, 2 * s, 2 * s, kW);
        }
        fillCircle(c, cx, cy, (2 + 3 * u) * s, kW);
        return;
    }
    float u = (t - 0.35f) / 0.65f;
    Canvas L(c.w, c.h);
    Rng rng(seedOf(62, 192));
    for (int i = 0; i < 9; ++i) {
        // Nine stars 40 degrees apart. Their outer radius shrinks from 4.5 to 3 units while the
        // inner radius stays 1.9, so the points get blunter.
        float a = rad(i * 40 + rng.range(-10, 10)), d = (4 + 25 * motion::easeOut(u) * rng.range(0.6f, 1.0f)) * s;
        star(L, cx + std::cos(a) * d, cy + std::sin(a) * d, (4.5f - 1.5f * u) * s, 1.9f * s, 5, u * 200 + i * 30, kL);
    }
    ditherAway(L, std::max(0.0f, u - 0.6f) * 2.5f);
    finishPieces(c, L);
    // A flash at the start of the scatter: by u 0.3 the glint has shrunk from 14 to 5 units and
    // the ring has grown from 6 to 24.
    if (u < 0.3f) {
        glint(c, cx, cy, (14 - 30 * u) * s, kW);
        ring(c, cx, cy, (6 + 60 * u) * s, std::max(1.0f, 2 * s), kW);
    }
    for (int i = 0; i < 6; ++i)
        if (std::sin((u * 4 + i * 0.37f) * 2 * kPi) > 0.3f) glint(c, rng.range(8, 56) * s, rng.range(8, 56) * s, 2 * s, kW);
}

void pyro(Canvas& c, float t, float s, float cx, float cy, int k) {
    // Everything in this painter stands on a floor 20 units below the centre.
    float ground = cy + 20 * s;
    Rng rng(seedOf(62, 193));
    if (t < 0.75f) {  // a column of flame rising off the spot
        // The flame column is 16 units tall at each end of the phase and peaks at 42 units at u
        // 0.5.
        float u = t / 0.75f, hgt = (16 + 26 * std::sin(u * kPi)) * s;
        for (int i = 0; i < 5; ++i) {
            // The noise is sampled at the cell index k, not at t, so the flicker changes on every
            // cell. The middle tongue is full height, odd-numbered ones 0.75, the ends 0.5, and
            // each is then scaled by 0.8 to 1.2.
            float x = cx + (i - 2) * 6 * s, fl = motion::noise(i * 1.3f, k * 0.8f, seedOf(62, 193, 4));
            float h = hgt * (i == 2 ? 1.0f : (i % 2 ? 0.75f : 0.5f)) * (0.8f + 0.4f * fl);
            float w = 5 * s;
            fillPolygon(c, {{x - w, ground}, {x - w * 0.6f, ground - h * 0.5f}, {x + (fl - 0.5f) * 4 * s, ground - h},
                            {x + w * 0.6f, ground - h * 0.45f}, {x + w, ground}}, kD);
            fillPolygon(c, {{x - w * 0.6f, ground}, {x, ground - h * 0.7f}, {x + w * 0.6f, ground}}, kL);
            fillPolygon(c, {{x - w * 0.3f, ground}, {x, ground - h * 0.35f}, {x + w * 0.3f, ground}}, kW);
        }
    } else {
        float u = (t - 0.75f) / 0.25f;
        Canvas L(c.w, c.h);
        // Afterwards five smoke balls rise by 16 units and swell, with odd balls 5 units higher.
        // They come pre-shaded by `ball`, so only the outline is added.
        for (int i = 0; i < 5; ++i) ball(L, cx + (i - 2) * 6 * s, ground - (6 + 16 * u + (i % 2) * 5) * s, (5 + 2 * u) * s, ramp(kM));
        ditherAway(L, u * 0.8f);
        outline(L, kInk);
        blit(c, L, 0, 0);
    }
    for (int i = 0; i < 9; ++i) {  // embers rising and swaying
        // Each ember has a fixed random phase and cycles 1.5 times over the death. It climbs 46
        // units and is white in the first half of its life.
        float life = std::fmod(rng.unit() + t * 1.5f, 1.0f);
        float x = cx + rng.range(-16, 16) * s + std::sin(life * 6 + i) * 2 * s, y = ground - life * 46 * s;
        fillRect(c, x, y, std::max(1.0f, 1.5f * s), std::max(1.0f, 1.5f * s), life < 0.5f ? kW : kM);
    }
}

void zombo(Canvas& c, float t, float s, float cx, float cy) {
    Canvas L(c.w, c.h);
    float ground = cy + 18 * s;
    float melt = motion::easeIn(t);
    // With melt at 1, the body drops from 26 to 4 units tall and widens from 12 to 26.
    float h = (26 - 22 * melt) * s, w = (12 + 14 * melt) * s;
    fillEllipse(L, cx, ground - h / 2, w, h / 2 + 2 * s, kM);  // the body sagging into a puddle
    fillEllipse(L, cx, ground, w * 1.15f, (3 + 2 * melt) * s, kM);
    for (int i = 0; i < 4; ++i) {  // drips down the sides
        float x = cx + (i - 1.5f) * w * 0.5f, len = (4 + 8 * std::sin(t * kPi + i)) * s;
        fillRect(L, x - 1.2f * s, ground - h * 0.5f, 2.4f * s, len + h * 0.3f, kM);
        fillCircle(L, x, ground - h * 0.2f + len, 1.8f * s, kM);
    }
    finishPieces(c, L);
    // The eyes shrink with (1 - t). They are drawn onto c after the layer, so they get no outline.
    if (t < 0.6f) {  // the face going under
        float ey = ground - h * 0.65f;
        fillCircle(c, cx - 4 * s, ey, 2.2f * s * (1 - t), kInk);
        fillCircle(c, cx + 4 * s, ey, 2.2f * s * (1 - t), kInk);
    }
    Rng rng(seedOf(62, 194));
    for (int i = 0; i < 5; ++i) {  // bubbles popping on the surface
        // Each bubble rises 6 units over two cycles during the death. It grows as a ring until
        // life 0.8, then pops as a glint.
        float life = std::fmod(rng.unit() + t * 2, 1.0f), x = cx + rng.range(-0.8f, 0.8f) * w, y = ground - h * 0.5f - life * 6 * s;
        if (life < 0.8f) ring(c, x, y, (1.5f + 2 * life) * s, std::max(1.0f, s), kW);
        else glint(c, x, y, 2.5f * s, kW);
    }
}

void batty(Canvas& c, float t, float s, float cx, float cy, int k) {
    Canvas L(c.w, c.h);
    Rng rng(seedOf(62, 195));
    for (int i = 0; i < 7; ++i) {
        // Seven bats fan out 51 degrees apart, starting straight up, and the whole flock drifts 6
        // units upward.
        float a = rad(i * 51 + rng.range(-15, 15) - 90), sp = rng.range(0.6f, 1.0f);
        float d = (2 + 28 * motion::easeOut(t) * sp) * s;
        float x = cx + std::cos(a) * d, y = cy + std::sin(a) * d - t * 6 * s;
        // Wings flip between up (1) and down (-0.6) every cell. Neighbouring bats use opposite
        // strokes because of the + i.
        float up = ((k + i) % 2) ? 1.0f : -0.6f, sc = s * (1.1f - 0.3f * t);
        fillEllipse(L, x, y, 2.8f * sc, 3.2f * sc, kM);  // body
        fillPolygon(L, {{x - 2 * sc, y}, {x - 9 * sc, y - 5 * up * sc}, {x - 7 * sc, y + 1 * sc}, {x - 4 * sc, y + 2.5f * sc}}, kL);
        fillPolygon(L, {{x + 2 * sc, y}, {x + 9 * sc, y - 5 * up * sc}, {x + 7 * sc, y + 1 * sc}, {x + 4 * sc, y + 2.5f * sc}}, kL);
        fillTriangle(L, {x - 2 * sc, y - 2 * sc}, {x - 0.5f * sc, y - 2 * sc}, {x - 1.8f * sc, y - 5 * sc}, kM);  // ears
        fillTriangle(L, {x + 2 * sc, y - 2 * sc}, {x + 0.5f * sc, y - 2 * sc}, {x + 1.8f * sc, y - 5 * sc}, kM);
    }
    ditherAway(L, std::max(0.0f, t - 0.7f) * 3);
    finishPieces(c, L);
    if (t < 0.3f) motion::puffs(c, t / 0.3f, seedOf(62, 195, 1), 6, cx, cy, 10 * s, 7 * s, rgb(200, 200, 200, 180));
}

void mushee(Canvas& c, float t, float s, float cx, float cy) {
    Canvas L(c.w, c.h);
    Rng rng(seedOf(62, 196));
    if (t < 0.2f) {  // the cap swells
        float u = t / 0.2f;
        // The cap swells from 14x9 to 18x12 units before it bursts.
        fillEllipse(L, cx, cy, (14 + 4 * u) * s, (9 + 3 * u) * s, kL);
        fillRect(L, cx - 5 * s, cy + 6 * s, 10 * s, 12 * s, kM);
        for (int i = 0; i < 4; ++i) fillCircle(L, cx + (i - 1.5f) * 7 * s, cy - 3 * s - (i % 2) * 3 * s, 2.2f * s, kD);
        finishPieces(c, L);
        return;
    }
    float u = (t - 0.2f) / 0.8f;
    for (int i = 0; i < 6; ++i) {  // pieces of the cap thrown up and falling back
        // The pieces fan out from -150 to -30 degrees, which is upward since screen y points down.
        // The 30u² term pulls them back. For example, a piece at -90 degrees with v 20 ends 10
        // units below where it started.
        float a = rad(-150 + i * 24), v = rng.range(18, 26);
        float x = cx + std::cos(a) * v * u * s, y = cy + (std::sin(a) * v * u + 30 * u * u) * s;
        shapeAt(L, {{-5, 2}, {-3, -3}, {3, -3}, {5, 2}}, x, y, s, u * 300 * (i % 2 ? 1 : -1), kL);
    }
    ditherAway(L, std::max(0.0f, u - 0.6f) * 2.5f);
    finishPieces(c, L);
    // The second spore ring runs 0.3 behind the first. Each ring shows while its v is between 0
    // and 1, spreading from 6 to 30 units as its dots shrink. At u 0.5, for example, v is 0.7 and
    // 0.4.
    for (int q = 0; q < 2; ++q)  // rings of spores
        if (u * 1.4f - q * 0.3f > 0 && u * 1.4f - q * 0.3f < 1) {
            float v = u * 1.4f - q * 0.3f, r = (6 + 24 * v) * s;
            for (int i = 0; i < 14; ++i) {
                float a = rad(i * 360.0f / 14 + q * 13);
                fillCircle(c, cx + std::cos(a) * r, cy + std::sin(a) * r, std::max(1.0f, (2 - v) * s), kW);
            }
        }
}

void rollo(Canvas& c, float t, float s, float cx, float cy) {
    Canvas L(c.w, c.h);
    float ground = cy + 18 * s;
    if (t < 0.2f) {  // the shell cracks
        float u = t / 0.2f;
        fillCircle(L, cx, cy + 4 * s, 13 * s, kM);
        finishPieces(c, L);
        line(c, cx - 10 * s, cy, cx + 10 * s * u, cy + 6 * s, std::max(1.0f, s), kInk);
        line(c, cx, cy - 8 * s, cx - 3 * s, cy + 14 * s * u, std::max(1.0f, s), kInk);
        return;
    }
    float u = (t - 0.2f) / 0.8f;
    Rng rng(seedOf(62, 197));
    for (int i = 0; i < 7; ++i) {  // plates that fly, land and bounce once
        // Plates are spread across -24 to 24 units of horizontal travel. They finish that travel
        // at u 0.625, when tt reaches 1.
        float dir = (i - 3) * 8.0f + rng.range(-2, 2), vy = rng.range(60, 90);
        float x = cx + dir * std::min(1.0f, u * 1.6f) * s;
        float tt = u * 1.6f, y;
        // vy*tt - vy*tt² is a parabola that is 0 at tt 0 and tt 1 and peaks at vy/4 at tt 0.5,
        // which is 15 to 22.5 units.
        if (tt < 1) y = ground - 8 * s - (vy * tt - vy * tt * tt) * s;
        else y = ground - 3 * s - std::max(0.0f, std::sin((tt - 1) * kPi * 1.6f)) * 4 * s;
        shapeAt(L, {{-5, -2}, {5, -2}, {4, 3}, {-4, 3}}, x, y, s * 1.3f, tt < 1 ? tt * 500 + i * 60 : i * 60.0f, i % 2 ? kL : kM);
    }
    // Thinning starts at u 0.75 and reaches the cap at about u 0.93.
    ditherAway(L, std::max(0.0f, u - 0.75f) * 4);
    finishPieces(c, L);
    if (u < 0.25f) motion::puffs(c, u / 0.25f, seedOf(62, 197, 1), 5, cx, ground - 6 * s, 12 * s, 6 * s, rgb(210, 210, 210, 170));
}

}  // namespace

void bossDeathCell(Canvas& c, int strip, int k, int n) {
    // t is 0 on the first cell and 1 on the last. s makes the painters' design units a 64-unit
    // box, so a 128-pixel cell gives s = 2.
    float t = motion::once(k, n);
    float s = c.w / 64.0f, cx = c.w / 2.0f, cy = c.h / 2.0f;
    // Strips 189 to 196 each pick a boss, and any other strip gets the shell plates. Only pyro and
    // batty also need the raw cell index k.
    switch (strip) {
        case 189: iceman(c, t, s, cx, cy); break;
        case 190: frisbee(c, t, s, cx, cy); break;
        case 191: spinna(c, t, s, cx, cy); break;
        case 192: spzman(c, t, s, cx, cy); break;
        case 193: pyro(c, t, s, cx, cy, k); break;
        case 194: zombo(c, t, s, cx, cy); break;
        case 195: batty(c, t, s, cx, cy, k); break;
        case 196: mushee(c, t, s, cx, cy); break;
        default: rollo(c, t, s, cx, cy); break;
    }
}

}  // namespace makedata
