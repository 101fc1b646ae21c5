// State and functions of the loot subsystem.
#pragma once

#include <cstdint>

#include "shell/records.h"

namespace game {

extern bool batty;                   // the bat companion artifact is owned
extern bool rollo;                   // the rolling companion artifact is owned
extern bool vineRing;                // the ring of vine artifact is owned
extern std::int64_t basketballnum;   // extra wall bounces of every shot

}  // namespace game
