// The info panel's body: the picture, name and description lines of an item or a weapon.
#include "shell/game.h"

namespace game {

void drawinfobody(const xitm *, const xweap *) {}

}  // namespace game
