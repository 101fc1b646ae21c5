// The end actions the timer pass runs: the teleports and the periodic devices of artifacts, boss
// items and the fart gas. Not for other subsystems: they start the timers, the pass fires these.
#pragma once

#include <cstdint>

namespace game {

// ---- the teleports ----
void teleportend();    // a pending teleport arrives: to the camp, then to the level centre
void intangibleend();  // the hero becomes solid again and is sent to the level centre

// ---- the devices, each fired by its own timer (or by the frame counter) ----
void droplandmine();     // a landmine under the hero, unless one already lies there
void firepyroball();     // a ring of eight fireballs
void startspin();        // the spin attack begins
void throwdiscs();       // one to three discs
void dropicecrystal();   // an ice crystal round the hero
void fart();             // a fart away from the cursor
void gasmaskcloud();     // a poison cloud, unless too many float about
void flamingoflame();    // a flame under a walking hero
void throwknives();      // one knife per throwing knife owned, at most eight
void toxicsludge();      // a splat of sludge round the hero
void dropbeartrap();     // a bear trap under the hero, unless one already lies there

// The reloads, in frames.
std::int32_t gasmaskperiod();
std::int32_t flamingoperiod();  // 0 while no flamingo is owned: the device stays still
std::int32_t beartrapperiod();

}  // namespace game
