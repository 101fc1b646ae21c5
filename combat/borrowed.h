// State the hero's update reads whose owners (the screen pass and the item timers) have not
// defined it yet. Each name keeps the type and meaning its owner gives it; the definitions in
// borrowed.cpp go as soon as the owner defines them.
#pragma once

#include <cstdint>

namespace game {

extern bool inquick;              // the cursor is over the quick-slot bar (set by the screen pass)
extern std::int32_t slugT;        // speed boon +2 runs
extern std::int32_t sodaT;        // speed boon +1 runs
extern std::int32_t pistolT;      // attack cool-down fps/10 runs

}  // namespace game
