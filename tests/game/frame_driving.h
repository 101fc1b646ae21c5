// Driving the game through real headless frames with injected input: the moves the tests that
// walk the screens and the camp share.
#pragma once

#include <gtest/gtest.h>

#include "platform/rltest.h"
#include "shell/game.h"

namespace drive {

class FrameDriving : public ::testing::Test {
protected:
    // Frames with the input as it is.
    static void run(int n) {
        for (int i = 0; i < n; i++) game::frame();
    }
    // A key held for one frame: the next frame sees it pressed.
    static void press(int key) {
        rltest::SetKeyDown(key, true);
        game::frame();
        rltest::SetKeyDown(key, false);
        game::frame();
    }
    // A left click at screen point p: latched at the end of the second frame, acted on in the third.
    static void click(Vector2 p) {
        rltest::SetMousePosition(p.x, p.y);
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, true);
        game::frame();
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, false);
        game::frame();
        game::frame();
    }
    // Frames until cond holds; false after limit frames.
    template <class F>
    static bool until(F cond, int limit) {
        for (int i = 0; i < limit; i++) {
            if (cond()) return true;
            game::frame();
        }
        return cond();
    }
    // Holds key until cond holds; false after limit frames.
    template <class F>
    static bool walk(int key, F cond, int limit) {
        rltest::SetKeyDown(key, true);
        const bool ok = until(cond, limit);
        rltest::SetKeyDown(key, false);
        game::frame();
        return ok;
    }
};

}  // namespace drive
