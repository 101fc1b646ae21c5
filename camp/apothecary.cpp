// The apothecary.
#include "shell/game.h"

namespace game {

void drawApoth() {}

}  // namespace game
