// A bare hall for the device tests: the fixture level emptied of its object tiles, enemies,
// items and effects, with the hero at the anchor and the camera on him. Devices are put into
// it one by one, as the level builders make them.
#pragma once

#include <string>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

namespace game::devices {

inline void heroat(Vector2 c) {
    pl.cnt = c;
    upplayerrec();
    cams();
}

// The fixture hall with nothing in it but its floors and walls.
inline void barehall() {
    seams::buildfixture();
    bosson = rollo = batty = false;
    x1scr &L = levels[0];
    L.etc.clear();
    L.enm.clear();
    L.itm.clear();
    L.chst.clear();
    L.weaps.clear();
    L.weapcrate = xweapcrate{};
    L.enNum = 0;
    L.recs.resize(1);
    // No moving blocks: they are drawn with the wall picture in a layer of their own.
    std::erase_if(L.walls, [](const xtile &w) { return w.dirX != 0 || w.dirY != 0; });
    fx.clear();
    projEn.clear();
    projPL.clear();
    msg.clear();
    msgT = 0;
    pl.invn.assign(pl.invn.size(), xitm{});
    heroat(cnt);
}

inline Rectangle block(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }

inline std::size_t addtile(xtile t) {
    levels[0].etc.push_back(std::move(t));
    return levels[0].etc.size() - 1;
}

inline xtile stairsat(Vector2 c) {
    xtile t{};
    t.nm = "stairs";
    t.img = etc[147];
    t.rec = block(c, b);
    return t;
}

inline xtile switchat(Vector2 c, std::int64_t kind, std::int32_t T) {
    xtile t{};
    t.nm = "switch";
    t.numType = kind;
    t.T = T;
    t.img = etc[132];
    t.rec = block(c, b / 2);
    t.cnt = c;
    t.room = 0;
    t.color = WHITE;
    t.fade = 1;
    return t;
}

inline xtile trapat(Vector2 c, bool flame) {
    xtile t{};
    t.nm = flame ? "flametrap" : "spiketrap";
    t.img = anm[flame ? 2 : 1].rec;
    t.color = WHITE;
    t.fade = 1;
    t.rec = block(c, b);
    if (flame) t.rec2 = Rectangle{t.rec.x, t.rec.y + 4.5f, b, 32};
    t.cnt = c;
    return t;
}

inline xtile waterat(Vector2 c) {
    xtile t{};
    t.nm = "water";
    t.img = anm[0].rec;
    t.img2 = splat[0];
    t.color = DARKBLUE;
    t.fade = 0.4f;
    t.rec = block(c, b);
    t.rec2 = block(c, b2);
    t.cnt = c;
    return t;
}

inline xtile teleporterat(Vector2 c) {
    xtile t{};
    t.nm = "teleporter";
    t.img = anm[88].rec;
    t.rec = block(c, b2 + b / 2);
    t.crec = Rectangle{t.rec.x + t.rec.width / 3, t.rec.y, t.rec.width / 3, t.rec.height};
    return t;
}

inline xtile beartrapat(Vector2 c) {
    xtile t{};
    t.nm = "beartrap";
    t.img = anm[86].rec;
    t.rec = block(c, b);
    t.crec = t.rec;
    t.cnt = c;
    return t;
}

inline xtile landmineat(Vector2 c) {
    xtile t{};
    t.nm = "landmine";
    t.img = etc[150];
    t.rec = block(c, b / 2);
    t.crec = t.rec;
    t.cnt = c;
    return t;
}

inline bool hasmsg(const std::string &txt) {
    for (const xmsg &m : msg)
        if (m.txt == txt) return true;
    return false;
}

inline int countmsg(const std::string &txt) {
    int n = 0;
    for (const xmsg &m : msg) n += m.txt == txt ? 1 : 0;
    return n;
}

inline bool samecol(Color a, Color c) { return a.r == c.r && a.g == c.g && a.b == c.b && a.a == c.a; }

}  // namespace game::devices
