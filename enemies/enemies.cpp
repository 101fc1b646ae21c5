// State of the enemies subsystem. Each behaviour lives in its own file.
#include "shell/game.h"

namespace game {

xenm boss;
std::vector<xweap> projEn;
bool bossKeyChanged = false;
std::vector<std::int64_t> bosskillist;
bool bosskey1 = false, bosskey2 = false, bosskey3 = false;
bool fireson = false;
std::int64_t blackdotCount = 0;

}  // namespace game
