// State and functions of the inventory subsystem.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "shell/records.h"

namespace game {

// ---- effect timers: frames left, each runs while above 0 ----
extern std::int32_t honeycombT, eggsT, fartT;
extern std::int32_t turtleT, teleportT, inflictT, reviveT;
extern std::int32_t intangibleT;  // the hero's step only needs to stay in a room
extern std::int32_t tvT;          // moving blocks stand still
extern bool onoff15;              // blink phase, flipped every 15 frames
extern std::int64_t maxWeapDmg;   // highest dmg among the held and stored weapons, set every tick

// The boons the hero's items start; their readers are named beside them.
extern std::int32_t saltT;          // freezing is prevented
extern std::int32_t sodaT;          // the hero is faster by 1
extern std::int32_t bootsT;         // trap damage is saved
extern std::int32_t watchT;         // enemies move at half speed
extern std::int32_t pistolT;        // a short attack cool-down
extern std::int32_t lollipopT;      // +1 mana every 300 frames
extern std::int32_t steroidsT;      // strength is 5; stats.str2 comes back at the end
extern std::int32_t icecreamT;      // enemies neither move nor animate
extern std::int32_t icelollyT;      // burning is prevented
extern std::int32_t gasT;           // the hero's hits set enemies burning
extern std::int32_t bloodT;         // the hero's hits make enemies bleed
extern std::int32_t orangeT;        // +1 hp every 300 frames
extern std::int32_t psychedelicsT;  // floor and wall tiles in random tints
extern std::int32_t slugT;          // the hero is faster by 2
extern std::int64_t shrimpnum;      // shells left, each absorbs one hit

// The other countdowns of the timer pass: periodic devices of artifacts and boss items, effects
// started by kills and hits, the beetroot rain, the tornado, the scroll of power.
extern std::int32_t landmineT, pyroballT, spinnaT, spinnaT2, mrfrisbeeT, icecrystalT, gasmaskT;
extern std::int32_t flamingoT, cloakT, beetrootT, frisbeeT, purplerainT, teslaT, quailT, beartrapT;
extern std::int32_t powerT;
extern bool telBase;  // the pending teleport goes to the camp
extern bool telCntr;  // the pending teleport goes to the level centre

// ---- the long-range scope ----
extern bool scopeon;         // the scope view runs
extern std::int32_t scopeT;  // frames to hold the zoomed-out view
extern float scopeZmax;      // zoom to reach
extern float cam2Zorig;      // zoom to return to (0 before the first use)
inline constexpr float scopeZ = 2.0f;  // zoom the scope takes off, down to 0.5 at most

// ---- slot cursors ----
extern std::int64_t nxQuikNum;  // next quick slot to fill, or blankint
extern std::int64_t nxInvnNum;  // next inventory slot to fill, or blankint

// ---- searches over the slot lists (they change nothing) ----
// (found, index of the first slot whose nm equals itm.nm); (false, 0) when there is none.
// An item with an empty nm finds the first empty slot.
std::pair<bool, std::int64_t> checkQuikSameItm(const xitm &itm);
std::pair<bool, std::int64_t> checkInvnSameItm(const xitm &itm);
std::pair<bool, std::int64_t> checkArtSameItm(const xitm &itm);
// (index, found) of the first artifact named nm; (0, false) when there is none.
std::pair<std::int64_t, bool> foundsameart(const std::string &nm);
// (true, first empty slot) of the current level's first chest; (false, 0) when it is full, and
// also when the level holds no chest at all.
std::pair<bool, std::int64_t> checkChestSlots();
// The hero stands at an open chest that is really there: inchest keeps its last value across a
// level change and a pause, so the flag alone does not prove the level holds a chest.
bool atchest();

// ---- slot operations ----
void findnxinvnum();  // nxInvnNum = the LAST empty inventory slot, or blankint
void pack();          // compact the inventory, items in order, then findnxinvnum
void stack();         // merge inventory slots of equal name into the lowest, then findnxinvnum
void stackStore();    // the same merge over the store room; no cursor moves
void movequik2invn(std::int64_t num);  // quick slot num into the inventory, joining a stack

// ---- slot tick ----
void upquik();   // quick slots: cool-downs (unpaused only), potion icons, nxQuikNum
void upinven();  // inventory: the same with nxInvnNum, then maxWeapDmg

// ---- item use ----
// Use the item in slot num: inven0quik1 0 the inventory, any other value the quick slots.
void useitm(std::int64_t num, std::int64_t inven0quik1);

// ---- potions and scrolls brewed at the camp: test, then place one unit of entry num ----
bool checkaddpotion(std::int64_t num);
bool addpotion(std::int64_t num);
bool checkaddscroll(std::int64_t num);
bool addscroll(std::int64_t num);

// ---- dropping beside the hero ----
void dropweap(std::int64_t num, std::int64_t numType);  // numType != 0: pl.wp2; 0: pl.weaps[num]
bool weapondropfree();  // a cell around the hero would take a dropped weapon (says nothing)
void dropitm(std::int64_t num, std::int64_t inven0quik1);  // 1: pl.quik[num]; else pl.invn[num]

void timers();  // the effect timers

}  // namespace game
