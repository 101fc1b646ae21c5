// Keyboard, mouse and first-gamepad input. Devices (real SDL events and the tests' injected
// state) write "live" state at any time; inputLatch, run once per frame at the end of
// EndDrawing, copies it into the state the game reads, so input stays constant for a frame
// and "pressed" is the up-to-down edge between the last two latches.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string>

#include "platform/audio_internal.h"
#include "platform/gfx_internal.h"
#include "platform/input_map.h"
#include "platform/internal.h"
#include "platform/rl.h"
#include "platform/rltest.h"

namespace rlinternal {

// Maps an SDL scancode to this library's key number, or KEY_NULL for keys it does not track.
// Scancodes name physical key positions, so the result does not depend on the keyboard layout. The
// ranges rely on the SDL scancodes and the key constants both running in unbroken order: for
// example, SDL_SCANCODE_C is two past A, so it gives KEY_A + 2.
int keyFromScancode(int sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return KEY_A + (sc - SDL_SCANCODE_A);
    // SDL puts 0 after 9 in its scancodes, so only 1 to 9 form a range here and 0 is handled by
    // its own case below.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return KEY_ONE + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return KEY_F1 + (sc - SDL_SCANCODE_F1);
    // Keypad 1 to 9 become consecutive plain numbers: KP_1 gives 321 and KP_9 gives 329.
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 321 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
        case SDL_SCANCODE_0: return KEY_ZERO;
        case SDL_SCANCODE_RETURN: return KEY_ENTER;
        case SDL_SCANCODE_ESCAPE: return KEY_ESCAPE;
        case SDL_SCANCODE_BACKSPACE: return KEY_BACKSPACE;
        case SDL_SCANCODE_TAB: return KEY_TAB;
        case SDL_SCANCODE_SPACE: return KEY_SPACE;
        case SDL_SCANCODE_MINUS: return KEY_MINUS;
        case SDL_SCANCODE_EQUALS: return KEY_EQUAL;
        case SDL_SCANCODE_LEFTBRACKET: return KEY_LEFT_BRACKET;
        case SDL_SCANCODE_RIGHTBRACKET: return KEY_RIGHT_BRACKET;
        case SDL_SCANCODE_BACKSLASH: return KEY_BACKSLASH;
        case SDL_SCANCODE_SEMICOLON: return KEY_SEMICOLON;
        case SDL_SCANCODE_APOSTROPHE: return KEY_APOSTROPHE;
        case SDL_SCANCODE_GRAVE: return KEY_GRAVE;
        case SDL_SCANCODE_COMMA: return KEY_COMMA;
        case SDL_SCANCODE_PERIOD: return KEY_PERIOD;
        case SDL_SCANCODE_SLASH: return KEY_SLASH;
        case SDL_SCANCODE_CAPSLOCK: return KEY_CAPS_LOCK;
        case SDL_SCANCODE_SCROLLLOCK: return 281;
        case SDL_SCANCODE_NUMLOCKCLEAR: return 282;
        case SDL_SCANCODE_PRINTSCREEN: return 283;
        case SDL_SCANCODE_PAUSE: return 284;
        case SDL_SCANCODE_INSERT: return KEY_INSERT;
        case SDL_SCANCODE_HOME: return KEY_HOME;
        case SDL_SCANCODE_PAGEUP: return KEY_PAGE_UP;
        case SDL_SCANCODE_DELETE: return KEY_DELETE;
        case SDL_SCANCODE_END: return KEY_END;
        case SDL_SCANCODE_PAGEDOWN: return KEY_PAGE_DOWN;
        case SDL_SCANCODE_RIGHT: return KEY_RIGHT;
        case SDL_SCANCODE_LEFT: return KEY_LEFT;
        case SDL_SCANCODE_DOWN: return KEY_DOWN;
        case SDL_SCANCODE_UP: return KEY_UP;
        case SDL_SCANCODE_KP_0: return 320;
        case SDL_SCANCODE_KP_PERIOD: return 330;
        case SDL_SCANCODE_KP_DIVIDE: return 331;
        case SDL_SCANCODE_KP_MULTIPLY: return 332;
        case SDL_SCANCODE_KP_MINUS: return 333;
        case SDL_SCANCODE_KP_PLUS: return 334;
        case SDL_SCANCODE_KP_ENTER: return KEY_KP_ENTER;
        case SDL_SCANCODE_KP_EQUALS: return 336;
        case SDL_SCANCODE_LSHIFT: return KEY_LEFT_SHIFT;
        case SDL_SCANCODE_LCTRL: return KEY_LEFT_CONTROL;
        case SDL_SCANCODE_LALT: return KEY_LEFT_ALT;
        case SDL_SCANCODE_LGUI: return 343;
        case SDL_SCANCODE_RSHIFT: return KEY_RIGHT_SHIFT;
        case SDL_SCANCODE_RCTRL: return KEY_RIGHT_CONTROL;
        case SDL_SCANCODE_RALT: return KEY_RIGHT_ALT;
        case SDL_SCANCODE_RGUI: return 347;
        case SDL_SCANCODE_APPLICATION: return 348;
        default: return KEY_NULL;
    }
}

// Maps an SDL controller button to this library's button number by position. Unmapped buttons give
// GAMEPAD_BUTTON_UNKNOWN, which the callers either skip or later force back to up in the latch.
int padButtonFromSdl(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GAMEPAD_BUTTON_LEFT_FACE_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GAMEPAD_BUTTON_LEFT_FACE_RIGHT;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GAMEPAD_BUTTON_LEFT_FACE_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GAMEPAD_BUTTON_LEFT_FACE_LEFT;
        case SDL_CONTROLLER_BUTTON_Y: return GAMEPAD_BUTTON_RIGHT_FACE_UP;
        case SDL_CONTROLLER_BUTTON_B: return GAMEPAD_BUTTON_RIGHT_FACE_RIGHT;
        case SDL_CONTROLLER_BUTTON_A: return GAMEPAD_BUTTON_RIGHT_FACE_DOWN;
        case SDL_CONTROLLER_BUTTON_X: return GAMEPAD_BUTTON_RIGHT_FACE_LEFT;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GAMEPAD_BUTTON_LEFT_TRIGGER_1;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GAMEPAD_BUTTON_RIGHT_TRIGGER_1;
        case SDL_CONTROLLER_BUTTON_BACK: return GAMEPAD_BUTTON_MIDDLE_LEFT;
        case SDL_CONTROLLER_BUTTON_GUIDE: return GAMEPAD_BUTTON_MIDDLE;
        case SDL_CONTROLLER_BUTTON_START: return GAMEPAD_BUTTON_MIDDLE_RIGHT;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GAMEPAD_BUTTON_LEFT_THUMB;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GAMEPAD_BUTTON_RIGHT_THUMB;
        default: return GAMEPAD_BUTTON_UNKNOWN;
    }
}

// Gives -1 for unknown buttons, and Live::set ignores that index, so such clicks are dropped.
int mouseButtonFromSdl(int b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return MOUSE_BUTTON_LEFT;
        case SDL_BUTTON_RIGHT: return MOUSE_BUTTON_RIGHT;
        case SDL_BUTTON_MIDDLE: return MOUSE_BUTTON_MIDDLE;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}

// Scales an SDL stick value to -1..1. The clamp is needed because the raw range is one step longer
// on the negative side: -32768 / 32767 is just under -1.
float stickFromRaw(int raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

// Maps an SDL trigger value from 0..32767 onto -1..1, so a released trigger reads -1 and a full
// pull reads 1. A raw value of 16384 lands at about 0.
float triggerFromRaw(int raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f * 2.0f - 1.0f, -1.0f, 1.0f);
}

}  // namespace rlinternal

namespace {

// Sizes of the state tables. Every key number keyFromScancode returns, the highest being 348, is
// below kKeyCount.
constexpr int kKeyCount = 512;
constexpr int kMouseButtons = 8;
constexpr int kPadButtons = 18;
constexpr int kPadAxes = 6;

bool isTriggerAxis(int axis) { return axis == GAMEPAD_AXIS_LEFT_TRIGGER || axis == GAMEPAD_AXIS_RIGHT_TRIGGER; }
// The value an axis reads when nothing touches it. Triggers rest at -1 because triggerFromRaw maps
// zero pull there.
float axisRest(int axis) { return isTriggerAxis(axis) ? -1.0f : 0.0f; }

// One source's buttons: held now, plus "went down since the last latch" so a press and
// release that both fall between two latches still gives one pressed frame.
template <int N>
struct Live {
    std::array<bool, N> held{};
    std::array<bool, N> downSinceLatch{};
    // Out-of-range indices are ignored, so the -1 from mouseButtonFromSdl or a bad test index is
    // harmless. A release leaves downSinceLatch set, so the press is still seen at the next latch.
    void set(int i, bool down) {
        if (i < 0 || i >= N) return;
        held[i] = down;
        if (down) downSinceLatch[i] = true;
    }
    // Performs no bounds check, so callers only pass indices below N.
    bool latchValue(int i) const { return held[i] || downSinceLatch[i]; }
    // Called after each latch. It leaves held alone, so a key still held stays down at the next
    // latch.
    void clearSticky() { downSinceLatch.fill(false); }
    void clear() {
        held.fill(false);
        downSinceLatch.fill(false);
    }
};

// What the game reads: the last two latched states.
template <int N>
struct Latched {
    std::array<bool, N> cur{};
    std::array<bool, N> prev{};
    // pressed and released compare the last two latches, so each is true for exactly one frame per
    // edge. Out-of-range indices read false.
    bool pressed(int i) const { return i >= 0 && i < N && cur[i] && !prev[i]; }
    bool down(int i) const { return i >= 0 && i < N && cur[i]; }
    bool released(int i) const { return i >= 0 && i < N && !cur[i] && prev[i]; }
};

struct PadLive {
    Live<kPadButtons> buttons;
    // Axis order matches readRealPad: left X, left Y, right X, right Y, then the two triggers,
    // which start at their -1 rest.
    std::array<float, kPadAxes> axes{0, 0, 0, 0, -1, -1};
    void clear() {
        buttons.clear();
        // Puts every axis back at its rest value, so a cleared pad reads as untouched instead of
        // as a half-pulled trigger at 0.
        for (int a = 0; a < kPadAxes; ++a) axes[a] = axisRest(a);
    }
};

// All input state lives in one global. The live fields are written by events and injection at any
// time, and only inputLatch copies them into the latched fields the public API reads.
struct InputState {
    // Real devices.
    Live<kKeyCount> realKeys;
    Live<kMouseButtons> realMouse;
    SDL_GameController *pad = nullptr;
    // SDL instance ID of the open pad. Controller events carry this ID, not the device index.
    SDL_JoystickID padId = -1;
    PadLive realPad;

    // Injected by tests.
    Live<kKeyCount> injKeys;
    Live<kMouseButtons> injMouse;
    bool injPadConnected = false;
    PadLive injPad;

    // Shared between sources: whoever moved the pointer last decides where it is.
    Vector2 livePos{0, 0};
    // Where SetMousePosition put the pointer lately, in window pixels: the display reports each
    // such move back as motion, maybe frames later, and that echo must not undo a move made since
    // (through a test's injected pointer, or by a later SetMousePosition).
    std::deque<std::pair<int, int>> warpEchoes;
    float liveWheel = 0.0f;
    // Holds only keys that went from up to down. A press and release before the next latch still
    // leaves the key here.
    std::deque<int> livePressedKeys;  // keys in the order they went down since the last latch

    // Latched.
    Latched<kKeyCount> keys;
    Latched<kMouseButtons> mouse;
    Vector2 mousePos{0, 0};
    float wheel = 0.0f;
    std::deque<int> pressedKeys;  // GetKeyPressed queue for this frame
    bool padAvailable = false;
    Latched<kPadButtons> padButtons;
    std::array<float, kPadAxes> padAxes{};
    std::string padName;
};

InputState g;

// Real devices and the latched state back to rest. Injected state is kept: a test may set
// it up before InitWindow (a pad plugged in at start-up, say).
void resetDevicesAndLatch() {
    g.realKeys.clear();
    g.realMouse.clear();
    g.realPad.clear();
    g.livePos = {0, 0};
    g.warpEchoes.clear();
    g.liveWheel = 0.0f;
    g.livePressedKeys.clear();
    // Assigning {} resets both cur and prev, so nothing reads as released on the first latch
    // afterwards.
    g.keys = {};
    g.mouse = {};
    g.mousePos = {0, 0};
    g.wheel = 0.0f;
    g.pressedKeys.clear();
    g.padAvailable = false;
    g.padButtons = {};
    g.padAxes.fill(0.0f);
    g.padName.clear();
}

// Also drops every injected source, including a connected injected pad.
void resetAll() {
    resetDevicesAndLatch();
    g.injKeys.clear();
    g.injMouse.clear();
    g.injPadConnected = false;
    g.injPad.clear();
}

// Only a fresh press goes on the queue. It must be called before the held flag is updated, so
// wasHeld is the state before this event.
void notePressedKey(int key, bool wasHeld) {
    if (!wasHeld) g.livePressedKeys.push_back(key);
}

// Clearing realPad here keeps buttons that were held on a removed pad from staying down.
void closePad() {
    if (g.pad) SDL_GameControllerClose(g.pad);
    g.pad = nullptr;
    g.padId = -1;
    g.realPad.clear();
}

// Opens the first game controller SDL knows, unless one is already open.
void openFirstPad() {
    // An already open pad keeps its place, so plugging in a second one does not switch devices.
    if (g.pad) return;
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController *c = SDL_GameControllerOpen(i);
        if (!c) continue;
        g.pad = c;
        // The instance ID is stored, not the loop index, because the removal, button and axis
        // events identify the pad by instance ID.
        g.padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        return;
    }
}

// Reads the open pad's held state straight from SDL (kept current by the event pump).
void readRealPad() {
    // Event handling can miss a button, so each latch reads the pad's current state directly.
    if (!g.pad) return;
    // A pad found detached here is closed even if its removal event was not handled.
    if (!SDL_GameControllerGetAttached(g.pad)) {
        closePad();
        return;
    }
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        const int rb = rlinternal::padButtonFromSdl(b);
        if (rb == GAMEPAD_BUTTON_UNKNOWN) continue;
        // This writes held directly and skips downSinceLatch, which only the button events set.
        g.realPad.buttons.held[rb] = SDL_GameControllerGetButton(g.pad, static_cast<SDL_GameControllerButton>(b)) != 0;
    }
    g.realPad.axes[0] = rlinternal::stickFromRaw(SDL_GameControllerGetAxis(g.pad, SDL_CONTROLLER_AXIS_LEFTX));
    g.realPad.axes[1] = rlinternal::stickFromRaw(SDL_GameControllerGetAxis(g.pad, SDL_CONTROLLER_AXIS_LEFTY));
    g.realPad.axes[2] = rlinternal::stickFromRaw(SDL_GameControllerGetAxis(g.pad, SDL_CONTROLLER_AXIS_RIGHTX));
    g.realPad.axes[3] = rlinternal::stickFromRaw(SDL_GameControllerGetAxis(g.pad, SDL_CONTROLLER_AXIS_RIGHTY));
    g.realPad.axes[4] = rlinternal::triggerFromRaw(SDL_GameControllerGetAxis(g.pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    g.realPad.axes[5] = rlinternal::triggerFromRaw(SDL_GameControllerGetAxis(g.pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
}

int padAxisFromSdl(int a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return GAMEPAD_AXIS_LEFT_X;
        case SDL_CONTROLLER_AXIS_LEFTY: return GAMEPAD_AXIS_LEFT_Y;
        case SDL_CONTROLLER_AXIS_RIGHTX: return GAMEPAD_AXIS_RIGHT_X;
        case SDL_CONTROLLER_AXIS_RIGHTY: return GAMEPAD_AXIS_RIGHT_Y;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GAMEPAD_AXIS_LEFT_TRIGGER;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GAMEPAD_AXIS_RIGHT_TRIGGER;
        default: return -1;
    }
}

// Only index 0 is ever served, and only while the last latch found a real or injected pad.
bool padIndexOk(int gamepad) { return gamepad == 0 && g.padAvailable; }

}  // namespace

namespace rlinternal {

// Any pad from an earlier run is closed before the state is reset. The latch at the end starts the
// frames from the current live state. Because prev was just cleared, a key a test injected as held
// before init reads as pressed in the first frame.
void inputInit() {
    closePad();
    resetDevicesAndLatch();
    // Buttons by position (bottom face = A), as the numbering expects, on every pad family.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Pads already plugged in must be seen before the first frame. Headless runs take
    // injected input only, so a pad on the test machine cannot change their outcome.
    if (!headless() && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) openFirstPad();
    inputLatch();
}

// Receives each SDL event and updates only the live state. Nothing here changes what the game
// reads until the next inputLatch.
void inputHandleEvent(const SDL_Event &ev) {
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A key held long enough sends repeated KEYDOWN events with the repeat flag set.
            // Letting them through would queue the key again for GetKeyPressed.
            if (ev.key.repeat) break;  // auto-repeat never counts as a new press
            const int key = keyFromScancode(ev.key.keysym.scancode);
            if (key == KEY_NULL) break;
            const bool down = ev.type == SDL_KEYDOWN;
            // notePressedKey runs before set so that it sees whether the key was already down.
            if (down) notePressedKey(key, g.realKeys.held[key]);
            g.realKeys.set(key, down);
            break;
        }
        case SDL_MOUSEMOTION: {
            // The display may report one move as more than one event: every echo is let go.
            if (std::find(g.warpEchoes.begin(), g.warpEchoes.end(), std::pair{ev.motion.x, ev.motion.y}) !=
                g.warpEchoes.end())
                break;
            // Motion events overwrite the position, so a position set by a test injection lasts
            // only until the next real motion.
            g.livePos = {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)};
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Button events also carry a position, so the pointer follows a click even if no
            // motion event arrived first.
            g.livePos = {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
            g.realMouse.set(mouseButtonFromSdl(ev.button.button), ev.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            // preciseY keeps fractional scrolling. The sign is flipped for "flipped" devices so
            // one physical direction always gives the same sign. Wheel amounts add up until the
            // next latch.
            float y = ev.wheel.preciseY;
            if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            g.liveWheel += y;
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (!headless()) openFirstPad();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Only the removal of the open pad matters. Other pads leaving are ignored.
            if (g.pad && ev.cdevice.which == g.padId) {
                closePad();
                openFirstPad();  // another pad still plugged in takes its place
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            // Events from any pad other than the open one are ignored.
            if (g.pad && ev.cbutton.which == g.padId) g.realPad.buttons.set(padButtonFromSdl(ev.cbutton.button), true);
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (g.pad && ev.cbutton.which == g.padId) g.realPad.buttons.set(padButtonFromSdl(ev.cbutton.button), false);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (g.pad && ev.caxis.which == g.padId) {
                const int a = padAxisFromSdl(ev.caxis.axis);
                if (a < 0) break;
                // Triggers and sticks are scaled differently: a raw 0 on a trigger reads -1, but
                // on a stick it reads 0.
                const float v = isTriggerAxis(a) ? triggerFromRaw(ev.caxis.value) : stickFromRaw(ev.caxis.value);
                g.realPad.axes[a] = v;
                // A quick pull between two latches still counts as one press.
                if (isTriggerAxis(a) && triggerHeld(v)) {
                    const int b = a == GAMEPAD_AXIS_LEFT_TRIGGER ? GAMEPAD_BUTTON_LEFT_TRIGGER_2 : GAMEPAD_BUTTON_RIGHT_TRIGGER_2;
                    // Sets only the sticky flag: held for the trigger-2 button is derived from the
                    // axis during the latch instead.
                    g.realPad.buttons.downSinceLatch[b] = true;
                }
            }
            break;
        default:
            break;
    }
}

// Runs once per frame. Each block copies prev from cur, then ORs the real and injected sources
// into cur, then clears the sticky flags so the next frame counts only new presses.
void inputLatch() {
    // Keys
    g.keys.prev = g.keys.cur;
    // A key is down if either source holds it or pressed it since the last latch.
    for (int k = 0; k < kKeyCount; ++k) g.keys.cur[k] = g.realKeys.latchValue(k) || g.injKeys.latchValue(k);
    g.realKeys.clearSticky();
    g.injKeys.clearSticky();
    g.pressedKeys.clear();
    // The queue keeps only keys that latched as pressed, each once and in press order. If a key is
    // pressed, released and pressed again between latches, it appears once. If it was already down
    // at the previous latch, it is dropped.
    for (int k : g.livePressedKeys)
        if (g.keys.pressed(k) && std::find(g.pressedKeys.begin(), g.pressedKeys.end(), k) == g.pressedKeys.end())
            g.pressedKeys.push_back(k);
    g.livePressedKeys.clear();

    // Mouse
    g.mouse.prev = g.mouse.cur;
    for (int b = 0; b < kMouseButtons; ++b) g.mouse.cur[b] = g.realMouse.latchValue(b) || g.injMouse.latchValue(b);
    g.realMouse.clearSticky();
    g.injMouse.clearSticky();
    // The game sees one fixed pointer position and one wheel total per frame. The wheel total then
    // restarts from zero.
    g.mousePos = g.livePos;
    g.wheel = g.liveWheel;
    g.liveWheel = 0.0f;

    // Gamepad 0: the real pad and the injected one read as one device.
    readRealPad();
    // Checked after readRealPad, which may just have closed a detached pad.
    const bool real = g.pad != nullptr;
    g.padAvailable = real || g.injPadConnected;
    g.padButtons.prev = g.padButtons.cur;
    if (!g.padAvailable) {
        g.padButtons.cur.fill(false);
        // With no pad, every axis reads 0 rather than its rest value. The API returns 0 anyway,
        // since padIndexOk fails.
        g.padAxes.fill(0.0f);
        g.padName.clear();
    } else {
        for (int a = 0; a < kPadAxes; ++a) {
            const float r = real ? g.realPad.axes[a] : axisRest(a);
            const float i = g.injPadConnected ? g.injPad.axes[a] : axisRest(a);
            // Where both sources feed an axis, triggers take the larger pull. Sticks take
            // whichever value is further from centre. For example, real 0.3 and injected -0.5 give
            // -0.5, and a tie goes to the real pad.
            if (isTriggerAxis(a))
                g.padAxes[a] = std::max(r, i);
            else
                g.padAxes[a] = std::fabs(i) > std::fabs(r) ? i : r;
        }
        for (int b = 0; b < kPadButtons; ++b) {
            bool down = (real && g.realPad.buttons.latchValue(b)) ||
                        (g.injPadConnected && g.injPad.buttons.latchValue(b));
            // The trigger-2 buttons are also driven by their merged axis, so an analog pull reads
            // as a button press.
            if (b == GAMEPAD_BUTTON_LEFT_TRIGGER_2) down = down || triggerHeld(g.padAxes[GAMEPAD_AXIS_LEFT_TRIGGER]);
            if (b == GAMEPAD_BUTTON_RIGHT_TRIGGER_2) down = down || triggerHeld(g.padAxes[GAMEPAD_AXIS_RIGHT_TRIGGER]);
            g.padButtons.cur[b] = down;
        }
        if (real) {
            const char *n = SDL_GameControllerName(g.pad);
            g.padName = n ? n : "gamepad";
        } else {
            g.padName = "injected gamepad";
        }
    }
    // The unknown slot can be set by button events from unmapped controls. Forcing it false means
    // it never reads as down.
    g.padButtons.cur[GAMEPAD_BUTTON_UNKNOWN] = false;
    g.realPad.buttons.clearSticky();
    g.injPad.buttons.clearSticky();

    // Called once per latch, which means once per frame in normal running.
    audioFrameTick();
}

void inputShutdown() {
    closePad();
    resetAll();
}

}  // namespace rlinternal

// ---------------------------------------------------------------------------------------------
// Public API
// ---------------------------------------------------------------------------------------------
bool IsKeyPressed(int key) { return g.keys.pressed(key); }
bool IsKeyDown(int key) { return g.keys.down(key); }
bool IsKeyReleased(int key) { return g.keys.released(key); }
bool IsKeyUp(int key) { return !g.keys.down(key); }

// Each call removes the key it returns, so calling it in a loop drains this frame's presses in
// order. When the queue is empty it returns KEY_NULL.
int GetKeyPressed(void) {
    if (g.pressedKeys.empty()) return KEY_NULL;
    const int k = g.pressedKeys.front();
    g.pressedKeys.pop_front();
    return k;
}

bool IsMouseButtonPressed(int button) { return g.mouse.pressed(button); }
bool IsMouseButtonDown(int button) { return g.mouse.down(button); }
bool IsMouseButtonReleased(int button) { return g.mouse.released(button); }
Vector2 GetMousePosition(void) { return g.mousePos; }
int GetMouseX(void) { return static_cast<int>(g.mousePos.x); }
int GetMouseY(void) { return static_cast<int>(g.mousePos.y); }
float GetMouseWheelMove(void) { return g.wheel; }

// Writes both the live and the latched position, so GetMousePosition reflects the move in this
// same frame.
void SetMousePosition(int x, int y) {
    g.livePos = {static_cast<float>(x), static_cast<float>(y)};
    g.mousePos = g.livePos;
    if (!rlinternal::headless()) {
        if (SDL_Window *w = rlinternal::window()) {
            // The game speaks logical pixels; the window may be letterboxed or scaled.
            float wx = static_cast<float>(x), wy = static_cast<float>(y);
            rlinternal::screenToWindow(wx, wy);
            // The pointer is warped to the rounded window pixel. That same pixel is recorded, so
            // the motion event reporting the warp can be matched exactly and ignored.
            const int px = static_cast<int>(std::lround(wx)), py = static_cast<int>(std::lround(wy));
            SDL_WarpMouseInWindow(w, px, py);
            g.warpEchoes.emplace_back(px, py);
            // Only the 16 most recent warp targets are kept. A match does not remove an entry, so
            // old ones leave only by this cap.
            if (g.warpEchoes.size() > 16) g.warpEchoes.pop_front();
        }
    }
}

bool IsGamepadAvailable(int gamepad) { return padIndexOk(gamepad); }

const char *GetGamepadName(int gamepad) { return padIndexOk(gamepad) ? g.padName.c_str() : ""; }

bool IsGamepadButtonPressed(int gamepad, int button) { return padIndexOk(gamepad) && g.padButtons.pressed(button); }
bool IsGamepadButtonDown(int gamepad, int button) { return padIndexOk(gamepad) && g.padButtons.down(button); }
bool IsGamepadButtonReleased(int gamepad, int button) {
    return padIndexOk(gamepad) && g.padButtons.released(button);
}

// Invalid pad or axis indices read 0. Only the sticks go through axisDriftCut. Triggers are
// returned as merged.
float GetGamepadAxisMovement(int gamepad, int axis) {
    if (!padIndexOk(gamepad) || axis < 0 || axis >= kPadAxes) return 0.0f;
    const float v = g.padAxes[axis];
    return isTriggerAxis(axis) ? v : rlinternal::axisDriftCut(v);
}

// ---------------------------------------------------------------------------------------------
// Injection for tests
// ---------------------------------------------------------------------------------------------
namespace rltest {

void SetKeyDown(int key, bool down) {
    // Ignores KEY_NULL, anything below it, and anything past the key table.
    if (key <= KEY_NULL || key >= kKeyCount) return;
    if (down) notePressedKey(key, g.injKeys.held[key]);
    g.injKeys.set(key, down);
}

// Unlike the public SetMousePosition, this changes only the live position: the game sees it after
// the next latch, and no warp or echo is involved.
void SetMousePosition(float x, float y) { g.livePos = {x, y}; }

void SetMouseButtonDown(int button, bool down) { g.injMouse.set(button, down); }

// Disconnecting puts the injected pad back at rest, so a later reconnect does not bring back old
// buttons or axes.
void SetGamepadConnected(bool connected) {
    g.injPadConnected = connected;
    if (!connected) g.injPad.clear();
}

// Out-of-range buttons are dropped by Live::set.
void SetGamepadButtonDown(int button, bool down) { g.injPad.buttons.set(button, down); }

// Values are clamped to -1..1, the same range the real pad produces.
void SetGamepadAxis(int axis, float value) {
    if (axis < 0 || axis >= kPadAxes) return;
    g.injPad.axes[axis] = std::clamp(value, -1.0f, 1.0f);
}

// Clears held and sticky flags alike, so presses made since the last latch are lost too. Whether
// the injected pad counts as connected is left unchanged.
void ReleaseAllInput() {
    g.injKeys.clear();
    g.injMouse.clear();
    g.injPad.clear();
}

// Latches at once, without ending a frame, so a test can step input state between its own checks.
void PollInputNow() { rlinternal::inputLatch(); }

}  // namespace rltest
