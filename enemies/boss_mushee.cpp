// The mushee: about every two seconds it swaps to one of its other two behaviours, wandering in a
// straight line, walking after the hero, or standing and firing aimed shots that bounce off
// walls. Wandering or walking, it now and then lays a mine at its centre.
#include <algorithm>

#include "enemies/boss.h"
#include "enemies/boss_kit.h"
#include "shell/game.h"

namespace game {

namespace {

enum Behaviour : std::int64_t { wander = 0, chase = 1, shoot = 2 };

constexpr std::size_t kWalkRight = 148, kWalkLeft = 149, kShootRight = 150, kShootLeft = 151, kShot = 152;
constexpr std::size_t kMineSprite = 150;  // in etc
constexpr std::int32_t kCooldown = fps / 2;
// A wander's bumps lengthen it by a second each, but by no more than this in all: a mushee
// boxed in against a wall or the hero would otherwise stay wandering for ever.
constexpr std::int64_t kMostWanderExtension = 2 * fps;

// The behaviour chosen at a time-out, for a coin true and false: never the current one.
constexpr std::int64_t kNext[3][2] = {{chase, shoot}, {wander, shoot}, {wander, chase}};

bool walking() { return boss.state != shoot; }

xanim strip() {
    if (walking()) return bossanm(boss.lr ? kWalkLeft : kWalkRight);
    return bossanm(boss.lr ? kShootLeft : kShootRight);
}

void enter(std::int64_t next) {
    boss.state = next;
    boss.img.y = bossanm(walking() ? kWalkRight : kShootRight).YT;
    boss.img.x = strip().X;
    if (next == wander) {
        bossnewheading();
        boss.count = 0;  // the extension this wander has had so far
    }
    if (next == shoot) boss.atkT = kCooldown;
}

xweap mine() {
    xweap w{};
    w.nm = "mushLand";
    w.below = true;
    w.dmg = 2;
    w.rec = bosssquare(makecnt(boss.crec), b / 2);
    w.crec = w.rec;
    w.cnt = makecnt(w.rec);
    if (kMineSprite < etc.size()) w.img = etc[kMineSprite];
    return w;
}

xweap shot() {
    xweap w{};
    w.nm = "mushbossProj";
    w.dmg = 1;
    w.spd = 2;
    w.bounce = 3;
    w.rec = bosssquare(bossmuzzle(), b2);
    w.crec = middlehalf(w.rec);
    w.img = bossframe0(kShot);
    const Vector2 v = bossaim(2);
    w.dirX = v.x;
    w.dirY = v.y;
    w.ro = 180 + angl2points(pl.cnt, boss.cnt);
    return w;
}

}  // namespace

void bossmushee() {
    if (boss.moveChangeT > 0) {
        boss.moveChangeT -= 1;
    } else {
        const std::size_t from = boss.state >= 0 && boss.state < 3 ? static_cast<std::size_t>(boss.state) : 1;
        enter(kNext[from][flipcoin() ? 0 : 1]);
        boss.moveChangeT = 2 * fps;
    }

    if (walking()) {
        if (boss.atkT > 0) {
            boss.atkT -= 1;
        } else {
            if (roll6() > 4) projEn.push_back(mine());
            boss.atkT = kCooldown;
        }
    }

    switch (boss.state) {
        case wander:
            bossstripstep(strip(), !boss.lr, 4);
            if (bossstep(boss.dirX, boss.dirY) != BossStep::moved) {
                bossnewheading();
                const std::int64_t more = std::min<std::int64_t>(fps, kMostWanderExtension - boss.count);
                if (more > 0) {
                    boss.moveChangeT += static_cast<std::int32_t>(more);
                    boss.count += more;
                }
            }
            boss.lr = !(boss.dirX > 0);  // faces the way it travels
            break;
        case chase:
            bossstripstep(strip(), !boss.lr, 4);
            bossheadathero(boss.spd);
            if (bossstep(boss.dirX, boss.dirY) != BossStep::moved) boss.moveChangeT = fps;
            bossfacehero();
            break;
        default:  // shoot
            if (boss.atkT > 0) {
                boss.atkT -= 1;
            } else {
                projEn.push_back(shot());
                boss.atkT = kCooldown;
            }
            bossstripstep(strip(), !boss.lr, 4);
            bossfacehero();
            break;
    }
}

}  // namespace game
