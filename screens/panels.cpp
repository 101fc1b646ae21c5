// Screens, panels and HUD pieces the screen-space pass calls that are still to come: each is
// drawn here once it lands.
#include "shell/game.h"

namespace game {

void drawgameover() {}
void drawendgame() {}
void drawhelp() {}

void drawOptions() {
    if (credits) drawcredits();
    else if (exit) drawexit();
    else if (loadon) drawload();
    else drawoptionspanel();
}

void drawcredits() {}
void drawexit() {}
void drawload() {}
void drawoptionspanel() {}

}  // namespace game
