// Layers of the world pass and effect behaviours whose things are not built yet. Each is called
// from its place in drawcam or in the effect passes and draws nothing until its turn comes.
#include "shell/game.h"

namespace game {

void draworbits() {}

void fxweaponendkind(std::size_t) {}
void fxoneshotkind(std::size_t) {}
void fxtimedkind(std::size_t) {}
void fxotherkind(std::size_t) {}

}  // namespace game
