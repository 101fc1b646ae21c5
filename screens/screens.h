// State and functions of the screens subsystem.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
extern bool loadon;       // the load dialog is shown inside the options

// ---- item menu and hover text ----
extern bool invenInfo;            // the info panel is shown
extern bool inMenuOn;             // the item menu is open (in the store room: a store slot's menu)
extern bool inWeapMenuOn;         // the weapon menu is open
extern bool weapInfon;            // the info panel shows a backpack weapon rather than an item
extern std::int64_t inMenuItm;    // the slot whose menu or info is open; blankint: none
extern Rectangle inMenuRec;       // the open menu's box, under its screen's camera
extern std::int32_t inMenuExitT;  // frames the cursor has stayed outside the open menu
extern std::int32_t invInfoT;     // click guard of the info panel
extern std::string disTxt1, disTxt2;  // the character screen's two-line hover text
extern std::int32_t invDisTxtT;   // frames left to show it
// Close every menu and the info panel, as opening or closing the character screen does.
void closemenus();
// The info panel's body on optionsRec, under the camera already begun: the panel, its header bar,
// the picture frame, the name, the description bar and the more-info box with the further lines,
// for the item it or else the weapon wp; with both null, the frame, bars and boxes only. No input.
void drawinfobody(const xitm *it, const xweap *wp);
extern std::string toptx;         // hover text at the top of the screen
extern std::int32_t toptxT;       // frames left to show it
extern std::int32_t clickT;       // click cool-down: a debounced click waits for 0
extern bool inchest;              // the hero stands at the level's first chest
extern bool inchestslot;          // the cursor is over an open chest's slots
extern bool inquick;              // the cursor is over the quick-slot bar: the hero holds his fire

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

extern std::int64_t windowType;      // 0 fullscreen, 1 window
extern std::int64_t prevWindowType;  // the display mode last applied
// A gamepad setting (0.00 to 0.99) as the options show it: its hundredths, 0.55 -> 55.
std::int64_t hundredths(float v);

// ---- intro and title ----
extern Rectangle introAnim;  // current cell of the portal
extern std::int32_t gamestartT;                 // frames of black before the intro
extern std::int32_t introT1, introT2, introT3;  // phase countdowns of the intro
extern float zorvathLogoF;       // alpha of the maker's logo in phase 1
extern Rectangle zorvathRec;     // the maker's logo on the screen
extern Rectangle toolLogoRec;    // the programming-tool logo on the screen
extern std::int64_t raylibFrameNum;  // logo-animation frame shown
extern const Rectangle raylibRec;    // source rectangle of every logo-animation frame
extern float introfd;    // alpha of the title picture; the picker's fade-in cover afterwards
extern float introfd2;   // alpha of the black cover after start was pressed
extern bool endIntro;    // start was pressed on the title
void drawIntro();        // the intro and title, with their input
void drawintrobg();      // draw and move the large drifting squares introbg

// ---- save-slot picker ----
extern std::int64_t savenum;     // highlighted slot, 0 to 2
extern std::int64_t selSave;     // slot chosen, 1 to 3; 0 none (the portal runs while set)
extern bool delsave;             // a deletion is armed
extern std::int64_t delsaveNum;  // the slot whose deletion is armed; 0 none
void drawStartScreen();          // the picker, with its input

// ---- the screen-space pass ----
extern float curRo;  // rotation of the sprite cursor, degrees; grows one per drawn frame
// Screens and panels it chooses between, and the HUD pieces it places.
void drawgameover();
void drawendgame();
void drawcharscr();
void drawhelp();
void drawOptions();  // the options panel, or the credits, quit or load screen inside it
void drawcredits();
void drawexit();
void drawload();
void drawoptionspanel();
void drawbossbanner();
void draweffecticons();
void drawhearts();  // hearts, shells and mana
void drawtvcaption();
void drawquickslots();
void drawweapslots();
void drawartifacts();

// ---- farewell, save icon ----
extern const std::vector<std::string> exitTxt;  // the farewell lines
extern std::string exitmsg;
extern std::int32_t saveT;   // frames left to show the save icon

// ---- save files ----
extern std::int64_t currentSave;  // the slot (1 to 3) this run saves into; any other value saves nothing
extern bool save1, save2, save3;  // the slot holds a save
extern std::vector<xitm> savestore1, savestore2, savestore3;  // the items read from each slot

inline constexpr std::int64_t savemaxbytes = 65536;     // a longer file cannot be one of ours
inline constexpr std::int64_t savemaxitems = 90;        // the store room's slots
inline constexpr std::int64_t savemaxcount = 999999999;  // counts read above this are clamped to it

// What one save text holds: whether it is a save at all, its items in file order (catalogue
// number and count), and how many entries were skipped (unreadable, outside the catalogue, a
// count below 1, a pair cut short), clamped (count too large) or dropped (beyond the store room).
struct savepair {
    std::int64_t listNum = 0;
    std::int64_t numof = 0;
};
struct saveread {
    bool save = false;
    std::vector<savepair> pairs;
    std::int64_t skipped = 0;
    std::int64_t clamped = 0;
    std::int64_t dropped = 0;
};
saveread parsesave(std::string_view text);             // reads itmlist's size; touches nothing
std::vector<xitm> saveitems(const std::vector<savepair> &pairs);  // catalogue copies with the counts
std::string savetext(const std::vector<xitm> &slots);  // the file text of a store room
const char *savefile(std::int64_t num);                // "save/1s.ave" .. "save/3s.ave"; "" otherwise
bool *saveflag(std::int64_t num);                      // save1..save3; nullptr otherwise
std::vector<xitm> *savelist(std::int64_t num);         // savestore1..savestore3; nullptr otherwise
void clearsave(std::int64_t num);                      // erase slot num (1 to 3)

void drawnocam();     // the screen-space pass, into the render texture
void drawnoRender();  // the post-shader pass, unshaded on top
void readsaves();     // read the three save slots
void savestore();     // write the store room to the chosen slot
void reset();         // start a fresh run

// ---- game over, end game, credits ----
extern Rectangle gameoverRec;  // the spinning picture on the screen; the death places it
extern float gameoverRo;       // its rotation, degrees
extern float gameoverfd;       // alpha of the black cover
extern bool gameoverreset;     // the run has been reset in this game over
extern bool end1, end2;        // the first end picture has faded in / out
extern float endfd, endfd2;    // alpha of the first end picture / of the end picture and its lines
extern bool endgameclose;      // the end game was clicked away: the credits' click quits
extern const Rectangle endtextureRec;
extern const std::vector<std::string> creditlist;

// ---- options panel, load, quit, help ----
// A cycling pair of arrows whose right box starts at x; the new value.
std::int64_t oplr(std::int64_t num, std::int64_t nummax, float x, float y);
// A number 0..nummax between two arrows, the number box wider when wide; numtype 1 (2) also
// steps stickMov (deadZ). The new value.
std::int64_t opadj(std::int64_t num, std::int64_t nummax, float x, float y, bool wide, std::int64_t numtype);
void opswch(float x, float y, bool opt);  // an on/off box; no input
bool closebox();   // the panels' close box, drawn; true on its click or gamepad B
void drawbgpix();  // draw and move the small drifting squares behind the menus
extern std::int32_t loadtxT;  // frames left of "slot is empty"
extern bool help1, help2;     // the second / third help page shows
extern const Rectangle helpimgrec;
// Save the store room (once unlocked), stop the music and end the frame loop.
extern bool quitrequested;
void quitgame();

// ---- sidebar, minimap and the character screen's hints (the unshaded pass) ----
extern float sideY;  // just below the sidebar's texts: where the effect icon column starts
void drawsidebar();   // newest messages, level and clock, enemies left, experience
void drawminimap();   // the level's rooms in the top right corner
void drawinvhints();  // two lines of control hints while the character screen is open
std::string sideclock(std::int32_t mins, std::int32_t secs);  // "00:05", "12:03", "100:00"
std::string sideenemies(std::int64_t left);                   // the sidebar's enemies line
std::string sidexp(std::int64_t xp);                          // the sidebar's experience line
// ---- the slot bars ----
// Cell side, gap and text size of the quick-slot and weapon-slot bars in this size class.
struct SlotBarSize {
    float s = 0;
    float g = 0;
    int t = 0;
};
SlotBarSize slotbarsize();
// Index in pl.art of the last "ring of vine", as the artifact bar last drew it.
extern std::int64_t vineRingArtNum;

}  // namespace game
