// The two passes over the level's object tiles. The first, under the walls, handles the exit
// stairs, rocks, switches, traps and water and sweeps retired tiles; the second, over the walls,
// handles the teleporter, bear traps and landmines and never sweeps. Only tiles in view are
// handled, so a device out of view is frozen. The list length is read again at every step, since
// the first pass's sweep shortens it; nothing these passes run adds a tile to it.
#include <algorithm>

#include "shell/game.h"
#include "world/devices.h"

namespace game {

std::size_t etcPassStart = 0;

void sweeptiles() {
    x1scr *lev = curLevel();
    if (lev == nullptr) return;
    std::size_t gone = 0;
    for (std::size_t i = 0; i < etcPassStart && i < lev->etc.size(); i++)
        if (lev->etc[i].off) gone++;
    rem(remkindetc);
    etcPassStart -= std::min(gone, etcPassStart);
}

void drawetcfirst() {
    for (std::size_t i = 0;; i++) {
        x1scr *lev = curLevel();
        if (lev == nullptr || i >= lev->etc.size()) return;
        const xtile &t = lev->etc[i];
        if (!CheckCollisionRecs(t.rec, drawRec)) continue;
        if (t.off) {
            sweeptiles();  // the next tile moves into this index and waits for the next frame
            continue;
        }
        const std::string &nm = t.nm;
        if (nm == "stairs") {
            // The level was replaced: nothing of the old list may be read again.
            if (drawstairs(i)) return;
        } else if (nm == "rock") {
            drawrock(i);
        } else if (nm == "switch") {
            drawswitch(i);
        } else if (nm == "flametrap") {
            drawflametrap(i);
        } else if (nm == "spiketrap") {
            drawspiketrap(i);
        } else if (nm == "water") {
            drawwater(i);
        }
    }
}

void drawetcsecond() {
    for (std::size_t i = 0;; i++) {
        x1scr *lev = curLevel();
        if (lev == nullptr || i >= lev->etc.size()) return;
        const xtile &t = lev->etc[i];
        if (t.off || !CheckCollisionRecs(t.rec, drawRec)) continue;
        if (t.nm == "teleporter") {
            drawteleporter(i);
        } else if (t.nm == "beartrap") {
            drawbeartrap(i);
        } else if (t.nm == "landmine") {
            drawlandmine(i);
        }
    }
}

}  // namespace game
