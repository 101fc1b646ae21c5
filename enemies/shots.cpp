// The flight of enemy and boss shots.
#include "shell/game.h"

namespace game {

void upprojEn() {}

}  // namespace game
