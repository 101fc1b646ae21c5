// The boss block of this kind: its phases, movement, shots and strip stepping.
#include "enemies/boss.h"
#include "shell/game.h"

namespace game {

void bossfrisbee() {}

}  // namespace game
