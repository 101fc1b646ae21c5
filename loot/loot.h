// State and functions of the loot subsystem.
#pragma once

#include <cstdint>
#include <string>

#include "shell/records.h"

namespace game {

extern bool batty;                   // the bat companion artifact is owned
extern bool rollo;                   // the rolling companion artifact is owned
extern bool vineRing;                // the ring of vine artifact is owned
extern std::int64_t basketballnum;   // extra wall bounces of every shot
extern std::int32_t candycanenum;    // candy canes owned: above 4 the attack cool-down is fps/candycanenum
extern std::int64_t beltnum;         // belts of whipping owned
extern bool mirror;                  // every hero shot gets a mirrored copy
extern bool twin;                    // every hero shot gets a reversed copy
extern bool drillon;                 // a hero shot breaks a crate at once
extern std::int64_t gasmasknum;       // gas masks owned: a poison cloud every 8 - n seconds
extern std::int64_t flamingonum;      // flamingos owned: a flame every 90 / n frames while walking
extern std::int64_t throwingknifenum; // throwing knives owned: that many knives every 3 seconds
extern std::int64_t beartrapnum;      // bear traps owned: one dropped every 12 - 2n seconds
extern bool toxic;                    // toxic sludge owned: a splat every 3 seconds
extern bool feather;                 // spikes do not hurt the hero
extern bool noodles;                 // floor items creep toward the hero

// Taking things: floor item num of the current level (an artifact, or any other item), slot
// itemnum of chest chestnum, and breaking crate num of the level's object tiles (the caller
// retires the crate afterwards).
void collectart(std::int64_t num);
void collectinvn(std::int64_t num);
void collectfromchest(std::int64_t chestnum, std::int64_t itemnum);
void destroycrate(std::int64_t num);
extern bool umbrella;                // puddles do not make the hero damp
extern bool toaster;                 // a wetting sends out a shock wave
extern std::int64_t lightbulbnum;    // light bulbs owned: the stunning circle around the hero
extern std::int64_t ovenglovenum;    // oven gloves owned: a roll of 1-6 at most this saves a burn
extern std::int64_t ninjanum;        // ninja stars orbiting the hero, 0 to 2
extern std::int64_t teanum;          // tea cups orbiting the hero, 0 to 2

// Artifacts that act when the hero is hurt or dies.
extern bool thornson;                // ring of thorns: a hit hurts the enemies close by
extern bool cloak;                   // cloak of sparks: a hit throws sparks
extern bool medikiton;               // an unspent medikit is owned; the revival clears it
extern std::int64_t zombienum;       // revivals left from the zombie head

}  // namespace game

namespace game {

// Artifacts that act on the hero's hits and on every enemy death.
extern std::int64_t cleavernum;      // cleavers owned: the chance in sixths that a hit splits the shot
extern std::int64_t tenderisernum;   // tenderisers owned: the chance in sixths that a hit stuns
extern std::int64_t broccolinum;     // broccoli owned: the chance in sixths that a hit releases a poison cloud
extern std::int64_t mugnum;          // muggings owned: the chance in sixths that a death drops scrap
extern std::int64_t gascannum;       // gas cans owned: the chance in sixths that a death explodes
extern std::int64_t garlicnum;       // garlic owned: the chance in twelfths that a death heals 1 hp
extern std::int64_t deathbottlenum;  // bottles of death owned: 3 xp each on every death
extern bool frisbee;                 // amulet of disc: every 7th death throws the disc
extern bool purplerain;              // amulet of purple rain: every 4th death brings the rain
extern bool tesla;                   // tesla coil: every 5th death starts the field

}  // namespace game

namespace game {

// ---- the rest of the artifact state: counters, flags and their caps ----
extern std::int64_t magicianshatnum;  // each one gave +1 mana maximum
extern std::int64_t medikitnum;       // medikits counted this run (the cap is 1)
extern std::int64_t pearlnum;         // each one gave +1 hp maximum
extern std::int64_t sneakersnum;      // each one gave +1 base speed, up to spdmax
extern std::int64_t toiletpapernum;   // extra scrap from scrap crates
extern std::int64_t weaponcasenum;    // each one gave a backpack weapon slot
extern bool mappin;      // the minimap marks the exit room
extern bool chestpin;    // the minimap marks the chest room

// Boss items.
extern bool icecrystal, mrfrisbee, spinna, pyroball, zombiehead, landmine;
extern std::int64_t spacehelmetnum;  // price cuts taken this run

inline constexpr std::int64_t basketballmax = 10, beartrapmax = 5, beltmax = 5, broccolimax = 6, cleavermax = 6,
                              deathbottlemax = 5, garlicmax = 12, gascanmax = 6, lightbulbmax = 5,
                              magicianshatmax = 5, medikitmax = 1, mugmax = 6, ninjamax = 2, ovenglovemax = 5,
                              pearlmax = 5, sneakersmax = 4, spacehelmetmax = 4, teamax = 2, tenderisermax = 6,
                              throwingknifemax = 8, toiletpapermax = 6, weaponcasemax = 4;
inline constexpr std::int32_t candycanemax = 12, flamingomax = 5, gasmaskmax = 5;
inline constexpr std::int64_t attributemax = 5;  // luk, int, per, str and dex
inline constexpr std::int64_t invMax = 27;       // the most inventory slots a hero can have

// ---- applying artifacts ----
// One artifact of that name, as taken from the floor: true when it is at its maximum (nothing
// changed, except the backpack's "inventory max"), false when applied or when the name has no row.
// Boss items carry the same rows here as from a chest, so one never goes without its effect.
bool applyart(const std::string &nm);
// The same for an artifact taken from a chest or found in the inventory: a medikit arms the revive
// without counting, so it is at its maximum only once another pickup has counted one.
bool applyartkept(const std::string &nm);

// How a stack ends: applied whole (count is n), or at the maximum with count the rest to place.
struct ArtStackEnd {
    bool atmax = false;
    std::int64_t count = 0;
};
// A stack of n of the artifact src: as many as still take effect are applied; a capped counter's
// fit and a flag's one are recorded in pl.art here, the applied ending records the rest.
ArtStackEnd applyartstack(const xitm &src, std::int64_t n);

// ---- the store room and the inventory ----
// Store slot num to the hero: true when the slot was emptied.
bool movestoreitm(std::int64_t num);
// Apply the artifacts lying in the inventory; those at their maximum stay.
void upInvenClearArt();

}  // namespace game
