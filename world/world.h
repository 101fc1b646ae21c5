// State and functions of the world subsystem.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/records.h"

namespace game {

// The live effects of the level, in the order they were added. Emptied when a level is built.
extern std::vector<xfx> fx;

// ---- the level's devices ----
extern std::int32_t exitPauseT;      // frames the hero must still stand on the exit stairs
extern std::int32_t teleportPauseT;  // frames the hero must still stand on the teleporter
extern bool teleporting;             // the hero stands on the teleporter with a crystal

// The world pass: draws the current level under cam2 and runs its per-frame rules.
// Does nothing while the world is paused.
void drawcam();

// How many enemies, object tiles and floor items the level held when this frame's world pass
// began. The enemy, turret and floor-item layers handle no more than these, so what is added
// earlier in the same pass (a switch's enemies, a kill's turret, crate loot) waits for the next
// frame.
extern std::size_t enmPassStart;
extern std::size_t etcPassStart;
extern std::size_t itmPassStart;
void notepassstart();  // takes the three counts; the world pass does it first

// The object-tile sweep as the tile layers run it when they meet a retired tile in view: every
// retired tile goes, and etcPassStart drops by the swept tiles that were counted in it.
void sweeptiles();

// ---- the layers of the world pass, in drawing order (drawcam calls them; see world/frame.cpp) ----
void drawfloors();        // floor tiles
void drawbgi();           // floor decorations
void drawbgi2();          // wall decorations
void drawflowers();       // flowers
void upfxground();        // ground effects, with the effects sweep
void drawetcfirst();      // stairs, rocks, switches, spike and flame traps, water; sweeps retired tiles
void drawwalls();         // walls (not the moving blocks)
void drawenprojground();  // enemy shots lying on the ground
void drawlightbulb();     // the light-bulb circle
void drawetcsecond();     // teleporter, bear traps, landmines
void drawcrates();        // crates; sweeps retired tiles
void drawrollo();         // the rolling companion
void drawflooritems();    // floor items and their pickup
void drawchests();        // chests
void drawfloorweapons();  // floor weapons and their pickup, then the weapon crate
void drawenemies();       // the enemy update, the enemies and their looks; sweeps dead enemies
void drawlightning();     // the lightning chain
void drawenemyshots();    // the enemy-shot update and the enemy shots
void drawHeroShots();     // the hero-shot update and the hero's shots
void drawturrets();       // turrets and poison gas
void drawmovingblocks();  // moving blocks
void upfxupper();         // the upper effects, with the effects sweep
void drawboss();          // the boss
void draworbits();        // the spin attack, ninja stars and tea cups
void drawhero();          // the revival or teleport animation, or the hero with his looks
void drawbatty();         // the bat companion
void drawchestslots();    // the open chest's slots

// ---- effects ----
// Which loop of the upper pass draws an effect kind (the ground pass has one loop of its own).
enum class FxGroup : std::uint8_t { none, ground, weaponEnd, oneShot, explosion, timedArea, other, dropNow };
FxGroup fxgroup(const std::string &nm);  // by kind name; none for a name without a behaviour

// The kinds' own behaviours, one per group: each handles effect i of fx if its kind belongs
// there. Effect i is addressed again by index after anything that may append to fx.
void fxgroundkind(std::size_t i);     // bombs, eggs, puddles, flames, geysers...
void fxweaponendkind(std::size_t i);  // weapon-end bursts and the ring of fire
void fxoneshotkind(std::size_t i);    // boss deaths and one-shot flashes
void fxexplosionkind(std::size_t i);  // explosions, shock waves, sparks, the belt, beetroots
void fxtimedkind(std::size_t i);      // disc, purple rain, tesla field, tornado
void fxotherkind(std::size_t i);      // splatters, debris, blood, thorns, small bursts

// The effect hit: n points of damage to enemy e of the current level, by the rules every
// damaging effect shares. Tells what became of the enemy.
enum class FxHit : std::uint8_t { spared, survived, killed };
FxHit fxhit(std::size_t e, std::int64_t n);
void fxburn(std::size_t e);  // the effect burn: sets enemy e burning unless it is immune or burns

}  // namespace game

namespace game {

// The enemy sweep has moved the enemies: places[i] is where the enemy at index i went, or -1 for
// one swept away. The lightning chain's indices follow their enemies; a swept one's becomes -1.
void lightningsweep(const std::vector<std::int64_t> &places);

}  // namespace game
