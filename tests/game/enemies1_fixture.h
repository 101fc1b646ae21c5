// Set-up for the tests of the enemy update and of the damage to the hero: the small two-room
// level of the query tests, the hero in room A with 7 of 7 hp and no protection, every timer
// and artifact at rest, and a guard that puts back every global these tests write.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/combat_fixture.h"

namespace e1fix {

using namespace game;

// The globals these tests write beyond those of the query fixture's guard.
struct Saved {
    std::int32_t turtleT_ = turtleT, cloakT_ = cloakT, reviveT_ = reviveT, tvT_ = tvT, icecreamT_ = icecreamT,
                 watchT_ = watchT, saltT_ = saltT, icelollyT_ = icelollyT, msgT_ = msgT;
    std::int64_t shrimpnum_ = shrimpnum, zombienum_ = zombienum, ovenglovenum_ = ovenglovenum,
                 prevplayHP_ = prevplayHP, frames_ = frames, blackdotCount_ = blackdotCount;
    bool vineon_ = vineon, vineon2_ = vineon2, vineRing_ = vineRing, thornson_ = thornson, cloak_ = cloak,
         medikiton_ = medikiton, gameover_ = gameover, gameoverreset_ = gameoverreset, fireson_ = fireson;
    Rectangle gameoverRec_ = gameoverRec;
    float gameoverfd_ = gameoverfd, gameoverRo_ = gameoverRo;
    std::vector<xweap> projEn_ = projEn;
    ~Saved() {
        turtleT = turtleT_, cloakT = cloakT_, reviveT = reviveT_, tvT = tvT_, icecreamT = icecreamT_;
        watchT = watchT_, saltT = saltT_, icelollyT = icelollyT_, msgT = msgT_;
        shrimpnum = shrimpnum_, zombienum = zombienum_, ovenglovenum = ovenglovenum_;
        prevplayHP = prevplayHP_, frames = frames_, blackdotCount = blackdotCount_;
        vineon = vineon_, vineon2 = vineon2_, vineRing = vineRing_, thornson = thornson_, cloak = cloak_;
        medikiton = medikiton_, gameover = gameover_, gameoverreset = gameoverreset_, fireson = fireson_;
        gameoverRec = gameoverRec_, gameoverfd = gameoverfd_, gameoverRo = gameoverRo_;
        projEn = projEn_;
    }
};

class EnemiesTest : public ::testing::Test {
protected:
    qfix::GlobalsGuard guard_;
    Saved saved_;

public:
    void SetUp() override {
        dfix::setUpWorld();
        qfix::makeFixture();
        fresh();
    }

    // Back to the state SetUp leaves, without building the world again: the fixture level's
    // enemies, effects and extra tiles are dropped.
    void fresh() {
        baseon = false;  // in a level: a camp left on by an earlier test would move the camp hero
        lev().enm.clear();
        lev().etc.resize(2);  // the crate and the pool
        lev().enNum = 0;
        seedRandom(20);
        turtleT = cloakT = reviveT = tvT = icecreamT = watchT = saltT = icelollyT = msgT = 0;
        shrimpnum = zombienum = ovenglovenum = 0;
        vineon = vineon2 = vineRing = thornson = cloak = medikiton = false;
        gameover = gameoverreset = false;
        gameoverRec = Rectangle{};
        gameoverfd = gameoverRo = 0;
        projEn.clear();
        fx.clear();
        msg.clear();
        frames = 1;
        delta = 0;
        bosson = false;
        pl.hp = pl.hpmax = 7;
        prevplayHP = 7;
        pl.hpT = pl.enCollisT = pl.armorT = pl.dampT = pl.burnT = pl.poisonT = pl.freezeT = 0;
        pl.resFireT = pl.invisT = 0;
        pl.gameover = false;
        pl.xp = 0;
        pl.art.clear();
        pl.rec = Rectangle{0, 0, 24, 24};
        pl.carec = Rectangle{0, 0, 56, 56};
        cfix::placeHero(64, 200);
    }

    static x1scr &lev() { return levels[levNum]; }
    static std::vector<xenm> &enm() { return lev().enm; }

    // A catalogue enemy of kind nm (or a bare record for kinds outside it), centred at `at`
    // with the hit box it starts with; appended to the level. Returns its index.
    static std::size_t add(const std::string &nm, Vector2 at) {
        xenm e{};
        e.nm = nm;
        e.rec = Rectangle{0, 0, 32, 32};
        e.hp = e.hpmax = 5;
        for (const xenm &k : enmlist)
            if (k.nm == nm) e = k;
        e.cnt = at;
        e.rec.x = at.x - e.rec.width / 2;
        e.rec.y = at.y - e.rec.height / 2;
        enemyhitbox(e);
        enm().push_back(e);
        lev().enNum += 1;
        return enm().size() - 1;
    }

    // One enemy shot of a kind and damage, in projEn; returns its index.
    static std::int64_t shot(const std::string &nm, std::int64_t dmg) {
        xweap w{};
        w.nm = nm;
        w.dmg = dmg;
        projEn.push_back(w);
        return static_cast<std::int64_t>(projEn.size()) - 1;
    }

    static bool posted(const std::string &txt) {
        for (const xmsg &m : msg)
            if (m.txt == txt) return true;
        return false;
    }
    static int countmsg(const std::string &txt) {
        int n = 0;
        for (const xmsg &m : msg) n += m.txt == txt ? 1 : 0;
        return n;
    }
    static int countfx(const std::string &nm) {
        int n = 0;
        for (const xfx &f : fx) n += f.nm == nm ? 1 : 0;
        return n;
    }
    static xitm art(const std::string &nm) {
        xitm a{};
        a.nm = nm;
        a.art = true;
        return a;
    }
};

}  // namespace e1fix
