// Placing a potion or scroll brewed at the camp: the quick bar first, then the inventory, then,
// once it is unlocked, the store room. In each place a stack of the same item is preferred to a
// free slot. The apothecary asks first and takes the ingredients only on a yes.
#include "shell/game.h"

namespace game {

namespace {

bool inlist(std::int64_t i, const std::vector<xitm> &list) {
    return i >= 0 && i < static_cast<std::int64_t>(list.size());
}

// Places one unit of r, or with place false only says whether it could.
bool placecrafted(const xitm &r, bool place) {
    if (auto [found, i] = checkQuikSameItm(r); found) {
        if (place) pl.quik[static_cast<std::size_t>(i)].numof += 1;
        return true;
    }
    if (nxQuikNum != blankint && inlist(nxQuikNum, pl.quik)) {
        if (place) pl.quik[static_cast<std::size_t>(nxQuikNum)] = r;
        return true;
    }
    if (auto [found, i] = checkInvnSameItm(r); found) {
        if (place) pl.invn[static_cast<std::size_t>(i)].numof += 1;
        return true;
    }
    if (nxInvnNum != blankint && inlist(nxInvnNum, pl.invn)) {
        if (place) {
            pl.invn[static_cast<std::size_t>(nxInvnNum)] = r;
            findnxinvnum();
        }
        return true;
    }
    if (!storeunlocked) return false;
    for (xitm &s : storeItm) {
        if (s.nm == r.nm) {
            if (place) s.numof += 1;
            return true;
        }
    }
    for (xitm &s : storeItm) {
        if (s.nm.empty()) {
            if (place) s = r;
            return true;
        }
    }
    return false;
}

bool craft(const std::vector<xitm> &list, std::int64_t num, bool place) {
    if (!inlist(num, list)) return false;
    return placecrafted(list[static_cast<std::size_t>(num)], place);
}

}  // namespace

bool checkaddpotion(std::int64_t num) { return craft(potionList, num, false); }
bool addpotion(std::int64_t num) { return craft(potionList, num, true); }
bool checkaddscroll(std::int64_t num) { return craft(scrollList, num, false); }
bool addscroll(std::int64_t num) { return craft(scrollList, num, true); }

}  // namespace game
