// The quick-slot bar.
#include "shell/game.h"

namespace game {

bool inquick = false;

void drawquickslots() {}

}  // namespace game
