// State and functions of the game shell: frame, screen, units, cameras, input, helpers.
#pragma once

#include "shell/records.h"

namespace game {

}  // namespace game
