// The attacks of the ordinary enemy kinds: volleys on the frame counter and attack countdowns.
#include "shell/game.h"

namespace game {

void enmvolleys(std::size_t) {}
void enmattack(std::size_t) {}

}  // namespace game
