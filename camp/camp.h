// State and functions of the camp subsystem.
#pragma once

#include "shell/records.h"

namespace game {

}  // namespace game
