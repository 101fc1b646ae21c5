// The eight scrolls. Their spells come with the next inventory step; until then reading one is
// held back and the scroll stays in its slot, so no scroll is lost to the silent default case.
#include "inventory/usecases.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr const char *scrollnames[] = {
    "scroll of poison gas", "scroll of frogs", "scroll of intangibility", "scroll of detection",
    "scroll of home",       "scroll of beginning", "scroll of inflict",    "scroll of power",
};

}  // namespace

UseOutcome usescroll(std::vector<xitm> &list, std::size_t num) {
    for (const char *nm : scrollnames) {
        if (list[num].nm == nm) return UseOutcome{true, false, false};  // waits for the spells
    }
    return UseOutcome{};
}

}  // namespace game
