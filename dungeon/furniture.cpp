// Room furniture: inner-block patterns, moving blocks, crates, water, traps and the teleporter.
#include "dungeon/build_util.h"
#include "shell/game.h"

namespace game {

namespace {

// Spots drawn for the teleporter before it gives up; if none passes the free check, the level gets
// no teleporter.
constexpr int64_t kTeleporterTries = 101;

Rectangle blockAt(float x, float y) { return Rectangle{x, y, b, b}; }

// One step of a block pattern: 1 up, 2 right, 3 down, 4 left.
Vector2 stepFrom(Vector2 p, int64_t dir) {
    switch (dir) {
        case dirup: return Vector2{p.x, p.y - b};
        case dirright: return Vector2{p.x + b, p.y};
        case dirdown: return Vector2{p.x, p.y + b};
        default: return Vector2{p.x - b, p.y};
    }
}

bool vertical(int64_t dir) { return dir == dirup || dir == dirdown; }

// Lays a chain of one to four wall blocks in room r, each one block from the last, all sharing the
// template's image and fade; a taken spot is skipped without breaking the chain.
void innerBlocks(x1scr& lev, Rectangle r) {
    xtile tmpl{};
    tmpl.img = walltile;
    tmpl.color = WHITE;
    tmpl.col2 = ranCol();
    tmpl.fade = rF32(0.3f, 0.9f);  // one shade for the whole room

    // A candidate is laid only where it is free; the pattern goes on from it either way.
    auto lay = [&lev, &tmpl](Vector2 p, bool freshTint) {
        xtile t = tmpl;
        t.rec = blockAt(p.x, p.y);
        if (!checkaddtilerecInner(t.rec, lev)) return;
        if (freshTint) t.col2 = ranCol();
        lev.walls.push_back(std::move(t));
    };

    // Pattern 1 is a lone block, 2 a pair, 3 three blocks with one turn, and any other value four
    // blocks.
    const int64_t pattern = rInt(1, 5);
    if (pattern == 1) {
        lay(Vector2{r.x + rF32(b2, r.width - b2), r.y + rF32(b2, r.height - b2)}, false);
        return;
    }
    Vector2 p{r.x + rF32(b3, r.width - b3), r.y + rF32(b3, r.height - b3)};
    lay(p, false);
    const int64_t first = rInt(1, 5);
    p = stepFrom(p, first);
    // The second block gets its own tint only when more blocks follow, so a pair shares the
    // template's tint.
    lay(p, pattern > 2);
    if (pattern == 2) return;
    // The second step turns: heads right after a vertical step, down after a horizontal one.
    const bool heads2 = flipcoin();
    const int64_t second = vertical(first) ? (heads2 ? dirright : dirleft) : (heads2 ? dirdown : dirup);
    p = stepFrom(p, second);
    lay(p, true);
    if (pattern == 3) return;
    // The third step runs along the first axis: heads down or right, tails up or left.
    const bool heads3 = flipcoin();
    const int64_t third = vertical(first) ? (heads3 ? dirdown : dirup) : (heads3 ? dirright : dirleft);
    p = stepFrom(p, third);
    // Example: first step up, then heads twice, gives blocks at (0,0), (0,-b), (b,-b) and (b,0), a
    // 2x2 square; tails on the third puts the last one at (b,-2b) instead.
    lay(p, true);
}

// A lone wall block whose top-left lies at least b inside the room's left and top edges.
void movingBlock(x1scr& lev, Rectangle r) {
    xtile t{};
    t.img = walltile;
    t.color = WHITE;
    t.col2 = ranCol();
    t.fade = rF32(0.3f, 0.9f);
    t.rec = blockAt(r.x + rF32(b, r.width - b), r.y + rF32(b, r.height - b));
    t.spikes = flipcoin();
    if (t.spikes)
        for (int k = 0; k < 4; k++) t.spikerecs.push_back(Rectangle{t.rec.x + b / 4, t.rec.y + b / 4, b / 2, b / 2});
    // checkaddtilerecInner also keeps it off the hero.
    if (!checkaddtilerecInner(t.rec, lev)) return;
    // Exactly one of dirX and dirY gets the speed, between b/12 and b/7; the second coin flips the
    // sign, and the zero axis stays zero.
    t.spd = rF32(b / 12, b / 7);
    if (flipcoin())
        t.dirX = t.spd;
    else
        t.dirY = t.spd;
    if (flipcoin()) {
        t.dirX = -t.dirX;
        t.dirY = -t.dirY;
    }
    lev.walls.push_back(std::move(t));
}

bool freeInner(Rectangle rec, const x1scr& lev) { return checkaddtilerecInner(rec, lev) && checkaddetc(rec, lev); }

void crate(x1scr& lev, Rectangle r) {
    // The kind k picks both the image and kHp's entry, so k must stay within 0..4; for example, k
    // = 2 gives a crate with 1 hit point.
    static const int64_t kHp[5] = {0, 3, 1, 4, 2};
    const int64_t k = rInt(1, 5);
    xtile t{};
    t.nm = "crate";
    t.hp = kHp[k];
    t.img = entryor(etc, k);
    t.solid = true;
    t.color = WHITE;
    t.fade = 1;
    t.rec = Rectangle{r.x + rF32(0, r.width - b), r.y + rF32(0, r.height - b), be7, be7};
    // Crates and traps get a single spot each; if it is refused, that room simply has none.
    if (!freeInner(t.rec, lev)) return;
    t.cnt = makecnt(t.rec);
    lev.etc.push_back(std::move(t));
}

void trap(x1scr& lev, Rectangle r, bool flame) {
    xtile t{};
    t.nm = flame ? "flametrap" : "spiketrap";
    t.img = entryor(anm, flame ? 2 : 1).rec;
    t.color = WHITE;
    t.fade = 1;
    t.rec = blockAt(r.x + b / 2 + rF32(0, r.width - b2), r.y + b / 2 + rF32(0, r.height - b2));
    if (!freeInner(t.rec, lev)) return;
    if (flame) t.rec2 = Rectangle{t.rec.x, t.rec.y + 4.5f, t.rec.width, 32};
    t.cnt = makecnt(t.rec);
    lev.etc.push_back(std::move(t));
}

void teleporter(x1scr& lev) {
    // Never in room 0; a level that is only room 0 has none.
    if (lev.recs.size() < 2) return;
    const float side = b2 + b / 2;
    for (int64_t t = 0; t < kTeleporterTries; t++) {
        const Rectangle r = lev.recs[static_cast<size_t>(ranroom(lev.recs, 1))];
        // The corner lies at least b inside the room, and the far edges end no further than the
        // room's: r.x + b + (r.width - b - side) + side = r.x + r.width.
        const Rectangle rec{r.x + b + rF32(0, r.width - b - side), r.y + b + rF32(0, r.height - b - side), side, side};
        if (!freeInner(rec, lev)) continue;
        xtile tel{};
        tel.nm = "teleporter";
        tel.img = entryor(anm, 88).rec;
        tel.rec = rec;
        tel.crec = Rectangle{rec.x + rec.width / 3, rec.y, rec.width / 3, rec.height};
        lev.etc.push_back(std::move(tel));
        return;
    }
}

}  // namespace

// Builds the water tile without adding it or checking its spot; the caller hands it to
// addspecialetc.
xtile watertile(Rectangle room) {
    xtile t{};
    t.nm = "water";
    t.img = entryor(anm, 0).rec;
    t.img2 = pickany(splat);
    t.color = DARKBLUE;
    t.fade = rF32(0.2f, 0.5f);
    t.rec = blockAt(room.x + b + rF32(0, room.width - b3), room.y + b + rF32(0, room.height - b3));
    t.rec2 = Rectangle{t.rec.x - b / 2, t.rec.y - b / 2, t.rec.width + b, t.rec.height + b};
    t.cnt = makecnt(t.rec);
    return t;
}

void makeinnerbloksetc(x1scr& lev) {
    for (size_t i = 0; i < lev.recs.size(); i++) {
        const Rectangle r = lev.recs[i];
        // Inner block chains go only in rooms wider and taller than 8 blocks that have an inf
        // entry.
        if (i < lev.inf.size() && lev.inf[i].numW > 8 && lev.inf[i].numH > 8) innerBlocks(lev, r);
        if (roll6() > 4) movingBlock(lev, r);
        crate(lev, r);
        if (rInt(0, 6) == 5) addspecialetc(lev, watertile(r));
        if (rInt(0, 6) == 5) trap(lev, r, false);
        if (rInt(0, 6) == 5) trap(lev, r, true);
    }
    // The teleporter comes last, so its free check runs after every room's crates and traps are in
    // place.
    teleporter(lev);
}

}  // namespace game
