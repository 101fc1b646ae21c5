// State and functions of the inventory subsystem.
#pragma once

#include <cstdint>

#include "shell/records.h"

namespace game {

// ---- effect timers: frames left, each runs while above 0 ----
extern std::int32_t honeycombT, eggsT, fartT;
extern std::int32_t turtleT, teleportT, inflictT, reviveT;
extern std::int32_t intangibleT;  // the hero's step only needs to stay in a room
extern std::int32_t tvT;          // moving blocks stand still
extern std::int32_t psychedelicsT;  // floor and wall tiles show their random tints
extern bool onoff15;              // blink phase, flipped every 15 frames
extern std::int64_t maxWeapDmg;   // highest dmg among the held and stored weapons, set every tick

// ---- the long-range scope ----
extern bool scopeon;         // the scope view runs
extern std::int32_t scopeT;  // frames to hold the zoomed-out view
extern float scopeZmax;      // zoom to reach
extern float cam2Zorig;      // zoom to return to (0 before the first use)

// ---- slot cursors ----
extern std::int64_t nxQuikNum;  // first empty quick slot, or blankint
extern std::int64_t nxInvnNum;  // first empty inventory slot, or blankint

// Use the item in slot num: inven0quik1 0 the inventory, 1 the quick slots.
void useitm(std::int64_t num, std::int64_t inven0quik1);
void upquik();   // quick-slot tick
void upinven();  // inventory tick
void timers();   // the effect timers

}  // namespace game
