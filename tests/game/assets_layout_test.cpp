// The start-up layout: resolution lists per monitor, scan lines, companions, store room,
// panels and the backdrop squares.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "platform/rltest.h"
#include "shell/game.h"
#include "tests/game/atlas_helpers.h"

using namespace game;

namespace {

// Sets every copy of the screen size and the centre before setsizeclass. The scan line spacing and
// the layout read the size class.
void screen(std::int64_t w, std::int64_t h) {
    scrW = w;
    scrH = h;
    scrW32 = static_cast<std::int32_t>(w);
    scrH32 = static_cast<std::int32_t>(h);
    scrWF32 = static_cast<float>(w);
    scrHF32 = static_cast<float>(h);
    cnt = Vector2{scrWF32 / 2, scrHF32 / 2};
    setsizeclass();
}

// A fresh start-up layout on a monitor of the given size.
void startOn(std::int64_t w, std::int64_t h) {
    // Clears the aspect flags and resolution indices that makeinitial sets. The atlas is built
    // only when it is missing, because makeinitial reads anm for the companions and the game-over
    // rectangle.
    screen(w, h);
    asp169 = asp1610 = false;
    currentres = prevres = 0;
    if (anm.size() != 206) {
        rltest::SetHeadless(true);
        emptyAtlasTables();
        makeimgs();
    }
    makeinitial();
}

// Puts the screen globals back, so later suites see the screen they set up themselves.
class StartLayout : public ::testing::Test {
  protected:
    // Saves the screen size and swaps the aspect flags out, leaving them false. TearDown restores
    // both.
    void SetUp() override {
        w_ = scrW;
        h_ = scrH;
        asp169_ = asp1610_ = false;
        std::swap(asp169_, asp169);
        std::swap(asp1610_, asp1610);
    }
    void TearDown() override {
        screen(w_, h_);
        asp169 = asp169_;
        asp1610 = asp1610_;
    }

  private:
    std::int64_t w_ = 0, h_ = 0;
    bool asp169_ = false, asp1610_ = false;
};

}  // namespace

TEST_F(StartLayout, ResolutionListsByMonitor) {
    struct Case {
        int w, h;
        bool a169, a1610;
        std::vector<std::string> list;
        std::int64_t current;
    };
    // A 16:9 or 16:10 monitor lists its own family up to its size, with its own entry current. A
    // monitor of neither family gets a mixed list with entry 0 current. One smaller than every
    // entry gets an empty list.
    const Case cases[] = {
        {1920, 1080, true, false, {"1280 x 720", "1366 x 768", "1600 x 900", "1760 x 990", "1920 x 1080"}, 4},
        {1920, 1200, false, true, {"1280 x 800", "1440 x 900", "1680 x 1050", "1920 x 1200"}, 3},
        {1280, 1024, false, false, {"1280 x 720", "1280 x 800", "1440 x 900", "1600 x 900", "1760 x 990"}, 0},
        {1366, 768, true, false, {"1280 x 720", "1366 x 768"}, 1},
        {1440, 900, false, true, {"1280 x 800", "1440 x 900"}, 1},
        {1600, 900, true, false, {"1280 x 720", "1366 x 768", "1600 x 900"}, 2},
        {1024, 600, false, false, {}, 0},
        {3840, 2160, true, false, {"1280 x 720", "1366 x 768", "1600 x 900", "1760 x 990", "1920 x 1080",
                                   "2560 x 1440", "3840 x 2160"}, 6},
    };
    for (const Case &c : cases) {
        startOn(c.w, c.h);
        EXPECT_EQ(asp169, c.a169) << c.w << "x" << c.h;
        EXPECT_EQ(asp1610, c.a1610) << c.w << "x" << c.h;
        EXPECT_EQ(reslist, c.list) << c.w << "x" << c.h;
        EXPECT_EQ(currentres, c.current) << c.w << "x" << c.h;
        EXPECT_EQ(prevres, currentres);
        EXPECT_EQ(res169.size(), 7u);
        EXPECT_EQ(res1610.size(), 6u);
    }
    // A monitor of neither family at 900 lines picks the first entry of that height.
    startOn(1500, 900);
    EXPECT_EQ(reslist.size(), 4u);
    EXPECT_EQ(currentres, 2);
    EXPECT_EQ(reslist[2], "1440 x 900");
}

TEST_F(StartLayout, ScanLinesPerSizeClass) {
    struct Case { int w, h; float spc; };
    // The spacing depends on the size class, not on height alone: 1080 gives 8, 1440 gives 5, 2160
    // gives 15.
    const Case cases[] = {{1920, 1080, 8}, {1280, 720, 4}, {2560, 1440, 5}, {3840, 2160, 15}, {1024, 600, 4}};
    for (const Case &c : cases) {
        startOn(c.w, c.h);
        ASSERT_EQ(scanlineSpc, c.spc) << c.h;
        ASSERT_FALSE(scan.empty());
        EXPECT_EQ(scan.front().y, -c.spc);
        for (std::size_t i = 1; i < scan.size(); i++) EXPECT_EQ(scan[i].y - scan[i - 1].y, c.spc);
        EXPECT_LE(scan.back().y, scrHF32 + c.spc);
        // The lines start one spacing above the top, and the last one lies below the screen but
        // within one spacing of its bottom. At 1080 with spacing 8 that is -8 + 8*137 = 1088,
        // which makes 138 lines.
        EXPECT_GT(scan.back().y + c.spc, scrHF32 + c.spc);
        for (const Vector2 &p : scan) EXPECT_EQ(p.x, 0.0f);
    }
    startOn(1920, 1080);
    EXPECT_EQ(scan.back().y, 1088.0f);
    EXPECT_EQ(scan.size(), 138u);
}

TEST_F(StartLayout, RectanglesAndStoreRoom) {
    startOn(1920, 1080);
    // The 720 square is centred across and sits 64 above the vertical middle: y = 540 - 360 - 64 =
    // 116.
    EXPECT_TRUE(sameRec(endRec, {600, 540 - 360 - 64, 720, 720}));
    EXPECT_TRUE(sameRec(inRec, {960 - 928, 540 - 496, 1856, 992}));
    EXPECT_TRUE(sameRec(optionsRec, {960 - 320, 0, 640, 2160}));
    EXPECT_TRUE(sameRec(storeRec, {960 - 640, 0, 1280, 2160}));
    EXPECT_TRUE(sameRec(gameoveranimRec, anm[205].rec));
    ASSERT_EQ(storeItm.size(), 90u);
    for (const xitm &i : storeItm) EXPECT_TRUE(i.nm.empty() && i.numof == 0);
}

TEST_F(StartLayout, CompanionsStart) {
    bool batSlow = false;
    // Over 300 seeds, the rolling companion's speed on each axis always lies between 4/3 and 4 in
    // size. The bat's lies in [-2, 2) and can be close to zero.
    for (std::uint64_t seed = 1; seed <= 300; seed++) {
        seedRandom(seed);
        startOn(1920, 1080);
        ASSERT_GT(std::fabs(rollocomp.dirX), 4.0f / 3.0f) << seed;
        ASSERT_GT(std::fabs(rollocomp.dirY), 4.0f / 3.0f) << seed;
        ASSERT_TRUE(rollocomp.dirX >= -4 && rollocomp.dirX < 4 && rollocomp.dirY >= -4 && rollocomp.dirY < 4);
        ASSERT_TRUE(batcomp.dirX >= -2 && batcomp.dirX < 2 && batcomp.dirY >= -2 && batcomp.dirY < 2);
        if (std::fabs(batcomp.dirX) < 0.5f && std::fabs(batcomp.dirY) < 0.5f) batSlow = true;
    }
    EXPECT_TRUE(batSlow);  // the bat may start nearly still; the rolling companion never does
    // Both companions are centred on the screen centre (960, 540): the 16 square at 952, 532 and
    // the 32 square at 944, 524.
    EXPECT_TRUE(sameRec(rollocomp.rec, {952, 532, 16, 16}));
    EXPECT_TRUE(sameRec(batcomp.rec, {944, 524, 32, 32}));
    EXPECT_TRUE(sameRec(rollocomp.img, anm[153].rec));
    EXPECT_TRUE(sameRec(batcomp.img, anm[141].rec));
    EXPECT_EQ(rollocomp.spd, 4.0f);
    EXPECT_EQ(batcomp.spd, 2.0f);
    EXPECT_EQ(rollocomp.atkT, 420);
    EXPECT_EQ(batcomp.atkT, 420);
    EXPECT_EQ(rollocomp.moveChangeT, 0);
    EXPECT_EQ(batcomp.moveChangeT, 180);
    EXPECT_TRUE(rollocomp.cnt.x == cnt.x && batcomp.cnt.y == cnt.y);
}

TEST_F(StartLayout, BackdropSquares) {
    std::set<std::int64_t> pictures;
    // Forty seeds are expected to reach every intro picture from 1 to 4.
    for (std::uint64_t seed = 1; seed <= 40; seed++) {
        seedRandom(seed);
        startOn(1920, 1080);
        pictures.insert(introbgimgnum);
        ASSERT_EQ(bgpix.size(), 100u);
        for (const xbgpix &p : bgpix) {
            EXPECT_TRUE(p.siz >= 2 && p.siz < 5 && p.fd >= 0.5f && p.fd < 1);
            EXPECT_TRUE(p.v2.x >= 0 && p.v2.x < 1920 && p.v2.y >= 0 && p.v2.y < 1080);
            EXPECT_TRUE(p.dirX == bgpix[0].dirX && p.dirY == bgpix[0].dirY);  // one drift for all
            EXPECT_TRUE(p.dirX >= -16 && p.dirX < 16 && p.spd == 0 && p.ro == 0 && p.col.a == 255);
        }
        ASSERT_EQ(introbg.size(), 20u);
        for (const xbgpix &p : introbg) {
            EXPECT_TRUE(std::fabs(p.dirX) == 2 && std::fabs(p.dirY) == 2 && p.spd == 2);
            EXPECT_TRUE(p.siz == 128 && p.fd == 0.15f && p.ro == 0);
            EXPECT_TRUE(p.col.r == 255 && p.col.g == 0 && p.col.b == 130 && p.col.a == 255);
        }
    }
    EXPECT_EQ(pictures, (std::set<std::int64_t>{1, 2, 3, 4}));
    makebgpix();  // rebuilding replaces, never appends
    makeintroexitbg();
    EXPECT_EQ(bgpix.size(), 100u);
    EXPECT_EQ(introbg.size(), 20u);
}
