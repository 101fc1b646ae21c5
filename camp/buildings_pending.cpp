// The building screens, opened from the camp; each clears its own flag when it closes.
#include "shell/game.h"

namespace game {

void drawBook() {}
void drawWeaponShed() {}
void drawStore() {}
void drawApoth() {}

}  // namespace game
