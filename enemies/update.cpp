// The per-frame update of the level's enemies: status timers and their damage, death by status,
// contact with the hero, and then, outside the boss level and while no television plays, each
// kind's attacks, course, idling, step, pursuit and traps, in that order.
#include "shell/game.h"

namespace game {

namespace {

constexpr std::size_t kStunStars = 107;

// The enemy by index, or null once the list no longer holds it. Steps that may append to the
// list (deaths, copies, the hero's death) are followed by a fresh look-up.
xenm *enemy(std::size_t e) {
    x1scr *lev = curLevel();
    if (lev == nullptr || e >= lev->enm.size()) return nullptr;
    return &lev->enm[e];
}

void countdown(std::int32_t &t) {
    if (t > 0) t -= 1;
}

// One status timer: it hurts on the frame it reaches one second left and on the frame it runs
// out. True when it was running this frame.
bool statustick(std::int32_t &t, std::int64_t &hp, std::int64_t dmg) {
    if (t <= 0) return false;
    t -= 1;
    if (t == fps || t == 0) hp -= dmg;
    return true;
}

// Poison, bleeding and burning, in that order; each may kill.
void status(std::size_t e) {
    enum { poison, bleed, burn };
    for (int k = poison; k <= burn; k++) {
        xenm *en = enemy(e);
        if (en == nullptr) return;
        std::int32_t &t = k == poison ? en->poisonT : k == bleed ? en->bleedT : en->burnT;
        const std::int64_t dmg = k == bleed ? en->bleed : 1;
        if (statustick(t, en->hp, dmg)) enmdeath(e);
    }
}

// Touching the hero hurts him once a second at most, whichever enemy touches first; fire also
// burns him unless something protects him.
void contact(std::size_t e) {
    const xenm *en = enemy(e);
    if (en == nullptr || pl.hpT != 0) return;
    if (!CheckCollisionRecs(pl.crec, en->crec) || pl.enCollisT != 0) return;
    pl.enCollisT = fps;
    if (en->nm == "fire" || en->nm == "flamehead") {
        if (pl.resFireT <= 0) hitPL(2);
        if (pl.burnT == 0) burnrule();
    } else {
        hitPL(1);
    }
}

void upone(std::size_t e) {
    {
        xenm &en = *enemy(e);
        countdown(en.hpT);
        countdown(en.stunT);
    }
    status(e);
    {
        xenm *en = enemy(e);
        if (en == nullptr) return;
        if (en->nm == "fire") {
            en->burnT = 0;  // a fire patch never burns
            fireson = true;
        }
        countdown(en->freezeT);
    }
    contact(e);
    // On the boss level and while the television plays, only the timers and the touch go on.
    if (bosson || tvT > 0) return;
    enmvolleys(e);
    if (enemy(e) == nullptr) return;
    enmattack(e);
    if (enemy(e) == nullptr) return;
    enmcourse(e);
    xenm *en = enemy(e);
    if (en == nullptr) return;
    if (en->idl) enmidle(e);
    en->lr = !(en->dirX > 0);
    if (en->idlon || en->stat) return;
    if (!enmstep(e)) return;
    enmaware(e);
    en = enemy(e);
    if (en == nullptr || en->fly) return;
    enmtraps(e);
}

}  // namespace

void enmdeath(std::size_t e) {
    xenm *en = enemy(e);
    if (en == nullptr || en->hp >= 1 || en->off || bosson) return;
    pl.xp += en->xp;
    makeEnDeathFx(static_cast<std::int64_t>(e));
    en = enemy(e);
    if (en != nullptr) en->off = true;
}

void upenm() {
    if (curLevel() == nullptr) return;
    fireson = false;
    blackdotCount = 0;
    if (frames % 4 == 0 && kStunStars < anm.size()) animfwd(anm[kStunStars].rec.x, anm[kStunStars]);
    for (const xenm &en : curLevel()->enm)
        if (en.nm == "blackdot") blackdotCount += 1;
    // The length is read at every step: a copy made during the walk is updated this frame too.
    for (std::size_t e = 0; enemy(e) != nullptr; e++) {
        if (enemy(e)->off) continue;
        upone(e);
    }
}

}  // namespace game
