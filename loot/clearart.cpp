// Artifacts lying in the inventory (kept there at their maximum, or just taken from the store
// room) are applied once they are below it; the others stay where they are.
#include "loot/endings.h"
#include "shell/game.h"

namespace game {

namespace {

// Slot i's artifact is at its maximum: announced every time, then merged into another slot of its
// name or left where it is.
void keptatmax(std::size_t i) {
    const xitm src = pl.invn[i];
    playfx(121);
    admsg("artifact > " + src.nm + " > max", RED);
    for (std::size_t j = 0; j < pl.invn.size(); j++) {
        if (j == i || pl.invn[j].nm != src.nm) continue;
        pl.invn[j].numof += src.numof;
        if (msgT == 0) {
            admsg("in backpack > store for next run", MAGENTA);
            msgT = fps;
        }
        pl.invn[i] = xitm{};
        return;
    }
    if (msgT == 0) {
        if (nxInvnNum != blankint) admsg("in backpack > store for next run", MAGENTA);
        else admsg("inventory full > drop, stack or use", RED);
        msgT = fps;
    }
}

}  // namespace

void upInvenClearArt() {
    // The length is read again at every step: a backpack applied on the way adds a slot.
    for (std::size_t i = 0; i < pl.invn.size(); i++) {
        if (!pl.invn[i].art) continue;
        const xitm src = pl.invn[i];
        if (src.numof > 1) {
            // A kept stack takes what still fits by the stack rules; the rest stays in its slot.
            const ArtStackEnd end = applyartstack(src, src.numof);
            if (!end.atmax) {
                recordart(src, end.count);
                admsg("collected artifact " + src.nm, MAGENTA);
                pl.invn[i] = xitm{};
                continue;
            }
            pl.invn[i].numof = end.count;
            if (end.count < src.numof) admsg("collected artifact " + src.nm, MAGENTA);
            keptatmax(i);
            continue;
        }
        if (applyartkept(src.nm)) {
            keptatmax(i);
            continue;
        }
        recordart(src, 1);
        admsg("collected artifact " + src.nm, MAGENTA);
        pl.invn[i] = xitm{};
    }
}

}  // namespace game
