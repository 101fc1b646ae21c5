// The periodic devices: their periods by count, the records they leave, the refused drops, the
// knives by count, the disc volley, and the farts with their direction.
#include <cmath>
#include <functional>

#include "tests/game/inventory2_fixture.h"

namespace game {
namespace {

using inv2::Inventory2;

class ItemDevices : public Inventory2 {
protected:
    // The passes between the first two firings of a device, counted by what it leaves.
    static int period(std::int32_t &timer, const std::function<int()> &made) {
        timer = 2;
        int first = -1;
        for (int k = 0; k < 2000; k++) {
            const int before = made();
            pass();
            if (made() == before) continue;
            if (first >= 0) return k - first;
            first = k;
            levels[0].etc.clear();  // room for the next drop
        }
        return -1;
    }
};

TEST_F(ItemDevices, PeriodsByCount) {
    const auto tiles = [] { return static_cast<int>(levels[0].etc.size()); };
    const auto shots = [] { return static_cast<int>(projPL.size()); };
    const auto effects = [] { return static_cast<int>(fx.size()); };
    struct Row {
        const char *what;
        std::int32_t *timer;
        std::function<int()> made;
        std::int64_t n;  // the count owned
        int frames;
    };
    std::vector<Row> rows = {
        {"landmine", &landmineT, tiles, 0, 419},
        {"pyroball", &pyroballT, shots, 0, 419},
        {"frisbee", &mrfrisbeeT, shots, 0, 419},
        {"ice crystal", &icecrystalT, effects, 0, 299},
    };
    for (std::int64_t n = 1; n <= 5; n++) {
        rows.push_back({"bear trap", &beartrapT, tiles, n, static_cast<int>((12 - 2 * n) * fps - 1)});
        rows.push_back({"gas mask", &gasmaskT, shots, n, static_cast<int>((8 - n) * fps - 1)});
        rows.push_back({"flamingo", &flamingoT, effects, n, static_cast<int>(90 / n)});  // 90, 45, 30, 22, 18
    }
    for (const Row &r : rows) {
        SetUp();
        pl.aninum = 2;  // walking
        beartrapnum = gasmasknum = flamingonum = r.n;
        EXPECT_EQ(period(*r.timer, r.made), r.frames) << r.what << " " << r.n;
    }
}

TEST_F(ItemDevices, DropsAreRefusedOnTheirOwnKindOnly) {
    landmineT = beartrapT = 2;
    beartrapnum = 1;
    pass();
    ASSERT_EQ(levels[0].etc.size(), 2u);
    const xtile &mine = levels[0].etc[0];
    EXPECT_EQ(mine.nm, "landmine");
    EXPECT_FLOAT_EQ(mine.rec.width, 16);
    EXPECT_FLOAT_EQ(mine.cnt.x, pl.cnt.x);
    const xtile &trap = levels[0].etc[1];
    EXPECT_EQ(trap.nm, "beartrap");
    EXPECT_FLOAT_EQ(trap.rec.width, 40);
    EXPECT_FLOAT_EQ(trap.crec.x, trap.rec.x + 8);
    EXPECT_FLOAT_EQ(trap.crec.y, trap.rec.y + 12);
    EXPECT_FLOAT_EQ(trap.crec.width, 24);
    EXPECT_FLOAT_EQ(trap.crec.height, 20);
    // Again on the same spot: neither added, both rhythms go on; a step away, a new mine.
    landmineT = beartrapT = 2;
    pass();
    EXPECT_EQ(levels[0].etc.size(), 2u);
    EXPECT_EQ(landmineT, fps * 7);
    EXPECT_EQ(beartrapT, fps * 10);
    EXPECT_TRUE(msg.empty());
    pl.cnt.x += 20;
    landmineT = 2;
    pass();
    EXPECT_EQ(levels[0].etc.size(), 3u);
}

TEST_F(ItemDevices, FireballRingAndSpin) {
    pyroballT = spinnaT = 2;
    pass();
    ASSERT_EQ(count(projPL, "pigProj"), 8);
    const float want[8][3] = {{0, -4, 180}, {0, 4, 0},     {4, 0, -90}, {-4, 0, 90},
                              {4, 4, -45},  {4, -4, -135}, {-4, 4, 45}, {-4, -4, 135}};
    for (int i = 0; i < 8; i++) {
        EXPECT_FLOAT_EQ(projPL[i].dirX, want[i][0]) << i;
        EXPECT_FLOAT_EQ(projPL[i].dirY, want[i][1]) << i;
        EXPECT_FLOAT_EQ(projPL[i].ro, want[i][2]) << i;
        EXPECT_EQ(projPL[i].dmg, 2);
        EXPECT_FLOAT_EQ(projPL[i].rec.width, 48);
        EXPECT_FLOAT_EQ(projPL[i].crec.x, projPL[i].rec.x + 12);
        EXPECT_FLOAT_EQ(projPL[i].crec.width, 24);
    }
    EXPECT_EQ(spinnaT2, fps * 3);
    EXPECT_FLOAT_EQ(pl.bosseffectrec.x, anm[123].X);
    EXPECT_EQ(spinnaT, 1);  // not reloaded here: the world pass does it when the spin ends
}

// Over many volleys: the first disc always left and a little up; each further disc either keeps
// the x speed it found, takes 2, or takes 2 off.
TEST_F(ItemDevices, DiscVolleys) {
    seedRandom(5);
    int sizes[4] = {0, 0, 0, 0};
    bool minus12 = false;
    for (int v = 0; v < 300; v++) {
        projPL.clear();
        mrfrisbeeT = 2;
        pass();
        ASSERT_GE(projPL.size(), 1u);
        ASSERT_LE(projPL.size(), 3u);
        sizes[projPL.size()]++;
        EXPECT_FLOAT_EQ(projPL[0].dirX, -8);
        EXPECT_FLOAT_EQ(projPL[0].dirY, -2);
        for (std::size_t i = 1; i < projPL.size(); i++) {
            const float prev = projPL[i - 1].dirX, now = projPL[i].dirX;
            EXPECT_TRUE(now == prev || now == 2 || now == prev - 2) << prev << " " << now;
            EXPECT_FLOAT_EQ(std::fabs(projPL[i].dirY), 8);
        }
        if (projPL.size() == 3 && projPL[2].dirX == -12) minus12 = true;
        for (const xweap &d : projPL) {
            EXPECT_EQ(d.nm, "mrfrisbeeProj");
            EXPECT_EQ(d.bounce, 12);
            EXPECT_FLOAT_EQ(d.WOrig, b);
            EXPECT_FLOAT_EQ(d.rec.width, b);
        }
    }
    EXPECT_GT(sizes[1], 0);
    EXPECT_GT(sizes[3], 0);
    EXPECT_TRUE(minus12);  // -8, -10, -12 happens
}

TEST_F(ItemDevices, KnivesFollowTheCountAndSludgeComesWithThem) {
    pl.spd = 3;
    for (std::int64_t n : {1, 2, 5, 8, 12}) {
        SetUp();
        pl.spd = 3;
        throwingknifenum = n;
        toxic = true;
        frames = fps * 3 * 7 - 1;
        pass();  // not a third second
        EXPECT_TRUE(projPL.empty());
        pass();
        ASSERT_EQ(static_cast<std::int64_t>(projPL.size()), std::min<std::int64_t>(n, 8)) << n;
        EXPECT_FLOAT_EQ(projPL[0].dirY, -5);
        EXPECT_FLOAT_EQ(projPL[0].dirX, 0);
        if (n >= 2) {
            EXPECT_FLOAT_EQ(projPL[1].dirX, 0);  // straight down
            EXPECT_FLOAT_EQ(projPL[1].dirY, 5);
        }
        if (n >= 8) {
            EXPECT_FLOAT_EQ(projPL[7].dirX, -5);
            EXPECT_FLOAT_EQ(projPL[7].ro, 270);
        }
        EXPECT_TRUE(projPL[0].nm.empty());
        ASSERT_EQ(count(fx, "toxic"), 1);
        EXPECT_FLOAT_EQ(fx[0].rec.width, pl.rec.width + b2);
        EXPECT_TRUE(fx[0].below);
        EXPECT_EQ(fx[0].T, 0);
    }
    // Paused on the third second: that throw is skipped.
    SetUp();
    throwingknifenum = 3;
    pause = true;
    frames = fps * 3;
    pass();
    EXPECT_TRUE(projPL.empty());
}

TEST_F(ItemDevices, GasMaskCloudsStopAtEleven) {
    gasmasknum = 2;
    poisongasCount = 11;
    gasmaskT = 2;
    pass();
    EXPECT_TRUE(projPL.empty());
    EXPECT_EQ(gasmaskT, fps * 6);  // a full period all the same
    poisongasCount = 10;
    gasmaskT = 2;
    pass();
    ASSERT_EQ(projPL.size(), 1u);
    const xweap &c = projPL[0];
    EXPECT_EQ(c.nm, "poisongas");
    EXPECT_EQ(c.T, fps * 30);
    EXPECT_FLOAT_EQ(c.rec.width, b4);
    EXPECT_FLOAT_EQ(c.crec.width, b2);
    EXPECT_GE(std::fabs(c.rospd), 2);
    EXPECT_LT(std::fabs(c.rospd), 4);
    EXPECT_GE(c.dirX, -4);
    EXPECT_LT(c.dirX, 4);
}

TEST_F(ItemDevices, FlamingoLeavesNoFlameStanding) {
    flamingonum = 1;
    pl.aninum = 1;
    flamingoT = 1;
    pass();
    EXPECT_TRUE(fx.empty());
    EXPECT_EQ(flamingoT, 90);
    pl.aninum = 3;
    flamingoT = 1;
    pass();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_FLOAT_EQ(fx[0].rec.width, pl.rec.width + b / 2);
    EXPECT_FLOAT_EQ(fx[0].crec.width, fx[0].rec.width * 3 / 4);
    EXPECT_EQ(fx[0].T, fps * 3);
    EXPECT_TRUE(fx[0].below);
    // Never a division by nothing: with no flamingo left the device stands still.
    flamingonum = 0;
    flamingoT = 1;
    pass();
    EXPECT_EQ(flamingoT, 0);
}

// Sixty farts from 1800, the first 29 frames after the frame of use, and "flatulence ended" one
// frame before the last.
TEST_F(ItemDevices, FartsEveryThirtyFrames) {
    fartT = 1800;
    cursorV2cam = Vector2{pl.cnt.x - 100, pl.cnt.y};
    int farts = 0, firstAt = -1, endedAt = -1, lastAt = -1;
    for (int k = 0; k < 1900; k++) {
        const std::size_t before = projPL.size();
        pass();
        if (projPL.size() > before) {
            farts++;
            if (firstAt < 0) firstAt = k;
            lastAt = k;
        }
        if (endedAt < 0 && said("flatulence ended", YELLOW)) endedAt = k;
    }
    EXPECT_EQ(farts, 60);
    EXPECT_EQ(firstAt, 29);
    EXPECT_EQ(endedAt, lastAt - 1);
}

TEST_F(ItemDevices, FartDirectionAwayFromTheCursor) {
    struct Row {
        Vector2 cursor;  // relative to the hero
        float dirX, dirY;
    };
    const Row rows[] = {
        {{-100, 0}, 4, 0},     // exactly left: straight right
        {{8, 4}, -4, -2},      // right of him and a little below (y points down): away is left and up
        {{-3, -12}, 1, 4},     // the longer axis moves 4
        {{0, 0}, 4, 0},        // on the hero, facing left: out behind him
    };
    for (const Row &r : rows) {
        SetUp();
        pl.direc = true;
        cursorV2cam = Vector2{pl.cnt.x + r.cursor.x, pl.cnt.y + r.cursor.y};
        fartT = 31;
        pass();
        ASSERT_EQ(projPL.size(), 1u);
        const xweap &f = projPL[0];
        EXPECT_EQ(f.nm, "fartfire");
        EXPECT_FLOAT_EQ(f.dirX, r.dirX) << r.cursor.x << "," << r.cursor.y;
        EXPECT_FLOAT_EQ(f.dirY, r.dirY) << r.cursor.x << "," << r.cursor.y;
        EXPECT_FLOAT_EQ(f.rec.width, bq3);
        EXPECT_FLOAT_EQ(f.crec.width, bq3 - b / 2);
        EXPECT_FALSE(std::isnan(f.ro));
    }
}

}  // namespace
}  // namespace game
