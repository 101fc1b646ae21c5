// Definitions of the state declared in borrowed.h, until its owners define it.
#include "combat/borrowed.h"

namespace game {

bool inquick = false;

}  // namespace game
