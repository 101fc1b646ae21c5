// Painters per family. Every painter fills a transparent canvas already sized to the rectangle
// it will land in, and draws in design units (a 32-unit box scaled to the canvas width) so the
// same painter serves any size the atlas gives it. A family painter returns false for an index
// it does not draw; the atlas driver then asks the next family.
#pragma once

#include <vector>

#include "tools/makedata/paint.h"

namespace makedata {

// A pen that draws in design units: design size `d` spans the canvas width.
struct Pen {
    Canvas& c;
    float s;
    float ox = 0, oy = 0;  // translation, design units
    Pen(Canvas& cv, float design = 32) : c(cv), s(cv.w / design) {}
    Pen moved(float dx, float dy) const {
        Pen p = *this;
        p.ox += dx;
        p.oy += dy;
        return p;
    }
    float u(float v) const { return v * s; }
    float dh() const { return c.h / s; }  // canvas height in design units
    void rect(float x, float y, float w, float h, Col col) const { fillRect(c, (x + ox) * s, (y + oy) * s, w * s, h * s, col); }
    void rrect(float x, float y, float w, float h, float r, Col col) const {
        fillRoundRect(c, (x + ox) * s, (y + oy) * s, w * s, h * s, r * s, col);
    }
    void frame(float x, float y, float w, float h, float t, Col col) const {
        strokeRect(c, (x + ox) * s, (y + oy) * s, w * s, h * s, std::max(t * s, 1.0f), col);
    }
    void circ(float x, float y, float r, Col col) const { fillCircle(c, (x + ox) * s, (y + oy) * s, r * s, col); }
    void ell(float x, float y, float rx, float ry, Col col, float ang = 0) const {
        fillEllipse(c, (x + ox) * s, (y + oy) * s, rx * s, ry * s, col, ang);
    }
    void ring(float x, float y, float r, float t, Col col) const {
        makedata::ring(c, (x + ox) * s, (y + oy) * s, r * s, std::max(t * s, 1.0f), col);
    }
    void arc(float x, float y, float r, float t, float a0, float a1, Col col) const {
        makedata::arc(c, (x + ox) * s, (y + oy) * s, r * s, std::max(t * s, 1.0f), a0, a1, col);
    }
    void ln(float x0, float y0, float x1, float y1, float t, Col col) const {
        line(c, (x0 + ox) * s, (y0 + oy) * s, (x1 + ox) * s, (y1 + oy) * s, std::max(t * s, 1.0f), col);
    }
    void poly(std::vector<V2> pts, Col col) const {
        for (V2& p : pts) p = V2{(p.x + ox) * s, (p.y + oy) * s};
        fillPolygon(c, pts, col);
    }
    void tri(float ax, float ay, float bx, float by, float cx, float cy, Col col) const {
        poly({{ax, ay}, {bx, by}, {cx, cy}}, col);
    }
    void ball(float x, float y, float r, Col base) const { makedata::ball(c, (x + ox) * s, (y + oy) * s, r * s, ramp(base)); }
    void blob(float x, float y, float rx, float ry, Col base) const {
        makedata::blob(c, (x + ox) * s, (y + oy) * s, rx * s, ry * s, ramp(base));
    }
    void box(float x, float y, float w, float h, Col base) const { makedata::box(c, (x + ox) * s, (y + oy) * s, w * s, h * s, ramp(base)); }
    void star(float x, float y, float ro, float ri, int n, float rot, Col col) const {
        makedata::star(c, (x + ox) * s, (y + oy) * s, ro * s, ri * s, n, rot, col);
    }
    void cutCirc(float x, float y, float r) const { eraseEllipse(c, (x + ox) * s, (y + oy) * s, r * s, r * s); }
    void cutRect(float x, float y, float w, float h) const { eraseRect(c, (x + ox) * s, (y + oy) * s, w * s, h * s); }
    void dot(float x, float y, Col col) const { c.blend(static_cast<int>((x + ox) * s), static_cast<int>((y + oy) * s), col); }
};

// Finishes a sprite: an ink outline when there is room for it.
void finish(Canvas& c);

// ---- single sprites (etc) ----
bool etcItems(Canvas& c, int index);
bool etcWeapons(Canvas& c, int index);   // weapons and shots
bool etcWorld(Canvas& c, int index);     // world and camp objects, traps
bool etcScreens(Canvas& c, int index);   // HUD icons, logos, title, banner, pictures
bool etcCreatures(Canvas& c, int index); // the disguised bush, the frozen-hero overlay

// ---- strips: cell k of n of a right-running strip (left twins are mirrored by the driver) ----
bool stripItems(Canvas& c, int strip, int k, int n);      // potions, minimap pins
bool stripCreatures(Canvas& c, int strip, int k, int n);  // enemies, allies, bosses
bool stripShots(Canvas& c, int strip, int k, int n);      // projectiles
bool stripEffects(Canvas& c, int strip, int k, int n);    // effects and hero overlays
bool stripWorld(Canvas& c, int strip, int k, int n);      // traps, chest, camp strips
bool stripScreens(Canvas& c, int strip, int k, int n);    // portal, game over, save icon

// The bosses' death bursts, strips 189 to 197 (light greys: the game tints them).
void bossDeathCell(Canvas& c, int strip, int k, int n);

// The hero's own strips (0 stand, 2 walk, 4 walk up, 5 attack, 7 push; right-facing).
void heroCell(Canvas& c, int strip, int k, int n);
// Enemy hit frames by kind key ("ghost", "redantenna", "crocodile", "blackdot", "balloon").
void hitFrame(Canvas& c, const char* kind);
// The first boss's 256-pixel sheets: sheet 0 idle, 1 attack, 2 walk (right).
void icemanCell(Canvas& c, int sheet, int k, int n);

// ---- fixed small tables ----
void floorTile(Canvas& c, int i);
void wallTile(Canvas& c, int i);
void splatShape(Canvas& c, int i);
void rockPicture(Canvas& c, int i);
void flowerPicture(Canvas& c, int i);
void floorDeco(Canvas& c, int i);
void wallDeco(Canvas& c, int i);

// ---- whole pictures ----
Canvas endPicture();          // 800 x 800
Canvas helpPage();            // 720 x 720
Canvas controlsPage();        // 720 x 720
Canvas introFrame(int i);     // 288 x 288, i = 0..56

}  // namespace makedata
