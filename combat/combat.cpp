// The hero's update, his projectiles and the companions.
#include "shell/game.h"

namespace game {

std::vector<xweap> projPL;
std::vector<std::int64_t> lightningEnm;
std::int32_t lightningCount = 0;

void upbatty() {}
void uprollo() {}

}  // namespace game
