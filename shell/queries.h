// World queries: overlap and point tests, movement tests, crate pushing, construction tests, finders.
//
// Every test uses the library's strict overlap rule: two rectangles collide only when they
// overlap by a positive amount on both axes (shared edges and corners do not collide), and a
// point lies in a rectangle when x <= px < x + width and y <= py < y + height. Rooms laid flush
// and tiles laid edge to edge rely on it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "shell/records.h"

namespace game {

// ---- overlap and point tests on the current level levels[levNum] ----
// True when the place is free, except checkV2inRooms (true when inside a room).
// They read the level as it is at the call, entries marked off included, and change nothing.
bool checkRecWalls(Rectangle rec);                                     // no wall tile
bool checkRecMoveWalls(Rectangle rec, float dirX, float dirY);         // no wall tile one step on
bool checkRecSolid(Rectangle rec);                                     // no solid object tile
std::pair<bool, int64_t> checkRecEtcSolid(Rectangle rec);              // (canmove, first blocking tile or 0)
bool checkRecEtc(Rectangle rec);                                       // no object tile of any kind
bool checkRecChests(Rectangle rec);                                    // no chest's crec
bool checkRecWallsChestsEtcSolid(Rectangle rec, int64_t num, int64_t numType);  // numType 1: tile num ignored
bool checkRecDoors(Rectangle rec);                                     // no door
bool checkItemItem(Rectangle rec);                                     // no floor item
bool checkWeapWeap(Rectangle rec);                                     // no floor weapon
bool checkRecPlayer(Rectangle rec);                                    // not on the hero's body pl.rec
bool checkV2Walls(Vector2 v2);                                         // point in no wall tile
bool checkV2inRooms(Vector2 v2);                                       // point inside some room
bool checkV2water(Vector2 v2);                                         // point in no pool's wet area
bool checkV2chest(Vector2 v2);                                         // point outside the first chest

// True when all four corners of rec lie in bord by the point test: rec may sit on bord's left
// and top edges but must stay strictly inside its right and bottom edges.
bool checkRecCornersIn(Rectangle rec, Rectangle bord);

// ---- movement tests and crate pushing ----
// direc: 1 up, 2 right, 3 down, 4 left; any other value tests the present position.
bool checkplayermove(int64_t direc);          // the hero in a level; may push a crate
void pushcrate(int64_t num, int64_t direc);   // start the slide of crate etc[num]
void upcrateslide(int64_t num);               // one frame of crate etc[num]'s slide (world pass)
bool checkplayermoveBase(int64_t direc);      // the camp hero pl2
bool checkmovemouse();                        // the camp mouse
bool checkMoveEnm(int64_t num);               // enemy enm[num] of the current level
bool checkmoveblok(const xtile& blok, int64_t num);  // moving block walls[num] (blok: a copy of it)

// ---- level-construction tests on a level being built ----
bool checkrecaddto1scr(Rectangle rec, const std::vector<Rectangle>& recs);  // a new room
bool checkaddtilerec(Rectangle rec, const x1scr& lev);       // a wall tile of a room's ring
bool checkaddtilerecInner(Rectangle rec, const x1scr& lev);  // a block or object inside the rooms
bool checkaddetc(Rectangle rec, const x1scr& lev);           // clear of the object tiles
bool checkV2WallsLev(Vector2 v2, const x1scr& lev);          // point clear of the walls

// ---- placement finders ----
// The all-zero rectangle, never written: finddropside returns it when no spot is free, and its
// callers compare the result with it (field by field) before they drop anything.
inline constexpr Rectangle blankRec{0, 0, 0, 0};

// Random finders give up after their tries and return the last candidate untested.
std::pair<Rectangle, bool> findranrecpos(Rectangle rec);  // 100 tries; true when it passed
Rectangle finddropside(Rectangle rec, int64_t msgonoff);   // blankRec when boxed in
Vector2 findRanCntinRoom(Rectangle rec);
Vector2 findRanCnt();
Vector2 findRanCntLev(const x1scr& lev);
Vector2 findRanCntLevTreasureRoom(const x1scr& lev);
Vector2 findSpdXY(Vector2 startV2, Vector2 destV2, float spd);  // step per frame (x, y)

}  // namespace game
