// Headless set-up for the level-building tests: the world anchor and level area, the atlas
// tables, the catalogues, the hero at the anchor, an empty store room and silent music streams
// (so the music choice can be followed through currentMusic).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/rltest.h"
#include "shell/game.h"
#include "tests/game/atlas_helpers.h"

namespace dfix {

using namespace game;

inline void setUpWorld() {
    rltest::SetHeadless(true);
    cnt = Vector2{960, 540};
    inRec = Rectangle{cnt.x - Wbloks * b / 2, cnt.y - Hbloks * b / 2, Wbloks * b, Hbloks * b};
    emptyAtlasTables();
    makeimgs();
    makeweaponsINTIIAL();
    makeitemsINITAL();
    makeenemiesINITIAL();
    makeplayer();
    storeItm.assign(90, xitm{});
    music.assign(musiccount, Music{});  // empty streams: play and stop do nothing
    audfx.clear();
}

// Run state as start-up leaves it, before the first level is built.
inline void freshRun() {
    levels.clear();
    levNumDis = 0;
    bosson = false;
    bosslevon = false;
    treasureroom = false;
    xpadded = false;
    storeunlocked = false;
    base = xbas{};
    mushroomTimer = 0;
    mushroomTimerMax = 0;
    currentMusic = musictitle;
    musicNumPrev = 0;
    dispMusic = 3;
    batty = false;
    rollo = false;
    baseon = false;
    game::pause = false;
    saveT = 0;
    fx.clear();
    msg.clear();
    storeItm.assign(90, xitm{});
    makeplayer();
}

inline bool onGrid(float v, float origin) {
    const float k = (v - origin) / b;
    return std::fabs(k - std::round(k)) < 1e-4f;
}

// Blocks shared by two intervals [a0, a1) and [c0, c1).
inline float sharedBlocks(float a0, float a1, float c0, float c1) {
    return (std::min(a1, c1) - std::max(a0, c0)) / b;
}

}  // namespace dfix
