// Creatures: every enemy kind, the summoned allies, the hero, the bosses and the first boss's
// big sheets. One parametric body (`Look`) posed frame by frame (`Pose`) serves most kinds;
// kinds with a shape of their own get their own drawing on top of it.
#include <algorithm>
#include <cmath>

#include "tools/makedata/painters.h"

namespace makedata {

namespace {

using namespace pal;
using motion::kPi;

struct Look {
    Col body = red, belly = clear, eye = white, pupil = black, limb = clear;
    float rx = 10, ry = 10;  // body radii, design units of a 32 box
    float foot = 29;         // ground line
    int legs = 2;            // 0, 2 or 4
    int spikes = 0;          // spikes along the top
    int eyes = 2;            // 1 or 2
    float eyeR = 2.6f;
    int mouth = 1;           // 0 none, 1 line, 2 teeth, 3 fangs
    bool antenna = false, horns = false, tail = false, wings = false, ghost = false, arms = false;
    Col wingCol = rgb(220, 230, 255, 200);
};

struct Pose {
    float bob = 0;           // lift of the body (design units, up)
    float stepA = 0, stepB = 0, liftA = 0, liftB = 0;
    float wing = 0;          // -1..1
    float sx = 1, sy = 1;    // squash
    float mouth = 0;         // 0 closed .. 1 open
    float blink = 0;         // 1 closed
    float lean = 0;          // body shift forward
    float arm = 0;           // arm swing -1..1
};

// A walk cycle sampled half a cell off the extremes, so no two cells of a short strip repeat a
// pose: `stride` -1..1 is how far forward the near foot is, `liftNear`/`liftFar` 0..1 which foot
// swings through the air, `rise` 0..1 the body's lift (high while the feet pass, low on contact).
struct Gait {
    float stride, liftNear, liftFar, rise;
};
Gait gait(int k, int n) {
    float ph = 2 * kPi * (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
    float sn = std::sin(ph), cs = std::cos(ph);
    return Gait{sn, std::max(0.0f, cs), std::max(0.0f, -cs), 1 - std::fabs(sn)};
}

Pose walkPose(int k, int n, float stride = 3, float bobAmt = 1.2f) {
    Gait g = gait(k, n);
    Pose p;
    p.stepA = g.stride * stride;
    p.stepB = -g.stride * stride;
    p.liftA = g.liftNear * 2.2f;
    p.liftB = g.liftFar * 2.2f;
    p.bob = g.rise * bobAmt;
    // the body settles and widens a little as a foot lands, and stretches as the feet pass
    p.sy = 0.95f + 0.07f * g.rise;
    p.sx = 1 / p.sy;
    p.arm = g.stride;
    return p;
}

Pose idlePose(int k, int n) {
    Pose p;
    // two-cell idles breathe in and out; longer ones breathe on a sine and blink on the last cell
    float t = n == 2 ? (k == 1 ? 1.0f : -1.0f) : std::sin(2 * kPi * motion::phase(k, n));
    p.sx = 1 + 0.05f * t;
    p.sy = 1 / p.sx;
    p.blink = (k == n - 1 && n > 2) ? 1.0f : 0.0f;
    return p;
}

void critter(Canvas& c, const Look& L, const Pose& P0) {
    Pen p(c);
    Pose P = P0;
    // On the smallest cells a fraction of a pixel only makes the face flicker: the body moves by
    // whole pixels and keeps its shape, the legs step wider instead.
    bool tiny = c.w < 24;
    auto snap = [&](float v) { return std::round(v * p.s) / p.s; };
    float breatheOut = tiny && P0.sx > 1.01f ? 1 / p.s : 0;   // one pixel lower and wider
    if (tiny) {
        P.sx = P.sy = 1;
        P.bob = snap(P.bob * 1.4f);
        P.lean = snap(P.lean);
        P.stepA = snap(P.stepA * 1.6f);
        P.stepB = snap(P.stepB * 1.6f);
        P.liftA = snap(P.liftA * 1.4f);
        P.liftB = snap(P.liftB * 1.4f);
    }
    float rx = L.rx * P.sx + breatheOut, ry = L.ry * P.sy - breatheOut * 0.5f;
    float legLen = L.legs ? 4.5f : 0;
    float cy = L.foot - legLen - ry - P.bob;
    float cx = 16 + P.lean;
    Col limb = L.limb.a ? L.limb : darker(L.body, 0.45f);
    // legs
    if (L.legs >= 2) {
        float hip = cy + ry * 0.7f;
        // each foot keeps to its own side (legs that cross read as a single taper at this size)
        float fa = cx - rx * 0.45f + P.stepA * 0.55f, fb = cx + rx * 0.45f + P.stepB * 0.55f;
        p.ln(cx - rx * 0.35f, hip, fa, L.foot - 1 - P.liftA, 2.4f, limb);
        p.ln(cx + rx * 0.35f, hip, fb, L.foot - 1 - P.liftB, 2.4f, limb);
        p.ell(fa + 1, L.foot - 1 - P.liftA, 2.2f, 1.2f, darker(limb, 0.2f));
        p.ell(fb + 1, L.foot - 1 - P.liftB, 2.2f, 1.2f, darker(limb, 0.2f));
        if (L.legs >= 4) {
            p.ln(cx - rx * 0.75f, hip, cx - rx * 0.8f - P.stepB, L.foot - 1 - P.liftB, 2.2f, darker(limb, 0.15f));
            p.ln(cx + rx * 0.75f, hip, cx + rx * 0.8f - P.stepA, L.foot - 1 - P.liftA, 2.2f, darker(limb, 0.15f));
        }
    }
    if (L.tail) p.ln(cx - rx * 0.9f, cy + ry * 0.3f, cx - rx * 1.4f, cy - ry * 0.3f + P.arm, 1.6f, limb);
    // wings behind the body
    if (L.wings) {
        float up = P.wing;
        p.ell(cx - rx * 0.3f, cy - ry * 0.5f - up * 4, rx * 0.9f, ry * 0.45f, L.wingCol, -25 - up * 30);
        p.ell(cx + rx * 0.4f, cy - ry * 0.6f - up * 4, rx * 0.8f, ry * 0.4f, darker(L.wingCol, 0.1f), 25 + up * 30);
    }
    // spikes
    for (int i = 0; i < L.spikes; ++i) {
        float a = kPi * (1.15f + 0.7f * (L.spikes > 1 ? static_cast<float>(i) / (L.spikes - 1) : 0.5f));
        float bx = cx + std::cos(a) * rx * 0.9f, by = cy + std::sin(a) * ry * 0.9f;
        float tx = cx + std::cos(a) * (rx + 4.5f), ty = cy + std::sin(a) * (ry + 4.5f);
        float nx = -std::sin(a) * 2.2f, ny = std::cos(a) * 2.2f;
        p.tri(bx + nx, by + ny, bx - nx, by - ny, tx, ty, lighter(L.body, 0.35f));
    }
    if (L.horns) {
        p.tri(cx - rx * 0.6f, cy - ry * 0.6f, cx - rx * 0.2f, cy - ry * 0.85f, cx - rx * 0.7f, cy - ry - 5, rgb(250, 230, 180));
        p.tri(cx + rx * 0.6f, cy - ry * 0.6f, cx + rx * 0.2f, cy - ry * 0.85f, cx + rx * 0.7f, cy - ry - 5, rgb(250, 230, 180));
    }
    if (L.antenna) {
        p.ln(cx - 2, cy - ry + 1, cx - 5, cy - ry - 6 + P.arm, 1.2f, limb);
        p.ln(cx + 3, cy - ry + 1, cx + 6, cy - ry - 6 - P.arm, 1.2f, limb);
        p.circ(cx - 5, cy - ry - 6 + P.arm, 1.6f, yellow);
        p.circ(cx + 6, cy - ry - 6 - P.arm, 1.6f, yellow);
    }
    // body
    if (L.ghost) {
        Col b = alpha(L.body, 215);
        p.ell(cx, cy, rx, ry, b);
        p.rect(cx - rx, cy, 2 * rx, ry + 2, b);
        for (int i = 0; i < 4; ++i) {
            float wx = cx - rx + rx * 0.5f * (i + 0.5f), wy = cy + ry + 2 + (i % 2 ? 1.5f : -0.5f) + P.arm;
            p.circ(wx, wy, rx * 0.27f, b);
        }
    } else {
        p.blob(cx, cy, rx, ry, L.body);
        if (L.belly.a) p.ell(cx + rx * 0.15f, cy + ry * 0.35f, rx * 0.55f, ry * 0.45f, L.belly);
    }
    if (L.arms) {
        float ay = cy + ry * 0.2f;
        p.ln(cx - rx * 0.8f, ay, cx - rx * 1.3f - P.arm * 2, ay + 5, 2, limb);
        p.ln(cx + rx * 0.8f, ay, cx + rx * 1.3f + P.arm * 2, ay + 5, 2, limb);
    }
    // face, looking right
    float ex = cx + rx * 0.3f, ey = cy - ry * 0.2f;
    auto eye = [&](float x, float y, float r) {
        if (P.blink > 0.5f) {
            p.ln(x - r, y, x + r, y, 1, L.pupil);
            return;
        }
        p.circ(x, y, r, L.eye);
        p.circ(x + r * 0.35f, y + r * 0.1f, r * 0.5f, L.pupil);
    };
    if (L.eyes == 1) eye(ex, ey, L.eyeR * 1.6f);
    else if (L.eyes >= 2) {
        eye(ex - L.eyeR * 1.2f, ey, L.eyeR);
        eye(ex + L.eyeR * 1.3f, ey, L.eyeR);
    }
    float my = cy + ry * 0.35f, mx = cx + rx * 0.35f;
    if (L.mouth == 1) p.ln(mx - 2.5f, my, mx + 2.5f, my, 1, darker(L.body, 0.7f));
    if (L.mouth >= 2) {
        float h = 1.5f + P.mouth * 3;
        p.ell(mx, my, 3.5f, h, rgb(70, 10, 20));
        p.tri(mx - 3, my - h * 0.8f, mx - 1.5f, my - h * 0.8f, mx - 2.2f, my, white);
        p.tri(mx + 1, my - h * 0.8f, mx + 2.5f, my - h * 0.8f, mx + 1.8f, my, white);
        if (L.mouth == 3) p.tri(mx - 1, my + h * 0.8f, mx + 1, my + h * 0.8f, mx, my - 0.5f, white);
    }
}

// ---- kinds -----------------------------------------------------------------------------------
Look lookFor(int strip) {
    Look L;
    switch (strip) {
        case 23: case 25:  // bluespike
            L.body = rgb(60, 120, 230); L.spikes = 5; L.rx = 9; L.ry = 8.5f; break;
        case 26: case 28:  // redeye
            L.body = rgb(210, 50, 60); L.eyes = 1; L.eyeR = 3.2f; L.rx = 9.5f; L.ry = 9; L.mouth = 0; break;
        case 29: case 31:  // redbomb
            L.body = rgb(190, 40, 40); L.rx = 10; L.ry = 10; L.mouth = 2; break;
        case 32:  // ghost
            L.body = rgb(235, 240, 255); L.legs = 0; L.ghost = true; L.pupil = rgb(40, 40, 80); L.eye = rgb(40, 40, 80);
            L.eyeR = 1.9f; L.rx = 11; L.ry = 10; L.foot = 27; L.mouth = 0; break;
        case 34:  // redantenna
            L.body = rgb(220, 60, 40); L.antenna = true; L.rx = 9.5f; L.ry = 8; L.belly = rgb(250, 170, 140); break;
        case 46:  // yellowdino
            L.body = rgb(240, 210, 60); L.belly = rgb(250, 240, 170); L.tail = true; L.spikes = 4; L.rx = 11; L.ry = 9;
            L.mouth = 2; L.eyes = 1; L.eyeR = 2; break;
        case 63:  // flamehead
            L.body = rgb(250, 150, 40); L.legs = 0; L.rx = 9; L.ry = 9; L.foot = 27; L.mouth = 3; break;
        case 65:  // orange
            L.body = rgb(250, 150, 30); L.rx = 11; L.ry = 11; L.mouth = 1; L.arms = true; break;
        case 67:  // skeleton
            L.body = rgb(235, 232, 220); L.rx = 7; L.ry = 7; L.eye = rgb(20, 20, 20); L.pupil = rgb(250, 60, 40);
            L.eyeR = 1.8f; L.mouth = 2; L.arms = true; L.limb = rgb(220, 218, 205); break;
        case 69:  // redblob
            L.body = rgb(220, 40, 70); L.legs = 0; L.rx = 12; L.ry = 9; L.foot = 29; L.mouth = 1; break;
        case 156:  // carrot
            L.body = rgb(250, 130, 30); L.rx = 6; L.ry = 10; L.mouth = 1; L.limb = rgb(60, 160, 60); break;
        case 160:  // robot
            L.body = rgb(150, 160, 175); L.antenna = true; L.eye = rgb(80, 250, 250); L.pupil = rgb(0, 120, 140); break;
        case 162:  // reddevil
            L.body = rgb(220, 30, 40); L.horns = true; L.tail = true; L.rx = 8; L.ry = 8; L.mouth = 3; L.eye = yellow; break;
        case 166:  // jersey: a shaggy cow
            L.body = rgb(160, 100, 50); L.belly = rgb(230, 200, 160); L.legs = 4; L.horns = true; L.rx = 12; L.ry = 8.5f;
            L.mouth = 0; break;
        default: break;
    }
    return L;
}

void eyesOnly(const Pen& p, float x, float y, float r) {
    p.circ(x - r * 1.2f, y, r, white);
    p.circ(x + r * 1.3f, y, r, white);
    p.circ(x - r * 0.9f, y, r * 0.5f, black);
    p.circ(x + r * 1.6f, y, r * 0.5f, black);
}

void balloonCell(Canvas& c, int k) {
    Pen p(c);
    float sway = k ? 1.5f : -1.5f, lift = k ? 0.6f : 0;
    p.ln(16, 23 - lift, 16 - sway * 0.6f, 27, 0.8f, rgb(225, 225, 225));
    p.ln(16 - sway * 0.6f, 27, 16 + sway * 0.4f, 31, 0.8f, rgb(225, 225, 225));
    p.blob(16 + sway * 0.3f, 12 - lift, 9, 11, rgb(240, 60, 110));
    p.tri(14, 22 - lift, 18, 22 - lift, 16, 24.5f - lift, rgb(200, 40, 90));
    p.ell(12 + sway * 0.3f, 7 - lift, 2, 3.5f, alpha(white, 170), -25);   // the shine on the rubber
    eyesOnly(p, 17 + sway * 0.3f, 11 - lift, 1.8f);
    p.arc(17.5f + sway * 0.3f, 15 - lift, 2.2f, 0.9f, 20, 160, rgb(120, 20, 50));
}

void crocCell(Canvas& c, int k, int n, bool charge) {
    // A low sprawl: diagonal legs step together, the tail swings against the body, the jaws
    // gape and snap when it charges (legs doubled into a blur, dust kicked up behind).
    Pen p(c);
    Gait g = gait(k, n);
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    Col gr = rgb(74, 156, 72), dk = darker(gr, 0.4f), belly = rgb(190, 210, 130);
    float st = charge ? 3.4f : 2.4f, lean = charge ? 1 : 0;
    float body = 20 - g.rise * 0.6f;
    float jaw = charge ? 1 + 3.2f * std::fabs(std::sin(ph * 1.5f)) : 0.6f + 0.4f * g.rise;
    float tail = std::sin(ph) * (charge ? 1.2f : 2.0f);
    auto legs = [&](float stride, Col col, float a) {
        for (int i = 0; i < 4; ++i) {
            bool front = i >= 2, near = i % 2 == 0;
            float x = (front ? 21 : 9) + lean + (near ? -1 : 1);
            float sw = ((front == near) ? stride : -stride) * st;
            float lift = ((front == near) ? g.liftNear : g.liftFar) * 1.5f;
            Col cc = near ? col : darker(col, 0.25f);
            p.ln(x, body + 2, x + sw * 0.5f + 1, body + 5 - lift, 2.3f, alpha(cc, static_cast<int>(a * 255)));
            p.ln(x + sw * 0.5f + 1, body + 5 - lift, x + sw + 1.5f, 28.5f - lift, 2, alpha(cc, static_cast<int>(a * 255)));
        }
    };
    if (charge) {
        legs(-g.stride * 0.6f, dk, 0.45f);
        Rng rng(seedOf(23, k));
        for (int i = 0; i < 3; ++i) p.circ(3 + rng.range(0, 5), 27 - rng.range(0, 3), 1.2f + rng.range(0, 1.2f), alpha(rgb(200, 180, 140), 150));
    }
    legs(g.stride, dk, 1);
    // tail, body, belly stripe and back scutes
    p.poly({{8, body - 3}, {8, body + 3}, {0, body + 1 + tail}, {-1, body - 0.5f + tail}}, gr);
    p.ell(14 + lean, body, 10.5f, 4.6f, gr);
    p.ell(15 + lean, body + 2.6f, 8, 1.6f, belly);
    for (int i = 0; i < 5; ++i) p.tri(6.0f + i * 3.6f + lean, body - 3.8f, 8.0f + i * 3.6f + lean, body - 3.8f, 7.0f + i * 3.6f + lean, body - 6.2f + (i % 2) * 0.6f, dk);
    // head and jaws
    float hx = 21 + lean, hy = body - 3.2f;
    p.poly({{hx, hy - 0.5f}, {hx + 10.5f, hy + 1.5f - jaw}, {hx + 10.5f, hy + 3.3f - jaw}, {hx + 1, hy + 4}}, gr);
    p.poly({{hx, hy + 4.5f}, {hx + 10, hy + 4.5f + jaw * 0.7f}, {hx + 10, hy + 6 + jaw * 0.7f}, {hx, hy + 7}}, darker(gr, 0.2f));
    if (jaw > 1.2f) p.poly({{hx + 1.5f, hy + 4}, {hx + 9.5f, hy + 3.3f - jaw}, {hx + 9.5f, hy + 4.6f + jaw * 0.7f}}, rgb(150, 40, 50));
    for (int i = 0; i < 4; ++i) {
        float tx = hx + 3.0f + i * 2;
        p.tri(tx, hy + 3.2f - jaw * (i + 1) / 5, tx + 1, hy + 3.2f - jaw * (i + 1) / 5, tx + 0.5f, hy + 4.7f - jaw * (i + 1) / 5, white);
    }
    p.ell(hx + 1.8f, hy - 0.6f, 2, 1.6f, gr);  // the eye bump
    p.circ(hx + 2, hy - 0.9f, 1.3f, yellow);
    p.dot(hx + 2.3f, hy - 1.0f, black);
    p.dot(hx + 9.5f, hy + 0.9f - jaw, dk);  // nostril
}

void pinkcartCell(Canvas& c, int k, int n, bool idle) {
    // Rolling, the spokes turn, the cart rattles over the floor and its rider leans into the
    // ride with its hands on the rim; idle, the rider breathes, looks about and blinks.
    Pen p(c);
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    float roll = idle ? 0 : motion::spin(k, n, 0.5f);
    float rattle = idle ? 0 : ((k % 2) ? 0.6f : 0);
    float bounce = idle ? static_cast<float>(k % 2) : std::fabs(std::sin(ph)) * 1.2f;
    float lean = idle ? 0 : 1;
    float look = idle ? std::sin(ph) * 1.5f : 0.6f;
    Col pinkC = rgb(245, 120, 190);
    // the rider, half inside the cart
    p.blob(16 + lean, 12 - bounce - rattle, 8, 7, pinkC);
    p.ell(13 + lean, 9 - bounce - rattle, 2.5f, 1.6f, lighter(pinkC, 0.35f));
    bool blink = idle && (k == 4 || k == 9);
    if (blink) {
        p.ln(15 + look, 10 - bounce, 18 + look, 10 - bounce, 1, black);
        p.ln(19.5f + look, 10 - bounce, 22.5f + look, 10 - bounce, 1, black);
    } else {
        eyesOnly(p, 18 + look + lean, 10 - bounce - rattle, 1.7f);
    }
    p.ln(19 + lean, 14.5f - bounce - rattle, 22 + lean, 14.5f - bounce - rattle, 1, rgb(120, 30, 80));
    // the cart: planks, a rim, two spoked wheels
    p.box(5, 17 - rattle, 22, 8, rgb(140, 90, 60));
    p.rect(5, 17 - rattle, 22, 1.5f, rgb(180, 125, 80));
    p.ln(12, 18 - rattle, 12, 25 - rattle, 0.8f, rgb(100, 62, 40));
    p.ln(20, 18 - rattle, 20, 25 - rattle, 0.8f, rgb(100, 62, 40));
    p.circ(24 + lean, 17.5f - rattle, 1.5f, pinkC);  // a hand on the rim
    for (int w = 0; w < 2; ++w) {
        float wx = 10 + w * 12;
        p.circ(wx, 26, 3.6f, rgb(50, 50, 60));
        p.circ(wx, 26, 1, silver);
        for (int sp = 0; sp < 2; ++sp) {
            float a = (roll + sp * 90) * kPi / 180;
            p.ln(wx - std::cos(a) * 2.8f, 26 - std::sin(a) * 2.8f, wx + std::cos(a) * 2.8f, 26 + std::sin(a) * 2.8f, 0.9f, silver);
        }
    }
}

void plantCell(Canvas& c, int k, int n, bool idle) {
    // Walking, the pot waddles from foot to foot and the leaves trail behind; idle, the plant
    // sways and its toothy mouth snaps open and shut.
    Pen p(c);
    Gait g = gait(k, n);
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    float sway = idle ? std::sin(ph) * 1.2f : -1.2f + std::sin(ph * 2) * 0.8f;
    float b = idle ? 0 : g.rise * 1.2f;
    float tilt = idle ? 0 : g.stride * 1.0f;   // the pot rocks onto the planted foot
    Col potC = rgb(190, 100, 60), rim = rgb(214, 124, 74), footC = rgb(110, 60, 30);
    if (!idle) {
        p.ln(12, 27 - b, 11 + g.stride * 2.5f, 30 - g.liftNear * 1.6f, 2.2f, footC);
        p.ln(20, 27 - b, 21 - g.stride * 2.5f, 30 - g.liftFar * 1.6f, 2.2f, darker(footC, 0.2f));
    }
    p.poly({{8 - tilt * 0.4f, 19 - b + tilt}, {24 - tilt * 0.4f, 19 - b - tilt}, {22, 28 - b}, {10, 28 - b}}, potC);
    p.poly({{7 - tilt * 0.4f, 17.5f - b + tilt}, {25 - tilt * 0.4f, 17.5f - b - tilt}, {25 - tilt * 0.4f, 20 - b - tilt}, {7 - tilt * 0.4f, 20 - b + tilt}}, rim);
    p.ln(10.5f, 21 - b, 11.5f, 27 - b, 1, lighter(potC, 0.25f));   // the glaze catching the light
    // leaves on a stalk
    Col lf = rgb(60, 170, 60);
    float top = 17.5f - b;
    p.ell(11 + sway * 0.5f, top - 5.5f, 3.5f, 7, darker(lf, 0.1f), -30 + sway * 6);
    p.ell(21 + sway * 0.5f, top - 5.5f, 3.5f, 7, darker(lf, 0.1f), 30 + sway * 6);
    p.ell(16 + sway, top - 8.5f, 4.4f, 8.2f, lighter(lf, 0.2f), sway * 5);
    p.ln(16 + sway, top - 14, 16 + sway * 0.5f, top - 3, 0.7f, darker(lf, 0.3f));   // the midrib
    // face: eyes above a mouth with teeth
    float open = idle ? 0.4f + 2.2f * std::fabs(std::sin(ph * 2)) : 1.2f;
    float mx = 17.5f + sway, my = top - 7.5f;
    p.ell(mx, my, 2.8f, 0.5f + open, rgb(90, 10, 30));
    if (open > 1) {
        p.tri(mx - 2, my - open * 0.7f, mx - 0.8f, my - open * 0.7f, mx - 1.4f, my, white);
        p.tri(mx + 0.6f, my - open * 0.7f, mx + 1.8f, my - open * 0.7f, mx + 1.2f, my, white);
        p.tri(mx - 0.7f, my + open * 0.7f, mx + 0.5f, my + open * 0.7f, mx - 0.1f, my + 0.2f, white);
    }
    p.circ(14.8f + sway, top - 12, 1.4f, white);
    p.circ(19 + sway, top - 12, 1.4f, white);
    p.dot(15.4f + sway, top - 12, black);
    p.dot(19.6f + sway, top - 12, black);
    p.ln(13.4f + sway, top - 14.2f, 16 + sway, top - 13.4f, 0.8f, darker(lf, 0.5f));   // scowl
    p.ln(18 + sway, top - 13.4f, 20.6f + sway, top - 14.2f, 0.8f, darker(lf, 0.5f));
}

void blackdotCell(Canvas& c, int k, int n) {
    // An ink smudge on a dark floor: a violet sheen along its lit top-left edge keeps it visible.
    Pen p(c, 12);
    motion::Squash q = motion::squash(k, n, 0.18f);
    Col ink = rgb(24, 20, 34);
    p.ell(6, 7, 4.6f * q.sx, 4 * q.sy, ink);
    p.circ(3 + k % 2, 10.5f, 1, ink);
    p.circ(9.5f, 9.5f - (k % 3) * 0.3f, 0.9f, ink);
    shadeRim(c, Ramp{ink, ink, rgb(104, 84, 150), rgb(150, 130, 200)});
    p.dot(6.5f, 5.5f, white);
    p.dot(8.3f, 5.5f, white);
}

void dinoCell(Canvas& c, int k, int n) {
    // A stubby yellow dinosaur: a big head held forward on a short neck, back plates, a tail
    // that swings against its stride, two thick legs with bent knees, tiny arms.
    Pen p(c);
    Gait g = gait(k, n);
    float b = g.rise * 1.3f;
    Col y = rgb(240, 210, 60), belly = rgb(250, 240, 170), dk = darker(y, 0.35f), plate = rgb(240, 130, 40);
    float tail = -g.stride * 1.5f;
    auto leg = [&](float hx, float foot, float lift, Col col) {
        float fx = hx + foot, fy = 28.5f - lift;
        float kx = (hx + fx) / 2 + 1 + lift * 1.2f, ky = (21 - b + fy) / 2;
        p.ln(hx, 21 - b, kx, ky, 3.4f, col);
        p.ln(kx, ky, fx, fy, 3, col);
        p.ell(fx + 1, fy + 0.6f, 2.4f, 1.2f, darker(col, 0.2f));
    };
    leg(14, -g.stride * 3.5f, g.liftFar * 2.4f, darker(dk, 0.1f));
    p.poly({{9, 15 - b}, {9, 22 - b}, {1, 21 - b + tail}, {0, 19 - b + tail}}, y);   // tail
    for (int i = 0; i < 4; ++i)                                                        // back plates
        p.tri(6.0f + i * 3.5f, 13.5f - b + (i == 0 ? 2 : 0), 9.5f + i * 3.5f, 13 - b, 7.8f + i * 3.5f, 9.5f - b - (i % 2), plate);
    p.blob(14, 17 - b, 7.5f, 5.5f, y);
    p.ell(15, 19.5f - b, 5, 2.5f, belly);
    leg(12, g.stride * 3.5f, g.liftNear * 2.4f, dk);
    // head on a short neck, jaw open a little as it walks
    float hy = 9 - b + g.rise * 0.5f, jaw = 0.6f + g.liftNear * 1.2f;
    p.ln(19, 15 - b, 22, hy + 3, 4, y);
    p.blob(24, hy, 5.5f, 4.2f, y);
    p.poly({{22, hy + 2.5f}, {30, hy + 1.5f + jaw}, {29.5f, hy + 3.3f + jaw}, {22, hy + 4.5f}}, belly);   // lower jaw
    p.tri(25, hy + 1.8f, 26.2f, hy + 1.8f, 25.6f, hy + 3, white);
    p.tri(27.5f, hy + 1.6f, 28.6f, hy + 1.6f, 28, hy + 2.7f, white);
    p.circ(25, hy - 1.4f, 1.6f, white);
    p.circ(25.5f, hy - 1.3f, 0.8f, black);
    p.dot(29, hy - 0.5f, dk);                                                           // nostril
    p.ln(19, 18 - b, 21 + g.stride * 0.8f, 20 - b, 1.2f, dk);                          // tiny arm
}

void wormCell(Canvas& c, int k, int n) {
    // A hump runs from tail to head: the rear pushes up and forward, the head stretches out low.
    Pen p(c);
    Col w = rgb(236, 150, 160), band = rgb(250, 190, 175);
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    const int segs = 7;
    float x = 4.5f;
    for (int i = 0; i < segs; ++i) {
        float hump = std::max(0.0f, std::sin(ph - i * 0.95f));
        float y = 25.5f - hump * 4.2f;
        float r = i == segs - 1 ? 3.5f : 2.6f + 0.12f * i;
        p.ball(x, y, r, i == 4 ? band : (i % 2 ? w : darker(w, 0.08f)));
        if (i < segs - 1) x += 3.2f + (1 - hump) * 0.9f;
    }
    float hy = 25.5f - std::max(0.0f, std::sin(ph - (segs - 1) * 0.95f)) * 4.2f;
    p.circ(x + 1.2f, hy - 1.2f, 1.0f, black);
    p.dot(x + 1.0f, hy - 1.7f, white);
    p.ln(x + 1.5f, hy + 1.2f, x + 3, hy + 1.0f, 0.8f, rgb(150, 60, 80));
}

void flyCell(Canvas& c, int k, int n) {
    // Wings beat between up and down each cell; a metallic body with big red eyes.
    Pen p(c);
    float f = motion::flap(k, n), hover = motion::wave(k, n, 0.8f);
    Col wing = rgb(220, 236, 255), wingEdge = rgb(150, 180, 220);
    p.ell(12, 12 - f * 4 + hover, 6, 2.8f, wingEdge, -30 - f * 30);
    p.ell(12, 12 - f * 4 + hover, 5, 2, wing, -30 - f * 30);
    for (int i = 0; i < 3; ++i) p.ln(13.0f + i * 3, 23 + hover, 12.0f + i * 3 - (k % 2), 27, 0.9f, rgb(30, 30, 30));
    p.blob(16, 19 + hover, 7, 5, rgb(60, 110, 90));
    p.ell(14, 17 + hover, 3, 1.2f, rgb(150, 220, 190));  // the sheen, lit from the top left
    p.circ(22, 17 + hover, 3.4f, rgb(200, 40, 40));
    p.circ(21.2f, 16 + hover, 1.1f, rgb(255, 170, 160));
    p.ell(20, 12 - f * 4 + hover, 6, 2.8f, wingEdge, 30 + f * 30);
    p.ell(20, 12 - f * 4 + hover, 5, 2, wing, 30 + f * 30);
}

void flameHead(Canvas& c, int k, int n) {
    // A floating head in a crown of fire: each tongue rises and falls on its own beat, leaning
    // back as the head drifts forward; sparks rise off the top; the head bobs and gnashes.
    Pen p(c);
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    float bob = motion::bob(k, n, 2);
    for (int i = 0; i < 5; ++i) {
        float x = 9 + i * 3.6f, h = 8 + 4 * (0.5f + 0.5f * std::sin(ph * 2 + i * 1.9f)) + (i == 2 ? 3 : 0);
        float lean = -1.5f - 1.2f * std::sin(ph + i);
        float base = 17 - bob;
        p.tri(x - 3.2f, base, x + 3.2f, base, x + lean, base - h, rgb(235, 70, 25));
        p.tri(x - 2, base, x + 2, base, x + lean * 0.7f, base - h * 0.7f, rgb(255, 160, 40));
        p.tri(x - 1, base, x + 1, base, x + lean * 0.4f, base - h * 0.4f, rgb(255, 235, 120));
    }
    for (int i = 0; i < 3; ++i) {  // sparks drifting up and back
        float u = std::fmod(static_cast<float>(k) / static_cast<float>(n) + i / 3.0f, 1.0f);
        p.circ(12 + i * 4 - u * 4, 6 - u * 6 - bob, 0.7f + (1 - u) * 0.5f, alpha(rgb(255, 220, 90), static_cast<int>(255 * (1 - u))));
    }
    Look L = lookFor(63);
    Pose P;
    P.bob = bob;
    P.mouth = 0.5f + 0.5f * std::sin(ph * 2);
    critter(c, L, P);
    p.ell(13, 18.5f - bob, 3, 2, alpha(rgb(255, 240, 150), 150));  // lit from the flames above
}

void orangeCell(Canvas& c, int k, int n) {
    // An angry orange stomping along: the peel's pores and the stalk turn with it, brows down.
    Look L = lookFor(65);
    Pose P = walkPose(k, n, 3, 1.5f);
    critter(c, L, P);
    Pen p(c);
    float ry = L.ry * P.sy, cy = L.foot - 4.5f - ry - P.bob, cx = 16 + P.lean;
    float turn = 2 * kPi * static_cast<float>(k) / static_cast<float>(n) * 0.5f;
    for (int i = 0; i < 9; ++i) {
        float a = i * 2.4f + turn, r = 3 + (i % 3) * 2.6f;
        float px = cx - 2 + std::cos(a) * r, py = cy + std::sin(a) * r * 0.9f;
        p.dot(px, py, darker(L.body, 0.22f));
    }
    float sa = -0.6f + std::sin(turn) * 0.5f;
    p.ln(cx + std::sin(sa) * 2, cy - ry + 0.5f, cx + std::sin(sa) * 3, cy - ry - 2, 1.2f, rgb(110, 80, 40));
    p.ell(cx + std::sin(sa) * 3 + 2.5f, cy - ry - 2, 3, 1.4f, green, -20);
    float ex = cx + L.rx * 0.3f, ey = cy - ry * 0.2f;
    p.ln(ex - 4.8f, ey - 3.6f, ex - 1.2f, ey - 2.2f, 1.2f, rgb(110, 50, 10));   // angry brows
    p.ln(ex + 0.8f, ey - 2.2f, ex + 4.6f, ey - 3.6f, 1.2f, rgb(110, 50, 10));
}

void skeletonCell(Canvas& c, int k, int n) {
    // Seen three-quarters on so the ribs read: knees bend as each foot lifts, the arms swing
    // against the legs, the skull bobs and its jaw rattles.
    Pen p(c);
    Gait g = gait(k, n);
    Col bone = rgb(238, 234, 220), far = rgb(196, 190, 176), dk = rgb(140, 134, 124);
    float b = g.rise * 1.2f;
    auto leg = [&](float hx, float step, float lift, Col col) {
        float fx = hx + step, fy = 29 - lift;
        float kx = (hx + fx) / 2 + lift * 0.9f, ky = (21 - b + fy) / 2 - lift * 0.2f;
        p.ln(hx, 21 - b, kx, ky, 2, col);
        p.ln(kx, ky, fx, fy, 1.8f, col);
        p.ln(fx - 0.3f, fy + 0.3f, fx + 2, fy + 0.3f, 1.4f, col);
    };
    auto arm = [&](float sx, float side, float swing, Col col) {
        float ex = sx + side * 1.5f + swing * 1.2f, ey = 17.5f - b;
        float hx = ex + swing * 1.8f, hy = 21.5f - b - std::max(0.0f, swing) * 1.8f;
        p.ln(sx, 13.8f - b, ex, ey, 1.6f, col);
        p.ln(ex, ey, hx, hy, 1.5f, col);
        p.circ(hx, hy, 1.1f, col);
    };
    arm(19.5f, 1, g.stride, far);  // the far arm, behind the ribs
    leg(18, -g.stride * 2.4f, g.liftFar * 2.4f, far);
    leg(14, g.stride * 2.4f, g.liftNear * 2.4f, bone);
    p.ell(16, 21 - b, 3.6f, 1.5f, bone);  // pelvis
    p.rect(15.3f, 12 - b, 1.6f, 9, bone);
    for (int i = 0; i < 3; ++i) p.rrect(12 - i * 0.2f + i * 0.4f, 13.3f + i * 2.5f - b, 8 - i * 0.4f, 1.4f, 0.6f, bone);
    arm(12.5f, -1, -g.stride, bone);
    // skull: dome, a jaw that drops on every other cell, dark sockets with a red glow
    float jaw = (k % 2) ? 0.9f : 0;
    p.rrect(14.5f, 10 - b + jaw, 6.5f, 2.4f, 1, rgb(222, 216, 200));
    for (int i = 0; i < 3; ++i) p.dot(15.6f + i * 1.7f, 10.3f - b + jaw, dk);
    p.ball(17, 6.4f - b, 5.6f, bone);
    p.ell(15.6f, 7 - b, 1.6f, 1.8f, rgb(40, 30, 40));
    p.ell(19.8f, 7 - b, 1.5f, 1.8f, rgb(40, 30, 40));
    p.dot(15.8f, 7.1f - b, rgb(255, 80, 50));
    p.dot(20, 7.1f - b, rgb(255, 80, 50));
    p.tri(17.4f, 8.8f - b, 18.6f, 8.8f - b, 18, 9.8f - b, rgb(60, 50, 55));
}

void redblobCell(Canvas& c, int k, int n) {
    // A slime creeping by surges: it gathers low and wide, stretches up and forward, then
    // slumps onto the floor ahead, a glossy shine riding on top and a wet trail behind.
    Look L = lookFor(69);
    static const float kSx[3] = {1.18f, 0.86f, 1.0f}, kLean[3] = {-1, 1.5f, 0.5f};
    int i = k % 3;
    Pose P;
    P.sx = kSx[i];
    P.sy = 1 / kSx[i];
    P.lean = kLean[i];
    Pen p(c);
    p.ell(8 + kLean[i], 28.6f, 5, 0.9f, alpha(rgb(150, 20, 50), 170));   // the wet trail
    critter(c, L, P);
    float ry = L.ry * P.sy, cy = L.foot - ry;
    p.ell(12 + P.lean, cy - ry * 0.55f, 3.2f, 1.5f, alpha(white, 190), -15);
    p.circ(16 + P.lean + L.rx * P.sx * 0.8f, cy + ry * 0.6f + (i == 2 ? 1 : 0), 1, rgb(200, 30, 60));   // a drip
    (void)n;
}

void carrotCell(Canvas& c, int k) {
    Pen p(c, 20);
    float b = k ? 1 : 0;
    p.poly({{5, 5 - b}, {15, 5 - b}, {11, 17 - b}, {9, 17 - b}}, rgb(250, 130, 30));
    p.ln(6, 8 - b, 9, 8.5f - b, 0.7f, rgb(200, 90, 20));
    p.ln(9, 12 - b, 12, 12.5f - b, 0.7f, rgb(200, 90, 20));
    p.ell(8, 2.5f - b, 1.5f, 3, green, -25);
    p.ell(12, 2.5f - b, 1.5f, 3, green, 25);
    p.dot(9, 7 - b, black);
    p.dot(12, 7 - b, black);
    p.ln(8, 17, 7 - b * 2, 19.5f, 1, rgb(60, 140, 50));
    p.ln(12, 17, 13 + b * 2, 19.5f, 1, rgb(60, 140, 50));
}

void robotCell(Canvas& c, int k, int n) {
    // A clanking march: stiff legs lift on pistons, the body jolts down on each footfall, arms
    // swing like pendulums, the visor's eye scans and the chest lamp blinks.
    Pen p(c);
    Gait g = gait(k, n);
    float b = g.rise > 0.5f ? 1 : 0;   // jolts by whole steps, as machines do
    Col m = rgb(150, 160, 175), dk = darker(m, 0.3f);
    float la = g.stride * 2, lb = -g.stride * 2;
    p.rect(18.5f + lb, 22.5f - g.liftFar * 2, 3, 6.5f, darker(dk, 0.15f));
    p.rect(17.5f + lb, 28 - g.liftFar * 2, 5, 1.8f, darker(dk, 0.3f));
    p.ln(24, 15 - b, 26.5f - g.stride * 2, 20.5f - b, 2, darker(m, 0.3f));   // far arm
    p.rect(10.5f + la, 22.5f - g.liftNear * 2, 3, 6.5f, dk);
    p.rect(9.5f + la, 28 - g.liftNear * 2, 5, 1.8f, darker(dk, 0.15f));
    p.box(8, 13 - b, 16, 11, m);
    p.rect(12, 16 - b, 8, 4, rgb(60, 70, 90));
    for (int i = 0; i < 3; ++i) p.rect(12.8f + i * 2.5f, 16.8f - b, 1.2f, 2.4f, (k + i) % 3 == 0 ? rgb(250, 80, 60) : rgb(90, 40, 40));
    p.dot(9, 14 - b, lighter(m, 0.5f));   // rivets
    p.dot(22.5f, 14 - b, darker(m, 0.1f));
    p.box(10, 4 - b, 13, 9, lighter(m, 0.1f));
    p.rect(14.5f, 6.5f - b, 7.5f, 3, rgb(30, 40, 50));
    float scan = 14.8f + std::fabs(std::sin(2 * kPi * static_cast<float>(k) / static_cast<float>(n))) * 4.2f;
    p.rect(scan, 7 - b, 2.6f, 2, rgb(80, 250, 250));
    p.ln(16, 4 - b, 16, 1 - b, 1, m);
    p.circ(16, 1.5f - b, 1.2f, k % 2 ? red : rgb(255, 160, 150));
    p.ln(8, 15 - b, 5.5f + g.stride * 2, 20.5f - b, 2, darker(m, 0.1f));   // near arm
    p.circ(5.5f + g.stride * 2, 21 - b, 1.3f, dk);
}

void greenpigCell(Canvas& c, int k, int n) {
    // A flying pig: feathered wings on its shoulders beat down and lift the body (it sinks as
    // they rise), the trotters dangle and paddle, the curly tail bobs a beat behind.
    Pen p(c);
    float f = motion::flap(k, n);                      // 1 up .. -1 down
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    float b = f * 1.2f;                                // the body sinks as the wings rise
    Col g = rgb(120, 200, 110), wingC = rgb(240, 248, 255), feather = rgb(180, 200, 225);
    auto wing = [&](float x, float y, float ang, Col col) {
        float a = ang * kPi / 180;
        float tx = x + std::cos(a) * 11, ty = y + std::sin(a) * 11;
        p.poly({{x - 2, y}, {x + 2.5f, y}, {tx + 2, ty}, {tx - 2.5f, ty + 1}}, col);
        for (int i = 1; i < 3; ++i)
            p.ln(x + (tx - x) * i / 3.0f - 1.5f, y + (ty - y) * i / 3.0f, x + (tx - x) * i / 3.0f + 1.5f, y + (ty - y) * i / 3.0f + 1.5f, 0.7f, feather);
    };
    float wAng = -145 + f * 50;   // raised when f = 1, swept back and down when f = -1
    wing(14, 13 + b, wAng - 10, darker(wingC, 0.12f));          // far wing
    for (int i = 0; i < 4; ++i) {
        float sw = std::sin(ph + i * 1.6f) * 1.2f;
        p.rect(10.0f + i * 3.5f + sw * 0.3f, 23 + b, 1.8f, 3.2f + sw * 0.5f, darker(g, 0.3f));
    }
    p.blob(16, 18 + b, 10, 7.5f, g);
    p.ell(13, 15 + b, 4, 2, lighter(g, 0.3f));
    p.ell(21, 18 + b, 6, 5.5f, lighter(g, 0.1f));
    p.ell(26, 19 + b, 2.8f, 2.3f, rgb(240, 150, 170));
    p.dot(25.5f, 19 + b, rgb(120, 40, 60));
    p.dot(27, 19 + b, rgb(120, 40, 60));
    p.circ(22, 15.5f + b, 1.1f, black);
    p.tri(18, 13 + b, 21, 12 + b, 19, 9 + b, g);
    p.arc(6, 16 + b - std::sin(ph - 1) * 0.8f, 2, 1, 0, 270, darker(g, 0.2f));
    wing(15, 13 + b, wAng + 15, wingC);                          // near wing
}

void devilCell(Canvas& c, int k, int n) {
    // A little imp skipping along: pale curved horns, a tail with an arrow tip that flicks,
    // glowing eyes and a grin with one fang; its feet take turns by whole pixels.
    Pen p(c, 16);
    (void)n;
    float b = (k % 2) ? 1 : 0;
    float flick = (k / 2 % 2) ? 1 : -1;
    Col r = rgb(220, 30, 40), dk = darker(r, 0.35f), horn = rgb(252, 236, 196);
    p.ln(4, 11 - b, 1.5f, 8 - b + flick, 0.9f, dk);                              // tail
    p.tri(0.3f, 7.5f - b + flick, 2.8f, 6.8f - b + flick, 1.2f, 5 - b + flick, dk);
    p.ln(6.5f, 13 - b, 5.5f + (k % 2) * 1, 15.5f, 1.2f, dk);                      // legs
    p.ln(9.5f, 13 - b, 10.5f - (k % 2) * 1, 15.5f, 1.2f, dk);
    p.ball(8, 9 - b, 4.6f, r);
    p.tri(4.6f, 6.5f - b, 6.6f, 5.2f - b, 3.6f, 2 - b, horn);                     // horns
    p.tri(9.8f, 5.2f - b, 11.8f, 6.5f - b, 12.8f, 2 - b, horn);
    p.rect(8.6f, 7.6f - b, 1.2f, 1.2f, yellow);                                   // eyes
    p.rect(11, 7.6f - b, 1.2f, 1.2f, yellow);
    p.ln(8.6f, 11 - b, 11.6f, 11 - b, 0.8f, rgb(60, 0, 10));                       // grin and fang
    p.dot(10.8f, 11.6f - b, white);
}

void bushCell(Canvas& c, int k, int n) {
    Pen p(c, 16);
    float b = motion::bob(k, n, 1);
    Col g = rgb(60, 150, 60);
    p.ln(6, 13, 5 + (k % 2), 15.5f, 1, rgb(100, 60, 30));
    p.ln(10, 13, 11 - (k % 2), 15.5f, 1, rgb(100, 60, 30));
    p.ball(5, 9 - b, 4, g);
    p.ball(11, 9 - b, 4, g);
    p.ball(8, 5.5f - b, 4.5f, lighter(g, 0.1f));
    p.dot(8, 7 - b, white);
    p.dot(11, 7 - b, white);
    p.dot(8.5f, 7 - b, black);
    p.dot(11.5f, 7 - b, black);
}

void birdCell(Canvas& c, int k, int n) {
    Pen p(c, 16);
    float f = std::cos(2 * kPi * (static_cast<float>(k) + 0.25f) / static_cast<float>(n));
    Col bd = rgb(80, 140, 230);
    p.ell(6, 8 - f * 3, 4, 1.6f, darker(bd, 0.2f), -20 - f * 35);
    p.blob(8, 9, 5, 3.8f, bd);
    p.ell(9, 10.5f, 3, 2, rgb(240, 240, 220));
    p.tri(13, 8, 15.5f, 9, 13, 10, orange);
    p.dot(11.5f, 7.5f, black);
    p.tri(3, 8, 0, 6, 0.5f, 10, darker(bd, 0.3f));
    p.ell(8, 8 - f * 3, 4, 1.6f, lighter(bd, 0.2f), 20 + f * 35);
}

void jerseyCell(Canvas& c, int k, int n) {
    // A shaggy little cow seen from the side: diagonal legs step together, the head nods on
    // each step, the tail swishes, a shaggy fringe hangs over its eyes.
    Pen p(c);
    Gait g = gait(k, n);
    float b = g.rise * 0.9f, nod = (1 - g.rise) * 1.2f;
    Col hide = rgb(160, 100, 50), pale = rgb(230, 200, 160), dk = darker(hide, 0.4f), hoof = rgb(60, 40, 30);
    auto leg = [&](float x, float sw, float lift, Col col) {
        p.ln(x, 20 - b, x + sw, 28.5f - lift, 2.6f, col);
        p.rect(x + sw - 1.3f, 28.3f - lift, 2.6f, 1.4f, hoof);
    };
    // far pair behind
    leg(9, -g.stride * 2.4f, g.liftFar * 1.8f, darker(dk, 0.15f));
    leg(20, g.stride * 2.4f, g.liftNear * 1.8f, darker(dk, 0.15f));
    float sw = std::sin(2 * kPi * static_cast<float>(k) / static_cast<float>(n)) * 2;
    p.ln(5, 14 - b, 2 + sw * 0.5f, 21 - b, 1.2f, dk);                  // tail with a tuft
    p.circ(2 + sw * 0.5f, 21.5f - b, 1.4f, darker(dk, 0.2f));
    p.blob(14, 16 - b, 10, 6, hide);
    p.ell(11, 14 - b, 3.5f, 2.5f, pale);                                // patches
    p.ell(18, 18 - b, 3, 2, pale);
    p.ell(14, 21 - b, 6, 1.4f, pale);                                   // the belly
    leg(11, g.stride * 2.4f, g.liftNear * 1.8f, dk);
    leg(22, -g.stride * 2.4f, g.liftFar * 1.8f, dk);
    // head forward and down, nodding
    float hx = 25, hy = 13 - b + nod;
    p.blob(hx, hy, 4.6f, 4.2f, hide);
    p.ell(hx + 3.6f, hy + 2, 2.8f, 2.2f, rgb(240, 200, 180));          // muzzle
    p.dot(hx + 4.6f, hy + 1.8f, black);
    p.tri(hx - 2.5f, hy - 3, hx - 0.5f, hy - 3.5f, hx - 3.8f, hy - 7.5f, rgb(250, 232, 186));   // horns
    p.tri(hx + 0.5f, hy - 3.5f, hx + 2.5f, hy - 3, hx + 3.6f, hy - 7.5f, rgb(250, 232, 186));
    p.ell(hx - 4.5f, hy - 1, 2, 1, darker(hide, 0.1f), -20);            // ear
    for (int i = 0; i < 5; ++i)                                          // the shaggy fringe
        p.ln(hx - 2.5f + i * 1.3f, hy - 3.2f, hx - 3 + i * 1.3f + sw * 0.2f, hy + 0.3f, 1, rgb(120, 70, 30));
    p.circ(hx + 1.8f, hy - 0.2f, 0.9f, black);
}

void spikeCell(Canvas& c, int k, int n) {
    Pen p(c);
    float a = motion::spin(k, n, 0.5f);
    Col m = rgb(140, 145, 160);
    p.box(7, 12, 18, 16, m);
    p.rect(7, 18, 18, 3, rgb(90, 90, 100));
    p.ring(16, 8, 6, 2.5f, darker(m, 0.2f));
    for (int i = 0; i < 6; ++i) {
        float ang = (a + i * 60) * kPi / 180;
        float ca = std::cos(ang), sa = std::sin(ang);
        p.tri(16 + ca * 5 - sa * 1.5f, 8 + sa * 5 + ca * 1.5f, 16 + ca * 5 + sa * 1.5f, 8 + sa * 5 - ca * 1.5f,
              16 + ca * 9, 8 + sa * 9, silver);
    }
    for (int i = 0; i < 5; ++i) p.tri(8.0f + i * 3.6f, 28, 11.0f + i * 3.6f, 28, 9.5f + i * 3.6f, 31, silver);
    p.circ(12, 16, 1.5f, rgb(250, 60, 40));
    p.circ(20, 16, 1.5f, rgb(250, 60, 40));
    p.rect(24, 22, 5, 2, rgb(200, 60, 60));
    p.ln(29, 23, 29, 23 + (k % 2 ? 3 : -3), 1.5f, rgb(60, 60, 60));
}

// ---- allies -------------------------------------------------------------------------------------
void frogCell(Canvas& c, int k, int n, bool hop) {
    Pen p(c, 48);
    Col g = rgb(80, 190, 70);
    float lift = hop ? std::sin(motion::once(k, n) * kPi) * 12 : 0;
    float breath = hop ? 0 : motion::wave(k, n, 1.2f);
    float sac = hop ? 0 : std::max(0.0f, std::sin(2 * kPi * static_cast<float>(k) / static_cast<float>(n))) * 2.5f;
    float y = 34 - lift;
    if (hop && lift > 3) {
        p.ln(16, y + 4, 8, y + 12, 3.5f, darker(g, 0.25f));
        p.ln(30, y + 4, 38, y + 12, 3.5f, darker(g, 0.25f));
    } else {
        p.ell(14, y + 6, 6, 3, darker(g, 0.2f));
        p.ell(32, y + 6, 6, 3, darker(g, 0.2f));
    }
    p.blob(23, y, 13 + breath * 0.3f, 9 - breath * 0.3f, g);
    p.ell(26, y + 4, 7, 3 + breath * 0.5f, rgb(220, 240, 170));
    if (sac > 0.3f) p.ell(31, y + 3.5f, 3 + sac, 2 + sac, rgb(235, 245, 190));   // the throat sac swelling
    p.ball(19, y - 8, 4, g);
    p.ball(30, y - 8, 4, g);
    p.circ(20, y - 8.5f, 2, black);
    p.circ(31, y - 8.5f, 2, black);
    p.ln(22, y + 1, 32, y + 1, 1.5f, darker(g, 0.5f));
}

void beeCell(Canvas& c, int k, int n) {
    Pen p(c, 16);
    float f = motion::flap(k, n);
    p.ell(7, 4 - f, 3, 1.8f, rgb(230, 240, 255, 220), -20 - f * 30);
    p.blob(8, 9, 5.5f, 3.8f, rgb(250, 200, 40));
    p.rect(5.5f, 5.5f, 1.5f, 7, rgb(40, 30, 20));
    p.rect(8.5f, 5.5f, 1.5f, 7, rgb(40, 30, 20));
    p.tri(2.2f, 9, 0, 8.5f, 2.5f, 10.5f, black);
    p.circ(13, 8.5f, 1.8f, rgb(40, 30, 20));
    p.dot(13.5f, 8, white);
    p.ell(10, 4 - f, 3, 1.8f, rgb(255, 255, 255, 230), 20 + f * 30);
}

void chickenCell(Canvas& c, int k, int n) {
    Pen p(c, 34);
    motion::Stride s = motion::walk(k, n);
    float b = motion::bob(k, n * 2, 1.5f);
    p.ln(15, 24, 14 + s.front * 4, 31 - s.liftFront * 2, 1.5f, orange);
    p.ln(19, 24, 20 + s.back * 4, 31 - s.liftBack * 2, 1.5f, orange);
    p.blob(16, 18 - b, 10, 8, white);
    p.tri(6, 15 - b, 2, 10 - b, 7, 20 - b, rgb(230, 230, 230));
    p.ball(24, 10 - b, 5, white);
    p.tri(28, 10 - b, 32, 11 - b, 28, 12.5f - b, orange);
    p.circ(22, 5 - b, 1.8f, red);
    p.circ(25, 4.5f - b, 1.8f, red);
    p.circ(25.5f, 9 - b, 0.9f, black);
    p.ell(26.5f, 14 - b, 1, 1.8f, red);
    p.ell(14, 18 - b, 5, 3, rgb(235, 235, 235), -15 + motion::wave(k, n, 15));
}

// ---- the hero ---------------------------------------------------------------------------------
// Mr Pombert: round pink face, short ginger beard, mustard knitted bobble hat, slate-blue
// jumper under a brown waistcoat, charcoal trousers, brown boots.

struct HeroPose {
    float bob = 0;                       // body lift (up)
    float footN = 0, footF = 0;          // near / far foot forward offsets
    float liftN = 0, liftF = 0;          // near / far foot lift
    float handN = 0, handF = 0;          // near / far hand swing (forward +)
    float lean = 0;                      // upper body forward
    bool back = false;                   // seen from behind (walking up)
    float sway = 0;                      // sideways sway seen from behind
    float arm = -1000;                   // throwing arm angle (degrees, 0 = forward, -90 = up), or none
    float smearFrom = -1000;             // the arm's angle a cell ago: a motion smear between the two
    bool push = false;
    bool blink = false;
};

const Col kHeroSkin = rgb(245, 195, 160), kHeroJumper = rgb(75, 105, 175), kHeroTrousers = rgb(65, 62, 78);
const Col kHeroVest = rgb(125, 80, 45), kHeroBeard = rgb(185, 95, 45), kHeroBoot = rgb(92, 56, 32);

// The knitted hat: a rounded crown, a ribbed turned-up cuff and a bobble that lags behind the head.
void heroHat(const Pen& p, float x, float y, bool back, float flop) {
    Col hat = rgb(225, 170, 45), cuff = darker(hat, 0.22f), bobble = rgb(250, 240, 215);
    p.ell(x + 0.5f, y + 4.2f, 6.2f, 3.4f, hat);
    p.rect(x - 5.8f, y + 4.1f, 12.6f, 2.1f, cuff);
    for (int i = 0; i < 6; ++i) p.rect(x - 5 + i * 2.1f, y + 4.1f, 0.7f, 2.1f, darker(cuff, 0.2f));  // ribs
    if (!back) p.ln(x - 2, y + 2.3f, x + 3, y + 1.7f, 0.8f, lighter(hat, 0.3f));                  // knit sheen
    p.circ(x + (back ? 0.5f : -2.6f) + (back ? 0 : -flop * 0.6f), y + 2.1f - flop * 0.5f, 1.8f, bobble);
}

// A leg bent at the knee: the knee goes forward as the foot lifts; a boot with its toe forward.
void heroLeg(const Pen& p, float hx, float hy, float fx, float lift, Col col, float toe) {
    float fy = 28.6f - lift;
    float kx = (hx + fx) / 2 + lift * 1.5f * toe, ky = (hy + fy) / 2 - lift * 0.25f;
    p.ln(hx, hy, kx, ky, 3, col);
    p.ln(kx, ky, fx, fy, 3, col);
    p.ell(fx + toe, fy + 0.9f, 2.7f, 1.4f, kHeroBoot);
    p.rect(fx + toe - 2.4f, fy + 1.6f, 5, 0.8f, darker(kHeroBoot, 0.35f));  // the sole
}

void heroArm(const Pen& p, float sx, float sy, float hx, float hy, Col sleeve) {
    p.ln(sx, sy, hx, hy, 2.5f, sleeve);
    p.circ(hx, hy + 0.3f, 1.5f, kHeroSkin);
}

void heroSide(Canvas& c, const HeroPose& h) {
    Pen p(c);
    float b = h.bob, x = 16, top = x + h.lean;  // hips stay over the feet, the chest and head lean
    // the throwing arm: shoulder, hand, and a pale sweep behind him along the hand's path
    float sx = top + 1.5f, sy = 15 - b, ar = h.arm * kPi / 180, reach = 9;
    float ex = sx + std::cos(ar) * reach, ey = sy + std::sin(ar) * reach;
    bool throwing = h.arm > -999;
    if (throwing && h.smearFrom > -999) {
        float a0 = std::min(h.smearFrom, h.arm), a1 = std::max(h.smearFrom, h.arm);
        p.arc(sx, sy, reach, 3.4f, a0, a1, alpha(rgb(255, 248, 225), 110));
        p.arc(sx, sy, reach + 0.6f, 1.3f, a0 + (a1 - a0) * 0.35f, a1, alpha(white, 210));
    }
    // far leg and arm behind the body
    heroLeg(p, x + 0.4f, 21.5f - b, x + 0.4f + h.footF, h.liftF, darker(kHeroTrousers, 0.25f), 1);
    if (!h.push && !throwing) heroArm(p, top - 1, 15 - b, top - 1 + h.handF, 20.5f - b, darker(kHeroJumper, 0.3f));
    if (throwing) heroArm(p, top - 2, 15 - b, top - 4 - h.lean * 0.5f, 20 - b, darker(kHeroJumper, 0.3f));
    // near leg
    heroLeg(p, x - 0.4f, 21.5f - b, x - 0.4f + h.footN, h.liftN, kHeroTrousers, 1);
    // the jumper with the waistcoat open at the front
    p.poly({{x - 5.5f, 22.6f - b}, {x + 5.5f, 22.6f - b}, {top + 6, 14.5f - b}, {top + 3, 12.8f - b}, {top - 3, 12.8f - b},
            {top - 6, 14.5f - b}},
           kHeroJumper);
    p.poly({{x - 5.5f, 21 - b}, {x + 1.2f, 21 - b}, {top + 1.2f, 13.2f - b}, {top - 3, 13 - b}, {top - 6, 14.8f - b}},
           kHeroVest);
    p.ln(x + 4.6f, 20.8f - b, top + 4.8f, 14.5f - b, 1.6f, kHeroVest);
    p.circ((x + top) / 2 + 0.2f, 16.3f - b, 0.6f, gold);
    p.circ(x + 0.4f, 18.9f - b, 0.6f, gold);
    p.rect(x - 5.5f, 20.8f - b, 11, 1.9f, darker(kHeroJumper, 0.2f));  // the ribbed hem
    // head
    float hx = top + 0.5f, hy = 8.5f - b;
    p.ball(hx, hy, 6.3f, kHeroSkin);
    p.ell(hx + 1.3f, hy + 3.5f, 4.8f, 2.6f, kHeroBeard);
    p.ell(hx - 3.7f, hy + 1.3f, 1.2f, 2.4f, kHeroBeard);     // sideburn
    p.ell(hx + 2.1f, hy + 1.9f, 3, 1.1f, kHeroSkin);          // the face above the beard line
    p.ln(hx + 1.8f, hy + 3.4f, hx + 3.8f, hy + 3.1f, 0.7f, rgb(150, 60, 50));  // mouth
    if (h.blink) {
        p.ln(hx + 2.6f, hy - 0.6f, hx + 4.2f, hy - 0.6f, 0.7f, rgb(60, 30, 30));
        p.ln(hx - 0.8f, hy - 0.6f, hx + 0.8f, hy - 0.6f, 0.7f, rgb(60, 30, 30));
    } else {
        p.circ(hx + 3.1f, hy - 0.6f, 1, black);
        p.circ(hx - 0.3f, hy - 0.6f, 1, black);
    }
    p.circ(hx + 4.9f, hy + 0.8f, 1.2f, rgb(235, 150, 130));  // nose
    heroHat(p, top, hy - 8.5f, false, h.bob - 0.5f);
    // near arm in front
    if (h.push) {
        heroArm(p, top + 1, 15 - b, top + 10.5f, 15.5f - b, darker(kHeroJumper, 0.12f));
        heroArm(p, top - 1, 16.5f - b, top + 10, 18 - b, kHeroJumper);
    } else if (throwing) {
        heroArm(p, sx, sy, ex, ey, kHeroJumper);
    } else {
        heroArm(p, top + 1.5f, 15 - b, top + 2 + h.handN, 20.5f - b, kHeroJumper);
    }
}

// Seen from behind: the hat's bobble, ginger hair, the whole waistcoat, both arms and both legs.
void heroBack(Canvas& c, const HeroPose& h) {
    Pen p(c);
    float b = h.bob, x = 16 + h.sway;
    Col dk = darker(kHeroTrousers, 0.12f);
    for (int side = -1; side <= 1; side += 2) {
        float lift = side < 0 ? h.liftN : h.liftF;
        float lx = 16 + side * 2.6f, fy = 28.6f - lift * 1.6f;
        p.ln(lx, 22 - b, lx, fy, 3.2f, side < 0 ? kHeroTrousers : dk);
        // the sole shows as the foot lifts away from us
        p.ell(lx, fy + 0.9f, 2.2f, 1.3f, kHeroBoot);
        if (lift > 0.3f) p.rect(lx - 1.8f, fy + 0.2f, 3.6f, 1.2f, rgb(150, 120, 90));
    }
    p.rrect(x - 6, 13 - b, 12, 10.5f, 3.5f, kHeroJumper);
    p.rrect(x - 5.5f, 13.5f - b, 11, 8, 3, kHeroVest);
    p.ln(x, 14 - b, x, 21 - b, 0.7f, darker(kHeroVest, 0.3f));  // the back seam
    p.rect(x - 6, 20.8f - b, 12, 2.2f, darker(kHeroJumper, 0.2f));
    for (int side = -1; side <= 1; side += 2) {
        float sw = side < 0 ? h.handN : h.handF;
        heroArm(p, x + side * 5.5f, 15 - b, x + side * 6.6f, 20.5f - b - sw, side < 0 ? kHeroJumper : darker(kHeroJumper, 0.1f));
    }
    p.ball(x + 0.3f, 8.5f - b, 6.3f, kHeroSkin);
    p.ell(x + 0.3f, 9.2f - b, 5.8f, 4.6f, rgb(160, 85, 40));   // ginger hair under the hat
    p.ell(x - 5.9f, 9.5f - b, 1, 1.6f, kHeroSkin);               // ears
    p.ell(x + 6.5f, 9.5f - b, 1, 1.6f, kHeroSkin);
    heroHat(p, x, -b, true, 0);
}

void heroCellImpl(Canvas& c, int strip, int k, int n) {
    HeroPose h;
    Gait g = gait(k, n);
    switch (strip) {
        case 0:  // standing: a slow breath, the arms follow it
            h.bob = (k == 1 || k == 2) ? 0.6f : 0;
            h.handN = motion::wave(k, n, 0.9f);
            h.handF = -h.handN;
            h.footN = -1.8f; h.footF = 2.2f;   // a relaxed stance, feet apart so both legs show
            break;
        case 2:  // walking: knees lift, arms swing against the legs, the body rides up as the feet pass
            h.footN = g.stride * 4.2f; h.footF = -g.stride * 4.2f;
            h.liftN = g.liftNear * 2.6f; h.liftF = g.liftFar * 2.6f;
            h.bob = g.rise * 1.2f; h.lean = 0.6f;
            h.handN = -g.stride * 2.8f; h.handF = g.stride * 2.8f;
            break;
        case 4:  // walking away: feet lift in turn, arms swing, a little sway from side to side
            h.back = true;
            h.liftN = g.liftNear * 1.6f; h.liftF = g.liftFar * 1.6f;
            h.handN = g.stride * 1.6f; h.handF = -g.stride * 1.6f;
            h.sway = g.stride * 0.6f;
            h.bob = g.rise * 1.0f;
            break;
        case 5: {  // a throw: wind back, whip over, release forward, follow through
            static const float kArm[6] = {150, -170, -105, -15, 40, 75};
            static const float kLean[6] = {-1.2f, -1.6f, 0.2f, 1.8f, 2.2f, 1.0f};
            static const float kStep[6] = {-1, -1.5f, 0, 2.5f, 3, 1.5f};
            int i = std::clamp(k * 6 / std::max(1, n), 0, 5);
            h.arm = kArm[i];
            h.lean = kLean[i];
            h.footN = kStep[i]; h.footF = -kStep[i] * 0.6f;
            h.bob = (i == 1) ? 0.6f : (i == 4 ? -0.4f : 0);
            if (i >= 2 && i <= 4) h.smearFrom = kArm[i - 1];
            break;
        }
        case 7:  // pushing: leaning hard, short driving steps
            h.push = true; h.lean = 2.4f;
            h.footN = -2 + g.stride * 2.4f; h.footF = -2 - g.stride * 2.4f;
            h.liftN = g.liftNear * 1.2f; h.liftF = g.liftFar * 1.2f;
            h.bob = g.rise * 0.5f;
            break;
        default: break;
    }
    if (h.back) heroBack(c, h);
    else heroSide(c, h);
    finish(c);
}

// ---- bosses --------------------------------------------------------------------------------------
void frisbeeMan(Canvas& c, int strip, int k, int n) {
    // Idle: bouncing on his toes, spinning the disc on a finger. Walk: a jaunty stride, knees up,
    // arms pumping. Attack: he coils, drawing the disc back across his chest, then whips it out
    // flat with a sweep and follows through; the disc leaves his hand two thirds of the way in.
    Pen p(c, 48);
    bool walk = strip == 112, atk = strip == 114;
    Gait g = gait(k, n);
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    float t = motion::once(k, n);
    float b = walk ? g.rise * 1.6f : (atk ? 0 : std::fabs(std::sin(ph)) * 1.2f);
    float twist = 0, lean = 0;
    float armAng = walk ? g.stride * 25 : 10;   // the throwing arm, degrees from forward
    if (atk) {
        if (t < 0.45f) { float u = motion::easeOut(t / 0.45f); armAng = 10 + 170 * u; twist = -2 * u; lean = -1 * u; b = -1 * u; }
        else if (t < 0.7f) { float u = motion::easeIn((t - 0.45f) / 0.25f); armAng = 180 - 190 * u; twist = -2 + 4 * u; lean = -1 + 3 * u; b = -1 + u; }
        else { float u = (t - 0.7f) / 0.3f; armAng = -10 - 30 * u; twist = 2 - u; lean = 2 - u; }
    }
    Col shirt = rgb(250, 200, 40), shorts = rgb(50, 90, 200), skinC = rgb(230, 170, 120), sock = white;
    auto leg = [&](float hx, float foot, float lift, Col col) {
        float fx = hx + foot, fy = 44 - lift;
        float kx = (hx + fx) / 2 + lift * 1.2f, ky = (33 - b + fy) / 2 - lift * 0.3f;
        p.ln(hx, 33 - b, kx, ky, 4, col);
        p.ln(kx, ky, fx, fy - 1.5f, 3.6f, col);
        p.rect(fx - 1.8f, fy - 3, 3.6f, 2, sock);
        p.ell(fx + 1, fy, 4, 2, rgb(240, 60, 60));  // trainers
        p.rect(fx - 2.5f, fy + 0.8f, 7, 1, white);
    };
    float stA = walk ? g.stride * 5 : (atk && t > 0.45f ? 3 : 0), stB = walk ? -g.stride * 5 : (atk ? -2 : 0);
    float lfA = walk ? g.liftNear * 3 : (!atk && !walk ? 0 : 0), lfB = walk ? g.liftFar * 3 : 0;
    leg(27, stB, lfB, darker(skinC, 0.15f));
    // the far arm pumps behind the body
    float far = walk ? -g.stride * 4 : (atk ? -twist * 2 : 0);
    p.ln(18 + lean, 19 - b, 14 + lean - far, 27 - b, 3.5f, darker(skinC, 0.15f));
    leg(21, stA, lfA, skinC);
    p.rrect(15.5f + lean * 0.5f, 28 - b, 16, 7, 2, shorts);
    p.rect(16 + lean * 0.5f, 28.5f - b, 15, 1.2f, lighter(shorts, 0.3f));
    p.rrect(15 + lean + twist * 0.3f, 15 - b, 18, 15, 5, shirt);
    p.rrect(16 + lean + twist * 0.3f, 16 - b, 5, 11, 2.5f, lighter(shirt, 0.3f));
    p.circ(27 + lean + twist * 0.3f, 21 - b, 2.6f, rgb(230, 90, 50));  // a round club badge
    p.circ(27 + lean + twist * 0.3f, 21 - b, 1.2f, shirt);
    // head with a headband
    float hx = 25 + lean;
    p.ball(hx, 9 - b, 7, skinC);
    p.rect(hx - 8, 3 - b, 16, 3, rgb(230, 60, 60));
    p.rect(hx - 9.5f, 4 - b + (walk ? g.stride : 0), 3, 2, rgb(230, 60, 60));  // the band's tail
    p.circ(hx + 2, 9 - b, 1.2f, black);
    p.circ(hx + 6, 9 - b, 1.2f, black);
    if (atk && t > 0.45f && t < 0.8f) p.circ(hx + 4, 13 - b, 1.6f, rgb(120, 40, 30));  // a shout
    else p.arc(hx + 4, 12 - b, 2.5f, 1, 20, 160, rgb(120, 40, 30));
    // the throwing arm and the disc
    float ar = armAng * kPi / 180;
    float sx = 30 + lean, sy = 19 - b;
    float ex = sx + std::cos(ar) * 9, ey = sy + std::sin(ar) * 4 + 1;
    p.ln(sx, sy, ex, ey, 3.5f, skinC);
    p.circ(ex, ey, 2, skinC);
    if (atk && t > 0.5f && t < 0.85f)  // speed lines behind the whipping hand
        for (int i = 0; i < 3; ++i) p.ln(ex - 12 + i, ey - 2 + i * 2, ex - 4, ey - 2 + i * 2, 0.8f, alpha(white, 190));
    bool thrown = atk && k > n * 2 / 3;
    if (!thrown) {
        float spin = (strip == 110) ? std::sin(ph * 2) * 10 : armAng * 0.2f;
        float dx = std::cos(ar) * 2, dy = (strip == 110) ? -3 : 0;
        p.ell(ex + dx, ey + dy, 7, 2.6f, rgb(250, 90, 40), spin);
        p.ell(ex + dx, ey + dy - 0.6f, 4, 1.3f, rgb(255, 170, 90), spin);
        p.ell(ex + dx - 2, ey + dy - 1, 1.5f, 0.6f, alpha(white, 200), spin);
    }
}

void spinnaCell(Canvas& c, int strip, int k, int n) {
    Pen p(c);
    float ang = 0, squashY = 1, blur = 0;
    if (strip == 118) { ang = motion::wave(k, n, 8); }
    if (strip == 120) { ang = motion::spin(k, n, 0.5f); squashY = 1 - 0.1f * motion::once(k, n); blur = 0.2f; }
    if (strip == 121) { ang = motion::spin(k, n, 1); blur = 1; }
    if (strip == 122) { ang = motion::spin(k, n, 0.6f) * (1 - motion::once(k, n) * 0.5f); blur = 1 - motion::once(k, n); }
    if (strip == 48) { ang = motion::wave(k, n, 12); }
    Canvas body(c.w, c.h);
    Pen q(body);
    q.poly({{4, 12}, {28, 12}, {16, 30}}, rgb(220, 60, 200));
    q.ell(16, 12, 12, 4, rgb(250, 120, 230));
    q.ln(7, 16, 25, 16, 1.5f, rgb(250, 230, 80));
    q.ln(10, 21, 22, 21, 1.5f, rgb(120, 230, 250));
    q.rect(14.5f, 2, 3, 9, rgb(120, 60, 120));
    q.circ(13, 13, 1.6f, white);
    q.circ(19, 13, 1.6f, white);
    q.dot(13.5f, 13, black);
    q.dot(19.5f, 13, black);
    blitXform(c, body, c.w / 2.0f, c.h / 2.0f * (2 - squashY), 1, squashY, strip == 118 ? ang : ang * 0.15f);
    if (blur > 0.1f)
        for (int i = 0; i < 3; ++i) p.arc(16, 18, 13.0f - i * 3, 1, ang + i * 120, ang + i * 120 + 60 * blur, alpha(white, 160));
}

void spacemanCell(Canvas& c, int strip, int k, int n) {
    // A chunky spaceman: air tank on his back, a round helmet with a glinting visor, a ray gun.
    // Resting he floats a little in his boots; chasing he runs, knees high, gun out in front;
    // hurt he is knocked back, arms flung up, flashing red on every other cell.
    Pen p(c);
    Gait g = gait(k, n);
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    bool run = strip == 126, hurt = strip == 128 || strip == 130;
    float b = run ? g.rise * 1.6f : (hurt ? 0 : std::sin(ph) * 0.7f + 0.5f);
    float lean = run ? 1.2f : (hurt ? -1.5f - std::sin(ph) * 0.8f : 0);
    Col suit = rgb(235, 235, 245), seam = rgb(170, 175, 195), visor = strip == 128 ? rgb(200, 40, 40) : rgb(40, 70, 130);
    auto leg = [&](float hx, float foot, float lift, Col col) {
        float fx = hx + foot, fy = 28.5f - lift;
        float kx = (hx + fx) / 2 + lift * 1.2f, ky = (21 - b + fy) / 2;
        p.ln(hx, 21 - b, kx, ky, 3.2f, col);
        p.ln(kx, ky, fx, fy, 3.2f, col);
        p.ell(fx + 0.8f, fy + 0.6f, 2.6f, 1.5f, rgb(90, 95, 115));
    };
    float st = run ? 3.6f : 0;
    leg(17, -g.stride * st, run ? g.liftFar * 2.4f : 0, seam);
    p.rrect(7 + lean, 12 - b, 5, 9, 1.5f, rgb(200, 60, 60));   // the air tank
    p.rect(8 + lean, 13 - b, 1.2f, 7, rgb(240, 120, 110));
    leg(14, g.stride * st, run ? g.liftNear * 2.4f : 0, suit);
    p.blob(15.5f + lean, 17 - b, 6.5f, 5.5f, suit);
    p.rect(11 + lean, 19.5f - b, 9, 1.3f, seam);                // belt
    p.rect(15 + lean, 15 - b, 3, 2, rgb(80, 220, 120));         // chest lights
    p.dot(16 + lean, 15.5f - b, rgb(250, 240, 80));
    // helmet
    float hx = 17 + lean * 1.2f, hy = 8 - b;
    p.ball(hx, hy, 6.2f, suit);
    p.ell(hx + 1.6f, hy + 0.3f, 4.4f, 3.6f, visor);
    p.ell(hx + 0.2f, hy - 1.2f, 1.6f, 1, alpha(white, 220));
    p.dot(hx + 3.5f, hy + 1.8f, alpha(white, 160));
    p.ln(hx - 1, hy - 6, hx - 2, hy - 9 + (run ? g.stride : 0), 0.8f, seam);  // antenna
    p.circ(hx - 2, hy - 9.2f + (run ? g.stride : 0), 0.9f, rgb(250, 80, 80));
    // arm and ray gun
    if (hurt) {
        p.ln(13 + lean, 14 - b, 9 + lean, 8 - b, 2.2f, suit);
        p.ln(19 + lean, 14 - b, 23 + lean, 8 - b, 2.2f, suit);
        p.circ(9 + lean, 7.5f - b, 1.4f, seam);
        p.circ(23 + lean, 7.5f - b, 1.4f, seam);
    } else {
        float ay = run ? 15.5f - b + g.stride * 0.5f : 17 - b;
        p.ln(17 + lean, 14.5f - b, 22 + lean, ay, 2.4f, suit);
        p.rect(21.5f + lean, ay - 1.8f, 5, 2.2f, rgb(110, 115, 135));   // the ray gun
        p.rect(26 + lean, ay - 1.4f, 1.5f, 1.4f, rgb(120, 250, 180));
        p.rect(22 + lean, ay, 1.5f, 2, rgb(90, 95, 115));
    }
    if (strip == 128 && k % 2) flash(c, rgb(255, 80, 80), 0.5f);
}

void pyroPigCell(Canvas& c, int k, int n) {
    // A trot: diagonal legs move together with hocks that bend, the body rides up between
    // footfalls, the ears flop a beat late, and the flames on the back lick backwards.
    Pen p(c, 90);
    Gait g = gait(k, n);
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    float b = g.rise * 2.5f, flop = std::sin(ph - 1) * 2;
    Col pk = rgb(240, 140, 150), dk = darker(pk, 0.3f);
    auto leg = [&](float x, float sw, float lift, Col col) {
        float kx = x + sw * 0.5f + lift * 0.8f, ky = 70 - b - lift;
        p.ln(x, 60 - b, kx, ky, 6.5f, col);
        p.ln(kx, ky, x + sw, 80 - lift, 6, col);
        p.ell(x + sw + 0.5f, 81 - lift, 4, 2.4f, rgb(80, 50, 40));
    };
    // far legs first (darker), then the near pair
    leg(34, -g.stride * 6, g.liftFar * 4, darker(dk, 0.2f));
    leg(62, g.stride * 6, g.liftNear * 4, darker(dk, 0.2f));
    p.blob(44, 50 - b, 30, 20, pk);
    p.ell(40, 58 - b, 20, 7, lighter(pk, 0.12f));   // the belly
    leg(28, g.stride * 6, g.liftNear * 4, dk);
    leg(56, -g.stride * 6, g.liftFar * 4, dk);
    p.blob(70, 42 - b, 15, 14, lighter(pk, 0.05f));
    p.ell(82, 45 - b, 6, 5, rgb(250, 170, 180));
    p.circ(80.5f, 45 - b, 1.3f, rgb(120, 40, 60));
    p.circ(84, 45 - b, 1.3f, rgb(120, 40, 60));
    p.tri(62, 32 - b, 70, 28 - b, 63 - flop, 21 - b + flop, pk);   // ear
    p.tri(64, 32 - b, 68, 30 - b, 64 - flop, 25 - b + flop, rgb(220, 110, 120));
    p.circ(73, 37 - b, 2.4f, black);
    p.dot(73.5f, 36 - b, white);
    p.ln(70, 33.5f - b, 76, 35 - b, 1.6f, rgb(120, 40, 40));   // a cross brow
    p.arc(74, 51 - b, 3, 1.2f, 10, 150, rgb(140, 50, 60));
    p.arc(14, 46 - b + flop * 0.5f, 4, 1.5f, 0, 270, darker(pk, 0.2f));  // the curly tail
    // flames along the back, streaming back as he goes
    Rng rng(seedOf(31, k));
    for (int i = 0; i < 7; ++i) {
        float x = 20 + i * 7.5f, h = 10 + rng.range(0, 11);
        float tip = x - 4 - rng.range(0, 4);
        Col outer = i % 2 ? rgb(250, 100, 30) : rgb(255, 150, 40);
        p.tri(x - 5, 34 - b + std::fabs(i - 3.0f) * 0.8f, x + 5, 34 - b + std::fabs(i - 3.0f) * 0.8f, tip, 34 - b - h, outer);
        p.tri(x - 2.5f, 34 - b, x + 2.5f, 34 - b, tip + 1.5f, 34 - b - h * 0.55f, rgb(255, 225, 90));
    }
}

void zomboCell(Canvas& c, int k, int n) {
    // A shambling lurch: the good leg steps, the bad one drags its toe, arms held out and
    // swaying, the head lolling a beat behind the body. Torn shirt, patched trousers.
    Pen p(c, 64);
    Gait g = gait(k, n);
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    float b = g.rise * 1.8f, lurch = std::sin(ph) * 1.6f, loll = std::sin(ph - 0.9f) * 2.2f;
    Col skin = rgb(128, 184, 104), shirt = rgb(96, 86, 132), trousers = rgb(74, 70, 90);
    // legs: the near one steps with a bent knee, the far one drags
    float dragX = 36 - g.stride * 3, stepX = 27 + g.stride * 6, lift = g.liftNear * 3;
    p.ln(36, 44 - b, dragX, 59, 5.5f, darker(trousers, 0.25f));
    p.ell(dragX + 1.5f, 60, 4, 1.8f, rgb(60, 50, 50));
    float kx = (27 + stepX) / 2 + lift * 1.2f, ky = 52 - b - lift * 0.4f;
    p.ln(27, 44 - b, kx, ky, 5.5f, trousers);
    p.ln(kx, ky, stepX, 59 - lift, 5.5f, trousers);
    p.ell(stepX + 1.5f, 60 - lift, 4, 1.8f, rgb(70, 58, 56));
    p.rect(kx - 2.5f, ky - 1, 4, 3, rgb(120, 100, 70));  // a knee patch
    // the far arm reaching out behind the body
    p.ln(38 + lurch, 28 - b, 56 + lurch, 31 - b - g.stride * 2, 5, darker(skin, 0.25f));
    p.circ(57 + lurch, 31 - b - g.stride * 2, 2.6f, darker(skin, 0.25f));
    // body: a torn shirt over a hunched back, shaded from the top left
    p.poly({{20 + lurch, 28 - b}, {30 + lurch, 23 - b}, {42 + lurch, 25 - b}, {45 + lurch, 46 - b}, {21 + lurch, 47 - b}}, shirt);
    p.poly({{20 + lurch, 28 - b}, {30 + lurch, 23 - b}, {33 + lurch, 25 - b}, {24 + lurch, 40 - b}, {21 + lurch, 40 - b}},
           lighter(shirt, 0.18f));
    for (int i = 0; i < 4; ++i)  // ragged hem
        p.tri(22.0f + i * 6 + lurch, 46 - b, 28.0f + i * 6 + lurch, 46 - b, 25.0f + i * 6 + lurch, 50 - b - (i % 2) * 1.5f, shirt);
    p.ell(36 + lurch, 36 - b, 3, 2.2f, skin);  // skin through a tear
    p.ln(34 + lurch, 34 - b, 38 + lurch, 38 - b, 0.8f, darker(shirt, 0.4f));
    // head lolling forward
    float hx = 36 + lurch + loll * 0.4f, hy = 15 - b + std::fabs(loll) * 0.3f;
    p.ball(hx, hy, 10.5f, skin);
    p.ell(hx - 5, hy - 5, 3, 2, lighter(skin, 0.2f));
    p.ell(hx + 3, hy - 2, 3, 3.2f, rgb(250, 245, 220));
    p.ell(hx + 8.5f, hy - 1, 2.3f, 2.8f, rgb(250, 245, 220));
    p.circ(hx + 3.6f, hy - 1.5f, 1.3f, rgb(200, 30, 30));
    p.circ(hx + 9, hy - 0.6f, 1, rgb(200, 30, 30));
    p.rrect(hx + 2, hy + 4.5f + (k % 2) * 0.8f, 8, 2.6f, 1, rgb(60, 20, 24));  // a gaping mouth
    p.rect(hx + 3, hy + 4.5f + (k % 2) * 0.8f, 1.4f, 1.2f, rgb(230, 225, 190));
    p.ln(hx - 6, hy - 8, hx - 1, hy - 4, 1.4f, darker(skin, 0.45f));  // a stitched scar
    for (int i = 0; i < 3; ++i) p.ln(hx - 5.2f + i * 1.7f, hy - 7.8f + i * 1.4f, hx - 3.6f + i * 1.7f, hy - 8.6f + i * 1.4f, 0.8f, darker(skin, 0.5f));
    p.circ(hx - 6, hy + 3, 1.6f, rgb(160, 220, 90));
    // the near arm reaching forward, swaying
    p.ln(34 + lurch, 29 - b, 55 + lurch, 34 - b + g.stride * 2, 5.5f, skin);
    p.circ(56 + lurch, 34 - b + g.stride * 2, 2.8f, skin);
    for (int i = 0; i < 3; ++i) p.ln(57 + lurch, 33 - b + g.stride * 2 + i * 1.4f, 60.5f + lurch, 33.5f - b + g.stride * 2 + i * 1.6f, 1, darker(skin, 0.3f));
}

void battyCell(Canvas& c, int strip, int k, int n) {
    // Flapping and hovering: membrane wings on finger bones beat, the body rising on the down
    // stroke. Swooping: the wings fold back tight, the body tilts into the dive, red-eyed.
    Pen p(c, 64);
    bool swoop = strip == 143;
    float f = motion::flap(k, n);
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    float b = swoop ? std::sin(ph) * 1 : -f * 2.5f;
    Col body = swoop ? rgb(140, 50, 90) : rgb(90, 60, 130);
    if (strip == 136 || strip == 137) body = rgb(70, 70, 90);
    Col mem = darker(body, 0.2f), bone = darker(body, 0.5f);
    if (swoop) {
        for (int i = 0; i < 3; ++i) p.ln(2.0f + i * 3, 22.0f + i * 8 + b, 14.0f + i * 2, 22.0f + i * 8 + b, 1, alpha(white, 140));  // rushing air
        float flick = std::sin(ph * 2) * 2;
        p.poly({{30, 26 + b}, {12, 16 + b + flick}, {16, 24 + b}, {12, 30 + b + flick}, {28, 36 + b}}, mem);
        p.poly({{34, 26 + b}, {52, 18 + b - flick}, {48, 26 + b}, {52, 32 + b - flick}, {36, 36 + b}}, mem);
        p.ln(30, 27 + b, 12, 16 + b + flick, 1.2f, bone);
        p.ln(34, 27 + b, 52, 18 + b - flick, 1.2f, bone);
    } else {
        float wy = 28 + b - f * 12;
        for (int side = -1; side <= 1; side += 2) {
            float sx = 32 + side * 1.5f, tipX = 32 + side * 29, tipY = wy - 2;
            std::vector<V2> pts = {{sx, 27 + b}, {tipX, tipY}, {32.0f + side * 24, wy + 9}, {32.0f + side * 17, wy + 6},
                                   {32.0f + side * 11, wy + 12}, {sx, 36 + b}};
            p.poly(pts, mem);
            p.ln(sx, 28 + b, tipX, tipY, 1.4f, bone);                      // the arm and its fingers
            p.ln(32 + side * 14, (28 + b + tipY) / 2, 32 + side * 24, wy + 9, 1, bone);
            p.ln(32 + side * 14, (28 + b + tipY) / 2, 32 + side * 17, wy + 6, 1, bone);
            p.ln(32 + side * 14, (28 + b + tipY) / 2, 32 + side * 11, wy + 12, 1, bone);
        }
    }
    p.blob(32, 32 + b, 10, 12, body);
    p.ell(29, 27 + b, 4, 3, lighter(body, 0.25f));
    p.tri(24, 24 + b, 27, 12 + b, 30, 22 + b, body);
    p.tri(34, 22 + b, 37, 12 + b, 40, 24 + b, body);
    p.tri(26, 21 + b, 27.5f, 15 + b, 29, 21 + b, rgb(230, 140, 170));   // inner ears
    p.tri(35, 21 + b, 36.5f, 15 + b, 38, 21 + b, rgb(230, 140, 170));
    Col eyeC = swoop ? rgb(255, 60, 60) : rgb(255, 220, 60);
    p.circ(29, 28 + b, 2.4f, eyeC);
    p.circ(36, 28 + b, 2.4f, eyeC);
    p.dot(29.5f, 28 + b, black);
    p.dot(36.5f, 28 + b, black);
    p.tri(30, 36 + b, 31.5f, 36 + b, 30.7f, 39 + b, white);
    p.tri(33, 36 + b, 34.5f, 36 + b, 33.7f, 39 + b, white);
    p.ln(29, 43 + b, 28, 46 + b, 1.2f, bone);   // little clawed feet
    p.ln(35, 43 + b, 36, 46 + b, 1.2f, bone);
    if (strip == 145) p.ell(32, 58, 10 + f * 2, 2.5f, alpha(black, 80));
}

void musheeCell(Canvas& c, int strip, int k, int n) {
    // Walking: the stem steps with bent knees and the heavy cap lags and wobbles. Shooting: the
    // whole mushroom squashes down and springs up, spores puffing out of the cap.
    Pen p(c, 64);
    Gait g = gait(k, n);
    bool shoot = strip == 150;
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    float b = shoot ? 0 : g.rise * 2;
    float t = motion::once(k, n);
    float sq = shoot ? (t < 0.5f ? 1 - 0.16f * std::sin(t * 2 * kPi * 0.5f) : 1 + 0.1f * std::sin((t - 0.5f) * 2 * kPi)) : 1;
    float capLag = shoot ? 0 : std::sin(ph - 1.2f) * 1.5f;
    Col cap = rgb(210, 50, 60), stem = rgb(240, 230, 210);
    float la = shoot ? 0 : g.stride * 5, lb = -la;
    float lnA = shoot ? 0 : g.liftNear * 3, lnB = shoot ? 0 : g.liftFar * 3;
    p.ln(38, 50, 39 + lb * 0.5f + lnB, 55 - lnB, 5, darker(stem, 0.35f));
    p.ln(39 + lb * 0.5f + lnB, 55 - lnB, 39 + lb, 60 - lnB, 5, darker(stem, 0.35f));
    p.ln(26, 50, 26 + la * 0.5f + lnA, 55 - lnA, 5, darker(stem, 0.15f));
    p.ln(26 + la * 0.5f + lnA, 55 - lnA, 26 + la, 60 - lnA, 5, darker(stem, 0.15f));
    float top = 54 - 24 * sq - b;
    p.rrect(22, top, 20, 54 - top - b, 7, stem);
    p.rrect(23, top + 2, 5, 54 - top - b - 6, 2.5f, lighter(stem, 0.3f));
    float fy = top + 14 * sq;
    p.circ(35, fy, 2, black);
    p.circ(41, fy, 2, black);
    p.dot(35.5f, fy - 0.8f, white);
    p.dot(41.5f, fy - 0.8f, white);
    p.ell(33, fy + 3, 1.8f, 1, rgb(245, 170, 170));
    if (shoot && t > 0.3f && t < 0.7f) p.circ(38, fy + 5, 2, rgb(90, 40, 30));   // an "o" as it puffs
    else p.arc(38, fy + 4, 3, 1.2f, 20, 160, rgb(90, 40, 30));
    float capR = 24 / std::sqrt(sq), capY = top - 5 * sq + capLag * 0.4f;
    p.ell(32 + capLag, capY + 2, capR, 14 * sq, darker(cap, 0.3f));
    p.ell(31 + capLag, capY, capR - 2, 12 * sq, cap);
    p.ell(24 + capLag, capY - 6 * sq, 8, 3.5f * sq, lighter(cap, 0.25f), -15);
    p.circ(20 + capLag, capY - 4 * sq, 4, white);
    p.circ(34 + capLag, capY - 8 * sq, 3.5f, white);
    p.circ(44 + capLag, capY, 3, white);
    p.circ(27 + capLag, capY + 5 * sq, 2, rgb(250, 230, 230));
    if (shoot && t >= 0.5f) {
        Rng rng(seedOf(33, k));
        float r = (t - 0.5f) * 2;
        for (int i = 0; i < 6; ++i) {
            float a = kPi * (1.1f + 0.8f * rng.unit());
            p.circ(32 + std::cos(a) * (8 + r * 20), capY - 8 + std::sin(a) * (4 + r * 14), 2.5f - r, alpha(rgb(200, 255, 150), 200));
        }
    }
}

void rolloCell(Canvas& c, int k, int n) {
    Pen p(c, 16);
    float a = motion::spin(k, n);
    Col shell = rgb(170, 130, 90);
    p.ball(8, 8.5f, 6.8f, shell);
    for (int i = 0; i < 3; ++i) {
        float ang = (a + i * 60) * kPi / 180;
        p.ln(8 + std::cos(ang) * 6.5f, 8.5f + std::sin(ang) * 6.5f, 8 - std::cos(ang) * 6.5f, 8.5f - std::sin(ang) * 6.5f,
             0.8f, darker(shell, 0.4f));
    }
    float ea = a * kPi / 180;
    p.circ(8 + std::cos(ea) * 3.5f, 8.5f + std::sin(ea) * 3.5f, 1.1f, black);
}

// ---- the first boss: a walking ice golem on 256-pixel cells ---------------------------------------
void icemanImpl(Canvas& c, int sheet, int k, int n) {
    // Drawn on a 70-unit box shifted down so the icicle crown stays inside the frame.
    // Idle: a slow heavy breath. Walk: a stomp, the body dropping onto each foot, knees bending,
    // arms swinging against the legs. Attack: he crouches, hoists the ice club behind his head,
    // holds it, then slams it down onto the ground in front with a burst of ice.
    Pen p = Pen(c, 70).moved(3, 6);
    Gait g = gait(k, n);
    float ph = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    bool walking = sheet == 2, attacking = sheet == 1;
    float t = motion::once(k, n);
    float b = walking ? g.rise * 2.2f - 0.6f : std::sin(ph) * 0.8f;
    float lean = 0;
    float clubAng = 0;  // degrees, 0 = forward, -90 = straight up
    if (attacking) {
        // crouch (0-0.2), hoist (0.2-0.5), hold (0.5-0.65), slam (0.65-0.8), recover
        if (t < 0.2f) { b = -2.5f * (t / 0.2f); clubAng = 60 - 80 * (t / 0.2f); lean = -1; }
        else if (t < 0.5f) { float u = motion::easeOut((t - 0.2f) / 0.3f); b = -2.5f + 4 * u; clubAng = -20 - 95 * u; lean = -1 - u; }
        else if (t < 0.65f) { b = 1.5f; clubAng = -115 + 4 * std::sin((t - 0.5f) * 40); lean = -2; }
        else if (t < 0.8f) { float u = motion::easeIn((t - 0.65f) / 0.15f); b = 1.5f - 4.5f * u; clubAng = -115 + 165 * u; lean = -2 + 5 * u; }
        else { float u = (t - 0.8f) / 0.2f; b = -3 + 3 * u; clubAng = 50 + 10 * u; lean = 3 - 3 * u; }
    }
    // mid blues: the bloom over the boss fight washes anything paler out to white
    Col ice = rgb(112, 176, 228), deep = rgb(52, 104, 178), snow = rgb(210, 232, 250);
    float la = walking ? g.stride * 6 : (attacking && t > 0.65f ? 3 : 0), lb = walking ? -g.stride * 6 : 0;
    float liftA = walking ? g.liftNear * 3 : 0, liftB = walking ? g.liftFar * 3 : 0;
    auto leg = [&](float hx, float foot, float lift, Col col) {
        float fx = hx + foot, fy = 59 - lift;
        float kx = (hx + fx) / 2 + lift * 1.3f, ky = (42 - b + fy) / 2;
        p.poly({{hx - 4, 42 - b}, {hx + 4, 42 - b}, {kx + 4, ky}, {kx - 4, ky}}, col);
        p.poly({{kx - 4, ky}, {kx + 4, ky}, {fx + 4.5f, fy}, {fx - 4.5f, fy}}, col);
        p.rect(fx - 5, fy - 1, 11, 3, darker(col, 0.25f));  // a blocky foot
    };
    leg(38, lb, liftB, darker(deep, 0.15f));
    leg(26, la, liftA, deep);
    float bx = lean;
    // the far arm swings behind the body
    float swA = walking ? -g.stride * 5 : std::sin(ph) * 1.5f;
    p.ln(17 + bx, 25 - b, 12 + bx - swA, 40 - b, 6, darker(deep, 0.1f));
    p.circ(12 + bx - swA, 41 - b, 4, ice);
    // body: a faceted block of ice, lit from the top left
    p.poly({{16 + bx, 22 - b}, {48 + bx, 20 - b}, {50 + bx, 40 - b}, {40 + bx, 46 - b}, {20 + bx, 46 - b}, {14 + bx, 38 - b}}, ice);
    p.poly({{16 + bx, 22 - b}, {30 + bx, 21 - b}, {26 + bx, 34 - b}, {14 + bx, 38 - b}}, lighter(ice, 0.22f));
    p.poly({{40 + bx, 46 - b}, {50 + bx, 40 - b}, {48 + bx, 30 - b}, {42 + bx, 38 - b}}, darker(ice, 0.18f));
    p.ln(30 + bx, 21 - b, 26 + bx, 34 - b, 1, snow);
    p.ln(26 + bx, 34 - b, 40 + bx, 46 - b, 1, deep);
    p.ln(36 + bx, 26 - b, 42 + bx, 32 - b, 0.8f, alpha(white, 180));  // a crack catching the light
    // head with a crown of icicles
    float hb = b + (attacking ? 0 : std::sin(ph - 0.8f) * 0.5f);
    p.poly({{22 + bx, 8 - hb}, {42 + bx, 8 - hb}, {44 + bx, 20 - hb}, {20 + bx, 20 - hb}}, lighter(ice, 0.15f));
    p.poly({{22 + bx, 8 - hb}, {30 + bx, 8 - hb}, {27 + bx, 20 - hb}, {20 + bx, 20 - hb}}, lighter(ice, 0.35f));
    for (int i = 0; i < 5; ++i)
        p.tri(22.0f + i * 5 + bx, 8 - hb, 26.0f + i * 5 + bx, 8 - hb, 24.0f + i * 5 + bx, 1 - hb - (i % 2) * 2, snow);
    float glow = attacking && t > 0.5f && t < 0.8f ? 1 : 0.5f + 0.5f * std::sin(ph * 2);
    Col eye = mix(rgb(40, 80, 200), rgb(200, 250, 255), glow);
    p.rect(30 + bx, 12 - hb, 4, 3, eye);
    p.rect(37 + bx, 12 - hb, 4, 3, eye);
    if (attacking && t > 0.2f && t < 0.8f) {  // brows down while he swings
        p.ln(29 + bx, 10.5f - hb, 34 + bx, 11.8f - hb, 1, deep);
        p.ln(36 + bx, 11.8f - hb, 41 + bx, 10.5f - hb, 1, deep);
    }
    p.rect(31 + bx, 17 - hb, 9, 1.5f, deep);
    // the near arm: swinging, or the club
    if (attacking) {
        float ar = clubAng * kPi / 180;
        float sx = 44 + bx, sy = 26 - b;
        float hx = sx + std::cos(ar) * 11, hy = sy + std::sin(ar) * 11;
        float cx2 = hx + std::cos(ar) * 9, cy2 = hy + std::sin(ar) * 9;
        if (t > 0.65f && t < 0.85f) p.arc(sx, sy, 20, 3, clubAng - 60, clubAng - 8, alpha(white, 150));  // the swing's sweep
        p.ln(sx, sy, hx, hy, 6, deep);
        p.ln(hx, hy, cx2, cy2, 8, lighter(ice, 0.2f));
        p.circ(cx2, cy2, 6.5f, snow);
        p.circ(cx2 - 2, cy2 - 2, 2, white);
        if (t > 0.78f) {
            float u = std::min(1.0f, (t - 0.78f) / 0.22f);
            motion::burst(c, u, seedOf(41, 0), 12, (cx2 + p.ox) * p.s, (62 + p.oy) * p.s, 70, 7, snow, ice);
            for (int i = 0; i < 4; ++i) {  // ice shards jutting up from the ground
                float x = cx2 - 8 + i * 5.5f, h = (4 + (i % 2) * 4) * (1 - u * 0.5f);
                p.tri(x - 2, 63, x + 2, 63, x + 0.5f, 63 - h, alpha(ice, 230));
            }
        }
    } else {
        float sw = walking ? g.stride * 5 : std::sin(ph) * 1.5f;
        p.ln(47 + bx, 25 - b, 52 + bx + sw, 40 - b, 6, deep);
        p.circ(52 + bx + sw, 41 - b, 4, ice);
    }
    // frost glints that twinkle in place rather than jumping about
    Rng rng(seedOf(42, sheet));
    for (int i = 0; i < 6; ++i) {
        float x = rng.range(18, 46), y = rng.range(10, 44), off = rng.unit();
        float tw = std::sin(2 * kPi * (static_cast<float>(k) / static_cast<float>(n) * 2 + off));
        if (tw > 0.2f) p.star(x + bx, y - b, 1 + 1.2f * tw, 0.4f, 4, 0, alpha(white, 220));
    }
}

void outlineBig(Canvas& c) {
    int t = std::max(1, c.w / 64);
    for (int i = 0; i < t; ++i) outline(c);
}

}  // namespace

void heroCell(Canvas& c, int strip, int k, int n) { heroCellImpl(c, strip, k, n); }

void icemanCell(Canvas& c, int sheet, int k, int n) {
    icemanImpl(c, sheet, k, n);
    outlineBig(c);
}

void hitFrame(Canvas& c, const char* kind) {
    std::string k = kind;
    if (k == "crocodile") crocCell(c, 0, 7, false);
    else if (k == "ghost") critter(c, lookFor(32), Pose{});
    else if (k == "blackdot") blackdotCell(c, 0, 5);
    else critter(c, lookFor(34), Pose{});
    flash(c, rgb(255, 255, 255), 0.65f);
    finish(c);
}

bool etcCreatures(Canvas& c, int index) {
    if (index == 151) {  // the bush standing still: a plain round bush, eyes shut
        Pen p(c, 16);
        Col g = rgb(60, 150, 60);
        p.ball(5, 10, 4, g);
        p.ball(11, 10, 4, g);
        p.ball(8, 6.5f, 4.8f, lighter(g, 0.1f));
        p.ell(8, 14, 5, 1, rgb(40, 90, 40));
        finish(c);
        return true;
    }
    if (index == 149) {  // frozen-hero overlay: a block of ice with frost
        Pen p(c, 64);
        p.rrect(10, 6, 44, 54, 6, rgb(170, 220, 255, 150));
        p.poly({{10, 6}, {30, 6}, {14, 40}, {10, 40}}, rgb(230, 245, 255, 110));
        p.ln(40, 12, 48, 24, 1.5f, rgb(255, 255, 255, 200));
        p.ln(44, 40, 50, 52, 1.5f, rgb(255, 255, 255, 200));
        p.frame(10, 6, 44, 54, 1.5f, rgb(120, 190, 240, 220));
        for (int i = 0; i < 5; ++i) p.tri(14.0f + i * 8, 60, 18.0f + i * 8, 60, 16.0f + i * 8, 64, rgb(200, 235, 255, 200));
        return true;
    }
    return false;
}

bool stripCreatures(Canvas& c, int strip, int k, int n) {
    switch (strip) {
        case 46: dinoCell(c, k, n); break;
        case 23: case 26: case 29: case 34:
            critter(c, lookFor(strip), walkPose(k, n));
            if (strip == 29) {  // the fuse on the red bomb's head
                Pen p(c);
                float b = walkPose(k, n).bob;
                p.ln(16, 9 - b, 19, 4 - b, 1.2f, rgb(120, 90, 50));
                p.star(19.5f, 3.5f - b, 2.2f + (k % 2), 0.8f, 5, k * 20.0f, rgb(255, 200, 60));
            }
            break;
        case 25: case 28: case 31:
            critter(c, lookFor(strip), idlePose(k, n));
            break;
        case 32: {
            Pose P;
            P.bob = motion::wave(k, n, 1.5f) + 1.5f;
            P.arm = motion::wave(k, n, 1.2f);
            critter(c, lookFor(32), P);
            Pen q(c);
            const Look g = lookFor(32);
            float gy = g.foot - g.ry - P.bob;
            q.ell(16 + g.rx * 0.3f, gy + g.ry * 0.4f, 1.6f, 2.2f, rgb(40, 40, 80));  // an "oo" mouth
            shadeRim(c, Ramp{rgb(170, 190, 230, 215), rgb(235, 240, 255, 215), rgb(255, 255, 255, 215), white}, 1);
            break;
        }
        case 36: balloonCell(c, k); break;
        case 38: crocCell(c, k, n, false); break;
        case 58: crocCell(c, k, n, true); break;
        case 40: pinkcartCell(c, k, n, false); break;
        case 42: pinkcartCell(c, k, n, true); break;
        case 43: plantCell(c, k, n, false); break;
        case 45: plantCell(c, k, n, true); break;
        case 49: blackdotCell(c, k, n); break;
        case 51: wormCell(c, k, n); break;
        case 53: flyCell(c, k, n); break;
        case 63: flameHead(c, k, n); break;
        case 65: orangeCell(c, k, n); break;
        case 67: skeletonCell(c, k, n); break;
        case 69: redblobCell(c, k, n); break;
        case 156: carrotCell(c, k); break;
        case 158: greenpigCell(c, k, n); break;
        case 160: robotCell(c, k, n); break;
        case 162: devilCell(c, k, n); break;
        case 164: birdCell(c, k, n); break;
        case 166: jerseyCell(c, k, n); break;
        case 170: bushCell(c, k, n); break;
        case 184: spikeCell(c, k, n); break;
        // allies
        case 73: {  // camp pigeon
            Pen p(c, 16);
            float w = motion::wave(k, n, 0.8f);
            p.blob(7, 10, 5, 4, rgb(150, 150, 170));
            p.ball(11.5f, 6 + w * 0.5f, 2.6f, rgb(130, 130, 150));
            p.tri(13.5f, 6 + w * 0.5f, 15.5f, 6.8f + w * 0.5f, 13.5f, 7.5f + w * 0.5f, orange);
            p.dot(12, 5.5f + w * 0.5f, black);
            p.ln(6, 13.5f, 6 + (k % 2), 15.5f, 0.8f, rgb(230, 120, 120));
            p.ln(9, 13.5f, 9 - (k % 2), 15.5f, 0.8f, rgb(230, 120, 120));
            p.ell(6, 9.5f, 3, 1.6f, rgb(110, 110, 130), -10);
            break;
        }
        case 78: frogCell(c, k, n, false); break;
        case 80: frogCell(c, k, n, true); break;
        case 101: beeCell(c, k, n); break;
        case 100: {
            Canvas t(c.w, c.h);
            beeCell(t, k, n);
            finish(t);
            c = mirrored(t);
            return true;
        }
        case 103: chickenCell(c, k, n); break;
        case 182: case 183: {  // camp mouse, two looks
            Pen p(c, 16);
            float b = motion::bob(k, n, 0.8f);
            Col fur = strip == 182 ? rgb(150, 140, 130) : rgb(200, 180, 150);
            p.arc(3, 10, 3, 0.8f, 90, 270, rgb(230, 160, 160));
            p.blob(7, 11 - b, 5, 3.2f, fur);
            p.ball(12, 10 - b, 2.4f, fur);
            p.circ(11, 7.5f - b, 1.4f, rgb(240, 170, 170));
            p.dot(13, 9.5f - b, black);
            p.dot(14.5f, 10.5f - b, rgb(240, 140, 150));
            break;
        }
        // bosses
        case 110: case 112: case 114: frisbeeMan(c, strip, k, n); break;
        case 118: case 120: case 121: case 122: case 48: spinnaCell(c, strip, k, n); break;
        case 124: case 126: case 128: case 130: spacemanCell(c, strip, k, n); break;
        case 133: pyroPigCell(c, k, n); break;
        case 138: zomboCell(c, k, n); break;
        case 136: case 137: case 141: case 143: case 145: battyCell(c, strip, k, n); break;
        case 148: case 150: musheeCell(c, strip, k, n); break;
        case 153: rolloCell(c, k, n); break;
        default: return false;
    }
    finish(c);
    return true;
}

}  // namespace makedata
