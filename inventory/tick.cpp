// The slot tick: every frame while the hero lives, the quick slots and the inventory count their
// cool-downs down (only while the world runs), step the potion icons (also while paused, so they
// move on the character screen) and note the first empty slot.
#include "inventory/usecases.h"
#include "shell/game.h"

namespace game {

namespace {

void tickslots(std::vector<xitm> &list, std::int64_t &cursor) {
    cursor = blankint;
    for (std::size_t i = 0; i < list.size(); i++) {
        xitm &s = list[i];
        if (!pause && s.coolT > 0) s.coolT -= 1;
        if (s.nm.empty() && cursor == blankint) cursor = static_cast<std::int64_t>(i);
        const std::int64_t p = potionnum(s.nm);
        if (p >= 0 && frames % 6 == 0) {
            const std::size_t strip = static_cast<std::size_t>(5 + p);
            if (strip < anm.size()) animfwd(s.img.x, anm[strip]);
        }
    }
}

}  // namespace

void upquik() { tickslots(pl.quik, nxQuikNum); }

void upinven() {
    tickslots(pl.invn, nxInvnNum);
    maxWeapDmg = 0;
    if (!pl.wp1.nm.empty()) maxWeapDmg = pl.wp1.dmg;
    if (!pl.wp2.nm.empty() && pl.wp2.dmg > maxWeapDmg) maxWeapDmg = pl.wp2.dmg;
    // a backpack slot counts whatever its name: an emptied slot holds the zero record
    for (const xweap &w : pl.weaps) {
        if (w.dmg > maxWeapDmg) maxWeapDmg = w.dmg;
    }
}

}  // namespace game
