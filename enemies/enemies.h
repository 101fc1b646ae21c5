// State and functions of the enemies subsystem.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/records.h"

namespace game {

extern xenm boss;                  // the boss of the boss level
extern std::vector<xweap> projEn;  // live enemy and boss projectiles
extern bool bossKeyChanged;        // a boss key was granted for the current boss level
extern std::vector<std::int64_t> bosskillist;  // boss kinds (1..9) killed in this run, at most three
extern bool bosskey1, bosskey2, bosskey3;      // boss keys won; never cleared
extern bool fireson;               // a "fire" patch lived through this frame's enemy update

void upboss();                           // the per-frame boss fight, while bosson
void upenm();                            // the per-frame update of the level's enemies
void upprojEn();                         // the flight update of every enemy shot
void hitPL(std::int64_t num);            // one point of damage to the hero: 1 contact, 2 a tick
void makeEnDeathFx(std::int64_t enNum);  // death effects and drops of enemy enNum
extern std::int64_t blackdotCount;       // live "blackdot" enemies, recounted by the enemy update
void makedarts(const xtile &sw);         // the dart trap of a pressed dart switch (a copy of it)

// The enemy update's attack steps for enemy e of the current level (its steps 8 and 9): the
// volleys timed by the frame counter, then the attack countdown and the kind's attack.
void enmvolleys(std::size_t e);
void enmattack(std::size_t e);

// ---- damage to the hero ----
// A shot of projEn (index num, still in the list) has reached the hero; the caller retires it.
void hitPLEnProj(std::int64_t num);
void thorns();       // the ring of thorns hurts every enemy close to the hero
void playerDeath();  // the hero's hp ran out: a revival, else the game over
// A fire touch or a burning shot: damp, ice lolly and fire resistance save him, else the oven
// gloves may; otherwise he burns 3 s more.
void burnrule();

// ---- the enemy update's steps, for enemy e of the current level ----
// The death of an enemy whose hp ran out (xp, death effects, retired); nothing on the boss level
// or for an enemy already retired.
void enmdeath(std::size_t e);
void enmcourse(std::size_t e);  // the course countdown and the kind's new course
void enmidle(std::size_t e);    // the idle cycle of an idling kind
bool enmstep(std::size_t e);    // the step; false when blocked (the enemy has turned instead)
void enmhitbox(std::size_t e);  // body and hit box on the centre, by kind
void enmaware(std::size_t e);   // hit box, awareness and pursuit; a carrot may explode
void enmtraps(std::size_t e);   // bear traps and landmines under the enemy

}  // namespace game

namespace game {

// Deaths counted towards the disc, the purple rain and the tesla field while their artifact is
// owned; the run reset clears them.
extern std::int64_t frisbeecount;
extern std::int64_t purpleraincount;
extern std::int64_t teslacount;

// Enemy enNum leaves the level without dying (a carrot blowing itself up): retired with no xp,
// no death effects and no drops, but no longer counted among the enemies left, so the level can
// still be cleared.
void enmleaves(std::int64_t enNum);

// The boss's death on its level (upboss runs it once enemy 0 has no hit points left): the death
// step while enemy 0 is not yet retired, then the key step.
void bossdeath();

}  // namespace game
