// State and functions of the inventory subsystem.
#pragma once

#include "shell/records.h"

namespace game {

}  // namespace game
