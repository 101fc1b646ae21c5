// Small helpers the later boss kinds share: their atlas strips, the squares their shots fill, and
// a fresh random heading at the boss's own speed.
#pragma once

#include "enemies/boss.h"
#include "shell/game.h"

namespace game {

// An atlas strip by index; an empty strip when the atlas lacks it, so a missing entry draws
// nothing rather than reading past the table.
inline xanim bossstrip(std::size_t k) { return k < anm.size() ? anm[k] : xanim{}; }

// The first cell of a strip (its X, not the live cell some shared strips keep in rec.x).
inline Rectangle bossframe0(std::size_t k) {
    const xanim a = bossstrip(k);
    return Rectangle{a.X, a.rec.y, a.W, a.rec.height};
}

// A square of a side centred on a point.
inline Rectangle squareon(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }

// The middle half of a square: its hit box when a shot is hit only by its core.
inline Rectangle middlehalf(Rectangle r) {
    return Rectangle{r.x + r.width / 4, r.y + r.height / 4, r.width / 2, r.height / 2};
}

// A new random heading: each axis uniform in [-spd, spd), x drawn first.
inline void bossnewheading() {
    boss.dirX = rF32(-boss.spd, boss.spd);
    boss.dirY = rF32(-boss.spd, boss.spd);
}

// Sets the step from an aim at the hero.
inline void bossheadathero(float s) {
    const Vector2 v = bossaim(s);
    boss.dirX = v.x;
    boss.dirY = v.y;
}

}  // namespace game
