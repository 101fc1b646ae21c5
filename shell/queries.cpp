// Overlap and point tests on the current level.
#include "shell/queries.h"

#include "shell/game.h"

namespace game {

namespace {

// The current level. Before the first level is built there is none: every place is then free
// and no point lies in a room.
const x1scr& lev() {
    // none is static, so the returned reference stays valid after the call.
    static const x1scr none{};
    const x1scr* l = curLevel();
    return l != nullptr ? *l : none;
}

}  // namespace

// Returns false at the first wall tile that overlaps.
bool checkRecWalls(Rectangle rec) {
    const x1scr& l = lev();
    for (size_t i = 0; i < l.walls.size(); i++)
        if (CheckCollisionRecs(rec, l.walls[i].rec)) return false;
    return true;
}

// Tests rec shifted by the step without changing it. A rectangle at x 10 with dirX 2 is tested at
// x 12.
bool checkRecMoveWalls(Rectangle rec, float dirX, float dirY) {
    return checkRecWalls(Rectangle{rec.x + dirX, rec.y + dirY, rec.width, rec.height});
}

bool checkRecSolid(Rectangle rec) {
    return checkRecEtcSolid(rec).first;
}

// When nothing blocks, the index is 0, so it only means something when the first value is false.
// Object tiles that are not solid never block.
std::pair<bool, int64_t> checkRecEtcSolid(Rectangle rec) {
    const x1scr& l = lev();
    for (size_t i = 0; i < l.etc.size(); i++)
        if (l.etc[i].solid && CheckCollisionRecs(rec, l.etc[i].rec)) return {false, static_cast<int64_t>(i)};
    return {true, 0};
}

// Unlike checkRecSolid, an object tile of any kind blocks here, solid or not.
bool checkRecEtc(Rectangle rec) {
    const x1scr& l = lev();
    for (size_t i = 0; i < l.etc.size(); i++)
        if (CheckCollisionRecs(rec, l.etc[i].rec)) return false;
    return true;
}

// Tests each chest's crec, not its rec.
bool checkRecChests(Rectangle rec) {
    const x1scr& l = lev();
    for (size_t i = 0; i < l.chst.size(); i++)
        if (CheckCollisionRecs(rec, l.chst[i].crec)) return false;
    return true;
}

// Checks walls, then solid object tiles, then chests, and stops at the first failure. Only numType
// 1 skips tile num; any other value skips nothing.
bool checkRecWallsChestsEtcSolid(Rectangle rec, int64_t num, int64_t numType) {
    if (!checkRecWalls(rec)) return false;
    const x1scr& l = lev();
    for (size_t i = 0; i < l.etc.size(); i++) {
        if (numType == 1 && static_cast<int64_t>(i) == num) continue;  // the crate itself
        if (l.etc[i].solid && CheckCollisionRecs(rec, l.etc[i].rec)) return false;
    }
    return checkRecChests(rec);
}

bool checkRecDoors(Rectangle rec) {
    const x1scr& l = lev();
    for (size_t i = 0; i < l.doors.size(); i++)
        if (CheckCollisionRecs(rec, l.doors[i])) return false;
    return true;
}

bool checkItemItem(Rectangle rec) {
    const x1scr& l = lev();
    for (size_t i = 0; i < l.itm.size(); i++)
        if (CheckCollisionRecs(rec, l.itm[i].rec)) return false;
    return true;
}

bool checkWeapWeap(Rectangle rec) {
    const x1scr& l = lev();
    for (size_t i = 0; i < l.weaps.size(); i++)
        if (CheckCollisionRecs(rec, l.weaps[i].rec)) return false;
    return true;
}

bool checkRecPlayer(Rectangle rec) { return !CheckCollisionRecs(rec, pl.rec); }

bool checkV2Walls(Vector2 v2) {
    const x1scr& l = lev();
    for (size_t i = 0; i < l.walls.size(); i++)
        if (CheckCollisionPointRec(v2, l.walls[i].rec)) return false;
    return true;
}

bool checkV2inRooms(Vector2 v2) {
    const x1scr& l = lev();
    for (size_t i = 0; i < l.recs.size(); i++)
        if (CheckCollisionPointRec(v2, l.recs[i])) return true;
    return false;
}

// Only entries named "water" count, and they are tested by rec2 rather than rec.
bool checkV2water(Vector2 v2) {
    const x1scr& l = lev();
    for (size_t i = 0; i < l.etc.size(); i++)
        if (l.etc[i].nm == "water" && CheckCollisionPointRec(v2, l.etc[i].rec2)) return false;
    return true;
}

// Only chst[0] is tested, by its rec. With no chests, every point is outside.
bool checkV2chest(Vector2 v2) {
    const x1scr& l = lev();
    if (l.chst.empty()) return true;
    return !CheckCollisionPointRec(v2, l.chst[0].rec);
}

// Because the point test is half-open, rec {0, 0, 10, 10} is not inside bord {0, 0, 10, 10}: its
// corner (10, 0) fails x < 10.
bool checkRecCornersIn(Rectangle rec, Rectangle bord) {
    return CheckCollisionPointRec(Vector2{rec.x, rec.y}, bord) && CheckCollisionPointRec(Vector2{rec.x + rec.width, rec.y}, bord) &&
           CheckCollisionPointRec(Vector2{rec.x + rec.width, rec.y + rec.height}, bord) &&
           CheckCollisionPointRec(Vector2{rec.x, rec.y + rec.height}, bord);
}

}  // namespace game
