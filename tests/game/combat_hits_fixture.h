// Set-up for the tests of hits, kills, death effects and the lightning chain: the combat
// fixture's two-room level and hero, every artifact count and timer these rules read at rest,
// and helpers that place an enemy of a kind and a shot on it.
#pragma once

#include <string>

#include "tests/game/combat_fixture.h"

namespace hfix {

using namespace game;

class HitTest : public cfix::CombatTest {
protected:
    Keep<std::vector<std::int64_t>, std::int32_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
         std::int64_t, std::int64_t, std::int64_t, bool, bool, bool, std::int64_t, std::int64_t, std::int64_t,
         std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::vector<xweap>>
        keepHits_{lightningEnm, lightningCount, cleavernum, tenderisernum, broccolinum, mugnum,
                  gascannum,    garlicnum,      deathbottlenum, frisbee,  purplerain,    tesla,
                  frisbeecount, purpleraincount, teslacount,    frisbeeT, purplerainT,   teslaT,
                  bloodT,       gasT,            projEn};

    void SetUp() override {
        cfix::CombatTest::SetUp();
        lightningEnm.clear();
        lightningCount = 0;
        cleavernum = tenderisernum = broccolinum = mugnum = gascannum = garlicnum = deathbottlenum = 0;
        frisbee = purplerain = tesla = false;
        frisbeecount = purpleraincount = teslacount = 0;
        frisbeeT = purplerainT = teslaT = 0;
        bloodT = gasT = 0;
        stats.crit = 0;
        pl.xp = 0;
        pl.hp = pl.hpmax = 7;
        boss = xenm{};
        seedRandom(5);
    }
};

// An enemy of a catalogue kind centred on a point, with its hit box on its body, appended to the
// level and counted among the enemies left. Returns its index.
inline std::int64_t addEnemy(const std::string &kind, Vector2 at, std::int64_t hp = 50) {
    xenm e{};
    for (const xenm &k : enmlist)
        if (k.nm == kind) e = k;
    e.nm = kind;
    e.cnt = at;
    if (e.rec.width == 0) e.rec.width = e.rec.height = 32;
    e.rec.x = at.x - e.rec.width / 2;
    e.rec.y = at.y - e.rec.height / 2;
    e.crec = e.rec;
    e.hp = hp;
    e.idl = false;
    levels[0].enm.push_back(e);
    levels[0].enNum += 1;
    return static_cast<std::int64_t>(levels[0].enm.size()) - 1;
}

// A shot of a weapon (or a named projectile outside the catalogue) lying on a point.
inline std::int64_t addShot(const std::string &nm, Vector2 at, std::int64_t dmg = -1) {
    xweap w{};
    for (const xweap &k : weap)
        if (k.nm == nm) w = k;
    w.nm = nm;
    if (dmg >= 0) w.dmg = dmg;
    if (w.spd == 0) w.spd = 4;
    w.rec = Rectangle{at.x - 8, at.y - 8, 16, 16};
    w.crec = w.rec;
    w.cnt = at;
    w.dirX = w.spd;
    projPL.push_back(w);
    return static_cast<std::int64_t>(projPL.size()) - 1;
}

inline xenm &E(std::int64_t i) { return levels[0].enm[static_cast<std::size_t>(i)]; }
inline xweap &P(std::int64_t i) { return projPL[static_cast<std::size_t>(i)]; }

inline int countfx(const std::string &nm) {
    int n = 0;
    for (const xfx &f : fx) n += f.nm == nm ? 1 : 0;
    return n;
}

inline bool hasmsg(const std::string &txt) {
    for (const xmsg &m : msg)
        if (m.txt == txt) return true;
    return false;
}

// Open floor of room A, clear of the crate, the chest and the walls.
inline const Vector2 kOpen{200, 180};

}  // namespace hfix
