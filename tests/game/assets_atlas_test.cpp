// The atlas tables: counts, the places the game depends on, strip sizes and directions, the
// layout rules (rows, twins, no overlaps) and the strip steps.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rltest.h"
#include "shell/game.h"
#include "tests/game/atlas_helpers.h"

using namespace game;

namespace {

class AtlasTables : public ::testing::Test {
  protected:
    // Runs once for the suite: headless mode, empty tables, then makeimgs fills them, so every
    // test reads the same built tables.
    static void SetUpTestSuite() {
        rltest::SetHeadless(true);
        emptyAtlasTables();
        makeimgs();
    }
};

// frames/W (W x h) of strips 0..205, as the game's animation timing needs them.
const char *kSizes =
    "3/16 9/32 13/32x41 3/16 7/48 7/16 7/16 7/16 7/16 7/16 7/16 7/16 7/16 7/16 7/16 7/16 7/16 7/16 "
    "7/16 7/16 7/16 7/16 7/16 5/16 5/16 1/16 5/16 5/16 1/16 5/18 5/18 1/18 3/18 3/18 3/22 3/22 1/32 1/32 "
    "6/32 6/32 7/32 7/32 9/32 5/32 5/32 11/32 5/32 5/32 8/32 4/12 4/12 2/32 2/32 3/32 3/32 18/96 3/12 4/32 "
    "5/32 5/32 3/41 5/32 4/64 7/32 7/32 5/32 5/32 5/32 5/32 2/32 2/32 4/42 7/24 3/16 3/16 3/64 14/64 3/44 "
    "7/48 7/48 6/48 6/48 5/32 7/64 4/32 3/64 3/32 3/64 23/64 8/64 4/32 3/64 7/64 5/32 4/64 8/64 3/64 3/13 "
    "5/32 4/64 3/16 3/16 13/34 13/34 8/64 4/64 4/32 3/64 4/32 8/64 8/48 8/48 7/48 7/48 8/48 8/48 5/64 7/64 "
    "4/32 4/32 4/32 6/32 6/32 2/64 4/32 4/32 5/32 5/32 5/32 5/32 6/32 3/16 7/14 9/90 9/90 2/32 11/64 11/64 "
    "7/64 7/64 5/32 7/64 7/64 7/64 7/64 11/64 11/64 2/64 9/64 9/64 7/64 7/64 15/64 5/16 5/16 14/32 1/20 "
    "1/20 9/90 9/90 5/32 5/32 3/16 3/16 2/16 2/16 3/32 3/32 5/32 3/16 5/16 5/16 16/64 5/32 3/16 25/48 25/48 "
    "3/16 5/32 3/64 5/32 5/64 3/16 3/16 7/32 3/48 8/64 5/64 5/64 17/64 10/64 17/64 16/64 16/64 16/64 15/64 "
    "17/64 14/64 11/50 13/64 19/64 6/64 13/64 7/64 15/64 19/96";

// Strips that run leftward. Each one is a wholeRun mirror twin of a right-running strip, which
// StripSizesDirectionsAndRows checks.
const std::set<int> kLeft = {24,  27,  30,  33,  35,  37,  39,  41,  44,  47,  50,  52,  54,  59,  64,
                             66,  68,  70,  74,  79,  81,  102, 111, 113, 115, 119, 125, 127, 129, 134,
                             139, 142, 144, 146, 149, 151, 154, 157, 159, 161, 163, 165, 167, 171};

// fixed marks a rectangle whose place the data gives. The overlap check skips a pair only when
// both are fixed.
struct Span {
    Rectangle r;
    bool fixed;
    std::string who;
};

// Columns a table strip covers in the atlas (its painted cells).
Rectangle stripSpan(const AtlasStrip &s) {
    // A left-running strip's x is the start of its rightmost cell, so its span begins (cells-1)*w
    // further left. For example x=500, cells=3, w=32 gives left 436 and width 96, covering 436 to
    // 532.
    const float left = s.left ? static_cast<float>(s.x - (s.cells - 1) * s.w) : static_cast<float>(s.x);
    return Rectangle{left, static_cast<float>(s.y), static_cast<float>(s.cells * s.w), static_cast<float>(s.h)};
}

// Gathers every atlas rectangle with a label for failure messages. Each hit frame adds both its
// right and left rectangle. Hero strips, hit frames and the small lists all count as fixed.
std::vector<Span> everyRectangle() {
    std::vector<Span> v;
    for (int k = 0; k < kEtcCount; k++) v.push_back({kEtcTable[k].rec, kEtcTable[k].fixed, "etc " + std::to_string(k)});
    for (int k = 0; k < kAnmCount; k++) v.push_back({stripSpan(kAnmTable[k]), kAnmTable[k].fixed, "anm " + std::to_string(k)});
    for (int k = 0; k < kHeroStripCount; k++) v.push_back({stripSpan(kHeroStrips[k]), true, "hero " + std::to_string(k)});
    for (int k = 0; k < kHitFrameCount; k++) {
        if (std::string(kHitFrames[k].kind) == "balloon") continue;  // the redantenna's frames
        v.push_back({kHitFrames[k].right, true, std::string("hitR ") + kHitFrames[k].kind});
        v.push_back({kHitFrames[k].left, true, std::string("hitL ") + kHitFrames[k].kind});
    }
    for (int k = 0; k < kRocksCount; k++) v.push_back({kRocksTable[k], true, "rock"});
    for (int k = 0; k < kFlowersCount; k++) v.push_back({kFlowersTable[k], true, "flower"});
    for (int k = 0; k < kFloorDecoCount; k++) v.push_back({kFloorDecoTable[k].rec, true, "bgi"});
    for (int k = 0; k < kWallDecoCount; k++) v.push_back({kWallDecoTable[k].rec, true, "bgi2"});
    for (int k = 0; k < kFloorTileCount; k++) v.push_back({kFloorTileTable[k], true, "floor"});
    for (int k = 0; k < kWallTileCount; k++) v.push_back({kWallTileTable[k], true, "wall"});
    for (int k = 0; k < kSplatCount; k++) v.push_back({kSplatTable[k], true, "splat"});
    return v;
}

}  // namespace

// Sizes of every table after makeimgs. raylibAnim keeps one slot per frame even when a frame fails
// to load.
TEST_F(AtlasTables, CountsAndIntroFrames) {
    EXPECT_EQ(etc.size(), 214u);
    EXPECT_EQ(anm.size(), 206u);
    EXPECT_EQ(floortiles.size(), 72u);
    EXPECT_EQ(walltiles.size(), 23u);
    EXPECT_EQ(splat.size(), 7u);
    EXPECT_EQ(rocksI.size(), 6u);
    EXPECT_EQ(flowers.size(), 19u);
    EXPECT_EQ(bgilist.size(), 26u);
    EXPECT_EQ(bgilist2.size(), 7u);
    EXPECT_EQ(raylibAnim.size(), 57u);  // a missing frame is kept as an empty texture
}

TEST_F(AtlasTables, EtcRegularRunsAndSingleRows) {
    struct Run { int from, to, x0, step, y, size; };
    // Each run is a stretch of etc indices on one row, with x stepping by step and square cells of
    // side size. For example, in run {9, 16, 517, 43, 55, 43}, etc[12] sits at x = 517 + 43*3 =
    // 646.
    const Run runs[] = {{1, 6, 0, 32, 52, 32},       {9, 16, 517, 43, 55, 43},    {34, 38, 565, 16, 373, 16},
                        {50, 54, 400, 24, 372, 24},  {93, 95, 6, 24, 261, 19},    {132, 135, 126, 18, 367, 18},
                        {139, 144, 1100, 16, 943, 16}};
    for (const Run &r : runs)
        for (int k = r.from; k <= r.to; k++) {
            const float x = static_cast<float>(r.x0 + r.step * (k - r.from));
            EXPECT_TRUE(sameRec(etc[k], Rectangle{x, float(r.y), float(r.size), float(r.size)})) << "etc " << k;
        }
    struct Row { int k; Rectangle r; };
    const Row rows[] = {{0, {0, 33, 13, 13}},          {7, {16, 32, 16, 16}},         {29, {100, 33, 16, 16}},
                        {30, {496, 59, 9, 9}},         {44, {1162, 380, 211, 240}},   {45, {1385, 385, 207, 250}},
                        {46, {1608, 412, 112, 112}},   {149, {266, 1658, 256, 256}},  {179, {1925, 0, 128, 128}},
                        {180, {1941, 206, 256, 256}},  {190, {1325, 2771, 1075, 229}}, {191, {905, 2839, 400, 157}},
                        {192, {1888, 1658, 500, 500}}, {212, {1733, 3671, 667, 129}}, {213, {1981, 1067, 88, 88}}};
    for (const Row &r : rows) EXPECT_TRUE(sameRec(etc[r.k], r.r)) << "etc " << r.k;
    // Every sprite is square but the five named ones.
    const std::set<int> oblong = {44, 45, 190, 191, 212};
    // Checks squareness across all 214 etc entries, so any new oblong sprite must be added to the
    // set.
    for (int k = 0; k < 214; k++)
        if (!oblong.count(k)) {
            EXPECT_EQ(etc[k].width, etc[k].height) << "etc " << k;
        }
    EXPECT_EQ(etc[151].width, 16.0f);  // the disguised bush keeps this size while it walks
}

TEST_F(AtlasTables, SmallTablesAtTheirPlaces) {
    // Every picture of these lists at its given square (x, y, side).
    struct Sq { int x, y, s; };
    const std::vector<Sq> rocks = {{777, 1251, 96}, {879, 1253, 82}, {979, 1250, 79},
                                   {764, 1347, 111}, {878, 1333, 136}, {1018, 1351, 103}};
    const std::vector<Sq> flow = {{1695, 383, 18}, {1693, 317, 18}, {1694, 342, 18}, {1693, 363, 18}, {1716, 300, 16},
                                  {1717, 322, 16}, {1716, 344, 16}, {1716, 365, 16}, {1740, 300, 16}, {1741, 322, 16},
                                  {1740, 344, 16}, {1740, 365, 16}, {1764, 300, 16}, {1765, 322, 16}, {1764, 344, 16},
                                  {1764, 365, 16}, {1719, 385, 13}, {1743, 387, 11}, {1767, 386, 12}};
    const std::vector<Sq> deco = {{1629, 52, 63},   {1561, 116, 63},  {1630, 116, 63},  {419, 1087, 73},
                                  {1694, 63, 114},  {1795, 66, 120},  {1581, 182, 120}, {1706, 187, 105},
                                  {1812, 187, 105}, {1805, 298, 113}, {34, 938, 115},   {155, 945, 102},
                                  {271, 933, 120},  {419, 940, 127},  {553, 941, 117},  {38, 1059, 117},
                                  {158, 1057, 120}, {290, 1063, 105}, {506, 1072, 120}, {641, 1087, 120},
                                  {46, 1196, 120},  {178, 1184, 120}, {328, 1194, 125}, {477, 1224, 125},
                                  {609, 1229, 125}, {45, 1330, 125}};
    const std::vector<Sq> deco2 = {{1292, 153, 22}, {1315, 153, 15}, {1293, 176, 16}, {1310, 176, 12},
                                   {1323, 173, 18}, {1341, 154, 36}, {1377, 154, 30}};
    auto square = [](const Sq &q) {
        return Rectangle{float(q.x), float(q.y), float(q.s), float(q.s)};
    };
    for (std::size_t k = 0; k < rocks.size(); k++) EXPECT_TRUE(sameRec(rocksI[k], square(rocks[k]))) << "rock " << k;
    for (std::size_t k = 0; k < flow.size(); k++) EXPECT_TRUE(sameRec(flowers[k], square(flow[k]))) << "flower " << k;
    for (std::size_t k = 0; k < deco.size(); k++) EXPECT_TRUE(sameRec(bgilist[k].img, square(deco[k]))) << "bgi " << k;
    for (std::size_t k = 0; k < deco2.size(); k++)
        EXPECT_TRUE(sameRec(bgilist2[k].img, square(deco2[k]))) << "bgi2 " << k;
    // Only the first four bgilist entries are marked sml; none of bgilist2 is.
    for (int k = 0; k < 26; k++) EXPECT_EQ(bgilist[k].sml, k < 4) << "bgilist " << k;
    for (const xbgi &d : bgilist2) EXPECT_FALSE(d.sml);
    // Only the picture squares are filled at start-up; rec, fd and ro stay zero in both lists.
    for (const std::vector<xbgi> *list : {&bgilist, &bgilist2})
        for (const xbgi &d : *list) EXPECT_TRUE(sameRec(d.rec, {}) && d.fd == 0 && d.ro == 0);
    for (int k = 0; k < 72; k++) {
        // The first 56 floor tiles run along row 0 in 16-pixel cells. The last 16 restart at x 0
        // on row 1660. For example, k=60 gives x=64, y=1660.
        const Rectangle want = k < 56 ? Rectangle{16.0f * k, 0, 16, 16} : Rectangle{16.0f * (k - 56), 1660, 16, 16};
        EXPECT_TRUE(sameRec(floortiles[k], want)) << "floor " << k;
    }
    for (int k = 0; k < 23; k++) {
        // Walls follow the same rule: 16 on row 16, then seven from x 0 on row 1676.
        const Rectangle want = k < 16 ? Rectangle{16.0f * k, 16, 16, 16} : Rectangle{16.0f * (k - 16), 1676, 16, 16};
        EXPECT_TRUE(sameRec(walltiles[k], want)) << "wall " << k;
    }
    for (int k = 0; k < 7; k++) EXPECT_TRUE(sameRec(splat[k], {128.0f * k, 772, 128, 128})) << "splat " << k;
}

TEST_F(AtlasTables, StripSizesDirectionsAndRows) {
    // Reads one kSizes token per strip. A token without "xH" makes sscanf return 2, so the height
    // is taken as the width.
    std::istringstream in(kSizes);
    std::string cell;
    for (int k = 0; k < 206; k++) {
        ASSERT_TRUE(in >> cell);
        int f = 0, w = 0, h = 0;
        if (std::sscanf(cell.c_str(), "%d/%dx%d", &f, &w, &h) < 3) h = w;
        const xanim &a = anm[k];
        EXPECT_EQ(a.frames, float(f)) << "anm " << k;
        EXPECT_EQ(a.W, float(w)) << "anm " << k;
        EXPECT_EQ(a.rec.width, float(w)) << "anm " << k;
        EXPECT_EQ(a.rec.height, float(h)) << "anm " << k;
        EXPECT_EQ(a.X, a.rec.x) << "anm " << k;
        EXPECT_EQ(a.H, 0.0f) << "anm " << k;
        // Only strips 110–115 and 141–152 keep their row in YT, because those creatures change
        // phase by row. Every other strip has YT 0.
        const bool yt = (k >= 110 && k <= 115) || (k >= 141 && k <= 152);
        EXPECT_EQ(a.YT, yt ? a.rec.y : 0.0f) << "anm " << k;
        EXPECT_EQ(kAnmTable[k].left, kLeft.count(k) == 1) << "anm " << k;
    }
    struct At { int k; float x, y; };
    const At at[] = {{0, 273, 17},  {1, 340, 17},     {2, 900, 1},    {4, 1216, 46},  {23, 269, 55},
                     {24, 445, 55}, {25, 462, 55},    {55, 0, 664},   {133, 0, 1940}, {134, 1710, 1940},
                     {175, 0, 2568}, {176, 0, 2624},  {204, 1376, 3416}, {205, 0, 3548}};
    for (const At &p : at) EXPECT_TRUE(anm[p.k].rec.x == p.x && anm[p.k].rec.y == p.y) << "anm " << p.k;
    // Strips 5 to 22 form a grid of three columns 128 apart and rows 17 apart. For example, i=7
    // puts anm[12] at x 128, y 152+34 = 186.
    for (int i = 0; i < 18; i++)
        EXPECT_TRUE(anm[5 + i].rec.x == 128.0f * (i % 3) && anm[5 + i].rec.y == 152.0f + 17 * (i / 3)) << i;

    // Twins: same size and row as their right-running strip, and to its right.
    for (int k : kLeft) {
        const AtlasStrip &l = kAnmTable[k];
        ASSERT_EQ(l.mirror, AtlasMirror::wholeRun) << k;
        const AtlasStrip &r = kAnmTable[l.mirrorOf];
        EXPECT_FALSE(r.left) << k;
        EXPECT_TRUE(l.frames == r.frames && l.w == r.w && l.h == r.h && l.y == r.y) << k;
        // frames is the last cell's index, so a strip has frames+1 cells. The twin's leftmost
        // cell, at x - frames*w, must start at or after the right strip's end, r.x + (frames+1)*w.
        EXPECT_GE(l.x - l.frames * l.w, r.x + (r.frames + 1) * r.w) << k;
    }
    // The bees: two right-running strips, the left one cell by cell the mirror of the right.
    EXPECT_FALSE(kAnmTable[100].left);
    // Strip 100 does not run left yet is mirrored cell by cell, so it is kept out of kLeft.
    EXPECT_EQ(kAnmTable[100].mirror, AtlasMirror::eachCell);
}

TEST_F(AtlasTables, HeroStrips) {
    struct H { int frames; float x; bool left; };
    const H want[9] = {{3, 0, false},   {3, 224, true},   {5, 256, false}, {5, 608, true},  {3, 640, false},
                       {5, 768, false}, {5, 1120, true},  {5, 1152, false}, {5, 1504, true}};
    for (int k = 0; k < 9; k++) {
        // The nine hero strips lie on row 118 in 32-pixel cells. The left-running ones start at
        // the last cell of their run.
        const xanim a = makeanim(kHeroStrips[k]);
        EXPECT_EQ(a.frames, float(want[k].frames)) << k;
        EXPECT_TRUE(sameRec(a.rec, {want[k].x, 118, 32, 32})) << k;
        EXPECT_EQ(a.W, 32.0f);
        EXPECT_EQ(a.YT, 0.0f);
        EXPECT_EQ(kHeroStrips[k].left, want[k].left) << k;
    }
}

TEST_F(AtlasTables, EverythingInsideTheAtlasAndNoFreeRectangleOverlaps) {
    const std::vector<Span> all = everyRectangle();
    for (const Span &s : all) {
        EXPECT_TRUE(s.r.x >= 0 && s.r.y >= 0 && s.r.width > 0 && s.r.height > 0) << s.who;
        // The atlas is taken as 2400 by 3800 pixels.
        EXPECT_LE(s.r.x + s.r.width, 2400.0f) << s.who;
        EXPECT_LE(s.r.y + s.r.height, 3800.0f) << s.who;
    }
    // The portal runs up to the atlas's right edge.
    EXPECT_EQ(anm[204].X + anm[204].W * (anm[204].frames + 1), 2400.0f);
    int overlaps = 0;
    for (std::size_t i = 0; i < all.size(); i++)
        for (std::size_t j = i + 1; j < all.size(); j++) {
            if (all[i].fixed && all[j].fixed) continue;  // places given by the data itself
            if (CheckCollisionRecs(all[i].r, all[j].r)) {
                ADD_FAILURE() << all[i].who << " overlaps " << all[j].who;
                // Stops after eleven reported overlaps to keep the output readable.
                if (++overlaps > 10) return;
            }
        }
}

TEST_F(AtlasTables, CreaturesKeepTheirRows) {
    const std::vector<std::vector<int>> rows = {
        {23, 24, 25}, {26, 27, 28},   {29, 30, 31},     {32, 33},   {34, 35},   {36, 37},   {38, 39, 58, 59},
        {40, 41, 42}, {43, 44, 45},   {46, 47},         {49, 50},   {51, 52},   {53, 54},   {63, 64},
        {65, 66},     {67, 68},       {69, 70},         {73, 74},   {78, 79, 80, 81},       {100, 101},
        {102, 103},   {118, 119, 120, 121, 122},        {124, 125, 126, 127, 128, 129},     {133, 134},
        {138, 139},   {153, 154},     {156, 157},       {158, 159}, {160, 161}, {162, 163}, {164, 165},
        {166, 167},   {170, 171}};
    // Each group of a creature's strips must share the row of its first strip.
    for (const auto &r : rows)
        for (int k : r) EXPECT_EQ(anm[k].rec.y, anm[r[0]].rec.y) << "anm " << k;
    // The disguised bush sprite shares the row of its walking strip 170.
    EXPECT_EQ(etc[151].y, anm[170].rec.y);

    // Hit frames: the redantenna walks on from its hit frame, so its row and size are the frame's.
    EXPECT_TRUE(anm[34].rec.y == 84 && anm[34].W == 22 && anm[35].rec.y == 84);
    EXPECT_TRUE(anm[38].rec.y == 301 && anm[58].rec.y == 301);
    for (int k = 0; k < kHitFrameCount; k++) {
        const std::string kind = kHitFrames[k].kind;
        const Rectangle r = kHitFrames[k].right, l = kHitFrames[k].left;
        // A kind not named below expects empty rectangles, so any new hit frame kind fails until
        // it is added here.
        Rectangle wr{}, wl{};
        if (kind == "ghost") wr = {943, 65, 18, 18}, wl = {961, 65, 18, 18};
        if (kind == "redantenna" || kind == "balloon") wr = {955, 84, 22, 22}, wl = {977, 84, 22, 22};
        if (kind == "crocodile") wr = {1237, 301, 32, 32}, wl = {1652, 301, 32, 32};
        if (kind == "blackdot") wr = {1413, 19, 12, 12}, wl = {1425, 19, 12, 12};
        EXPECT_TRUE(sameRec(r, wr) && sameRec(l, wl)) << kind;
    }

    // mr frisbee changes phase by the row only: right strips share X, left twins share X.
    EXPECT_TRUE(anm[110].X == anm[112].X && anm[112].X == anm[114].X);
    EXPECT_TRUE(anm[111].X == anm[113].X && anm[113].X == anm[115].X);
    EXPECT_TRUE(anm[110].YT != anm[112].YT && anm[112].YT != anm[114].YT && anm[110].YT != anm[114].YT);
    // batty and mushee switch by row and X together; each pair has its own row.
    EXPECT_TRUE(anm[141].YT != anm[143].YT && anm[143].YT != anm[145].YT && anm[148].YT != anm[150].YT);
    // spinna's wind-up runs from strip 120 on into 121.
    EXPECT_EQ(anm[121].X, anm[120].X + anm[120].W * (anm[120].frames + 1));
}

TEST_F(AtlasTables, TurningFromAHitFrameOrADisguiseIsImmediate) {
    struct Case { const char *what; float from; int strip; bool left; };
    // Each start x lies outside the strip: a hit frame, the disguise sprite, the cell after strip
    // 122, or another strip's X. One step must land on the strip's own X rather than drifting.
    const Case cases[] = {
        {"bush disguise, right", etc[151].x, 170, false},     {"bush disguise, left", etc[151].x, 171, true},
        {"redantenna hit, right", 955, 34, false},           {"redantenna hit, left", 977, 35, true},
        {"redantenna hit L turning right", 977, 34, false},  {"redantenna hit R turning left", 955, 35, true},
        {"spinna slowed, right", anm[122].X + anm[122].W * (anm[122].frames + 1), 118, false},
        {"spinna slowed, left", anm[122].X + anm[122].W * (anm[122].frames + 1), 119, true},
        {"crocodile charge ends, right", anm[59].X, 38, false},
        {"crocodile charge starts, left", anm[58].X, 59, true},
    };
    for (const Case &c : cases) {
        float x = c.from;
        // Left-running strips are stepped with animback, right-running ones with animfwd.
        if (c.left) animback(x, anm[c.strip]);
        else animfwd(x, anm[c.strip]);
        EXPECT_EQ(x, anm[c.strip].X) << c.what;
    }
}

TEST(AtlasSteps, LoopsAndPlayOnce) {
    xanim s{};
    s.frames = 1; s.W = 16; s.X = 100;
    float x = 100;
    animfwd(x, s); EXPECT_EQ(x, 116.0f);
    animfwd(x, s); EXPECT_EQ(x, 100.0f);  // a two-cell strip alternates

    s.frames = 3;
    x = 100;
    std::vector<float> seen;
    for (int i = 0; i < 5; i++) { animfwd(x, s); seen.push_back(x); }
    EXPECT_EQ(seen, (std::vector<float>{116, 132, 148, 100, 116}));  // the last cell shows before the wrap

    x = 100;
    seen.clear();
    for (int i = 0; i < 4; i++) { animback(x, s); seen.push_back(x); }
    // With frames 3 and W 16, animback goes 100, 84, 68, down to 100 - 16*3 = 52, then wraps to X.
    EXPECT_EQ(seen, (std::vector<float>{84, 68, 52, 100}));  // down to X - W*frames, then back

    x = 100;
    int steps = 0;
    while (animonce(x, s)) steps++;
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(x, 148.0f);  // ends on its last cell; the next step retires it
}
