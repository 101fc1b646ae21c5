// Set-up for the hero-combat tests: the atlas tables and catalogues, the small two-room level of
// the query tests, the hero in room A, every artifact, timer and input at rest, and a guard that
// puts back every global the tests write.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/rltest.h"
#include "shell/game.h"
#include "tests/game/dungeon_fixture.h"
#include "tests/game/keep.h"
#include "tests/game/queries_fixture.h"

namespace cfix {

using namespace game;

// The hero's rectangles around his centre, as the re-centring after each update leaves them.
inline void recentre() {
    pl.rec.x = pl.cnt.x - pl.rec.width / 2;
    pl.rec.y = pl.cnt.y - pl.rec.height / 2;
    pl.crec = Rectangle{pl.rec.x + 4, pl.rec.y, pl.rec.width - 8, pl.rec.height};
    pl.carec.x = pl.cnt.x - pl.carec.width / 2;
    pl.carec.y = pl.cnt.y - pl.carec.height / 2;
}

inline void placeHero(float x, float y) {
    pl.cnt = Vector2{x, y};
    recentre();
}

// The world camera centred on the hero, and the cursor at a screen point.
inline void aimScreen(float sx, float sy) {
    cam2.target = pl.cnt;
    cam2.offset = Vector2{640, 360};
    cam2.zoom = 2;
    cam2.rotation = 0;
    cursorV2 = Vector2{sx, sy};
    cursorV2cam = GetScreenToWorld2D(cursorV2, cam2);
}

// The cursor at a world point (and on the screen where the camera shows it).
inline void aimWorld(Vector2 w) {
    cam2.target = pl.cnt;
    cam2.offset = Vector2{640, 360};
    cam2.zoom = 2;
    cam2.rotation = 0;
    cursorV2cam = w;
    cursorV2 = GetWorldToScreen2D(w, cam2);
}

inline void release() {
    rltest::ReleaseAllInput();
    rltest::PollInputNow();
}

// Hold or let go of an input and latch it, as the end of a frame would.
inline void key(int k, bool down) {
    rltest::SetKeyDown(k, down);
    rltest::PollInputNow();
}
inline void mouse(int button, bool down) {
    rltest::SetMouseButtonDown(button, down);
    rltest::PollInputNow();
}

inline bool bad(float v) { return !std::isfinite(v); }

class CombatTest : public ::testing::Test {
protected:
    qfix::GlobalsGuard guard_;
    Keep<std::vector<xweap>, std::vector<xweap>, Vector2, Vector2, std::int64_t, std::int64_t, bool, bool, std::int64_t,
         bool, bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int64_t, bool, bool, bool,
         std::int64_t, xstats, std::int32_t, std::int32_t, Camera2D, Vector2, Vector2, bool, bool, Rectangle,
         std::int64_t, std::int32_t, std::int64_t>
        keep_{projPL,  projEn,     atkCNT, atkV2,    beltAtk,       plroom,    vineon,    vineon2,  poisongasCount,
              inquick, inchestslot, slugT,  sodaT,    pistolT,       candycanenum, beltnum, mirror,   twin,
              drillon, basketballnum, stats, eggsT,   honeycombT,    cam2,      cursorV2,  cursorV2cam,
              treasureroom, baseon, drawRec, frames,  msgT,          levNumDis};

    void SetUp() override {
        dfix::setUpWorld();
        qfix::makeFixture();
        release();
        rltest::SetGamepadConnected(true);
        projPL.clear();
        projEn.clear();
        fx.clear();
        msg.clear();
        msgT = 0;
        atkCNT = atkV2 = Vector2{};
        beltAtk = plroom = 0;
        vineon = vineon2 = false;
        inquick = inchestslot = false;
        slugT = sodaT = pistolT = 0;
        candycanenum = 0;
        beltnum = 0;
        mirror = twin = drillon = false;
        basketballnum = 0;
        eggsT = honeycombT = 0;
        treasureroom = baseon = false;
        stats.str = 1;
        frames = 1;
        delta = 0;
        // The hero stands in the open middle of room A, facing right, with the knife.
        pl.spd = pl.spd2 = 7;
        pl.spdmax = 12;
        pl.direc = false;
        pl.rec = Rectangle{0, 0, 24, 24};
        pl.carec = Rectangle{0, 0, 56, 56};
        placeHero(64, 200);
        pl.wp1 = weap[0];
        pl.wp2 = weap[3];
        aimScreen(1000, 360);  // to his right
        drawRec = Rectangle{-10000, -10000, 20000, 20000};
    }
    void TearDown() override {
        release();
        rltest::SetGamepadConnected(false);
    }

    // One hero update with the rectangles following his centre.
    void tick() {
        upplayer();
        recentre();
    }
};

// Shots of one weapon, fired from the hero at the cursor.
inline void fire(const std::string &nm, std::int64_t slot = 1) {
    for (const xweap &w : weap)
        if (w.nm == nm) (slot == 1 ? pl.wp1 : pl.wp2) = w;
    atkCNT = pl.cnt;
    atkV2 = cursorV2cam;
    makeplproj(slot);
}

}  // namespace cfix
