// Placement finders: random free spots in rooms, a drop spot beside a thing, a step toward a point.
#include "shell/queries.h"

#include "shell/game.h"

namespace game {

namespace {

constexpr int kSpotTries = 1000;  // random point finders
constexpr int kRecTries = 100;    // findranrecpos

// A point at least `margin` inside every edge of room, tried until it is clear of walls.
template <typename ClearFn>
Vector2 ranCntInRoom(Rectangle room, float margin, ClearFn clear) {
    Vector2 v{};
    for (int t = 0; t < kSpotTries; t++) {
        const float u = rF32(0, 1);
        const float w = rF32(0, 1);
        v = Vector2{room.x + margin + u * (room.width - 2 * margin),
                    room.y + margin + w * (room.height - 2 * margin)};
        if (clear(v)) break;
    }
    return v;
}

// The current level's rooms; none before the first level is built.
const std::vector<Rectangle>& currentRooms() {
    static const std::vector<Rectangle> none;
    const x1scr* l = curLevel();
    return l != nullptr ? l->recs : none;
}

}  // namespace

std::pair<Rectangle, bool> findranrecpos(Rectangle rec) {
    const std::vector<Rectangle>& recs = currentRooms();
    Rectangle cand{};
    bool pass = false;
    if (recs.empty()) return {cand, false};  // every level has room 0; never index an empty list
    for (int t = 0; t < kRecTries; t++) {
        const Rectangle room = recs[static_cast<size_t>(rInt(0, static_cast<int64_t>(recs.size())))];
        const float u = rF32(0, 1);
        const float v = rF32(0, 1);
        cand = Rectangle{room.x + b / 2 + u * (room.width - rec.width - b),
                         room.y + b / 2 + v * (room.height - rec.height - b), rec.width, rec.height};
        pass = checkRecSolid(cand) && checkRecWalls(cand);
        if (pass) break;
    }
    return {cand, pass};
}

Rectangle finddropside(Rectangle rec, int64_t msgonoff) {
    const float X = rec.x, Y = rec.y, W = rec.width;
    // left, up-left, up, up-right, right, down-right, down, down-left; both offsets use the width
    const Vector2 spots[8] = {{X - W, Y},     {X - W, Y - W}, {X, Y - W}, {X + W, Y - W},
                              {X + W, Y},     {X + W, Y + W}, {X, Y + W}, {X - W, Y + W}};
    for (const Vector2& s : spots) {
        const Rectangle spot{s.x, s.y, rec.width, rec.height};
        if (!checkRecWalls(spot)) continue;
        xfx f{};
        f.nm = "summonitem";
        if (anm.size() > 108) f.img = anm[108].rec;  // first frame of the summoning strip
        f.rec = Rectangle{spot.x - b, spot.y - b, spot.width + b2, spot.height + b2};
        fx.push_back(f);
        if (msgonoff == 1) admsg("extra loot drop > luck", MAGENTA);
        return spot;
    }
    return blankRec;
}

Vector2 findRanCntinRoom(Rectangle rec) { return ranCntInRoom(rec, b / 2, checkV2Walls); }

Vector2 findRanCnt() {
    const std::vector<Rectangle>& recs = currentRooms();
    if (recs.empty()) return Vector2{0, 0};
    const Rectangle room = recs[static_cast<size_t>(rInt(0, static_cast<int64_t>(recs.size())))];
    return ranCntInRoom(room, b, checkV2Walls);
}

Vector2 findRanCntLev(const x1scr& lev) {
    if (lev.recs.empty()) return Vector2{0, 0};
    const Rectangle room = lev.recs[static_cast<size_t>(rInt(0, static_cast<int64_t>(lev.recs.size())))];
    return ranCntInRoom(room, b, [&lev](Vector2 v) { return checkV2WallsLev(v, lev); });
}

Vector2 findRanCntLevTreasureRoom(const x1scr& lev) {
    if (lev.recs.empty()) return Vector2{0, 0};
    size_t n = static_cast<size_t>(rInt(0, static_cast<int64_t>(lev.recs.size())));
    if (roll6() >= 4) n = 0;  // the hall is favoured
    return ranCntInRoom(lev.recs[n], b, [&lev](Vector2 v) { return checkV2WallsLev(v, lev); });
}

Vector2 findSpdXY(Vector2 startV2, Vector2 destV2, float spd) {
    const float dx = absdiff(destV2.x, startV2.x);
    const float dy = absdiff(destV2.y, startV2.y);
    // Already there: no step (the ratio below would be 0/0).
    if (dx == 0 && dy == 0) return Vector2{0, 0};
    float x, y;
    if (dx > dy) {
        x = spd;
        y = dy / (dx / spd);
    } else {
        x = dx / (dy / spd);
        y = spd;
    }
    if (startV2.x > destV2.x) x = -x;
    if (startV2.y > destV2.y) y = -y;
    return Vector2{x, y};
}

}  // namespace game
