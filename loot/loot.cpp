// Pickups, artifact effects and crate loot.
#include "shell/game.h"

namespace game {

bool batty = false;
bool rollo = false;
bool vineRing = false;
std::int64_t basketballnum = 0;
std::int32_t candycanenum = 4;  // the first run starts with four
std::int64_t beltnum = 0;
bool mirror = false;
bool twin = false;
bool drillon = false;
bool feather = false;
bool umbrella = false;
bool toaster = false;
std::int64_t lightbulbnum = 0;
std::int64_t ovenglovenum = 0;

}  // namespace game
