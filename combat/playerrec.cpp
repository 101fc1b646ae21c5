// The hero's rectangles, re-derived from his centre after anything moves him.
#include "shell/game.h"

namespace game {

void upplayerrec() {
    // In the camp the camp hero is the one who moves.
    xplayer &h = baseon ? pl2 : pl;
    h.rec.x = h.cnt.x - h.rec.width / 2;
    h.rec.y = h.cnt.y - h.rec.height / 2;
    h.crec = Rectangle{h.rec.x + 4, h.rec.y, h.rec.width - 8, h.rec.height};
    h.carec.x = h.cnt.x - h.carec.width / 2;
    h.carec.y = h.cnt.y - h.carec.height / 2;

    // The perception area grows half a block on every side per point of perception (at least one).
    const float grow = b / 2 * static_cast<float>(stats.per > 1 ? stats.per : 1);
    pl.perrec = Rectangle{pl.carec.x - grow, pl.carec.y - grow, pl.carec.width + 2 * grow, pl.carec.height + 2 * grow};
}

}  // namespace game
