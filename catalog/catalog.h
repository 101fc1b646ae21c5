// State and functions of the catalog subsystem.
#pragma once

#include "shell/records.h"

namespace game {

}  // namespace game
