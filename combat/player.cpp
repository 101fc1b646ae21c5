// The hero's per-frame update in a level: status timers, burning and poison, speed, the vine
// rescue, attacks with their cool-down and the belt, movement, facing, pushing, visited rooms.
#include <algorithm>

#include "shell/game.h"

namespace game {

Vector2 atkCNT{};
Vector2 atkV2{};
std::int64_t beltAtk = 0;
std::int64_t plroom = 0;
bool vineon = false;
bool vineon2 = false;

namespace {

constexpr int pad = 0;             // only the first gamepad is read
constexpr std::int64_t pushSound = 15;

void countdown(std::int32_t &t) {
    if (t > 0) t -= 1;
}

// Water puts the fire out silently; otherwise a tick every second, the last one at 0.
void burning() {
    if (pl.burnT <= 0) return;
    pl.burnT -= 1;
    if (pl.dampT > 0) {
        pl.burnT = 0;
        return;
    }
    if (pl.burnT % fps == 0) {
        admsg("burning...", ORANGE);
        hitPL(2);
    }
    if (pl.burnT <= 1) admsg("flames extinguished", GREEN);
}

// Poison never ticks at 0: a poison of n seconds hurts n - 1 times.
void poisoned() {
    if (pl.poisonT <= 0) return;
    if (pl.resPoisT > 0) {
        pl.poisonT = 0;
        admsg("resist poison saves poisoning", GREEN);
    } else if (pl.poisonT % fps == 0) {
        admsg("poisoned...", RED);
        hitPL(2);
    }
}

// The wet state and the speed boons. A wet hero with a boon walks at his base speed and stays
// wet until the boon runs out; only the two boons together are capped.
void speed() {
    const bool wet = pl.dampT > 0, slug = slugT > 0, soda = sodaT > 0;
    if (wet && !slug && !soda) {
        pl.spd = pl.spd2 - 2;
        if (pl.dampT % fps == 0) admsg("-2 speed", RED);
        const std::int32_t was = pl.dampT;
        pl.dampT -= 1;
        if (was == 2) admsg("dry again", GREEN);
    } else if (wet) {
        pl.spd = pl.spd2;
    } else if (slug && soda) {
        pl.spd = std::min(pl.spd2 + 3, pl.spdmax);
    } else if (slug) {
        pl.spd = pl.spd2 + 2;
    } else if (soda) {
        pl.spd = pl.spd2 + 1;
    } else {
        pl.spd = pl.spd2;
    }
}

// Up to the top of the level area, across to the anchor, down to it: +2 hp and two seconds
// of protection at the end.
void vinerescue() {
    if (!vineon2) {
        pl.cnt.y -= pl.spd;
        if (pl.cnt.y <= inRec.y) {
            pl.cnt.x = cnt.x;
            vineon2 = true;
        }
    } else if (pl.cnt.y < cnt.y) {
        pl.cnt.y += pl.spd;
    } else {
        pl.hp += 2;
        pl.hpT = 2 * fps;
        vineon = false;
        vineon2 = false;
    }
}

bool hasspec(const xweap &w, std::int64_t code) { return w.spec1 == code || w.spec2 == code; }

// Frames until the next attack, by the first rule that holds.
std::int32_t cooldown(const xweap &w) {
    if (pistolT > 0) return fps / 10;
    if (hasspec(w, specattackspeed)) return fps / 8;
    if (candycanenum > 4) return fps / candycanenum;
    return fps / 3;
}

// The whip comes once the count reaches the target; a belt picked up when the count has already
// passed the new, lower target whips at the next attack instead of never.
void belt() {
    if (beltnum <= 0) return;
    beltAtk += 1;
    if (beltAtk < 11 - beltnum) return;
    beltAtk = 0;
    xfx f{};
    f.nm = "belt";
    if (anm.size() > 94) f.img = anm[94].rec;
    f.rec = Rectangle{pl.rec.x - b3, pl.rec.y - b3, pl.rec.width + b6, pl.rec.height + b6};
    fx.push_back(f);
}

void attack() {
    if (pl.atkT != 0 || inquick || inchestslot) return;
    const bool want1 = IsMouseButtonDown(MOUSE_BUTTON_LEFT) || IsGamepadButtonDown(pad, GAMEPAD_BUTTON_RIGHT_TRIGGER_2);
    const bool want2 = IsMouseButtonDown(MOUSE_BUTTON_RIGHT) || IsGamepadButtonDown(pad, GAMEPAD_BUTTON_LEFT_TRIGGER_2);
    const std::int64_t slot = want2 ? 2 : (want1 ? 1 : 0);
    if (slot == 0) return;
    pl.atkT = cooldown(slot == 1 ? pl.wp1 : pl.wp2);
    atkV2 = cursorV2cam;
    atkCNT = pl.cnt;
    makeplproj(slot);
    belt();
}

struct MoveRow {
    std::int64_t direc;
    int key1, key2;
    int axis;
    float axisSign;  // the axis reading that counts as held: below 0 (-1) or above 0 (+1)
    float dx, dy;    // the step's direction
};

constexpr MoveRow moveRows[4] = {
    {dirup, KEY_W, KEY_UP, GAMEPAD_AXIS_LEFT_Y, -1, 0, -1},
    {dirdown, KEY_S, KEY_DOWN, GAMEPAD_AXIS_LEFT_Y, 1, 0, 1},
    {dirleft, KEY_A, KEY_LEFT, GAMEPAD_AXIS_LEFT_X, -1, -1, 0},
    {dirright, KEY_D, KEY_RIGHT, GAMEPAD_AXIS_LEFT_X, 1, 1, 0},
};

bool held(const MoveRow &r) {
    return IsKeyDown(r.key1) || IsKeyDown(r.key2) || GetGamepadAxisMovement(pad, r.axis) * r.axisSign > 0;
}

// Facing follows the cursor (not while pushing); each held direction sets its animation and
// facing even when the step is refused. Returns whether the down input was held.
bool walk() {
    const Vector2 onscreen = GetWorldToScreen2D(pl.cnt, cam2);
    if (pl.pushT == 0) {
        if (onscreen.x > cursorV2.x) pl.direc = true;
        else if (onscreen.x < cursorV2.x) pl.direc = false;
    }
    pl.aninum = pl.direc ? 1 : 0;
    bool down = false;
    for (const MoveRow &r : moveRows) {
        if (!held(r)) continue;
        if (checkplayermove(r.direc)) {
            pl.cnt.x += r.dx * (delta + pl.spd);
            pl.cnt.y += r.dy * (delta + pl.spd);
            // The next direction's wall test must see the hero where he now stands, or a
            // diagonal step can carry him into a wall corner.
            upplayerrec();
        }
        switch (r.direc) {
            case dirup: pl.aninum = 4; break;
            case dirdown:
                pl.aninum = pl.direc ? 3 : 2;
                down = true;
                break;
            case dirleft:
                pl.aninum = 3;
                pl.direc = true;
                break;
            default:
                pl.aninum = 2;
                pl.direc = false;
                break;
        }
    }
    return down;
}

// The push pose, and the scrape sound looping for as long as the hero keeps pushing.
void pushing(bool downheld) {
    const bool haveSound = static_cast<std::int64_t>(audfx.size()) > pushSound;
    if (pl.pushT > 0) {
        if (pl.aninum != 4 && !downheld) pl.aninum = pl.direc ? 8 : 7;
        pl.pushT -= 1;
        if (haveSound && !IsSoundPlaying(audfx[pushSound])) PlaySound(audfx[pushSound]);
    } else if (haveSound && IsSoundPlaying(audfx[pushSound])) {
        StopSound(audfx[pushSound]);
    }
}

void visitrooms() {
    if (bosson || treasureroom) return;
    x1scr *l = curLevel();
    if (l == nullptr) return;
    for (std::size_t i = 0; i < l->recs.size(); i++) {
        if (!CheckCollisionRecs(pl.rec, l->recs[i])) continue;
        if (i < l->inf.size()) l->inf[i].vis = true;
        plroom = static_cast<std::int64_t>(i);
    }
}

}  // namespace

void upplayer() {
    if (baseon) return;
    for (std::int32_t *t : {&pl.freezeT, &pl.poisonT, &pl.enCollisT, &pl.armorT, &pl.invisT, &pl.resPoisT,
                            &pl.resFireT, &pl.atkT, &pl.hpT})
        countdown(*t);
    burning();
    poisoned();
    speed();
    if (vineon) {
        vinerescue();
    } else if (pl.freezeT == 0) {
        attack();
        const bool downheld = walk();
        pushing(downheld);
        if (pl.atkT > 0) pl.aninum = pl.direc ? 6 : 5;
    }
    upplayerrec();
    visitrooms();
}

}  // namespace game
