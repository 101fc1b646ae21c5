// Asset tables and start-up layout: sounds, music, atlas rectangles, animation strips, screen
// rectangles, resolution lists, menu backdrops and the bloom shader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/atlas_table.h"
#include "shell/records.h"

namespace game {

// ---- sound effects and music streams ----
extern std::vector<Sound> audfx;  // 129 effects, entry k from "fx/kk.ogg"
extern std::vector<Music> music;  // 7 looping streams, by the constants below

inline constexpr std::int64_t musictitle = 0;     // "music/title.ogg"
inline constexpr std::int64_t musicboss = 1;      // "music/boss.ogg"
inline constexpr std::int64_t musiccamp = 2;      // "music/camp.ogg"
inline constexpr std::int64_t musictreasure = 3;  // "music/treasure.ogg"
inline constexpr std::int64_t musicskool = 4;     // "music/01.ogg"
inline constexpr std::int64_t musicraver = 5;     // "music/02.ogg"
inline constexpr std::int64_t musicfunky = 6;     // "music/03.ogg"
inline constexpr std::int64_t audfxcount = 129;
inline constexpr std::int64_t musiccount = 7;

extern std::int64_t currentMusic;  // index in music of the current stream
extern std::int64_t musicNumPrev;  // currentMusic saved while the boss level runs

void makesound();                       // load the streams, then the effects (once, at start-up)
std::string fxfile(std::int64_t k);     // "fx/00.ogg" .. "fx/128.ogg"
const char *musicfile(std::int64_t k);  // the stream file of music index k ("" out of range)
void playfx(std::int64_t k);            // PlaySound on audfx[k]; nothing for an index not loaded
void changemusic(std::int64_t num);     // stop the current stream, make num current, start it
std::int64_t leveltrack();              // the level track of dispMusic (a random one for 0)
void applyvolume();                     // volume/10 to the master volume and the current stream

// Random picks of the sound families; each returns the index to play, or -1 for silence.
std::int64_t pickfxEnemyDeath();  // 9..11
std::int64_t pickfxLeaveCamp();   // 50..57
std::int64_t pickfxBook();        // 58..64, silent one time in eight
std::int64_t pickfxFart();        // 98..101
std::int64_t pickfxStairs();      // 124..128

// ---- sprite atlas tables (filled once by makeimgs from atlas_table) ----
extern std::vector<Rectangle> etc;         // 214 single sprites
extern std::vector<Rectangle> rocksI;      // 6 rocks
extern std::vector<Rectangle> flowers;     // 19 flowers
extern std::vector<xbgi> bgilist;          // 26 floor decorations (0..3 small)
extern std::vector<xbgi> bgilist2;         // 7 wall decorations
extern std::vector<Rectangle> floortiles;  // 72 floor looks
extern std::vector<Rectangle> walltiles;   // 23 wall looks
extern std::vector<Rectangle> splat;       // 7 splat shapes
extern std::vector<Texture2D> raylibAnim;  // 57 intro frames
extern std::vector<xanim> anm;             // 206 animation strips

void makeimgs();  // fill every table above, once, after the atlas texture is loaded

// A strip record from its table row: frames, W, X, rec = cell 0, YT when the row keeps it.
xanim makeanim(const AtlasStrip &s);

// The stepping rules of the strips, on a picture's x (a copy's img.x or a shared strip's rec.x).
void animfwd(float &x, const xanim &s);   // forward loop on a right-running strip
void animback(float &x, const xanim &s);  // backward loop on a left-running strip
bool animonce(float &x, const xanim &s);  // one step of a play-once picture; false once it has
                                          // shown its last cell (the caller retires it)

// ---- start-up layout, backdrops, shader ----
inline constexpr std::int64_t Wbloks = 58;  // the level area in blocks
inline constexpr std::int64_t Hbloks = 31;

extern Rectangle endRec;           // the end-game picture: 720 square above the centre
extern Rectangle gameoveranimRec;  // current cell of the game-over animation
extern Rectangle inRec;            // the level area, world pixels centred on cnt
extern std::vector<xitm> storeItm;  // the store room: 90 slots, an empty nm marks an empty one
extern xenm rollocomp;             // the rolling companion
extern xenm batcomp;               // the bat companion
extern std::vector<Vector2> scan;  // scan lines, (0, y) each
extern float scanlineSpc;          // their spacing
extern std::vector<std::string> res169;   // 16:9 resolution labels
extern std::vector<std::string> res1610;  // 16:10 resolution labels
extern bool asp169, asp1610;              // the monitor's family
extern std::vector<std::string> reslist;  // resolutions offered; empty below 720 pixels
extern std::int64_t currentres, prevres;  // index in reslist of the screen's own resolution
extern std::vector<xbgpix> bgpix;    // 100 small squares behind the menus
extern std::vector<xbgpix> introbg;  // 20 large squares behind the intro, save and exit screens
extern std::int64_t introbgimgnum;   // 1..4: which of etc 193..196 the large squares show
extern Shader shader;                // the bloom pass

void makeshaders();      // load the bloom shader of the size class
void makeinitial();      // the one-time start-up layout
void makebgpix();        // rebuild bgpix
void makeintroexitbg();  // rebuild introbg and introbgimgnum
void makescan();         // rebuild scan for the size class and screen height

std::int64_t resheight(const std::string &label);  // "1920 x 1080" -> 1080 (0 when unreadable)

}  // namespace game
