// A small pixel-art painting library: canvas, colours and ramps, seeded randomness, shapes,
// shading, outlines, dithering, mirroring, transforms, frame-by-frame motion helpers and a
// tiny pixel font. Painters draw at the native size of the rectangle they fill, in float
// coordinates (a pixel (x, y) is covered when its centre x+0.5, y+0.5 lies in the shape).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace makedata {

// ---- colours --------------------------------------------------------------------------------
struct Col {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};
static_assert(sizeof(Col) == 4, "pixels are written to PNG rows as they are");

constexpr Col rgb(int r, int g, int b, int a = 255) {
    return Col{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
               static_cast<std::uint8_t>(a)};
}
Col hex(std::uint32_t rrggbb, int a = 255);
Col mix(Col a, Col b, float t);        // straight interpolation, alpha too
Col darker(Col c, float f);            // f in [0,1]: towards a cool dark
Col lighter(Col c, float f);           // f in [0,1]: towards a warm white
Col alpha(Col c, int a);
Col hsv(float hDeg, float s, float v, int a = 255);
int luma(Col c);

// Four shades of one hue: dark, mid (the base), light, highlight.
struct Ramp {
    Col dark, mid, light, hi;
};
Ramp ramp(Col base);

namespace pal {
constexpr Col clear = rgb(0, 0, 0, 0);
constexpr Col ink = rgb(24, 16, 28);       // outline colour
constexpr Col black = rgb(0, 0, 0);
constexpr Col white = rgb(255, 255, 255);
constexpr Col grey = rgb(150, 150, 160);
constexpr Col red = rgb(214, 48, 49);
constexpr Col orange = rgb(240, 130, 30);
constexpr Col yellow = rgb(250, 214, 60);
constexpr Col green = rgb(70, 176, 64);
constexpr Col teal = rgb(40, 170, 160);
constexpr Col blue = rgb(60, 110, 220);
constexpr Col purple = rgb(150, 70, 190);
constexpr Col pink = rgb(240, 110, 170);
constexpr Col brown = rgb(140, 88, 50);
constexpr Col skin = rgb(240, 190, 150);
constexpr Col wood = rgb(150, 100, 56);
constexpr Col stone = rgb(120, 118, 126);
constexpr Col glass = rgb(200, 230, 245, 200);
constexpr Col paper = rgb(238, 224, 186);
constexpr Col ice = rgb(160, 220, 250);
constexpr Col gold = rgb(240, 190, 50);
constexpr Col silver = rgb(200, 204, 214);
}  // namespace pal

// ---- deterministic randomness ---------------------------------------------------------------
struct Rng {
    std::uint64_t s;
    explicit Rng(std::uint64_t seed);
    std::uint32_t next();
    float unit();                      // [0, 1)
    float range(float a, float b);     // [a, b)
    int irange(int a, int b);          // [a, b] inclusive
    bool coin();
};
std::uint64_t seedOf(int family, int index, int sub = 0);

// ---- canvas ---------------------------------------------------------------------------------
struct Canvas {
    int w = 0, h = 0;
    std::vector<Col> px;
    Canvas() = default;
    Canvas(int width, int height);
    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Col get(int x, int y) const { return in(x, y) ? px[static_cast<size_t>(y) * w + x] : Col{}; }
    bool solid(int x, int y) const { return get(x, y).a > 0; }
    void set(int x, int y, Col c) {
        if (in(x, y)) px[static_cast<size_t>(y) * w + x] = c;
    }
    void blend(int x, int y, Col c);   // source over
    void clear(Col c = Col{});
};

// ---- shapes (all blend their colour over the canvas) ----------------------------------------
struct V2 {
    float x = 0, y = 0;
};
void fillRect(Canvas& c, float x, float y, float w, float h, Col col);
void strokeRect(Canvas& c, float x, float y, float w, float h, float t, Col col);
void fillCircle(Canvas& c, float cx, float cy, float r, Col col);
void ring(Canvas& c, float cx, float cy, float r, float thick, Col col);
void fillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Col col, float angleDeg = 0);
void line(Canvas& c, float x0, float y0, float x1, float y1, float thick, Col col);
void fillPolygon(Canvas& c, const std::vector<V2>& pts, Col col);
void fillTriangle(Canvas& c, V2 a, V2 b, V2 d, Col col);
void fillRoundRect(Canvas& c, float x, float y, float w, float h, float r, Col col);
void arc(Canvas& c, float cx, float cy, float r, float thick, float a0Deg, float a1Deg, Col col);
void star(Canvas& c, float cx, float cy, float rOut, float rIn, int points, float rotDeg, Col col);

// Erasers: make the covered pixels transparent.
void eraseEllipse(Canvas& c, float cx, float cy, float rx, float ry);
void eraseRect(Canvas& c, float x, float y, float w, float h);

// Shaded solids: dark lower right, light upper left, a highlight spot.
void ball(Canvas& c, float cx, float cy, float r, const Ramp& rp);
void blob(Canvas& c, float cx, float cy, float rx, float ry, const Ramp& rp);
void box(Canvas& c, float x, float y, float w, float h, const Ramp& rp);

// ---- shading, outlines, dithering -----------------------------------------------------------
// Rim shading of every opaque pixel: pixels whose up-left neighbour (at distance d) is empty get
// the light shade, those whose down-right neighbour is empty get the dark shade.
void shadeRim(Canvas& c, const Ramp& rp, int d = 1);
// Dark outline around every opaque area (into empty pixels that touch it).
void outline(Canvas& c, Col col = pal::ink);
// Ordered (Bayer 4x4) dither between the canvas and a colour at the given coverage 0..1.
void ditherRect(Canvas& c, float x, float y, float w, float h, Col col, float level);
bool bayer(int x, int y, float level);
// The same, only over pixels that are already opaque (keeps their alpha): dithered shade.
void ditherShade(Canvas& c, float x, float y, float w, float h, Col col, float level);
// A dithered vertical gradient over opaque pixels: none at y0, `level` at y1.
void ditherFade(Canvas& c, float y0, float y1, Col col, float level);
// Scatter: speckles of a colour over the opaque pixels, with a given density.
void speckle(Canvas& c, Rng& rng, Col col, float density);

// ---- whole-canvas operations ----------------------------------------------------------------
Canvas mirrored(const Canvas& src);                          // left-right
Canvas flippedV(const Canvas& src);
void blit(Canvas& dst, const Canvas& src, int dx, int dy);   // source over
void copyInto(Canvas& dst, const Canvas& src, int dx, int dy);  // overwrite
// Draws src centred at (cx, cy), scaled by sx, sy and turned by angle (degrees), nearest
// neighbour, multiplied by a tint and an alpha factor.
void blitXform(Canvas& dst, const Canvas& src, float cx, float cy, float sx, float sy, float angleDeg,
               float alphaMul = 1, Col tint = pal::white);
// Scales src to fit (w, h) exactly, nearest neighbour.
Canvas resized(const Canvas& src, int w, int h);
Canvas resizedSmooth(const Canvas& src, int w, int h);
void recolor(Canvas& c, Col mul);                            // multiply
void flash(Canvas& c, Col to, float t);                      // mix every opaque pixel towards a colour
void fadeAll(Canvas& c, float alphaMul);
void greyscale(Canvas& c, float brighten = 0);               // for pictures tinted at run time
int opaqueCount(const Canvas& c);

// ---- frame-by-frame motion ------------------------------------------------------------------
namespace motion {
constexpr float kPi = 3.14159265358979f;
float phase(int k, int n);                    // k / n
float wave(int k, int n, float amp, float offsetTurns = 0);   // amp * sin(2 pi (k/n + offset))
float bob(int k, int n, float amp);           // bounce: amp * |sin|, 0 at k = 0
struct Stride {
    float front, back;   // horizontal foot offsets, -1..1
    float liftFront, liftBack;  // 0..1
    float body;          // body bob, 0..1
};
Stride walk(int k, int n);
float flap(int k, int n);                     // wing angle factor -1..1
struct Squash {
    float sx, sy;
};
Squash squash(int k, int n, float amount);    // volume-keeping squash and stretch
float spin(int k, int n, float turns = 1);    // degrees
float once(int k, int n);                     // 0 at the first cell, 1 at the last
float easeOut(float t);
float easeIn(float t);
// A radial burst of particles at time t (0..1): they fly out and shrink.
void burst(Canvas& c, float t, std::uint64_t seed, int count, float cx, float cy, float maxR, float size, Col col,
           Col col2);
// Smooth value noise in [0, 1): lattice spacing 1 in x and y, different for every seed.
float noise(float x, float y, std::uint64_t seed);
// Smoke puffs that rise and fade.
void puffs(Canvas& c, float t, std::uint64_t seed, int count, float cx, float cy, float spread, float size, Col col);
}  // namespace motion

// ---- pixel font (5 x 7, capitals, digits and punctuation; lower case drawn as capitals) ------
int textWidth(const std::string& s, int scale = 1);
constexpr int kGlyphH = 7;
void text(Canvas& c, int x, int y, const std::string& s, Col col, int scale = 1);
void textShadow(Canvas& c, int x, int y, const std::string& s, Col col, Col shadow, int scale = 1);
void textCentered(Canvas& c, int cx, int y, const std::string& s, Col col, int scale = 1, Col shadow = pal::clear);

// ---- files ----------------------------------------------------------------------------------
bool makeDirs(const std::string& path);
// Writes an RGBA PNG through a temporary file renamed into place, so readers never see half a
// file even when several builds run the generator at once.
bool savePng(const std::string& path, const Canvas& c);

// Own-colour rim light for sprites of many colours: opaque pixels on an upper-left edge of the
// silhouette are lightened, those on a lower-right edge darkened, each keeping its own hue.
void rimLight(Canvas& c, float lit = 0.3f, float shade = 0.3f);

}  // namespace makedata
