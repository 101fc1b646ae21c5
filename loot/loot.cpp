// Pickups, artifact effects and crate loot.
#include "shell/game.h"

namespace game {

bool batty = false;
bool rollo = false;
bool mirror = false;
bool vineRing = false;
std::int64_t basketballnum = 0;

}  // namespace game
