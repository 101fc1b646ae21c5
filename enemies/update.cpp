// The per-frame update of the level's enemies.
#include "shell/game.h"

namespace game {

void upenm() {}

}  // namespace game
