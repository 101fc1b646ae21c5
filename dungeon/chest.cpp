// The level's chest and its hidden items.
#include "dungeon/build_util.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr int64_t kChestTries = 100;
constexpr int64_t kHiddenTries = 101;   // places tried for one drawn item
constexpr int64_t kHiddenDraws = 4;     // items drawn for one wanted item before it is given up
constexpr int64_t kCrystal = 104;       // "teleporter crystal"

// What the first slot of a level's chest may hold (indices into itmlist).
constexpr int64_t kChestFirst[30] = {48, 19, 21, 80, 97, 102, 0, 3, 17, 14, 73, 64, 70, 86, 95,
                                     99, 113, 114, 101, 100, 52, 79, 94, 91, 37, 46, 115, 118, 58, 33};

// A chest in a doorway would close it for good: unlike a block it is not cleared away.
bool inDoorway(Rectangle rec, const x1scr& lev) {
    for (size_t d = 0; d < lev.doors.size(); d++)
        if (CheckCollisionRecs(rec, lev.doors[d])) return true;
    return false;
}

xitm gameItem(int64_t k) {
    xitm it = entryor(itmlist, k);
    it.noChestMove = true;  // placed by the game: stays with the level
    return it;
}

}  // namespace

void makechest(x1scr& lev) {
    if (lev.recs.empty()) return;
    xchst c{};
    c.slots = rInt(2, 5);
    c.itm.assign(static_cast<size_t>(c.slots), xitm{});
    c.img = entryor(anm, 4).rec;
    bool found = false;
    for (int64_t t = 0; t < kChestTries && !found; t++) {
        const int64_t room = ranroom(lev.recs);
        const Rectangle r = lev.recs[static_cast<size_t>(room)];
        const Rectangle rec{r.x + b + rF32(0, r.width - b4), r.y + b + rF32(0, r.height - b4), b2, b2};
        if (!checkaddtilerecInner(rec, lev) || !checkaddetc(rec, lev) || inDoorway(rec, lev)) continue;
        c.rec = rec;
        chestRoomNum = room;
        found = true;
    }
    if (!found) return;
    c.cnt = makecnt(c.rec);
    c.crec = Rectangle{c.rec.x + c.rec.width / 4, c.cnt.y - 4, c.rec.width / 2, c.rec.height * 4 / 9};
    c.itm[0] = gameItem(kChestFirst[rInt(0, 30)]);
    if (rInt(0, 6) == 5) c.itm[1] = gameItem(kCrystal);
    lev.chst.push_back(std::move(c));
}

void makeitems(x1scr& lev) {
    if (lev.recs.empty() || invisItm.empty()) return;
    const int64_t wanted = rInt(1, 4);
    for (int64_t n = 0; n < wanted; n++) {
        // An item that finds no place is swapped for another draw; after a few draws the level
        // simply has one hidden item fewer (a crowded level may have no free floor at all).
        bool placed = false;
        for (int64_t d = 0; d < kHiddenDraws && !placed; d++) {
            xitm it = pickany(invisItm);
            it.invis = true;
            for (int64_t t = 0; t < kHiddenTries && !placed; t++) {
                const Vector2 v = findRanCntLev(lev);
                const Rectangle rec{v.x - it.rec.width / 2, v.y - it.rec.height / 2, it.rec.width, it.rec.height};
                if (!checkaddtilerecInner(rec, lev) || !checkaddetc(rec, lev)) continue;
                it.cnt = v;
                it.rec = rec;
                lev.itm.push_back(it);
                placed = true;
            }
        }
    }
}

}  // namespace game
