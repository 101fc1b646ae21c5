// The picture driver: walks the atlas table that the game itself reads and asks the family
// painters for every sprite, strip cell, tile and decoration at exactly its rectangle; makes
// the left-running twins by mirroring; writes img/imgs.png, the first boss's sheets, the whole
// pictures, the intro frames and the contact sheet.
#include "tools/makedata/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/atlas_table.h"
#include "tools/makedata/painters.h"

namespace makedata {

using game::AtlasFamily;
using game::AtlasMirror;
using game::AtlasStrip;

void finish(Canvas& c) {
    if (c.w >= 12) outline(c);
}

namespace {

int ri(float v) { return static_cast<int>(v + 0.5f); }

struct Placed {
    int x, y, w, h;
};

// Family painters are asked in turn; a picture nobody claims is reported, then left with a
// neutral look so it is never invisible.
void paintSprite(Canvas& c, int index) {
    if (etcItems(c, index) || etcWeapons(c, index) || etcWorld(c, index) || etcScreens(c, index) ||
        etcCreatures(c, index))
        return;
    if (index == 128) {  // vine segment
        Pen p(c, 16);
        p.rect(7, 0, 2.5f, 16, rgb(60, 140, 50));
        p.ell(5, 5, 2.5f, 1.3f, rgb(90, 180, 70), -30);
        p.ell(11, 11, 2.5f, 1.3f, rgb(90, 180, 70), 30);
        return;
    }
    if (index == 201) {  // ice crystal burst: a ring of shards
        Pen p(c, 96);
        for (int i = 0; i < 10; ++i) {
            float a = i * 36.0f * motion::kPi / 180;
            float cx = 48 + std::cos(a) * 32, cy = 48 + std::sin(a) * 32;
            p.poly({{cx - std::sin(a) * 4, cy + std::cos(a) * 4}, {cx + std::cos(a) * 12, cy + std::sin(a) * 12},
                    {cx + std::sin(a) * 4, cy - std::cos(a) * 4}},
                   rgb(190, 235, 255));
        }
        p.ring(48, 48, 22, 3, rgb(230, 250, 255, 200));
        return;
    }
    std::fprintf(stderr, "makedata: no painter for etc %d\n", index);
    Pen p(c);
    p.ball(16, 16, 12, rgb(150, 150, 160));
}

void paintCell(Canvas& c, int strip, int k, int n) {
    if (stripItems(c, strip, k, n) || stripCreatures(c, strip, k, n) || stripShots(c, strip, k, n) ||
        stripEffects(c, strip, k, n) || stripWorld(c, strip, k, n) || stripScreens(c, strip, k, n))
        return;
    std::fprintf(stderr, "makedata: no painter for strip %d\n", strip);
    Pen p(c);
    p.ball(16, 16, 10 + (k % 3), rgb(150, 150, 160));
}

// Every rectangle the game addresses must hold pixels; an empty one is a painter fault worth
// hearing about (the pictures test fails on it too).
void checkDrawn(const Canvas& c, const char* what, int index, int cell = -1) {
    int seen = 0;
    for (const Col& p : c.px) seen += p.a >= 32;
    if (seen < std::max(1, c.w * c.h / 100))
        std::fprintf(stderr, "makedata: %s %d%s%s is (nearly) empty\n", what, index, cell >= 0 ? " cell " : "",
                     cell >= 0 ? std::to_string(cell).c_str() : "");
}

// Cell n of a strip: its rectangle in the atlas.
Placed cellRect(const AtlasStrip& s, int n) {
    int x = s.left ? s.x - n * s.w : s.x + n * s.w;
    return Placed{x, s.y, s.w, s.h};
}

}  // namespace

// ---- the atlas ------------------------------------------------------------------------------
Atlas paintAtlas() {
    Atlas a;
    a.img = Canvas(game::kAtlasWidth, game::kAtlasHeight);
    a.etc.resize(game::kEtcCount);
    a.anm.resize(game::kAnmCount);
    a.hero.resize(game::kHeroStripCount);

    for (int i = 0; i < game::kEtcCount; ++i) {
        const game::AtlasSprite& e = game::kEtcTable[i];
        if (e.family == AtlasFamily::unused) continue;
        Canvas c(ri(e.rec.width), ri(e.rec.height));
        paintSprite(c, i);
        if (e.tinted) greyscale(c, 0.25f);
        checkDrawn(c, "etc", i);
        a.etc[static_cast<size_t>(i)] = c;
    }

    // Strips: right-running and own-look strips first, then the mirrored ones from them.
    auto paintStrip = [&](const AtlasStrip& s, int idx, bool heroStrip, std::vector<std::vector<Canvas>>& out) {
        std::vector<Canvas> cells;
        for (int k = 0; k < s.cells; ++k) {
            Canvas c(s.w, s.h);
            if (heroStrip) heroCell(c, idx, k, s.cells);
            else paintCell(c, idx, k, s.cells);
            if (s.tinted) greyscale(c, 0.25f);
            checkDrawn(c, heroStrip ? "hero strip" : "strip", idx, k);
            cells.push_back(std::move(c));
        }
        out[static_cast<size_t>(idx)] = std::move(cells);
    };
    for (int i = 0; i < game::kAnmCount; ++i) {
        const AtlasStrip& s = game::kAnmTable[i];
        if (s.family == AtlasFamily::unused || s.mirror != AtlasMirror::none) continue;
        paintStrip(s, i, false, a.anm);
    }
    for (int i = 0; i < game::kHeroStripCount; ++i) {
        const AtlasStrip& s = game::kHeroStrips[i];
        if (s.mirror == AtlasMirror::none) paintStrip(s, i, true, a.hero);
    }
    auto mirrorStrips = [](const AtlasStrip* table, int count, std::vector<std::vector<Canvas>>& out) {
        for (int i = 0; i < count; ++i) {
            const AtlasStrip& s = table[i];
            if (s.mirror == AtlasMirror::none || s.mirrorOf < 0) continue;
            std::vector<Canvas> cells;
            for (const Canvas& src : out[static_cast<size_t>(s.mirrorOf)]) cells.push_back(mirrored(src));
            out[static_cast<size_t>(i)] = std::move(cells);
        }
    };
    mirrorStrips(game::kAnmTable, game::kAnmCount, a.anm);
    mirrorStrips(game::kHeroStrips, game::kHeroStripCount, a.hero);

    // Paint everything into the atlas.
    for (int i = 0; i < game::kEtcCount; ++i) {
        const game::AtlasSprite& e = game::kEtcTable[i];
        if (!a.etc[static_cast<size_t>(i)].w) continue;
        copyInto(a.img, a.etc[static_cast<size_t>(i)], ri(e.rec.x), ri(e.rec.y));
    }
    auto placeStrips = [&](const AtlasStrip* table, int count, const std::vector<std::vector<Canvas>>& cells) {
        for (int i = 0; i < count; ++i) {
            const auto& cs = cells[static_cast<size_t>(i)];
            for (int k = 0; k < static_cast<int>(cs.size()); ++k) {
                Placed r = cellRect(table[i], k);
                copyInto(a.img, cs[static_cast<size_t>(k)], r.x, r.y);
            }
        }
    };
    placeStrips(game::kAnmTable, game::kAnmCount, a.anm);
    placeStrips(game::kHeroStrips, game::kHeroStripCount, a.hero);

    for (int i = 0; i < game::kHitFrameCount; ++i) {
        const game::AtlasHitFrames& h = game::kHitFrames[i];
        Canvas c(ri(h.right.width), ri(h.right.height));
        hitFrame(c, h.kind);
        checkDrawn(c, "hit frame", i);
        // The balloon shares the redantenna's rectangles: the first kind to claim them keeps them.
        bool shared = false;
        for (int j = 0; j < i; ++j)
            if (game::kHitFrames[j].right.x == h.right.x && game::kHitFrames[j].right.y == h.right.y) shared = true;
        if (shared) continue;
        copyInto(a.img, c, ri(h.right.x), ri(h.right.y));
        copyInto(a.img, mirrored(c), ri(h.left.x), ri(h.left.y));
        a.hit.push_back(c);
    }

    auto table = [&](const Rectangle* recs, int count, void (*painter)(Canvas&, int), std::vector<Canvas>& out) {
        for (int i = 0; i < count; ++i) {
            Canvas c(ri(recs[i].width), ri(recs[i].height));
            painter(c, i);
            checkDrawn(c, "table picture", i);
            copyInto(a.img, c, ri(recs[i].x), ri(recs[i].y));
            out.push_back(std::move(c));
        }
    };
    table(game::kRocksTable, game::kRocksCount, rockPicture, a.rocks);
    table(game::kFlowersTable, game::kFlowersCount, flowerPicture, a.flowers);
    table(game::kFloorTileTable, game::kFloorTileCount, floorTile, a.floorTiles);
    table(game::kWallTileTable, game::kWallTileCount, wallTile, a.wallTiles);
    table(game::kSplatTable, game::kSplatCount, splatShape, a.splats);
    std::vector<Rectangle> deco;
    for (int i = 0; i < game::kFloorDecoCount; ++i) deco.push_back(game::kFloorDecoTable[i].rec);
    table(deco.data(), game::kFloorDecoCount, floorDeco, a.floorDecos);
    deco.clear();
    for (int i = 0; i < game::kWallDecoCount; ++i) deco.push_back(game::kWallDecoTable[i].rec);
    table(deco.data(), game::kWallDecoCount, wallDeco, a.wallDecos);

    // A few fixed rectangles overlap (two rocks, two floor decorations, a decoration and the
    // crocodile's hit frame): their shared pixels are kept clear so neither shows a piece of
    // the other.
    std::vector<Placed> recs;
    auto add = [&](Rectangle r) { recs.push_back(Placed{ri(r.x), ri(r.y), ri(r.width), ri(r.height)}); };
    for (int i = 0; i < game::kRocksCount; ++i) add(game::kRocksTable[i]);
    for (int i = 0; i < game::kFloorDecoCount; ++i) add(game::kFloorDecoTable[i].rec);
    for (int i = 0; i < game::kHitFrameCount; ++i) {
        add(game::kHitFrames[i].right);
        add(game::kHitFrames[i].left);
    }
    for (size_t i = 0; i < recs.size(); ++i)
        for (size_t j = i + 1; j < recs.size(); ++j) {
            const Placed &p = recs[i], &q = recs[j];
            if (p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h) continue;
            int x0 = std::max(p.x, q.x), x1 = std::min(p.x + p.w, q.x + q.w);
            int y0 = std::max(p.y, q.y), y1 = std::min(p.y + p.h, q.y + q.h);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) a.img.set(x, y, Col{});
        }
    return a;
}

// ---- the first boss's sheets ----------------------------------------------------------------
bool writeBossSheets(const std::string& root) {
    bool ok = makeDirs(root + "/img/boss");
    const int cell = game::kBossSheetCell;
    // Sheet order in the table: wl1 (mirror of wr1), wr1, a1, i1.
    std::vector<Canvas> walk;
    int nWalk = game::kIcemanSheets[1].frames + 1;
    for (int k = 0; k < nWalk; ++k) {
        Canvas c(cell, cell);
        icemanCell(c, 2, k, nWalk);
        walk.push_back(std::move(c));
    }
    for (int s = 0; s < 4; ++s) {
        int n = game::kIcemanSheets[s].frames + 1;
        Canvas sheet(cell * n, cell);
        for (int k = 0; k < n; ++k) {
            Canvas c(cell, cell);
            if (s == 0) c = mirrored(walk[static_cast<size_t>(k)]);
            else if (s == 1) c = walk[static_cast<size_t>(k)];
            else icemanCell(c, s == 2 ? 1 : 0, k, n);
            copyInto(sheet, c, k * cell, 0);
        }
        ok = savePng(root + "/" + game::kIcemanSheets[s].file, sheet) && ok;
    }
    return ok;
}

bool writePictures(const std::string& root) {
    bool ok = makeDirs(root + "/img/raylib_logo");
    ok = savePng(root + "/img/end.png", endPicture()) && ok;
    ok = savePng(root + "/img/help.png", helpPage()) && ok;
    ok = savePng(root + "/img/controls.png", controlsPage()) && ok;
    for (int i = 0; i < game::kIntroFrameCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/img/raylib_logo/%02d.png", i);
        ok = savePng(root + name, introFrame(i)) && ok;
    }
    return ok;
}

bool makePictures(const std::string& root) {
    bool ok = makeDirs(root + "/img");
    Atlas a = paintAtlas();
    ok = savePng(root + "/img/imgs.png", a.img) && ok;
    ok = writeContactSheet(root + "/img/contact_sheet.png", a) && ok;
    ok = writeBossSheets(root) && ok;
    ok = writePictures(root) && ok;
    return ok;
}

}  // namespace makedata
