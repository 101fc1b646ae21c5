// HUD and menu icons, status marks, logos, the title picture, the end banner, the portal and
// game-over strips, and the whole pictures: the end picture, the two help pages and the intro
// animation of our own graphics layer's mark.
#include <algorithm>
#include <cmath>

#include "tools/makedata/painters.h"

namespace makedata {

namespace {

using namespace pal;
using motion::kPi;

// Gradient sky / sea helpers for whole pictures.
void vgradient(Canvas& c, int y0, int y1, Col top, Col bottom) {
    for (int y = std::max(0, y0); y < std::min(c.h, y1); ++y) {
        Col col = mix(top, bottom, static_cast<float>(y - y0) / std::max(1, y1 - y0 - 1));
        for (int x = 0; x < c.w; ++x) c.set(x, y, col);
    }
}

// Big outlined title text: shadow, outline, face.
void bigText(Canvas& c, int cx, int y, const std::string& s, int scale, Col face, Col edge) {
    int x = cx - textWidth(s, scale) / 2;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) text(c, x + dx * std::max(1, scale / 3), y + dy * std::max(1, scale / 3), s, edge, scale);
    text(c, x + scale / 2, y + scale, s, alpha(edge, 160), scale);
    text(c, x, y, s, face, scale);
}

// The little hero drawn big, for the title and the end picture.
Canvas heroPortrait(int size) {
    Canvas h(32, 32);
    heroCell(h, 0, 0, 4);
    return resized(h, size, size);
}

// Our graphics layer's mark: a rounded square frame with three stacked bars
// (the layers of the frame: platform, textures, screen).
void layerMark(Canvas& c, float cx, float cy, float size, float reveal, Col col) {
    float half = size / 2, th = std::max(2.0f, size * 0.08f);
    // the frame grows edge by edge as `reveal` goes 0 -> 0.5
    float e = std::clamp(reveal * 2, 0.0f, 1.0f) * 4;
    float x0 = cx - half, y0 = cy - half;
    if (e > 0) fillRect(c, x0, y0, size * std::min(e, 1.0f), th, col);
    if (e > 1) fillRect(c, x0 + size - th, y0, th, size * std::min(e - 1, 1.0f), col);
    if (e > 2) fillRect(c, x0 + size - size * std::min(e - 2, 1.0f), y0 + size - th, size * std::min(e - 2, 1.0f), th, col);
    if (e > 3) fillRect(c, x0, y0 + size - size * std::min(e - 3, 1.0f), th, size * std::min(e - 3, 1.0f), col);
    // three bars slide in from the left, 0.5 -> 0.8
    for (int i = 0; i < 3; ++i) {
        float t = std::clamp((reveal - 0.5f - i * 0.08f) / 0.14f, 0.0f, 1.0f);
        if (t <= 0) continue;
        float bw = (size - th * 4) * motion::easeOut(t) * (1 - i * 0.18f);
        fillRect(c, x0 + th * 2, y0 + th * 2 + i * (size * 0.2f), bw, size * 0.13f, col);
    }
}

// A heart silhouette of the 32-unit box, scaled about its middle and moved by (dx, dy).
void heartShape(const Pen& p, float dx, float dy, float k, Col col) {
    const float cx = 16 + dx, cy = 17 + dy;
    auto X = [&](float x) { return cx + (x - 16) * k; };
    auto Y = [&](float y) { return cy + (y - 17) * k; };
    p.circ(X(10), Y(11.5f), 7.2f * k, col);
    p.circ(X(22), Y(11.5f), 7.2f * k, col);
    p.poly({{X(3.1f), Y(13.5f)}, {X(28.9f), Y(13.5f)}, {X(16), Y(28.5f)}}, col);
}

Col statusCol(int e) {
    switch (e) {
        case 79: return rgb(250, 120, 30);
        case 80: return rgb(200, 20, 40);
        case 81: return rgb(110, 210, 60);
        default: return rgb(250, 230, 80);
    }
}

}  // namespace

bool etcScreens(Canvas& c, int e) {
    Pen p(c);
    switch (e) {
        case 7: {  // cursor: an arrow
            Pen q(c, 16);
            q.poly({{1, 1}, {13, 8}, {8, 9}, {11, 15}, {9, 15.5f}, {6, 10}, {2, 13}}, white);
            q.poly({{2.5f, 3}, {10, 8}, {6.5f, 8.5f}, {3.5f, 10.5f}}, rgb(250, 220, 80));
            finish(c);
            return true;
        }
        case 29: {  // hit marker: a red burst with a white "!"
            Pen q(c, 16);
            q.star(8, 8, 7.8f, 4, 8, 0, rgb(220, 40, 40));
            q.rect(7, 3.5f, 2, 5.5f, white);
            q.rect(7, 10.5f, 2, 2, white);
            return true;
        }
        case 32: {  // heart: pale silver so the HUD's tint decides it (gold full, grey empty)
            heartShape(p, 0, 0, 1, rgb(128, 128, 146));
            heartShape(p, -0.8f, -0.9f, 0.86f, rgb(184, 184, 198));
            heartShape(p, -1.6f, -1.8f, 0.62f, rgb(212, 212, 222));
            p.ell(10, 10.5f, 3.2f, 2.2f, rgb(250, 250, 252), -35);
            p.circ(15.2f, 9.2f, 1.1f, white);
            p.rect(21, 21, 2, 2, rgb(128, 128, 146));
            break;
        }
        case 83: {  // mana pip: a pale drop, tinted cyan by the HUD when full
            Col rim = rgb(126, 134, 156), mid = rgb(184, 192, 210), top = rgb(214, 220, 232);
            p.circ(16, 19.5f, 9.5f, rim);
            p.tri(6.9f, 16.5f, 25.1f, 16.5f, 16, 1.5f, rim);
            p.circ(15.2f, 18.6f, 8, mid);
            p.tri(8.2f, 16, 22.5f, 16, 15.5f, 4, mid);
            p.circ(14, 17.2f, 5, top);
            p.ell(12.2f, 15.6f, 1.8f, 3, white, 20);
            p.circ(19.5f, 23.5f, 1.2f, rim);
            break;
        }
        case 79: case 80: case 81: case 82: {  // status marks over enemies
            Pen q(c, 16);
            Col col = statusCol(e);
            if (e == 79) { q.tri(3, 14, 13, 14, 8, 1, col); q.tri(5.5f, 14, 10.5f, 14, 8, 6, yellow); }
            if (e == 80) { q.circ(8, 10, 4.5f, col); q.tri(3.8f, 9, 12.2f, 9, 8, 1, col); q.dot(6.5f, 9, white); }
            if (e == 81) { q.ring(5, 11, 3, 1, col); q.ring(11, 7, 3.5f, 1, col); q.circ(8, 3, 1.3f, col); }
            if (e == 82) q.star(8, 8, 7, 3, 5, 0, col);
            finish(c);
            return true;
        }
        case 84: case 85: case 86: case 87: case 88: case 89: {  // timer icons
            // 84-88 are tinted by the HUD (orange, green, cyan, cyan, any colour): a pale coin with
            // a dark sign; 89 is drawn as it is, so it keeps its own gold.
            const bool tinted = e != 89;
            const Col face = tinted ? rgb(226, 228, 236) : rgb(250, 196, 60);
            const Col sign = tinted ? rgb(56, 54, 76) : rgb(120, 50, 20);
            p.circ(16, 16, 14, darker(face, 0.35f));
            p.circ(15.3f, 15.3f, 12.6f, face);
            p.arc(16, 16, 11.2f, 1.4f, 150, 290, lighter(face, 0.8f));
            if (e == 84 || e == 85 || e == 87) {  // a shield, with fire, a poison drop or plain steel
                p.poly({{9, 8.5f}, {23, 8.5f}, {22.5f, 17}, {16, 25.5f}, {9.5f, 17}}, sign);
                Col in = face;
                if (e == 84) { p.tri(12.5f, 20, 19.5f, 20, 16, 10.5f, in); p.tri(14, 20, 18, 20, 16.8f, 15, sign); }
                if (e == 85) { p.circ(16, 17.5f, 3.6f, in); p.tri(12.9f, 16.3f, 19.1f, 16.3f, 16, 10.5f, in); }
                if (e == 87) { p.poly({{11, 10.5f}, {16, 10.5f}, {16, 22.5f}, {11.2f, 16.5f}}, in); }
            }
            if (e == 86) {  // an eye closed to a dashed line: unseen
                p.ell(16, 16, 9, 4.6f, sign);
                p.ell(16, 16, 6.6f, 2.8f, face);
                p.circ(16, 16, 2.3f, sign);
                for (int i = 0; i < 3; ++i) p.rect(8.5f + i * 6, 23, 3.5f, 1.8f, sign);
            }
            if (e == 88) {  // a ghost with eyes, its skirt fading
                p.circ(16, 13.5f, 6.5f, sign);
                p.rect(9.5f, 13.5f, 13, 8, sign);
                for (int i = 0; i < 3; ++i) p.tri(9.5f + i * 4.33f, 21.4f, 13.8f + i * 4.33f, 21.4f, 11.7f + i * 4.33f, 25, sign);
                p.circ(13.4f, 13.5f, 1.7f, face);
                p.circ(18.6f, 13.5f, 1.7f, face);
            }
            if (e == 89) {  // power: a bold arrow up
                p.tri(8.5f, 15.5f, 23.5f, 15.5f, 16, 6, sign);
                p.rect(12.6f, 15, 6.8f, 10, sign);
                p.tri(10.5f, 14.4f, 16, 8.4f, 16, 14.4f, lighter(face, 0.6f));
            }
            break;
        }
        case 181: {  // badge
            p.star(16, 16, 14, 6.5f, 5, 0, rgb(250, 210, 60));
            p.circ(16, 16, 4, rgb(255, 240, 160));
            break;
        }
        case 198: {  // swap weapons: two arrows
            p.rrect(2, 2, 28, 28, 6, rgb(60, 70, 90));
            p.arc(16, 16, 9, 2.5f, 200, 340, white);
            p.tri(23, 9, 27, 15, 21, 15, white);
            p.arc(16, 16, 9, 2.5f, 20, 160, rgb(250, 220, 80));
            p.tri(9, 23, 5, 17, 11, 17, rgb(250, 220, 80));
            break;
        }
        case 199: {  // gamepad cursor-speed icon
            p.rrect(3, 10, 26, 14, 6, rgb(70, 70, 90));
            p.rect(8, 15, 6, 2, white);
            p.rect(10, 13, 2, 6, white);
            p.circ(21, 15, 1.6f, rgb(250, 90, 90));
            p.circ(24, 18, 1.6f, rgb(90, 200, 250));
            p.ln(20, 4, 26, 4, 1.5f, white);
            p.tri(26, 2, 29, 4, 26, 6, white);
            break;
        }
        case 190: {  // maker's logo: the hero beside "POMBERT WORKS"
            Canvas h = heroPortrait(std::min(c.h - 20, 200));
            blit(c, h, 30, (c.h - h.h) / 2);
            bigText(c, c.w / 2 + 110, 40, "POMBERT WORKS", 10, rgb(255, 240, 200), rgb(120, 40, 40));
            textCentered(c, c.w / 2 + 110, 150, "HOME-MADE CELLAR GAMES", rgb(250, 200, 90), 4, rgb(60, 20, 20));
            return true;
        }
        case 191: {  // tool logo: our own layer's mark with its name
            layerMark(c, 80, c.h / 2.0f, 120, 1, rgb(240, 240, 250));
            text(c, 160, 34, "BUILT ON", rgb(200, 200, 220), 4);
            text(c, 160, 72, "OUR OWN", rgb(255, 255, 255), 5);
            text(c, 160, 112, "LAYER", rgb(255, 220, 120), 5);
            return true;
        }
        case 192: {  // title picture
            Pen q(c, 500);
            q.circ(250, 250, 240, rgb(40, 30, 60));
            q.ring(250, 250, 240, 10, rgb(120, 80, 160));
            // a cellar doorway behind the hero
            q.rrect(140, 150, 220, 260, 100, rgb(20, 15, 30));
            for (int i = 0; i < 5; ++i) q.rect(160.0f + i * 8, 330.0f + i * 16, 180.0f - i * 16, 10, rgb(70, 60, 70));
            Canvas h = heroPortrait(224);
            blit(c, h, c.w / 2 - 112, 170);
            bigText(c, c.w / 2, 40, "MR POMBERT", 8, rgb(255, 230, 120), rgb(80, 20, 40));
            bigText(c, c.w / 2, 410, "CELLAR ROMP", 7, rgb(255, 255, 255), rgb(80, 20, 40));
            return true;
        }
        case 193: case 194: case 195: case 196: {  // drifting-square pictures (tinted pink)
            Pen q(c, 64);
            Col w = white;
            if (e == 193) { q.ball(32, 28, 20, w); q.circ(25, 28, 5, rgb(90, 90, 90)); q.circ(39, 28, 5, rgb(90, 90, 90)); q.rect(24, 44, 16, 8, w); }
            if (e == 194) q.star(32, 32, 28, 12, 5, 0, w);
            if (e == 195) { q.ell(32, 26, 26, 14, w); q.rect(24, 26, 16, 26, rgb(200, 200, 200)); }
            if (e == 196) { q.ring(20, 32, 12, 5, w); q.rect(30, 29, 30, 6, w); q.rect(50, 35, 4, 10, w); }
            greyscale(c, 0.3f);
            return true;
        }
        case 212: {  // end-game banner (tinted magenta)
            bigText(c, c.w / 2, 14, "THE END", 14, white, rgb(120, 120, 120));
            return true;
        }
        default: return false;
    }
    finish(c);
    return true;
}

bool stripScreens(Canvas& c, int strip, int k, int n) {
    float ph = motion::phase(k, n), t = motion::once(k, n);
    switch (strip) {
        case 198: {  // save icon: a floppy with a turning arrow (50)
            Pen p(c, 50);
            p.box(8, 8, 34, 34, rgb(60, 90, 170));
            p.rect(15, 8, 20, 11, rgb(200, 200, 210));
            p.rect(28, 10, 4, 7, rgb(60, 90, 170));
            p.rect(13, 26, 24, 16, rgb(240, 240, 240));
            float a = motion::spin(k, n);
            p.arc(25, 34, 5, 1.8f, a, a + 270, rgb(60, 180, 80));
            finish(c);
            return true;
        }
        case 204: {  // portal: a swirl that opens (shown 640-2240 px wide)
            Pen p(c, 64);
            float open = motion::easeOut(t);
            p.circ(32, 32, 6 + 24 * open, rgb(40, 20, 70, 230));
            for (int i = 0; i < 5; ++i) {
                float a = motion::spin(k, n, 2) + i * 72;
                p.arc(32, 32, (6 + 24 * open) * (1 - i * 0.15f), 2.5f, a, a + 120, hsv(280.0f + i * 15, 0.6f, 1));
            }
            p.circ(32, 32, 3 + 4 * open, rgb(255, 240, 255));
            return true;
        }
        case 205: {  // game over: a skull that spins and grows (96)
            Pen p(c, 96);
            float wob = motion::wave(k, n, 3);
            p.ball(48, 42 + wob, 30, rgb(235, 230, 215));
            p.rect(32, 60 + wob, 32, 18, rgb(235, 230, 215));
            for (int i = 0; i < 4; ++i) p.rect(34.0f + i * 8, 70 + wob, 2, 8, rgb(60, 50, 50));
            p.circ(36, 44 + wob, 8, rgb(30, 20, 30));
            p.circ(60, 44 + wob, 8, rgb(30, 20, 30));
            p.circ(36, 44 + wob, 2.5f + (k % 2), rgb(250, 60, 60));
            p.circ(60, 44 + wob, 2.5f + (k % 2), rgb(250, 60, 60));
            p.tri(45, 56 + wob, 51, 56 + wob, 48, 62 + wob, rgb(30, 20, 30));
            (void)ph;
            finish(c);
            return true;
        }
        default: return false;
    }
}

// ---- whole pictures ---------------------------------------------------------------------------
Canvas endPicture() {
    // The hero on a desert island, seen from above by a hang glider.
    Canvas c(800, 800);
    vgradient(c, 0, 800, rgb(40, 140, 200), rgb(20, 80, 160));
    ditherFade(c, 300, 800, rgb(10, 50, 120), 0.45f);  // deeper water towards the bottom
    Rng rng(seedOf(91, 0));
    for (int i = 0; i < 160; ++i) {  // wave glints
        float x = rng.range(0, 800), y = rng.range(0, 800);
        fillRect(c, x, y, rng.range(6, 18), 2, rgb(120, 200, 240, 180));
    }
    fillEllipse(c, 400, 440, 250, 180, rgb(90, 190, 210));      // shallows
    fillEllipse(c, 400, 440, 200, 140, rgb(240, 220, 150));     // sand
    fillEllipse(c, 380, 420, 160, 105, rgb(250, 232, 170));
    for (int i = 0; i < 40; ++i) c.set(static_cast<int>(rng.range(260, 540)), static_cast<int>(rng.range(340, 520)), rgb(210, 190, 130));
    // palm tree
    line(c, 470, 470, 520, 330, 14, rgb(140, 95, 50));
    for (int i = 0; i < 6; ++i) {
        float a = i * 60 * kPi / 180;
        fillEllipse(c, 520 + std::cos(a) * 55, 330 + std::sin(a) * 35, 60, 14, rgb(50, 150, 60), i * 60.0f);
    }
    fillCircle(c, 510, 345, 9, rgb(120, 80, 40));
    fillCircle(c, 528, 348, 9, rgb(120, 80, 40));
    // the hero waving, with his shadow
    fillEllipse(c, 370, 520, 60, 14, rgb(200, 180, 120));
    Canvas h = heroPortrait(128);
    blit(c, h, 310, 400);
    // a message in the sand
    text(c, 250, 560, "HELP", rgb(170, 140, 90), 6);
    // the hang glider's shadow passing over the water
    fillTriangle(c, {120, 160}, {260, 120}, {200, 200}, rgb(10, 50, 110, 140));
    // clouds
    for (int i = 0; i < 5; ++i) {
        float x = rng.range(40, 760), y = rng.range(40, 300);
        for (int q = 0; q < 4; ++q) fillCircle(c, x + q * 22, y + (q % 2) * 8, 26, rgb(255, 255, 255, 170));
    }
    return c;
}

namespace {
Canvas pageFrame(const char* title, Col band) {
    Canvas c(720, 720);
    c.clear(rgb(250, 246, 235));
    fillRect(c, 0, 0, 720, 90, band);
    bigText(c, 360, 24, title, 6, white, darker(band, 0.5f));
    strokeRect(c, 6, 6, 708, 708, 6, rgb(40, 30, 50));
    return c;
}

void lines(Canvas& c, int x, int y, const std::vector<std::pair<std::string, std::string>>& rows, int scale, int gap) {
    for (const auto& [k, v] : rows) {
        text(c, x, y, k, rgb(160, 40, 90), scale);
        text(c, x + 250, y, v, rgb(30, 30, 40), scale);
        y += gap;
    }
}
}  // namespace

Canvas controlsPage() {
    Canvas c = pageFrame("CONTROLS", rgb(200, 50, 150));
    text(c, 40, 110, "KEYBOARD AND MOUSE", rgb(40, 30, 50), 3);
    lines(c, 40, 150,
          {{"MOVE", "W A S D / ARROWS"},
           {"ATTACK", "LEFT / RIGHT MOUSE"},
           {"", "WEAPON SLOT 1 / 2"},
           {"QUICK SLOTS", "KEYS 1 TO 4"},
           {"CHARACTER", "TAB"},
           {"OPTIONS", "ESCAPE"},
           {"SKIP INTRO", "SPACE OR CLICK"},
           {"START", "SPACE, ENTER, CLICK"}},
          3, 29);
    text(c, 40, 400, "GAMEPAD", rgb(40, 30, 50), 3);
    lines(c, 40, 436,
          {{"MOVE", "LEFT STICK"},
           {"CURSOR", "RIGHT STICK"},
           {"ATTACK", "RIGHT / LEFT TRIGGER"},
           {"CLICK", "A (LEFT)  X (RIGHT)"},
           {"QUICK SLOTS", "D-PAD"},
           {"CHARACTER", "Y"},
           {"OPTIONS", "START"},
           {"CLOSE A PANEL", "B"}},
          3, 28);
    text(c, 40, 680, "CLICK FOR THE NEXT PAGE", rgb(120, 110, 120), 2);
    return c;
}

Canvas helpPage() {
    Canvas c = pageFrame("HOW TO ROMP", rgb(220, 170, 30));
    auto icon = [&](int etcIndex, bool strip, int x, int y) {
        Canvas s(32, 32);
        if (strip) stripCreatures(s, etcIndex, 0, 6);
        else if (!etcItems(s, etcIndex) && !etcWorld(s, etcIndex)) etcWeapons(s, etcIndex);
        blit(c, resized(s, 64, 64), x, y);
    };
    struct Row {
        int idx;
        bool strip;
        const char* a;
        const char* b;
    };
    const Row rows[] = {
        {147, false, "FIND THE STAIRS", "STAND ON THEM TO GO DOWN"},
        {1, false, "BREAK CRATES", "FOR SCRAP AND LOOT"},
        {23, true, "FIGHT THE CELLAR", "DUDES WITH YOUR WEAPONS"},
        {139, false, "PICK MUSHROOMS", "BREW POTIONS AT CAMP"},
        {50, false, "COLLECT ORE", "UPGRADE YOUR WEAPONS"},
        {189, false, "BEAT THE BOSSES", "THREE KEYS END THE ROMP"},
    };
    int y = 110;
    for (const Row& r : rows) {
        icon(r.idx, r.strip, 50, y);
        text(c, 140, y + 10, r.a, rgb(160, 40, 90), 3);
        text(c, 140, y + 40, r.b, rgb(30, 30, 40), 2);
        y += 92;
    }
    text(c, 40, 680, "CLICK TO GO BACK", rgb(120, 110, 120), 2);
    return c;
}

Canvas introFrame(int i) {
    // 57 frames: the mark draws itself, the name types in, then the picture holds.
    Canvas c(288, 288);
    float reveal = std::min(1.0f, i / 34.0f);
    layerMark(c, 144, 120, 150, reveal, rgb(245, 245, 245));
    std::string name = "OUR OWN LAYER";
    int shown = std::clamp((i - 30) / 2, 0, static_cast<int>(name.size()));
    if (shown > 0) textCentered(c, 144, 222, name.substr(0, static_cast<size_t>(shown)), rgb(245, 245, 245), 3);
    if (i >= 50) textCentered(c, 144, 256, "SDL2 + OPENGL", rgb(200, 200, 210), 2);
    if (opaqueCount(c) == 0) c.set(144, 120, rgb(245, 245, 245));
    return c;
}

}  // namespace makedata
