// Brewing one potion or scroll at the apothecary. The screen has already found the components
// and the building's level enough; here the room for the brewed item is made sure of before a
// single component is taken, so a refusal costs nothing.
#include "shell/game.h"

namespace game {

namespace {

const char *const kMushrooms[6] = {"amethyst mushroom", "zircon mushroom", "topaz mushroom",
                                   "rubelite mushroom", "jade mushroom",   "larimar mushroom"};
const char *const kScrollParts[2] = {"scroll paper", "scroll ink"};
const char *const kNoRoom = "no more space in inventory or store room";

// One recipe list's way to brew: its room test, its placing, its components.
struct Brew {
    const std::vector<xitm> &list;
    bool (*check)(std::int64_t);
    bool (*add)(std::int64_t);
    const char *const *parts;
    std::size_t nparts;
    std::vector<std::int64_t> xitm::*counts;
};

std::string brew(const Brew &w, std::int64_t num) {
    if (num < 0 || static_cast<std::size_t>(num) >= w.list.size()) return "";
    if (!w.check(num)) {
        playfx(43);
        return kNoRoom;
    }
    const xitm r = w.list[static_cast<std::size_t>(num)];
    const std::vector<std::int64_t> &c = r.*w.counts;
    for (std::size_t i = 0; i < w.nparts && i < c.size(); i++) takeowned(w.parts[i], c[i]);
    if (!w.add(num)) return "";
    playfx(48);
    return "created " + r.nm;
}

}  // namespace

std::string makePotion(std::int64_t num) {
    return brew(Brew{potionList, checkaddpotion, addpotion, kMushrooms, 6, &xitm::costPotion}, num);
}

std::string makeScroll(std::int64_t num) {
    return brew(Brew{scrollList, checkaddscroll, addscroll, kScrollParts, 2, &xitm::costScroll}, num);
}

}  // namespace game
