// Weapons and every projectile: the hero's weapons (also flown spinning as their own shot),
// the hero's and allies' shots, enemy and boss shots.
#include <algorithm>
#include <cmath>

#include "tools/makedata/painters.h"

namespace makedata {

namespace {

using namespace pal;
using motion::kPi;

void knife(const Pen& p, Col handle) {
    // a broad blade from the lower left to the tip at the upper right, the edge catching the light
    p.poly({{9, 23}, {23, 7}, {28.5f, 3}, {26, 9.5f}, {12, 26}}, silver);
    // This lighter polygon shares the first three vertices of the silver one, but its last two
    // points pull inward, so silver shows only as a band along the lower edge.
    p.poly({{9, 23}, {23, 7}, {28.5f, 3}, {23.5f, 9.5f}, {10.6f, 24.5f}}, rgb(236, 240, 248));
    // The darker stroke along that lower edge separates the bright blade face from the silver
    // band.
    p.ln(12, 25.5f, 26, 9.5f, 1, rgb(150, 154, 170));
    p.ln(8, 21.5f, 13, 26.5f, 2.2f, rgb(170, 170, 180));   // bolster
    // The handle is a thick stroke with a thin lighter stroke on top as its highlight, and the two
    // dots sit on it as rivets.
    p.ln(3, 29, 9.5f, 22.5f, 4.6f, handle);
    p.ln(3.6f, 27.6f, 8.6f, 22.6f, 1.2f, lighter(handle, 0.35f));
    p.dot(5, 26.5f, rgb(220, 200, 150));
    p.dot(7.5f, 24, rgb(220, 200, 150));
}

// Paints one weapon icon chosen by index onto the pen, in paint order, so later shapes cover
// earlier ones. An index with no case paints nothing. The case labels must stay in step with
// isWeapon, because etcWeapons goes by that test alone.
void paintWeapon(const Pen& p, int e) {
    switch (e) {
        case 8: knife(p, rgb(60, 40, 30)); break;  // kitchen knife
        case 154:                                   // bunch of carrots
            for (int i = 0; i < 3; ++i) {
                // The three carrots fan out by -0.35, 0 and 0.35 radians. For i = 0, sin(-0.35) is
                // about -0.343, so the tip lands near x 10.5 with ty near 28.1. The middle
                // carrot's tip sits at (16, 28).
                float a = (i - 1) * 0.35f;
                float tx = 16 + std::sin(a) * 16, ty = 30 - std::cos(a) * 2;
                p.poly({{12.0f + i * 3, 8}, {17.0f + i * 3, 8}, {tx + 1, ty}, {tx - 1, ty}}, rgb(250, 130, 30));
                // Each leaf tuft is tilted -20, 0 and 20 degrees, matching the fan of its carrot.
                p.ell(13.0f + i * 3, 5, 1.6f, 4, green, -20.0f + i * 20);
            }
            break;
        case 156:  // window cleaner: a squeegee, blue plastic and a black rubber blade
            // The layers run as follows: the blue head, the dark rubber strip under it, a pale
            // shine line, the blue neck, and a yellow handle with its highlight.
            p.rrect(3, 5, 26, 5, 1.5f, rgb(60, 150, 220));
            p.rect(3, 9.5f, 26, 2.5f, rgb(36, 36, 44));
            p.rect(4, 5.8f, 24, 1.2f, rgb(150, 210, 250));
            p.rrect(13.5f, 11, 5, 6, 1, rgb(60, 150, 220));
            p.rrect(13.8f, 16, 4.4f, 14, 2, rgb(250, 214, 60));
            p.rect(14.6f, 17, 1.2f, 11, rgb(255, 240, 160));
            break;
        case 157:  // rubber duck
            p.blob(14, 21, 11, 7, yellow);
            p.ball(20, 11, 6, yellow);
            p.tri(25, 11, 30, 12.5f, 25, 14, orange);
            p.circ(21, 9.5f, 1.2f, black);
            p.ell(11, 19, 5, 3, lighter(yellow, 0.3f), -10);
            break;
        case 158:  // frying pan: a bright steel rim round a dark pan, a wooden handle
            // The three circles make the steel rim, the dark pan and a slightly off-centre lighter
            // floor that gives the pan depth. The arc adds a glint on the upper left.
            p.circ(13, 17, 11, rgb(176, 180, 196));
            p.circ(13, 17, 9, rgb(62, 62, 76));
            p.circ(12.4f, 16.4f, 7.5f, rgb(84, 84, 100));
            p.arc(13, 17, 6, 1.2f, 200, 260, rgb(170, 170, 190));
            p.ln(22, 12, 25, 10, 2.6f, rgb(150, 150, 166));
            p.ln(24, 10.5f, 30.5f, 5.5f, 3.8f, rgb(130, 78, 40));
            p.ln(25, 9.6f, 30, 5.6f, 1, rgb(180, 120, 70));
            break;
        case 159:  // rolling pin
            p.ln(4, 26, 28, 6, 7, rgb(220, 180, 120));
            p.ln(6, 24, 26, 8, 2, rgb(245, 215, 160));
            p.ln(1, 30, 5, 26, 3, rgb(150, 100, 60));
            p.ln(27, 6, 31, 2, 3, rgb(150, 100, 60));
            break;
        case 160:  // mustard
            p.rrect(10, 9, 12, 20, 3, rgb(250, 210, 40));
            p.tri(13, 9, 19, 9, 16, 2, rgb(230, 60, 40));
            p.rect(11, 15, 10, 7, rgb(240, 240, 240));
            p.rect(12.5f, 17, 7, 2, rgb(200, 40, 40));
            break;
        case 163:  // mint ice cream
            p.tri(10, 15, 22, 15, 16, 30, rgb(220, 170, 100));
            p.ball(16, 11, 7, rgb(160, 240, 200));
            // The dots step two units across and alternate between y 9 and y 12, scattering the
            // chips over the scoop.
            for (int i = 0; i < 4; ++i) p.dot(13.0f + i * 2, 9.0f + (i % 2) * 3, rgb(60, 40, 30));
            break;
        case 164:  // lighter: a red lighter, its steel hood with vent holes, a lively flame
            p.rrect(10, 13, 12, 16, 2, rgb(210, 50, 50));
            p.rect(11.5f, 14.5f, 2, 12.5f, rgb(250, 120, 110));
            p.rect(10, 11, 12, 3, rgb(170, 172, 186));
            p.rect(11, 6.5f, 8, 5, rgb(200, 204, 216));
            for (int i = 0; i < 3; ++i) p.circ(13 + i * 2.2f, 9, 0.7f, rgb(90, 92, 104));
            p.circ(20.5f, 10, 2.2f, rgb(120, 120, 134));
            p.ell(15, 3.5f, 3, 4.5f, orange);
            p.ell(15, 4.5f, 1.6f, 2.6f, yellow);
            p.dot(15, 5.5f, white);
            break;
        case 165:  // magnifying glass: a brass rim, pale lens, wooden handle
            p.ln(19, 19, 29, 29, 4.4f, rgb(130, 76, 40));
            p.ln(19.5f, 18.6f, 28.5f, 27.6f, 1.2f, rgb(190, 130, 70));
            p.ring(13, 13, 9, 3, rgb(220, 170, 60));
            p.circ(13, 13, 6.6f, rgb(170, 220, 245, 190));
            p.arc(13, 13, 4.5f, 1.4f, 190, 260, white);
            p.arc(13, 13, 9.5f, 1, 200, 250, rgb(255, 230, 150));
            break;
        case 166:  // raspberry
            for (int i = 0; i < 7; ++i) {
                // The seven berry balls are drawn in this order, so each later ball overlaps the
                // earlier ones. The last one at (16, 17) sits on top in the middle.
                static const float rx[7] = {16, 11, 21, 13.5f, 18.5f, 16, 16}, ry[7] = {12, 15, 15, 20, 20, 24, 17};
                p.ball(rx[i], ry[i], 4, rgb(210, 30, 80));
            }
            // A five-pointed green star at the top forms the berry's leafy cap.
            p.star(16, 8, 5, 2, 5, 0, green);
            break;
        case 168:  // pineapple
            p.blob(16, 20, 9, 10, rgb(230, 180, 40));
            for (int i = 0; i < 4; ++i) {
                // Two families of slanted lines cross over the body to draw the fruit's diamond
                // pattern.
                p.ln(8.0f + i * 4, 11, 14.0f + i * 4, 29, 0.8f, rgb(160, 110, 20));
                p.ln(24.0f - i * 4, 11, 18.0f - i * 4, 29, 0.8f, rgb(160, 110, 20));
            }
            p.tri(12, 11, 16, 1, 20, 11, rgb(60, 160, 60));
            p.tri(9, 10, 12, 3, 15, 11, rgb(40, 130, 50));
            p.tri(17, 11, 21, 3, 23, 10, rgb(40, 130, 50));
            break;
        case 170: {  // fork: a steel fork pointing to the upper right, four tines
            Col st = rgb(206, 210, 222);
            p.ln(4, 28, 16, 16, 3, st);
            p.ln(4.5f, 27, 15.5f, 16, 1, white);
            p.poly({{14, 15}, {19, 10}, {22, 13}, {17, 18}}, st);
            for (int i = 0; i < 4; ++i) {
                // Each tine is offset by (1.9, 1.9), which is perpendicular to the tine direction
                // (8, -8), so the four tines run parallel. The last one is shifted 5.7 units along
                // both axes.
                float ox = i * 1.9f, oy = i * 1.9f;
                p.ln(17.6f + ox, 9.6f + oy, 25.6f + ox, 1.6f + oy, 1.2f, st);
            }
            break;
        }
        case 171:  // chilli
            p.poly({{6, 10}, {12, 8}, {22, 16}, {28, 28}, {20, 24}, {9, 16}}, rgb(220, 30, 30));
            p.ln(9, 11, 18, 17, 1, rgb(250, 120, 110));
            p.ln(7, 9, 3, 4, 2, green);
            break;
        case 172:  // emoji
            p.ball(16, 16, 12, rgb(250, 210, 50));
            p.ell(12, 13, 1.6f, 2.6f, rgb(60, 40, 20));
            p.ell(20, 13, 1.6f, 2.6f, rgb(60, 40, 20));
            p.arc(16, 17, 6.5f, 1.8f, 20, 160, rgb(60, 40, 20));
            break;
        case 173:  // french fries
            // The value i * 3 % 5 gives the tops 0, 3, 1, 4, 2, 0, staggering the fries before the
            // red carton is drawn over their lower ends.
            for (int i = 0; i < 6; ++i) p.rect(9.0f + i * 2.5f, 4.0f + (i * 3 % 5), 2, 14, rgb(250, 220, 90));
            p.poly({{7, 14}, {25, 14}, {23, 30}, {9, 30}}, rgb(220, 40, 40));
            p.circ(16, 22, 3, yellow);
            break;
        case 174:  // hot soup: a bowl of red soup, steam curling up
            p.ell(16, 17, 13, 4.5f, rgb(230, 230, 236));
            p.ell(16, 17.3f, 11, 3.2f, rgb(200, 50, 36));
            p.ell(13, 16.6f, 3, 1, rgb(240, 120, 80));
            // The bowl body is drawn after the soup ellipses, so its top edge at y 18 hides the
            // lower half of the soup surface.
            p.poly({{3, 18}, {29, 18}, {24, 28}, {8, 28}}, rgb(236, 236, 240));
            p.rect(6, 21, 20, 2, rgb(60, 120, 200));
            p.rect(10, 27.5f, 12, 2, rgb(190, 190, 200));
            for (int i = 0; i < 3; ++i) {
                float x = 10.0f + i * 6;
                // Each steam wisp is two half-circle arcs turning opposite ways, which makes an S.
                // Odd and even wisps swap directions. Ranges such as 270 to 450 span half a turn
                // across zero, and the upper arc is fainter at alpha 130.
                p.arc(x, 9, 2.5f, 1.2f, i % 2 ? 90 : 270, i % 2 ? 270 : 450, alpha(white, 190));
                p.arc(x, 4.5f, 2, 1.2f, i % 2 ? 270 : 90, i % 2 ? 450 : 270, alpha(white, 130));
            }
            break;
        case 176:  // guitar
            p.ln(17, 14, 28, 3, 3, rgb(110, 70, 40));
            p.rect(26, 1, 4, 4, rgb(70, 40, 20));
            p.circ(11, 22, 7, rgb(200, 110, 40));
            p.circ(16, 16, 5, rgb(200, 110, 40));
            p.circ(12, 21, 2.5f, rgb(60, 30, 20));
            // A thin pale line from the lower left to the head crosses the body to stand for the
            // strings.
            p.ln(7, 26, 27, 4, 0.7f, rgb(240, 240, 220));
            break;
        case 177:  // drawing pin
            // The cap is a wide ellipse, a rectangle for the neck and a smaller ellipse for the
            // base. The steel pin points down from y 19, and a pink ellipse adds the shine.
            p.ell(16, 11, 10, 5, rgb(230, 40, 40));
            p.rect(12, 11, 8, 6, rgb(200, 30, 30));
            p.ell(16, 17, 7, 2.5f, rgb(230, 40, 40));
            p.ln(16, 19, 16, 30, 1.5f, silver);
            p.ell(13, 9, 3, 1.5f, rgb(255, 140, 140));
            break;
        default: break;
    }
}

// Shots drawn in a 16-unit box.
void paintShot(const Pen& p, int e) {
    switch (e) {
        case 155:  // carrot
            p.poly({{1, 7}, {11, 6}, {11, 10}, {1, 9}}, rgb(250, 130, 30));
            p.ell(13, 6.5f, 2.2f, 1.2f, green, -20);
            p.ell(13, 9.5f, 2.2f, 1.2f, green, 20);
            break;
        // The splinter is a thin four-point sliver, pointed at the right.
        case 162: p.poly({{1, 9}, {10, 6}, {15, 7}, {9, 9.5f}}, rgb(220, 180, 120)); break;  // splinter
        case 169:  // pineapple chunk
            p.poly({{3, 5}, {13, 5}, {11, 13}, {5, 13}}, rgb(250, 210, 70));
            p.ln(3, 5, 13, 5, 1.2f, rgb(200, 150, 30));
            break;
        case 175: {  // guitar note: a bright gold quaver, so it reads on the dark floor
            Col gd = rgb(250, 206, 60), hi = rgb(255, 246, 190);
            // The note head is a tilted ellipse, the stem is a rectangle and the flag is a quad.
            // The pale dot and strip are highlights on the head and stem.
            p.ell(5.5f, 12, 3.2f, 2.4f, gd, -20);
            p.rect(7.6f, 2, 1.6f, 10.5f, gd);
            p.poly({{8.4f, 1.5f}, {13.5f, 3.5f}, {13.5f, 7}, {8.4f, 4.8f}}, gd);
            p.dot(4.5f, 11, hi);
            p.rect(8, 3, 0.8f, 6, hi);
            break;
        }
        case 178:  // a single fry, golden with a crisp tip
            // The base colour is drawn first, then a light strip on the left and a dark strip on
            // the right for roundness, then a browned cap across the top.
            p.rect(6, 1, 4, 14, rgb(250, 214, 84));
            p.rect(6, 1, 1.3f, 14, rgb(255, 240, 170));
            p.rect(8.8f, 1, 1.2f, 14, rgb(214, 160, 50));
            p.rect(6, 1, 4, 1.5f, rgb(200, 130, 40));
            break;
        case 209:  // arrow
            p.ln(1, 8, 12, 8, 1.3f, rgb(150, 100, 50));
            // The silver head points right at x 15.5 and the red fletching sits at the left end,
            // so the arrow flies toward +x.
            p.tri(11, 5.5f, 15.5f, 8, 11, 10.5f, silver);
            p.tri(1, 5.5f, 4, 8, 1, 10.5f, rgb(230, 60, 60));
            break;
        case 210:  // firework
            p.rect(3, 6, 8, 4, rgb(200, 40, 200));
            p.tri(11, 5, 15, 8, 11, 11, rgb(250, 220, 60));
            p.ln(0, 8, 3, 8, 1, rgb(150, 120, 60));
            break;
        case 211:  // rocket
            p.rrect(2, 5.5f, 10, 5, 2, rgb(220, 220, 230));
            p.tri(12, 5.5f, 15.5f, 8, 12, 10.5f, red);
            // The two red fins flare out above and below the tail at x 2.
            p.tri(2, 5.5f, 0, 3, 4, 5.5f, red);
            p.tri(2, 10.5f, 0, 13, 4, 10.5f, red);
            p.circ(8, 8, 1.2f, rgb(80, 160, 230));
            break;
        case 129:  // tea cup
            p.poly({{3, 6}, {12, 6}, {11, 13}, {4, 13}}, white);
            p.rect(3.5f, 6, 8, 2, rgb(170, 100, 50));
            p.ring(12.5f, 9.5f, 2.5f, 1, white);
            p.ell(7.5f, 14, 6, 1.2f, rgb(220, 220, 230));
            break;
        case 130: p.blob(8, 9, 4.5f, 5.5f, rgb(245, 240, 230)); break;  // chicken egg
        case 131: p.ball(8, 8, 4.5f, rgb(255, 245, 200)); p.circ(6, 6, 2, white); break;  // popcorn
        case 30:  // spike shot (9 px): a small star
            // A four-pointed star fills most of the 16-unit box, with an outer radius of 7.5 and
            // an inner radius of 3.
            p.star(8, 8, 7.5f, 3, 4, 0, rgb(150, 200, 250));
            break;
        case 31:  // bone
            p.rect(4, 7, 8, 2.4f, rgb(240, 235, 220));
            for (int i = 0; i < 2; ++i) {
                // The rounded knobs are two circles at each end, 2.6 units apart, on top of the
                // bar's ends.
                p.circ(3.5f, 6.8f + i * 2.6f, 1.7f, rgb(240, 235, 220));
                p.circ(12.5f, 6.8f + i * 2.6f, 1.7f, rgb(240, 235, 220));
            }
            break;
        case 138:  // dart, pointing up and right: the traps turn it by a multiple of 45 degrees
            p.ln(2.5f, 13.5f, 11, 5, 1.2f, rgb(120, 90, 60));
            p.tri(9.2f, 4.2f, 15, 1, 11.8f, 6.8f, rgb(90, 90, 100));
            p.tri(0.7f, 12.7f, 5, 11, 3.3f, 15.3f, rgb(80, 200, 80));
            break;
        case 148:  // iceman shot: an ice shard
            // The shard is a diamond pointing right at x 15.5, and a white line along its middle
            // forms the glint.
            p.poly({{1, 8}, {6, 5}, {15.5f, 8}, {6, 11}}, rgb(170, 225, 255));
            p.ln(3, 8, 14, 8, 0.8f, white);
            break;
        case 152: p.ball(8, 8, 4, rgb(90, 140, 230)); break;  // bird shot
        case 153: p.blob(8, 9, 4, 5, rgb(240, 235, 215)); p.dot(7, 7, rgb(150, 120, 90)); p.dot(9.5f, 10, rgb(150, 120, 90)); break;
        default: break;
    }
}

// These are exactly the indices with a case in paintWeapon. It shares no index with isShot, so
// their order in etcWeapons does not change the result.
bool isWeapon(int e) {
    return e == 8 || e == 154 || (e >= 156 && e <= 160) || (e >= 163 && e <= 166) || e == 168 || (e >= 170 && e <= 174) ||
           e == 176 || e == 177;
}
// These are exactly the indices with a case in paintShot.
bool isShot(int e) {
    return e == 155 || e == 162 || e == 169 || e == 175 || e == 178 || e == 209 || e == 210 || e == 211 || e == 129 ||
           e == 130 || e == 131 || e == 30 || e == 31 || e == 138 || e == 148 || e == 152 || e == 153;
}

// Glowing orb used by many enemy shots.
void orb(Canvas& c, float cx, float cy, float r, Col core, Col glow) {
    // There are three layers. A translucent halo at 1.35 r, a solid glow disc at r, and a core of
    // 0.55 r shifted up and left by 0.2 r as a highlight. For r = 4.8, the halo is about 6.5 and
    // the core is 2.64, set 0.96 up and left.
    fillCircle(c, cx, cy, r * 1.35f, alpha(glow, 110));
    fillCircle(c, cx, cy, r, glow);
    fillCircle(c, cx - r * 0.2f, cy - r * 0.2f, r * 0.55f, core);
}

}  // namespace

// Paints a still weapon or shot picture for an index and returns true, or returns false without
// touching the canvas. Weapons are drawn with the default pen and then rim-lit. Shots use a
// 16-unit pen and skip the rim light. Both kinds end with finish.
bool etcWeapons(Canvas& c, int index) {
    if (isWeapon(index)) {
        Pen p(c);
        paintWeapon(p, index);
        rimLight(c, 0.35f, 0.35f);
        finish(c);
        return true;
    }
    if (isShot(index)) {
        Pen p(c, 16);
        paintShot(p, index);
        finish(c);
        return true;
    }
    return false;
}

// Paints frame k of the n-frame animated strip for a shot and returns true, or returns false for
// an unknown strip before finish runs. The orb cases work in canvas pixels scaled by W. The other
// cases use pens in unit boxes of 16, 64 or the default.
bool stripShots(Canvas& c, int strip, int k, int n) {
    Pen p(c, 16);
    float W = static_cast<float>(c.w), mid = W / 2;
    // The pulse swings between 0.85 and 1.15 once per cycle, taking t as the fraction of the
    // cycle. At t = 0.25 it peaks at 1.15, and at t = 0.75 it dips to 0.85.
    float t = motion::phase(k, n), pulse = 1 + 0.15f * std::sin(2 * kPi * t);
    switch (strip) {
        case 177:  // window-cleaner shot: soap bubbles
            for (int i = 0; i < 3; ++i) {
                // Three bubbles sit 120 degrees apart on a radius-3.5 circle around (8, 8), and
                // they turn with t. The bubble whose index equals k % 3 grows by 0.8, so the swell
                // hops to the next bubble each frame. With k = 4, bubble 1 has r = 3.2.
                float a = 2 * kPi * (t + i / 3.0f);
                float x = 8 + std::cos(a) * 3.5f, y = 8 + std::sin(a) * 3.5f, r = 2.4f + (i == k % 3) * 0.8f;
                p.ring(x, y, r, 0.8f, rgb(150, 220, 255));
                p.dot(x - 0.8f, y - 0.8f, white);
            }
            break;
        case 97:  // ladybug turret shot
            // The radius follows the canvas width. On a 16-pixel-wide canvas it is 4.8 at a pulse
            // of 1.
            orb(c, mid, mid, W * 0.3f * pulse, rgb(255, 220, 220), rgb(220, 40, 40));
            break;
        case 56:  // redantenna bolt
            orb(c, mid, mid, W * 0.3f * pulse, rgb(255, 255, 200), rgb(250, 90, 40));
            break;
        case 60:  // pinkcart: a spinning pink ring
            // Four dots at quarter turns, 0.22 W from the centre, rotate with t around a pale hub.
            for (int i = 0; i < 4; ++i)
                fillCircle(c, mid + std::cos(2 * kPi * (t + i / 4.0f)) * W * 0.22f, mid + std::sin(2 * kPi * (t + i / 4.0f)) * W * 0.22f,
                           W * 0.12f, rgb(245, 120, 190));
            fillCircle(c, mid, mid, W * 0.14f, rgb(255, 220, 240));
            break;
        case 61: {  // greenplant seed spinning
            Pen q(c);
            // Both ellipses take the same spin angle in degrees, so the inner highlight turns with
            // the seed.
            q.ell(16, 16, 6, 4, rgb(110, 180, 60), motion::spin(k, n));
            q.ell(16, 16, 3, 1.5f, rgb(190, 240, 120), motion::spin(k, n));
            break;
        }
        case 62: {  // yellowdino fire breath ball
            Pen q(c, 64);
            // The seed changes with k, so each frame scatters its eight circles differently and
            // the fireball churns.
            Rng rng(seedOf(51, k));
            // The circles alternate orange and yellow, and a pulsing pale core is laid over them.
            for (int i = 0; i < 8; ++i) q.circ(32 + rng.range(-10, 10), 32 + rng.range(-10, 10), rng.range(5, 10), i % 2 ? rgb(250, 120, 30) : rgb(250, 200, 60));
            q.circ(32, 32, 8 * pulse, rgb(255, 245, 180));
            break;
        }
        case 71:  // redblob goo
            orb(c, mid, mid, W * 0.28f * pulse, rgb(255, 150, 170), rgb(200, 30, 60));
            // A small drop of the glow colour sits below and left of the orb.
            fillCircle(c, mid - W * 0.3f, mid + W * 0.15f, W * 0.08f, rgb(200, 30, 60));
            break;
        case 132:  // greenpig spit
            orb(c, mid, mid, W * 0.33f * pulse, rgb(220, 255, 200), rgb(90, 200, 80));
            break;
        case 169: case 185: {  // reddevil flame, fart fire
            Pen q(c, 16);
            // The outer flame's tip sways by f, and the inner tip sways half as far the other way,
            // so the two layers flicker against each other.
            float f = motion::wave(k, n, 1.2f);
            q.tri(3, 14, 13, 14, 8 + f, 1, rgb(250, 90, 20));
            q.tri(5, 14, 11, 14, 8 - f * 0.5f, 5, rgb(250, 190, 40));
            q.ell(8, 12.5f, 3, 2, rgb(255, 240, 170));
            // Strip 185 draws the same flame and then recolours the canvas.
            if (strip == 185) recolor(c, rgb(200, 255, 160));
            break;
        }
        case 173: {  // bush shot: a thorny leaf
            Pen q(c);
            q.ell(16, 16, 8, 3.5f, rgb(60, 160, 60), motion::spin(k, n));
            // The dark vein runs 6 units each way from the centre along the leaf's spin angle. The
            // angle is turned from degrees to radians for cos and sin.
            q.ln(16 - 6 * std::cos(motion::spin(k, n) * kPi / 180), 16 - 6 * std::sin(motion::spin(k, n) * kPi / 180),
                 16 + 6 * std::cos(motion::spin(k, n) * kPi / 180), 16 + 6 * std::sin(motion::spin(k, n) * kPi / 180), 1,
                 rgb(30, 90, 30));
            break;
        }
        case 116: {  // mr frisbee's disc, spinning
            Pen q(c, 64);
            q.ell(32, 32, 26, 12, rgb(250, 90, 40));
            q.ell(32, 30, 18, 7, rgb(255, 150, 80));
            float a = motion::spin(k, n) * kPi / 180;
            // The glint follows an 18 by 7 ellipse, flattened like the disc, so it seems to run
            // round the rim as the disc spins.
            q.circ(32 + std::cos(a) * 18, 32 + std::sin(a) * 7, 3, rgb(255, 240, 160));
            break;
        }
        case 123: {  // spinna's shot: a whirling star
            Pen q(c, 64);
            // The extra 0.4 argument gives the star its own spin speed.
            q.star(32, 32, 22, 9, 5, motion::spin(k, n, 0.4f), rgb(230, 80, 220));
            q.circ(32, 32, 6, rgb(255, 230, 120));
            break;
        }
        case 131: orb(c, mid, mid, W * 0.3f * pulse, rgb(220, 255, 255), rgb(60, 200, 240)); break;  // spzman laser orb
        case 135: {  // pyro pig fireball, heading down: its shots are turned from there
            Pen q(c);
            float wob = motion::wave(k, n, 1.5f);
            q.tri(16, 4, 9, 16, 23, 16, rgb(250, 90, 20));
            q.tri(16, 2 + wob, 12, 12, 20, 12, rgb(250, 170, 30));
            q.ball(16, 19, 8, rgb(250, 150, 30));
            q.circ(15, 20, 4.5f, rgb(255, 240, 160));
            break;
        }
        case 140: {  // zombo slime
            Pen q(c);
            // The squash scales the slime's width and height, while the highlight and the drip
            // keep their fixed size.
            motion::Squash s = motion::squash(k, n, 0.2f);
            q.ell(16, 20, 10 * s.sx, 7 * s.sy, rgb(120, 200, 60));
            q.ell(13, 17, 3, 2, rgb(200, 250, 140));
            q.circ(24, 26, 2, rgb(120, 200, 60));
            break;
        }
        case 147: {  // batty sonic ring
            Pen q(c, 64);
            // The three arcs widen from radius 12 to 20 and fade through alpha 230, 180 and 130.
            // Their centres move 3 units right per frame k, so at k = 2 the first centre is at x
            // 26.
            for (int i = 0; i < 3; ++i) q.arc(20 + i * 8.0f + k * 3, 32, 12.0f + i * 4, 3, -50, 50, rgb(200, 150, 255, 230 - i * 50));
            break;
        }
        case 152: {  // mushee spore cloud: a spore that pulses and spins
            Pen q(c, 64);
            float a = motion::spin(k, n);
            for (int i = 0; i < 6; ++i) {
                // Six spores sit at 60-degree steps on a radius-14 circle, and the spin angle
                // turns them all together.
                float ang = (a + i * 60) * kPi / 180;
                q.circ(32 + std::cos(ang) * 14, 32 + std::sin(ang) * 14, 5, rgb(200, 90, 200, 200));
            }
            q.ball(32, 32, 10 * pulse, rgb(230, 120, 210));
            break;
        }
        case 155: {  // rollo shot: a spinning pebble
            Pen q(c);
            q.ball(16, 16, 7, rgb(170, 130, 90));
            float a = motion::spin(k, n) * kPi / 180;
            // The groove runs through the pebble's centre at the spin angle, which makes the roll
            // visible.
            q.ln(16 - std::cos(a) * 6, 16 - std::sin(a) * 6, 16 + std::cos(a) * 6, 16 + std::sin(a) * 6, 1.2f, rgb(100, 70, 40));
            break;
        }
        case 201: {  // rocket and firework shots: a small rocket with a flickering exhaust
            Pen q(c, 64);
            // The exhaust length comes from k alone and runs from 8 to 14. For k = 1, sin(1.9) is
            // about 0.946, so fl is about 13.7 and the outer flame tip reaches x 24 - 21.9, about
            // 2.1.
            float fl = 8 + 6 * std::fabs(std::sin(k * 1.9f));
            q.tri(24, 27, 24, 37, 24 - fl * 1.6f, 32, rgb(250, 120, 30));
            q.tri(24, 29, 24, 35, 24 - fl, 32, rgb(255, 230, 120));
            // The puffs are drawn straight onto the canvas, so the 64-unit positions are
            // multiplied by q.s. They go down before the body so the rocket covers them, and their
            // fixed seed keeps the same puffs, moving only with t.
            motion::puffs(c, t, seedOf(52, 0), 3, 12 * q.s, 32 * q.s, 6 * q.s, 4 * q.s, rgb(200, 200, 210, 180));
            q.rrect(22, 26, 26, 12, 5, rgb(225, 225, 235));
            q.tri(48, 26, 58, 32, 48, 38, rgb(220, 50, 50));
            q.tri(24, 26, 18, 20, 30, 26, rgb(220, 50, 50));
            q.tri(24, 38, 18, 44, 30, 38, rgb(220, 50, 50));
            q.circ(38, 32, 3, rgb(80, 160, 230));
            break;
        }
        case 76: {  // poison gas cloud: shaded green puffs that swell, drift round and thin out
            Pen q(c, 64);
            float life = motion::once(k, n);
            // The cloud is drawn on its own layer so the outline, the holes and the fade touch the
            // puffs alone before being blitted over the canvas.
            Canvas layer(c.w, c.h);
            Pen L(layer, 64);
            // With a fixed seed and the same count of range calls each frame, every frame gets the
            // same eight offsets and radii. Only growth and drift change.
            Rng rng(seedOf(54, 0));
            for (int i = 0; i < 8; ++i) {
                float ox = rng.range(-14, 14), oy = rng.range(-10, 10), r = rng.range(8, 12);
                // As life rises from 0 to 1, the spread factor goes from 0.7 to 1.2 and the radius
                // factor from 0.6 to 1.15, while each puff circles 2 units at half the cycle's
                // speed.
                float a = 2 * kPi * (t * 0.5f + i / 8.0f), grow = 0.7f + life * 0.5f;
                L.ball(32 + ox * grow + std::cos(a) * 2, 32 + oy * grow + std::sin(a) * 2, r * (0.6f + life * 0.55f),
                       i % 3 == 0 ? rgb(150, 220, 80) : rgb(110, 196, 64));
            }
            // The outline goes round all the puffs merged on the layer, not round each puff.
            outline(layer, rgb(40, 90, 30));
            // thinning: holes eat into it as it ages
            if (life > 0.4f)
                for (int y = 0; y < layer.h; ++y)
                    for (int x = 0; x < layer.w; ++x)
                        if (bayer(x, y, (life - 0.4f) * 1.2f)) layer.set(x, y, Col{});
            // The whole cloud is faded a little before it is blitted, so it always reads as a
            // haze.
            fadeAll(layer, 0.9f);
            blit(c, layer, 0, 0);
            // The highlight's alpha drops from 200 at life 0 to 50 at life 1.
            q.circ(26, 27, 2.2f, alpha(rgb(230, 255, 190), static_cast<int>(200 - 150 * life)));
            break;
        }
        default: return false;
    }
    // Only the cases that break out reach finish. The default returns earlier.
    finish(c);
    return true;
}

}  // namespace makedata
