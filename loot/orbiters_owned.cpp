// How many ninja stars and tea cups the hero owns: they orbit him in the world pass. Taking the
// artifacts counts them up.
#include "loot/loot.h"

namespace game {

std::int64_t ninjanum = 0;
std::int64_t teanum = 0;

}  // namespace game
