// Asset tables and start-up layout: sounds, music, atlas rectangles, animation strips, screen rectangles.
#pragma once

#include "shell/records.h"

namespace game {

}  // namespace game
