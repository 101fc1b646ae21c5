// The camp hero: turning toward the cursor, walking with keys, d-pad or stick, and walking
// into the camp's objects.
#include "shell/game.h"

namespace game {

namespace {

// Puts the camp hero back on cnt and refreshes its rectangles, so that when a building's screen
// closes the hero no longer overlaps the entry area that opened it.
void centrehero() {
    pl2.cnt = cnt;
    upplayerrec();
}

// True when either key is down, or, with gamepad 0 present, the axis reads in the asked sign or
// the d-pad button is down.
bool held(int key1, int key2, int axis, bool negative, int button) {
    if (IsKeyDown(key1) || IsKeyDown(key2)) return true;
    if (!IsGamepadAvailable(0)) return false;
    // The camp reads the stick without a dead zone: any reading moves the hero.
    const float a = GetGamepadAxisMovement(0, axis);
    if (negative ? a < 0 : a > 0) return true;
    return IsGamepadButtonDown(0, button);
}

// An out-of-range strip index is skipped rather than read.
void stepstrip(std::size_t k, bool forward) {
    if (k >= pl2.anim.size()) return;
    xanim &s = pl2.anim[k];
    if (forward) animfwd(s.rec.x, s);
    else animback(s.rec.x, s);
}

}  // namespace

void campmovehero() {
    const Vector2 p = GetWorldToScreen2D(pl2.cnt, camBase);
    // Equal x keeps the last facing; direc true means the cursor lies left of the hero.
    if (p.x > cursorV2.x) pl2.direc = true;
    else if (p.x < cursorV2.x) pl2.direc = false;
    pl2.aninum = pl2.direc ? 1 : 0;
    const float step = pl2.spd / 2;
    // Up, down, left and right are tested in turn, so with two held the later one's strip wins; a
    // blocked step still switches the strip.
    if (held(KEY_W, KEY_UP, 1, true, 1)) {
        if (checkplayermoveBase(1)) pl2.cnt.y -= step;
        pl2.aninum = 4;
    }
    if (held(KEY_S, KEY_DOWN, 1, false, 3)) {
        if (checkplayermoveBase(3)) pl2.cnt.y += step;
        pl2.aninum = pl2.direc ? 3 : 2;
    }
    if (held(KEY_A, KEY_LEFT, 0, true, 4)) {
        if (checkplayermoveBase(4)) pl2.cnt.x -= step;
        pl2.aninum = 3;
        pl2.direc = true;
    }
    if (held(KEY_D, KEY_RIGHT, 0, false, 2)) {
        if (checkplayermoveBase(2)) pl2.cnt.x += step;
        pl2.aninum = 2;
        pl2.direc = false;
    }
    upplayerrec();
    // Strips 0 and 1 step every seventh frame, strips 2 to 4 every third.
    if (frames % 7 == 0) {
        stepstrip(0, true);
        stepstrip(1, false);
    }
    if (frames % 3 == 0) {
        stepstrip(4, true);
        stepstrip(2, true);
        stepstrip(3, false);
    }
}

// Runs each frame the hero overlaps object i's entry area; locked buildings do nothing, and the
// patch leaves the hero in place, so it is retried every frame of overlap.
void campentry(std::size_t i) {
    const std::string &n = base.nm[i];
    const bool open = base.unlock[i];
    if (n == "apothecary" && open) {
        playfx(49);
        makebgpix();
        makePotionList();
        makeScrollList();
        apothercaryon = true;
        centrehero();
    } else if (n == "store room" && open) {
        playfx(49);
        makebgpix();
        storeon = true;
        centrehero();
    } else if (n == "weapon shed" && open) {
        playfx(49);
        makebgpix();
        weaponshedon = true;
        // Starts on shed slot 1, wp2, when wp1 holds no weapon.
        selnumWeap = pl.wp1.nm.empty() ? 1 : 0;
        centrehero();
    } else if (n == "mushroom patch" && open) {
        mushroomharvest();
    } else if (n == "to the dungeon") {
        exitcollis = true;
    } else if (n == "book of unlock things") {
        playfx(pickfxBook());
        makebgpix();
        bookon = true;
        centrehero();
    }
}

}  // namespace game
