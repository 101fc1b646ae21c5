// Rooms grown from room 0 as a tree, the doors between them, floor and wall tiles, door cutting.
#include <algorithm>
#include <cmath>

#include "dungeon/build_util.h"
#include "shell/game.h"

namespace game {

namespace {

// Room attempts per level; a level can end with fewer rooms than wanted when placements keep
// failing.
constexpr int64_t kRoomAttempts = 100;

// Removes every wall that overlaps a door; the rest keep their order.
void cutdoors(x1scr& lev) {
    // Rebuilds the wall list rather than erasing in place.
    std::vector<xtile> kept;
    kept.reserve(lev.walls.size());
    for (size_t i = 0; i < lev.walls.size(); i++) {
        bool inDoor = false;
        for (size_t d = 0; d < lev.doors.size() && !inDoor; d++)
            inDoor = CheckCollisionRecs(lev.walls[i].rec, lev.doors[d]);
        if (!inDoor) kept.push_back(std::move(lev.walls[i]));
    }
    lev.walls = std::move(kept);
}

xtile walltileAt(float x, float y) {
    xtile t{};
    t.img = walltile;
    t.rec = Rectangle{x, y, b, b};
    t.color = WHITE;
    t.col2 = ranCol();
    t.fade = rF32(0.3f, 0.9f);
    return t;
}

}  // namespace

// Room 0 is centred on cnt, and each later room is attached to a side of an existing one, so the
// rooms form a tree rooted at room 0, with recs, inf and dbg kept parallel.
void makelevelrooms(x1scr& lev) {
    const int64_t w0 = rInt(5, 15);
    const int64_t h0 = rInt(5, 15);
    const float W0 = static_cast<float>(w0) * b, H0 = static_cast<float>(h0) * b;
    lev.recs.push_back(Rectangle{cnt.x - W0 / 2, cnt.y - H0 / 2, W0, H0});
    xinf inf0{};
    inf0.vis = true;  // the hero starts in it
    lev.inf.push_back(inf0);
    lev.dbg.push_back(xdbg{});

    const int64_t wanted = rInt(11, 25);
    int64_t added = 0;
    for (int64_t attempt = 0; attempt < kRoomAttempts && added < wanted; attempt++) {
        int64_t parent = 0;
        int64_t pw = w0, ph = h0;
        // Until a second room exists, the parent is room 0 with its drawn size; after that, the
        // parent is random and its block size comes from dividing by b.
        if (lev.recs.size() > 1) {
            parent = ranroom(lev.recs);
            pw = static_cast<int64_t>(lev.recs[static_cast<size_t>(parent)].width / b);
            ph = static_cast<int64_t>(lev.recs[static_cast<size_t>(parent)].height / b);
        }
        const Rectangle pre = lev.recs[static_cast<size_t>(parent)];
        const int64_t Lw = rInt(5, 15);
        const int64_t Lh = rInt(5, 15);
        const int64_t side = rInt(1, 5);
        const float LW = static_cast<float>(Lw) * b, LH = static_cast<float>(Lh) * b;

        Rectangle rec{0, 0, LW, LH};
        if (side == dirup || side == dirdown) {
            // Overlap along x of at least two blocks.
            rec.x = pre.x + static_cast<float>(rInt(-(Lw - 2), pw - 3 + 1)) * b;
            rec.y = side == dirup ? pre.y - LH : pre.y + static_cast<float>(ph) * b;
        } else {
            rec.x = side == dirright ? pre.x + static_cast<float>(pw) * b : pre.x - LW;
            rec.y = pre.y + static_cast<float>(rInt(-(Lh - 2), ph - 3 + 1)) * b;
        }
        if (!checkrecaddto1scr(rec, lev.recs)) continue;

        // Doors are pushed only along with rooms, so doors[d] joins room d + 1, which doornums[d]
        // also records, to its parent.
        const int64_t num = static_cast<int64_t>(lev.recs.size());
        lev.doors.push_back(makedoor(side, pre, rec));
        lev.doornums.push_back(num);
        lev.recs.push_back(rec);
        xinf inf{};
        inf.num = num;
        inf.numW = Lw;
        inf.numH = Lh;
        inf.W = LW;
        inf.H = LH;
        inf.cnt = makecnt(rec);
        lev.inf.push_back(inf);
        lev.dbg.push_back(xdbg{parent, side});
        added++;
    }
}

Rectangle makedoor(int64_t side, Rectangle preRec, Rectangle rec) {
    // The door's first block is drawn among the first n - 1 blocks of the shared stretch, so the
    // whole two-block opening lies on it.
    auto offset = [](float from, float to) {
        // Example: a shared stretch of 5 blocks gives n = 5; a stretch under two blocks puts the
        // door at its start.
        const int64_t n = static_cast<int64_t>((to - from) / b);
        return n >= 2 ? static_cast<float>(rInt(0, n - 1)) * b : 0.0f;
    };
    if (side == dirup || side == dirdown) {
        const float from = std::max(preRec.x, rec.x);
        const float to = std::min(preRec.x + preRec.width, rec.x + rec.width);
        const float x = from + offset(from, to);
        // For a room above, the opening runs from pre.y - 2b to pre.y + b, covering the parent's
        // top wall row at pre.y - b and the new room's bottom row at pre.y.
        const float y = side == dirup ? preRec.y - b2 : preRec.y + preRec.height - b;
        return Rectangle{x, y, b2, b3};
    }
    if (side == dirright || side == dirleft) {
        const float from = std::max(preRec.y, rec.y);
        const float to = std::min(preRec.y + preRec.height, rec.y + rec.height);
        const float y = from + offset(from, to);
        // To the right, the new room starts at the parent's right edge, so x = rec.x - b spans
        // both rooms' wall columns at rec.x - b and rec.x.
        const float x = side == dirright ? rec.x - b : preRec.x - b2;
        return Rectangle{x, y, b3, b2};
    }
    return Rectangle{0, 0, 0, 0};
}

void makeleveltiles(x1scr& lev) {
    for (size_t i = 0; i < lev.recs.size(); i++) {
        const Rectangle r = lev.recs[i];
        const int64_t cols = static_cast<int64_t>(std::lround(r.width / b));
        const int64_t rows = static_cast<int64_t>(std::lround(r.height / b));
        for (int64_t yy = 0; yy < rows; yy++)
            for (int64_t xx = 0; xx < cols; xx++) {
                xtile t{};
                t.img = floortile;
                t.rec = Rectangle{r.x + static_cast<float>(xx) * b, r.y + static_cast<float>(yy) * b, b, b};
                t.color = WHITE;
                t.col2 = ranCol();
                t.fade = rF32(0.04f, 0.08f);
                lev.floors.push_back(t);
            }
    }

    // A ring tile is laid only where no wall stands and no walled room lies, so two touching rooms
    // share the one row laid by the room walled first.
    auto tryWall = [&lev](float x, float y) {
        xtile t = walltileAt(x, y);
        if (checkaddtilerec(t.rec, lev)) lev.walls.push_back(std::move(t));
    };
    for (size_t i = 0; i < lev.recs.size(); i++) {
        const Rectangle r = lev.recs[i];
        const float right = r.x + r.width, bottom = r.y + r.height;
        for (float x = r.x; x < right; x += b) {
            tryWall(x, r.y - b);
            tryWall(x, bottom);
        }
        // The side columns run from one block above the room down to the bottom row inclusive, so
        // they also lay the corners; a 5x5 room asks for 5 + 5 + 7 + 7 = 24 wall tiles.
        for (float y = r.y - b; y <= bottom; y += b) {
            tryWall(r.x - b, y);
            tryWall(right, y);
        }
        if (i < lev.inf.size()) lev.inf[i].wallsadded = true;
    }
    // Doors are cut only after every room's ring is laid, so no ring tile, whichever room laid it,
    // survives in a doorway.
    cutdoors(lev);
}

// Cutting again removes wall blocks laid later, such as inner and moving blocks, that ended up
// over a door.
void cleardoorblocks(x1scr& lev) { cutdoors(lev); }

}  // namespace game
