// State and functions of the loot subsystem.
#pragma once

#include <cstdint>

#include "shell/records.h"

namespace game {

extern bool batty;                   // the bat companion artifact is owned
extern bool rollo;                   // the rolling companion artifact is owned
extern bool vineRing;                // the ring of vine artifact is owned
extern std::int64_t basketballnum;   // extra wall bounces of every shot
extern std::int32_t candycanenum;    // candy canes owned: above 4 the attack cool-down is fps/candycanenum
extern std::int64_t beltnum;         // belts of whipping owned
extern bool mirror;                  // every hero shot gets a mirrored copy
extern bool twin;                    // every hero shot gets a reversed copy
extern bool drillon;                 // a hero shot breaks a crate at once
extern bool feather;                 // spike traps do no harm
extern bool umbrella;                // puddles do not make the hero damp
extern bool toaster;                 // a wetting sends out a shock wave
extern std::int64_t lightbulbnum;    // light bulbs owned: the stunning circle around the hero
extern std::int64_t ovenglovenum;    // oven gloves owned: a roll of 1-6 at most this saves a burn

}  // namespace game
