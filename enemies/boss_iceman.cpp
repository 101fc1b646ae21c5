// The iceman: idle, attack and walk phases on its own four sheets, fans of ice shots in all four
// directions while attacking, and an ice aura at every timed change of phase.
#include "enemies/boss.h"
#include "enemies/boss_kit.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr std::size_t kChangeStrip = 109;
constexpr std::size_t kShotSprite = 148;

// The aura left at a timed change of phase: the body grown by a block on every side.
void icemanchange() {
    xfx f{};
    f.nm = "icemanchange";
    f.img = bossanm(kChangeStrip).rec;
    f.rec = Rectangle{boss.rec.x - b, boss.rec.y - b, boss.rec.width + b2, boss.rec.height + b2};
    f.crec = boss.rec;
    fx.push_back(f);
}

// Spawns the aura once per timed change: only those clear onoff.
void icemanchangeonce() {
    if (boss.onoff) return;
    icemanchange();
    boss.onoff = true;
}

void icemanwalk() {
    boss.dirX = rF32(-boss.spd, boss.spd);
    boss.walkT = rI32(1, 2) * fps;
    boss.ud = flipcoin();
}

struct IceShot {
    float dirX, dirY, ro;
};

// The fans: down is fast, up slower, and the side fans gain two wider shots on a lucky roll.
constexpr IceShot kDown[] = {{0, 6, 0},     {1.5f, 6, -15}, {-1.5f, 6, 15},       {-3, 6, 30},
                             {-6 / 1.3f, 6, 45}, {3, 6, -30},   {6 / 1.3f, 6, -45}};
constexpr IceShot kUp[] = {{0, -4, -180}, {-1, -4, -195},     {1, -4, 195},     {2, -4, 210},
                           {4 / 1.3f, -4, 235}, {-2, -4, -210}, {-4 / 1.3f, -4, -235}};
constexpr IceShot kLeft[] = {{-4, 0, 90}, {-4, -1, 105}, {-4, 1, 75}};
constexpr IceShot kLeftWide[] = {{-4, -2, 120}, {-4, 2, 60}};
constexpr IceShot kRight[] = {{4, 0, -90}, {4, 1, -75}, {4, -1, -105}};
constexpr IceShot kRightWide[] = {{4, 2, -60}, {4, -2, -120}};

template <std::size_t N>
void appendshots(xweap &p, const IceShot (&fan)[N]) {
    for (const IceShot &s : fan) {
        p.dirX = s.dirX;
        p.dirY = s.dirY;
        p.ro = s.ro;
        projEn.push_back(p);
    }
}

void icemanvolley() {
    xweap p{};
    p.nm = "icemanProj";
    p.rec = bosssquare(boss.cnt, b);
    p.cnt = makecnt(p.rec);
    p.crec = Rectangle{p.rec.x + b / 4, p.rec.y, b / 2, b};
    if (etc.size() > kShotSprite) p.img = etc[kShotSprite];
    p.dmg = 2;
    p.fd = 1;
    p.col = WHITE;
    appendshots(p, kDown);
    appendshots(p, kUp);
    appendshots(p, kLeft);
    if (roll12() > 9) appendshots(p, kLeftWide);
    appendshots(p, kRight);
    if (roll12() > 9) appendshots(p, kRightWide);
}

// A walk moves half a pixel up or down per frame but tests a whole pixel; it moves only rec and
// crec, and a refused step turns it into a plain idle phase.
void icemanstep() {
    const float vy = boss.ud ? 1.0f : -1.0f;
    const Rectangle cand{boss.crec.x + boss.dirX, boss.crec.y + vy, boss.crec.width, boss.crec.height};
    if (CheckCollisionRecs(cand, pl.crec) || !checkRecWalls(cand)) {
        boss.idlT = fps;
        boss.walkT = 0;
        return;
    }
    boss.rec.x += boss.dirX;
    boss.crec.x += boss.dirX;
    boss.rec.y += vy / 2;
    boss.crec.y += vy / 2;
    boss.cnt = makecnt(boss.rec);
    bosssyncenemy0();
}

const xanim &icemansheet() {
    switch (boss.state) {
        case 1: return boss.atk;
        case 2: return boss.walkR;
        case 3: return boss.walkL;
        default: return boss.idlA;
    }
}

}  // namespace

void bossiceman() {
    if (boss.idlT > 0) {
        boss.state = 0;
        if (bossphaseends(boss.idlT)) {
            boss.onoff = false;
            if (flipcoin()) icemanwalk();
            else boss.atkT = 2 * fps;
            boss.idlT = 0;
        }
        icemanchangeonce();
    }
    if (boss.atkT > 0) {
        if (boss.atkT2 > 0) {
            boss.atkT2--;
        } else {
            icemanvolley();
            boss.atkT2 = fps / 2;
        }
        boss.state = 1;
        if (bossphaseends(boss.atkT)) {
            boss.onoff = false;
            if (flipcoin()) icemanwalk();
            else boss.idlT = fps;
            boss.atkT = 0;
        }
        icemanchangeonce();
    }
    if (boss.walkT > 0) {
        icemanstep();
        boss.state = boss.dirX > 0 ? 2 : 3;
        // A refused step has set walkT to 0: it falls below and the phase does not end again.
        if (bossphaseends(boss.walkT)) {
            boss.onoff = false;
            boss.dirX = 0;
            if (flipcoin()) boss.atkT = 2 * fps;
            else boss.idlT = fps;
            boss.walkT = 0;
        }
        icemanchangeonce();
    }
    bossstripstep(icemansheet(), true, 2);
}

}  // namespace game
