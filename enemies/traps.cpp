// Bear traps and landmines that the hero leaves behind, sprung by the enemies that walk onto
// them. Every tile is tested in list order, also after one has acted and after the enemy died.
#include <string_view>

#include "shell/game.h"

namespace game {

namespace {

constexpr std::size_t kTrapShut = 87;
constexpr std::size_t kMineBlast = 57;

xenm *enemy(std::size_t e) {
    x1scr *lev = curLevel();
    if (lev == nullptr || e >= lev->enm.size()) return nullptr;
    return &lev->enm[e];
}

bool fireproof(std::string_view nm) {
    return nm == "flamehead" || nm == "yellowdino" || nm == "ghost" || nm == "fly" || nm == "reddevil";
}

// The enemy loses n hp and dies of it, or shows the hit. True when it died here.
bool trapdamage(std::size_t e, std::int64_t n) {
    xenm &m = *enemy(e);
    m.hp -= n;
    if (m.hp < 1 && !m.off && !bosson) {
        enmdeath(e);
        return true;
    }
    m.hpT = fps;
    m.hpY = bq3;
    m.hpY2 = 0;
    return false;
}

void beartrap(std::size_t e, std::size_t t) {
    const Vector2 at = curLevel()->etc[t].cnt;
    curLevel()->etc[t].onoff = true;
    {
        xenm &m = *enemy(e);
        m.stunT = fps;
        m.stunF = 0.9f;
        m.stunY = m.cnt.y;
        m.stunSiz = b / 4;
    }
    trapdamage(e, 1);
    xfx f{};
    f.nm = "beartrap";
    f.img = firstframe(kTrapShut);
    f.rec = Rectangle{at.x - b4 / 2, at.y - b4, b4, b4};
    fx.push_back(f);
}

void landminehit(std::size_t e, std::size_t t) {
    const Vector2 at = curLevel()->etc[t].cnt;
    curLevel()->etc[t].off = true;
    if (!trapdamage(e, 2)) {
        xenm &m = *enemy(e);
        if (m.burnT == 0) {
            if (!fireproof(m.nm)) {
                m.burnT = 3 * fps;
            } else if (msgT == 0) {
                admsg("immune to burn", YELLOW);
                msgT = fps;
            }
        }
    }
    xfx f{};
    f.nm = "landmineExplod";
    f.img = firstframe(kMineBlast);
    f.cnt = at;
    f.rec = Rectangle{at.x - b5 / 2, at.y - b5 / 2, b5, b5};
    f.crec = Rectangle{f.rec.x + b5 / 8, f.rec.y + b5 / 8, b5 - b5 / 4, b5 - b5 / 4};
    fx.push_back(f);
}

}  // namespace

void enmtraps(std::size_t e) {
    for (std::size_t t = 0;; t++) {
        const x1scr *lev = curLevel();
        const xenm *m = enemy(e);
        if (lev == nullptr || m == nullptr || t >= lev->etc.size()) return;
        const xtile &k = lev->etc[t];
        if (k.off || k.onoff || m->nodmg || !CheckCollisionRecs(k.crec, m->crec)) continue;
        if (k.nm == "beartrap") beartrap(e, t);
        else if (k.nm == "landmine") landminehit(e, t);
    }
}

}  // namespace game
