// The weapon shed.
#include "shell/game.h"

namespace game {

void drawWeaponShed() {}

}  // namespace game
