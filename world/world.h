// State and functions of the world subsystem.
#pragma once

#include "shell/records.h"

namespace game {

}  // namespace game
