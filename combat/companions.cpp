// The two companions of the boss items: the rolling one bounces off walls, the bat drifts over
// them inside the rooms. In a level both keep near the hero and fire four shots at a steady
// beat; in the camp they only wander about the view.
#include "shell/game.h"

namespace game {

namespace {

Rectangle centredon(Rectangle r, Vector2 c) { return Rectangle{c.x - r.width / 2, c.y - r.height / 2, r.width, r.height}; }
Rectangle shrunk(Rectangle r, float by) { return Rectangle{r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }
Rectangle stripRec(std::size_t k) { return k < anm.size() ? anm[k].rec : Rectangle{}; }

struct Volley {
    const char *nm;
    std::int64_t dmg;
    float spd;
    float inset;  // the hit box lies this far inside the body on every side
    std::size_t strip;
    float dir[4][3];  // dirX, dirY, ro of the four shots, in order of appending
};
constexpr Volley kRolloVolley{"rolloProj", 1, 5, b / 8, 155, {{5, 5, 0}, {-5, 5, 0}, {5, -5, 0}, {-5, -5, 0}}};
constexpr Volley kBatVolley{"battyProj", 2, 3, b / 4, 147, {{0, -3, -90}, {0, 3, 90}, {-3, 0, 180}, {3, 0, 0}}};

void volley(const Volley &v, Vector2 from) {
    for (const auto &d : v.dir) {
        xweap s{};
        s.nm = v.nm;
        s.dmg = v.dmg;
        s.spd = v.spd;
        s.rec = Rectangle{from.x - b / 2, from.y - b / 2, b, b};
        s.crec = shrunk(s.rec, v.inset);
        s.img = stripRec(v.strip);
        s.dirX = d[0];
        s.dirY = d[1];
        s.ro = d[2];
        projPL.push_back(s);
    }
}

// Counts the beat down; on the step from 2 to 1 the four shots go and the beat starts again.
void volleytimer(xenm &c, const Volley &v, std::int32_t period, Vector2 from) {
    if (c.atkT <= 0) return;
    c.atkT -= 1;
    if (c.atkT != 1) return;
    volley(v, from);
    c.atkT = period;
}

// Every half second an axis on which the hero is more than five blocks away points at him.
void steer(xenm &c) {
    if (frames % 30 != 0) return;
    if (absdiff(pl.cnt.x, c.cnt.x) > b5) c.dirX = pl.cnt.x > c.cnt.x ? c.spd : -c.spd;
    if (absdiff(pl.cnt.y, c.cnt.y) > b5) c.dirY = pl.cnt.y > c.cnt.y ? c.spd : -c.spd;
}

// The rolling companion turns back on both axes, each draw away from the way it went, until one
// axis is brisk enough. A companion without speed cannot be brisk: it stops trying.
void turnaway(xenm &c) {
    const float s = c.spd;
    for (int k = 0; k < 100; k++) {
        c.dirX = c.dirX > 0 ? rF32(-s, -s / 4) : rF32(s / 4, s);
        c.dirY = c.dirY > 0 ? rF32(-s, -s / 4) : rF32(s / 4, s);
        if (getabs(c.dirY) > s / 3 || getabs(c.dirX) > s / 3) return;
    }
}

bool inobstacle(Vector2 v) {
    for (const Rectangle &r : base.crec)
        if (CheckCollisionPointRec(v, r)) return true;
    return false;
}

bool inroom(Vector2 v) {
    const x1scr *lev = curLevel();
    if (lev == nullptr) return false;
    for (const Rectangle &r : lev->recs)
        if (CheckCollisionPointRec(v, r)) return true;
    return false;
}

void batwander(xenm &c) {
    if (c.moveChangeT < 1) {
        c.moveChangeT = fps * static_cast<std::int32_t>(1 + rInt(0, 3));
        c.dirX = rF32(-c.spd, c.spd);
        c.dirY = rF32(-c.spd, c.spd);
    } else {
        c.moveChangeT -= 1;
    }
    c.lr = !(c.dirX > 0);
}

// The bat's step when allowed, else a fresh random step and it stays.
void batmove(xenm &c, bool allowed) {
    if (allowed) {
        c.cnt.x += c.dirX + delta;
        c.cnt.y += c.dirY + delta;
        c.rec = centredon(c.rec, c.cnt);
    } else {
        c.dirX = rF32(-c.spd, c.spd);
        c.dirY = rF32(-c.spd, c.spd);
    }
}

}  // namespace

void uprollo() {
    xenm &c = rollocomp;
    if (baseon) {
        const Vector2 next{c.cnt.x + c.dirX, c.cnt.y + c.dirY};
        if (CheckCollisionPointRec(next, screenBordRec) && !inobstacle(next)) {
            c.cnt = next;
            c.rec = centredon(c.rec, c.cnt);
        } else {
            turnaway(c);
        }
        c.lr = !(c.dirX > 0);
        return;
    }
    volleytimer(c, kRolloVolley, 3 * fps, c.cnt);
    const Rectangle to{c.rec.x + c.dirX, c.rec.y + c.dirY, c.rec.width, c.rec.height};
    if (checkRecWalls(to) && checkRecSolid(to)) {
        c.rec = to;
        c.cnt = makecnt(c.rec);
    } else {
        turnaway(c);
    }
    c.lr = !(c.dirX > 0);
    steer(c);
}

void upbatty() {
    xenm &c = batcomp;
    if (baseon) {
        batwander(c);
        batmove(c, CheckCollisionPointRec(Vector2{c.cnt.x + c.dirX, c.cnt.y + c.dirY}, screenBordRec));
        return;
    }
    volleytimer(c, kBatVolley, 7 * fps, makecnt(c.rec));
    batwander(c);
    batmove(c, inroom(Vector2{c.cnt.x + c.dirX, c.cnt.y + c.dirY}));
    steer(c);
}

}  // namespace game
