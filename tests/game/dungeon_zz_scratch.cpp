/*
 * Prints a text map of a built level, and only when DSEED is set in the environment: it seeds the
 * run with DSEED, builds DLEV levels in a row, draws levels[0] block by block, then lists each
 * chest's offset from room 0.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "tests/game/dungeon_fixture.h"
using namespace game;
using namespace dfix;
TEST(DungeonScratch, Dump) {
    const char* s = getenv("DSEED"); if (!s) return;
    setUpWorld(); freshRun();
    seedRandom(strtoull(s, nullptr, 10));
    int lvl = atoi(getenv("DLEV"));
    for (int l = 1; l <= lvl; l++) { pl.cnt = cnt; makelevel(); }
    const x1scr& lev = levels[0];
    float ox = lev.recs[0].x, oy = lev.recs[0].y;
    // The grid is aligned to room 0's origin and starts one block above and left of inRec,
    // spanning 61 blocks across and 34 down.
    int i0 = (int)std::floor((inRec.x - ox)/b)-1, j0 = (int)std::floor((inRec.y-oy)/b)-1;
    for (int j = j0; j < j0+34; j++) { for (int i = i0; i < i0+61; i++) {
        Rectangle c{ox+i*b, oy+j*b, b, b}; char ch=' ';
        for (auto& f: lev.floors) if (CheckCollisionRecs(c,f.rec)) ch='.';
        for (auto& d: lev.doors) if (CheckCollisionRecs(c,d)) ch='d';
        // Later loops overwrite earlier marks, so the hero beats chests, which beat stairs and
        // crates, down to floors; a wall with any direction shows as m.
        for (auto& w: lev.walls) if (CheckCollisionRecs(c,w.rec)) ch = (w.dirX||w.dirY)?'m':'#';
        for (auto& t: lev.etc) if (CheckCollisionRecs(c,t.rec)) { if (t.nm=="stairs") ch='S'; else if (t.nm=="crate") ch='c'; }
        for (auto& h: lev.chst) { if (CheckCollisionRecs(c,h.rec)) ch='h'; if (CheckCollisionRecs(c,h.crec)) ch='H'; }
        if (CheckCollisionRecs(c, pl.rec)) ch='@';
        putchar(ch);} putchar('\n'); }
    for (auto& h: lev.chst) printf("chest %f %f room %ld\n", h.rec.x-ox, h.rec.y-oy, chestRoomNum);
}
