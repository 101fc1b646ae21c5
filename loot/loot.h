// State and functions of the loot subsystem.
#pragma once

#include "shell/records.h"

namespace game {

}  // namespace game
