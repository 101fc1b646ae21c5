// Menu and hover-text state, the farewell lines and the unshaded pass.
#include "shell/game.h"

namespace game {

bool invenInfo = false;
bool inMenuOn = false;
bool inWeapMenuOn = false;
bool weapInfon = false;
std::int64_t inMenuItm = blankint;
Rectangle inMenuRec{};
std::int32_t inMenuExitT = 0;
std::int32_t invInfoT = 0;
std::string disTxt1, disTxt2;
std::int32_t invDisTxtT = 0;
bool inchest = false;
bool inchestslot = false;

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

// Clears every menu flag, including inMenuOn2 defined elsewhere, and sets inMenuItm back to
// blankint; inMenuRec, inMenuExitT, invInfoT and the hover strings keep their values, so the next
// menu to open must set its own box and timers.
void closemenus() {
    invenInfo = false;
    weapInfon = false;
    inMenuOn = false;
    inWeapMenuOn = false;
    inMenuOn2 = false;
    inMenuItm = blankint;
    // Zeroing the countdown hides the hover text at once, while disTxt1 and disTxt2 keep their old
    // lines.
    invDisTxtT = 0;
}

}  // namespace game
