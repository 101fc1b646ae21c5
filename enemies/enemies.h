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

// An enemy shot that reached the hero: projEn[num] is still in the list; the caller retires it.
void hitPLEnProj(std::int64_t num);

// The boss's death on its level (upboss runs it once enemy 0 has no hit points left): the death
// step while enemy 0 is not yet retired, then the key step.
void bossdeath();

}  // namespace game
