// The teleports: home to the camp, or to the centre of the level (room 0, round cnt). They are
// started by scrolls, the teleporter tile, a switch and the end of intangibility, and arrive when
// teleportT ends.
#include <algorithm>

#include "inventory/devices.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr std::int64_t campheal = 2;

Rectangle centredon(Rectangle r, Vector2 c) { return Rectangle{c.x - r.width / 2, c.y - r.height / 2, r.width, r.height}; }

bool musicloaded(std::int64_t k) { return k >= 0 && k < static_cast<std::int64_t>(music.size()); }

// The camp track, asked for whether or not the music option is on: the update pass only feeds
// the stream while it is.
void camptrack() {
    if (musicloaded(currentMusic)) StopMusicStream(music[static_cast<std::size_t>(currentMusic)]);
    currentMusic = musiccamp;
    if (musicloaded(currentMusic)) PlayMusicStream(music[static_cast<std::size_t>(currentMusic)]);
}

// The level stays as it is, paused, with the hero where he stood; the camp shows from the next
// frame.
void gohome() {
    pause = true;
    baseon = true;
    telBase = false;
    if (pl.hp < pl.hpmax) {
        pl.hp = std::min(pl.hp + campheal, pl.hpmax);
        admsg("+2 hp @ camp", GREEN);
    }
    camptrack();
    if (vineRing) {
        for (xitm &a : pl.art)
            if (a.nm == "ring of vine") a.off = false;
    }
    if (batty) {
        batcomp.cnt = cnt;
        batcomp.rec = centredon(batcomp.rec, cnt);
        batcomp.moveChangeT = fps * 3;
    }
    if (rollo) {
        rollocomp.cnt = cnt;
        rollocomp.rec = centredon(rollocomp.rec, cnt);
    }
}

}  // namespace

void teleportend() {
    if (telBase) gohome();
    if (telCntr) {
        // The rectangles are the hero's even when the camp branch above has just opened the camp.
        herotoanchor();
        telCntr = false;
    }
}

void intangibleend() {
    telCntr = true;
    teleportT = fps / 2;
}

}  // namespace game
