// Small pieces the boss blocks share beyond the fight's rules: the atlas strips by index, a shot
// or an effect placed on a point, and enemy 0 following the boss record.
#pragma once

#include <cstddef>

#include "shell/game.h"

namespace game {

// Strip k of the atlas, or an empty strip when the atlas does not reach that far.
inline const xanim &bossanm(std::size_t k) {
    static const xanim none{};
    return k < anm.size() ? anm[k] : none;
}

// A square of side s centred on c.
inline Rectangle bosssquare(Vector2 c, float s) { return Rectangle{c.x - s / 2, c.y - s / 2, s, s}; }

// Enemy 0 takes the boss's rec, crec and cnt after the boss has moved.
inline void bosssyncenemy0() {
    x1scr *lev = curLevel();
    if (lev == nullptr || lev->enm.empty()) return;
    lev->enm[0].rec = boss.rec;
    lev->enm[0].crec = boss.crec;
    lev->enm[0].cnt = boss.cnt;
}

}  // namespace game
