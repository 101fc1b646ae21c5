// Input latching, mapping and injection, without a window: the state is driven through the
// test injection and through SDL events handed to the layer as EndDrawing would.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input_map.h"
#include "platform/internal.h"
#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

// Fixture for the input tests. Calling inputShutdown in both SetUp and TearDown returns every
// source to rest, so each test starts with no key, mouse, button or pad state, whatever an earlier
// test left behind.
class Input : public ::testing::Test {
protected:
    void SetUp() override {
        rltest::SetHeadless(true);
        rlinternal::inputShutdown();  // every source and latched state back to rest
    }
    void TearDown() override { rlinternal::inputShutdown(); }
};

// Builds a minimal keyboard event as SDL delivers it. The state field follows the type, and the
// repeat flag marks auto-repeat events, which the key tests expect never to count as presses.
SDL_Event keyEvent(Uint32 type, SDL_Scancode sc, bool repeat = false) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.key.repeat = repeat ? 1 : 0;
    ev.key.keysym.scancode = sc;
    return ev;
}

// Injected state reaches the query functions only at a poll. The first poll after the key goes
// down gives pressed and down, the second gives down only, the first poll after release gives
// released, and the next poll clears that.
TEST_F(Input, KeyIsPressedOnExactlyOneFrameAndReleasedOnTheEdge) {
    rltest::SetKeyDown(KEY_TAB, true);
    EXPECT_FALSE(IsKeyDown(KEY_TAB)) << "nothing changes before the next poll";
    rltest::PollInputNow();
    EXPECT_TRUE(IsKeyPressed(KEY_TAB));
    EXPECT_TRUE(IsKeyDown(KEY_TAB));
    EXPECT_FALSE(IsKeyUp(KEY_TAB));
    rltest::PollInputNow();
    EXPECT_FALSE(IsKeyPressed(KEY_TAB)) << "held, not pressed again";
    EXPECT_TRUE(IsKeyDown(KEY_TAB));
    EXPECT_FALSE(IsKeyReleased(KEY_TAB));
    rltest::SetKeyDown(KEY_TAB, false);
    rltest::PollInputNow();
    EXPECT_TRUE(IsKeyReleased(KEY_TAB));
    EXPECT_FALSE(IsKeyDown(KEY_TAB));
    EXPECT_TRUE(IsKeyUp(KEY_TAB));
    rltest::PollInputNow();
    EXPECT_FALSE(IsKeyReleased(KEY_TAB));
}

// Both down and up arrive before one poll, yet the first poll must still report a press and the
// second a release. The latch therefore has to remember the press edge, not only the current
// state, or a quick tap would vanish.
TEST_F(Input, PressAndReleaseBetweenTwoPollsStillGivesOnePressedFrame) {
    const SDL_Event down = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    const SDL_Event up = keyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE);
    rlinternal::inputHandleEvent(down);
    rlinternal::inputHandleEvent(up);
    rltest::PollInputNow();
    EXPECT_TRUE(IsKeyPressed(KEY_SPACE));
    rltest::PollInputNow();
    EXPECT_FALSE(IsKeyPressed(KEY_SPACE));
    EXPECT_FALSE(IsKeyDown(KEY_SPACE));
    EXPECT_TRUE(IsKeyReleased(KEY_SPACE));
}

// Auto-repeat down events for a key that is already held leave it down. They never make it pressed
// again and never add it to the GetKeyPressed queue.
TEST_F(Input, KeyRepeatNeverCountsAsAPress) {
    rlinternal::inputHandleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    rltest::PollInputNow();
    ASSERT_TRUE(IsKeyPressed(KEY_W));
    for (int frame = 0; frame < 3; ++frame) {
        rlinternal::inputHandleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, true));
        rltest::PollInputNow();
        EXPECT_FALSE(IsKeyPressed(KEY_W)) << "frame " << frame;
        EXPECT_TRUE(IsKeyDown(KEY_W));
        EXPECT_EQ(GetKeyPressed(), KEY_NULL);
    }
}

// Each row checks the scancode table on its own, then sends the same scancode through the event
// path as a press and a release. This way the table and the event handling are shown to agree.
TEST_F(Input, PhysicalKeysMapToTheGamesCodes) {
    const struct {
        SDL_Scancode sc;
        int key;
    } table[] = {
        {SDL_SCANCODE_SPACE, KEY_SPACE}, {SDL_SCANCODE_1, KEY_ONE},      {SDL_SCANCODE_4, KEY_FOUR},
        {SDL_SCANCODE_0, KEY_ZERO},      {SDL_SCANCODE_A, KEY_A},        {SDL_SCANCODE_D, KEY_D},
        {SDL_SCANCODE_S, KEY_S},         {SDL_SCANCODE_W, KEY_W},        {SDL_SCANCODE_Z, KEY_Z},
        {SDL_SCANCODE_ESCAPE, KEY_ESCAPE}, {SDL_SCANCODE_RETURN, KEY_ENTER}, {SDL_SCANCODE_TAB, KEY_TAB},
        {SDL_SCANCODE_RIGHT, KEY_RIGHT}, {SDL_SCANCODE_LEFT, KEY_LEFT},  {SDL_SCANCODE_DOWN, KEY_DOWN},
        {SDL_SCANCODE_UP, KEY_UP},       {SDL_SCANCODE_KP_ENTER, KEY_KP_ENTER}, {SDL_SCANCODE_F12, KEY_F12},
    };
    for (const auto &row : table) {
        EXPECT_EQ(rlinternal::keyFromScancode(row.sc), row.key) << SDL_GetScancodeName(row.sc);
        rlinternal::inputHandleEvent(keyEvent(SDL_KEYDOWN, row.sc));
        rltest::PollInputNow();
        EXPECT_TRUE(IsKeyPressed(row.key)) << SDL_GetScancodeName(row.sc);
        rlinternal::inputHandleEvent(keyEvent(SDL_KEYUP, row.sc));
        rltest::PollInputNow();
        EXPECT_FALSE(IsKeyDown(row.key)) << SDL_GetScancodeName(row.sc);
    }
}

// Both keys go down before the same poll, and GetKeyPressed hands them back in the order they were
// set. It returns KEY_NULL once the queue is drained, and returns KEY_NULL again on the next poll
// while the keys are only held.
TEST_F(Input, GetKeyPressedQueuesThisFramesPressesInOrder) {
    rltest::SetKeyDown(KEY_D, true);
    rltest::SetKeyDown(KEY_ENTER, true);
    rltest::PollInputNow();
    EXPECT_EQ(GetKeyPressed(), KEY_D);
    EXPECT_EQ(GetKeyPressed(), KEY_ENTER);
    EXPECT_EQ(GetKeyPressed(), KEY_NULL);
    rltest::PollInputNow();
    EXPECT_EQ(GetKeyPressed(), KEY_NULL) << "held keys are not queued again";
}

// Real events and injected state are separate sources, and a key counts as down while either holds
// it. Lifting the injected A therefore leaves it down until the real key-up arrives, and only then
// is it released.
TEST_F(Input, RealAndInjectedKeysCombine) {
    rlinternal::inputHandleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_A));
    rltest::SetKeyDown(KEY_A, true);
    rltest::PollInputNow();
    rltest::SetKeyDown(KEY_A, false);
    rltest::PollInputNow();
    EXPECT_TRUE(IsKeyDown(KEY_A)) << "the real key is still held";
    rlinternal::inputHandleEvent(keyEvent(SDL_KEYUP, SDL_SCANCODE_A));
    rltest::PollInputNow();
    EXPECT_TRUE(IsKeyReleased(KEY_A));
}

// Like keys, the injected mouse position and buttons stay invisible until the next poll.
TEST_F(Input, MouseButtonsAndPosition) {
    rltest::SetMousePosition(30.5f, 40.0f);
    rltest::SetMouseButtonDown(MOUSE_BUTTON_RIGHT, true);
    EXPECT_FALSE(IsMouseButtonDown(MOUSE_BUTTON_RIGHT));
    rltest::PollInputNow();
    EXPECT_EQ(GetMousePosition().x, 30.5f);
    EXPECT_EQ(GetMousePosition().y, 40.0f);
    EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_RIGHT));
    EXPECT_FALSE(IsMouseButtonDown(MOUSE_BUTTON_LEFT));
    rltest::PollInputNow();
    EXPECT_FALSE(IsMouseButtonPressed(MOUSE_BUTTON_RIGHT));
    EXPECT_TRUE(IsMouseButtonDown(MOUSE_BUTTON_RIGHT));
    rltest::SetMouseButtonDown(MOUSE_BUTTON_RIGHT, false);
    rltest::PollInputNow();
    EXPECT_TRUE(IsMouseButtonReleased(MOUSE_BUTTON_RIGHT));

    // Real button events land on the same numbers: SDL's right button is 3.
    SDL_Event ev{};
    ev.type = SDL_MOUSEBUTTONDOWN;
    ev.button.button = SDL_BUTTON_RIGHT;
    ev.button.x = 7;
    ev.button.y = 9;
    // The button event carries its own coordinates, and the test expects the poll to move the
    // mouse position to them.
    rlinternal::inputHandleEvent(ev);
    rltest::PollInputNow();
    EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_RIGHT));
    EXPECT_EQ(GetMouseX(), 7);
    EXPECT_EQ(GetMouseY(), 9);
}

// Unlike injected input, SetMousePosition is visible before any poll, and the poll that follows
// does not replace it with an older position.
TEST_F(Input, SetMousePositionIsReadBackAtOnceAndSurvivesThePoll) {
    SetMousePosition(1024, 540);
    EXPECT_EQ(GetMousePosition().x, 1024.0f);
    EXPECT_EQ(GetMousePosition().y, 540.0f);
    rltest::PollInputNow();
    EXPECT_EQ(GetMousePosition().x, 1024.0f);
    EXPECT_EQ(GetMousePosition().y, 540.0f);
}

// The test expects a dead zone on each of the four stick axes, left X through right Y. Magnitudes
// up to 0.1 inclusive read as 0, and anything larger passes through unscaled, so 0.2 reads 0.2 and
// -0.35 reads -0.35, not stretched values.
TEST_F(Input, StickDriftCut) {
    rltest::SetGamepadConnected(true);
    const struct {
        float raw, expected;
    } table[] = {{0.0f, 0.0f}, {0.05f, 0.0f}, {-0.05f, 0.0f}, {0.1f, 0.0f}, {-0.1f, 0.0f},
                 {0.2f, 0.2f}, {-0.35f, -0.35f}, {1.0f, 1.0f}, {-1.0f, -1.0f}};
    for (int axis = GAMEPAD_AXIS_LEFT_X; axis <= GAMEPAD_AXIS_RIGHT_Y; ++axis) {
        for (const auto &row : table) {
            rltest::SetGamepadAxis(axis, row.raw);
            rltest::PollInputNow();
            EXPECT_FLOAT_EQ(GetGamepadAxisMovement(0, axis), row.expected) << "axis " << axis << " raw " << row.raw;
        }
        // Returns the axis to rest, so a leftover value does not affect the next axis being
        // tested.
        rltest::SetGamepadAxis(axis, 0.0f);
    }
    // SDL's stick range: full up is -1, y grows downwards.
    EXPECT_FLOAT_EQ(rlinternal::stickFromRaw(-32768), -1.0f);
    // The raw range is asymmetric, yet both ends are expected to map to exactly -1 and 1.
    EXPECT_FLOAT_EQ(rlinternal::stickFromRaw(32767), 1.0f);
    EXPECT_FLOAT_EQ(rlinternal::stickFromRaw(0), 0.0f);
}

// Triggers have two views. triggerFromRaw maps SDL's 0..32767 onto -1..1, so a resting trigger
// reads -1, and triggerHeld turns that value into a button. The raw table puts the threshold
// between 18000 and 18100; the axis table puts it between 0.1 and 0.15.
TEST_F(Input, TriggersBecomeButtonsAboveTheThreshold) {
    // SDL trigger raw value (0..32767) -> held as button 10 / 12?
    const struct {
        int raw;
        bool held;
    } sdlTable[] = {{0, false}, {16384, false}, {18000, false}, {18100, true}, {32767, true}};
    for (const auto &row : sdlTable)
        EXPECT_EQ(rlinternal::triggerHeld(rlinternal::triggerFromRaw(row.raw)), row.held) << "raw " << row.raw;
    EXPECT_FLOAT_EQ(rlinternal::triggerFromRaw(0), -1.0f);
    EXPECT_FLOAT_EQ(rlinternal::triggerFromRaw(32767), 1.0f);

    rltest::SetGamepadConnected(true);
    rltest::PollInputNow();
    EXPECT_FLOAT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_RIGHT_TRIGGER), -1.0f) << "a resting trigger reads -1";
    const struct {
        float axis;
        bool down;
    } table[] = {{-1.0f, false}, {0.05f, false}, {0.1f, false}, {0.15f, true}, {1.0f, true}};
    for (const auto &row : table) {
        rltest::SetGamepadAxis(GAMEPAD_AXIS_LEFT_TRIGGER, row.axis);
        rltest::SetGamepadAxis(GAMEPAD_AXIS_RIGHT_TRIGGER, row.axis);
        rltest::PollInputNow();
        // Button state is checked only after a second poll, so each row holds whether the button
        // follows the axis at the same poll or one poll later.
        rltest::PollInputNow();
        EXPECT_EQ(IsGamepadButtonDown(0, GAMEPAD_BUTTON_LEFT_TRIGGER_2), row.down) << row.axis;
        EXPECT_EQ(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2), row.down) << row.axis;
    }
    // Pulling the trigger is one press, then held.
    rltest::SetGamepadAxis(GAMEPAD_AXIS_RIGHT_TRIGGER, -1.0f);
    rltest::PollInputNow();
    rltest::SetGamepadAxis(GAMEPAD_AXIS_RIGHT_TRIGGER, 0.8f);
    rltest::PollInputNow();
    EXPECT_TRUE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2));
    rltest::PollInputNow();
    EXPECT_FALSE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2));
    EXPECT_TRUE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2));
}

// Pad state also waits for a poll. Buttons set while no pad is connected are dropped. Once
// connected, buttons and axes injected before the poll show up on it, and a trigger button can be
// set directly without its axis.
TEST_F(Input, GamepadConnectAndDisconnect) {
    rltest::PollInputNow();
    EXPECT_FALSE(IsGamepadAvailable(0));
    rltest::SetGamepadButtonDown(GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);  // no pad: ignored
    rltest::PollInputNow();
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));

    rltest::SetGamepadConnected(true);
    rltest::SetGamepadButtonDown(GAMEPAD_BUTTON_MIDDLE_RIGHT, true);
    rltest::SetGamepadButtonDown(GAMEPAD_BUTTON_LEFT_TRIGGER_2, true);  // set directly, no axis
    rltest::SetGamepadAxis(GAMEPAD_AXIS_LEFT_X, -0.6f);
    EXPECT_FALSE(IsGamepadAvailable(0)) << "plugging in shows at the next poll";
    rltest::PollInputNow();
    EXPECT_TRUE(IsGamepadAvailable(0));
    EXPECT_TRUE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_MIDDLE_RIGHT));
    EXPECT_TRUE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_LEFT_TRIGGER_2));
    EXPECT_FLOAT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X), -0.6f);

    // Only the first pad exists.
    for (int pad : {1, 2, -1}) {
        // Pads 1, 2 and -1 read as absent, with no buttons and zero axes, even while pad 0 has a
        // button held.
        EXPECT_FALSE(IsGamepadAvailable(pad));
        EXPECT_FALSE(IsGamepadButtonDown(pad, GAMEPAD_BUTTON_MIDDLE_RIGHT));
        EXPECT_FALSE(IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_MIDDLE_RIGHT));
        EXPECT_EQ(GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_X), 0.0f);
    }
    // Out-of-range numbers are harmless.
    EXPECT_FALSE(IsGamepadButtonDown(0, 99));
    EXPECT_FALSE(IsGamepadButtonDown(0, -3));
    // Axis 6 lies outside the six known axes and reads 0.
    EXPECT_EQ(GetGamepadAxisMovement(0, 6), 0.0f);

    // The unplug is only seen at the poll, which also clears pad 0's buttons and axes.
    rltest::SetGamepadConnected(false);
    EXPECT_TRUE(IsGamepadAvailable(0)) << "unplugging shows at the next poll";
    rltest::PollInputNow();
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_MIDDLE_RIGHT));
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X), 0.0f);

    // Plugged in again, it starts from rest.
    rltest::SetGamepadConnected(true);
    rltest::PollInputNow();
    EXPECT_TRUE(IsGamepadAvailable(0));
    // The button injected before the unplug is not down again, so a disconnect clears the injected
    // pad state as well as the latched state.
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_MIDDLE_RIGHT));
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X), 0.0f);
}

// The layer numbers buttons by position. The d-pad is 1 to 4, and the face buttons are 5 to 8
// going round from the top (Y, B, A, X). The shoulders are 9 and 11, leaving 10 and 12 for the
// triggers, which come from axes. Back, guide and start are 13 to 15, the stick clicks 16 and 17,
// and MISC1 has no slot, so it maps to 0.
TEST_F(Input, ControllerButtonsUseThePositionalNumbering) {
    const struct {
        int sdl, rl;
    } table[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 1}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 2}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 3},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 4}, {SDL_CONTROLLER_BUTTON_Y, 5}, {SDL_CONTROLLER_BUTTON_B, 6},
        {SDL_CONTROLLER_BUTTON_A, 7}, {SDL_CONTROLLER_BUTTON_X, 8}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 9},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 11}, {SDL_CONTROLLER_BUTTON_BACK, 13}, {SDL_CONTROLLER_BUTTON_GUIDE, 14},
        {SDL_CONTROLLER_BUTTON_START, 15}, {SDL_CONTROLLER_BUTTON_LEFTSTICK, 16}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 17},
        {SDL_CONTROLLER_BUTTON_MISC1, 0},
    };
    for (const auto &row : table) EXPECT_EQ(rlinternal::padButtonFromSdl(row.sdl), row.rl) << row.sdl;
}

}  // namespace

namespace {

// The window code's side of the contract: InitWindow polls once (a pad plugged in at start is
// seen before the first frame) and every EndDrawing polls once.
TEST(InputFrames, HeadlessWindowPollsAtStartAndAtEveryEndDrawing) {
    rltest::SetHeadless(true);
    rltest::SetGamepadConnected(true);
    InitWindow(0, 0, "input");
    // The pad was connected before InitWindow, and it is seen without any frame because InitWindow
    // itself polls.
    EXPECT_TRUE(IsGamepadAvailable(0));

    rltest::SetKeyDown(KEY_ESCAPE, true);
    rltest::SetGamepadButtonDown(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, true);
    // The injected Escape is not yet visible; only the next EndDrawing poll brings it in.
    EXPECT_FALSE(IsKeyDown(KEY_ESCAPE));
    BeginDrawing();
    EndDrawing();
    EXPECT_TRUE(IsKeyPressed(KEY_ESCAPE));
    EXPECT_TRUE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT));
    BeginDrawing();
    EndDrawing();
    EXPECT_FALSE(IsKeyPressed(KEY_ESCAPE));
    EXPECT_TRUE(IsKeyDown(KEY_ESCAPE));
    EXPECT_FALSE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT));

    rltest::SetGamepadConnected(false);
    BeginDrawing();
    EndDrawing();
    // The unplug is seen at the EndDrawing of the next frame.
    EXPECT_FALSE(IsGamepadAvailable(0));
    CloseWindow();
    EXPECT_FALSE(IsKeyDown(KEY_ESCAPE)) << "closing the window releases everything";
}

}  // namespace

namespace {

// A real SDL game controller (SDL's virtual device) driven through SDL's own event queue,
// the way EndDrawing hands events over: hot-plug, buttons, sticks and triggers.
class SdlPad : public ::testing::Test {
protected:
    // This fixture uses real SDL subsystems instead of headless mode. The layer's input is
    // initialised after them, and TearDown undoes the two in reverse order.
    void SetUp() override {
        rltest::SetHeadless(false);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
        rlinternal::inputInit();
    }
    void TearDown() override {
        rlinternal::inputShutdown();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    }
    // Hands every queued SDL event to the layer, then latches. A press and release queued between
    // two frames both reach the layer before the latch.
    static void frame() {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) rlinternal::inputHandleEvent(ev);
        rlinternal::inputLatch();
    }
    // Attaches an SDL virtual joystick typed as a game controller, with every SDL controller axis
    // and button. It returns the new device index, or a negative value on failure.
    static int attach() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual pad";
        return SDL_JoystickAttachVirtualEx(&desc);
    }
};

TEST_F(SdlPad, HotPlugButtonsSticksAndTriggers) {
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real pad is plugged in and would be pad 0";
    frame();
    ASSERT_FALSE(IsGamepadAvailable(0));
    const int index = attach();
    ASSERT_GE(index, 0) << SDL_GetError();
    // Opening the joystick gives the handle that the SDL_JoystickSetVirtual* calls need.
    SDL_Joystick *joy = SDL_JoystickOpen(index);
    ASSERT_NE(joy, nullptr);
    frame();
    ASSERT_TRUE(IsGamepadAvailable(0)) << "plugged in while running";
    // The reported name is SDL's controller name for the attached device.
    EXPECT_STREQ(GetGamepadName(0), SDL_GameControllerNameForIndex(index));

    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // stick pushed up
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_RIGHTX, 1000);  // resting drift
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    // After this frame, A appears as RIGHT_FACE_DOWN pressed and d-pad left as LEFT_FACE_LEFT
    // down. Raw 1000 is about 0.03, inside the dead zone, so it reads 0. The fully pulled right
    // trigger gives a pressed trigger button, while the untouched left trigger stays up.
    frame();
    EXPECT_TRUE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
    EXPECT_TRUE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_LEFT_FACE_LEFT));
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT));
    EXPECT_FLOAT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_Y), -1.0f);
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_RIGHT_X), 0.0f);
    EXPECT_TRUE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2));
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_LEFT_TRIGGER_2));

    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 0);
    // Releasing A shows as released, and the still-pulled right trigger moves from pressed to
    // merely down.
    frame();
    EXPECT_TRUE(IsGamepadButtonReleased(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
    EXPECT_FALSE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2));
    EXPECT_TRUE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2));

    // A tap between two frames still counts once.
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_START, 1);
    // SDL_JoystickUpdate turns the virtual press into queued events, and the loop hands them over
    // before the button is let go. The latch in frame() then sees a press edge even though the
    // button is already up.
    SDL_JoystickUpdate();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) rlinternal::inputHandleEvent(ev);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_START, 0);
    frame();
    EXPECT_TRUE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_MIDDLE_RIGHT));

    SDL_JoystickClose(joy);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    // The joystick is closed and detached before this frame, so the frame sees the removal and
    // clears every button and axis of pad 0.
    frame();
    EXPECT_FALSE(IsGamepadAvailable(0)) << "unplugged: gone at the next poll";
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_LEFT_FACE_LEFT));
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_Y), 0.0f);
}

}  // namespace
