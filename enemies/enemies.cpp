// Enemy behaviour, bosses, enemy projectiles and damage to the hero.
#include "shell/game.h"

namespace game {

xenm boss;
std::vector<xweap> projEn;
bool bossKeyChanged = false;
std::vector<std::int64_t> bosskillist;
bool bosskey1 = false, bosskey2 = false, bosskey3 = false;
bool fireson = false;

void upboss() {}
void upenm() {}
void upprojEn() {}
void hitPL(std::int64_t) {}
void makeEnDeathFx(std::int64_t) {}
std::int64_t blackdotCount = 0;
void makedarts(const xtile &) {}

}  // namespace game
