// State and functions of the dungeon subsystem.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/records.h"

namespace game {

// ---- the current level ----
// Exactly one entry once the first level is built: the current level is levels[levNum].
// A level transition empties the list and appends the new level.
extern std::vector<x1scr> levels;
extern int64_t levNum;  // always 0
// The current level, or nullptr before the first level is built. Not to be held across a call
// that rebuilds the level list.
inline x1scr* curLevel() {
    if (levNum < 0 || static_cast<size_t>(levNum) >= levels.size()) return nullptr;
    return &levels[static_cast<size_t>(levNum)];
}
extern Rectangle floortile;  // atlas source of this level's floor picture
extern Rectangle walltile;   // atlas source of this level's wall picture
extern int64_t exitRoomNum;   // room holding the exit stairs
extern int64_t chestRoomNum;  // room holding the chest

// ---- level-sequence flags ----
extern bool bosson;        // the current level is a boss level
extern bool treasureroom;  // a treasure map was used: the next departure builds the treasure room
extern int64_t bossnum;    // kind of the boss level's boss, 1 to 9

// The sprite sheets of the first boss kind, empty until such a boss is made; freed at exit.
extern Texture2D bossATK, bossIDL, bossWALKL, bossWALKR;

// ---- the level sequence ----
extern int64_t levNumDis;  // level number shown: 1..10 on numbered levels and the treasure room, 0 on the boss level
extern bool bosslevon;     // the level being built is the boss level
extern bool xpadded;       // the clearing bonus was granted; its message waits for the next numbered level
extern const std::vector<std::string> welcome;  // greeting lines, one shown on entering each numbered level

// ---- the level transition and the builders ----
// Replaces the current level: settles what the old level owes, advances the sequence, clears
// what belonged to it, builds the next one and picks the music.
void makelevel();
// Why an item put into the level's first chest now could not reach the store room when the
// level ends ("no store room yet", "store room full"); empty when it can.
std::string chestdepositrefusal(const xitm& it);

// A numbered level is built in these steps, in this order. Builders work on the level under
// construction in place; the ones without an argument work on levels[levNum].
void makelevelrooms(x1scr& lev);     // room 0 and the rooms grown from it, with their doors
Rectangle makedoor(int64_t side, Rectangle preRec, Rectangle rec);  // the door from preRec to rec on side
void makeleveltiles(x1scr& lev);     // floors, wall rings, doors cut
void makeinnerbloksetc(x1scr& lev);  // inner and moving blocks, crates, water, traps, teleporter
void makeswitches(x1scr& lev);
void makeswitchesTreasureRoom(x1scr& lev, int64_t num2);  // num2 1: 15..20 switches, else 30..40
void makechest(x1scr& lev);
void makeitems(x1scr& lev);          // hidden items
void cleardoorblocks(x1scr& lev);    // no wall, inner block or moving block left in a doorway
void makeenemies();
void makenemcollisrecs();
void makebgi();                      // floor and wall decorations, flowers
void makerocks();
void makemushroomsink();             // mushrooms, scroll paper and ink
bool makeexit();                     // false when no room could take the stairs
bool makeweaponcrate();            // false when the hero is boxed in and the level gets none
xtile watertile(Rectangle room);     // a pool somewhere in room, not yet checked for a free place

// The special levels.
void makebosslev();
void makeboss();
void maketreasureroom(int64_t challenge = -1);  // challenge 0..7, or -1 to draw one at each build

// ---- the boss level and the treasure room: layout bounds ----
// Every room of the boss level and of the treasure room lies in it: a 3840 by 2160 area
// centred on cnt, grown by three blocks on every side. Set by their builders.
extern Rectangle bossBordRec;

// Sizes, in blocks (least, most), of the hall and of the side rooms above and below it (caps)
// and left and right of it (flanks).
struct SpecialLayout {
    int64_t hallW[2], hallH[2];
    int64_t capW[2], capH[2];
    int64_t flankW[2], flankH[2];
};
// Shared steps of the boss level and the treasure room.
void makespecialrooms(x1scr& lev, const SpecialLayout& L);  // sets bossBordRec; room 0 centred on cnt
void makespecialtiles(x1scr& lev);                          // wall rings and floors of every room
xtile specialtrap(Rectangle room, bool flame);              // a spike or flame trap somewhere in room
bool addspecialetc(x1scr& lev, xtile t);                    // appended when clear of walls, hero, tiles
void makespecialdecor();                                    // one floor decoration in the hall, flowers
void placeherospecial(Rectangle R0);                        // the hero two blocks in from R0's corner

// The hit box and awareness area an enemy starts with, from its body and kind.
void enemyhitbox(xenm& e);

}  // namespace game
