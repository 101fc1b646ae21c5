// Shared set-up of the timer, scroll, spawn and device tests: the inventory fixture plus every
// timer, flag, counter and companion these touch, all at rest, and put back when a test ends.
#pragma once

#include "tests/game/inventory_fixture.h"

namespace game {
namespace inv2 {

inline auto keepTimerGlobals() {
    return Keep(landmineT, pyroballT, spinnaT, spinnaT2, mrfrisbeeT, icecrystalT, gasmaskT, flamingoT, cloakT,
                beetrootT, frisbeeT, purplerainT, teslaT, quailT, beartrapT, reviveT, powerT, inflictT, teleportT,
                intangibleT, honeycombT, eggsT, telBase, telCntr, onoff15, clickT, toptxT, baseon, currentMusic,
                music, gasmasknum, flamingonum, throwingknifenum, beartrapnum, toxic, poisongasCount, cursorV2cam,
                batcomp, rollocomp, batty, rollo, vineRing, bosson, anm, cnt);
}

// Every timer of the pass, so a test can set or check them all at once.
inline std::vector<std::int32_t *> alltimers() {
    return {&landmineT,   &pyroballT, &spinnaT,  &mrfrisbeeT, &icecrystalT, &fartT,    &saltT,       &bootsT,
            &psychedelicsT, &gasmaskT, &eggsT,   &honeycombT, &lollipopT,  &orangeT,  &tvT,         &flamingoT,
            &cloakT,      &beetrootT, &frisbeeT, &purplerainT, &teslaT,    &quailT,   &beartrapT,   &reviveT,
            &steroidsT,   &powerT,    &inflictT, &teleportT,  &intangibleT, &icelollyT, &bloodT,    &gasT,
            &icecreamT,   &sodaT,     &msgT,     &turtleT,    &pistolT,    &slugT,    &watchT,      &toptxT};
}

class Inventory2 : public invfix::Inventory {
protected:
    void SetUp() override {
        Inventory::SetUp();
        for (std::int32_t *t : alltimers()) *t = 0;
        spinnaT2 = 0;
        telBase = telCntr = false;
        clickT = 0;
        baseon = false;
        bosson = false;
        batty = rollo = vineRing = false;
        toxic = false;
        gasmasknum = flamingonum = throwingknifenum = beartrapnum = 0;
        poisongasCount = 0;
        music.assign(musiccount, Music{});  // silent streams: the choice shows in currentMusic
        currentMusic = musicskool;
        cnt = Vector2{960, 540};
        frames = 1;  // a frame that is no multiple of 2, 3, 15 or 180
        cursorV2cam = Vector2{0, 0};
        pl.hp = pl.hpmax = 7;
        pl.mana = pl.manamax = 3;
        stats.int_ = stats.str = stats.dex = stats.luk = stats.per = 1;
    }
    // One frame of the update pass as far as the timers go: the pass, then the frame counter.
    static void pass(int n = 1) {
        for (int k = 0; k < n; k++) {
            timers();
            frames += 1;
        }
    }
    static bool said(const std::string &txt, Color col) {
        for (const xmsg &m : msg)
            if (m.txt == txt && m.col.r == col.r && m.col.g == col.g && m.col.b == col.b) return true;
        return false;
    }
    static int count(const std::vector<xweap> &list, const std::string &nm) {
        int n = 0;
        for (const xweap &p : list) n += p.nm == nm;
        return n;
    }
    static int count(const std::vector<xfx> &list, const std::string &nm) {
        int n = 0;
        for (const xfx &f : list) n += f.nm == nm;
        return n;
    }
    decltype(keepTimerGlobals()) keep2_ = keepTimerGlobals();
};

}  // namespace inv2
}  // namespace game
