// The character screen driven headless: the inventory fixture's hero and empty level, a screen of
// a chosen size laid out as start-up lays it out, and one frame of the screen at a time with the
// cursor and the frame's clicks injected, followed by what the update pass does between frames
// (the click cool-down and the slot ticks). Places are given in the menu camera's coordinates,
// from the panel's own numbers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rltest.h"
#include "screens/charscreen.h"
#include "tests/game/inventory_fixture.h"
#include "tests/game/loot_fixture.h"

namespace game {
namespace charfix {

inline auto keepScreenGlobals() {
    return Keep(scrW, scrH, scrW32, scrH32, scrWF32, scrHF32, cnt, optionsRec, cam2, camInven, camStrucs, camEnd,
                camBoss, xxl, xl, lrg, med, cursorV2, cursorV2camInven, inpL, inpR, charscr, baseon, treasureroom,
                clickT, cantmoveT, invenInfo, inMenuOn, inWeapMenuOn, weapInfon, inMenuItm, inMenuRec, inMenuExitT,
                invInfoT, disTxt1, disTxt2, invDisTxtT, inMenuOn2, bgpix, audfx);
}

class CharScreen : public invfix::Inventory {
protected:
    void SetUp() override {
        invfix::Inventory::SetUp();
        screen(1920, 1080);
        audfx.assign(static_cast<std::size_t>(audfxcount), Sound{0, 0});
        for (std::size_t k = 0; k < audfx.size(); k++) audfx[k].id = lootfix::kSoundBase + static_cast<unsigned int>(k);
        bgpix.clear();
        charscr = true;
        pause = true;
        baseon = treasureroom = false;
        clickT = cantmoveT = invInfoT = invDisTxtT = inMenuExitT = 0;
        closemenus();
        inpL = inpR = false;
        rltest::ReleaseAllInput();
        rltest::SetGamepadConnected(false);
        rltest::PollInputNow();
        tick();
        rltest::StartSoundRecording();
    }
    void TearDown() override {
        rltest::StopSoundRecording();
        rltest::ReleaseAllInput();
        rltest::PollInputNow();
    }

    // A screen of w x h as start-up lays it out: its centre, the panel and the cameras.
    static void screen(int w, int h) {
        scrW = scrW32 = w;
        scrH = scrH32 = h;
        scrWF32 = static_cast<float>(w);
        scrHF32 = static_cast<float>(h);
        cnt = Vector2{scrWF32 / 2, scrHF32 / 2};
        optionsRec = Rectangle{cnt.x - b10, 0, 2 * b10, 2 * scrHF32};
        setsizeclass();
    }

    // The sounds played since the last call.
    static std::vector<int> sounds() {
        std::vector<int> out = lootfix::soundsOf(rltest::StopSoundRecording());
        rltest::StartSoundRecording();
        return out;
    }

    // What the update pass does between two frames of the screen.
    static void tick() {
        if (clickT > 0) clickT--;
        upquik();
        upinven();
    }
    // One frame of the screen with the cursor at p (menu coordinates) and the given clicks.
    static void frame(Vector2 p, bool left = false, bool right = false) {
        cursorV2 = GetWorldToScreen2D(p, camInven);
        inpL = left;
        inpR = right;
        drawcharscr();
        inpL = inpR = false;
        tick();
    }
    static void left(Vector2 p) { frame(p, true, false); }
    static void right(Vector2 p) { frame(p, false, true); }
    // Frames with nothing pressed, the cursor at p.
    static void idle(Vector2 p, int n) {
        for (int i = 0; i < n; i++) frame(p);
    }
    static void cooldown() { idle(away(), fps); }

    // ---- places on the panel (menu coordinates) ----
    static float px() { return optionsRec.x; }
    static Vector2 cellat(int i) {  // the middle of inventory cell i: nine a row from (14, 104)
        return Vector2{px() + 14 + 68.0f * static_cast<float>(i % 9) + 32, 104 + 68.0f * static_cast<float>(i / 9) + 32};
    }
    static Vector2 backat(int j) { return Vector2{px() + 14 + 68.0f * static_cast<float>(j) + 32, 324 + 32}; }
    static Vector2 stackbutton() { return Vector2{cnt.x - 132 + 64, 408 + 24}; }
    static Vector2 packbutton() { return Vector2{cnt.x + 4 + 64, 408 + 24}; }
    static Vector2 closebox() { return Vector2{px() + 584 + 20, 32 + 20}; }
    static Vector2 away() { return Vector2{px() + 320, 880 + 100}; }  // below the stats box
    static Vector2 menurow(int k) {
        return Vector2{inMenuRec.x + 20, static_cast<float>(static_cast<int>(inMenuRec.y) + 10 + 34 * k + 17)};
    }

    // ---- the hero's things ----
    static xitm item(const std::string &nm, std::int64_t n = 1) { return invfix::item(nm, n); }
    static xweap weapon(std::size_t k, std::int64_t level = 1) {
        xweap w = weap[k];
        w.level = level;
        return w;
    }
    // The level's first chest, eight empty slots, far from the hero; the hero stands at it.
    static std::vector<xitm> &chest() {
        if (levels[0].chst.empty()) {
            xchst c{};
            c.slots = 8;
            c.itm.assign(8, xitm{});
            c.rec = Rectangle{600, 20, 32, 32};
            levels[0].chst.push_back(c);
        }
        inchest = true;
        return levels[0].chst[0].itm;
    }

    decltype(keepScreenGlobals()) keepScreen_ = keepScreenGlobals();
};

}  // namespace charfix
}  // namespace game
