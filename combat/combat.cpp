// The hero's side: his projectile list and the lightning chain's state.
#include "shell/game.h"

namespace game {

std::vector<xweap> projPL;
std::vector<std::int64_t> lightningEnm;
std::int32_t lightningCount = 0;

}  // namespace game
