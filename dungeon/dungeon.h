// State and functions of the dungeon subsystem.
#pragma once

#include "shell/records.h"

namespace game {

}  // namespace game
