// Items lying on the floor: drawn in view, hidden ones found by the hero's perception (a lucky
// find brings an extra item), map pins bobbing, the noodles pulling items in; then whatever the
// hero stands on is offered to him, and the taken items are swept out.
#include <cmath>

#include "shell/game.h"

namespace game {

namespace {

constexpr Vector2 kNoOrigin{0, 0};
constexpr std::size_t kSummonStrip = 108, kExitPinStrip = 175, kChestPinStrip = 176;

Rectangle grown(Rectangle r, float d) { return Rectangle{r.x - d, r.y - d, r.width + 2 * d, r.height + 2 * d}; }
bool isblank(Rectangle r) { return r.x == 0 && r.y == 0 && r.width == 0 && r.height == 0; }

// One chance every three seconds while the item lies in the hero's perception area.
bool found(const xitm &it) {
    return stats.per >= 2 && CheckCollisionRecs(pl.perrec, it.rec) && frames % (fps * 3) == 0 && roll6() <= stats.per;
}

// Item i comes out of hiding; with luck a crate item lands beside it.
void reveal(std::size_t i) {
    xitm &it = curLevel()->itm[i];
    it.invis = false;
    xfx spark{};
    spark.nm = "summonitem";
    spark.img = kSummonStrip < anm.size() ? anm[kSummonStrip].rec : Rectangle{};
    spark.rec = grown(it.rec, b);
    fx.push_back(std::move(spark));
    admsg("invisible loot revealed > perception", MAGENTA);

    if (stats.luk < 2 || roll6() > stats.luk || crateitm.empty()) return;
    xitm extra = crateitm[static_cast<std::size_t>(rInt(0, static_cast<std::int64_t>(crateitm.size())))];
    const Vector2 c = curLevel()->itm[i].cnt;
    extra.rec = Rectangle{c.x - extra.rec.width / 2, c.y - extra.rec.height / 2, extra.rec.width, extra.rec.height};
    const Rectangle spot = finddropside(extra.rec, 1);
    if (isblank(spot)) return;
    extra.rec = spot;
    curLevel()->itm.push_back(std::move(extra));
}

bool freeforitem(Rectangle r) { return checkRecWalls(r) && checkRecSolid(r); }

// The noodles: b/12 a frame towards the hero along the longer axis of the gap, the other axis
// in proportion; across first, then down, each only onto free floor.
void creep(xitm &it) {
    const Vector2 c = makecnt(it.rec);
    const float ox = pl.cnt.x - c.x, oy = pl.cnt.y - c.y;
    const float ax = std::fabs(ox), ay = std::fabs(oy), step = b / 12;
    if (ax == 0 && ay == 0) return;  // already at the hero: no way to go
    const float sx = ax >= ay ? std::copysign(step, ox) : ox / ay * step;
    const float sy = ax >= ay ? oy / ax * step : std::copysign(step, oy);
    Rectangle r{it.rec.x + sx, it.rec.y, it.rec.width, it.rec.height};
    if (freeforitem(r)) it.rec = r;
    r = Rectangle{it.rec.x, it.rec.y + sy, it.rec.width, it.rec.height};
    if (freeforitem(r)) it.rec = r;
}

void drawitem(xitm &it) {
    DrawTexturePro(imgs, it.img, shrec(it.rec, 5), kNoOrigin, 0, shcol());
    DrawTexturePro(imgs, it.img, it.rec, kNoOrigin, 0, WHITE);
    if (CheckCollisionPointRec(cursorV2cam, it.rec)) {
        toptx = it.nm;
        toptxT = fps;
    }
    if (it.dropT > 0) it.dropT -= 1;  // the delay runs only while the item is seen
    if (frames % 2 == 0) {
        if (it.nm == "map exit pin" && kExitPinStrip < anm.size()) animfwd(it.img.x, anm[kExitPinStrip]);
        if (it.nm == "map chest pin" && kChestPinStrip < anm.size()) animfwd(it.img.x, anm[kChestPinStrip]);
    }
    if (noodles) creep(it);
}

// Taken items leave the list in order; of two neighbours taken, the second waits a frame.
void sweeptaken(std::vector<xitm> &list) {
    for (std::size_t i = 0; i < list.size(); i++)
        if (list[i].off) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace

std::size_t itmPassStart = 0;

void drawflooritems() {
    if (curLevel() == nullptr) return;
    // Only the items the level held when the pass began: crate loot or a switch's drop from
    // earlier in this pass, and the luck bonus of this layer, are seen from the next frame on.
    const std::size_t n = itmPassStart;
    if (n == 0) return;

    for (std::size_t i = 0; i < n && i < curLevel()->itm.size(); i++) {
        xitm &it = curLevel()->itm[i];
        if (it.off || !CheckCollisionRecs(it.rec, drawRec)) continue;
        if (it.invis) {
            if (found(it)) reveal(i);
            continue;
        }
        drawitem(it);
    }

    // What the hero stands on, in view or not. The takers may change the list: index again.
    for (std::size_t i = 0; curLevel() != nullptr && i < curLevel()->itm.size(); i++) {
        const xitm &it = curLevel()->itm[i];
        if (it.off || it.invis || !CheckCollisionRecs(it.rec, pl.crec)) continue;
        if (it.art) collectart(static_cast<std::int64_t>(i));
        else if (it.dropT == 0) collectinvn(static_cast<std::int64_t>(i));
    }

    if (curLevel() != nullptr) sweeptaken(curLevel()->itm);
}

}  // namespace game
