// Definitions of the state declared in borrowed.h, until its owners define it.
#include "combat/borrowed.h"

namespace game {

bool inquick = false;
std::int32_t slugT = 0;
std::int32_t sodaT = 0;
std::int32_t pistolT = 0;

}  // namespace game
