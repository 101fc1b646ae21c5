// State and functions of the world subsystem.
#pragma once

#include <vector>

#include "shell/records.h"

namespace game {

// The live effects of the level, in the order they were added. Emptied when a level is built.
extern std::vector<xfx> fx;

// The world pass: draws the current level under cam2 and runs its per-frame rules.
// Does nothing while the world is paused.
void drawcam();

// The hero's shots layer of the world pass: their flight update, then every shot in view drawn
// in its kind's look.
void drawHeroShots();

}  // namespace game
