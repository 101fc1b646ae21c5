// The update pass, the camera update and the ageing of effects.
#include "shell/game.h"

namespace game {

namespace {

// Counts frames and turns every fps-th frame into one second, carrying into minutes past 59. For
// example, levT going from 119 to 120 hits 120 % 60 == 0, so 59 seconds become 0 and the minutes
// go up by one.
void levelclock() {
    levT += 1;
    if (levT % fps == 0) {
        if (levSecs == 59) {
            levSecs = 0;
            levMins += 1;
        } else {
            levSecs += 1;
        }
    }
}

// The literals stay in single precision: in double the first oscillator would overshoot.
void blinks() {
    // The first oscillator swings fadeblinkF by 0.05 per frame between about 0.1 and 0.7. The
    // second swings fadeblinkF2 by 0.01 between 0.5 and 1.0. Each flips direction on the frame it
    // reaches a bound.
    if (fadeblink) {
        if (fadeblinkF < 0.7f) fadeblinkF += 0.05f;
        else fadeblink = false;
    } else {
        if (fadeblinkF > 0.1f) fadeblinkF -= 0.05f;
        else fadeblink = true;
    }
    if (fadeblink2) {
        if (fadeblinkF2 < 1.0f) fadeblinkF2 += 0.01f;
        else fadeblink2 = false;
    } else {
        if (fadeblinkF2 > 0.5f) fadeblinkF2 -= 0.01f;
        else fadeblink2 = true;
    }
}

}  // namespace

// The music stream is fed every frame, even while paused. Pause freezes the player, camera, effect
// ageing, boss and level clock. The two companions still move while paused if baseon is set.
// Input, timers and blinks always run.
void up() {
    if (musicon && currentMusic >= 0 && currentMusic < static_cast<std::int64_t>(music.size())) {
        UpdateMusicStream(music[currentMusic]);
    }
    if (!baseon && exiting) exiting = false;
    if (!pause) {
        if (!pl.gameover) upplayer();
        cams();
        if (!fx.empty()) upfxclear();
        if (bosson) upboss();
        levelclock();
    }
    if (batty && (!pause || baseon)) upbatty();
    if (rollo && (!pause || baseon)) uprollo();
    if (!pl.gameover) {
        upquik();
        upinven();
    }
    inp();
    timers();
    blinks();
}

void cams() {
    cam2.target = pl.cnt;
    camBase.target = cnt;
    cam2.offset = Vector2{scrWF32 * 0.5f, scrHF32 * 0.5f};
    camBase.offset = Vector2{scrWF32 * 0.5f, scrHF32 * 0.5f};

    // The scope zooms out 0.1 per frame down to scopeZmax, then counts scopeT down. It switches
    // off on the frame scopeT is 1, leaving scopeT at 0.
    if (scopeon) {
        if (cam2.zoom > scopeZmax) {
            cam2.zoom -= 0.1f;
        } else {
            if (scopeT == 1) scopeon = false;
            scopeT -= 1;
        }
    } else if (cam2.zoom < cam2Zorig) {
        cam2.zoom += 0.1f;
        if (cam2.zoom > cam2Zorig) cam2.zoom = cam2Zorig;
    }

    float z = cam2.zoom;
    // This is the world area the screen shows at the current zoom. At 1920 wide and zoom 2 it is
    // 960 world pixels centred on the player. drawRec adds b2 (64) on every side.
    screenBordRec = Rectangle{pl.cnt.x - scrWF32 / z / 2, pl.cnt.y - scrHF32 / z / 2, scrWF32 / z, scrHF32 / z};
    drawRec = Rectangle{screenBordRec.x - b2, screenBordRec.y - b2, screenBordRec.width + b4,
                        screenBordRec.height + b4};
}

// An effect set off in this pass is swept on the next call, because due only sees effects already
// off when visited. Ageing past fps*60 frames (60 seconds) sets an effect off.
void upfxclear() {
    bool due = false;
    for (std::size_t i = 0; i < fx.size(); i++) {
        if (fx[i].off) due = true;
        else fx[i].clearT += 1;
        if (fx[i].clearT > fps * 60) fx[i].off = true;
    }
    if (due) rem(remkindfx);
}

}  // namespace game
