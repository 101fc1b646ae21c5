// Hooks between the window code and the renderer. Not for the game.
#pragma once

#include "platform/rl.h"

namespace rlinternal {

// window.cpp
int screenWidth();       // logical size the screen projection maps 1:1
int screenHeight();
void drawableSize(int &w, int &h);  // the window's framebuffer in pixels
void frameEnd();         // after the last flush: swap, pacing, events, input latch
bool windowReady();

// gfx.cpp
bool gfxInit();          // after the GL context exists; false if GL is unusable
void gfxShutdown();
void gfxBeginFrame();
void gfxEndFrame();      // flush everything before the swap
void gfxScreenResized(); // re-applies the screen projection when the screen is the target
void tracef(int level, const char *fmt, ...);

// Screen placement of the logical screen inside the window's framebuffer (letterboxed when a
// fullscreen window shows a logical size that differs from the desktop's).
struct Viewport {
    int x, y, w, h;
};
Viewport screenViewport();

// Maps a point in window pixels to logical screen pixels (identity unless letterboxed).
// Mouse events are mapped this way before input sees them.
void windowToScreen(float &x, float &y);
// The reverse, for warping the pointer to a logical position.
void screenToWindow(float &x, float &y);

// Pure quad math of DrawTexturePro: the four corners (top-left, bottom-left, bottom-right,
// top-right) and their texture coordinates.
struct Quad {
    float x[4], y[4];
    float u[4], v[4];
};
Quad texturedQuad(float texW, float texH, Rectangle source, Rectangle dest, Vector2 origin, float rotation);

// Camera as an affine map: screen = (a*x + c*y + e, b*x + d*y + f).
struct Affine {
    float a, b, c, d, e, f;
};
Affine cameraAffine(const Camera2D &cam);

}  // namespace rlinternal

namespace rlinternal {

// gfx.cpp: the batch. A quad with texture id 0 is a solid shape (drawn with a white texel).
// Corners in the order top-left, bottom-left, bottom-right, top-right; the current 2D camera
// is applied here. A triangle repeats its last corner.
bool canDraw();  // a GL context is up and a frame may be drawn into
void pushQuad(unsigned int texture, const float x[4], const float y[4], const float u[4], const float v[4],
              const Color c[4]);
void pushSolidQuad(const float x[4], const float y[4], Color c);
// A filled circle as one quad the default shader trims to the disc. False while a user shader
// is active (it would draw the whole square): the caller draws the circle as triangles then.
bool pushSolidDisc(float cx, float cy, float r, Color c);

}  // namespace rlinternal

namespace rlinternal {

// draw.cpp: the test recorder of drawing calls (kind as rltest::DrawKind).
void recordDraw(unsigned char kind, unsigned int texture, Rectangle source, Rectangle dest, float rotation,
                Color tint);

}  // namespace rlinternal
