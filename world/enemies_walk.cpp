// The enemy layer of the world pass: the enemies' update, then every enemy in view with its
// hover name, attack aura, hit marker, status marks, body, stun pop and stars and frame step.
// Dead enemies wait, undrawn, until the layer sweeps them out.
#include "shell/game.h"
#include "world/enemy_looks.h"

namespace game {

std::size_t enmPassStart = 0;

namespace {

constexpr Vector2 kNoOrigin{0, 0};
constexpr std::size_t kHitMarker = 29, kBurnMark = 79, kBleedMark = 80, kPoisonMark = 81, kStunPop = 82;
constexpr std::size_t kStunStars = 107, kPoisonCloud = 172, kFrostField = 168;


// A sprite with its drop shadow, unturned.
void drawshadowed(Rectangle src, Rectangle dest, float shadow, Color tint) {
    DrawTexturePro(imgs, src, shrec(dest, shadow), kNoOrigin, 0, shcol());
    DrawTexturePro(imgs, src, dest, kNoOrigin, 0, tint);
}

void hovername(const xenm &e) {
    if (!CheckCollisionPointRec(cursorV2cam, e.crec)) return;
    toptx = e.nm2;
    toptxT = 2 * fps;
}

// One step of an aura's shared strip on its pace. When the step runs past the strip's end the
// aura is over: the strip starts again for everyone and the enemy waits 1 to 3 s to attack.
void stepaura(xenm &e, std::size_t k, std::int64_t pace) {
    if (frames % pace != 0 || k >= anm.size()) return;
    xanim &s = anm[k];
    const bool pastend = s.rec.x + s.W > s.X + s.W * s.frames;
    animfwd(s.rec.x, s);
    if (pastend) {
        e.onoff = false;
        e.atkT = static_cast<std::int32_t>(rInt(fps, 3 * fps));
        s.rec.x = s.X;
    }
}

// The jersey's poison cloud: a green swirl turning about a point just below its centre.
void poisoncloud(xenm &e) {
    if (kPoisonCloud >= anm.size()) return;
    const Rectangle d{e.cnt.x - 2, e.cnt.y + 7, b8, b8};
    const Vector2 o{b8 / 2, b8 / 2};
    DrawTexturePro(imgs, anm[kPoisonCloud].rec, shrec(d, 5), o, e.ro2, shcol());
    DrawTexturePro(imgs, anm[kPoisonCloud].rec, d, o, e.ro2, Fade(ranGreen(), 0.15f));
    e.ro2 += 5;
    stepaura(e, kPoisonCloud, 3);
    const Rectangle area{e.cnt.x - b8 / 2 - 2 + b8 / 8, e.cnt.y - b8 / 2 + 7 + b8 / 8, b8 - b8 / 4, b8 - b8 / 4};
    if (CheckCollisionRecs(area, pl.crec) && pl.poisonT == 0) {
        pl.poisonT = 3 * fps;
        admsg("posioned...", GREEN);
    }
}

// The robot's frost field: freezes the hero inside it unless salt protects him.
void frostfield(xenm &e) {
    if (kFrostField >= anm.size()) return;
    const Rectangle d{e.cnt.x - b7 / 2 - 2, e.cnt.y - b7 / 2 + 7, b7, b7};
    drawshadowed(anm[kFrostField].rec, d, 5, Fade(WHITE, 0.15f));
    stepaura(e, kFrostField, 6);
    const Rectangle area{d.x + b7 / 8, d.y + b7 / 8, b7 - b7 / 4, b7 - b7 / 4};
    if (CheckCollisionRecs(area, pl.crec) && pl.freezeT == 0 && saltT == 0) {
        pl.freezeT = 2 * fps;
        admsg("frozen...", BLUE);
    } else if (saltT > 0 && msgT == 0) {
        admsg("salt saves freeze", GREEN);
        msgT = fps;
    }
}

// The hit marker rises a pixel a frame above the hit box until it reaches its stop.
void hitmarker(xenm &e) {
    if (e.hpT < 1 || e.hpY2 >= e.hpY) return;
    drawshadowed(etcrec(kHitMarker), Rectangle{e.cnt.x - be3 / 2, e.crec.y - e.hpY2, be3, be3}, 5, WHITE);
    e.hpY2 += 1;
}

// Burning, bleeding and poisoned each show a mark, in that order, in a row under the hit box.
void statusmarks(const xenm &e) {
    struct Mark {
        bool on;
        std::size_t k;
        bool orange;
    };
    const Mark marks[] = {{e.burnT > 0, kBurnMark, true}, {e.bleedT > 0, kBleedMark, false},
                          {e.poisonT > 0, kPoisonMark, false}};
    int shown = 0;
    for (const Mark &m : marks) shown += m.on ? 1 : 0;
    if (shown == 0) return;
    float x = shown == 1 ? e.cnt.x - be3 / 2 : e.cnt.x - 3 * be3 / 2;
    const float y = e.crec.y + e.crec.height + 4;
    for (const Mark &m : marks) {
        if (!m.on) continue;
        drawshadowed(etcrec(m.k), Rectangle{x, y, be3, be3}, 5, m.orange ? ranOrange() : WHITE);
        x += be3;
    }
}

// A stun pops up, growing and fading, and stars circle the enemy until it wakes.
void stunlook(xenm &e) {
    if (e.stunT < 1) return;
    if (e.stunF > 0) {
        const Rectangle d{e.cnt.x - e.stunSiz / 2, e.stunY - e.stunSiz / 2, e.stunSiz, e.stunSiz};
        drawshadowed(etcrec(kStunPop), d, 12, Fade(WHITE, e.stunF));
        e.stunF -= 0.03f;
        e.stunSiz += 0.5f;
        e.stunY -= 2;
    }
    if (kStunStars < anm.size())
        drawshadowed(anm[kStunStars].rec, Rectangle{e.cnt.x - b2 / 2, e.cnt.y - b2 / 2, b2, b2}, 12,
                     Fade(YELLOW, 0.7f));
}

void drawone(xenm &e) {
    hovername(e);
    if (e.onoff && e.nm == "jersey") poisoncloud(e);
    if (e.onoff && e.nm == "robot") frostfield(e);
    hitmarker(e);
    statusmarks(e);
    if (!bosson) drawenemybody(e);
    stunlook(e);
    if (!bosson && icecreamT == 0) stepenemyframe(e);
}

}  // namespace

void drawenemies() {
    // Enemies spawned earlier in this pass (switches) are first handled in the next frame.
    const std::size_t n = enmPassStart;
    if (n == 0 || curLevel() == nullptr) return;
    upenm();
    bool clear = false;
    for (std::size_t i = 0; i < n; i++) {
        x1scr *lev = curLevel();
        if (lev == nullptr || i >= lev->enm.size()) break;
        xenm &e = lev->enm[i];
        if (!CheckCollisionRecs(e.rec, drawRec)) continue;
        if (e.off) {
            clear = true;
            continue;
        }
        drawone(e);
    }
    // One sweep for the whole walk, not one per enemy after the first dead one: with many dead
    // enemies and a live effect the repeated sweeps would cost the square of the list each frame.
    if (clear) rem(remkindenm);
}

}  // namespace game
