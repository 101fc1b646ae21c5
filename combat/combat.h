// State and functions of the combat subsystem.
#pragma once

#include "shell/records.h"

namespace game {

}  // namespace game
