// The batty: every second it switches, at random from a table, between hovering, chasing the
// hero, chasing with aimed shots, flitting off in a random direction and hovering with bursts
// of four shots.
#include "enemies/boss.h"
#include "enemies/boss_kit.h"
#include "shell/game.h"

namespace game {

namespace {

enum Behaviour : std::int64_t { hover = 0, chase = 1, volley = 2, flit = 3, burst = 4 };

// Each behaviour's strips, facing right and facing left, on one row.
struct Look {
    std::size_t right, left;
};
constexpr Look kLooks[] = {{145, 146}, {141, 142}, {143, 144}, {141, 142}, {143, 144}};
constexpr std::size_t kShot = 147;

// The behaviour that follows each one at a time-out, for a draw of 1, 2 or 3. A flit always
// hands over to a volley and draws nothing.
constexpr std::int64_t kNext[5][3] = {
    {volley, chase, burst}, {volley, hover, burst}, {chase, hover, burst}, {volley, volley, volley}, {chase, hover, volley}};

constexpr std::int32_t kShotCooldown = fps - fps / 3;  // 40

std::size_t lookindex() {
    return boss.state >= 0 && boss.state < 5 ? static_cast<std::size_t>(boss.state) : 0;
}

const xanim currentstrip() {
    const Look &l = kLooks[lookindex()];
    return bossanm(boss.lr ? l.left : l.right);
}

void setlook() {
    const xanim s = currentstrip();
    boss.img.y = s.YT;
    boss.img.x = s.X;
}

void enter(std::int64_t b) {
    boss.state = b;
    setlook();
}

xweap missile(float dirX, float dirY, float ro) {
    xweap w{};
    w.nm = "battyProj";
    w.dmg = 2;
    w.spd = 3;
    w.rec = bosssquare(bossmuzzle(), b3);
    w.crec = middlehalf(w.rec);
    w.img = bossframe0(kShot);
    w.dirX = dirX;
    w.dirY = dirY;
    w.ro = ro;
    return w;
}

// A chase step; on a bump or a blocked step the behaviour gives way to `onstop`.
void chasestep(std::int64_t onstop, bool newheading) {
    bossheadathero(boss.spd);
    if (bossstep(boss.dirX, boss.dirY) == BossStep::moved) return;
    if (newheading) bossnewheading();
    enter(onstop);
    boss.moveChangeT = fps;
}

void act() {
    switch (boss.state) {
        case chase:
            chasestep(flit, true);
            break;
        case volley:
            if (boss.atkT < 1) {
                const Vector2 v = bossaim(3);
                projEn.push_back(missile(v.x, v.y, 180 + angl2points(pl.cnt, boss.cnt)));
                boss.atkT = kShotCooldown;
            } else {
                boss.atkT -= 1;
            }
            chasestep(chase, false);
            break;
        case flit:
            if (bossstep(boss.dirX, boss.dirY) != BossStep::moved) {
                enter(chase);
                boss.moveChangeT = fps;
            }
            break;
        case burst:
            if (boss.atkT < 1) {
                // Up, down, left, right, from one record.
                xweap w = missile(0, -3, -90);
                projEn.push_back(w);
                w.dirY = 3, w.ro = 90;
                projEn.push_back(w);
                w.dirX = -3, w.dirY = 0, w.ro = 180;
                projEn.push_back(w);
                w.dirX = 3, w.ro = 0;
                projEn.push_back(w);
                boss.atkT = kShotCooldown;
            } else {
                boss.atkT -= 1;
            }
            break;
        default:  // hover
            break;
    }
}

}  // namespace

void bossbatty() {
    if (boss.moveChangeT < 1) {
        const std::int64_t next = boss.state == flit ? volley : kNext[lookindex()][rInt(1, 4) - 1];
        enter(next);
        boss.moveChangeT = fps;
    } else {
        boss.moveChangeT -= 1;
    }

    act();

    const bool forward = !boss.lr;
    bossstripstep(currentstrip(), forward, 2);

    // A flit or a burst keeps its look on a turn; the strip's wrap brings it round.
    const bool wasleft = boss.lr;
    bossfacehero();
    if (boss.lr != wasleft && (boss.state == hover || boss.state == chase || boss.state == volley)) setlook();
}

}  // namespace game
