// Set-up for the enemy attack, enemy shot and boss tests: the real start-up (catalogues, atlas
// tables, camp), then a walled hall around cnt as the current level, the hero at its centre with
// no protection running, and empty shot and effect lists.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/seams/seams.h"

namespace e2fix {

using namespace game;

inline Rectangle hallrec() { return Rectangle{cnt.x - 10 * b, cnt.y - 6 * b, 20 * b, 12 * b}; }

inline xtile walltile(float x, float y) {
    xtile t{};
    t.rec = Rectangle{x, y, b, b};
    t.crec = t.rec;
    t.solid = true;
    return t;
}

// A room with its ring of wall tiles, appended to lev.
inline void addroom(x1scr &lev, Rectangle R) {
    lev.recs.push_back(R);
    for (float x = R.x - b; x < R.x + R.width + b / 2; x += b) {
        lev.walls.push_back(walltile(x, R.y - b));
        lev.walls.push_back(walltile(x, R.y + R.height));
    }
    for (float y = R.y; y < R.y + R.height - b / 2; y += b) {
        lev.walls.push_back(walltile(R.x - b, y));
        lev.walls.push_back(walltile(R.x + R.width, y));
    }
}

inline void hall() {
    x1scr lev{};
    addroom(lev, hallrec());
    levels = {lev};
    levNum = 0;
}

inline void placehero(Vector2 at) {
    pl.cnt = at;
    upplayerrec();
}

inline xenm enemyof(const std::string &nm, Vector2 at) {
    xenm e{};
    for (const xenm &k : enmlist)
        if (k.nm == nm) e = k;
    EXPECT_EQ(e.nm, nm);
    e.cnt = at;
    e.rec.x = at.x - e.rec.width / 2;
    e.rec.y = at.y - e.rec.height / 2;
    e.crec = e.rec;
    return e;
}

inline std::size_t countfx(const std::string &nm) {
    std::size_t n = 0;
    for (const xfx &f : fx) n += f.nm == nm ? 1 : 0;
    return n;
}

inline std::size_t countmsg(const std::string &txt) {
    std::size_t n = 0;
    for (const xmsg &m : msg) n += m.txt == txt ? 1 : 0;
    return n;
}

class Enemies2 : public ::testing::Test {
protected:
    void SetUp() override {
        seams::start(1280, 720, true, 2202);
        hall();
        projEn.clear();
        fx.clear();
        msg.clear();
        msgT = 0;
        bosson = false;
        tvT = 0;
        frames = 0;
        blackdotCount = 0;
        stats.dex = 1;
        placehero(cnt);
        pl.hpT = pl.enCollisT = 0;
        pl.gameover = gameover = false;
    }
    void TearDown() override {
        seams::stop();
        bosson = false;
        gameover = endgame = false;
    }
};

}  // namespace e2fix
