// Item pictures: scrolls, gear, ores, food, artifacts, rings, mushrooms, boss items, potions
// and the minimap pins.
#include <algorithm>
#include <cmath>

#include "tools/makedata/painters.h"

namespace makedata {

namespace {

using namespace pal;

void bottle(const Pen& p, Col liquid, float fill = 1.0f, bool skull = false) {
    // The liquid is painted after the glass body so it shows through the body's alpha of 220, and
    // the glint and skull come after it so they sit on top of the liquid.
    p.rect(13, 4, 6, 3, brown);                       // cork
    p.rect(14, 7, 4, 5, glass);                       // neck
    p.ell(16, 20, 9, 10, alpha(glass, 220));          // body
    // fill sets the liquid surface as a share of the 16 rows from y 28 up to y 12. fill 1 gives
    // top 12, the 0.7 used for item 58 gives 16.8, and the 0.9 used for item 78 gives 13.6. The
    // strips always run down to y 30, the bottom of the body ellipse.
    float top = 28 - 16 * fill;
    for (float y = top; y < 30; y += 0.5f) {
        // half is the half-width of the body ellipse (centre 16,20, radii 9 and 10) at row y, less
        // 0.8 so the liquid stays inside the glass edge. At y 20, dy is 0 and half is 8.2. At y
        // 29.5, dy is 0.95 and half is about 2.0. The max with 0 keeps the square root off a
        // negative number for rows outside the ellipse.
        float dy = (y - 20) / 10, half = 9 * std::sqrt(std::max(0.0f, 1 - dy * dy)) - 0.8f;
        // Rows where the inset leaves no width are skipped, so no strip is drawn with a zero or
        // negative width.
        if (half > 0) p.rect(16 - half, y, 2 * half, 0.5f, liquid);
    }
    p.ell(12.5f, 15, 1.6f, 3.5f, alpha(white, 170));  // glint
    // The skull sits over the middle of the body. Its two black eye dots are drawn after the white
    // head so they stay visible.
    if (skull) {
        p.circ(16, 20, 3.4f, white);
        p.rect(14.2f, 22, 3.6f, 2.2f, white);
        p.circ(14.8f, 19.8f, 0.9f, black);
        p.circ(17.2f, 19.8f, 0.9f, black);
    }
}

// Draws a glass jar. The content is a rounded rectangle inset inside the glass, and the lid, its
// lighter top band and a white highlight strip are layered on afterwards, so any extra picture
// drawn by the caller lands over the whole jar.
void jar(const Pen& p, Col content, Col lid = stone) {
    p.rrect(7, 9, 18, 20, 4, alpha(glass, 210));
    p.rrect(8.5f, 14, 15, 13.5f, 3, content);
    p.rect(8, 5, 16, 5, lid);
    // The top 1.5 pixels of the lid are a lighter shade of the lid colour, so the lid reads as
    // having a rim.
    p.rect(8, 5, 16, 1.5f, lighter(lid, 0.4f));
    p.rect(10, 12, 2, 12, alpha(white, 150));
}

// A scroll unrolled between two wooden rods, its spell's sign painted on it in the seal's colour.
enum class Sign { cloud, frog, ghost, eye, house, back, dagger, fist };

// Paints one sign in the middle of the scroll's paper, using the seal colour for the shape and a
// darker version of it for eyes and other details. Every Sign value has a case.
void scrollSign(const Pen& p, Sign sg, Col col) {
    Col dk = darker(col, 0.55f);
    switch (sg) {
        case Sign::cloud:  // poison gas: a skull in a cloud
            p.circ(12, 15, 4, col); p.circ(16.5f, 13, 4.6f, col); p.circ(20.5f, 15.5f, 3.6f, col); p.rect(11, 15, 11, 4, col);
            p.circ(14.8f, 15, 1.2f, dk); p.circ(18, 15, 1.2f, dk); p.rect(15.3f, 17.5f, 2.2f, 1.2f, dk);
            break;
        case Sign::frog:
            p.ell(16, 17, 7, 4.5f, col); p.circ(12.5f, 12.5f, 2.6f, col); p.circ(19.5f, 12.5f, 2.6f, col);
            p.circ(12.5f, 12.3f, 1.1f, dk); p.circ(19.5f, 12.3f, 1.1f, dk); p.arc(16, 16.5f, 3.5f, 0.9f, 20, 160, dk);
            break;
        case Sign::ghost:
            p.circ(16, 13.5f, 5, col); p.rect(11, 13.5f, 10, 6, col);
            // The three triangles form the ghost's ragged hem, each 3.3 wide, so they cover x 11
            // to about 21, the width of the body rectangle. For example, i = 2 spans 17.66 to
            // 20.96 with its tip at 19.36, y 21.8.
            for (int i = 0; i < 3; ++i) p.tri(11 + i * 3.33f, 19.4f, 14.3f + i * 3.33f, 19.4f, 12.7f + i * 3.33f, 21.8f, col);
            p.circ(14, 13.5f, 1.2f, dk); p.circ(18, 13.5f, 1.2f, dk);
            break;
        case Sign::eye:
            p.ell(16, 15.5f, 7, 3.8f, col); p.circ(16, 15.5f, 2.6f, dk); p.circ(15.2f, 14.7f, 0.8f, white);
            // The three rays fan outward above the eye: their bases sit at x 12, 16 and 20 on y
            // 10.8, and their ends at x 11, 16 and 21 on y 9.
            for (int i = -1; i <= 1; ++i) p.ln(16 + i * 4.0f, 10.8f, 16 + i * 5.0f, 9, 0.9f, col);
            break;
        case Sign::house:
            p.tri(9, 14.5f, 23, 14.5f, 16, 8.5f, col); p.rect(11, 14, 10, 7, col); p.rect(14.8f, 16.5f, 2.6f, 4.5f, dk);
            break;
        case Sign::back:  // beginning: a curled arrow back to the start
            p.arc(16, 15.5f, 5, 1.8f, -120, 160, col); p.tri(8, 14, 14, 14, 11, 19.5f, col);
            break;
        case Sign::dagger:
            p.poly({{16, 8}, {18, 11}, {17.2f, 18}, {14.8f, 18}, {14, 11}}, col); p.rect(12, 18, 8, 1.6f, dk);
            p.rect(15.1f, 19.5f, 1.9f, 3, dk);
            break;
        case Sign::fist:  // power: a lightning bolt
            p.poly({{18, 8}, {12, 16}, {15.5f, 16}, {13.5f, 22.5f}, {20.5f, 13.5f}, {16.8f, 13.5f}}, col);
            break;
    }
}

// The layering order matters. The paper and its right-hand shade come first, then the rods, which
// overlap the paper's top and bottom edges. The sign goes on the paper next, and the seal goes
// last so it hangs over the lower rod.
void scroll(const Pen& p, Col seal, Sign sg) {
    Col pap = paper, pd = darker(paper, 0.18f), wood = rgb(150, 96, 52);
    p.rect(7, 6, 18, 19, pap);
    p.rect(21.5f, 6, 3.5f, 19, pd);                                 // shade on the right
    // Three darker nicks, 2 tall, at y 9, 15 and 21 along the paper's left edge.
    for (int y = 0; y < 3; ++y) p.rect(7, 9.0f + y * 6, 1.2f, 2, pd);  // a worn left edge
    // the rods, top and bottom, with knobs
    for (int r = 0; r < 2; ++r) {
        // The rods sit at y 4 and y 24 and are each 4 tall, so they cover the paper's edges at y 6
        // and y 25. Each rod's lower 1.5 pixels are shaded.
        float y = r == 0 ? 4 : 24;
        p.rrect(5, y, 22, 4, 2, pap);
        p.rect(5, y + 2.5f, 22, 1.5f, pd);
        p.circ(4.2f, y + 2, 1.8f, wood);
        p.circ(27.8f, y + 2, 1.8f, wood);
    }
    // The sign is drawn after the rods and before the seal, so the seal's ribbon can cross the
    // lower paper without being covered.
    scrollSign(p, sg, seal);
    // a wax seal hanging from the lower rod
    p.rect(22, 26, 1.6f, 3.5f, seal);
    // The seal blob is darker than the seal colour and carries a smaller, lighter circle, offset
    // up-left, as its shine.
    p.circ(22.8f, 29.3f, 2.3f, darker(seal, 0.25f));
    p.circ(22.4f, 28.9f, 1.2f, lighter(seal, 0.4f));
}

// The outline is a random nine-sided polygon. Its only varying input is the seed, so each ore case
// passes its own seed to get its own shape.
void nugget(const Pen& p, Col base, int seed) {
    Rng rng(seedOf(11, seed));
    std::vector<V2> pts;
    for (int i = 0; i < 9; ++i) {
        // The nine points are 40 degrees apart, with radii drawn from rng.range(9, 13). The y
        // offset is scaled by 0.8, so the nugget is wider than it is tall around its centre at
        // 16,17.
        float a = i * 2 * motion::kPi / 9, r = rng.range(9, 13);
        pts.push_back({16 + std::cos(a) * r, 17 + std::sin(a) * r * 0.8f});
    }
    p.poly(pts, base);
    // The rim width is the int of p.u(2), raised to at least 1 so the shading never has zero
    // thickness.
    shadeRim(p.c, ramp(base), std::max(1, static_cast<int>(p.u(2))));
    p.circ(12, 13, 2.2f, lighter(base, 0.7f));
    p.circ(19, 19, 1.4f, lighter(base, 0.4f));
    p.dot(20, 12, white);
}

// The cap's darker ellipse is drawn first. The cap colour goes on top, shifted 1 left and 1.5 up
// and slightly smaller, so a dark rim shows along the lower right. The stem's right strip is
// darker for the same reason.
void mushroom(const Pen& p, Col cap) {
    p.rect(12.5f, 17, 7, 11, rgb(236, 228, 210));
    p.rect(17, 17, 2.5f, 11, rgb(200, 190, 176));
    p.ell(16, 16, 14, 9, darker(cap, 0.3f));
    p.ell(15, 14.5f, 12.5f, 7.5f, cap);
    p.circ(10, 12, 2.4f, lighter(cap, 0.7f));
    p.circ(19, 10, 1.8f, lighter(cap, 0.7f));
    p.circ(22, 15, 1.6f, lighter(cap, 0.6f));
}

// style 0 draws leaves and style 1 draws thorns. Any other value draws the twin ring. The gem is
// drawn last, at y 7.5, where it covers the top of the band (centre y 18, radius 10).
void ring(const Pen& p, Col band, Col gem, int style) {
    p.ring(16, 18, 10, 3.5f, band);
    // A lighter arc from 180 to 300 degrees, just inside the band, gives the band its highlight.
    p.arc(16, 18, 9, 1.5f, 180, 300, lighter(band, 0.6f));
    if (style == 0) {  // vine: leaves around the band
        for (int i = 0; i < 5; ++i) {
            // The five leaves are 72 degrees apart on the band's radius. Each leaf ellipse is
            // rotated by its own angle plus 90, so its long axis follows the band instead of
            // pointing outward.
            float a = i * 72 * motion::kPi / 180;
            p.ell(16 + std::cos(a) * 10, 18 + std::sin(a) * 10, 3, 1.6f, rgb(80, 200, 70), i * 72.0f + 90);
        }
    } else if (style == 1) {  // thorns
        for (int i = 0; i < 8; ++i) {
            float a = i * 45 * motion::kPi / 180, ca = std::cos(a), sa = std::sin(a);
            // Each thorn starts at radius 11 and ends at a tip at radius 15, shifted 1.5 along the
            // perpendicular (-sin, cos). Its third corner sits 3 along that perpendicular at
            // radius 11, so all eight thorns lean the same way round the ring.
            p.tri(16 + ca * 11, 18 + sa * 11, 16 + ca * 15 - sa * 1.5f, 18 + sa * 15 + ca * 1.5f,
                  16 + ca * 11 - sa * 3, 18 + sa * 11 + ca * 3, darker(band, 0.3f));
        }
    } else {  // twin: a second ring and a gem
        p.ring(21, 12, 7, 2.5f, lighter(band, 0.2f));
    }
    p.ball(16, 7.5f, 4.2f, gem);
}

// The chain is an upper half arc (180 to 360 degrees) around 16,10. Its two ends, at x 6 and 26,
// are joined by straight lines down to the pendant at 16,22, and the pendant's gem is drawn over a
// slightly darker gold setting.
void amulet(const Pen& p, Col gem) {
    p.arc(16, 10, 10, 1.5f, 180, 360, gold);
    p.ln(6, 10, 16, 22, 1.5f, gold);
    p.ln(26, 10, 16, 22, 1.5f, gold);
    p.circ(16, 22, 7, darker(gold, 0.2f));
    p.ball(16, 22, 5, gem);
}

// Chooses the picture for item number e. Each number that isItem accepts has a case here, so the
// empty default is reached only for other numbers. Cases 66 and 92 share one label and branch on e
// inside it.
void paintItem(const Pen& p, int e) {
    // The canvas reference is needed only by item 197, whose label is written with text() straight
    // onto the canvas.
    Canvas& c = p.c;
    switch (e) {
        // ---- scrolls
        case 9: scroll(p, rgb(80, 170, 50), Sign::cloud); break;     // poison gas
        case 10: scroll(p, rgb(40, 140, 70), Sign::frog); break;    // frogs
        case 11: scroll(p, rgb(90, 150, 230), Sign::ghost); break;  // intangibility
        case 12: scroll(p, rgb(210, 150, 20), Sign::eye); break;   // detection
        case 13: scroll(p, rgb(140, 80, 40), Sign::house); break;    // home
        case 14: scroll(p, rgb(120, 90, 170), Sign::back); break;  // beginning
        case 15: scroll(p, rgb(200, 36, 46), Sign::dagger); break;    // inflict
        case 16: scroll(p, rgb(236, 120, 20), Sign::fist); break;   // power
        // ---- gear
        case 17:  // long range scope
            p.poly({{4, 20}, {24, 8}, {27, 12}, {7, 24}}, rgb(70, 70, 90));
            p.poly({{4, 20}, {14, 14}, {16, 18}, {7, 24}}, rgb(190, 150, 60));
            p.ell(26, 10, 2.5f, 3.5f, ice, -30);
            p.ln(14, 21, 12, 29, 2, rgb(60, 60, 70));
            p.ln(14, 21, 19, 28, 2, rgb(60, 60, 70));
            break;
        case 18:  // tools
            p.ln(7, 26, 20, 9, 3, silver);
            p.ring(22, 7, 4.5f, 2.5f, silver);
            // The cutRect is issued after the ring, so it acts on the ring that has already been
            // painted at the top of the tool.
            p.cutRect(19, 2, 5, 4);
            p.ln(24, 26, 12, 10, 2, rgb(220, 220, 230));
            p.ln(26, 28, 21, 22, 4, red);
            break;
        case 19:  // gas can
            p.rrect(7, 9, 18, 20, 2, rgb(200, 40, 40));
            p.rect(17, 4, 5, 5, rgb(60, 60, 60));
            p.ln(9, 9, 14, 5, 2.5f, rgb(170, 30, 30));
            p.ln(10, 14, 22, 26, 1.5f, rgb(150, 20, 20));
            p.ln(22, 14, 10, 26, 1.5f, rgb(150, 20, 20));
            break;
        case 20:  // battery
            p.rect(9, 7, 14, 22, rgb(40, 40, 50));
            p.rect(9, 7, 14, 8, rgb(230, 170, 40));
            p.rect(13, 4, 6, 3, silver);
            p.rect(14.5f, 19, 3, 7, white);
            p.rect(12.5f, 21, 7, 3, white);
            break;
        case 21:  // map
            p.poly({{4, 8}, {12, 5}, {20, 8}, {28, 5}, {28, 25}, {20, 28}, {12, 25}, {4, 28}}, paper);
            p.rect(12, 5, 1, 20, darker(paper, 0.3f));
            p.rect(20, 8, 1, 20, darker(paper, 0.3f));
            p.ln(7, 22, 14, 15, 1, rgb(120, 80, 40));
            p.ln(14, 15, 22, 18, 1, rgb(120, 80, 40));
            p.ln(21, 12, 25, 16, 1.5f, red);
            p.ln(25, 12, 21, 16, 1.5f, red);
            break;
        case 22:  // backpack
            p.rrect(7, 7, 18, 22, 5, rgb(120, 130, 60));
            p.rrect(9, 17, 14, 9, 2, rgb(100, 110, 50));
            p.arc(16, 8, 5, 2, 180, 360, rgb(80, 80, 40));
            p.rect(15, 19, 2, 3, gold);
            break;
        case 23:  // ammo box
            p.box(5, 12, 22, 15, rgb(90, 110, 60));
            p.rect(5, 10, 22, 4, rgb(70, 90, 50));
            p.rect(13, 16, 6, 4, gold);
            // The four cartridges stand above the box at x 8, 12.5, 17 and 21.5. They are drawn
            // after the lid, so they overlap its top edge.
            for (int i = 0; i < 4; ++i) p.rrect(8 + i * 4.5f, 3, 3, 8, 1.5f, rgb(220, 170, 60));
            break;
        case 24:  // steroids
            p.ln(6, 26, 22, 10, 5, rgb(230, 240, 245));
            p.ln(9, 23, 19, 13, 3, rgb(120, 220, 120));
            p.ln(22, 10, 28, 4, 1, silver);
            p.ln(4, 24, 8, 28, 2.5f, rgb(90, 90, 100));
            break;
        case 25:  // medikit
            p.box(5, 9, 22, 18, rgb(240, 240, 240));
            p.rect(12, 5, 8, 4, rgb(200, 200, 200));
            p.rect(14, 12, 4, 12, red);
            p.rect(10, 16, 12, 4, red);
            break;
        case 26:  // brain
            p.blob(16, 16, 12, 10, rgb(240, 150, 170));
            // The four folds alternate between y 14 and y 18 (i % 2) across x 9 to 24. The line
            // down the middle splits the two halves.
            for (int i = 0; i < 4; ++i) p.arc(9 + i * 5, 14 + (i % 2) * 4, 3, 1, 200, 340, rgb(190, 90, 120));
            p.ln(16, 7, 16, 25, 1, rgb(190, 90, 120));
            break;
        case 27:  // eyeball
            p.ball(16, 16, 12, rgb(245, 245, 245));
            p.ln(5, 14, 10, 16, 1, red);
            p.ln(6, 22, 10, 19, 1, red);
            p.circ(19, 15, 5.5f, rgb(60, 140, 220));
            p.circ(19.5f, 15, 2.8f, black);
            p.circ(18, 13.5f, 1.2f, white);
            break;
        case 28:  // bear trap: a steel ring of jaws, teeth pointing in, a trigger plate in the middle
            p.ell(16, 18, 13.5f, 9.5f, rgb(176, 178, 192));
            p.ell(16, 18, 11, 7.2f, rgb(54, 50, 60));
            for (int i = 0; i < 5; ++i) {
                // The five teeth step 3.8 apart from x 7.4, so the last one ends at 25.8, inside
                // the dark jaw ellipse (x 5 to 27). Upper teeth point down to y 15.4 and lower
                // teeth point up to y 20.6, so both rows aim at the plate.
                float x = 7.4f + i * 3.8f;
                p.tri(x, 11.2f, x + 3.2f, 11.2f, x + 1.6f, 15.4f, rgb(226, 228, 236));
                p.tri(x, 24.8f, x + 3.2f, 24.8f, x + 1.6f, 20.6f, rgb(200, 202, 214));
            }
            p.ell(16, 18, 4.2f, 2.4f, rgb(180, 130, 66));
            p.ell(15.2f, 17.4f, 1.8f, 0.9f, rgb(230, 190, 120));
            // Two small bars at x 1.5 and x 27.5 stick out of the jaw ellipse's left and right
            // ends.
            p.rect(1.5f, 16.8f, 3, 2.4f, rgb(120, 122, 136));
            p.rect(27.5f, 16.8f, 3, 2.4f, rgb(120, 122, 136));
            break;
        // ---- ores and scrap
        case 50: nugget(p, gold, 0); break;
        case 51: nugget(p, silver, 1); break;
        case 52: nugget(p, rgb(205, 127, 50), 2); break;
        case 53: nugget(p, rgb(105, 110, 130), 3); break;
        case 54: nugget(p, rgb(225, 235, 245), 4); break;
        case 55:  // scrap: a cog, a bent plate and a bolt
            p.poly({{3, 22}, {14, 17}, {20, 24}, {9, 29}}, rgb(150, 110, 80));
            p.ln(6, 23, 15, 19.5f, 0.8f, rgb(110, 76, 50));
            p.star(13, 12.5f, 9.5f, 7, 8, 10, rgb(176, 178, 190));
            p.circ(13, 12.5f, 5, rgb(140, 142, 156));
            // The hole is drawn after the cog and its inner disc, so it acts on both.
            p.cutCirc(13, 12.5f, 2.4f);
            p.rect(19, 20, 9, 3.5f, rgb(120, 122, 134));
            p.rrect(26, 18, 4, 7.5f, 1, rgb(150, 152, 166));
            // Three dark slits, 2.4 apart, across the bar from x 20.5.
            for (int i = 0; i < 3; ++i) p.rect(20.5f + i * 2.4f, 20, 0.8f, 3.5f, rgb(90, 92, 104));
            break;
        // ---- 56 .. 78
        case 56:  // watch
            // The strap is drawn first and runs the full height, so the gold case and the face
            // cover its middle.
            p.rect(12, 2, 8, 28, rgb(120, 80, 50));
            p.ball(16, 16, 9, gold);
            p.circ(16, 16, 6.5f, white);
            p.ln(16, 16, 16, 11, 1.2f, black);
            p.ln(16, 16, 19.5f, 16, 1.2f, black);
            break;
        case 57: {  // shrimp: a pink C-curled body of shrinking segments, head up right, fan tail
            Col body = rgb(250, 146, 116), seg = rgb(200, 80, 64);
            for (int i = 0; i < 8; ++i) {
                // The eight body circles sit on a circle of radius 8 around 15,16, at angles -60 +
                // 33i: -60, -27, 6, 39, 72, 105, 138 and 171 degrees. Because y grows downward,
                // -60 is the upper right, where the head is. The radii shrink from 5.6 to 2.66
                // (5.6 - 7 x 0.42) towards the tail.
                float a = (-60 + i * 33) * motion::kPi / 180, r = 5.6f - i * 0.42f;
                p.circ(15 + std::cos(a) * 8, 16 + std::sin(a) * 8, r, body);
            }
            for (int i = 1; i < 7; ++i) {
                // The six segment lines sit 16 degrees past body circles 1 to 6, so each falls
                // between two circles. They run from radius 4.2 to 12.2, across the whole width of
                // the body.
                float a = (-60 + i * 33 + 16) * motion::kPi / 180;
                p.ln(15 + std::cos(a) * 4.2f, 16 + std::sin(a) * 4.2f, 15 + std::cos(a) * 12.2f, 16 + std::sin(a) * 12.2f, 0.8f, seg);
            }
            // At 176 degrees and radius 8, the tail root is at about 7.0,16.6, just past the last
            // body circle. The two fan triangles open up and to the left from there.
            float ta = 176 * motion::kPi / 180;
            float tx = 15 + std::cos(ta) * 8, ty = 16 + std::sin(ta) * 8;
            p.tri(tx, ty, tx - 5, ty - 6, tx + 1, ty - 6.5f, rgb(240, 116, 92));
            p.tri(tx, ty, tx - 6.5f, ty - 1.5f, tx - 4.5f, ty - 6, rgb(250, 134, 104));
            // The eye and the two feelers sit beside the head circle, which is at about 19,9.1.
            p.circ(21.2f, 7.4f, 1.2f, black);
            p.ln(23, 6, 30, 1.5f, 0.8f, seg);
            p.ln(23.5f, 8, 31, 6, 0.8f, seg);
            for (int i = 0; i < 3; ++i) p.ln(16.5f + i * 2.5f, 20.5f - i * 1.5f, 14.5f + i * 2.5f, 17.5f - i * 1.5f, 0.8f, seg);
            break;
        }
        case 58: bottle(p, rgb(210, 220, 60), 0.7f); break;  // flask of slug pee
        case 59:  // pistol
            p.rect(6, 10, 21, 6, rgb(70, 70, 80));
            p.rect(6, 10, 21, 2, rgb(110, 110, 120));
            p.poly({{8, 15}, {15, 15}, {13, 27}, {6, 27}}, rgb(110, 70, 40));
            // The half ring (0 to 180 degrees) under the barrel is the trigger guard.
            p.arc(16, 16, 3.5f, 1.2f, 0, 180, rgb(60, 60, 60));
            break;
        case 60:  // turtle
            p.ell(16, 18, 12, 8, rgb(90, 160, 80));
            p.ball(16, 15, 9, rgb(130, 90, 40));
            p.ring(16, 15, 5, 1, rgb(90, 60, 20));
            p.circ(27, 17, 3.5f, rgb(100, 170, 90));
            p.circ(28, 16, 0.9f, black);
            break;
        case 61:  // sneakers
            p.poly({{4, 24}, {8, 12}, {16, 12}, {20, 18}, {28, 20}, {28, 27}, {4, 27}}, rgb(240, 240, 245));
            p.rect(4, 25, 24, 3, rgb(60, 60, 70));
            p.ln(10, 18, 18, 15, 1.5f, red);
            p.ln(10, 21, 20, 19, 1.5f, red);
            break;
        case 62: {  // soda: a lemon-lime can, green with a yellow band and a lemon slice
            Col can = rgb(50, 160, 95), band = rgb(245, 215, 60);
            p.rrect(9, 5, 14, 23, 2, can);
            p.rect(9, 5, 14, 2, silver);
            p.rect(9, 26, 14, 2, silver);
            p.rect(9, 9, 14, 1.2f, band);
            p.rect(9, 22, 14, 1.2f, band);
            p.circ(16, 15.5f, 4.2f, band);                  // the lemon slice
            p.circ(16, 15.5f, 3.2f, rgb(255, 245, 170));
            for (int i = 0; i < 4; ++i) {
                // Four lines at 0, 45, 90 and 135 degrees, each running through the centre, cut
                // the slice into eight segments.
                float a = i * motion::kPi / 4;
                p.ln(16 - std::cos(a) * 3, 15.5f - std::sin(a) * 3, 16 + std::cos(a) * 3, 15.5f + std::sin(a) * 3, 0.6f, band);
            }
            p.rect(10.5f, 8, 1.5f, 16, alpha(white, 110));  // shine
            break;
        }
        case 63:  // key
            p.ring(10, 16, 6, 3, gold);
            p.rect(15, 14.5f, 13, 3, gold);
            p.rect(23, 17, 2.5f, 5, gold);
            p.rect(27, 17, 2, 4, gold);
            break;
        case 64:  // sunglasses
            p.rrect(3, 12, 11, 8, 3, rgb(30, 30, 40));
            p.rrect(18, 12, 11, 8, 3, rgb(30, 30, 40));
            p.rect(13, 13, 6, 2, rgb(30, 30, 40));
            p.rect(5, 13.5f, 4, 1.5f, rgb(120, 140, 200));
            p.rect(20, 13.5f, 4, 1.5f, rgb(120, 140, 200));
            break;
        case 65:  // ice cream
            p.tri(9, 15, 23, 15, 16, 30, rgb(220, 170, 100));
            p.ln(11, 18, 20, 24, 1, rgb(170, 120, 60));
            p.ln(21, 18, 13, 25, 1, rgb(170, 120, 60));
            p.ball(16, 11, 7.5f, rgb(250, 190, 210));
            p.circ(16, 3.5f, 1.8f, red);
            break;
        case 66: case 92: {  // basketball (92: basketball sneakers)
            // The sneaker branch ends with its own break. Without it, the basketball below would
            // be painted over the shoe.
            if (e == 92) {  // a high-top in orange, black laces and sole, a ball badge
                p.poly({{5, 25}, {7, 6}, {16, 6}, {17, 16}, {27, 19}, {28, 27}, {5, 27}}, rgb(240, 120, 30));
                p.rect(4.5f, 25, 24, 4, rgb(36, 36, 40));
                p.rect(5, 25, 24, 1, rgb(240, 240, 240));
                p.rect(7, 6, 9, 2, rgb(250, 250, 250));
                // The four laces step down 3.2 each, and each one slopes up by 1 from left to
                // right.
                for (int i = 0; i < 4; ++i) p.ln(10, 10.0f + i * 3.2f, 15.5f, 9.0f + i * 3.2f, 1.1f, rgb(30, 30, 34));
                p.circ(21, 21.5f, 3, rgb(220, 100, 20));
                p.ln(18, 21.5f, 24, 21.5f, 0.7f, rgb(40, 20, 10));
                p.ln(21, 18.5f, 21, 24.5f, 0.7f, rgb(40, 20, 10));
                break;
            }
            p.ball(16, 16, 12, rgb(235, 120, 30));
            p.ln(4, 16, 28, 16, 1, rgb(60, 30, 10));
            p.ln(16, 4, 16, 28, 1, rgb(60, 30, 10));
            p.arc(6, 16, 8, 1, -60, 60, rgb(60, 30, 10));
            p.arc(26, 16, 8, 1, 120, 240, rgb(60, 30, 10));
            break;
        }
        case 67:  // jar of gas: flames trapped in a jar
            // The content colour has alpha 200. The flames are drawn after jar(), so they sit over
            // the lid-less content area as well as the glass.
            jar(p, rgb(90, 40, 30, 200));
            p.tri(10, 27, 16, 27, 13, 15, rgb(250, 110, 30));
            p.tri(15, 27, 22, 27, 19, 13, rgb(250, 150, 40));
            p.tri(12, 27, 20, 27, 16, 19, rgb(255, 230, 110));
            break;
        case 68: jar(p, rgb(170, 20, 30)); break;
        case 69:  // record
            p.circ(16, 16, 13, rgb(25, 25, 30));
            p.ring(16, 16, 10, 0.7f, rgb(60, 60, 70));
            p.ring(16, 16, 7.5f, 0.7f, rgb(60, 60, 70));
            p.circ(16, 16, 4.5f, red);
            p.circ(16, 16, 1, black);
            p.arc(16, 16, 12, 1, 200, 240, rgb(120, 120, 140));
            break;
        case 70:  // broccoli
            p.rect(14, 17, 5, 12, rgb(150, 200, 100));
            p.ball(10, 13, 6, rgb(50, 140, 50));
            p.ball(22, 13, 6, rgb(50, 140, 50));
            p.ball(16, 9, 7, rgb(60, 160, 60));
            break;
        case 71:  // drill
            p.rrect(5, 8, 17, 9, 3, rgb(240, 180, 30));
            p.rect(10, 16, 6, 12, rgb(60, 60, 60));
            p.rect(22, 11, 3, 3, rgb(80, 80, 80));
            p.tri(25, 10, 25, 15, 31, 12.5f, silver);
            break;
        case 72:  // cook book
            p.box(6, 5, 20, 23, rgb(200, 60, 50));
            p.rect(6, 26, 20, 3, paper);
            p.ell(16, 15, 5, 3, white);
            p.rect(13, 11, 6, 4, white);
            break;
        case 73:  // ice lolly
            p.rect(14.5f, 21, 3, 9, rgb(210, 170, 110));
            p.rrect(9, 3, 14, 20, 5, rgb(250, 90, 120));
            p.rect(9, 9, 14, 5, rgb(250, 220, 80));
            p.rect(9, 14, 14, 6, rgb(120, 210, 250));
            break;
        case 74:  // toilet paper: a roll seen from the side, its sheet hanging down, perforated
            p.rect(7, 8, 15, 17, rgb(246, 246, 250));
            p.rect(7, 8, 15, 2, rgb(255, 255, 255));
            p.ell(7, 16.5f, 3, 8.5f, rgb(230, 230, 238));
            p.ell(22, 16.5f, 4, 8.5f, rgb(236, 236, 242));
            p.ell(22, 16.5f, 1.8f, 3.6f, rgb(160, 130, 100));
            p.poly({{9, 24}, {20, 24}, {20, 31}, {9, 31}}, rgb(240, 240, 246));
            // Four small dots, 2.6 apart on y 27.5, mark the perforation across the hanging sheet.
            for (int i = 0; i < 4; ++i) p.dot(10.5f + i * 2.6f, 27.5f, rgb(180, 180, 196));
            p.rect(9, 24, 11, 1, rgb(200, 200, 214));
            break;
        case 75:  // garlic
            p.blob(16, 19, 11, 10, rgb(245, 240, 225));
            p.ln(16, 9, 16, 28, 1, rgb(200, 190, 170));
            p.ln(11, 11, 10, 27, 1, rgb(200, 190, 170));
            p.ln(21, 11, 22, 27, 1, rgb(200, 190, 170));
            p.tri(13, 10, 19, 10, 16, 3, rgb(220, 215, 190));
            break;
        case 76:  // tenderiser
            p.ln(8, 28, 19, 12, 3, rgb(140, 90, 50));
            p.poly({{14, 6}, {24, 2}, {30, 12}, {20, 16}}, silver);
            for (int i = 0; i < 3; ++i) p.dot(23.5f + i * 2, 4 + i * 3, rgb(110, 110, 120));
            break;
        case 77:  // cleaver
            p.poly({{5, 5}, {24, 5}, {24, 19}, {5, 21}}, silver);
            p.rect(5, 5, 19, 2, white);
            p.cutCirc(20, 9, 1.5f);
            p.rect(24, 10, 7, 4, rgb(60, 40, 30));
            break;
        case 78: bottle(p, rgb(40, 30, 60), 0.9f, true); break;
        // ---- 90 .. 92
        case 90:  // dice
            p.box(5, 5, 22, 22, rgb(245, 245, 245));
            for (int i = 0; i < 5; ++i) {
                // The five pips are the four corners plus the centre, the five face of a die.
                static const float dx[5] = {10, 22, 16, 10, 22}, dy[5] = {10, 10, 16, 22, 22};
                p.circ(dx[i], dy[i], 2, rgb(200, 20, 40));
            }
            break;
        case 91:  // dumbbell, lying across: a steel bar between two pairs of black plates
            p.rect(6, 14.5f, 20, 3.2f, rgb(200, 204, 216));
            p.rect(6, 14.5f, 20, 1, white);
            for (int sd = 0; sd < 2; ++sd) {
                // The left plates sit at x 3 and the right at x 22.5. The inner plate is offset
                // +3.2 on the left and -2.6 on the right, so both inner plates face the bar's
                // middle: the left one at 6.2 to 9.2 and the right one at 19.9 to 22.9.
                float x = sd == 0 ? 3 : 22.5f;
                p.rrect(x, 6.5f, 3.5f, 19, 1.2f, rgb(52, 52, 64));
                p.rrect(x + (sd == 0 ? 3.2f : -2.6f), 9, 3, 14, 1, rgb(70, 70, 84));
                p.rect(x + 0.8f, 7.5f, 0.9f, 17, rgb(110, 110, 128));
            }
            break;
        // ---- rings 93 .. 95
        case 93: ring(p, rgb(90, 150, 60), rgb(120, 230, 90), 0); break;
        case 94: ring(p, rgb(130, 90, 50), rgb(220, 50, 50), 1); break;
        case 95: ring(p, gold, rgb(80, 160, 250), 2); break;
        // ---- 96 .. 127
        case 96:  // quail egg
            p.blob(16, 17, 9, 12, rgb(230, 215, 190));
            // The speckles are scattered with modular arithmetic instead of a random generator.
            // For i = 0 to 6, the x offsets (i x 37 % 13) are 0, 11, 9, 7, 5, 3, 1 and the y
            // offsets (i x 23 % 16) are 0, 7, 14, 5, 12, 3, 10.
            for (int i = 0; i < 7; ++i) p.circ(10.0f + (i * 37 % 13), 9.0f + (i * 23 % 16), 1.3f, rgb(90, 60, 40));
            break;
        case 97:  // tesla coil: a copper-wound column on a base, a ball on top throwing sparks
            p.rrect(8, 25, 16, 5, 1.5f, rgb(70, 70, 84));
            p.rect(10, 23.5f, 12, 2, rgb(100, 100, 116));
            p.rect(12.5f, 10, 7, 14, rgb(210, 130, 60));
            // Six darker windings, 2.2 apart, across the copper column from y 10.6.
            for (int i = 0; i < 6; ++i) p.rect(12.5f, 10.6f + i * 2.2f, 7, 0.9f, rgb(150, 80, 30));
            p.ell(16, 9, 7, 2.4f, rgb(170, 172, 186));
            p.ball(16, 6, 4, rgb(200, 204, 220));
            p.ln(20, 5, 24, 2, 1, rgb(170, 230, 255));
            p.ln(24, 2, 24, 6, 1, rgb(170, 230, 255));
            p.ln(24, 6, 28.5f, 4, 1, rgb(170, 230, 255));
            p.ln(12, 4, 8, 1.5f, 1, rgb(170, 230, 255));
            p.ln(8, 1.5f, 6.5f, 6, 1, rgb(170, 230, 255));
            break;
        case 98: amulet(p, rgb(150, 60, 220)); break;
        case 99: amulet(p, rgb(40, 200, 230)); break;
        case 100:  // belt of whipping
            p.ring(16, 16, 11, 3.5f, rgb(120, 70, 30));
            p.box(11, 22, 10, 7, gold);
            p.rect(14, 24, 4, 3, rgb(120, 70, 30));
            break;
        case 101:  // mirror
            p.rect(14.5f, 22, 3, 9, rgb(150, 90, 50));
            p.ell(16, 13, 9, 11, gold);
            p.ell(16, 13, 7, 9, rgb(190, 220, 240));
            p.ln(12, 10, 15, 6, 1.5f, white);
            break;
        case 102: jar(p, rgb(90, 230, 60), rgb(60, 60, 60)); p.circ(16, 20, 3, rgb(40, 120, 30)); break;
        case 103:  // throwing knife: a slim double-edged blade, a wrapped grip and a ring pommel
            p.poly({{13, 19}, {24, 6}, {29, 3}, {26.5f, 8.5f}, {15.5f, 21.5f}}, rgb(206, 210, 224));
            p.ln(14.5f, 20, 27, 5, 0.9f, white);
            p.ln(10.5f, 16.5f, 18, 24, 2, rgb(150, 152, 168));
            p.ln(6, 26, 14, 18, 3.4f, rgb(40, 40, 52));
            // Three red wraps cross the grip diagonally, stepping 2.4 along it.
            for (int i = 0; i < 3; ++i) p.ln(7.0f + i * 2.4f, 23.0f - i * 2.4f, 9.0f + i * 2.4f, 25.0f - i * 2.4f, 0.9f, rgb(200, 60, 60));
            p.ring(4.5f, 27.5f, 2.4f, 1.2f, rgb(150, 152, 168));
            break;
        case 104:  // beetroot
            p.ball(16, 19, 10, rgb(150, 20, 70));
            p.ell(12, 6, 3, 6, green, -20);
            p.ell(20, 6, 3, 6, green, 20);
            p.ln(16, 29, 17, 31, 1, rgb(150, 20, 70));
            break;
        case 105:  // magician's hat
            p.ell(16, 25, 14, 4, rgb(30, 30, 40));
            p.rect(8, 7, 16, 18, rgb(40, 40, 55));
            p.rect(8, 19, 16, 3, red);
            p.ell(16, 7, 8, 2.5f, rgb(70, 70, 90));
            break;
        case 106:  // pearl: a lustrous pearl in an open shell
            p.poly({{3, 20}, {29, 20}, {25, 28}, {7, 28}}, rgb(220, 170, 190));
            // The five ribs fan out from the hinge at 16,27.5 to points along the shell's rim at x
            // 5, 10.5, 16, 21.5 and 27.
            for (int i = 0; i < 5; ++i) p.ln(16, 27.5f, 5.0f + i * 5.5f, 20.5f, 0.8f, rgb(180, 120, 150));
            p.ell(16, 20, 13, 2.2f, rgb(245, 205, 220));
            p.ball(16, 14.5f, 7.5f, rgb(236, 232, 248));
            p.circ(13.3f, 11.8f, 2.2f, white);
            p.arc(16, 14.5f, 6, 1, 20, 90, rgb(200, 190, 240));
            break;
        case 107:  // candy cane
            p.arc(12, 10, 6, 3.5f, 180, 360, white);
            p.rect(14.5f, 10, 3.5f, 19, white);
            // The five stripes slope up 2 across the 3.5-wide stem, 4 apart. The extra stripe at
            // the hook's left end continues the pattern round the curve.
            for (int i = 0; i < 5; ++i) p.ln(14.5f, 12.0f + i * 4, 18, 10.0f + i * 4, 1.5f, red);
            p.ln(6.2f, 10, 9, 6, 1.5f, red);
            break;
        case 108:  // lightbulb
            p.ball(16, 12, 9, rgb(255, 240, 150));
            p.rect(12, 20, 8, 8, silver);
            p.rect(12, 22, 8, 1, rgb(120, 120, 130));
            p.rect(12, 25, 8, 1, rgb(120, 120, 130));
            p.ln(14, 11, 16, 15, 1, rgb(220, 140, 30));
            p.ln(18, 11, 16, 15, 1, rgb(220, 140, 30));
            break;
        case 109:  // mugging: a stuffed loot sack tied with a cord, coins spilling out
            p.blob(16, 20, 11, 9, rgb(190, 156, 100));
            p.poly({{11, 12}, {21, 12}, {23, 6}, {9, 6}}, rgb(170, 136, 84));
            p.rect(10.5f, 11, 11, 2.2f, rgb(200, 60, 50));
            p.ln(12, 16, 14, 26, 0.8f, rgb(150, 116, 70));
            p.ln(20, 16, 19, 26, 0.8f, rgb(150, 116, 70));
            // Three coins at x 5.5, 9.7 and 13.9, with the middle one raised 1.5 (i % 2). A fourth
            // coin lies apart, on the right.
            for (int i = 0; i < 3; ++i) p.ball(5.5f + i * 4.2f, 28 - (i % 2) * 1.5f, 2.4f, gold);
            p.ball(27, 27, 2.4f, gold);
            break;
        case 110:  // feather
            p.ell(17, 14, 5, 13, rgb(240, 240, 250), 35);
            p.ln(8, 28, 24, 4, 1.2f, rgb(170, 170, 190));
            break;
        case 111:  // cloak of sparks
            p.poly({{10, 4}, {22, 4}, {28, 28}, {4, 28}}, rgb(60, 60, 150));
            p.rect(10, 4, 12, 3, gold);
            // The five sparks alternate between rows 14 and 22 (i % 2), stepping 4.5 across the
            // cloak.
            for (int i = 0; i < 5; ++i) p.star(8.0f + i * 4.5f, 14.0f + (i % 2) * 8, 2.5f, 1, 4, 0, rgb(255, 240, 120));
            break;
        case 112:  // ladybug
            p.ball(16, 18, 10, rgb(220, 30, 30));
            p.circ(16, 8, 4.5f, rgb(30, 30, 30));
            p.ln(16, 9, 16, 28, 1, black);
            // i % 2 and i / 2 place the four spots on a 2 by 2 grid: x 11 and 21, y 15 and 21.
            for (int i = 0; i < 4; ++i) p.circ(11.0f + (i % 2) * 10, 15.0f + (i / 2) * 6, 1.8f, black);
            break;
        case 113:  // mug of tea
            p.rrect(6, 10, 16, 18, 2, rgb(240, 240, 240));
            p.rect(7, 11, 14, 3, rgb(170, 100, 50));
            p.ring(23, 18, 5, 2, rgb(240, 240, 240));
            // The two steam arcs are mirror halves, 90 to 270 degrees and -90 to 90, so together
            // they form a wavy wisp above the mug.
            p.arc(11, 5, 3, 1, 90, 270, alpha(white, 160));
            p.arc(17, 5, 3, 1, -90, 90, alpha(white, 160));
            break;
        case 114:  // flamingo
            p.ln(14, 18, 14, 30, 1.2f, rgb(240, 120, 160));
            p.blob(15, 16, 8, 5, rgb(250, 140, 180));
            p.arc(22, 9, 5, 1.8f, 90, 270, rgb(250, 140, 180));
            p.circ(23, 4.5f, 2.2f, rgb(250, 140, 180));
            p.tri(25, 4, 28, 6, 25, 7, black);
            break;
        case 115: p.star(16, 16, 13, 4, 4, 45, silver); p.circ(16, 16, 2.5f, rgb(60, 60, 60)); break;  // ninja star
        case 116:  // orange slice
            p.circ(16, 16, 12, rgb(250, 150, 30));
            p.circ(16, 16, 10, rgb(255, 200, 90));
            for (int i = 0; i < 8; ++i) {
                float a = i * 45 * motion::kPi / 180;
                // Eight pale lines, 45 degrees apart, divide the slice into segments from the
                // centre to radius 10.
                p.ln(16, 16, 16 + std::cos(a) * 10, 16 + std::sin(a) * 10, 0.8f, rgb(250, 240, 200));
            }
            break;
        case 117:  // television
            p.box(4, 8, 24, 18, rgb(120, 80, 50));
            p.rect(6, 10, 16, 14, rgb(100, 200, 220));
            p.ln(10, 8, 7, 3, 1, rgb(60, 60, 60));
            p.ln(14, 8, 18, 3, 1, rgb(60, 60, 60));
            p.circ(25, 13, 1.2f, rgb(40, 40, 40));
            p.circ(25, 18, 1.2f, rgb(40, 40, 40));
            break;
        case 118:  // toaster: chrome body, two slices of toast popping up, a lever
            p.rect(8.5f, 5, 6, 9, rgb(214, 160, 84));
            p.rect(17.5f, 6.5f, 6, 8, rgb(214, 160, 84));
            p.rect(8.5f, 5, 6, 1.4f, rgb(150, 96, 44));
            p.rect(17.5f, 6.5f, 6, 1.4f, rgb(150, 96, 44));
            p.rrect(4, 12, 24, 16, 4, rgb(196, 200, 214));
            p.rect(6, 14, 20, 1.4f, white);
            p.rect(6, 25, 20, 1.4f, rgb(140, 144, 160));
            p.rect(27, 16, 3, 5, rgb(50, 50, 60));
            p.rect(7, 29, 4, 2, rgb(60, 60, 70));
            p.rect(21, 29, 4, 2, rgb(60, 60, 70));
            p.circ(10, 20.5f, 1.3f, rgb(220, 60, 60));
            break;
        case 119:  // lollipop
            p.rect(15, 17, 2.5f, 14, white);
            p.ball(16, 11, 9, rgb(240, 80, 160));
            p.arc(16, 11, 5, 1.5f, 0, 270, rgb(255, 220, 240));
            break;
        case 120:  // honeycomb
            for (int i = 0; i < 7; ++i) {
                // The seven cells are a centre cell at 16,16 with six neighbours around it: two
                // above and below on x 16, and four at x 9 and 23 on y 12 and 20, which gives a
                // hexagonal packing.
                static const float hx[7] = {16, 9, 23, 9, 23, 16, 16}, hy[7] = {16, 12, 12, 20, 20, 8, 24};
                p.star(hx[i], hy[i], 4.6f, 4.6f, 3, 0, rgb(240, 180, 30));
                p.circ(hx[i], hy[i], 2.2f, rgb(250, 210, 70));
            }
            break;
        case 121:  // fried eggs
            p.blob(11, 14, 9, 7, white);
            p.blob(21, 21, 9, 7, white);
            p.ball(11, 13, 3.5f, rgb(250, 190, 30));
            p.ball(21, 20, 3.5f, rgb(250, 190, 30));
            break;
        case 122:  // popcorn
            p.poly({{8, 14}, {24, 14}, {22, 30}, {10, 30}}, white);
            for (int i = 0; i < 3; ++i) p.rect(10.0f + i * 5, 14, 2.5f, 16, red);
            // The five kernels alternate between y 11 and 8 so the top of the box looks heaped.
            for (int i = 0; i < 5; ++i) p.ball(9.0f + i * 3.5f, 11.0f - (i % 2) * 3, 3.2f, rgb(255, 245, 200));
            break;
        case 123:  // bomb
            p.ball(15, 19, 10, rgb(40, 40, 55));
            p.rect(17, 7, 5, 4, rgb(90, 90, 100));
            p.ln(20, 7, 24, 3, 1.5f, rgb(160, 120, 60));
            p.star(25, 3, 3, 1.2f, 5, 0, rgb(255, 200, 50));
            break;
        case 124:  // oven glove
            p.rrect(8, 4, 14, 20, 6, rgb(210, 60, 60));
            p.rrect(19, 9, 7, 9, 3, rgb(210, 60, 60));
            p.rect(7, 22, 16, 6, white);
            for (int i = 0; i < 3; ++i) p.circ(12.0f + i * 4, 12, 1, white);
            break;
        case 125:  // noodles
            p.ell(16, 17, 12, 3, rgb(250, 230, 150));
            // The four noodle loops are drawn before the bowl. The bowl's top edge at y 17 covers
            // their lower parts, leaving loops poking out.
            for (int i = 0; i < 4; ++i) p.arc(10.0f + i * 4, 14, 3, 1, 180, 360, rgb(250, 220, 120));
            p.poly({{4, 17}, {28, 17}, {24, 28}, {8, 28}}, rgb(220, 60, 50));
            p.ln(19, 3, 23, 16, 1.2f, rgb(160, 110, 60));
            p.ln(23, 3, 25, 16, 1.2f, rgb(160, 110, 60));
            break;
        case 126:  // gas mask
            p.blob(16, 14, 11, 11, rgb(80, 100, 70));
            p.circ(11, 12, 4, rgb(30, 30, 30));
            p.circ(21, 12, 4, rgb(30, 30, 30));
            p.circ(11, 12, 2.8f, rgb(140, 200, 210));
            p.circ(21, 12, 2.8f, rgb(140, 200, 210));
            p.ball(16, 24, 5, rgb(60, 60, 60));
            break;
        case 127:  // teleporter crystal
            p.poly({{16, 2}, {25, 14}, {16, 30}, {7, 14}}, rgb(120, 220, 250));
            // The left half of the crystal is redrawn in a lighter colour, so the crystal shows a
            // lit facet and a shaded one.
            p.poly({{16, 2}, {16, 30}, {7, 14}}, rgb(170, 240, 255));
            p.ln(7, 14, 25, 14, 1, rgb(60, 150, 210));
            break;
        // ---- mushrooms, paper, ink
        case 139: mushroom(p, rgb(160, 80, 220)); break;
        case 140: mushroom(p, rgb(60, 110, 230)); break;
        case 141: mushroom(p, rgb(250, 190, 40)); break;
        case 142: mushroom(p, rgb(230, 60, 110)); break;
        case 143: mushroom(p, rgb(40, 170, 100)); break;
        case 144: mushroom(p, rgb(110, 220, 230)); break;
        case 145: {  // scroll paper: a blank sheet between its rods, a second one rolled behind
            // The roll behind is drawn first, offset right and up, so the front sheet and its rods
            // cover most of it.
            p.rrect(9, 2, 20, 4, 2, darker(paper, 0.25f));
            Col pd = darker(paper, 0.18f);
            p.rect(6, 7, 18, 19, paper);
            p.rect(20.5f, 7, 3.5f, 19, pd);
            for (int r = 0; r < 2; ++r) {
                float y = r == 0 ? 5 : 25;
                p.rrect(4, y, 22, 4, 2, paper);
                p.rect(4, y + 2.5f, 22, 1.5f, pd);
                p.circ(3.2f, y + 2, 1.8f, rgb(150, 96, 52));
                p.circ(26.8f, y + 2, 1.8f, rgb(150, 96, 52));
            }
            // Four faint ruled lines, 3.5 apart, alternating between 9 and 6 wide. They use pd
            // with alpha 120 so they stay light.
            for (int i = 0; i < 4; ++i) p.rect(9, 11.0f + i * 3.5f, 9 - (i % 2) * 3, 0.8f, alpha(pd, 120));
            break;
        }
        case 146:  // scroll ink: a squat glass pot of blue-black ink with a white quill in it
            p.rrect(6, 13, 20, 15, 4, rgb(170, 200, 220));
            p.rrect(7.5f, 16, 17, 10.5f, 3, rgb(40, 44, 96));
            p.rect(7.5f, 16, 17, 1.4f, rgb(90, 100, 180));
            p.rect(11, 9, 10, 4.5f, rgb(150, 170, 190));
            p.rect(10, 8, 12, 2, rgb(200, 214, 226));
            p.rect(8.5f, 18, 1.5f, 6, alpha(white, 170));
            p.ln(16, 17, 26, 2, 1.2f, rgb(200, 200, 210));
            p.ell(23, 5.5f, 2.4f, 5.5f, rgb(246, 246, 250), 34);
            p.ln(18, 14, 27, 1, 0.7f, rgb(180, 180, 196));
            break;
        // ---- boss and late items
        case 150:  // landmine: a steel disc with a ribbed rim, a pressure cap and a red light
            p.ell(16, 21, 13.5f, 7, rgb(98, 110, 86));
            p.ell(16, 19, 11.5f, 5.5f, rgb(140, 152, 122));
            // Six dark ribs, 4 apart from x 5.5, along the lower rim.
            for (int i = 0; i < 6; ++i) p.rect(5.5f + i * 4, 22.5f, 1.3f, 2.5f, rgb(70, 80, 62));
            p.ell(16, 18, 5, 2.6f, rgb(170, 174, 186));
            p.rect(13.5f, 12.5f, 5, 5.5f, rgb(120, 124, 138));
            p.ell(16, 12.5f, 2.5f, 1.2f, rgb(200, 204, 214));
            p.circ(16, 10, 1.8f, rgb(250, 50, 40));
            p.dot(15.4f, 9.4f, rgb(255, 200, 190));
            break;
        case 182:  // psychedelics: three swirling rainbow capsules
            for (int i = 0; i < 3; ++i) {
                // The capsules sit at x 5, 13 and 21, with the middle one 7 lower. The second
                // colour's hue is 60 above the first.
                float x = 5.0f + i * 8, y = 7.0f + (i % 2) * 7;
                Col a = hsv(i * 110.0f + 290, 0.75f, 1), bb = hsv(i * 110.0f + 350, 0.65f, 1);
                // The full rounded capsule is drawn in colour a. The rect from y + 7.5 squares off
                // the join, and the rounded rect from y + 9.5 re-rounds the bottom, so the lower
                // half becomes bb.
                p.rrect(x, y, 7.5f, 15, 3.7f, a);
                p.rect(x, y + 7.5f, 7.5f, 3.8f, bb);
                p.rrect(x, y + 9.5f, 7.5f, 5.5f, 3.7f, bb);
                p.rect(x + 1.4f, y + 2, 1.2f, 5, alpha(white, 200));
            }
            p.star(27, 5, 3, 1, 4, 0, rgb(255, 250, 200));
            break;
        case 183:  // boots
            p.poly({{8, 4}, {18, 4}, {18, 20}, {28, 22}, {28, 28}, {6, 28}, {8, 20}}, rgb(120, 70, 40));
            p.rect(6, 26, 22, 3, rgb(50, 30, 20));
            p.rect(8, 6, 10, 2, rgb(160, 110, 60));
            break;
        case 184:  // fart gas
            p.rrect(9, 8, 14, 21, 3, rgb(140, 160, 60));
            p.rect(12, 4, 8, 5, rgb(90, 90, 90));
            p.ball(23, 7, 4, rgb(170, 200, 80));
            p.ball(27, 3, 2.5f, rgb(170, 200, 80));
            p.rect(11, 15, 10, 6, white);
            break;
        case 186:  // salt
            p.rrect(9, 10, 14, 19, 3, alpha(rgb(230, 240, 250), 230));
            p.ell(16, 9, 7, 4, silver);
            for (int i = 0; i < 3; ++i) p.dot(13.0f + i * 3, 7.5f, black);
            p.rect(10, 20, 12, 8, white);
            break;
        case 187:  // umbrella
            p.arc(16, 16, 13, 13, 180, 360, rgb(60, 120, 230));
            // Three circles 8.7 apart on y 17.5, just below the canopy's centre line at y 16, act
            // on the canopy's lower edge after it is drawn.
            for (int i = 0; i < 3; ++i) p.cutCirc(7.3f + i * 8.7f, 17.5f, 4.3f);
            p.ln(16, 4, 16, 27, 1.5f, rgb(60, 60, 60));
            p.arc(13, 27, 3, 1.5f, 0, 180, rgb(60, 60, 60));
            break;
        case 188:  // weapon case: a steel attache case with gold latches and a handle
            p.rrect(11, 6, 10, 6, 2, rgb(60, 60, 72));
            // The handle's cutRect is issued straight after the handle and before the case body,
            // so the body drawn next covers the handle's lower part.
            p.cutRect(13, 8, 6, 4);
            p.box(3, 11, 26, 17, rgb(110, 116, 134));
            p.rect(3, 18.5f, 26, 1.4f, rgb(50, 52, 62));
            p.rect(7, 16.5f, 3.5f, 4.5f, gold);
            p.rect(21.5f, 16.5f, 3.5f, 4.5f, gold);
            p.rect(5, 13, 22, 1, rgb(170, 176, 196));
            break;
        case 197:  // xp update
            p.star(16, 16, 14, 7, 5, 0, rgb(250, 220, 60));
            // The label is centred horizontally by subtracting half its measured width from the
            // canvas middle, and placed 3 above the vertical middle. Both values are cast to int,
            // which drops the fractions.
            text(c, static_cast<int>(c.w / 2 - textWidth("XP") / 2), static_cast<int>(c.h / 2 - 3), "XP", rgb(150, 60, 20));
            break;
        case 200:  // ice crystal
            p.poly({{16, 2}, {21, 12}, {18, 30}, {14, 30}, {11, 12}}, rgb(180, 230, 255));
            p.poly({{6, 12}, {11, 14}, {12, 26}, {8, 24}}, rgb(140, 200, 240));
            p.poly({{26, 12}, {21, 14}, {20, 26}, {24, 24}}, rgb(140, 200, 240));
            p.ln(16, 4, 15, 26, 1, white);
            break;
        case 202:  // mr frisbee's frisbee
            p.ell(16, 17, 14, 8, rgb(250, 90, 40));
            p.ell(16, 15, 10, 5, rgb(255, 140, 70));
            p.ell(16, 15, 5, 2.5f, rgb(255, 220, 120));
            break;
        case 203:  // spinna: a top
            p.poly({{4, 12}, {28, 12}, {16, 30}}, rgb(220, 60, 200));
            p.ell(16, 12, 12, 4, rgb(250, 120, 230));
            p.rect(14.5f, 2, 3, 9, rgb(120, 60, 120));
            p.ln(7, 16, 25, 16, 1.5f, rgb(250, 230, 80));
            break;
        case 204:  // space helmet
            p.ball(16, 15, 12, rgb(230, 230, 240));
            p.ell(17, 15, 8, 7, rgb(40, 60, 110));
            p.ell(14, 12, 3, 2, alpha(white, 180));
            p.rect(7, 25, 18, 4, rgb(200, 60, 60));
            break;
        case 205:  // pyroball
            p.circ(16, 18, 11, rgb(250, 120, 20));
            p.tri(7, 14, 12, 2, 16, 10, rgb(250, 80, 20));
            p.tri(14, 9, 20, 0, 24, 12, rgb(250, 160, 30));
            p.ball(16, 19, 7, rgb(255, 220, 80));
            break;
        case 206:  // zombie head
            p.blob(16, 16, 11, 12, rgb(120, 180, 100));
            p.circ(12, 14, 2.5f, white);
            p.circ(21, 14, 3, white);
            p.circ(12, 14, 1, black);
            p.circ(21, 15, 1.2f, black);
            p.rect(11, 21, 10, 2, rgb(60, 30, 30));
            p.ln(9, 6, 14, 10, 1, rgb(60, 100, 50));
            break;
        case 207:  // batty
            p.poly({{2, 12}, {10, 10}, {16, 16}, {22, 10}, {30, 12}, {26, 22}, {21, 19}, {16, 24}, {11, 19}, {6, 22}},
                   rgb(80, 50, 110));
            p.circ(16, 16, 5, rgb(100, 70, 130));
            p.tri(12, 12, 14, 7, 15, 12, rgb(100, 70, 130));
            p.tri(17, 12, 18, 7, 20, 12, rgb(100, 70, 130));
            p.dot(14.5f, 15, rgb(255, 220, 60));
            p.dot(17.5f, 15, rgb(255, 220, 60));
            break;
        case 208:  // rollo
            p.ball(16, 17, 12, rgb(170, 130, 90));
            // Three arcs of radius 12, 8.5 and 5, each from 200 to 340 degrees, draw the nested
            // bands across the top of the ball.
            for (int i = 0; i < 3; ++i) p.arc(16, 17, 12 - i * 3.5f, 1, 200, 340, rgb(110, 80, 50));
            p.circ(24, 21, 2, rgb(110, 80, 50));
            break;
        default: break;
    }
}

// This must accept exactly the numbers that paintItem paints. etcItems claims an index only when
// this returns true, so a number added to one and not the other is either skipped or painted
// blank. Gaps such as 29 to 49, 79 to 89, 185, 201 and anything above 208 return false.
bool isItem(int e) {
    return (e >= 9 && e <= 28) || (e >= 50 && e <= 78) || (e >= 90 && e <= 127) || (e >= 139 && e <= 146) ||
           e == 150 || e == 182 || e == 183 || e == 184 || e == 186 || e == 187 || e == 188 || e == 197 ||
           e == 200 || (e >= 202 && e <= 208);
}

// Potions: hp, mana, resist fire, resist poison, invisibility, armor; full, half, quarter.
// Each kind has its own bottle so a slot reads at a glance even before its colour does.
struct PotionLook {
    // liquid fills the body and gives the shading ramp. stopper colours the cork or cap and,
    // lightened, its top edge.
    Col liquid, stopper;
    int shape;  // 0 round flask, 1 tall vial, 2 square bottle, 3 cone flask
};
// Indexed by kind = (strip - 5) / 3 in potionCell, so the row order must follow the strip order:
// strips 5 to 7 are hp, 8 to 10 mana, and so on up to 20 to 22 for armor.
constexpr PotionLook kPotions[6] = {
    {rgb(226, 38, 52), rgb(150, 88, 50), 0},     // hp
    {rgb(52, 104, 240), rgb(200, 170, 90), 1},   // mana
    {rgb(250, 132, 26), rgb(120, 64, 40), 2},    // resist fire
    {rgb(86, 200, 58), rgb(120, 100, 60), 3},    // resist poison
    {rgb(186, 236, 250), rgb(230, 230, 250), 1}, // invisibility
    {rgb(84, 96, 134), rgb(200, 204, 214), 2},   // armor
};

// The glass body of a bottle shape, in the 16-pixel cell.
void potionBody(const Pen& p, int shape, Col col) {
    // Each shape includes a 3-wide neck around x 6.5 to 9.5 at the top. Any shape value outside 0
    // to 2 falls to the cone flask.
    switch (shape) {
        case 0: p.circ(8, 10.5f, 5.6f, col); p.rect(6.5f, 3.5f, 3, 3, col); break;
        case 1: p.rrect(5, 5, 6, 10.5f, 2.2f, col); p.rect(6.5f, 3, 3, 3, col); break;
        case 2: p.rrect(3, 6.5f, 10, 9, 1.6f, col); p.tri(3.5f, 7, 12.5f, 7, 8, 4.5f, col); p.rect(6.5f, 3, 3, 3, col); break;
        default: p.poly({{6.5f, 3.5f}, {9.5f, 3.5f}, {9.5f, 6.5f}, {13.6f, 15.4f}, {2.4f, 15.4f}, {6.5f, 6.5f}}, col); break;
    }
}

// strip selects the kind and the amount, and k of n is the animation frame. For example, strip 12
// gives i = 7, so kind 2 (resist fire) and amount 1 (half). stripItems only passes strips 5 to 22,
// which keeps kind within 0 to 5.
void potionCell(Canvas& c, int strip, int k, int n) {
    int i = strip - 5, kind = i / 3, amount = i % 3;
    const PotionLook& look = kPotions[kind];
    // Amount 0, 1 and 2 map to fill 1, 0.55 and 0.28.
    float fill = amount == 0 ? 1.0f : (amount == 1 ? 0.55f : 0.28f);
    Pen p(c, 16);
    // The body as a mask: glass where it is empty, liquid below the (sloshing) surface.
    Canvas mask(c.w, c.h);
    Pen m(mask, 16);
    potionBody(m, look.shape, white);
    // y0 starts at c.h and y1 at 0, so the first solid pixel sets both. Rows above 5 are ignored,
    // so the neck does not count towards the liquid's height.
    int y0 = c.h, y1 = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (mask.solid(x, y) && y >= 5) { y0 = std::min(y0, y); y1 = std::max(y1, y); }
    // The surface is placed fill of the way up from the row below the lowest body row. For
    // instance, if y0 were 5 and y1 15, fill 0.55 would give top = 16 - 11 x 0.55 = 9.95.
    const float top = y1 + 1 - (y1 + 1 - y0) * fill;
    // slosh tilts the surface around column 8: at x 2 and x 14 the surface moves by -slosh and
    // +slosh, and the amount changes with the frame k.
    const float slosh = motion::wave(k, n, 0.7f);
    const Ramp lr = ramp(look.liquid);
    const bool shimmer = kind == 4;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            // Pixels outside the body mask keep whatever the canvas already holds.
            if (!mask.solid(x, y)) continue;
            float surface = top + slosh * (x - 8) / 6.0f;
            Col col;
            // For shapes 0 to 2, the rows above 4 are always the pale neck tint, whatever the
            // fill.
            if (y < 4 && look.shape != 3) col = alpha(rgb(210, 236, 246), 200);
            else if (y + 0.5f < surface) col = alpha(rgb(200, 228, 242), 125);  // empty glass
            else if (y < surface + 1) col = lr.hi;                               // the surface
            else {
                // Columns up to 5 take the ramp's light tone, columns from 11 the dark tone, and
                // the middle the plain liquid, so the liquid looks round.
                col = x <= 5 ? lr.light : (x >= 11 ? lr.dark : look.liquid);
                // The white pixels fall on diagonals where x + y + k is a multiple of 4, so the
                // glitter moves one step with each frame.
                if (shimmer && ((x + y + k) % 4 == 0)) col = white;              // invisibility glitters
            }
            c.set(x, y, col);
        }
    // Stopper: a cork or a metal cap, and a rim on the neck.
    p.rect(5.5f, 1, 5, 2.5f, look.stopper);
    p.rect(5.5f, 1, 5, 1, lighter(look.stopper, 0.4f));
    p.rect(6, 3.5f, 4, 1, alpha(white, 170));
    // A bubble rising through the liquid, and the glass's glint on the upper left.
    float by = y1 - (y1 - top) * motion::phase(k, n);
    // Only full and half potions get a bubble, because the quarter fill of 0.28 is below 0.3. The
    // bubble is also hidden when it is within 1 of the surface. Its x alternates between 9 and 10
    // with the parity of k.
    if (fill > 0.3f && by > top + 1) p.dot(9 + (k % 2), by, lighter(look.liquid, 0.7f));
    // The glint's x follows each body's left edge: 4.0 for the square bottle, which starts at 3;
    // 5.6 for the vial, which starts at 5; and 4.6 for the round and cone flasks.
    p.rect(4.6f + (look.shape == 2 ? -0.6f : 0) + (look.shape == 1 ? 1 : 0), 7.5f, 1, 2.5f, alpha(white, 220));
    // An extra white sparkle appears only on the middle frame, for example frame 4 when n is 8.
    if (k == n / 2) p.dot(11, 8, white);
    finish(c);
}

// Minimap pins: a pin that bobs; 175 the exit (stairs sign), 176 a chest.
void pinCell(Canvas& c, int strip, int k, int n) {
    // The head and the pin body move by the full bob, while the tip moves only 0.3 of it. The
    // shadow does not move at all, so the pin looks anchored while its head bobs.
    Pen p(c, 48);
    float bob = motion::wave(k, n, 2.5f);
    // Strip 175 gets a green head. Any other strip, which is only 176 given stripItems, gets a
    // gold one.
    Col head = strip == 175 ? rgb(60, 200, 90) : rgb(250, 190, 40);
    p.ell(24, 44, 6, 2, alpha(black, 90));
    p.tri(17, 22 + bob, 31, 22 + bob, 24, 42 + bob * 0.3f, darker(head, 0.3f));
    p.ball(24, 15 + bob, 12, head);
    if (strip == 175) {  // little stairs
        // Each step is 3.5 lower, starts 3.5 further right and is 3.5 narrower (widths 12, 8.5 and
        // 5), so the steps form a stair.
        for (int i = 0; i < 3; ++i) p.rect(18.0f + i * 3.5f, 10.0f + i * 3.5f + bob, 12.0f - i * 3.5f, 2.5f, rgb(30, 60, 35));
    } else {
        // The chest is a brown box with a gold band and a gold latch across the band. Like the
        // stairs, it moves with bob.
        p.rect(17, 11 + bob, 14, 9, rgb(140, 80, 30));
        p.rect(17, 14 + bob, 14, 1.6f, rgb(230, 200, 80));
        p.rect(23, 13 + bob, 2, 3.5f, rgb(230, 200, 80));
    }
    finish(c);
}

}  // namespace

// Returns false and leaves c untouched for indexes that isItem rejects. Otherwise it paints the
// item, then rimLight, then finish, in that order, so the rim light sees the whole picture before
// finish runs.
bool etcItems(Canvas& c, int index) {
    if (!isItem(index)) return false;
    Pen p(c);
    paintItem(p, index);
    rimLight(c, 0.3f, 0.3f);
    finish(c);
    return true;
}

// Strips 5 to 22 are the 18 potion cells (6 kinds times 3 amounts), and 175 and 176 are the two
// pins. Any other strip returns false without drawing. k and n are passed through so each frame
// animates.
bool stripItems(Canvas& c, int strip, int k, int n) {
    if (strip >= 5 && strip <= 22) {
        potionCell(c, strip, k, n);
        return true;
    }
    if (strip == 175 || strip == 176) {
        pinCell(c, strip, k, n);
        return true;
    }
    return false;
}

}  // namespace makedata
