// What an enemy leaves behind when it dies.
#include "shell/game.h"

namespace game {

void makeEnDeathFx(std::int64_t) {}

}  // namespace game
