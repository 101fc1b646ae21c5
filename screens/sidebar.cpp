// The unshaded pass on top of the frame: sidebar, minimap and the character screen's hints.
#include "shell/game.h"

namespace game {

void drawnoRender() {}

}  // namespace game
