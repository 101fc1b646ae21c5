// The level's devices, one handler per kind of object tile, called by the two object-tile passes
// (world/object_passes.cpp) for tile i of the current level's etc while it is in view and not
// retired. A handler reads the tile again by index after anything that may append to a list.
#pragma once

#include <cstddef>

#include "shell/records.h"

namespace game {

// First pass, under the walls.
bool drawstairs(std::size_t i);  // true when the hero left the level: the tile list is gone
void drawrock(std::size_t i);
void drawswitch(std::size_t i);
void drawflametrap(std::size_t i);
void drawspiketrap(std::size_t i);
void drawwater(std::size_t i);

// Second pass, over the walls.
void drawteleporter(std::size_t i);
void drawbeartrap(std::size_t i);
void drawlandmine(std::size_t i);

// The level change the stairs make: the treasure room's stairs lead to the camp.
void exitlevel();

// One step of a trap's fire-and-return cycle along animation strip k.
void trapstep(xtile &t, std::size_t k);

}  // namespace game
