// The inventory's own state: the effect timers, the scope, the slot cursors.
#include "shell/game.h"

namespace game {

std::int32_t honeycombT = 0, eggsT = 0, fartT = 0;
std::int32_t turtleT = 0, teleportT = 0, inflictT = 0, reviveT = 0;
std::int32_t intangibleT = 0;
std::int32_t tvT = 0;
bool onoff15 = false;
std::int64_t maxWeapDmg = 0;

// A boost item whose row is tested is refused while its timer here is not 0; the watch and the
// scope restart theirs on every use.
std::int32_t saltT = 0, sodaT = 0, bootsT = 0, watchT = 0, pistolT = 0, lollipopT = 0, steroidsT = 0;
std::int32_t icecreamT = 0, icelollyT = 0, gasT = 0, bloodT = 0, orangeT = 0, psychedelicsT = 0, slugT = 0;
std::int64_t shrimpnum = 0;

// Each device reloads its own timer when it fires; the gas mask reloads to fps * 8 minus fps per
// mask, so two masks give six seconds.
std::int32_t landmineT = 0, pyroballT = 0, spinnaT = 0, spinnaT2 = 0, mrfrisbeeT = 0, icecrystalT = 0, gasmaskT = 0;
std::int32_t flamingoT = 0, cloakT = 0, beetrootT = 0, frisbeeT = 0, purplerainT = 0, teslaT = 0, quailT = 0,
             beartrapT = 0;
std::int32_t powerT = 0;
bool telBase = false;
bool telCntr = false;

bool scopeon = false;
std::int32_t scopeT = 0;
float scopeZmax = 0;
// Taken from cam2.zoom on each scope use, while scopeZmax becomes that zoom minus 2, never below
// 0.5: a zoom of 2 gives 0.5.
float cam2Zorig = 0;

std::int64_t nxQuikNum = 0;  // replaced by the first tick
// Once a brewed item fills this slot, findnxinvnum picks the next one.
std::int64_t nxInvnNum = 0;

}  // namespace game
