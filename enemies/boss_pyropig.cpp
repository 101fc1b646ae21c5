// The pyro pig: wanders, charges the hero spraying aimed fireballs, and at every third turn of
// events throws a ring of eight. Running into the hero while wandering sets him burning.
#include "enemies/boss.h"
#include "enemies/boss_kit.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr std::size_t kWalkRight = 133, kWalkLeft = 134, kFireball = 135;
constexpr std::int64_t kRingAt = 3;  // turns of events between rings

struct RingShot {
    float dirX, dirY, ro;
};
// Up, down, right, left, then the diagonals; a diagonal moves 4 px on each axis.
constexpr RingShot kRing[] = {{0, -4, 180},  {0, 4, 0},    {4, 0, -90},  {-4, 0, 90},
                              {4, 4, -45},   {4, -4, -135}, {-4, 4, 45}, {-4, -4, 135}};

xweap fireball() {
    xweap w{};
    w.nm = "pigProj";
    w.dmg = 2;
    w.spd = 4;
    w.rec = bosssquare(bossmuzzle(), b2);
    w.crec = middlehalf(w.rec);
    w.img = bossframe0(kFireball);
    return w;
}

void wander() {
    boss.moveChangeT -= 1;
    const BossStep s = bossstep(boss.dirX, boss.dirY);
    if (s == BossStep::bump) {
        bossnewheading();
        boss.moveChangeT = 2 * fps;
        boss.count += 1;
        if (pl.burnT == 0) pl.burnT = 3 * fps;
    } else if (s == BossStep::blocked) {
        boss.count += 1;
        bossnewheading();
        boss.moveChangeT = 2 * fps;
    }
    if (boss.moveChangeT == 0) {  // the wander ran out: the charge begins next frame
        boss.count += 1;
        boss.atkT = 4 * fps;
    }
}

void charge() {
    const bool ranout = boss.atkT == 1;
    boss.atkT -= 1;
    if (ranout) {  // the wander resumes next frame; the rest of the charge still runs
        boss.moveChangeT = 2 * fps;
        boss.count += 1;
    }
    if (boss.atkT2 < 1) {
        xweap w = fireball();
        const Vector2 v = bossaim(4);
        w.dirX = v.x;
        w.dirY = v.y;
        w.ro = 90 + angl2points(pl.cnt, boss.cnt);
        projEn.push_back(w);
        boss.atkT2 = fps / 10;
    } else {
        boss.atkT2 -= 1;
    }
    bossheadathero(boss.spd);
    if (bossstep(boss.dirX, boss.dirY) != BossStep::moved) {
        // No count and no burning here; atkT keeps its value until the next wander ends.
        bossnewheading();
        boss.moveChangeT = 2 * fps;
    }
}

}  // namespace

void bosspyropig() {
    if (boss.count == kRingAt) {
        boss.count = 0;
        xweap w = fireball();
        for (const RingShot &r : kRing) {
            w.dirX = r.dirX;
            w.dirY = r.dirY;
            w.ro = r.ro;
            projEn.push_back(w);
        }
    }
    // One phase a frame, chosen on the countdown as the frame begins: a wander that runs out
    // hands over to the charge only from the next frame.
    if (boss.moveChangeT > 0) wander();
    else charge();

    const bool wasleft = boss.lr;
    bossfacehero();
    if (boss.lr != wasleft) boss.img.x = bossanm(boss.lr ? kWalkLeft : kWalkRight).X;
    bossstripstep(bossanm(boss.lr ? kWalkLeft : kWalkRight), !boss.lr, 4);
}

}  // namespace game
