// The rules every boss kind's block shares: stepping, aiming, facing, the muzzle, strips and
// phase timers.
#include "enemies/boss.h"
#include "shell/game.h"

namespace game {

// Hero contact is tested before the walls, so a step that touches both reports bump; on bump or
// blocked nothing moves.
BossStep bossstep(float dx, float dy) {
    const Rectangle cand{boss.crec.x + dx, boss.crec.y + dy, boss.crec.width, boss.crec.height};
    if (CheckCollisionRecs(cand, pl.crec)) return BossStep::bump;
    if (!checkRecWalls(cand)) return BossStep::blocked;
    boss.rec.x += dx;
    boss.rec.y += dy;
    boss.crec = cand;
    boss.carec.x += dx;
    boss.carec.y += dy;
    boss.cnt = makecnt(boss.rec);
    // Enemy 0 takes the new rec, crec and cnt, the same as bosssyncenemy0.
    x1scr *lev = curLevel();
    if (lev != nullptr && !lev->enm.empty()) {
        lev->enm[0].rec = boss.rec;
        lev->enm[0].crec = boss.crec;
        lev->enm[0].cnt = boss.cnt;
    }
    return BossStep::moved;
}

// The longer axis gets the full speed s and the other is scaled by the distance ratio; for
// example, dx 30, dy 10 and s 3 give (3, 1), and the signs then point toward the hero.
Vector2 bossaim(float s) {
    const float dx = absdiff(boss.cnt.x, pl.cnt.x);
    const float dy = absdiff(boss.cnt.y, pl.cnt.y);
    if (dx == 0 && dy == 0) return Vector2{0, 0};
    Vector2 v{};
    if (dx > dy) {
        v.x = s;
        v.y = dy / (dx / s);
    } else {
        v.y = s;
        v.x = dx / (dy / s);
    }
    if (boss.cnt.x > pl.cnt.x) v.x = -v.x;
    if (boss.cnt.y > pl.cnt.y) v.y = -v.y;
    return v;
}

void bossfacehero() { boss.lr = !(pl.cnt.x > boss.cnt.x); }

Vector2 bossmuzzle() {
    Vector2 c = makecnt(boss.crec);
    c.x += boss.lr ? -b : b;
    return c;
}

// Moves one cell every cadence frames; forward wraps to strip.X past the last cell, backward past
// as many cells below X.
void bossstripstep(const xanim &strip, bool forward, std::int64_t cadence) {
    if (cadence <= 0 || frames % cadence != 0) return;
    if (forward) {
        boss.img.x += strip.W;
        if (boss.img.x > strip.X + strip.W * strip.frames) boss.img.x = strip.X;
    } else {
        boss.img.x -= strip.W;
        if (boss.img.x < strip.X - strip.W * strip.frames) boss.img.x = strip.X;
    }
}

// Reports the end when the countdown reaches 1, not 0: a timer of 3 gives false, then true.
bool bossphaseends(std::int32_t &t) {
    --t;
    return t == 1;
}

}  // namespace game
