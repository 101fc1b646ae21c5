// The camp's state.
#include "shell/game.h"

namespace game {

bool baseon = false;
bool exiting = false;
// These are the open flags of the building screens; drawBook and drawApoth each clear their own
// when they close.
bool bookon = false, weaponshedon = false, storeon = false, apothercaryon = false;
xbas base;
Rectangle baseBordRec{};
std::vector<xbgi> baseBG;
std::int64_t mushroomTimer = 0;
std::int64_t mushroomTimerMax = 0;
bool storeunlocked = false;

std::int64_t scrapNum = 0;
// This counts down, once per frame, how long the apothecary's message shows: 3 * fps after a
// refusal and 2 * fps after a brew.
std::int32_t storetxT = 0;
bool weapstandon = true;
float weapstandro = 0;
std::int32_t loadedT = 0;
std::int32_t notenoughscrapT = 0;
std::int32_t weapchangedT = 0;
bool exitcollis = false;
std::int64_t mushPause = 0;
Color mushCol{};
std::int64_t selnumWeap = 0;

std::vector<Rectangle> campfxrecs, campfximgrecs;
std::vector<Rectangle> campfxrecs2, campfximgrecs2;

}  // namespace game
