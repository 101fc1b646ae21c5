// Effects: explosions, bursts, rings, clouds, sparks, the overlays drawn over the hero and the
// boss deaths. Effects that the game tints at run time are painted in white and grey so the
// tint gives them their colour.
#include <algorithm>
#include <cmath>

#include "tools/makedata/painters.h"

namespace makedata {

namespace {

using namespace pal;
using motion::kPi;

constexpr Col kW = rgb(255, 255, 255);
constexpr Col kG = rgb(190, 190, 190);

// Five bands from the hottest to the coolest, then the smoke they leave.
struct Heat {
    Col core, hot, warm, rim, smoke, smokeDark;
};
constexpr Heat kFire{rgb(255, 252, 228), rgb(255, 222, 90), rgb(250, 142, 40), rgb(196, 58, 36), rgb(132, 120, 118),
                     rgb(78, 68, 74)};
constexpr Heat kWhiteFire{rgb(255, 255, 255), rgb(238, 238, 238), rgb(212, 212, 212), rgb(166, 166, 166),
                          rgb(150, 150, 150), rgb(104, 104, 104)};

// A pixel explosion over t in 0..1: a white flash with rays, a lumpy fireball whose hot core
// shrinks into cooler bands, then smoke that breaks up into holes and drifts up. Every pixel
// takes one colour of the band table, so it reads crisp at the large sizes it is drawn.
void explosion(Canvas& c, float t, std::uint64_t seed, const Heat& h) {
    const float w = static_cast<float>(c.w), cx = w / 2, cy = c.h / 2.0f;
    const float R = w * (0.2f + 0.3f * motion::easeOut(std::min(1.0f, t * 1.6f)));
    const float lump = std::max(2.0f, w / 8);
    const float rise = t * t * w * 0.08f;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy + rise;
            float d = std::sqrt(dx * dx + dy * dy) / R;
            float n = motion::noise(x / lump, y / lump, seed + static_cast<std::uint64_t>(t * 4));
            float v = 1 - d + (n - 0.5f) * 0.55f;  // > 0 inside the cloud
            if (v <= 0) continue;
            float heat = (1 - d) * 1.35f + (n - 0.5f) * 0.5f - t * 1.0f;  // cools from the rim inwards
            Col col;
            if (heat > 0.95f) col = h.core;
            else if (heat > 0.62f) col = h.hot;
            else if (heat > 0.32f) col = h.warm;
            else if (heat > 0.08f) col = h.rim;
            else {
                // smoke: thins into holes as it ages
                float hole = motion::noise(x / (lump * 0.7f), y / (lump * 0.7f), seed + 7);
                if (hole < (t - 0.3f) * 1.3f + 0.15f || v < 0.12f) continue;
                col = v > 0.35f ? h.smoke : h.smokeDark;
            }
            c.set(x, y, col);
        }
    if (t < 0.3f) {  // the first flash: rays
        float len = w * 0.42f;
        for (int i = 0; i < 8; ++i) {
            float a = (i * 45 + 22.5f) * kPi / 180, l = len * (i % 2 ? 0.65f : 1.0f);
            line(c, cx + std::cos(a) * R * 0.5f, cy + std::sin(a) * R * 0.5f, cx + std::cos(a) * l, cy + std::sin(a) * l,
                 std::max(1.0f, w / 40), h.hot);
        }
        fillCircle(c, cx, cy, R * 0.45f, h.core);
    }
    // embers flying out, square like the pixels they are made of
    Rng rng(seed + 3);
    for (int i = 0; i < 10; ++i) {
        float a = rng.range(0, 2 * kPi), sp = rng.range(0.7f, 1.2f);
        float d = (0.25f + 0.6f * motion::easeOut(t) * sp) * w * 0.5f;
        float sz = std::max(1.0f, w / 32 * (t < 0.6f ? 2 : 1));
        if (t > 0.9f && i % 2) continue;
        fillRect(c, cx + std::cos(a) * d - sz / 2, cy + std::sin(a) * d - sz / 2 - rise * 0.5f, sz, sz,
                 t < 0.5f ? h.hot : h.warm);
    }
}

// A shock ring over t: a bright leading edge with a darker band behind it that breaks into
// dashes as it spreads and fades.
void ringWave(Canvas& c, float t, Col col, float thick = 4, std::uint64_t seed = 1) {
    const float w = static_cast<float>(c.w), cx = w / 2, cy = c.h / 2.0f, s = w / 64;
    const float r = (5 + 25 * motion::easeOut(t)) * s;
    const float th = std::max(1.5f, thick * s * (1 - t * 0.6f));
    Col edge = lighter(col, 0.6f), band = col, trail = darker(col, 0.35f);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::sqrt(dx * dx + dy * dy);
            float in = r - d;  // 0 at the leading edge, growing inwards
            if (in < 0 || in > th * 2.2f) continue;
            float a = std::atan2(dy, dx);
            float gap = motion::noise(a * 3 + 10, t * 3, seed);
            if (gap < t * 0.75f - 0.1f) continue;  // the ring breaks up as it fades
            Col p = in < th * 0.45f ? edge : (in < th ? band : trail);
            if (in >= th && !bayer(x, y, 0.6f - t * 0.4f)) continue;
            c.set(x, y, p);
        }
}

// A crisp four-pointed glint: a plus sign with a bright centre.
void glint(Canvas& c, float x, float y, float size, Col col) {
    float l = std::max(1.0f, size), th = std::max(1.0f, size / 3);
    fillRect(c, x - l, y - th / 2, 2 * l, th, col);
    fillRect(c, x - th / 2, y - l, th, 2 * l, col);
    fillRect(c, x - th / 2, y - th / 2, th, th, pal::white);
}

void sparkles(Canvas& c, float t, std::uint64_t seed, int count, Col col) {
    Rng rng(seed);
    float s = c.w / 64.0f;
    for (int i = 0; i < count; ++i) {
        float x = rng.range(6, 58) * s, y = rng.range(6, 58) * s, ph = rng.unit();
        float v = std::fabs(std::sin(2 * kPi * (t + ph)));
        if (v > 0.25f) glint(c, x, y, (1.5f + 3.5f * v) * s, col);
    }
}

// Round puffs of smoke lit from the top left, outlined, and eaten by holes as `fade` grows.
void smokePuffs(Canvas& c, float t, std::uint64_t seed, int count, float cx, float cy, float spread, float size,
                Col base, float fade) {
    Canvas layer(c.w, c.h);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        float a = rng.range(0, 2 * kPi), d = spread * (0.25f + 0.75f * motion::easeOut(t)) * rng.range(0.4f, 1.0f);
        float r = size * rng.range(0.7f, 1.1f) * (0.75f + 0.45f * t);
        ball(layer, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8f - t * spread * 0.35f, r, ramp(base));
    }
    if (fade > 0) {
        float cell = std::max(2.0f, c.w / 10.0f);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (motion::noise(x / cell, y / cell, seed + 5) < fade) layer.set(x, y, Col{});
    }
    if (c.w >= 24) outline(layer, darker(base, 0.75f));
    blit(c, layer, 0, 0);
}

// A flame tongue standing on (x, y), pointing up: rim, body and a hot core.
void tongue(Canvas& c, float x, float y, float w, float h, float lean, Col rim, Col body, Col core) {
    fillPolygon(c, {{x - w, y}, {x - w * 0.7f, y - h * 0.45f}, {x + lean, y - h}, {x + w * 0.7f, y - h * 0.4f}, {x + w, y}}, rim);
    fillPolygon(c, {{x - w * 0.65f, y}, {x + lean * 0.6f, y - h * 0.7f}, {x + w * 0.65f, y}}, body);
    fillPolygon(c, {{x - w * 0.35f, y}, {x + lean * 0.3f, y - h * 0.38f}, {x + w * 0.35f, y}}, core);
    fillEllipse(c, x, y, w, w * 0.45f, body);
}

// A small rune: a few strokes picked from a 3 x 3 grid by the seed.
void rune(Canvas& c, float x, float y, float size, std::uint64_t seed, Col col) {
    Rng rng(seed);
    float th = std::max(1.0f, size / 4);
    int strokes = 3;
    int px = rng.irange(0, 2), py = rng.irange(0, 2);
    for (int i = 0; i < strokes; ++i) {
        int nx = rng.irange(0, 2), ny = rng.irange(0, 2);
        if (nx == px && ny == py) nx = 2 - px;
        line(c, x + (px - 1) * size / 2, y + (py - 1) * size / 2, x + (nx - 1) * size / 2, y + (ny - 1) * size / 2, th, col);
        px = nx;
        py = ny;
    }
}

void flames(Canvas& c, int k, int n, float height, Col a, Col b) {
    Pen p(c, 16);
    Rng rng(seedOf(61, k));
    float f = motion::wave(k, n, 1);
    for (int i = 0; i < 3; ++i) {
        float x = 3.5f + i * 4.5f, h = height * rng.range(0.7f, 1.0f);
        p.tri(x - 2.5f, 15, x + 2.5f, 15, x + f * (i % 2 ? 1 : -1), 15 - h, a);
        p.tri(x - 1.2f, 15, x + 1.2f, 15, x, 15 - h * 0.55f, b);
    }
}

}  // namespace

bool stripEffects(Canvas& c, int strip, int k, int n) {
    float t = motion::once(k, n), ph = motion::phase(k, n);
    float s = c.w / 64.0f, cx = c.w / 2.0f, cy = c.h / 2.0f;
    Pen p(c, 64);
    switch (strip) {
        case 3: flames(c, k, n, 11, rgb(250, 100, 30), rgb(255, 220, 80)); break;
        case 174: {  // poison bubbles
            Pen q(c, 16);
            for (int i = 0; i < 3; ++i) {
                float y = 14 - std::fmod(ph * 12 + i * 4, 12.0f), x = 4 + i * 4 + (i == 1 ? 1 : 0);
                q.ring(x, y, 1.6f + (i % 2) * 0.6f, 0.8f, rgb(120, 230, 70));
            }
            break;
        }
        case 75: {  // turtle shell around the hero: a green dome that shimmers
            p.ell(32, 36, 27, 23, rgb(70, 150, 70, 110));
            p.ring(32, 36, 27, 3, rgb(60, 130, 60, 230));
            for (int i = 0; i < 6; ++i) {
                float a = (i * 60 + 30) * kPi / 180;
                p.star(32 + std::cos(a) * 15, 36 + std::sin(a) * 13, 5, 5, 6, 0, rgb(110, 180, 90, 150));
            }
            p.star(32, 36, 6, 6, 6, 0, rgb(110, 180, 90, 170));
            p.arc(32, 36, 24, 2, 200 + ph * 360, 230 + ph * 360, rgb(230, 255, 220, 230));
            break;
        }
        case 77: {  // armour shield: a shimmering bubble
            Pen q(c, 44);
            q.ring(22, 22, 20, 2.5f, rgb(150, 200, 255, 220));
            q.circ(22, 22, 17.5f, rgb(150, 200, 255, 50));
            q.arc(22, 22, 17, 2, 200 + ph * 360, 250 + ph * 360, rgb(255, 255, 255, 230));
            break;
        }
        case 84: {  // scroll of inflict: red runes circling
            Pen q(c, 32);
            for (int i = 0; i < 4; ++i) {
                float a = (motion::spin(k, n) + i * 90) * kPi / 180;
                q.star(16 + std::cos(a) * 11, 16 + std::sin(a) * 11, 3.5f, 1.3f, 4, motion::spin(k, n), rgb(240, 40, 60));
            }
            q.ring(16, 16, 13, 1, rgb(240, 40, 60, 160));
            break;
        }
        case 83: {  // teleport: a column of light that narrows
            float w = 22 * (1 - t * 0.7f);
            p.rect(32 - w / 2, 0, w, 64, rgb(160, 220, 255, 120));
            p.rect(32 - w / 4, 0, w / 2, 64, rgb(230, 250, 255, 200));
            sparkles(c, ph, seedOf(63, 0), 10, white);
            break;
        }
        case 85: {  // revival: golden rays and a halo
            for (int i = 0; i < 8; ++i) {
                float a = (i * 45 + ph * 45) * kPi / 180;
                p.ln(32, 32, 32 + std::cos(a) * 30, 32 + std::sin(a) * 30, 3, rgb(255, 230, 120, 150));
            }
            p.ell(32, 12, 12, 4, alpha(gold, 0));
            p.ring(32, 32, 14 + ph * 4, 2, rgb(255, 240, 150, 230));
            break;
        }
        case 57: explosion(c, t, seedOf(64, 57), kFire); break;
        case 106: explosion(c, t, seedOf(64, 106), kWhiteFire); break;
        case 104: {  // chicken explosion: feathers
            explosion(c, t, seedOf(64, 104), kFire);
            Rng rng(seedOf(65, 0));
            for (int i = 0; i < 8; ++i) {
                float a = rng.range(0, 2 * kPi), d = (6 + 24 * t) * s;
                fillEllipse(c, cx + std::cos(a) * d, cy + std::sin(a) * d + t * 8 * s, 3 * s, 1.3f * s, white, rng.range(0, 180) + t * 200);
            }
            break;
        }
        case 95: {  // beetroot explosion: a juicy splash, drops flung out in arcs (tinted red)
            Rng rng(seedOf(66, 0));
            float core = (13 - 9 * t) * s;
            if (core > 1) {
                Canvas blobL(c.w, c.h);
                fillCircle(blobL, cx, cy, core, rgb(200, 200, 200));
                for (int i = 0; i < 5; ++i) {
                    float a = i * 72 * kPi / 180 + 0.3f;
                    fillCircle(blobL, cx + std::cos(a) * core * 0.8f, cy + std::sin(a) * core * 0.8f, core * 0.55f, rgb(200, 200, 200));
                }
                fillCircle(blobL, cx - core * 0.3f, cy - core * 0.3f, core * 0.35f, kW);
                blit(c, blobL, 0, 0);
            }
            for (int i = 0; i < 16; ++i) {
                float a = rng.range(0, 2 * kPi), sp = rng.range(0.5f, 1.0f), sz = rng.range(2.0f, 4.5f) * s;
                float d = (6 + 24 * motion::easeOut(t) * sp) * s, drop = t * t * 10 * s;
                float x = cx + std::cos(a) * d, y = cy + std::sin(a) * d + drop;
                if (t < 0.8f) {
                    float tx = x - std::cos(a) * sz * 1.8f, ty = y - std::sin(a) * sz * 1.8f - drop * 0.3f;
                    line(c, tx, ty, x, y, sz * (1 - t * 0.5f), kG);
                    fillCircle(c, x, y, sz * 0.6f, kW);
                } else {
                    fillEllipse(c, x, y, sz * 0.9f, sz * 0.5f, kG);  // landed
                }
            }
            outline(c, rgb(60, 60, 60));
            break;
        }
        case 99: {  // shockwave: an electric ring spreading over water
            ringWave(c, t, rgb(170, 220, 255), 4);
            float r = (4 + 26 * motion::easeOut(t)) * s;
            Rng rng(seedOf(81, k));
            for (int i = 0; i < 16; ++i) {
                float a0 = i * 22.5f * kPi / 180, a1 = (i + 1) * 22.5f * kPi / 180, j = rng.range(-3, 3) * s;
                line(c, cx + std::cos(a0) * (r + j), cy + std::sin(a0) * (r + j), cx + std::cos(a1) * (r - j),
                     cy + std::sin(a1) * (r - j), std::max(1.0f, 1.5f * s), rgb(255, 255, 255));
            }
            break;
        }
        case 82: {  // frog exit: a pop of green smoke that thins away
            smokePuffs(c, t, seedOf(67, 0), 8, cx, cy + 4 * s, 14 * s, 9 * s, rgb(150, 215, 120), std::max(0.0f, t - 0.35f) * 1.1f);
            if (k == 0) glint(c, cx, cy, 8 * s, rgb(230, 255, 210));
            break;
        }
        case 87: {  // bear trap snapping shut: two toothed jaws swinging together
            Pen q(c, 64);
            float open = 1 - motion::easeIn(t);
            Col m = rgb(150, 150, 160);
            q.ell(32, 34, 26, 8, rgb(90, 90, 100));
            for (int side = -1; side <= 1; side += 2) {
                float y = 34 + side * (20 * open + 2);
                q.rect(8, y - 2, 48, 4, m);
                for (int i = 0; i < 8; ++i)
                    q.tri(9.0f + i * 6, y - side * 1.5f, 14.0f + i * 6, y - side * 1.5f, 11.5f + i * 6, y - side * 9, silver);
            }
            q.circ(32, 34, 4, rgb(120, 90, 60));
            if (k == n - 1) motion::burst(c, 0.5f, seedOf(68, 0), 10, cx, cy, 28 * s, 3 * s, white, yellow);
            break;
        }
        case 89: {  // thorns bursting out of the ground (tinted red)
            for (int i = 0; i < 8; ++i) {
                float a = (i * 45 + 20) * kPi / 180, len = (6 + 22 * std::sin(t * kPi)) * s;
                float ca = std::cos(a), sa = std::sin(a);
                fillTriangle(c, {cx - sa * 3 * s, cy + ca * 3 * s}, {cx + sa * 3 * s, cy - ca * 3 * s}, {cx + ca * len, cy + sa * len}, i % 2 ? kW : kG);
            }
            break;
        }
        case 108: {  // summoning an item: glints swirl in on a shrinking ring, then a flash
            for (int i = 0; i < 6; ++i) {
                float a = (i * 60 + t * 200) * kPi / 180, d = (13 - 10 * t) * s * 2;
                glint(c, cx + std::cos(a) * d, cy + std::sin(a) * d, (2 + (i % 2)) * s * 2 * (1 - t * 0.4f), rgb(255, 240, 150));
            }
            if (t < 0.8f) ring(c, cx, cy, (14 - 10 * t) * s * 2, std::max(1.0f, s * 2), rgb(255, 250, 200, 200));
            if (t > 0.5f) glint(c, cx, cy, (t - 0.5f) * 2 * 9 * s * 2, rgb(255, 255, 230));
            break;
        }
        case 178: {  // frying-pan shock (tinted): a clang star with a jagged ring round it
            float r = (5 + 10 * motion::easeOut(t)) * s * 2;
            for (int i = 0; i < 8; ++i) {
                float a = (i * 45 + 22.5f) * kPi / 180, l = r * (i % 2 ? 0.55f : 0.85f) * (1 - t * 0.3f), wd = 1.6f * s * 2;
                float ca = std::cos(a), sa = std::sin(a);
                fillTriangle(c, {cx - sa * wd, cy + ca * wd}, {cx + sa * wd, cy - ca * wd}, {cx + ca * l, cy + sa * l}, i % 2 ? kG : kW);
            }
            for (int i = 0; i < 12; ++i) {
                float a0 = i * 30 * kPi / 180, a1 = (i + 1) * 30 * kPi / 180;
                float r0 = r * (i % 2 ? 0.82f : 1.0f), r1 = r * (i % 2 ? 1.0f : 0.82f);
                if (t > 0.5f && i % 3 == 0) continue;  // breaks up at the end
                line(c, cx + std::cos(a0) * r0, cy + std::sin(a0) * r0, cx + std::cos(a1) * r1, cy + std::sin(a1) * r1,
                     std::max(1.0f, 1.5f * s * 2 * (1 - t * 0.6f)), kW);
            }
            if (t < 0.5f) fillCircle(c, cx, cy, 4 * s * 2 * (1 - 2 * t), kW);
            break;
        }
        case 179: {  // end puff of a shot (tinted in 8 colours): a pop, a ring, then puffs that thin out
            if (k == 0) {
                fillCircle(c, cx, cy, 11 * s, kG);
                fillCircle(c, cx - 2 * s, cy - 2 * s, 8 * s, kW);
                for (int i = 0; i < 4; ++i) {
                    float a = (i * 90 + 45) * kPi / 180;
                    glint(c, cx + std::cos(a) * 17 * s, cy + std::sin(a) * 17 * s, 4 * s, kW);
                }
                outline(c, rgb(70, 70, 70));
            } else {
                ringWave(c, 0.35f + t * 0.6f, rgb(210, 210, 210), 3, seedOf(69, 2));
                smokePuffs(c, t, seedOf(69, 1), 6, cx, cy, 14 * s, (9 - 2 * t) * s, rgb(225, 225, 225),
                           std::max(0.0f, t - 0.3f) * 0.9f);
            }
            break;
        }
        case 180: ringWave(c, t, kW, 6); sparkles(c, t, seedOf(70, 0), 5, kW); break;  // switch
        case 181: {  // weapon crate opening (tinted orange): rays turning out of a flash, embers and glints
            float len = (14 + 16 * motion::easeOut(t)) * s;
            for (int i = 0; i < 12; ++i) {
                float a = (i * 30 + t * 40) * kPi / 180, l = len * (i % 2 ? 0.6f : 1.0f), wd = (i % 2 ? 2.0f : 3.5f) * s * (1 - t * 0.5f);
                float ca = std::cos(a), sa = std::sin(a);
                fillTriangle(c, {cx - sa * wd, cy + ca * wd}, {cx + sa * wd, cy - ca * wd}, {cx + ca * l, cy + sa * l}, i % 2 ? kG : kW);
            }
            fillCircle(c, cx, cy, (10 - 6 * t) * s, kW);
            motion::burst(c, t, seedOf(69, 5), 10, cx, cy, 30 * s, 1.8f * s, kW, kG);
            sparkles(c, t, seedOf(69, 6), 4, kW);
            break;
        }
        case 186: {  // reading a scroll (tinted): a magic circle opens, runes spiral up out of it
            float open = motion::easeOut(std::min(1.0f, t * 2.2f)), fade = std::max(0.0f, t * 1.6f - 0.6f);
            if (fade < 1) {
                float r = (8 + 16 * open) * s;
                for (int q = 0; q < 2; ++q) {
                    float rr = r * (q ? 0.72f : 1.0f);
                    for (int y = 0; y < c.h; ++y)
                        for (int x = 0; x < c.w; ++x) {
                            float dx = (x + 0.5f - cx) / rr, dy = (y + 0.5f - cy - 10 * s) / (rr * 0.5f);
                            float d = std::sqrt(dx * dx + dy * dy);
                            if (std::fabs(d - 1) * rr < std::max(1.0f, 1.2f * s) && bayer(x, y, 1 - fade)) c.set(x, y, q ? kG : kW);
                        }
                }
            }
            for (int i = 0; i < 8; ++i) {
                float tt = t * 1.3f - i * 0.06f;
                if (tt < 0 || tt > 1) continue;
                float a = (i * 45 + tt * 220) * kPi / 180, rr = (20 - 8 * tt) * s;
                float x = cx + std::cos(a) * rr, y = cy + 10 * s + std::sin(a) * rr * 0.5f - tt * 40 * s;
                rune(c, x, y, 6 * s, seedOf(71, i), i % 2 ? kW : kG);
            }
            if (t < 0.4f) glint(c, cx, cy + 10 * s, (3 + 8 * (0.4f - t)) * s, kW);
            break;
        }
        case 188: {  // drinking a potion (tinted): bubbles with highlights rise, wobble and pop
            Rng rng(seedOf(72, 0));
            for (int i = 0; i < 11; ++i) {
                float x0 = rng.range(14, 50), sp = rng.range(0.6f, 1.0f), r = rng.range(2.5f, 5.5f), ph0 = rng.unit();
                float life = std::fmod(ph0 + t * sp, 1.0f);
                float x = (x0 + std::sin((life + ph0) * 2 * kPi) * 3) * s, y = (58 - 50 * life) * s;
                if (life > 0.85f) {  // popping
                    for (int q = 0; q < 4; ++q) {
                        float a = (q * 90 + 45) * kPi / 180;
                        fillRect(c, x + std::cos(a) * r * s, y + std::sin(a) * r * s, std::max(1.0f, s), std::max(1.0f, s), kW);
                    }
                    continue;
                }
                ring(c, x, y, r * s, std::max(1.0f, 1.2f * s), kW);
                fillCircle(c, x, y, r * s - std::max(1.0f, 1.2f * s), rgb(150, 150, 150, 120));
                fillRect(c, x - r * s * 0.45f, y - r * s * 0.5f, std::max(1.0f, s * 1.4f), std::max(1.0f, s * 1.4f), kW);
            }
            break;
        }
        case 202: {  // ring of fire: flame tongues standing round a spreading ring, flickering
            float r = (6 + 22 * motion::easeOut(t)) * s;
            const int nT = 18;
            for (int pass = 0; pass < 2; ++pass)  // the far half first, so the near tongues overlap it
                for (int i = 0; i < nT; ++i) {
                    float a = (i * 360.0f / nT) * kPi / 180;
                    float y = cy + std::sin(a) * r * 0.8f;
                    if ((pass == 0) != (std::sin(a) < 0)) continue;
                    float x = cx + std::cos(a) * r;
                    float fl = motion::noise(i * 1.7f, k * 0.9f, seedOf(73, 9));
                    float hgt = (7 + 7 * fl) * s * (1 - t * 0.35f), wd = (2.6f + 0.8f * fl) * s;
                    tongue(c, x, y + 3 * s, wd, hgt, (fl - 0.5f) * 3 * s, rgb(200, 50, 30), rgb(250, 140, 40), rgb(255, 230, 110));
                }
            break;
        }
        case 203: {  // sludge geyser
            float hgt = std::sin(t * kPi) * 44;
            p.ell(32, 56, 16, 5, rgb(90, 200, 50));
            p.rect(27, 56 - hgt, 10, hgt, rgb(110, 220, 60));
            p.circ(32, 56 - hgt, 7, rgb(150, 240, 90));
            motion::burst(c, t, seedOf(73, 0), 8, cx, (56 - hgt) * s, 14 * s, 2.5f * s, rgb(150, 240, 90), rgb(60, 160, 40));
            break;
        }
        case 117: {  // frisbee contact flash
            star(c, cx, cy, (8 + 20 * t) * s, (3 + 6 * t) * s, 8, t * 45, alpha(rgb(255, 200, 120), static_cast<int>(255 * (1 - t * 0.6f))));
            fillCircle(c, cx, cy, 6 * s * (1 - t), white);
            break;
        }
        case 189: case 190: case 191: case 192: case 193: case 194: case 195: case 196: case 197:
            bossDeathCell(c, strip, k, n);
            break;
        case 109: {  // the iceman changing: frost swirl
            for (int i = 0; i < 10; ++i) {
                float a = (i * 36 + t * 270) * kPi / 180, d = (4 + 24 * t) * s;
                star(c, cx + std::cos(a) * d, cy + std::sin(a) * d, 6 * s, 2 * s, 6, t * 90, rgb(200, 240, 255));
            }
            fillCircle(c, cx, cy, 12 * s * (1 - t * 0.7f), rgb(230, 250, 255, 200));
            break;
        }
        case 98: {  // flamingo flame: pink tongues licking up from a glowing bed, each its own flicker
            Canvas layer(c.w, c.h);
            float u = c.w / 32.0f;
            fillEllipse(layer, 16 * u, 27 * u, 13 * u, 3.5f * u, rgb(200, 40, 120));
            for (int i = 0; i < 4; ++i) {
                float x = (6.5f + i * 6.3f) * u, fl = std::sin(2 * kPi * (ph + i * 0.37f));
                float h = (13 + 6 * ((i * 7) % 3) / 2.0f + 4 * fl) * u;
                tongue(layer, x, 27 * u, 3.6f * u, h, fl * 2.5f * u, rgb(236, 60, 150), rgb(255, 130, 200), rgb(255, 236, 248));
            }
            for (int i = 0; i < 3; ++i) {  // embers rising
                float y = std::fmod(26 - ph * 26 + i * 9, 26.0f) * u;
                fillCircle(layer, (9 + i * 7 + std::sin(ph * 6 + i) * 1.5f) * u, y, 0.9f * u, rgb(255, 200, 235));
            }
            outline(layer, rgb(110, 20, 70));
            blit(c, layer, 0, 0);
            break;
        }
        case 96: sparkles(c, ph, seedOf(74, 0), 14, rgb(255, 240, 120)); sparkles(c, ph + 0.5f, seedOf(74, 1), 6, white); break;  // cloak sparks
        case 90: {  // tornado: a funnel of turning bands, streaks whirling across it, dust at its foot
            // drawn faint (alpha 0.2-0.4) by the game, so its light and dark parts are strong
            Canvas layer(c.w, c.h);
            Pen q(layer, 32);
            for (int i = 0; i < 9; ++i) {
                float y = 28 - i * 3.1f, w = 2.2f + i * 1.55f, sh = std::sin(2 * kPi * ph + i * 0.7f) * (1 + i * 0.2f);
                q.ell(16 + sh, y, w, 2.1f, i % 2 ? rgb(236, 240, 248) : rgb(196, 204, 222));
            }
            for (int i = 0; i < 9; ++i) {  // whirl streaks: dark arcs sliding round the bands
                float y = 28 - i * 3.1f, w = 2.2f + i * 1.55f, sh = std::sin(2 * kPi * ph + i * 0.7f) * (1 + i * 0.2f);
                float a = 2 * kPi * (ph * 2 + i * 0.23f);
                float x = 16 + sh + std::cos(a) * w * 0.7f;
                if (std::sin(a) > -0.2f) q.ln(x - 1.6f, y + 0.6f, x + 1.6f, y - 0.6f, 0.9f, rgb(110, 116, 136));
            }
            for (int i = 0; i < 4; ++i) {  // debris orbiting
                float a = 2 * kPi * (ph + i / 4.0f), y = 6 + i * 5.5f, w = 9 - i * 1.2f;
                q.rect(16 + std::cos(a) * w, y + std::sin(a) * 1.5f, 1.4f, 1.4f, rgb(120, 90, 60));
            }
            q.ell(16 + std::sin(2 * kPi * ph) * 1.5f, 30, 9, 1.6f, rgb(200, 190, 170));  // dust kicked up at its foot
            for (int i = 0; i < 3; ++i)
                q.rect(9 + i * 6 + std::sin(2 * kPi * ph + i) * 2, 29.2f, 2, 1, rgb(140, 120, 96));
            outline(layer, rgb(90, 96, 116));
            blit(c, layer, 0, 0);
            break;
        }
        case 91: {  // tesla: a crackling fence round the field and bolts from its middle to it
            // drawn very faint (alpha 0.1-0.3) over a wide field: bright strokes
            Rng rng(seedOf(75, k));
            float R = 27 * s;
            auto bolt = [&](float x0, float y0, float x1, float y1, int segs, float jag) {
                float px = x0, py = y0;
                for (int i = 1; i <= segs; ++i) {
                    float f = static_cast<float>(i) / segs;
                    float nx = x0 + (x1 - x0) * f + (i < segs ? rng.range(-jag, jag) : 0);
                    float ny = y0 + (y1 - y0) * f + (i < segs ? rng.range(-jag, jag) : 0);
                    // drawn hugely enlarged: crisp strokes, no soft glow (it turns to murk)
                    line(c, px, py, nx, ny, std::max(1.0f, 2.0f * s), rgb(150, 215, 255));
                    line(c, px, py, nx, ny, std::max(1.0f, 1.0f * s), white);
                    px = nx;
                    py = ny;
                }
            };
            for (int i = 0; i < 12; ++i) {  // the fence: jagged arcs between points on the ring
                float a0 = (i + rng.range(0, 0.3f)) * 2 * kPi / 12, a1 = (i + 1) * 2 * kPi / 12;
                bolt(cx + std::cos(a0) * R, cy + std::sin(a0) * R, cx + std::cos(a1) * R, cy + std::sin(a1) * R, 3, 2.5f * s);
            }
            int bolts = 3 + k % 2;
            for (int i = 0; i < bolts; ++i) {
                float a = rng.range(0, 2 * kPi);
                bolt(cx, cy, cx + std::cos(a) * R, cy + std::sin(a) * R, 6, 4 * s);
            }
            fillCircle(c, cx, cy, 4 * s, rgb(150, 215, 255));
            fillCircle(c, cx, cy, 2.5f * s, white);
            for (int i = 0; i < 4; ++i) {  // sparks where bolts meet the fence
                float a = rng.range(0, 2 * kPi);
                glint(c, cx + std::cos(a) * R, cy + std::sin(a) * R, 3 * s, rgb(200, 240, 255));
            }
            break;
        }
        case 92: {  // purple rain: fat drops falling, each bursting into a splash at the bottom
            Rng rng(seedOf(76, 0));
            for (int i = 0; i < 7; ++i) {
                float x = rng.range(6, 58), off = rng.unit(), ground = rng.range(50, 60);
                float f = std::fmod(ph + off, 1.0f), y = -8 + f * (ground + 14);
                Col dc = rgb(176, 96, 240), dl = rgb(226, 180, 255);
                if (y < ground - 4) {
                    p.ln(x + 1.5f, y - 9, x, y - 2, 1.2f, alpha(dl, 150));          // streak behind
                    p.circ(x, y, 2.6f, dc);
                    p.tri(x - 2.4f, y - 0.6f, x + 2.4f, y - 0.6f, x + 0.4f, y - 7, dc);
                    p.circ(x - 0.8f, y - 0.6f, 0.9f, dl);
                } else {  // the splash: a ring opening out and two droplets thrown up
                    float g = (y - (ground - 4)) / 18;
                    p.ring(x, ground, 2.5f + 6 * g, 1.4f, alpha(dc, static_cast<int>(230 - 150 * g)));
                    p.circ(x - 3 - 4 * g, ground - 4 * g * (1 - g) * 4, 1.2f, dl);
                    p.circ(x + 3 + 4 * g, ground - 4 * g * (1 - g) * 4, 1.2f, dl);
                }
            }
            break;
        }
        case 93: {  // the orbiting frisbee (tinted)
            Pen q(c, 32);
            q.ell(16, 16, 12, 5, kW, motion::spin(k, n));
            q.ell(16, 15, 7, 2.5f, kG, motion::spin(k, n));
            break;
        }
        case 94: {  // belt: a leather belt lashing round in a circle, a smear behind it, a crack at the end
            float a0 = -60 + 300 * t;
            for (int i = 5; i >= 1; --i) {  // the smear: fainter arcs behind the lash
                float back = i * 16.0f;
                p.arc(32, 32, 26, 4, a0 - back, a0 - back + 30, rgb(200, 150, 100, 150 - i * 24));
            }
            p.arc(32, 32, 26, 6, a0, a0 + 100, rgb(120, 70, 34));
            p.arc(32, 32, 27, 2, a0, a0 + 100, rgb(176, 116, 62));
            p.arc(32, 32, 25.5f, 0.9f, a0 + 6, a0 + 94, rgb(236, 200, 150));   // stitching
            float ha = (a0 + 100) * kPi / 180, ba = (a0 + 4) * kPi / 180;
            p.box(32 + std::cos(ba) * 26 - 4, 32 + std::sin(ba) * 26 - 4, 8, 8, rgb(240, 196, 60));   // buckle
            p.rect(32 + std::cos(ba) * 26 - 1.5f, 32 + std::sin(ba) * 26 - 1.5f, 3, 3, rgb(90, 54, 26));
            float tx = 32 + std::cos(ha) * 26, ty = 32 + std::sin(ha) * 26;
            p.circ(tx, ty, 3.4f, rgb(100, 56, 26));
            if (k >= n - 2) {  // the crack
                p.star(tx, ty, 9, 3, 6, k * 20.0f, rgb(255, 240, 190));
                p.star(tx, ty, 5, 2, 6, k * 20.0f + 30, white);
            }
            break;
        }
        case 107: {  // stun stars circling
            for (int i = 0; i < 3; ++i) {
                float a = (motion::spin(k, n) + i * 120) * kPi / 180;
                p.star(32 + std::cos(a) * 20, 32 + std::sin(a) * 9, 9, 4, 5, motion::spin(k, n), yellow);
            }
            break;
        }
        case 55: {  // fire patch left by a red bomb
            Pen q(c, 96);
            Rng rng(seedOf(77, k));
            q.ell(48, 78, 36, 10, rgb(60, 30, 20, 160));
            for (int i = 0; i < 7; ++i) {
                float x = 18 + i * 10, h = 24 + rng.range(0, 26) + motion::wave(k + i, n, 6);
                q.tri(x - 8, 80, x + 8, 80, x + rng.range(-3, 3), 80 - h, rgb(245, 90, 30));
                q.tri(x - 4, 80, x + 4, 80, x, 80 - h * 0.55f, rgb(255, 210, 70));
            }
            break;
        }
        case 168: {  // robot frost field
            Pen q(c, 32);
            q.ring(16, 16, 4 + 11 * t, 2, rgb(160, 220, 255, 230));
            for (int i = 0; i < 6; ++i) {
                float a = (i * 60 + t * 60) * kPi / 180;
                q.star(16 + std::cos(a) * (4 + 10 * t), 16 + std::sin(a) * (4 + 10 * t), 2.5f, 0.8f, 6, 0, white);
            }
            break;
        }
        case 172: {  // jersey poison cloud, drawn spinning
            Rng rng(seedOf(78, 0));
            for (int i = 0; i < 6; ++i) {
                float a = (i * 60 + ph * 360) * kPi / 180, d = (10 + 8 * std::sin(t * kPi)) * s;
                fillCircle(c, cx + std::cos(a) * d, cy + std::sin(a) * d, (7 + rng.range(0, 3)) * s, rgb(140, 220, 80, 190));
            }
            fillCircle(c, cx, cy, 8 * s, rgb(180, 240, 120, 200));
            break;
        }
        case 105: {  // bomb fuse sparking
            Pen q(c, 64);
            q.ln(20, 56, 34, 30, 4, rgb(150, 110, 60));
            q.star(36, 27, 13 + (k % 2) * 4, 5, 7, k * 30.0f, rgb(255, 160, 40));
            q.star(36, 27, 8 + (k % 3), 3, 5, k * 45.0f, rgb(255, 230, 90));
            q.circ(36, 27, 3.5f, white);
            break;
        }
        case 199: {  // camp unlock: a burst of keys' glitter
            ringWave(c, t, rgb(255, 230, 120), 4);
            sparkles(c, t, seedOf(79, 0), 10, rgb(255, 250, 200));
            break;
        }
        case 200: {  // upgrade: bold arrows rising out of a pulsing ring, glitter between them
            float pulse = std::fabs(std::sin(2 * kPi * ph * 2));
            p.ell(32, 54, 20 + 6 * pulse, 6 + 2 * pulse, rgb(120, 240, 120, 90));
            p.ell(32, 54, 14 + 4 * pulse, 4 + 1.5f * pulse, rgb(200, 255, 200, 120));
            Canvas layer(c.w, c.h);
            Pen q(layer, 64);
            for (int i = 0; i < 3; ++i) {
                float y = std::fmod(60 - 64 * ph * 3 + i * 21 + 64 * 4, 64.0f), x = 16.0f + i * 16;
                float sz = 0.7f + 0.3f * (y / 64);
                q.tri(x - 7 * sz, y + 2, x + 7 * sz, y + 2, x, y - 7 * sz, rgb(110, 230, 110));
                q.rect(x - 2.8f * sz, y + 1.5f, 5.6f * sz, 8 * sz, rgb(110, 230, 110));
                q.tri(x - 3.5f * sz, y, x, y - 5 * sz, x, y, rgb(210, 255, 200));
            }
            outline(layer, rgb(20, 90, 40));
            blit(c, layer, 0, 0);
            sparkles(c, t * 3, seedOf(80, 0), 7, rgb(255, 250, 200));
            break;
        }
        default: return false;
    }
    return true;
}

}  // namespace makedata
