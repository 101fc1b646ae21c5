// The dungeon's module-level state.
#include "dungeon/dungeon.h"

namespace game {

// Each build of the treasure room clears this and then appends the one room it built.
std::vector<x1scr> levels;
int64_t levNum = 0;
Rectangle floortile{};
// Drawn anew at each treasure-room build; the spike blocks take it as their picture.
Rectangle walltile{};
int64_t exitRoomNum = 0;
int64_t chestRoomNum = 0;
bool bosson = false;
bool treasureroom = false;
// The boss kind, 1 to 9; any other value runs no boss block, burst or own-item reward.
int64_t bossnum = 0;
Texture2D bossATK{}, bossIDL{}, bossWALKL{}, bossWALKR{};

int64_t levNumDis = 0;
bool bosslevon = false;
bool xpadded = false;
const std::vector<std::string> welcome = {
    "welcome back",         "so we meet again",   "ciao",
    "more dungeon fun",     "clever phrase here", "these are dumb",
    "i am not an ai",       "quote of the day",   "back again i see",
    "enter at your periwinkle", "not a 1 bit game", "asdf",
    "qwerty",               "better than cga",    "yet another rogue game awaits",
    "better than ascii",
};

}  // namespace game
