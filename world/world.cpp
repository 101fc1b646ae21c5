// The world pass.
#include "shell/game.h"

namespace game {

std::vector<xfx> fx;

void drawcam() {}

}  // namespace game
