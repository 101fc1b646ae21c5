// Placement tests on a level under construction (not yet the current level).
#include "shell/queries.h"

#include "shell/game.h"

namespace game {

namespace {

bool clearOfWalls(Rectangle rec, const x1scr& lev) {
    for (size_t i = 0; i < lev.walls.size(); i++)
        if (CheckCollisionRecs(rec, lev.walls[i].rec)) return false;
    return true;
}

}  // namespace

bool checkrecaddto1scr(Rectangle rec, const std::vector<Rectangle>& recs) {
    // Rooms may touch (they are laid flush) but never overlap.
    for (size_t i = 0; i < recs.size(); i++)
        if (CheckCollisionRecs(rec, recs[i])) return false;
    return checkRecCornersIn(rec, inRec);
}

bool checkaddtilerec(Rectangle rec, const x1scr& lev) {
    if (!clearOfWalls(rec, lev)) return false;
    // A ring tile may not lie over a room that already has its walls: neighbouring rooms end up
    // separated by the one row laid by the room walled first.
    for (size_t j = 0; j < lev.recs.size(); j++)
        if (CheckCollisionRecs(rec, lev.recs[j]) && j < lev.inf.size() && lev.inf[j].wallsadded) return false;
    return true;
}

bool checkaddtilerecInner(Rectangle rec, const x1scr& lev) {
    if (!clearOfWalls(rec, lev)) return false;
    return !CheckCollisionRecs(rec, pl.rec);  // never on top of the hero, whatever level he stands in
}

bool checkaddetc(Rectangle rec, const x1scr& lev) {
    for (size_t i = 0; i < lev.etc.size(); i++)
        if (CheckCollisionRecs(rec, lev.etc[i].rec)) return false;
    return true;
}

bool checkV2WallsLev(Vector2 v2, const x1scr& lev) {
    for (size_t i = 0; i < lev.walls.size(); i++)
        if (CheckCollisionPointRec(v2, lev.walls[i].rec)) return false;
    return true;
}

}  // namespace game
