// Mr frisbee: follows the hero, idling, walking and attacking at random; throws one to three
// bouncing discs every half second of an attack, and hurts the hero who comes within a block of
// its body.
#include "enemies/boss.h"
#include "enemies/boss_kit.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr std::size_t kIdleStrip = 110, kIdleLeft = 111, kWalkStrip = 112, kWalkLeft = 113;
constexpr std::size_t kAttackStrip = 114, kAttackLeft = 115, kDiscStrip = 116, kFlashStrip = 117;
constexpr int kDirectionDraws = 100;

// The contact area hurts at most every half second; a hero still invulnerable only sees the flash.
void frisbeecontact() {
    if (!CheckCollisionRecs(pl.crec, boss.carec) || pl.enCollisT != 0) return;
    pl.enCollisT = fps / 2;
    if (pl.hpT == 0) hitPL(1);
    xfx f{};
    f.nm = "mrfrisbeenear";
    f.img = bossanm(kFlashStrip).rec;
    f.rec = boss.carec;
    f.below = true;
    fx.push_back(f);
}

// A walk's first step goes a random way, fast enough across; the chase steers it from then on.
void frisbeerandomdirection() {
    boss.dirX = rF32(-boss.spd, boss.spd);
    for (int n = 1; n < kDirectionDraws && getabs(boss.dirX) <= boss.spd / 3; n++) boss.dirX = rF32(-boss.spd, boss.spd);
    boss.dirY = rF32(-boss.spd / 3, boss.spd / 3);
}

void frisbeewalk() {
    boss.walkT = rI32(1, 3) * fps;
    frisbeerandomdirection();
}

void frisbeeattack() {
    boss.atkT = rI32(2, 4) * fps;
    boss.atkT2 = fps / rI32(2, 3);
}

// A second or third disc may fly steeply up or down and turn across on a coin.
void frisbeeswerve(xweap &d) {
    if (!flipcoin()) return;
    if (flipcoin()) d.dirX = 2;
    else d.dirX -= 2;
}

void frisbeethrow() {
    xweap d{};
    d.nm = "mrfrisbeeProj";
    d.img = bossanm(kDiscStrip).rec;
    d.dmg = 2;
    d.bounce = 12;
    d.spd = 8;
    d.rec = d.crec = bosssquare(boss.cnt, b);
    d.WOrig = b;
    d.fd = 1;
    d.col = WHITE;
    d.dirX = pl.cnt.x > boss.cnt.x ? d.spd : -d.spd;
    d.dirY = pl.cnt.y > boss.cnt.y ? d.spd * 0.25f : -d.spd * 0.25f;
    projEn.push_back(d);
    if (roll6() > 4) {
        d.dirY = 8;
        frisbeeswerve(d);
        projEn.push_back(d);
    }
    if (roll6() > 4) {
        d.dirY = -8;
        frisbeeswerve(d);
        projEn.push_back(d);
    }
}

void frisbeestrip(std::size_t right, std::size_t left) {
    bossstripstep(bossanm(boss.lr ? left : right), !boss.lr, 3);
}

}  // namespace

void bossfrisbee() {
    frisbeecontact();

    boss.dirX = pl.cnt.x > boss.cnt.x ? boss.spd : -boss.spd;
    boss.dirY = pl.cnt.y > boss.cnt.y ? boss.spd / 3 : -boss.spd / 3;

    if (boss.atkT > 0) {
        boss.img.y = bossanm(kAttackStrip).YT;
        boss.state = 2;
        if (boss.atkT2 > 0) {
            boss.atkT2--;
            if (boss.atkT2 == 0) {
                frisbeethrow();
                boss.atkT2 = fps / rI32(2, 3);
            }
        }
        if (bossphaseends(boss.atkT)) {
            if (flipcoin()) boss.idlT = rI32(1, 3) * fps;
            else frisbeewalk();
            boss.atkT = 0;
        }
    }
    if (boss.idlT > 0) {
        boss.img.y = bossanm(kIdleStrip).YT;
        boss.state = 0;
        if (bossphaseends(boss.idlT)) {
            if (flipcoin()) frisbeeattack();
            else frisbeewalk();
            boss.idlT = 0;
        }
    }
    if (boss.walkT > 0) {
        boss.img.y = bossanm(kWalkStrip).YT;
        boss.state = 1;
        if (bossphaseends(boss.walkT)) {
            if (flipcoin()) frisbeeattack();
            else boss.idlT = rI32(1, 3) * fps;
            boss.walkT = 0;
        }
    }

    boss.lr = !(boss.dirX > 0);

    switch (boss.state) {
        case 0: frisbeestrip(kIdleStrip, kIdleLeft); break;
        case 1:
            frisbeestrip(kWalkStrip, kWalkLeft);
            if (bossstep(boss.dirX, boss.dirY) != BossStep::moved) {
                boss.idlT = fps;
                boss.walkT = 0;
            }
            break;
        case 2: frisbeestrip(kAttackStrip, kAttackLeft); break;
        default: break;
    }
}

}  // namespace game
