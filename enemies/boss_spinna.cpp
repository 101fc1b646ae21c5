// Spinna: rests, winds up, charges for five seconds bouncing off walls and the hero while firing
// aimed whirls, winds down and rests again.
#include "enemies/boss.h"
#include "enemies/boss_kit.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr std::size_t kRestStrip = 118, kRestLeft = 119, kWindUpStrip = 120, kSpinStrip = 121;
constexpr std::size_t kWindDownStrip = 122, kShotStrip = 123;

enum SpinnaState : std::int64_t { resting = 0, windingup = 1, spinning = 2, windingdown = 3 };

bool pastend(const xanim &s) { return boss.img.x > s.X + s.W * s.frames; }

void spinnashot() {
    xweap p{};
    p.nm = "spinnaProj";
    p.dmg = 2;
    p.bounce = 1;
    p.spd = 5;
    const Vector2 v = bossaim(p.spd);
    p.dirX = v.x;
    p.dirY = v.y;
    p.rec = bosssquare(boss.cnt, bq + b2);
    p.crec = Rectangle{p.rec.x, p.rec.y + p.rec.height / 4, p.rec.width, p.rec.height / 2};
    p.img = bossanm(kShotStrip).rec;
    projEn.push_back(p);
}

// The charge's way is chosen once, at the end of the wind-up: straight on down, or up and across
// toward the hero when he is above.
void spinnacharge() {
    boss.state = spinning;
    boss.moveChangeT = 5 * fps;
    boss.dirY = boss.spd;
    if (pl.cnt.y < boss.cnt.y) {
        boss.dirY = -boss.spd;
        boss.dirX = rF32(boss.spd / 3, boss.spd);
        if (boss.cnt.x > pl.cnt.x) boss.dirX = -boss.dirX;
    }
}

void spinnaspin() {
    if (boss.atkT < 1) {
        spinnashot();
        boss.atkT = fps / 2;
    } else {
        boss.atkT--;
    }
    bossstripstep(bossanm(kSpinStrip), true, 1);
    if (bossstep(boss.dirX, boss.dirY) != BossStep::moved) {
        boss.dirX = rF32(-boss.spd / 2, boss.spd / 2);
        boss.dirY = -boss.dirY;
    }
}

}  // namespace

void bossspinna() {
    if (boss.moveChangeT > 0 && bossphaseends(boss.moveChangeT)) {
        if (boss.state == resting) {
            boss.state = windingup;
            boss.img.x = bossanm(kWindUpStrip).X;
        } else if (boss.state == spinning) {
            boss.state = windingdown;
            boss.img.x = bossanm(kWindDownStrip).X;
        }
    }

    switch (boss.state) {
        case resting: bossstripstep(bossanm(boss.lr ? kRestLeft : kRestStrip), !boss.lr, 5); break;
        case windingup:
            // The wind-up runs on from its own frames into the spin's, and does not wrap.
            if (frames % 3 == 0) boss.img.x += bossanm(kSpinStrip).W;
            if (pastend(bossanm(kSpinStrip))) spinnacharge();
            break;
        case spinning: spinnaspin(); break;
        case windingdown:
            if (frames % 3 == 0) boss.img.x += bossanm(kWindDownStrip).W;
            if (pastend(bossanm(kWindDownStrip))) {
                boss.state = resting;
                boss.moveChangeT = 2 * fps;
                boss.atkT = fps / 2;
            }
            break;
        default: break;
    }

    bossfacehero();
}

}  // namespace game
