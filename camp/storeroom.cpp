// The store room.
#include "shell/game.h"

namespace game {

bool inMenuOn2 = false;

void drawStore() {}

}  // namespace game
