// State and functions of the game shell: frame, screen, units, cameras, input, helpers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/records.h"
#include "shell/units.h"

namespace game {

// ---- frame ----
extern std::int64_t frames;  // frames since start, counted at the start of every frame
extern float delta;          // duration of the previous frame in seconds; added to steps, never multiplied

// ---- screen ----
extern std::int64_t scrW, scrH;        // screen size in pixels; the three pairs hold the same size
extern std::int32_t scrW32, scrH32;
extern float scrWF32, scrHF32;
extern Vector2 cnt;                    // world anchor: the screen centre at start-up, never moved
extern bool xxl, xl, lrg, med;         // screen-size class: exactly one is set

// ---- cameras ----
extern Camera2D cam2;       // the world, following the hero
extern Camera2D camStrucs;  // the camp buildings' screens
extern Camera2D camInven;   // options, inventory, character screen and other menus
extern Camera2D camMap;     // the minimap
extern Camera2D camBase;    // the camp
extern Camera2D camBoss;    // a close view of the world anchor, three times enlarged
extern Camera2D camEnd;     // the end-game picture

// ---- panels and graphics resources ----
extern Rectangle optionsRec;  // options, load, exit, character and info panel
extern Rectangle storeRec;    // camp building screens and the credits
extern RenderTexture2D renderTarget;  // screen-sized; the world and screen passes draw into it
extern Texture2D imgs;         // the sprite atlas
extern Texture2D endimg;       // the end-game picture
extern Texture2D helpimg;      // third help page
extern Texture2D controlsimg;  // second help page

extern bool pause;  // the world is frozen

// ---- level clock, blink oscillators, view ----
extern std::int32_t levT;     // unpaused frames since the level began
extern std::int32_t levSecs;  // 0..59
extern std::int32_t levMins;
extern float fadeblinkF;   // 0.1 .. 0.7
extern bool fadeblink;     // fadeblinkF is rising
extern float fadeblinkF2;  // 0.5 .. 1.0 (camp highlights)
extern bool fadeblink2;    // fadeblinkF2 is rising
extern Rectangle screenBordRec;  // the world rectangle the world camera shows
extern Rectangle drawRec;        // culling rectangle: screenBordRec grown by b2 on every side

// ---- input latches and cursors ----
extern bool inpL;  // primary click this frame
extern bool inpR;  // secondary click this frame
extern bool mouseoff;          // the gamepad cursor stands in for the mouse until the mouse moves
extern Vector2 mouseoffpos;    // mouse position when the gamepad cursor took over
extern Vector2 gameCursor;     // gamepad cursor, screen pixels
extern Vector2 cursorV2;       // the cursor, screen pixels
extern Vector2 cursorV2cam;       // under cam2
extern Vector2 cursorV2Base;      // under camBase
extern Vector2 cursorV2camInven;  // under camInven
extern Vector2 cursorV2Strucs;    // under camStrucs
extern bool controllerINITIAL;    // a gamepad is in use
extern std::int32_t disconnectT;  // frames left of "controller disconnected"

// ---- messages ----
extern std::vector<xmsg> msg;  // sidebar messages, oldest first
extern std::int32_t msgT;      // message throttle: senders of repeatable messages wait for 0

// ---- start-up, frame loop, shutdown ----
void init();           // module initialisation (the units are constants: nothing left to do)
int main();            // the program: startup, the frame loop, shutdown; 0, or 1 when it cannot start
bool startup();        // window, audio, screen size, size class, cameras, initialWindow, frame rate;
                       // false, with one line on stderr, when there is no window or no sprite atlas
void setsizeclass();   // size class and camera values from the current screen size (not cnt)
bool initialWindow();  // one-time loading, in start-up order; false when the sprite atlas is missing
void frame();          // one whole frame: draw passes, then the update pass, then the swap
void framedraw();      // the frame up to the swap (EndDrawing)
void drawrendertarget();  // the render texture onto the screen through the bloom shader
void runloop();        // frames until the window system asks to close or the game quits
void shutdown();       // unload, close audio and window
void unload();         // release textures, shader, render texture, sounds and music
// The start-up's pictures (atlas, three pictures, intro frames) decoded on a thread of their own
// once the window is open; each is handed to the GPU when the start-up takes it, in its order.
void prefetchpictures();
Texture2D prefetchedtexture(const char *path);  // as LoadTexture(path), from the decoded picture
void endprefetch();  // waits for the decoding and drops what was not taken

// ---- update pass, cameras, effect ageing, input ----
void up();
void cams();
void upfxclear();
void inp();
bool quikinputok(bool dpad);  // may the keys 1-4 (dpad false) or the d-pad use quick slots now

// ---- random: one process-wide source, seeded from the clock ----
void seedRandom(std::uint64_t seed);  // tests only; the game never seeds
bool flipcoin();
std::int64_t roll6();
std::int64_t roll12();
std::int64_t rInt(std::int64_t min, std::int64_t max);  // min <= r < max
std::int32_t rI32(std::int64_t min, std::int64_t max);
float rF32(float min, float max);  // min + u*(max-min), u in [0,1)

// ---- colours ----
Color ranCol();
Color ranRed();
Color ranGreen();
Color ranBlue();
Color ranPink();
Color ranCyan();
Color ranYellow();
Color ranOrange();
Color ranBrown();
Color ranGrey();
Color shcol();  // shadow colour: black at 0.7

// ---- geometry ----
float angl2points(Vector2 from, Vector2 to);  // degrees in [0,360): 0 right, 90 down
float absdiff(float num1, float num2);
float getabs(float value);
Vector2 makecnt(Rectangle rec);
// The first cell of atlas strip k (not the live cell a shared strip keeps in rec.x); empty past
// the table's end.
Rectangle firstframe(std::size_t k);
// Atlas sprite k of etc; empty past the table's end.
Rectangle etcrec(std::size_t k);
Rectangle brec(Rectangle rec, float dist);     // jittered by up to dist on each axis
Rectangle blrec(Rectangle rec, float amount);  // same as brec
Rectangle shrec(Rectangle rec, float amount);  // moved left and down: where a drop shadow goes
Rectangle drec(Rectangle rec);  // destination for a sprite turned about the centre of rec
Vector2 orgn(Rectangle rec);    // the origin that goes with drec
float mirrorAngl(float angle);

// ---- messages and sweeps ----
void admsg(const std::string &txt, Color col);
void rem(std::int64_t num);  // sweep the list of kind num (remkind...) of retired entries

// Copies of a list without its element s (s must be a valid index).
std::vector<xfx> remfx(std::vector<xfx> slice, std::int64_t s);
std::vector<xtile> remtile(std::vector<xtile> slice, std::int64_t s);
std::vector<xenm> remenm(std::vector<xenm> slice, std::int64_t s);
std::vector<xitm> remitm(std::vector<xitm> slice, std::int64_t s);
std::vector<xweap> remweap(std::vector<xweap> slice, std::int64_t s);
std::vector<Rectangle> remrec(std::vector<Rectangle> slice, std::int64_t s);

}  // namespace game
