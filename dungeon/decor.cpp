// Decorations: floor pieces, wall pieces hung on the inner faces of the room walls, flowers.
#include "dungeon/build_util.h"
#include "shell/game.h"

namespace game {

namespace {

// Placement tries per room for wall pieces. A try that lands on a door or on an earlier wall piece
// is spent.
constexpr int64_t kWallDecoTries = 100;

// Checks against the level's bgi2 across every room, not only the room being decorated.
bool clearOfWallDecos(Rectangle rec, const std::vector<xbgi>& list) {
    for (size_t i = 0; i < list.size(); i++)
        if (CheckCollisionRecs(rec, list[i].rec)) return false;
    return true;
}

}  // namespace

// Works through curLevel, so it runs once the level is in levels. Each room gets an optional floor
// piece and 1 to 4 wall pieces; then 5 to 10 flowers are spread over the level.
void makebgi() {
    x1scr* lev = curLevel();
    if (lev == nullptr) return;
    for (size_t i = 0; i < lev->recs.size(); i++) {
        const Rectangle r = lev->recs[i];
        if (roll6() > 3 && !bgilist.empty()) {
            const float s = rF32(b + b / 2, b2);
            xbgi d = pickany(bgilist);
            // The offset of 0 to r.width - (b + s) keeps half a block clear on each side, even for
            // the largest piece.
            d.rec = Rectangle{r.x + b / 2 + rF32(0, r.width - (b + s)), r.y + b / 2 + rF32(0, r.height - (b + s)), s, s};
            d.fd = 1;
            lev->bgi.push_back(d);
        }

        if (bgilist2.empty()) continue;
        const int64_t wanted = rInt(1, 5);
        int64_t placed = 0;
        for (int64_t t = 0; t < kWallDecoTries && placed < wanted; t++) {
            const float s = rF32(b * 5 / 8, b + b * 3 / 8);
            const int64_t wall = rInt(1, 5);
            xbgi d = pickany(bgilist2);
            // Keeps a quarter block clear at each end of the wall.
            const float alongX = r.x + b / 4 + rF32(0, r.width - (b / 2 + s));
            const float alongY = r.y + b / 4 + rF32(0, r.height - (b / 2 + s));
            // Against the inside of the wall, reaching 2 px into it.
            switch (wall) {
                case dirup: d.rec = Rectangle{alongX, r.y - 2, s, s}; break;
                case dirright: d.rec = Rectangle{r.x + r.width - s + 2, alongY, s, s}; d.ro = 90; break;
                case dirdown: d.rec = Rectangle{alongX, r.y + r.height - s + 2, s, s}; d.ro = 180; break;
                default: d.rec = Rectangle{r.x - 2, alongY, s, s}; d.ro = 270; break;
            }
            // A piece covering a door, or touching an earlier wall piece, is dropped and the try
            // is spent.
            if (!checkRecDoors(d.rec) || !clearOfWallDecos(d.rec, lev->bgi2)) continue;
            d.fd = 1;
            lev->bgi2.push_back(d);
            placed++;
        }
    }

    if (flowers.empty()) return;
    const int64_t n = rInt(5, 11);
    for (int64_t k = 0; k < n; k++) {
        // Flowers are not checked against walls or other pieces.
        const Vector2 c = findRanCnt();
        const float s = rF32(b * 3 / 8, b / 2);
        xbgi f{};
        f.img = pickany(flowers);
        f.rec = Rectangle{c.x - s / 2, c.y - s / 2, s, s};
        f.fd = 0;
        f.ro = 0;
        lev->flowers.push_back(f);
    }
}

}  // namespace game
