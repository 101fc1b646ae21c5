// The artifact state: counters, flags and boss items, all clear at program start.
#include "shell/game.h"

namespace game {

// The artifact table changes these directly, checking each counter against its cap in loot/loot.h.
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

bool umbrella = false;
bool toaster = false;
std::int64_t lightbulbnum = 0;
std::int64_t ovenglovenum = 0;

bool thornson = false;
bool cloak = false;
// An artifact from a chest or the inventory arms the medikit without counting it, so this can be
// true while medikitnum is 0.
bool medikiton = false;
std::int64_t zombienum = 0;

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

std::int64_t magicianshatnum = 0;
std::int64_t medikitnum = 0;
std::int64_t ninjanum = 0;
std::int64_t pearlnum = 0;
std::int64_t sneakersnum = 0;
std::int64_t teanum = 0;
std::int64_t toiletpapernum = 0;
std::int64_t weaponcasenum = 0;
bool mappin = false;
bool chestpin = false;

bool icecrystal = false;
bool mrfrisbee = false;
bool spinna = false;
bool pyroball = false;
// Taking the zombie head sets zombienum to 2 and lowers hpmax by 1.
bool zombiehead = false;
bool landmine = false;
// Each cut takes 25 off every crate item costing 35 or more: a price of 60 drops to 35 after one
// helmet and to 10 after a second.
std::int64_t spacehelmetnum = 0;
}  // namespace game
