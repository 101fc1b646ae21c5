// The weapon specials that act when the hero fires: a wall of arrows, a rocket at an enemy.
#include "shell/game.h"

namespace game {

namespace {

constexpr float arrowSide = b / 2;

struct ArrowDir {
    float dirX, dirY, ro;
    bool acrossX;  // the wall runs along x (flights up and down) or along y
};

constexpr ArrowDir arrowDirs[4] = {
    {0, -10, -45, true},   // up
    {10, 0, 45, false},    // right
    {0, 10, 135, true},    // down
    {-10, 0, 225, false},  // left
};

void arrowwall() {
    playfx(108);
    xweap a{};
    a.cnt = pl.cnt;
    a.rec = Rectangle{pl.cnt.x - arrowSide / 2, pl.cnt.y - arrowSide / 2, arrowSide, arrowSide};
    a.spd = 10;
    if (etc.size() > 209) a.img = etc[209];
    a.col = WHITE;
    a.fd = 1;
    a.dmg = 1;
    const ArrowDir &d = arrowDirs[rInt(1, 5) - 1];
    a.dirX = d.dirX;
    a.dirY = d.dirY;
    a.ro = d.ro;
    projPL.push_back(a);  // the middle arrow is always made
    const Rectangle home = a.rec;
    // Four to the positive side, five to the negative; a spot outside the rooms is skipped.
    for (float step : {arrowSide, -arrowSide}) {
        a.rec = home;
        const int count = step > 0 ? 4 : 5;
        for (int k = 0; k < count; k++) {
            if (d.acrossX) a.rec.x += step;
            else a.rec.y += step;
            if (checkV2inRooms(makecnt(a.rec))) projPL.push_back(a);
        }
    }
}

void rocket() {
    const x1scr *l = curLevel();
    // Every entry counts, a retired one not yet swept and the boss among them.
    if (l == nullptr || l->enm.size() < 2) return;
    playfx(111);
    xweap r{};
    r.nm = "rocket";
    r.cnt = pl.cnt;
    r.rec = Rectangle{pl.cnt.x - b / 2, pl.cnt.y - b / 2, b, b};
    r.crec = r.rec;
    r.spd = 7;
    if (etc.size() > 211) r.img = etc[211];
    r.col = WHITE;
    r.fd = 1;
    const Vector2 target = l->enm[static_cast<std::size_t>(rInt(0, static_cast<std::int64_t>(l->enm.size())))].cnt;
    const float dx = absdiff(pl.cnt.x, target.x), dy = absdiff(pl.cnt.y, target.y);
    if (dx == 0 && dy == 0) {
        // A target on the hero's own centre: fly the way he faces.
        r.ro = (pl.direc ? 180.0f : 0.0f) + 90;
        r.dirX = pl.direc ? -r.spd : r.spd;
    } else {
        r.ro = angl2points(pl.cnt, target) + 90;
        if (dx > dy) {
            r.dirX = r.spd;
            r.dirY = dy / (dx / r.spd);
        } else {
            r.dirY = r.spd;
            r.dirX = dx / (dy / r.spd);
        }
        if (pl.cnt.x > target.x) r.dirX = -r.dirX;
        if (pl.cnt.y > target.y) r.dirY = -r.dirY;
    }
    if (anm.size() > 201) r.rec2 = anm[201].rec;
    const float q = r.rec.width / 4;
    r.rec3 = Rectangle{r.rec.x - q - 4 * r.dirX, r.rec.y - q - 4 * r.dirY, r.rec.width * 1.5f, r.rec.height * 1.5f};
    projPL.push_back(r);
}

}  // namespace

void makeplProjSpecial(std::int64_t weapNum, std::int64_t spec1or2) {
    std::int64_t code = 0;
    if (weapNum == 1 || weapNum == 2) {
        const xweap &w = weapNum == 1 ? pl.wp1 : pl.wp2;
        if (spec1or2 == 1) code = w.spec1;
        else if (spec1or2 == 2) code = w.spec2;
    }
    if (code == specarrows) arrowwall();
    else if (code == specrocket) rocket();
}

}  // namespace game
