// Screen-space pass, HUD, menus, save files and the run reset.
#include "shell/game.h"

namespace game {

bool intro = false;
bool startScreen = false;
bool gameover = false;
bool endgame = false;
bool options = false;
bool exit = false;
bool credits = false;
bool helpon = false;
bool charscr = false;

bool invenInfo = false;
bool inMenuOn = false;
std::int64_t inMenuItm = blankint;
std::int32_t invDisTxtT = 0;
std::string toptx;
std::int32_t toptxT = 0;
std::int32_t clickT = 0;
bool inchest = false;
bool inchestslot = false;

float stickMov = 0.55f;
float deadZ = 0.30f;
bool musicon = false;
std::int64_t volume = 5;
std::int64_t prevol = 5;
std::int64_t dispMusic = 3;
std::int64_t prevMusic = 3;
bool scanlines = false;
bool pixels = false;

Rectangle introAnim{};
std::int32_t introT1 = 2 * fps;
std::int32_t introT2 = 2 * fps;
std::int32_t introT3 = 2 * fps;
const std::vector<std::string> exitTxt = {
    "leaving so soon",
    "ready to go",
    "we'll miss you",
    "too much dungeoneering",
    "goodbye kind sir",
    "try and get some fresh air",
    "exit or not to exit that is the question",
    "i'll be waiting",
    "tell your friends",
    "1000 likes for just $1",
    "advertise here contact me",
    "we only just met",
    "slogans r us",
    "that's all folks",
};
std::string exitmsg;
std::int32_t saveT = 0;

void drawnocam() {}
void drawnoRender() {}
void reset() {}

}  // namespace game
