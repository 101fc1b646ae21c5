// State and functions of the camp subsystem.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/records.h"
#include "shell/units.h"

namespace game {

extern bool baseon;    // the camp is shown
extern bool exiting;   // the camp's departure animation runs
extern bool bookon, weaponshedon, storeon, apothercaryon;  // a building's screen is open
extern xbas base;               // the camp
extern Rectangle baseBordRec;   // the camp border, 1280 by 720 centred on cnt
extern std::vector<xbgi> baseBG;  // the camp's ground tiles
extern std::int64_t mushroomTimer;     // levels the mushroom patch has grown
extern std::int64_t mushroomTimerMax;  // its ripe value
extern bool storeunlocked;             // the store room is unlocked (and saved)
extern bool inMenuOn2;                 // the store room's menu of an inventory item is open

extern std::int64_t scrapNum;          // scrap owned, recounted at the start of each camp frame
extern std::int32_t storetxT;          // frames left of a building screen's message
extern bool weapstandon;               // the weapon stand may still be used this run
extern float weapstandro;              // rotation of the weapon shown on the stand
extern std::int32_t loadedT;           // frames left of "loaded"
extern std::int32_t notenoughscrapT;   // frames left of "not enough scrap"
extern std::int32_t weapchangedT;      // frames left of the new-weapon text
extern bool exitcollis;                // the departure is under way
extern std::int64_t mushPause;         // frames the not-ready message is held back after a harvest
extern Color mushCol;                  // the ripe patch's flicker colour
extern std::int64_t selnumWeap;        // the weapon shed's selection

// Running purchase effects: places and current cells (unlock: strip 199; upgrade: strip 200).
extern std::vector<Rectangle> campfxrecs, campfximgrecs;
extern std::vector<Rectangle> campfxrecs2, campfximgrecs2;

void makebase();  // build the camp
void drawBase();  // the camp screen (or a building's), with its input
std::int64_t campobj(const std::string &nm);  // index of the camp object named nm, or -1

// The camp view's parts.
void campmovehero();    // turn, move and animate the camp hero from the keys and the stick
void campdeparture();   // one frame of leaving for the dungeon while exitcollis is set
void campentry(std::size_t i);  // the entry rule of object i

// Scrap.
std::int64_t countscrap();       // scrap in the inventory and the store room
void payscrap(std::int64_t n);   // take n scrap: the store room first, then the inventory
std::int64_t upgradeprice(std::size_t i);  // what raising object i a level costs
void campclicks(std::size_t i);  // hover text and clicks of object i (unlock, upgrade, stand)
void campeffects();              // the running unlock and upgrade effects

// The mushroom patch.
bool mushroomsripe();
void mushroombar(std::size_t i);
void mushroomharvest();

// The building screens.
void drawBook();
void drawWeaponShed();
void drawStore();
void drawApoth();

// ---- the store room ----
extern std::int64_t nxStoreNum;  // the first empty store slot, or blankint; recounted each store-room frame
inline constexpr float storebarh = b2 + b / 4;  // height of the store room's title bars
inline constexpr float storecell = b2;          // side of a slot's cell
inline constexpr float storestep = b2 + 4;      // from one cell to the next
// Where the store room's parts lie this frame, under camStrucs.
struct StoreLayout {
    float invY = 0;         // first inventory row
    float quickY = 0;       // the quick-slot row
    Rectangle storeall{};   // the "store all" button
    float storebarY = 0;    // the store room's title bar
    float storeY = 0;       // first store row
    float r = 0;            // top of the "stack" and "pack" buttons and the message line
    Rectangle stack{}, pack{};
};
StoreLayout storelayout();
// Cells of one grid from its first row's y: where a cell i goes, and where a further cell after n
// cells would go (18 to a row).
Rectangle storecellrec(float y0, std::size_t i);
Vector2 storegridnext(float y0, std::size_t n);
// The item menus: open one beside its cell (inv: the inventory-item menu, else the store-slot
// menu; opening one closes the other), draw and handle the open one, and the info panel shown
// in place of the store room.
void storemenuopen(bool inv, std::size_t slot, Rectangle cellrec);
void drawstoremenus();
void drawstoreinfo();

// ---- the weapon shed, the weapon upgrade, the apothecary and brewing ----
inline constexpr std::int64_t leadcost = 20;      // ore for a weapon's level 2
inline constexpr std::int64_t bronzecost = 25;    // level 3
inline constexpr std::int64_t silvercost = 30;    // level 4
inline constexpr std::int64_t goldcost = 40;      // level 5
inline constexpr std::int64_t platinumcost = 50;  // level 6
extern std::string weapUpgTXT;    // what the last upgrade added, e.g. "+3 dmg +rocket"
extern std::int32_t storetxT2;    // frames left of the shed's "structure not required level" line
extern std::int32_t storetxT3;    // frames left of the shed's "weapon upgraded" line
extern std::string apothTxt;      // the apothecary's message line

// One weapon level bought with ore: the ore and how much, the damage over the catalogue
// damage, and the shed level it needs.
struct xoregrade {
    std::int64_t level;
    const char *ore;
    std::int64_t cost;
    std::int64_t bonus;
    std::int64_t shedlev;
};
const xoregrade *oregrade(std::int64_t level);  // the row of weapon level 2 to 6, else nullptr
// The hero's weapon in shed slot num (0 wp1, 1 wp2, 2 to 5 backpack entries 0 to 3), or nullptr
// when that slot holds no weapon.
xweap *shedweapon(std::int64_t num);
// Raise the weapon in shed slot num to level newlev and pay its ore; nothing for an empty slot
// or a level that is not a step up within 2 to 6.
void upWeapon(std::int64_t num, std::int64_t newlev);

// Brew entry num of potionList / scrollList: "created <name>", the no-room text, or "".
std::string makePotion(std::int64_t num);
std::string makeScroll(std::int64_t num);

// What the buildings spend: items counted over the store room and the inventory (never the
// quick slots), and taken from the lowest store-room slots first, then the inventory's.
std::int64_t ownedcount(const std::string &nm);
std::int64_t takeowned(const std::string &nm, std::int64_t n);  // returns what could not be taken

// Pieces the building screens share, under camStrucs on storeRec.
void strucpanel();                              // the panel: black, then orange at 0.7
bool strucclosebox();                           // the close box, drawn; true on its click
void strucmessage(const std::string &text);     // the message line in the panel's corner
// A counter: a box of side b2 at (x, y) with the icon, the count beside it and the label under it.
void strucounter(float x, float y, Rectangle icon, std::int64_t count, const char *label);
bool strucbackbutton();                         // gamepad B was pressed this frame

}  // namespace game
