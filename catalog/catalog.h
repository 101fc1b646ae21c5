// State and functions of the catalog subsystem: the weapon, item and enemy catalogues, the
// hidden-item and crate pools, the potion and scroll recipe lists, and the hero's creation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/records.h"

namespace game {

// ---- catalogues (built once at start-up, indexed by fixed numbers) ----
extern std::vector<xweap> weap;        // 19 weapon kinds, index == weapListNum
extern std::vector<xitm> itmlist;      // 131 item kinds, index == listNum
extern std::vector<xitm> invisItm;     // the 32 items a level may hide
extern std::int64_t crateItmLen;       // catalogue entries that can ever drop from crates (109)
extern std::vector<xitm> crateitm;     // unlocked entries that may drop from crates
extern std::vector<xenm> enmlist;      // 25 enemy kinds
extern std::vector<xitm> potionList;   // 18 potion recipes (six mushroom counts each)
extern std::vector<xitm> scrollList;   // 8 scroll recipes (paper, ink)
extern xstats stats;                   // the hero's attributes

// ---- the hero: created here, but owned by the subsystems named ----
extern xplayer pl;                     // the hero (hero combat owns him; makeplayer creates him)
extern xplayer pl2;                    // the camp hero (the camp owns him; makeplayer derives him)
extern std::int64_t prevplayHP;        // hp left by the last hit (damage rules own it; makeplayer sets it)

// Special codes a weapon upgrade gives (spec1 at level 5, spec2 at level 6); 0 is none.
inline constexpr std::int64_t speclightning = 1;      // shots may start a chain lightning
inline constexpr std::int64_t specarrows = 2;         // chance of a wall of projectiles
inline constexpr std::int64_t specfireworks = 3;      // crates hit burst into fireworks
inline constexpr std::int64_t specturret = 4;         // kills may drop a turret
inline constexpr std::int64_t specbomb = 5;           // kills may drop a bomb
inline constexpr std::int64_t specrocket = 6;         // chance of a rocket at a random enemy
inline constexpr std::int64_t specattackspeed = 7;    // attack cool-down fps/8
inline constexpr std::int64_t specpotion = 8;         // kills may drop a potion
inline constexpr std::int64_t specdoublexp = 9;       // kills count twice in xp
inline constexpr std::int64_t specringoffire = 10;    // kills may start a ring of fire
inline constexpr std::int64_t specsludgegeyser = 11;  // kills may start sludge geysers

// What the weapon shed says a special adds (" +chain lightning"), and what the character
// screen appends to the damage line (" +lightning"). Empty for 0 or any other non-special.
std::string specShedText(std::int64_t code);
std::string specInfoText(std::int64_t code);

// Builders. The three catalogue builders fill their lists once per process; calling one again
// changes nothing, so every copy of an entry keeps the values drawn the first time.
void makeweaponsINTIIAL();
void makeitemsINITAL();
void makeenemiesINITIAL();
// Creates the hero at the world anchor and derives the camp hero from him. Starts from a
// cleared hero record, so repeated calls never double his strips or slots.
void makeplayer();
// Rebuild the crate pool from the unlocked entries of itmlist, in catalogue order.
void upunlocks();
// Replace the recipe lists with fresh copies of the catalogue's potions and scrolls.
void makePotionList();
void makeScrollList();

}  // namespace game
