// Small pieces the boss blocks share beyond the fight's rules: the atlas strips by index, a shot
// or an effect placed on a point, headings, and enemy 0 following the boss record.
#pragma once

#include <cstddef>

#include "enemies/boss.h"
#include "shell/game.h"

namespace game {

// Strip k of the atlas, or an empty strip when the atlas does not reach that far, so a missing
// entry draws nothing rather than reading past the table.
inline const xanim &bossanm(std::size_t k) {
    static const xanim none{};
    return k < anm.size() ? anm[k] : none;
}

// The first cell of a strip (its X, not the live cell some shared strips keep in rec.x).
inline Rectangle bossframe0(std::size_t k) {
    const xanim &a = bossanm(k);
    return Rectangle{a.X, a.rec.y, a.W, a.rec.height};
}

// A square of side s centred on c.
inline Rectangle bosssquare(Vector2 c, float s) { return Rectangle{c.x - s / 2, c.y - s / 2, s, s}; }

// The middle half of a square: its hit box when a shot is hit only by its core.
inline Rectangle middlehalf(Rectangle r) {
    return Rectangle{r.x + r.width / 4, r.y + r.height / 4, r.width / 2, r.height / 2};
}

// Enemy 0 takes the boss's rec, crec and cnt after the boss has moved.
inline void bosssyncenemy0() {
    x1scr *lev = curLevel();
    if (lev == nullptr || lev->enm.empty()) return;
    lev->enm[0].rec = boss.rec;
    lev->enm[0].crec = boss.crec;
    lev->enm[0].cnt = boss.cnt;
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
