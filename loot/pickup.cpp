// Taking what the hero walks over: artifacts (applied, or kept in the inventory when at their
// maximum) and every other item (experience at once, the rest into a quick slot or the inventory).
#include "loot/endings.h"
#include "shell/game.h"

namespace game {

namespace {

xitm *flooritem(std::int64_t num) {
    x1scr *lev = curLevel();
    if (lev == nullptr || num < 0 || num >= static_cast<std::int64_t>(lev->itm.size())) return nullptr;
    return &lev->itm[static_cast<std::size_t>(num)];
}

// Taken: the record is cleared, and the world pass sweeps it after its walk.
void retire(xitm &it) {
    it = xitm{};
    it.off = true;
}

std::int64_t firstemptyquik() {
    for (std::size_t i = 0; i < pl.quik.size(); i++)
        if (pl.quik[i].nm.empty()) return static_cast<std::int64_t>(i);
    return blankint;
}

bool quikfree(std::int64_t k) {
    return k >= 0 && k < static_cast<std::int64_t>(pl.quik.size()) && pl.quik[static_cast<std::size_t>(k)].nm.empty();
}

// The quick route of a floor item: onto a quick stack of its name, else into the free quick slot.
bool toquik(const xitm &it) {
    auto [same, q] = checkQuikSameItm(it);
    if (same) {
        pl.quik[static_cast<std::size_t>(q)].numof += it.numof;
        return true;
    }
    if (!quikfree(nxQuikNum)) nxQuikNum = firstemptyquik();  // never write over a filled slot
    if (nxQuikNum == blankint) return false;
    pl.quik[static_cast<std::size_t>(nxQuikNum)] = it;
    nxQuikNum = firstemptyquik();
    return true;
}

// The inventory route: a quick stack of its name, an inventory stack of its name, the free slot.
bool toinvn(const xitm &it) {
    auto [sameq, q] = checkQuikSameItm(it);
    if (sameq) {
        pl.quik[static_cast<std::size_t>(q)].numof += it.numof;
        return true;
    }
    return placeinvn(it, it.numof);
}

}  // namespace

void collectart(std::int64_t num) {
    xitm *it = flooritem(num);
    if (it == nullptr || it->off) return;
    const xitm src = *it;
    ArtStackEnd end{};
    if (src.numof >= 2) {
        end = applyartstack(src, src.numof);
    } else {
        end.atmax = applyart(src.nm);
        end.count = 1;
    }
    it = flooritem(num);  // a backpack may have moved nothing here, but look again all the same
    if (it == nullptr) return;
    if (!end.atmax) {
        artapplied(src, end.count);
        retire(*it);
        return;
    }
    if (artatmax(src, end.count)) {
        retire(*flooritem(num));
    } else {
        flooritem(num)->numof = end.count;
    }
}

void collectinvn(std::int64_t num) {
    xitm *it = flooritem(num);
    if (it == nullptr || it->off) return;
    const xitm src = *it;
    if (src.nm == "xp update") {
        playfx(103);
        const std::int64_t x = 200 + rInt(0, 201);
        pl.xp += x;
        retire(*it);
        admsg(std::to_string(x) + " xp added", GREEN);
        return;
    }
    bool taken = false;
    if (!src.notquick && nxQuikNum != blankint) taken = toquik(src);
    if (!taken) taken = toinvn(src);
    if (!taken) {
        invnfullmsg();
        return;
    }
    admsg(src.numof < 2 ? "collected " + src.nm : "collected " + std::to_string(src.numof) + " " + src.nm, GREEN);
    retire(*flooritem(num));
    pack();
    playfx(1);
}

}  // namespace game
