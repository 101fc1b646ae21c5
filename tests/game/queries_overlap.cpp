// Overlap and point tests on the current level: shared edges and corners, filters by kind.
#include <gtest/gtest.h>

#include "tests/game/queries_fixture.h"

using namespace game;
using namespace qfix;

namespace {

struct RecCase {
    const char *what;
    Rectangle rec;
    bool free;
};

struct PointCase {
    const char *what;
    Vector2 p;
    bool expected;
};

class QueriesOverlap : public ::testing::Test {
protected:
    GlobalsGuard guard;
    void SetUp() override {
        makeFixture();
        L().walls.push_back(wallTile(5 * B, 5 * B));  // an inner block at (160, 160) in room A
    }
};

}  // namespace

TEST_F(QueriesOverlap, WallRectanglesOnSharedEdgesAndCorners) {
    const RecCase cases[] = {
        {"left edge on a wall's right edge", {0, 64, 24, 24}, true},
        {"half a pixel into that wall", {-0.5f, 64, 24, 24}, false},
        {"top edge on the top wall's bottom edge", {100, 0, 24, 24}, true},
        {"half a pixel into the top wall", {100, -0.5f, 24, 24}, false},
        {"touching the block's bottom-right corner", {192, 192, 24, 24}, true},
        {"touching the block's top-left corner", {136, 136, 24, 24}, true},
        {"one pixel into the block's corner", {191, 191, 24, 24}, false},
        {"right edge on the block's left edge", {136, 170, 24, 24}, true},
        {"open floor", {60, 60, 24, 24}, true},
        {"in the door opening", {300, 100, 24, 24}, true},
    };
    for (const RecCase &c : cases) EXPECT_EQ(checkRecWalls(c.rec), c.free) << c.what;

    // The step test moves the rectangle and keeps its size.
    EXPECT_FALSE(checkRecMoveWalls({0, 64, 24, 24}, -0.5f, 0));
    EXPECT_TRUE(checkRecMoveWalls({0.5f, 64, 24, 24}, -0.5f, 0));
    EXPECT_FALSE(checkRecMoveWalls({136, 136, 24, 24}, 1, 1));
}

TEST_F(QueriesOverlap, PointsOnEdgesOfWallsAndRooms) {
    const PointCase walls[] = {
        {"block's left edge", {160, 170}, false},
        {"block's top edge", {170, 160}, false},
        {"block's right edge", {192, 170}, true},
        {"block's bottom edge", {170, 192}, true},
        {"block's bottom-right corner", {192, 192}, true},
        {"block's top-left corner", {160, 160}, false},
    };
    for (const PointCase &c : walls) EXPECT_EQ(checkV2Walls(c.p), c.expected) << c.what;

    const PointCase rooms[] = {
        {"shared edge: B's left edge", {320, 100}, true},
        {"just left of it, in A", {319.9f, 100}, true},
        {"B's right edge, no room beyond", {640, 100}, false},
        {"bottom edge of A", {100, 256}, false},
        {"A's top-left corner", {0, 0}, true},
        {"left of A", {-0.01f, 10}, false},
    };
    for (const PointCase &c : rooms) EXPECT_EQ(checkV2inRooms(c.p), c.expected) << c.what;
}

TEST_F(QueriesOverlap, SolidTilesAndTheirIndex) {
    // crate 0 at (128,128); add two overlapping crates at 2 and 3, and a firing trap at 4
    L().etc.push_back(crateTile(40, 40));
    L().etc.push_back(crateTile(50, 40));
    xtile trap{};
    trap.nm = "spiketrap";
    trap.rec = {60, 100, B, B};
    L().etc.push_back(trap);

    auto [free1, idx1] = checkRecEtcSolid({55, 45, 10, 10});  // over crates 2 and 3
    EXPECT_FALSE(free1);
    EXPECT_EQ(idx1, 2);
    auto [free2, idx2] = checkRecEtcSolid({250, 20, 10, 10});
    EXPECT_TRUE(free2);
    EXPECT_EQ(idx2, 0);  // names no tile

    // Not solid: water and traps pass the solid tests but not the any-kind test.
    EXPECT_TRUE(checkRecSolid({512, 160, 10, 10}));
    EXPECT_FALSE(checkRecEtc({512, 160, 10, 10}));
    EXPECT_TRUE(checkRecSolid({65, 105, 10, 10}));
    EXPECT_FALSE(checkRecEtc({65, 105, 10, 10}));
    EXPECT_TRUE(checkRecEtc({160, 128, 10, 10}));  // touching crate 0's right edge

    // A crate marked off keeps blocking until it is swept.
    L().etc[0].off = true;
    EXPECT_FALSE(checkRecSolid({130, 130, 4, 4}));
    EXPECT_FALSE(checkRecEtcSolid({130, 130, 4, 4}).first);
}

TEST_F(QueriesOverlap, WallsChestsSolidIgnoresOnlyItsOwnTile) {
    L().etc.push_back(crateTile(150, 128));  // index 2, overlapping crate 0's right half
    const Rectangle overCrate0{130, 130, 10, 10};
    const Rectangle overBoth{152, 130, 10, 10};
    EXPECT_TRUE(checkRecWallsChestsEtcSolid(overCrate0, 0, 1));
    EXPECT_FALSE(checkRecWallsChestsEtcSolid(overCrate0, 0, 0));  // numType 0: crate 0 blocks too
    EXPECT_FALSE(checkRecWallsChestsEtcSolid(overCrate0, 2, 1));
    EXPECT_FALSE(checkRecWallsChestsEtcSolid(overBoth, 0, 1));  // crate 2 still blocks
    EXPECT_FALSE(checkRecWallsChestsEtcSolid({-10, 100, 5, 5}, 0, 1));  // wall
    const Rectangle crec = L().chst[0].crec;
    EXPECT_FALSE(checkRecWallsChestsEtcSolid({crec.x + 1, crec.y + 1, 4, 4}, 0, 1));  // chest
}

TEST_F(QueriesOverlap, ChestsDoorsItemsWeaponsWaterAndHero) {
    const xchst c = L().chst[0];  // rec (192,32,64,64); crec is its lower middle part
    EXPECT_TRUE(checkRecChests({c.rec.x + 1, c.rec.y + 1, 8, 8}));  // drawn part only
    EXPECT_FALSE(checkRecChests({c.crec.x + 1, c.crec.y + 1, 8, 8}));
    EXPECT_TRUE(checkRecChests({c.crec.x + c.crec.width, c.crec.y, 8, 8}));  // touching

    EXPECT_FALSE(checkV2chest({c.rec.x, c.rec.y}));
    EXPECT_TRUE(checkV2chest({c.rec.x + c.rec.width, c.rec.y}));
    L().chst.push_back(chestAt(400, 32));
    EXPECT_TRUE(checkV2chest({410, 40}));  // only the first chest counts
    L().chst.clear();
    EXPECT_TRUE(checkV2chest({c.rec.x + 5, c.rec.y + 5}));

    EXPECT_FALSE(checkRecDoors({300, 100, 8, 8}));
    EXPECT_TRUE(checkRecDoors({doorAB.x - 8, doorAB.y, 8, 8}));

    // Water: the wet area rec2 counts, by exact name.
    EXPECT_FALSE(checkV2water({500, 150}));  // margin of the pool at (512,160)
    EXPECT_FALSE(checkV2water({520, 170}));
    EXPECT_TRUE(checkV2water({560, 150}));   // right edge of rec2
    xtile flame{};
    flame.nm = "flametrap";
    flame.rec = {400, 200, B, B};
    flame.rec2 = {400, 204.5f, B, B};
    L().etc.push_back(flame);
    EXPECT_TRUE(checkV2water({410, 210}));

    xitm it{};
    it.rec = {50, 200, 16, 16};
    L().itm.push_back(it);
    EXPECT_FALSE(checkItemItem({60, 210, 16, 16}));
    EXPECT_TRUE(checkItemItem({66, 200, 16, 16}));
    xweap w{};
    w.rec = {80, 200, 16, 16};
    L().weaps.push_back(w);
    EXPECT_FALSE(checkWeapWeap({90, 210, 16, 16}));
    EXPECT_TRUE(checkWeapWeap({96, 216, 16, 16}));

    pl.rec = {100, 100, 32, 32};
    EXPECT_FALSE(checkRecPlayer({120, 120, 32, 32}));
    EXPECT_TRUE(checkRecPlayer({132, 100, 32, 32}));
}

TEST(QueriesEmptyLevel, EmptyListsLeaveEveryPlaceFree) {
    GlobalsGuard guard;
    levels.assign(1, x1scr{});
    levNum = 0;
    const Rectangle r{0, 0, 10, 10};
    EXPECT_TRUE(checkRecWalls(r));
    EXPECT_TRUE(checkRecSolid(r));
    EXPECT_TRUE(checkRecEtc(r));
    EXPECT_EQ(checkRecEtcSolid(r), (std::pair<bool, int64_t>{true, 0}));
    EXPECT_TRUE(checkRecChests(r));
    EXPECT_TRUE(checkV2Walls({1, 1}));
    EXPECT_FALSE(checkV2inRooms({1, 1}));
    EXPECT_TRUE(checkV2water({1, 1}));
    EXPECT_TRUE(checkV2chest({1, 1}));
}
