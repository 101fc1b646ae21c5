// The book of unlocks.
#include "shell/game.h"

namespace game {

void drawBook() {}

}  // namespace game
