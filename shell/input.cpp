// The input update: clicks, quick-slot keys, the gamepad cursor, the panel toggles, a lost
// gamepad, and the cursor under each camera. Runs at the end of the frame, paused or not.
#include "shell/game.h"

namespace game {

namespace {

constexpr int pad = 0;  // only the first gamepad is read

// One axis of the gamepad cursor; returns whether the stick gave a reading.
bool stickaxis(int axis, float &pos, float limit) {
    float v = GetGamepadAxisMovement(pad, axis);
    if (v == 0.0f) return false;
    if (!mouseoff) {
        mouseoffpos = GetMousePosition();
        gameCursor = mouseoffpos;
    }
    mouseoff = true;
    if (getabs(v) > deadZ) pos += v * 100.0f * stickMov + delta;
    if (pos < 0) pos = 0;
    if (pos > limit) pos = limit;
    return true;
}

bool quikfull(int slot) {
    return slot < static_cast<int>(pl.quik.size()) && !pl.quik[slot].nm.empty();
}

}  // namespace

bool quikinputok(bool dpad) {
    // Not on the whole-screen states nor for a dead hero; and the d-pad also walks the options
    // rows and the camp, where it must not use up items.
    bool ok = !intro && !startScreen && !gameover && !endgame && !pl.gameover;
    if (dpad) ok = ok && !options && !exit && !credits && !baseon;
    return ok;
}

void inp() {
    // 1. a gamepad in use has gone. The character screen gives way to the report: left open
    // beneath the options, it would hide them, and neither Tab nor Escape could close either.
    if (controllerINITIAL && !IsGamepadAvailable(pad) && !options && !exit && !credits && !intro &&
        !startScreen && !endgame) {
        if (charscr) {
            charscr = false;
            closemenus();
        }
        pause = true;
        options = true;
        disconnectT = 3 * fps;
        controllerINITIAL = false;
    }

    // 2. this frame's clicks
    inpL = IsMouseButtonPressed(MOUSE_BUTTON_LEFT) || IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_RIGHT_TRIGGER_2) ||
           IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    inpR = IsMouseButtonPressed(MOUSE_BUTTON_RIGHT) || IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_LEFT_TRIGGER_2) ||
           IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_RIGHT_FACE_LEFT);

    // 3. a moved mouse takes the cursor back
    Vector2 mp = GetMousePosition();
    if (mp.x != mouseoffpos.x || mp.y != mouseoffpos.y) mouseoff = false;

    // 4, 5. quick slots
    bool quikok = quikinputok(false);
    bool padquikok = quikinputok(true);
    static constexpr int dpad[4] = {GAMEPAD_BUTTON_LEFT_FACE_UP, GAMEPAD_BUTTON_LEFT_FACE_RIGHT,
                                    GAMEPAD_BUTTON_LEFT_FACE_DOWN, GAMEPAD_BUTTON_LEFT_FACE_LEFT};
    static constexpr int keys[4] = {KEY_ONE, KEY_TWO, KEY_THREE, KEY_FOUR};
    for (int i = 0; i < 4; i++) {
        if (padquikok && IsGamepadButtonPressed(pad, dpad[i]) && quikfull(i)) useitm(i, 1);
    }
    for (int i = 0; i < 4; i++) {
        if (quikok && IsKeyPressed(keys[i]) && quikfull(i)) useitm(i, 1);
    }

    // 6, 7. the gamepad cursor; only a sideways reading marks the gamepad as in use
    if (stickaxis(GAMEPAD_AXIS_RIGHT_X, gameCursor.x, scrWF32)) controllerINITIAL = true;
    stickaxis(GAMEPAD_AXIS_RIGHT_Y, gameCursor.y, scrHF32);

    // 8. character screen
    if ((IsKeyPressed(KEY_TAB) || IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_RIGHT_FACE_UP)) && !options && !exit &&
        !credits && !intro && !startScreen && !endgame && !gameover) {
        makebgpix();
        charscr = !charscr;
        if (!baseon) pause = !pause;
        closemenus();
        playfx(17);
    }

    // 9. options; Escape never closes the window
    if ((IsKeyPressed(KEY_ESCAPE) || IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_MIDDLE_RIGHT)) && !helpon &&
        !charscr && !exit && !credits && !intro && !startScreen && !endgame && !gameover) {
        makebgpix();
        options = !options;
        if (!baseon) pause = !pause;
        playfx(19);
    }

    // 10. the cursor, on the screen and under each camera
    cursorV2 = mouseoff ? gameCursor : GetMousePosition();
    cursorV2cam = GetScreenToWorld2D(cursorV2, cam2);
    cursorV2Base = GetScreenToWorld2D(cursorV2, camBase);
    cursorV2camInven = GetScreenToWorld2D(cursorV2, camInven);
    cursorV2Strucs = GetScreenToWorld2D(cursorV2, camStrucs);
}

}  // namespace game
