// Hero projectiles hitting enemies.
#include "shell/game.h"

namespace game {

// Damage, status effects and the projectile's fate come with the hits on enemies.
void projEnmCollis(std::int64_t, std::int64_t) {}

}  // namespace game
