// The options panel through real headless frames: every row driven to both of its limits by
// keys, clicks and the left stick, a resolution and a display mode applied and undone, and a
// screen too low for any offered resolution.
#include "tests/game/screens2_fixture.h"

namespace game {
namespace {

class Screens2Options : public s2fix::Run {
protected:
    void inlevel(int w, int h) {
        start(w, h);
        intro = false;
        game::pause = false;
        run(2);
        openoptions();
        ASSERT_TRUE(game::pause);
    }
    // Key presses over a row until cond, at most limit presses.
    template <class F>
    static int presses(int key, F cond, int limit) {
        int n = 0;
        while (!cond() && n < limit) {
            press(key);
            n++;
        }
        return n;
    }
    static Vector2 opadjleft(int k, bool wide) {
        const float x = optionsRec.x + optionsRec.width - b2;
        return Vector2{(wide ? x - 2.25f * s : x - 2 * s) + s / 2, rowy(k) + s / 2};
    }
};

TEST_F(Screens2Options, SwitchRowsToggleOnAClick) {
    inlevel(1920, 1080);
    struct Case {
        Vector2 at;
        bool *setting;
    };
    const Case cases[] = {{rowpoint(1), &scanlines},
                          {Vector2{optionsRec.x + optionsRec.width / 2 + 20, rowy(1) + 4}, &pixels},
                          {rowpoint(2), &musicon}};
    for (const Case &c : cases) {
        const bool was = *c.setting;
        clickmenu(c.at);
        EXPECT_EQ(*c.setting, !was);
        clickmenu(c.at);
        EXPECT_EQ(*c.setting, was);
    }
}

TEST_F(Screens2Options, VolumeAndTrackStopAtTheirEnds) {
    inlevel(1920, 1080);
    hovermenu(volumerow());
    EXPECT_EQ(presses(KEY_RIGHT, [] { return volume == volumemax; }, 20), 5);
    press(KEY_D);
    EXPECT_EQ(volume, 10);
    EXPECT_EQ(prevol, 10);
    EXPECT_FLOAT_EQ(GetMasterVolume(), 1.0f);
    EXPECT_EQ(presses(KEY_A, [] { return volume == 0; }, 20), 10);
    press(KEY_LEFT);
    EXPECT_EQ(volume, 0);
    EXPECT_FLOAT_EQ(GetMasterVolume(), 0.0f);
    clickmenu(opadjleft(2, false));  // the arrow at 0: nothing changes
    EXPECT_EQ(volume, 0);
    clickmenu(rightarrow(2));
    EXPECT_EQ(volume, 1);
    EXPECT_EQ(prevol, 1);

    // The track: "random" picks a level track, "funky" is the last; each change plays at once.
    hovermenu(rowpoint(3));
    EXPECT_EQ(presses(KEY_LEFT, [] { return dispMusic == 0; }, 10), 3);
    press(KEY_LEFT);
    EXPECT_EQ(dispMusic, 0);
    EXPECT_EQ(prevMusic, 0);
    EXPECT_GE(currentMusic, musicskool);
    EXPECT_LE(currentMusic, musicfunky);
    press(KEY_RIGHT);
    EXPECT_EQ(currentMusic, musicskool);
    EXPECT_EQ(presses(KEY_RIGHT, [] { return dispMusic == 3; }, 10), 2);
    press(KEY_RIGHT);
    EXPECT_EQ(dispMusic, 3);
    EXPECT_EQ(currentMusic, musicfunky);

    // After a boss's death the panel's next frame starts the chosen track by itself.
    prevMusic = musicskool;
    changemusic(musictreasure);
    frame();
    EXPECT_EQ(currentMusic, musicfunky);
    EXPECT_EQ(prevMusic, 3);
}

TEST_F(Screens2Options, GamepadRowsStopAtZeroAndNinetyNine) {
    inlevel(1920, 1080);
    // Cursor speed by keys: 55 up to 99, down to 0.
    hovermenu(rowpoint(6));
    EXPECT_EQ(presses(KEY_RIGHT, [] { return hundredths(stickMov) == 99; }, 60), 44);
    press(KEY_RIGHT);
    EXPECT_EQ(hundredths(stickMov), 99);
    EXPECT_EQ(presses(KEY_LEFT, [] { return hundredths(stickMov) == 0; }, 120), 99);
    press(KEY_LEFT);
    EXPECT_EQ(hundredths(stickMov), 0);
    EXPECT_EQ(hundredths(deadZ), 30);  // only the hovered row moves
    clickmenu(rightarrow(6));          // the arrows step the setting too
    EXPECT_EQ(hundredths(stickMov), 1);

    // Dead zone by the left stick: a step on every frame it is held.
    hovermenu(rowpoint(7));
    rltest::SetGamepadConnected(true);
    rltest::SetGamepadAxis(GAMEPAD_AXIS_LEFT_X, 1.0f);
    run(10);
    EXPECT_GE(hundredths(deadZ), 39);
    run(80);
    EXPECT_EQ(hundredths(deadZ), 99);
    rltest::SetGamepadAxis(GAMEPAD_AXIS_LEFT_X, -1.0f);
    run(120);
    EXPECT_EQ(hundredths(deadZ), 0);
    rltest::SetGamepadAxis(GAMEPAD_AXIS_LEFT_X, 0.0f);
    clickmenu(opadjleft(7, true));
    EXPECT_EQ(hundredths(deadZ), 0);
    EXPECT_EQ(hundredths(stickMov), 1);
}

TEST_F(Screens2Options, AResolutionAndADisplayModeAppliedAndUndone) {
    inlevel(1920, 1080);
    ASSERT_EQ(reslist.size(), 5u);  // 16:9 up to the monitor's 1080
    ASSERT_EQ(currentres, 4);
    ASSERT_TRUE(IsWindowFullscreen());
    ASSERT_TRUE(scanlines && pixels);

    // The keys stop at the last entry; the arrow wraps to the first and applies it at once.
    hovermenu(rowpoint(4));
    press(KEY_RIGHT);
    EXPECT_EQ(currentres, 4);
    EXPECT_EQ(scrH, 1080);
    clickmenu(rightarrow(4));
    EXPECT_EQ(currentres, 0);
    EXPECT_EQ(prevres, 0);
    EXPECT_EQ(scrW, 1280);
    EXPECT_EQ(scrH, 720);
    EXPECT_EQ(GetScreenHeight(), 720);
    EXPECT_TRUE(med);
    EXPECT_FALSE(lrg);
    EXPECT_FLOAT_EQ(cam2.zoom, 1.75f);
    EXPECT_FALSE(scanlines);
    EXPECT_FALSE(pixels);
    EXPECT_EQ(rltest::LastShaderFragmentFile(), "shaders/bloom_sml.fs");  // the new class's
    EXPECT_EQ(windowType, 0);  // still fullscreen
    EXPECT_FLOAT_EQ(camStrucs.offset.y, 720.0f / 1.34f);
    EXPECT_FLOAT_EQ(camStrucs.target.y, 720.0f);

    // The small class can have its overlays back.
    clickmenu(rowpoint(1));
    EXPECT_TRUE(scanlines);

    // Undone by the left arrow, which wraps back to the last entry.
    clickmenu(leftarrowlr(4));
    EXPECT_EQ(currentres, 4);
    EXPECT_EQ(scrH, 1080);
    EXPECT_TRUE(lrg);
    EXPECT_FLOAT_EQ(cam2.zoom, 2.5f);
    EXPECT_EQ(rltest::LastShaderFragmentFile(), "shaders/bloom.fs");
    EXPECT_FLOAT_EQ(camStrucs.offset.y, 1080.0f);

    // The display mode: either step toggles; applied at once.
    hovermenu(rowpoint(5));
    press(KEY_RIGHT);
    EXPECT_EQ(windowType, 1);
    EXPECT_EQ(prevWindowType, 1);
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), 1920);
    press(KEY_RIGHT);
    EXPECT_EQ(windowType, 0);
    EXPECT_TRUE(IsWindowFullscreen());
    clickmenu(leftarrowlr(5));
    EXPECT_EQ(windowType, 1);
    EXPECT_FALSE(IsWindowFullscreen());

    // A resolution applied in a window keeps the window mode.
    hovermenu(rowpoint(4));
    press(KEY_LEFT);
    EXPECT_EQ(scrH, 990);
    EXPECT_EQ(windowType, 1);
    EXPECT_EQ(GetScreenWidth(), 1760);
    press(KEY_RIGHT);
    EXPECT_EQ(scrH, 1080);
    clickmenu(rightarrow(5));
    EXPECT_EQ(windowType, 0);
    EXPECT_TRUE(IsWindowFullscreen());
}

TEST_F(Screens2Options, AScreenTooLowForAnyResolutionOffersNone) {
    inlevel(1024, 600);
    ASSERT_TRUE(reslist.empty());
    hovermenu(rowpoint(4));
    press(KEY_RIGHT);
    press(KEY_LEFT);
    clickmenu(rightarrow(4));
    clickmenu(leftarrowlr(4));
    EXPECT_EQ(currentres, 0);
    EXPECT_EQ(prevres, 0);
    EXPECT_EQ(scrH, 600);
    EXPECT_EQ(GetScreenWidth(), 1024);
    EXPECT_TRUE(options);
}

TEST_F(Screens2Options, TheCloseBoxUnpausesALevelButNotTheCamp) {
    inlevel(1920, 1080);
    clickmenu(closeboxpt());
    EXPECT_FALSE(options);
    EXPECT_FALSE(game::pause);

    baseon = true;
    game::pause = true;
    openoptions();
    rltest::SetGamepadConnected(true);
    rltest::SetGamepadButtonDown(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, true);
    frame();
    rltest::SetGamepadButtonDown(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, false);
    run(2);
    EXPECT_FALSE(options);
    EXPECT_TRUE(game::pause);
}

}  // namespace
}  // namespace game
