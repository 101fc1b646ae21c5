// The lightning chain: for a third of a second bolts jump from enemy to enemy in the order the
// hit listed them, then every listed enemy takes a point of damage at once.
#include "shell/game.h"

namespace game {

namespace {

// The enemy at place k of the chain, or nullptr when that enemy has gone from the level.
xenm *chained(std::size_t k) {
    x1scr *lev = curLevel();
    if (lev == nullptr || k >= lightningEnm.size()) return nullptr;
    const std::int64_t i = lightningEnm[k];
    if (i < 0 || static_cast<std::size_t>(i) >= lev->enm.size()) return nullptr;
    return &lev->enm[static_cast<std::size_t>(i)];
}

Vector2 jitter(Vector2 v) { return Vector2{v.x + rF32(-5, 5), v.y + rF32(-5, 5)}; }

// Four bolts between two hit-box centres: a straight one, then three that wander further off.
void bolts(Vector2 c1, Vector2 c2) {
    DrawLineEx(c1, c2, rF32(2, 5), Fade(ranBlue(), rF32(0.1f, 0.4f)));
    Vector2 a = jitter(c1), z = jitter(c2);
    DrawLineEx(a, z, rF32(3, 7), Fade(ranBlue(), rF32(0.1f, 0.4f)));
    a = jitter(a);
    z = jitter(z);
    DrawLineEx(a, z, rF32(1, 3), Fade(ranBlue(), rF32(0.3f, 0.7f)));
    a = jitter(a);
    z = jitter(z);
    DrawLineEx(a, z, rF32(1, 3), Fade(ranBlue(), rF32(0.2f, 0.5f)));
}

void show() {
    for (std::size_t k = 0; k + 1 < lightningEnm.size(); k++) {
        const xenm *e1 = chained(k);
        const xenm *e2 = chained(k + 1);
        if (e1 == nullptr || e2 == nullptr) continue;
        bolts(makecnt(e1->crec), makecnt(e2->crec));
    }
    lightningCount -= 1;
}

// A point for every enemy still in the chain. Fire patches lose theirs too, without the marker.
void strike() {
    for (std::size_t k = 0; k < lightningEnm.size(); k++) {
        xenm *e = chained(k);
        if (e == nullptr) continue;
        if (e->hpT == 0) e->hp -= 1;
        if (e->hp >= 1 || e->off) {
            playfx(8);
            if (!e->nodmg) {
                e->hpT = fps;
                e->hpY = bq3;
                e->hpY2 = 0;
            }
            continue;
        }
        pl.xp += e->xp;
        const std::int64_t i = lightningEnm[k];
        makeEnDeathFx(i);  // may append to the enemy list: e is not used after this
        if (xenm *again = chained(k)) again->off = true;
    }
    lightningEnm.clear();
}

}  // namespace

void drawlightning() {
    if (lightningEnm.size() < 2 || bosson) return;
    if (lightningCount >= 1) show();
    else strike();
}

void lightningsweep(const std::vector<std::int64_t> &places) {
    for (std::int64_t &i : lightningEnm) {
        if (i >= 0 && static_cast<std::size_t>(i) < places.size()) i = places[static_cast<std::size_t>(i)];
        else i = -1;
    }
}

}  // namespace game
