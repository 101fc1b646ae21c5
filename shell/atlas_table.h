// The one table of the sprite atlas "img/imgs.png" (2400 x 3800 pixels): where every sprite,
// tile, decoration and animation strip lies, and what it shows. The game builds `etc`, `anm`
// and the other atlas lists from it (makeimgs), and tools/makedata paints each picture at
// exactly these places, so the two can never disagree. Plain data: this header and
// atlas_table.cpp use only the value types of platform/rl.h and call nothing.
//
// atlas_table.cpp is written by shell/atlas_table.py (the layout packer): edit the script and
// run it again (python3 shell/atlas_table.py) rather than editing the numbers by hand.
//
// Fields
//   AtlasSprite (one single sprite, `etc` entry k = kEtcTable[k]):
//     rec      the rectangle in the atlas, whole pixels. Squares except etc 44, 45, 190, 191, 212.
//     family   what kind of picture it is (AtlasFamily below); `unused` entries are never drawn
//              but keep their index.
//     tinted   the game draws it with a colour or tint of its own: paint it white/grey.
//     fixed    the game's code depends on this exact rectangle (size as well as place); the
//              others are free to move if the packer is re-run.
//     what     a short description of what to paint.
//   AtlasStrip (one animation strip, `anm` entry k = kAnmTable[k]; also the hero's strips):
//     x, y     cell 0's top-left corner. A right-running strip has cell n at x + n*w; a
//              left-running one (left = true) has cell 0 at its right end and cell n at x - n*w.
//     w, h     cell width (also the step) and cell height; square except strip 2 (32 x 41).
//     frames   index of the last cell: the strip has frames + 1 cells.
//     cells    how many cells to paint: frames + 1.
//     left     left-running twin.
//     setYT    the strip's row is also stored in `YT` (mr frisbee, batty, mushee).
//     mirror, mirrorOf
//              wholeRun: this left twin is the horizontal mirror image of the whole run of
//              strip mirrorOf (so its cell n is cell n of mirrorOf, flipped);
//              eachCell: every cell is the mirror of the same cell of mirrorOf, same order
//              (the bees, strip 100 of 101); none: painted on its own (mirrorOf -1).
//     family, tinted, fixed, what   as for sprites.
//   A creature's strips share one row (right strip, then its left twin, then an idle strip);
//   the game switches between them by changing only the x, so they must stay together.
//   AtlasHitFrames: the frame an enemy kind shows while hit, facing right and left, on the
//     kind's own row. `drawn` is false where the game stores them but never shows them (ghost,
//     blackdot; the balloon's are the redantenna's); paint them all as the kind's hit look.
//   AtlasDeco: a decoration picture and its `sml` flag (the small floor decorations).
#pragma once

#include <cstdint>

#include "platform/rl.h"

namespace game {

inline constexpr int kAtlasWidth = 2400;
inline constexpr int kAtlasHeight = 3800;

enum class AtlasFamily : std::uint8_t {
    unused,       // never drawn
    item,         // catalogue item picture (consumables, artifacts, materials)
    potion,       // potion icon strip
    scroll,       // scroll picture
    ore,          // weapon-upgrade ore
    mushroom,     // apothecary mushroom
    ring,         // ring artifact
    bossItem,     // item won from a boss
    weapon,       // weapon picture (also flies as its own shot)
    heroShot,     // a shot or thrown object of the hero, his items or turrets
    ally,         // summoned helpers: frogs, bees, chickens
    enemy,        // enemy body strips
    enemyShot,    // enemy projectile
    enemyAttack,  // enemy area attack drawn over it
    boss,         // boss body strips
    bossShot,     // boss projectile
    bossDeath,    // boss death effect
    hero,         // the hero's strips
    heroOverlay,  // drawn over the hero (status)
    statusMark,   // marks over enemies
    effect,       // world effect
    object,       // level object (tiles, stairs, chest, weapon crate)
    trap,         // trap tile
    crate,        // crate looks and hit flashes
    floorSwitch,  // floor switch looks
    camp,         // camp objects and camp animations
    campGround,   // camp ground tile
    hud,          // HUD and menu icons
    logo,         // logos and banners
    picture,      // whole pictures outside the atlas
    screen,       // full-screen animations (portal, game over) and menu backdrops
};

enum class AtlasMirror : std::uint8_t { none, wholeRun, eachCell };

struct AtlasSprite {
    Rectangle rec;
    AtlasFamily family;
    bool tinted;
    bool fixed;
    const char *what;
};

struct AtlasStrip {
    int x;
    int y;
    int w;
    int h;
    int frames;
    int cells;
    bool left;
    bool setYT;
    AtlasMirror mirror;
    int mirrorOf;
    AtlasFamily family;
    bool tinted;
    bool fixed;
    const char *what;
};

struct AtlasHitFrames {
    const char *kind;
    Rectangle right;
    Rectangle left;
    bool drawn;
};

struct AtlasDeco {
    Rectangle rec;
    bool sml;
};

inline constexpr int kEtcCount = 214;
inline constexpr int kAnmCount = 206;
inline constexpr int kHeroStripCount = 9;
inline constexpr int kHitFrameCount = 5;
inline constexpr int kRocksCount = 6;
inline constexpr int kFlowersCount = 19;
inline constexpr int kFloorDecoCount = 26;
inline constexpr int kWallDecoCount = 7;
inline constexpr int kFloorTileCount = 72;
inline constexpr int kWallTileCount = 23;
inline constexpr int kSplatCount = 7;

extern const AtlasSprite kEtcTable[kEtcCount];      // `etc`
extern const AtlasStrip kAnmTable[kAnmCount];       // `anm`
extern const AtlasStrip kHeroStrips[kHeroStripCount];  // the hero's `anim`, 32 x 32 cells
extern const AtlasHitFrames kHitFrames[kHitFrameCount];  // `hitImgR`/`hitImgL` of the enemy kinds
extern const Rectangle kRocksTable[kRocksCount];    // `rocksI`: grey boulders, one picked per rock
extern const Rectangle kFlowersTable[kFlowersCount];  // `flowers`: tiny flowers on the floor
extern const AtlasDeco kFloorDecoTable[kFloorDecoCount];  // `bgilist`: floor decorations (bones,
                                                     // rubble, cracks, puddles of moss...)
extern const AtlasDeco kWallDecoTable[kWallDecoCount];  // `bgilist2`: wall decorations hanging
                                                     // down from a top wall (cobwebs, chains, roots)
extern const Rectangle kFloorTileTable[kFloorTileCount];  // `floortiles`: 16 px floor looks, drawn
                                                     // faint white over black: paint grey/white
extern const Rectangle kWallTileTable[kWallTileCount];  // `walltiles`: 16 px wall looks
extern const Rectangle kSplatTable[kSplatCount];    // `splat`: blob silhouettes, always tinted:
                                                     // paint white

// The first boss kind's four sheets (separate files, one row of 256 x 256 frames each, all
// running rightwards; the walking-left sheet is the walking-right one with every frame mirrored).
struct AtlasSheet {
    const char *file;
    int frames;  // index of the last frame
    const char *what;
};
inline constexpr int kBossSheetCell = 256;
inline constexpr AtlasSheet kIcemanSheets[4] = {
    {"img/boss/wl1.png", 19, "iceman walking left: each frame the mirror of the same frame of wr1"},
    {"img/boss/wr1.png", 19, "iceman walking right: a hulking snowman/ice giant stomping"},
    {"img/boss/a1.png", 23, "iceman attacking: raising arms and blasting ice"},
    {"img/boss/i1.png", 19, "iceman idle: breathing frost, swaying"},
};

// The intro's logo animation: 57 frames "img/raylib_logo/00.png" .. "56.png"; only the
// top-left 288 x 288 pixels of each are shown, one frame every third game frame, the last held.
inline constexpr int kIntroFrameCount = 57;
inline constexpr int kIntroFrameSize = 288;

// Whole pictures read at start-up (source rectangles start at 0, 0).
struct AtlasPicture {
    const char *file;
    int w;
    int h;
    const char *what;
};
inline constexpr AtlasPicture kPictures[3] = {
    {"img/end.png", 800, 800, "the end: mr pombert on a desert island, seen from a hang glider"},
    {"img/help.png", 720, 720, "third help page: how the game works, written out"},
    {"img/controls.png", 720, 720, "second help page: the keyboard, mouse and gamepad controls written out"},
};

}  // namespace game
