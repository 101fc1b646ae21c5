// The enemies' bodies and their frame steps, used by the enemy layer of the world pass.
#pragma once

#include "shell/records.h"

namespace game {

void drawenemybody(const xenm &e);  // shadow, then the body in its kind's tint
void stepenemyframe(xenm &e);       // moves img along the kind's strips by its pace and state

}  // namespace game
