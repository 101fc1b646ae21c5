// The special levels and the level's enemies: filled in by the builders of the boss level, the
// treasure room and the enemy placement.
#include "shell/game.h"

namespace game {


}  // namespace game
