// The cases of item use, shared by the files that hold them. Not for other subsystems.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/records.h"

namespace game {

// What one case of item use did with the item in slot list[num].
struct UseOutcome {
    bool handled = false;  // the name has a case here
    bool remove = false;   // the use went through: the item is used up, unless it is reusable
    bool audnum = false;   // the generic use sound plays at the end
};

// Each returns handled false for a name it has no case for. The slot is list[num]; the cases
// write its coolT only, and only for the reusable items.
UseOutcome usepotion(std::vector<xitm> &list, std::size_t num);
UseOutcome useboost(std::vector<xitm> &list, std::size_t num);
UseOutcome usescroll(std::vector<xitm> &list, std::size_t num);
UseOutcome usespawn(std::vector<xitm> &list, std::size_t num);

// The marker on the hero of a potion or a scroll used: effect nm showing animation strip `strip`.
void usemarker(const char *nm, std::size_t strip);

// A refused use: the refusal sound and one message in Red.
UseOutcome refuseuse(const char *txt);

// The index 0..17 of a potion in the catalogue (its icon is strip 5 + index), or -1.
std::int64_t potionnum(const std::string &nm);
// The cool-down a reusable item puts on its slot, or 0 for an item that is used up.
std::int32_t reusablecool(const std::string &nm);

}  // namespace game
