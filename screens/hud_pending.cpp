// The HUD pieces and the character screen, drawn here once they land.
#include "shell/game.h"

namespace game {

void drawcharscr() {}

void drawbossbanner() {}
void draweffecticons() {}
void drawhearts() {}
void drawtvcaption() {}
void drawquickslots() {}
void drawweapslots() {}
void drawartifacts() {}

}  // namespace game
