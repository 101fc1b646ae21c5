// The hero's and the boss's state on the screen: boss banner, effect icons, hearts and mana, the
// television caption.
#include "shell/game.h"

namespace game {

void drawbossbanner() {}
void draweffecticons() {}
void drawhearts() {}
void drawtvcaption() {}

}  // namespace game
