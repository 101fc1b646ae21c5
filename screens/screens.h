// State and functions of the screens subsystem.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/records.h"
#include "shell/units.h"

namespace game {

// ---- screen flags ----
extern bool intro;        // the intro is shown
extern bool startScreen;  // the save-slot picker is shown
extern bool gameover;     // the game-over sequence is shown
extern bool endgame;      // the end game is shown
extern bool options;      // the options panel (and its sub-panels) is shown
extern bool exit;         // the quit confirmation is shown
extern bool credits;      // the credits are shown
extern bool helpon;       // the help pages are shown
extern bool charscr;      // the character screen is shown

// ---- item menu and hover text ----
extern bool invenInfo;
extern bool inMenuOn;
extern std::int64_t inMenuItm;    // blankint: no item menu
extern std::int32_t invDisTxtT;
extern std::string toptx;         // hover text at the top of the screen
extern std::int32_t toptxT;       // frames left to show it
extern std::int32_t clickT;       // click cool-down: a debounced click waits for 0
extern bool inchest;              // the hero stands at the level's first chest
extern bool inchestslot;          // the cursor is over an open chest's slots

// ---- options ----
extern float stickMov;  // gamepad cursor speed
extern float deadZ;     // gamepad cursor dead zone
inline constexpr std::int64_t volumemax = 10;
extern bool musicon;
extern std::int64_t volume;
extern std::int64_t prevol;
extern std::int64_t dispMusic;  // 0 random, 1 skool, 2 raver, 3 funky
extern std::int64_t prevMusic;
extern bool scanlines;
extern bool pixels;

// ---- intro, farewell, save icon ----
extern Rectangle introAnim;  // current cell of the portal
extern std::int32_t introT1, introT2, introT3;  // phase countdowns of the intro
extern const std::vector<std::string> exitTxt;  // the farewell lines
extern std::string exitmsg;
extern std::int32_t saveT;   // frames left to show the save icon

void drawnocam();     // the screen-space pass, into the render texture
void drawnoRender();  // the post-shader pass, unshaded on top
void readsaves();     // read the three save slots
void savestore();     // write the store room to the chosen slot
void reset();         // start a fresh run

}  // namespace game
