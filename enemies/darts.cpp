// The dart trap of a pressed dart switch.
#include "shell/game.h"

namespace game {

void makedarts(const xtile &) {}

}  // namespace game
