// World queries: overlap and point tests, movement tests, crate pushing, construction tests, finders.
#pragma once

#include "shell/records.h"

namespace game {

}  // namespace game
