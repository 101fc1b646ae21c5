// The seven items that put something into the world: bomb, turrets, beetroot rain, bees, tornado
// and chicken. They come with the next inventory step; until then using one is held back and the
// item stays in its slot, so none is lost to the silent default case.
#include "inventory/usecases.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr const char *spawnnames[] = {
    "bomb", "ladybug", "popcorn", "beetroot", "honeycomb", "quail egg", "fried eggs",
};

}  // namespace

UseOutcome usespawn(std::vector<xitm> &list, std::size_t num) {
    for (const char *nm : spawnnames) {
        if (list[num].nm == nm) return UseOutcome{true, false, false};  // waits for the spawners
    }
    return UseOutcome{};
}

}  // namespace game
