// Helpers for the tests of the atlas tables and the start-up.
#pragma once

#include "shell/game.h"

namespace game {

// Rectangle equality: every field exactly equal.
inline bool sameRec(Rectangle lhs, Rectangle rhs) {
    return lhs.x == rhs.x && lhs.y == rhs.y && lhs.width == rhs.width && lhs.height == rhs.height;
}

// makeimgs appends, as the one start-up of a process would; a test that runs it again starts
// from empty tables.
inline void emptyAtlasTables() {
    etc.clear(); rocksI.clear(); flowers.clear(); bgilist.clear(); bgilist2.clear();
    floortiles.clear(); walltiles.clear(); splat.clear(); raylibAnim.clear(); anm.clear();
}

}  // namespace game
