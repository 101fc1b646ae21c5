// The hero's rectangles, re-derived from his centre after anything moves him.
#include "shell/game.h"

namespace game {

namespace {

void recentre(xplayer &h) {
    h.rec.x = h.cnt.x - h.rec.width / 2;
    h.rec.y = h.cnt.y - h.rec.height / 2;
    h.crec = Rectangle{h.rec.x + 4, h.rec.y, h.rec.width - 8, h.rec.height};
    h.carec.x = h.cnt.x - h.carec.width / 2;
    h.carec.y = h.cnt.y - h.carec.height / 2;

    // The perception area grows half a block on every side per point of perception (at least one).
    const float grow = b / 2 * static_cast<float>(stats.per > 1 ? stats.per : 1);
    pl.perrec = Rectangle{pl.carec.x - grow, pl.carec.y - grow, pl.carec.width + 2 * grow, pl.carec.height + 2 * grow};
}

}  // namespace

void upplayerrec() {
    // In the camp the camp hero is the one who moves.
    recentre(baseon ? pl2 : pl);
}

void herotoanchor() {
    // Always the level hero's rectangles, even with the camp open: a level about to be laid out
    // around the anchor must find him standing on it.
    pl.cnt = cnt;
    recentre(pl);
}

}  // namespace game
