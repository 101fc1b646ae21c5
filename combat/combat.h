// State and functions of the combat subsystem.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/records.h"

namespace game {

extern std::vector<xweap> projPL;  // the hero's side's live projectiles
extern std::vector<std::int64_t> lightningEnm;  // enemies of the chain lightning being shown
extern std::int32_t lightningCount;            // frames left of its show
extern bool vineon;  // the ring of vine is lifting the hero

void upplayer();     // the hero's per-frame update
void upplayerrec();  // re-centre the hero's rectangles on his centre (the camp hero's in the camp)
void upbatty();      // the bat companion's per-frame update
void uprollo();      // the rolling companion's per-frame update

}  // namespace game
