// Movement tests for the hero, the camp hero, the camp mouse, enemies and moving blocks, and
// the crate push with its slide.
#include "shell/queries.h"

#include "shell/game.h"

namespace game {

namespace {

// The displacement of a step of length s in direction direc; an unknown code does not move.
Vector2 stepv(int64_t direc, float s) {
    switch (direc) {
        case dirup: return {0, -s};
        case dirright: return {s, 0};
        case dirdown: return {0, s};
        case dirleft: return {-s, 0};
        default: return {0, 0};
    }
}

// Object tile num of the current level, or nullptr when there is no such tile.
xtile* etcTile(int64_t num) {
    x1scr* l = curLevel();
    if (l == nullptr || num < 0 || static_cast<size_t>(num) >= l->etc.size()) return nullptr;
    return &l->etc[static_cast<size_t>(num)];
}

Rectangle moved(Rectangle r, Vector2 d) { return Rectangle{r.x + d.x, r.y + d.y, r.width, r.height}; }

// The camp rule shared by the camp hero and the mouse: clear of every camp obstacle and with all
// four corners inside the camp border.
bool freeInCamp(Rectangle r) {
    for (size_t i = 0; i < base.crec.size(); i++)
        if (CheckCollisionRecs(r, base.crec[i])) return false;
    return checkRecCornersIn(r, baseBordRec);
}

}  // namespace

bool checkplayermove(int64_t direc) {
    const float s = delta + pl.spd;
    const Vector2 d = stepv(direc, s);
    if (intangibleT != 0) {
        // Intangible: walls, crates and the boss are no obstacle; only leaving every room is.
        return checkV2inRooms(Vector2{pl.cnt.x + d.x, pl.cnt.y + d.y});
    }
    const Rectangle r = moved(pl.crec, d);
    if (!checkRecWalls(r)) return false;  // the wall decides; nothing is pushed
    auto [canmove, num] = checkRecEtcSolid(r);
    if (!canmove && etcTile(num) != nullptr && etcTile(num)->nm == "crate")
        pushcrate(num, direc);  // the push never frees this step
    if (bosson && CheckCollisionRecs(r, boss.crec)) return false;
    return canmove;
}

void pushcrate(int64_t num, int64_t direc) {
    if (etcTile(num) == nullptr) return;
    xtile& c = *etcTile(num);
    const Rectangle t = moved(c.rec, stepv(direc, 2 * pl.spd));
    if (!checkRecWallsChestsEtcSolid(t, num, 1)) return;  // blocked at the far end: nothing changes
    c.moveT = 2;
    pl.push = true;
    pl.pushT = fps / 4;
    switch (direc) {
        case dirup: c.dirY = -pl.spd; break;
        case dirright: c.dirX = pl.spd; break;
        case dirdown: c.dirY = pl.spd; break;
        case dirleft: c.dirX = -pl.spd; break;
        default: break;
    }
}

void upcrateslide(int64_t num) {
    if (etcTile(num) == nullptr) return;
    xtile& c = *etcTile(num);
    if (c.moveT >= 1) {
        c.moveT--;
        // Test where the crate is going as well as where it is: a slide on both axes (a push on
        // one axis while the other still runs) must not carry the crate into a wall, a chest or
        // another crate. A blocked frame moves nothing; the slide's frames still run out.
        const Rectangle to = moved(c.rec, Vector2{c.dirX, c.dirY});
        if (checkRecWallsChestsEtcSolid(c.rec, num, 1) && checkRecWallsChestsEtcSolid(to, num, 1)) {
            c.rec = to;
            c.cnt = Vector2{c.rec.x + c.rec.width * 0.5f, c.rec.y + c.rec.height * 0.5f};
        }
    } else {
        c.dirX = 0;
        c.dirY = 0;
    }
}

bool checkplayermoveBase(int64_t direc) {
    return freeInCamp(moved(pl2.crec, stepv(direc, pl2.spd)));
}

bool checkmovemouse() {
    return freeInCamp(moved(base.mouse.rec, Vector2{base.mouse.dirX, base.mouse.dirY}));
}

bool checkMoveEnm(int64_t num) {
    const x1scr* l = curLevel();
    if (l == nullptr || num < 0 || static_cast<size_t>(num) >= l->enm.size()) return false;
    const xenm& e = l->enm[static_cast<size_t>(num)];
    const Vector2 d{e.dirX + delta, e.dirY + delta};
    if (e.nm == "bird" || e.nm == "fly" || e.nm == "balloon") {
        // These cross walls freely as long as their centre stays over some room.
        return checkV2inRooms(Vector2{e.cnt.x + d.x, e.cnt.y + d.y});
    }
    const Rectangle r = moved(e.crec, d);
    if (!e.fly && !checkRecEtcSolid(r).first) return false;
    return checkRecWalls(r);
}

bool checkmoveblok(const xtile& blok, int64_t num) {
    const Rectangle r = moved(blok.rec, Vector2{blok.dirX, blok.dirY});
    if (const x1scr* l = curLevel()) {
        for (size_t i = 0; i < l->walls.size(); i++) {
            if (static_cast<int64_t>(i) == num) continue;
            if (CheckCollisionRecs(r, l->walls[i].rec)) return false;
        }
    }
    if (!checkRecChests(r)) return false;
    if (!checkRecEtcSolid(r).first) return false;
    return !CheckCollisionRecs(r, pl.crec);
}

}  // namespace game
