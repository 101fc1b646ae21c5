// Layers of the world pass whose things are not built yet. Each is called from its place in
// drawcam and draws nothing until its turn comes.
#include "shell/game.h"

namespace game {

void drawlightning() {}

}  // namespace game
