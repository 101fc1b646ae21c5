// The generated pictures against the atlas table the game reads: every rectangle the game
// addresses holds visible pixels, left twins are mirror images, nothing is painted outside the
// table's rectangles, and the other pictures exist with their sizes and frame counts.
// Runs from the repository root after the normal build has generated img/.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/atlas_table.h"

namespace {

using game::AtlasFamily;
using game::AtlasMirror;
using game::AtlasStrip;

// An RGBA copy of a picture: four bytes per pixel, rows packed back to back with no padding, so
// pixel (x, y) starts at byte (y * w + x) * 4. A width of 0 marks a picture that failed to load.
struct Image {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    bool ok() const { return w > 0; }
    // Reads byte 3, the alpha, of pixel (x, y) with no bounds check; callers keep the coordinates
    // inside the picture.
    std::uint8_t alphaAt(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
    std::uint32_t px(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        // Packs red into the high byte and alpha into the low one, so (10, 20, 30, 255) gives
        // 0x0A141EFF. Any fully transparent pixel becomes 0 whatever colour it hides, so two empty
        // pixels always compare equal.
        return p[3] == 0 ? 0u : (std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3]);
    }
};

// Decodes with SDL_image and converts to SDL_PIXELFORMAT_RGBA32, whose bytes lie in R, G, B, A
// order in memory, which is the order px and alphaAt expect. On any failure it returns the empty
// Image.
Image load(const std::string& path) {
    Image img;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return img;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return img;
    img.w = c->w;
    img.h = c->h;
    img.rgba.resize(static_cast<size_t>(img.w) * img.h * 4);
    // Copies one row at a time because the surface's pitch can be wider than w * 4 bytes.
    for (int y = 0; y < img.h; ++y)
        std::memcpy(&img.rgba[static_cast<size_t>(y) * img.w * 4], static_cast<std::uint8_t*>(c->pixels) + y * c->pitch,
                    static_cast<size_t>(img.w) * 4);
    SDL_FreeSurface(c);
    return img;
}

// Pixels with some opacity inside a rectangle.
int visible(const Image& img, int x, int y, int w, int h) {
    // Counts pixels with alpha of at least 32. Coordinates outside the picture are skipped, so a
    // rectangle hanging off an edge counts only its inside part.
    int n = 0;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (xx >= 0 && yy >= 0 && xx < img.w && yy < img.h && img.alphaAt(xx, yy) >= 32) ++n;
    return n;
}

// A picture counts as drawn when at least 1 % of it (and at least one pixel) is visible.
bool drawn(const Image& img, int x, int y, int w, int h) { return visible(img, x, y, w, h) >= std::max(1, w * h / 100); }

// True when the rectangle in b, flipped left to right, matches the rectangle in a pixel for pixel
// by px. With w = 16, column 0 of a is compared with column 15 of b.
bool mirrorOf(const Image& a, int ax, int ay, const Image& b, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.px(ax + x, ay + y) != b.px(bx + w - 1 - x, by + y)) return false;
    return true;
}

// Rounds a non-negative table coordinate to the nearest pixel, so 2.5 gives 3 and 2.4 gives 2.
int ri(float v) { return static_cast<int>(v + 0.5f); }

// A strip with left set runs leftward from x. With x = 320 and w = 32, cell 2 starts at 256 for a
// left strip and at 384 otherwise.
int cellX(const AtlasStrip& s, int k) { return s.left ? s.x - k * s.w : s.x + k * s.w; }

// Loads the atlas once for the whole suite and shares it among these tests until the suite ends.
// SetUp asserts on every test, so no test body runs against an empty image.
class Pictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atlas = new Image(load("img/imgs.png")); }
    static void TearDownTestSuite() {
        delete atlas;
        atlas = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(atlas->ok()) << "img/imgs.png is missing or unreadable: build with ROMP_MAKEDATA=ON (the default) "
                                    "so tools/makedata generates the data, and run the tests from the repository root";
    }
    static Image* atlas;
};
Image* Pictures::atlas = nullptr;

// The table's declared atlas size must fit inside the generated image.
TEST_F(Pictures, AtlasIsBigEnoughForTheTable) {
    EXPECT_GE(atlas->w, game::kAtlasWidth);
    EXPECT_GE(atlas->h, game::kAtlasHeight);
}

// Entries of the unused family are skipped. Every other entry must pass drawn, which needs 1 % of
// its rectangle visible.
TEST_F(Pictures, EverySpriteTheGameDrawsHoldsVisiblePixels) {
    for (int i = 0; i < game::kEtcCount; ++i) {
        const game::AtlasSprite& e = game::kEtcTable[i];
        if (e.family == AtlasFamily::unused) continue;
        EXPECT_TRUE(drawn(*atlas, ri(e.rec.x), ri(e.rec.y), ri(e.rec.width), ri(e.rec.height)))
            << "etc " << i << " (" << e.what << ") is empty";
    }
}

// Checks each cell separately, at the position cellX gives, so one blank frame in an animation
// fails the test.
TEST_F(Pictures, EveryCellOfEveryStripHoldsVisiblePixels) {
    auto check = [&](const AtlasStrip* table, int count, const char* name) {
        for (int i = 0; i < count; ++i) {
            const AtlasStrip& s = table[i];
            if (s.family == AtlasFamily::unused) continue;
            for (int k = 0; k < s.cells; ++k)
                EXPECT_TRUE(drawn(*atlas, cellX(s, k), s.y, s.w, s.h)) << name << " " << i << " cell " << k << " is empty";
        }
    };
    check(game::kAnmTable, game::kAnmCount, "strip");
    check(game::kHeroStrips, game::kHeroStripCount, "hero strip");
}

// For every strip with a mirror, mirrorOf names its source in the same table. Cell counts must
// match before any cells are compared. Cell k of the twin must then equal cell k of the source
// flipped.
TEST_F(Pictures, MirroredStripsAreMirrorImagesOfTheirSource) {
    auto check = [&](const AtlasStrip* table, int count, const char* name) -> int {
        int mirroredStrips = 0;
        for (int i = 0; i < count; ++i) {
            const AtlasStrip& s = table[i];
            if (s.mirror == AtlasMirror::none) continue;
            ++mirroredStrips;
            const AtlasStrip& src = table[s.mirrorOf];
            EXPECT_EQ(s.cells, src.cells) << name << " " << i;
            if (s.cells != src.cells) continue;
            for (int k = 0; k < s.cells; ++k)
                EXPECT_TRUE(mirrorOf(*atlas, cellX(s, k), s.y, *atlas, cellX(src, k), src.y, s.w, s.h))
                    << name << " " << i << " cell " << k << " is not the mirror of " << name << " " << s.mirrorOf;
        }
        return mirroredStrips;
    };
    // Exact counts, so a strip that gains or loses its mirror flag also fails here.
    EXPECT_EQ(check(game::kAnmTable, game::kAnmCount, "strip"), 45);  // 44 left twins and the bees
    EXPECT_EQ(check(game::kHeroStrips, game::kHeroStripCount, "hero strip"), 4);
}

// A creature's strip is played as motion: two neighbouring cells that are the same picture
// make the creature freeze for a step (a two-cell idle that never breathes, a walk that stalls).
TEST_F(Pictures, NeighbouringCellsOfACreatureStripDiffer) {
    // Only creature strips that are not mirrors are checked. A mirrored twin's cells already
    // follow from its source through the mirror test.
    auto check = [&](const AtlasStrip* table, int count, const char* name) {
        for (int i = 0; i < count; ++i) {
            const AtlasStrip& s = table[i];
            bool creature = s.family == AtlasFamily::enemy || s.family == AtlasFamily::boss ||
                            s.family == AtlasFamily::ally || s.family == AtlasFamily::hero;
            if (!creature || s.mirror != AtlasMirror::none) continue;
            for (int k = 0; k + 1 < s.cells; ++k) {
                int differ = 0;
                for (int y = 0; y < s.h; ++y)
                    for (int x = 0; x < s.w; ++x)
                        differ += atlas->px(cellX(s, k) + x, s.y + y) != atlas->px(cellX(s, k + 1) + x, s.y + y);
                // Needs at least 2 differing pixels, or 0.5 % of the cell if that is more. A 32 by
                // 32 cell needs 1024 / 200 = 5.
                EXPECT_GE(differ, std::max(2, s.w * s.h / 200))
                    << name << " " << i << " (" << s.what << ") cells " << k << " and " << k + 1 << " are the same picture";
            }
        }
    };
    check(game::kAnmTable, game::kAnmCount, "strip");
    check(game::kHeroStrips, game::kHeroStripCount, "hero strip");
}

TEST_F(Pictures, TablesOfTilesDecorationsAndHitFramesAreDrawn) {
    auto rects = [&](const Rectangle* r, int n, const char* name) {
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(drawn(*atlas, ri(r[i].x), ri(r[i].y), ri(r[i].width), ri(r[i].height))) << name << " " << i;
    };
    rects(game::kRocksTable, game::kRocksCount, "rock");
    rects(game::kFlowersTable, game::kFlowersCount, "flower");
    rects(game::kFloorTileTable, game::kFloorTileCount, "floor tile");
    rects(game::kWallTileTable, game::kWallTileCount, "wall tile");
    rects(game::kSplatTable, game::kSplatCount, "splat");
    // The decoration tables keep their rectangle inside a larger entry, so each entry is passed as
    // a one-element array.
    for (int i = 0; i < game::kFloorDecoCount; ++i) rects(&game::kFloorDecoTable[i].rec, 1, "floor decoration");
    for (int i = 0; i < game::kWallDecoCount; ++i) rects(&game::kWallDecoTable[i].rec, 1, "wall decoration");
    for (int i = 0; i < game::kHitFrameCount; ++i) {
        const game::AtlasHitFrames& h = game::kHitFrames[i];
        rects(&h.right, 1, h.kind);
        rects(&h.left, 1, h.kind);
    }
    // Floor tiles are opaque textures (drawn faintly over black, a hole would show).
    for (int i = 0; i < game::kFloorTileCount; ++i) {
        const Rectangle& r = game::kFloorTileTable[i];
        // 256 is every pixel of a 16 by 16 square at alpha of at least 32. Only the tile's
        // top-left 16 by 16 is checked, whatever its declared size.
        EXPECT_EQ(visible(*atlas, ri(r.x), ri(r.y), 16, 16), 256) << "floor tile " << i;
    }
}

// A picture on a coarse grid: per bin, whether it is mostly covered and the mean colour of
// its visible pixels.
struct Bin {
    // Set when at least a third of the bin's pixels are visible.
    bool covered = false;
    // Mean colour of the visible pixels. It stays 0, 0, 0 when the bin has none.
    int r = 0, g = 0, b = 0;
};
// Bin edges are computed as x + bx * w / n in integers, so the bins cover the rectangle exactly,
// with no gaps or overlaps, even when w does not divide by n. With w = 30 and n = 12, the edges
// run 0, 2, 5, 7, 10 and so on.
std::vector<Bin> coarse(const Image& img, int x, int y, int w, int h, int n) {
    std::vector<Bin> bins(static_cast<size_t>(n) * n);
    for (int by = 0; by < n; ++by)
        for (int bx = 0; bx < n; ++bx) {
            int x0 = x + bx * w / n, x1 = x + (bx + 1) * w / n, y0 = y + by * h / n, y1 = y + (by + 1) * h / n;
            long seen = 0, r = 0, g = 0, b = 0;
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx) {
                    // Uses the same alpha cutoff of 32 as visible.
                    if (img.alphaAt(xx, yy) < 32) continue;
                    const std::uint32_t p = img.px(xx, yy);
                    r += p >> 24;
                    g += (p >> 16) & 255;
                    b += (p >> 8) & 255;
                    ++seen;
                }
            Bin& bin = bins[static_cast<size_t>(by) * n + bx];
            // The max with 1 means a bin of zero area, with nothing seen, never counts as covered.
            bin.covered = seen * 3 >= std::max(1, (x1 - x0) * (y1 - y0));
            if (seen) bin = Bin{bin.covered, int(r / seen), int(g / seen), int(b / seen)};
        }
    return bins;
}

// A level scatters floor decorations picked from the whole table: two entries with the same
// picture would read as one stamp repeated across the dungeon.
TEST_F(Pictures, NoTwoFloorDecorationsShowTheSamePicture) {
    // A 12 by 12 grid gives 144 bins. Each pair of decorations must differ in at least 144 / 16 =
    // 9 of them.
    const int n = 12;
    std::vector<std::vector<Bin>> pics;
    for (int i = 0; i < game::kFloorDecoCount; ++i) {
        const Rectangle& r = game::kFloorDecoTable[i].rec;
        pics.push_back(coarse(*atlas, ri(r.x), ri(r.y), ri(r.width), ri(r.height), n));
    }
    for (size_t i = 0; i < pics.size(); ++i)
        for (size_t j = i + 1; j < pics.size(); ++j) {
            int differ = 0;
            for (size_t k = 0; k < pics[i].size(); ++k) {
                const Bin &a = pics[i][k], &b = pics[j][k];
                // A bin differs when only one side is covered, or when both are covered and the
                // summed channel difference exceeds 90.
                differ += a.covered != b.covered ||
                          (a.covered && std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90);
            }
            EXPECT_GE(differ, n * n / 16) << "floor decorations " << i << " and " << j << " look nearly the same";
        }
}

// Each level draws one wall tile everywhere, so the walls are what tells one dungeon from the
// next: no two wall tiles may share both their colour and their pattern of joints.
TEST_F(Pictures, NoTwoWallTilesLookAlike) {
    struct Look {
        int r = 0, g = 0, b = 0;
        // Mean colour over all the tile's pixels, and one joint flag per pixel in row order.
        std::vector<bool> joint;  // pixels well darker than the tile's mean
    };
    std::vector<Look> looks;
    for (int i = 0; i < game::kWallTileCount; ++i) {
        const Rectangle& rc = game::kWallTileTable[i];
        const int x0 = ri(rc.x), y0 = ri(rc.y), w = ri(rc.width), h = ri(rc.height);
        Look L;
        std::vector<int> lum;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const std::uint32_t p = atlas->px(x, y);
                const int r = p >> 24, g = (p >> 16) & 255, b = (p >> 8) & 255;
                L.r += r;
                L.g += g;
                L.b += b;
                // Weighted luminance, with weights 3, 6 and 1 summing to 10, kept in integers.
                lum.push_back(r * 3 + g * 6 + b);
            }
        // The mean is taken from the channel sums before they are divided. Transparent pixels read
        // as 0 through px and pull it down.
        const int n = w * h, mean = (L.r * 3 + L.g * 6 + L.b) / n;
        L.r /= n;
        L.g /= n;
        L.b /= n;
        // A pixel is a joint below 70 % of the mean luminance, written as v * 10 < mean * 7 to
        // stay in integers. With a mean of 1000, joints lie below 700.
        for (int v : lum) L.joint.push_back(v * 10 < mean * 7);
        looks.push_back(L);
    }
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j) {
            const Look &a = looks[i], &b = looks[j];
            const int colour = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            int pattern = 0;
            // Compares the joint flags position by position.
            for (size_t k = 0; k < a.joint.size(); ++k) pattern += a.joint[k] != b.joint[k];
            // Two tiles fail only when both their colours lie within 45 of each other and their
            // patterns differ in at most an eighth of the pixels.
            EXPECT_TRUE(colour > 45 || pattern > static_cast<int>(a.joint.size()) / 8)
                << "wall tiles " << i << " and " << j << " look alike (colour " << colour << ", pattern " << pattern << ")";
        }
}

TEST_F(Pictures, NothingIsPaintedOutsideTheTable) {
    // One byte per atlas pixel, set for every pixel that some table rectangle claims.
    std::vector<std::uint8_t> used(static_cast<size_t>(atlas->w) * atlas->h, 0);
    auto mark = [&](int x, int y, int w, int h) {
        // Clamps to the atlas, so rectangles running off its edge mark only the part inside it.
        for (int yy = std::max(0, y); yy < std::min(atlas->h, y + h); ++yy)
            for (int xx = std::max(0, x); xx < std::min(atlas->w, x + w); ++xx) used[static_cast<size_t>(yy) * atlas->w + xx] = 1;
    };
    auto markR = [&](const Rectangle& r) { mark(ri(r.x), ri(r.y), ri(r.width), ri(r.height)); };
    // Unused entries are marked too, so pixels left in their place are not counted as strays.
    for (int i = 0; i < game::kEtcCount; ++i) markR(game::kEtcTable[i].rec);
    for (int i = 0; i < game::kAnmCount; ++i)
        for (int k = 0; k < game::kAnmTable[i].cells; ++k)
            mark(cellX(game::kAnmTable[i], k), game::kAnmTable[i].y, game::kAnmTable[i].w, game::kAnmTable[i].h);
    for (int i = 0; i < game::kHeroStripCount; ++i)
        for (int k = 0; k < game::kHeroStrips[i].cells; ++k)
            mark(cellX(game::kHeroStrips[i], k), game::kHeroStrips[i].y, game::kHeroStrips[i].w, game::kHeroStrips[i].h);
    for (int i = 0; i < game::kHitFrameCount; ++i) {
        markR(game::kHitFrames[i].right);
        markR(game::kHitFrames[i].left);
    }
    for (int i = 0; i < game::kRocksCount; ++i) markR(game::kRocksTable[i]);
    for (int i = 0; i < game::kFlowersCount; ++i) markR(game::kFlowersTable[i]);
    for (int i = 0; i < game::kFloorDecoCount; ++i) markR(game::kFloorDecoTable[i].rec);
    for (int i = 0; i < game::kWallDecoCount; ++i) markR(game::kWallDecoTable[i].rec);
    for (int i = 0; i < game::kFloorTileCount; ++i) markR(game::kFloorTileTable[i]);
    for (int i = 0; i < game::kWallTileCount; ++i) markR(game::kWallTileTable[i]);
    for (int i = 0; i < game::kSplatCount; ++i) markR(game::kSplatTable[i]);
    int stray = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < atlas->h; ++y)
        for (int x = 0; x < atlas->w; ++x)
            if (!used[static_cast<size_t>(y) * atlas->w + x] && atlas->alphaAt(x, y) != 0) {
                // Remembers only the first stray position, for the failure message.
                if (stray++ == 0) firstX = x, firstY = y;
            }
    EXPECT_EQ(stray, 0) << "first stray pixel at " << firstX << ", " << firstY;
}

TEST(PicturesFiles, WholePicturesHaveTheirSizes) {
    // The file may be larger than declared. Only the declared size counts, measured from the
    // top-left, and that area must pass drawn.
    for (const game::AtlasPicture& p : game::kPictures) {
        Image img = load(p.file);
        ASSERT_TRUE(img.ok()) << p.file << " is missing";
        EXPECT_GE(img.w, p.w) << p.file;
        EXPECT_GE(img.h, p.h) << p.file;
        EXPECT_TRUE(drawn(img, 0, 0, p.w, p.h)) << p.file;
    }
}

TEST(PicturesFiles, IntroHasFiftySevenFramesOfAtLeast288) {
    for (int i = 0; i < game::kIntroFrameCount; ++i) {
        char name[40];
        // Frame names are two-digit and zero-padded, starting at 00.
        std::snprintf(name, sizeof name, "img/raylib_logo/%02d.png", i);
        Image img = load(name);
        ASSERT_TRUE(img.ok()) << name << " is missing";
        EXPECT_GE(img.w, game::kIntroFrameSize) << name;
        EXPECT_GE(img.h, game::kIntroFrameSize) << name;
        EXPECT_GT(visible(img, 0, 0, game::kIntroFrameSize, game::kIntroFrameSize), 0) << name;
    }
    // A frame file numbered 57 must not exist.
    EXPECT_FALSE(load("img/raylib_logo/57.png").ok()) << "there are exactly 57 intro frames";
}

TEST(PicturesFiles, BossSheetsAreRowsOf256PixelFramesAndWalkLeftMirrorsWalkRight) {
    std::vector<Image> sheets;
    for (const game::AtlasSheet& s : game::kIcemanSheets) {
        Image img = load(s.file);
        ASSERT_TRUE(img.ok()) << s.file << " is missing";
        // A sheet holds frames + 1 cells, so frames is the index of the last cell. The loop also
        // stops at the image's real width if this check fails.
        EXPECT_EQ(img.w, game::kBossSheetCell * (s.frames + 1)) << s.file;
        EXPECT_EQ(img.h, game::kBossSheetCell) << s.file;
        for (int k = 0; k <= s.frames && img.w >= game::kBossSheetCell * (k + 1); ++k)
            EXPECT_TRUE(drawn(img, k * game::kBossSheetCell, 0, game::kBossSheetCell, game::kBossSheetCell))
                << s.file << " frame " << k;
        sheets.push_back(std::move(img));
    }
    const int cell = game::kBossSheetCell;
    // Each frame of the second sheet in kIcemanSheets must be the same frame of the first sheet,
    // flipped within its own cell.
    for (int k = 0; k <= game::kIcemanSheets[0].frames; ++k)
        EXPECT_TRUE(mirrorOf(sheets[0], k * cell, 0, sheets[1], k * cell, 0, cell, cell)) << "wl1 frame " << k;
}

}  // namespace
