// The camp hub and its buildings.
#include "shell/game.h"

namespace game {

bool baseon = false;
bool exiting = false;
bool bookon = false, weaponshedon = false, storeon = false, apothercaryon = false;
xbas base;
Rectangle baseBordRec{};
std::vector<xbgi> baseBG;
std::int64_t mushroomTimer = 0;
std::int64_t mushroomTimerMax = 0;
bool storeunlocked = false;

void makebase() {}
void drawBase() {}

}  // namespace game
