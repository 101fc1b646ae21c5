// The character screen.
#include "shell/game.h"

namespace game {

void drawcharscr() {}

}  // namespace game
