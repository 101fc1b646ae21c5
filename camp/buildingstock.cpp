// What the weapon shed and the apothecary spend: ore, mushrooms, paper and ink held in the store
// room and the inventory. Quick slots never count and are never charged.
#include "shell/game.h"

namespace game {

namespace {

std::int64_t countin(const std::vector<xitm> &slots, const std::string &nm) {
    std::int64_t n = 0;
    for (const xitm &it : slots)
        if (it.nm == nm) n += it.numof;
    return n;
}

// Takes up to n from the lowest slots first; a slot that gives all it holds is emptied and keeps
// its place in the list. Returns what is still owed.
std::int64_t takefrom(std::vector<xitm> &slots, const std::string &nm, std::int64_t n) {
    for (std::size_t k = 0; k < slots.size() && n > 0; k++) {
        if (slots[k].nm != nm) continue;
        if (n < slots[k].numof) {
            slots[k].numof -= n;
            return 0;
        }
        n -= slots[k].numof;
        slots[k] = xitm{};
    }
    return n;
}

}  // namespace

std::int64_t ownedcount(const std::string &nm) { return countin(storeItm, nm) + countin(pl.invn, nm); }

std::int64_t takeowned(const std::string &nm, std::int64_t n) {
    if (nm.empty() || n <= 0) return 0;
    return takefrom(pl.invn, nm, takefrom(storeItm, nm, n));
}

}  // namespace game
