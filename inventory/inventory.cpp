// Slots, item use and the effect timers.
#include "shell/game.h"

namespace game {

std::int32_t honeycombT = 0, eggsT = 0, fartT = 0;
std::int32_t turtleT = 0, teleportT = 0, inflictT = 0, reviveT = 0;
std::int32_t intangibleT = 0;
std::int32_t tvT = 0;
std::int32_t psychedelicsT = 0;
bool onoff15 = false;
std::int64_t maxWeapDmg = 0;

bool scopeon = false;
std::int32_t scopeT = 0;
float scopeZmax = 0;
float cam2Zorig = 0;

std::int64_t nxQuikNum = blankint;
std::int64_t nxInvnNum = blankint;

void useitm(std::int64_t, std::int64_t) {}
void upquik() {}
void upinven() {}
void timers() {}

}  // namespace game
