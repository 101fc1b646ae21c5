// What the effect kinds share: drawing an effect's sprite with its shadow, stepping its strip,
// stunning an enemy, and walking the enemies an effect covers. Used by the fx_*.cpp families
// and the orbiting attacks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/game.h"

namespace game {

// How a strip steps along the atlas.
enum class StripMode : std::uint8_t {
    once,  // plays once: past the last cell the effect ends
    loop,  // loops: past the last cell it returns to the first
    hold,  // loops, showing the last cell for a step before returning to the first
};

// Steps effect i's strip, on frames that are a multiple of period. False when a play-once
// strip has shown its last cell: the caller switches the effect off.
bool fxstripstep(std::size_t i, std::size_t strip, std::int64_t period, StripMode mode);
bool stripstep(float &x, std::size_t strip, StripMode mode);  // one step, whatever the frame

// The random tints the kinds draw from, fresh at every call.
enum class Tint : std::uint8_t { white, black, soup, red, green, blue, yellow, orange, brown, grey, pink, any };
Color tintcol(Tint t);

// Drawing of an effect's sprite img from the atlas: plain, and turned by ro degrees about the
// centre of rec.
void fxdraw(Rectangle img, Rectangle at, Color c);
void fxshadow(Rectangle img, Rectangle at, float k);  // at moved k left and k down, in shadow colour
void fxdrawturned(Rectangle img, Rectangle at, float ro, Color c);
void fxshadowturned(Rectangle img, Rectangle at, float ro, float k);

// A stun of t frames, whatever stun runs; and a two-second stun of an enemy not stunned yet.
void fxstun(xenm &e, std::int32_t t);
void fxstunidle(xenm &e);
// The two kinds whose stun a landed effect hit renews.
bool hitstuns(const std::string &nm);
// The effect hit, then the renewed stun of those two kinds (after a survived hit always, after
// a kill when killStuns). Returns what became of the enemy.
FxHit fxhitstun(std::size_t e, std::int64_t n, std::int32_t stunT, bool killStuns);

// The current level's enemy e, or null.
xenm *fxenemy(std::size_t e);
std::size_t fxenemycount();

}  // namespace game
