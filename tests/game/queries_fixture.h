// A small hand-built level for the world-query tests: two rooms laid flush (A left, B right),
// their wall rings laid by the construction test, a door through the shared wall, a crate,
// a chest and a water pool. The hero stands far away until a test places him.
#pragma once

#include "shell/game.h"

namespace qfix {

using namespace game;

constexpr float B = 32.0f;
inline const Rectangle roomA{0, 0, 10 * B, 8 * B};       // x 0..320, y 0..256
inline const Rectangle roomB{10 * B, 0, 10 * B, 8 * B};  // x 320..640, y 0..256
inline const Rectangle doorAB{9 * B, 3 * B, 3 * B, 2 * B};  // through the shared wall column

// The strict overlap rule, written out for the fixture itself.
inline bool overlaps(Rectangle a, Rectangle r) {
    return a.x < r.x + r.width && a.x + a.width > r.x && a.y < r.y + r.height && a.y + a.height > r.y;
}

inline xtile wallTile(float x, float y) {
    xtile t{};
    t.rec = Rectangle{x, y, B, B};
    t.color = WHITE;
    t.fade = 0.5f;
    return t;
}

inline xtile crateTile(float x, float y) {
    xtile t{};
    t.nm = "crate";
    t.solid = true;
    t.hp = 3;
    t.fade = 1;
    t.rec = Rectangle{x, y, B, B};
    t.cnt = Vector2{x + B / 2, y + B / 2};
    return t;
}

inline xtile waterTile(float x, float y) {
    xtile t{};
    t.nm = "water";
    t.rec = Rectangle{x, y, B, B};
    t.rec2 = Rectangle{x - B / 2, y - B / 2, 2 * B, 2 * B};
    t.cnt = Vector2{x + B / 2, y + B / 2};
    return t;
}

inline xchst chestAt(float x, float y) {
    xchst c{};
    c.rec = Rectangle{x, y, 2 * B, 2 * B};
    c.cnt = Vector2{x + B, y + B};
    c.crec = Rectangle{x + c.rec.width / 4, c.cnt.y - 4, c.rec.width / 2, c.rec.height * 4 / 9};
    c.slots = 2;
    c.itm.resize(2);
    return c;
}

// Lays the ring of wall tiles just outside room i, each tile only where checkaddtilerec allows
// it, then marks the room walled. Returns the number of tiles refused.
inline int layRing(x1scr& lev, size_t i) {
    const Rectangle r = lev.recs[i];
    std::vector<Rectangle> ring;
    for (float x = r.x - B; x <= r.x + r.width; x += B) {
        ring.push_back({x, r.y - B, B, B});
        ring.push_back({x, r.y + r.height, B, B});
    }
    for (float y = r.y; y < r.y + r.height; y += B) {
        ring.push_back({r.x - B, y, B, B});
        ring.push_back({r.x + r.width, y, B, B});
    }
    int refused = 0;
    for (const Rectangle& t : ring) {
        if (checkaddtilerec(t, lev)) lev.walls.push_back(wallTile(t.x, t.y));
        else refused++;
    }
    lev.inf[i].wallsadded = true;
    return refused;
}

// Builds the fixture level and makes it the current level.
// etc[0] is the crate at (128, 128), etc[1] the pool at (512, 160); chst[0] stands at (192, 32).
inline void makeFixture() {
    x1scr lev{};
    lev.recs = {roomA, roomB};
    lev.inf.resize(2);
    lev.inf[0].vis = true;
    lev.dbg.resize(2);
    lev.dbg[1] = xdbg{0, 2};
    layRing(lev, 0);
    layRing(lev, 1);
    // cut the door
    lev.doors.push_back(doorAB);
    lev.doornums.push_back(1);
    std::vector<xtile> kept;
    for (const xtile& w : lev.walls)
        if (!overlaps(w.rec, doorAB)) kept.push_back(w);
    lev.walls = kept;
    lev.etc.push_back(crateTile(4 * B, 4 * B));
    lev.etc.push_back(waterTile(16 * B, 5 * B));
    lev.chst.push_back(chestAt(6 * B, 1 * B));
    levels.clear();
    levels.push_back(lev);
    levNum = 0;

    bosson = false;
    intangibleT = 0;
    delta = 0;
    fx.clear();
    msg.clear();
    pl.rec = Rectangle{-5000, -5000, 32, 32};
    pl.crec = Rectangle{-4992, -4996, 16, 24};
    pl.cnt = Vector2{-4984, -4984};
    pl.spd = 7;
    pl.pushT = 0;
    pl.push = false;
}

inline x1scr& L() { return levels[0]; }

// Puts back every global the query tests change, so the suites that run later see them as
// they were.
struct GlobalsGuard {
    std::vector<x1scr> levels_ = levels;
    int64_t levNum_ = levNum;
    xplayer pl_ = pl;
    xplayer pl2_ = pl2;
    xbas base_ = base;
    Rectangle baseBordRec_ = baseBordRec;
    Rectangle inRec_ = inRec;
    xenm boss_ = boss;
    bool bosson_ = bosson;
    int32_t intangibleT_ = intangibleT;
    float delta_ = delta;
    std::vector<xfx> fx_ = fx;
    std::vector<xmsg> msg_ = msg;
    std::vector<xanim> anm_ = anm;
    ~GlobalsGuard() {
        levels = levels_;
        levNum = levNum_;
        pl = pl_;
        pl2 = pl2_;
        base = base_;
        baseBordRec = baseBordRec_;
        inRec = inRec_;
        boss = boss_;
        bosson = bosson_;
        intangibleT = intangibleT_;
        delta = delta_;
        fx = fx_;
        msg = msg_;
        anm = anm_;
    }
};

}  // namespace qfix
