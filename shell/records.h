// Record types shared by several subsystems: plain structs with public fields, held by value
// in std::vector. House rule: no reference, pointer or iterator into a list (fx, levels,
// a level's etc/enm/itm, projPL, projEn...) is held across a call that may append to, sweep or
// rebuild that list; walk such lists by index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rl.h"

namespace game {

// ==== shell records: xanim, xmsg, xbgpix ====

// ==== catalogue records: xitm, xweap, xenm, xstats, xplayer ====

// ==== level records: xtile, xchst, xinf, xdbg, xbgi, xweapcrate, x1scr ====

// ==== effect records: xcirc, xrec, xfx ====

// ==== camp records: xbas ====

}  // namespace game
