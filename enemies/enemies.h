// State and functions of the enemies subsystem.
#pragma once

#include "shell/records.h"

namespace game {

}  // namespace game
