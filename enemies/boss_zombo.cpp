// The zombo: shuffles after the hero, leaves poisonous slime behind and lobs an aimed shot every
// two seconds; running into the hero or a wall sends it off on a one-second detour.
#include "enemies/boss.h"
#include "enemies/boss_kit.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr std::size_t kWalkRight = 138, kWalkLeft = 139, kShot = 140;

// A slime patch on the floor under the middle of the boss's hit box, whatever its facing.
xweap slime() {
    xweap w{};
    w.nm = "zomboSlime";
    w.below = true;
    w.dmg = 1;
    w.rec = bosssquare(makecnt(boss.crec), b3);
    w.crec = Rectangle{w.rec.x + b3 / 8, w.rec.y + b3 / 8, 3 * b3 / 4, 3 * b3 / 4};
    if (!splat.empty()) w.img = splat[static_cast<std::size_t>(rInt(0, static_cast<std::int64_t>(splat.size())))];
    w.fd = 0.7f;
    return w;
}

xweap shot() {
    xweap w{};
    w.nm = "zomboProj";
    w.dmg = 2;
    w.spd = 2;
    w.rec = bosssquare(bossmuzzle(), b);
    w.crec = middlehalf(w.rec);
    w.img = bossframe0(kShot);
    const Vector2 v = bossaim(2);
    w.dirX = v.x;
    w.dirY = v.y;
    return w;
}

}  // namespace

void bosszombo() {
    if (boss.atkT2 < 1) {
        projEn.push_back(slime());
        boss.atkT2 = fps;
    } else {
        boss.atkT2 -= 1;
    }
    if (boss.atkT < 1) {
        projEn.push_back(shot());
        boss.atkT = 2 * fps;
    } else {
        boss.atkT -= 1;
    }

    // The facing turns after the shot and before the step: a shot of a flipping frame leaves
    // from the side faced before.
    const bool wasleft = boss.lr;
    bossfacehero();
    if (boss.lr != wasleft) boss.img.x = bossanm(boss.lr ? kWalkLeft : kWalkRight).X;

    if (boss.moveChangeT < 1) bossheadathero(boss.spd);
    else boss.moveChangeT -= 1;
    if (bossstep(boss.dirX, boss.dirY) != BossStep::moved) {
        bossnewheading();
        boss.moveChangeT = fps;
    }

    bossstripstep(bossanm(boss.lr ? kWalkLeft : kWalkRight), !boss.lr, 4);
}

}  // namespace game
