// State the hero's update reads whose owners (the screen pass and the item timers) have not
// defined it yet. Each name keeps the type and meaning its owner gives it; the definitions in
// borrowed.cpp go as soon as the owner defines them.
#pragma once

namespace game {

extern bool inquick;              // the cursor is over the quick-slot bar (set by the screen pass)

}  // namespace game
