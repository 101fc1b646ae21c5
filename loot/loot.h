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
extern bool feather;                 // spikes do not hurt the hero
extern bool noodles;                 // floor items creep toward the hero

// Taking things: floor item num of the current level (an artifact, or any other item), slot
// itemnum of chest chestnum, and breaking crate num of the level's object tiles (the caller
// retires the crate afterwards).
void collectart(std::int64_t num);
void collectinvn(std::int64_t num);
void collectfromchest(std::int64_t chestnum, std::int64_t itemnum);
void destroycrate(std::int64_t num);

}  // namespace game
