// Spzman: rests, then chases the hero firing a stream of small aimed shots from beside its body;
// every hit of the hero's shots interrupts it with a short hurt animation.
#include "enemies/boss.h"
#include "enemies/boss_kit.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr std::size_t kRestStrip = 124, kRestLeft = 125, kChaseStrip = 126, kChaseLeft = 127;
constexpr std::size_t kHurtStrip = 128, kHurtLeft = 129, kShotStrip = 131;

enum SpzmanState : std::int64_t { resting = 0, chasing = 1, hurt = 2 };

void spzmanshot() {
    xweap p{};
    p.nm = "spacemanProj";
    p.dmg = 1;
    p.bounce = 1;
    p.spd = 4;
    const Vector2 v = bossaim(p.spd);
    p.dirX = v.x;
    p.dirY = v.y;
    p.rec = bosssquare(bossmuzzle(), bq3);
    p.crec = Rectangle{p.rec.x, p.rec.y + p.rec.height / 4, p.rec.width, p.rec.height / 2};
    p.img = bossanm(kShotStrip).rec;
    projEn.push_back(p);
}

void spzmanrest() {
    boss.state = resting;
    boss.moveChangeT = rI32(1, 2) * fps;
}

void spzmanchase() {
    const Vector2 v = bossaim(boss.spd);
    boss.dirX = v.x;
    boss.dirY = v.y;
    if (boss.atkT > 0) {
        boss.atkT--;
    } else {
        spzmanshot();
        boss.atkT = fps / 10;
    }
    // Pressing against the hero or a wall keeps the chase going.
    if (bossstep(boss.dirX, boss.dirY) != BossStep::moved) boss.moveChangeT = rI32(1, 2) * fps;
    bossstripstep(bossanm(boss.lr ? kChaseLeft : kChaseStrip), !boss.lr, 4);
}

// The hurt strip plays once: past its end the boss goes back to rest on its resting strip.
void spzmanhurt() {
    if (frames % 4 != 0) return;
    const xanim &s = bossanm(boss.lr ? kHurtLeft : kHurtStrip);
    const bool done = boss.lr ? (boss.img.x -= s.W) < s.X - s.W * s.frames : (boss.img.x += s.W) > s.X + s.W * s.frames;
    if (!done) return;
    spzmanrest();
    boss.img.x = bossanm(boss.lr ? kRestLeft : kRestStrip).X;
}

}  // namespace

void bossspzman() {
    if (boss.state != hurt) {
        if (boss.moveChangeT > 0) {
            boss.moveChangeT--;
        } else if (boss.state == resting) {
            boss.state = chasing;
            boss.img = bossanm(boss.lr ? kChaseLeft : kChaseStrip).rec;
            boss.moveChangeT = rI32(2, 4) * fps;
            boss.atkT = fps / 10;
        } else {
            spzmanrest();
        }
        bossfacehero();
    }

    switch (boss.state) {
        case resting: bossstripstep(bossanm(boss.lr ? kRestLeft : kRestStrip), !boss.lr, 5); break;
        case chasing: spzmanchase(); break;
        case hurt: spzmanhurt(); break;
        default: break;
    }
}

void bossspzmanhit() {
    boss.state = hurt;
    boss.moveChangeT = 0;
    boss.img = bossframe0(boss.lr ? kHurtLeft : kHurtStrip);
}

}  // namespace game
