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

// ---- the hero's attack and rescue state ----
extern Vector2 atkCNT;             // origin of the current attack: the hero's centre when he fired
extern Vector2 atkV2;              // aim point of the current attack: the cursor in the world
extern std::int64_t beltAtk;       // attacks counted towards the next whip of the belt
extern std::int64_t plroom;        // the room the hero stands in (the higher index in a doorway)
extern bool vineon2;               // ... in its second phase, coming down
extern std::int64_t poisongasCount;  // "poisongas" entries in projPL after the last flight pass

void upplayer();     // the hero's per-frame update
void upplayerrec();  // re-centre the hero's rectangles on his centre (the camp hero's in the camp)
// The hero to the anchor, his own rectangles re-centred (in the camp too): how the stairs, the
// revive and the teleport to the centre place him.
void herotoanchor();
void upbatty();      // the bat companion's per-frame update
void uprollo();      // the rolling companion's per-frame update

// The projectiles of one attack with weapon slot num (1: pl.wp1, 2: pl.wp2), appended to projPL.
void makeplproj(std::int64_t num);
// The firing specials of weapon slot weapNum's special code spec1or2 (1: spec1, 2: spec2):
// code 2 a wall of arrows, code 6 a rocket at a random enemy, any other code nothing.
void makeplProjSpecial(std::int64_t weapNum, std::int64_t spec1or2);
// One frame of every hero-side projectile: enemy tests, motion by kind, bounces, ends, sweep.
void upprojPL();
// Hero projectile num has touched enemy enNum of the current level.
void projEnmCollis(std::int64_t num, std::int64_t enNum);
// The end of enemy enNum's life by hero projectile num on a normal level: xp, death effects,
// retirement, the weapon's patch on the spot and the projectile's chance drops.
void killrewards(std::int64_t num, std::int64_t enNum);

}  // namespace game
