// The weapon-slot bar and the artifact bar.
#include "shell/game.h"

namespace game {

void drawweapslots() {}
void drawartifacts() {}

}  // namespace game
