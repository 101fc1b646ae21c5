// State and functions of the camp subsystem.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/records.h"

namespace game {

extern bool baseon;    // the camp is shown
extern bool exiting;   // the camp's departure animation runs
extern bool bookon, weaponshedon, storeon, apothercaryon;  // a building's screen is open
extern xbas base;               // the camp
extern Rectangle baseBordRec;   // the camp border, 1280 by 720 centred on cnt
extern std::vector<xbgi> baseBG;  // the camp's ground tiles
extern std::int64_t mushroomTimer;     // levels the mushroom patch has grown
extern std::int64_t mushroomTimerMax;  // its ripe value
extern bool storeunlocked;             // the store room is unlocked (and saved)

void makebase();  // build the camp
void drawBase();  // the camp screen (or a building's), with its input

}  // namespace game
