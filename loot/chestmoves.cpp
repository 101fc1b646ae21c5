// Taking a slot out of the level's chest, and taking a slot out of the camp's store room.
#include "loot/endings.h"
#include "shell/game.h"

namespace game {

namespace {

xitm *chestslot(std::int64_t chestnum, std::int64_t itemnum) {
    x1scr *lev = curLevel();
    if (lev == nullptr || chestnum < 0 || chestnum >= static_cast<std::int64_t>(lev->chst.size())) return nullptr;
    std::vector<xitm> &itm = lev->chst[static_cast<std::size_t>(chestnum)].itm;
    if (itemnum < 0 || itemnum >= static_cast<std::int64_t>(itm.size())) return nullptr;
    return &itm[static_cast<std::size_t>(itemnum)];
}

bool invnslotfree(std::int64_t k) {
    return k >= 0 && k < static_cast<std::int64_t>(pl.invn.size()) && pl.invn[static_cast<std::size_t>(k)].nm.empty();
}

// Into the free inventory slot the cursor names (looked for again if it went stale).
bool tofreeinvn(const xitm &it) {
    if (nxInvnNum == blankint) return false;
    if (!invnslotfree(nxInvnNum)) findnxinvnum();
    if (!invnslotfree(nxInvnNum)) return false;
    pl.invn[static_cast<std::size_t>(nxInvnNum)] = it;
    findnxinvnum();
    return true;
}

// A plain chest item: a stack of its name in the quick slots, then in the inventory, then a free
// quick slot (not for a notquick item), then a free inventory slot.
bool chestplain(const xitm &it) {
    if (auto [same, q] = checkQuikSameItm(it); same) {
        pl.quik[static_cast<std::size_t>(q)].numof += it.numof;
        return true;
    }
    if (auto [same, i] = checkInvnSameItm(it); same) {
        pl.invn[static_cast<std::size_t>(i)].numof += it.numof;
        return true;
    }
    if (nxQuikNum != blankint && !it.notquick && nxQuikNum >= 0 &&
        nxQuikNum < static_cast<std::int64_t>(pl.quik.size()) && pl.quik[static_cast<std::size_t>(nxQuikNum)].nm.empty()) {
        pl.quik[static_cast<std::size_t>(nxQuikNum)] = it;
        return true;
    }
    return tofreeinvn(it);
}

// One artifact from a chest at its maximum: the Red message every time, then into the inventory.
// msgT stays as these steps leave it.
void chestsingleatmax(xitm &slot) {
    const xitm src = slot;
    playfx(121);
    admsg("artifact > " + src.nm + " > max", RED);
    if (!placeinvn(src, 1)) {
        invnfullmsg();
        return;
    }
    if (msgT == 0) {
        admsg("in backpack > store for next run", MAGENTA);
        msgT = fps;
    }
    slot = xitm{};
}

}  // namespace

void collectfromchest(std::int64_t chestnum, std::int64_t itemnum) {
    xitm *slot = chestslot(chestnum, itemnum);
    if (slot == nullptr || slot->nm.empty()) return;
    const xitm src = *slot;

    if (src.nm == "xp update") {
        playfx(103);
        const std::int64_t n = rInt(200, 401);
        pl.xp += n;
        *slot = xitm{};
        admsg(std::to_string(n) + " xp added", GREEN);
        return;
    }

    if (src.art && src.numof > 1) {
        const ArtStackEnd end = applyartstack(src, src.numof);
        slot = chestslot(chestnum, itemnum);
        if (!end.atmax) {
            artapplied(src, end.count);
            *slot = xitm{};
        } else if (artatmax(src, end.count)) {
            *slot = xitm{};
        } else {
            slot->numof = end.count;
        }
        return;
    }

    if (src.art) {
        const bool atmax = applyartkept(src.nm);
        slot = chestslot(chestnum, itemnum);
        if (atmax) {
            chestsingleatmax(*slot);
        } else {
            artapplied(src, 1);
            *slot = xitm{};
        }
        return;
    }

    if (!chestplain(src)) {
        invnfullmsg();
        return;
    }
    admsg("collected " + src.nm, MAGENTA);
    *slot = xitm{};
    playfx(7);
}

bool movestoreitm(std::int64_t num) {
    if (num < 0 || num >= static_cast<std::int64_t>(storeItm.size())) return false;
    const xitm src = storeItm[static_cast<std::size_t>(num)];
    if (src.nm.empty()) return false;
    bool moved = false;

    if (src.art && src.numof > 1) {
        const ArtStackEnd end = applyartstack(src, src.numof);
        xitm &slot = storeItm[static_cast<std::size_t>(num)];
        if (!end.atmax) {
            artapplied(src, end.count);
            slot = xitm{};
            moved = true;
        } else if (artatmax(src, end.count)) {
            slot = xitm{};
            moved = true;
        } else {
            slot.numof = end.count;
        }
    } else {
        // Same name in the inventory first; the walk remembers the first empty slot on its way.
        std::int64_t firstempty = blankint;
        for (std::size_t i = 0; i < pl.invn.size() && !moved; i++) {
            if (pl.invn[i].nm == src.nm) {
                pl.invn[i].numof += src.numof;
                moved = true;
            } else if (firstempty == blankint && pl.invn[i].nm.empty()) {
                firstempty = static_cast<std::int64_t>(i);
            }
        }
        const bool quickable = !src.notquick && !src.art;
        for (std::size_t q = 0; q < pl.quik.size() && !moved && quickable; q++) {
            if (pl.quik[q].nm == src.nm) {
                pl.quik[q].numof += src.numof;
                moved = true;
            }
        }
        for (std::size_t q = 0; q < pl.quik.size() && !moved && quickable; q++) {
            if (pl.quik[q].nm.empty()) {
                pl.quik[q] = src;
                moved = true;
            }
        }
        if (!moved && firstempty != blankint) {
            pl.invn[static_cast<std::size_t>(firstempty)] = src;
            moved = true;
        }
        if (moved) storeItm[static_cast<std::size_t>(num)] = xitm{};
    }

    upInvenClearArt();
    return moved;
}

}  // namespace game
