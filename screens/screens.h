// State and functions of the screens subsystem.
#pragma once

#include "shell/records.h"

namespace game {

}  // namespace game
