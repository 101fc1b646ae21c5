// The atlas tables, filled once at start-up from the shared atlas table, and the strip steps.
#include "shell/game.h"

#include <cstdio>

namespace game {

std::vector<Rectangle> etc;
std::vector<Rectangle> rocksI;
std::vector<Rectangle> flowers;
std::vector<xbgi> bgilist;
std::vector<xbgi> bgilist2;
std::vector<Rectangle> floortiles;
std::vector<Rectangle> walltiles;
std::vector<Rectangle> splat;
std::vector<Texture2D> raylibAnim;
std::vector<xanim> anm;

xanim makeanim(const AtlasStrip &s) {
    xanim a{};
    a.frames = static_cast<float>(s.frames);
    a.rec = Rectangle{static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.w),
                      static_cast<float>(s.h)};
    a.W = a.rec.width;
    a.X = a.rec.x;
    if (s.setYT) a.YT = a.rec.y;
    return a;
}

void makeimgs() {
    for (int k = 0; k < kEtcCount; k++) etc.push_back(kEtcTable[k].rec);
    for (int k = 0; k < kRocksCount; k++) rocksI.push_back(kRocksTable[k]);
    for (int k = 0; k < kFlowersCount; k++) flowers.push_back(kFlowersTable[k]);

    // One work record for the floor decorations: the small ones first, then the rest.
    xbgi d{};
    d.sml = true;
    for (int k = 0; k < kFloorDecoCount; k++) {
        if (k == 4) d.sml = false;
        d.img = kFloorDecoTable[k].rec;
        bgilist.push_back(d);
    }
    xbgi w{};
    for (int k = 0; k < kWallDecoCount; k++) {
        w.img = kWallDecoTable[k].rec;
        bgilist2.push_back(w);
    }

    for (int k = 0; k < kAnmCount; k++) anm.push_back(makeanim(kAnmTable[k]));

    for (int k = 0; k < kFloorTileCount; k++) floortiles.push_back(kFloorTileTable[k]);
    for (int k = 0; k < kWallTileCount; k++) walltiles.push_back(kWallTileTable[k]);
    for (int k = 0; k < kSplatCount; k++) splat.push_back(kSplatTable[k]);

    // A missing frame loads as an empty texture and is kept, so the intro keeps its timing.
    for (int i = 0; i < kIntroFrameCount; i++) {
        char path[40];
        std::snprintf(path, sizeof path, "img/raylib_logo/%02d.png", i);
        raylibAnim.push_back(prefetchedtexture(path));
    }
}

void animfwd(float &x, const xanim &s) {
    x += s.W;
    if (x > s.X + s.W * s.frames) x = s.X;
}

void animback(float &x, const xanim &s) {
    x -= s.W;
    if (x < s.X - s.W * s.frames) x = s.X;
}

bool animonce(float &x, const xanim &s) {
    if (x < s.X + s.W * s.frames) {
        x += s.W;
        return true;
    }
    return false;
}

}  // namespace game
