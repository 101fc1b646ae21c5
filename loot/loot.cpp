// Pickups, artifact effects and crate loot.
#include "shell/game.h"

namespace game {

bool batty = false;
bool rollo = false;
bool vineRing = false;
std::int64_t basketballnum = 0;
std::int32_t candycanenum = 4;  // the first run starts with four
std::int64_t beltnum = 0;
bool mirror = false;
bool twin = false;
bool drillon = false;
std::int64_t gasmasknum = 0;
std::int64_t flamingonum = 0;
std::int64_t throwingknifenum = 0;
std::int64_t beartrapnum = 0;
bool toxic = false;
bool feather = false;
bool noodles = false;

// Filled when the pickups and the crate loot are built.
void collectart(std::int64_t) {}
void collectinvn(std::int64_t) {}
void collectfromchest(std::int64_t, std::int64_t) {}
void destroycrate(std::int64_t) {}
bool umbrella = false;
bool toaster = false;
std::int64_t lightbulbnum = 0;
std::int64_t ovenglovenum = 0;

bool thornson = false;
bool cloak = false;
bool medikiton = false;
std::int64_t zombienum = 0;

}  // namespace game

namespace game {

std::int64_t cleavernum = 0;
std::int64_t tenderisernum = 0;
std::int64_t broccolinum = 0;
std::int64_t mugnum = 0;
std::int64_t gascannum = 0;
std::int64_t garlicnum = 0;
std::int64_t deathbottlenum = 0;
bool frisbee = false;
bool purplerain = false;
bool tesla = false;

}  // namespace game
