// The rollo: never stops, alternating a slow roll with a fast charge, bouncing off walls and off
// the hero, and firing an aimed shot at a bounce whenever its cool-down has run out.
#include "enemies/boss.h"
#include "enemies/boss_kit.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr std::size_t kRollRight = 153, kRollLeft = 154, kShot = 155;
constexpr int kTries = 100;
constexpr float kSlowSpeed = 2, kChargeSpeed = 14;

bool brisk(float s) { return getabs(boss.dirX) > s / 2 || getabs(boss.dirY) > s / 2; }

// A new heading at speed s that is brisk on at least one axis; the last try stands if none is.
void directiondraw(float s) {
    for (int t = 0; t < kTries; t++) {
        boss.dirX = rF32(-s, s);
        boss.dirY = rF32(-s, s);
        if (brisk(s)) return;
    }
}

// Turns back on both axes; each try turns from the heading the previous try left, so a second
// try gives each axis its old sign again.
void bounce(float s) {
    for (int t = 0; t < kTries; t++) {
        boss.dirX = boss.dirX > 0 ? rF32(-s, -s / 4) : rF32(s / 4, s);
        boss.dirY = boss.dirY > 0 ? rF32(-s, -s / 4) : rF32(s / 4, s);
        if (brisk(s)) return;
    }
}

xweap shot() {
    xweap w{};
    w.nm = "rolloProj";
    w.dmg = 1;
    w.spd = 2;
    w.rec = bosssquare(bossmuzzle(), b);
    w.crec = Rectangle{w.rec.x + b / 8, w.rec.y + b / 8, 3 * b / 4, 3 * b / 4};
    w.img = bossframe0(kShot);
    const Vector2 v = bossaim(2);
    w.dirX = v.x;
    w.dirY = v.y;
    return w;
}

}  // namespace

void bossrollo() {
    if (boss.atkT > 0) boss.atkT -= 1;

    if (bossstep(boss.dirX, boss.dirY) != BossStep::moved) {
        bounce(boss.spd);
        if (boss.atkT == 0) {  // from the side faced last frame: the facing turns at the end
            projEn.push_back(shot());
            boss.atkT = fps / 2;
        }
    }

    bossstripstep(bossanm(boss.lr ? kRollLeft : kRollRight), !boss.lr, boss.state == 1 ? 3 : 5);

    if (boss.moveChangeT > 0) {
        boss.moveChangeT -= 1;
    } else if (boss.state == 0) {
        boss.spd = kChargeSpeed;
        directiondraw(kChargeSpeed);
        boss.state = 1;
        boss.moveChangeT = rI32(2, 4) * fps;
    } else {
        boss.spd = kSlowSpeed;
        directiondraw(kSlowSpeed);
        boss.state = 0;
        boss.moveChangeT = fps;
    }

    bossfacehero();
}

}  // namespace game
