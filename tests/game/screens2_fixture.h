// Real start-up and real frames, headless, for the screens that end a run or the game: input
// injected, positions in the menu camera's coordinates turned into screen pixels for the clicks.
#pragma once

#include <algorithm>

#include "tests/game/frame_driving.h"
#include "tests/game/screens_fixture.h"

namespace s2fix {

using namespace game;

// Everything the run's end screens keep for the life of a process, back to a new process.
inline void freshEndScreens() {
    gameoverRec = Rectangle{};
    gameoverRo = gameoverfd = 0;
    gameoverreset = false;
    end1 = end2 = endgameclose = false;
    endfd = endfd2 = 0;
    loadtxT = 0;
    help1 = help2 = false;
    quitrequested = false;
    bosskey1 = bosskey2 = bosskey3 = false;
    bosskillist.clear();
    exitcollis = exiting = false;
    disconnectT = 0;
    volume = prevol = 5;
    dispMusic = prevMusic = 3;
    windowType = prevWindowType = 0;
    currentres = prevres = 0;  // a start-up finding no size of its own leaves them so
    stickMov = 0.55f;
    deadZ = 0.30f;
}

// The hero's death as it hands over to the game over: what the death sets.
inline void dieNow() {
    pl.gameover = true;
    gameoverRec = Rectangle{cnt.x - b4 / 2, cnt.y - b4 / 2, b4, b4};
    gameoverfd = 0;
    gameoverRo = 0;
    gameoverreset = false;
    gameover = true;
}

class Run : public drive::FrameDriving {
protected:
    void start(int w, int h, std::uint64_t seed = 5) {
        sfix::catalogues();
        sfix::freshScreens();
        freshEndScreens();
        emptyAtlasTables();
        rltest::SetHeadless(true);
        rltest::SetScreenSize(w, h);
        rltest::SetFixedFrameTime(1.0f / 60.0f);
        rltest::SetGamepadConnected(false);
        seedRandom(seed);
        cwd_.linkData();
        levNumDis = 0;
        bosson = bosslevon = treasureroom = false;
        ASSERT_TRUE(startup());
    }
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        rltest::ReleaseAllInput();
        sfix::freshScreens();
        freshEndScreens();
        levNumDis = 0;
        bosson = bosslevon = treasureroom = false;
        game::pause = false;
    }
    // The same under the menu camera: p in its coordinates.
    static Vector2 menu(Vector2 p) { return GetWorldToScreen2D(p, camInven); }
    static void clickmenu(Vector2 p) { click(menu(p)); }
    static void hovermenu(Vector2 p) {
        const Vector2 q = menu(p);
        rltest::SetMousePosition(q.x, q.y);
        frame();
    }
    // Past the intro and the picker's slot bar 2 into the camp.
    void intocamp() {
        run(70);
        press(KEY_SPACE);
        run(30);
        click(cnt);
        ASSERT_TRUE(until([] { return startScreen; }, 200));
        run(50);
        click(Vector2{cnt.x, 150.0f + 100.0f + 32.0f + 96.0f + 32.0f + 48.0f});
        ASSERT_TRUE(until([] { return baseon; }, 500));
        rltest::SetMousePosition(4, scrHF32 - 4);
    }
    // The options opened by Escape.
    static void openoptions() {
        press(KEY_ESCAPE);
        ASSERT_TRUE(options);
    }

    // The options panel's layout, in menu coordinates.
    static constexpr int T = tx4;
    static constexpr int e = T + T / 4;
    static constexpr float s = b + be;
    static float rowy(int k) { return static_cast<float>(tx4 + tx10 + tx2 + (k - 1) * e); }
    static float hinty() { return static_cast<float>(tx4 + tx10 + tx2 + 6 * e + T + 9 * (T / 12)); }
    static Vector2 button(int i) {  // 0 help, 1 credits, 2 load, 3 exit
        const float h = static_cast<float>(T) + b / 2;
        const float x1 = cnt.x - b / 4 - b7;
        const float x = i % 2 == 0 ? x1 : x1 + b7 + b / 2;
        const float top1 = hinty() + T + T / 2;
        const float top = i < 2 ? top1 : top1 + h + b / 2;
        return Vector2{x + b7 / 2, top + h / 2};
    }
    // Centre of an arrow box of a row: the right-edge widgets start at P.x + P.w - b2.
    static Vector2 rightarrow(int k) { return Vector2{optionsRec.x + optionsRec.width - b2 + s / 2, rowy(k) + s / 2}; }
    static Vector2 leftarrowlr(int k) { return Vector2{optionsRec.x + optionsRec.width - b2 - s / 2, rowy(k) + s / 2}; }
    // A point inside row k's hover rectangle, clear of its widgets.
    static Vector2 rowpoint(int k) { return Vector2{optionsRec.x + optionsRec.width / 4 + 20, rowy(k) + 4}; }
    static Vector2 volumerow() { return Vector2{optionsRec.x + optionsRec.width / 2 + 20, rowy(2) + 4}; }
    static Vector2 closeboxpt() {
        return Vector2{optionsRec.x + optionsRec.width - b2 + 32, optionsRec.y + bq + 32};
    }
    static Vector2 loadbar(int k) { return Vector2{cnt.x, b5 + (k - 1) * (b2 + b / 2) + b}; }
    // The quit confirmation's answers.
    static Vector2 answer(bool yes) {
        const Vector2 c = GetScreenToWorld2D(Vector2{scrWF32 / 2, scrHF32 / 2}, camInven);
        const float x = c.x - b4 - b / 2 + (yes ? 0 : b4 + b);
        return Vector2{x + b4 / 2, c.y - b2 + (tx3 + b) / 2};
    }

    sfix::TempCwd cwd_;
};

}  // namespace s2fix
