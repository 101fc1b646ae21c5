// Item slots: what counts as the same item, the searches by name, the inventory cursor, and the
// helpers that compact, merge and move slots. A slot whose nm is empty is empty; emptying a slot
// writes the all-zero record.
#include "shell/game.h"

namespace game {

namespace {

std::pair<bool, std::int64_t> firstnamed(const std::vector<xitm> &list, const std::string &nm) {
    for (std::size_t i = 0; i < list.size(); i++) {
        if (list[i].nm == nm) return {true, static_cast<std::int64_t>(i)};
    }
    return {false, 0};
}

// The merge shared by the inventory and the store room. Every name's lowest slot takes the sum
// of that name's counts; its other slots are emptied where they are. The off flag marks a slot
// already merged (some pickups leave it on a slot they emptied). Empty slots match each other
// and are merged too, with nothing added.
void mergeslots(std::vector<xitm> &list) {
    const std::size_t n = list.size();
    bool twins = false;
    for (std::size_t i = 0; i < n && !twins; i++) {
        for (std::size_t j = 0; j < n; j++) {
            if (j != i && list[i].nm == list[j].nm) {
                twins = true;
                break;
            }
        }
    }
    if (!twins) return;
    for (std::size_t i = 0; i < n; i++) {
        for (std::size_t j = 0; j < n; j++) {
            if (j == i || list[i].nm != list[j].nm || list[j].off) continue;
            list[j].off = true;
            list[i].numof += list[j].numof;
            list[j].numof = 0;
            list[j].nm.clear();
        }
    }
    for (xitm &s : list) {
        if (s.off) s = xitm{};
    }
}

}  // namespace

std::pair<bool, std::int64_t> checkQuikSameItm(const xitm &itm) { return firstnamed(pl.quik, itm.nm); }
std::pair<bool, std::int64_t> checkInvnSameItm(const xitm &itm) { return firstnamed(pl.invn, itm.nm); }
std::pair<bool, std::int64_t> checkArtSameItm(const xitm &itm) { return firstnamed(pl.art, itm.nm); }

std::pair<std::int64_t, bool> foundsameart(const std::string &nm) {
    auto [found, i] = firstnamed(pl.art, nm);
    return {i, found};
}

std::pair<bool, std::int64_t> checkChestSlots() {
    const x1scr *lev = curLevel();
    if (lev == nullptr || lev->chst.empty()) return {false, 0};
    return firstnamed(lev->chst[0].itm, "");
}

bool atchest() {
    const x1scr *lev = curLevel();
    return inchest && lev != nullptr && !lev->chst.empty();
}

void findnxinvnum() {
    nxInvnNum = blankint;
    for (std::size_t i = pl.invn.size(); i-- > 0;) {
        if (pl.invn[i].nm.empty()) {
            nxInvnNum = static_cast<std::int64_t>(i);
            return;
        }
    }
}

void pack() {
    const std::vector<xitm> old = pl.invn;
    for (xitm &s : pl.invn) s = xitm{};
    std::size_t next = 0;
    for (const xitm &s : old) {
        if (!s.nm.empty()) pl.invn[next++] = s;
    }
    findnxinvnum();
}

void stack() {
    mergeslots(pl.invn);
    findnxinvnum();
}

void stackStore() { mergeslots(storeItm); }

void movequik2invn(std::int64_t num) {
    if (num < 0 || num >= static_cast<std::int64_t>(pl.quik.size())) return;
    const xitm q = pl.quik[static_cast<std::size_t>(num)];
    auto [found, same] = checkInvnSameItm(q);
    if (found) {
        pl.invn[static_cast<std::size_t>(same)].numof += q.numof;
    } else {
        // The callers refuse a move into a full inventory; should one slip through, the item
        // stays in its quick slot rather than being written nowhere.
        if (nxInvnNum < 0 || nxInvnNum >= static_cast<std::int64_t>(pl.invn.size())) return;
        pl.invn[static_cast<std::size_t>(nxInvnNum)] = q;
        findnxinvnum();
    }
    pl.quik[static_cast<std::size_t>(num)] = xitm{};
}

}  // namespace game
