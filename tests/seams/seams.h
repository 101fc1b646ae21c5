// Test seams: ways into the game that a player never takes. Build a chosen level directly, the
// boss level with a chosen boss, a treasure room with a chosen challenge, or a small fixture
// level holding one of each thing the world pass draws; hash the world's state. Linked by the
// tests and the benchmarks only.
#pragma once

#include <cstdint>

#include "shell/game.h"

namespace seams {

// The game's own start-up at a screen size, headless or in a real window, then past the intro:
// the world runs unpaused in the level start-up built (level 1). Seeds the random source first.
void start(int width, int height, bool headless, std::uint64_t seed = 1);
void stop();  // shutdown, if a window (or the headless stand-in) is up

// The level change into a chosen level, as the stairs of the level before it would make it: the
// hero goes to the anchor, and the level is laid out around him.
void buildlevel(std::int64_t num);  // numbered level num, 1 to 10
void buildbosslevel(std::int64_t kind);  // the boss level with boss kind 1 to 9
void buildtreasureroom(std::int64_t challenge, std::int64_t num = 1);  // challenge 0 to 7, in place of level num

// The fixture level: one hall around cnt with its floors, walls and a moving block, one of each
// decoration, every object tile, a chest, a floor item, a floor weapon, the weapon crate, the
// boss (kind 2) and one enemy, a ground and an upper shot of either side, a ground and an upper
// effect, both companions and the hero at cnt. Far outside the view lies a second room with a
// floor, a wall, decorations and a flower, which culling must leave undrawn. Sets bosson, rollo
// and batty; the cameras follow the hero.
void buildfixture();
inline constexpr float kFarAway = 5000;  // how far right of cnt the second room lies

// One enemy of every kind (the catalogue's 25 in its order, then a fire patch) in rows of seven
// centred on a point, three blocks apart, each with its hit box and facing right; appended to the
// current level's enemies. Returns the index of the first one added.
std::size_t addenemykinds(Vector2 at);

// One shot of every kind the enemies, bosses and dart traps make (the four that lie on the floor
// first, then the flying ones), in rows of seven centred on a point, two blocks apart; appended
// to projEn, each on the first frame of its strip, at full alpha. Returns the first index added.
std::size_t addenemyshots(Vector2 at);

// A hash of everything the world pass may change: the current level, fx, the hero, the
// companions, the boss record and both projectile lists.
std::uint64_t worldhash();

}  // namespace seams
