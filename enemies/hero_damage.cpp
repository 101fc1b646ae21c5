// Damage to the hero from enemies, their shots and their ground effects.
#include "shell/game.h"

namespace game {

void hitPL(std::int64_t) {}
void hitPLEnProj(std::int64_t) {}

}  // namespace game
