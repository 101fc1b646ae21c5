// Level-construction tests: rooms against inRec and each other, wall rings, inner placements.
#include <gtest/gtest.h>

#include "tests/game/queries_fixture.h"

using namespace game;
using namespace qfix;

TEST(QueriesBuild, RoomsInsideTheLevelAreaAndFlushWithEachOther) {
    GlobalsGuard guard;
    inRec = {0, 0, 58 * B, 31 * B};  // 1856 by 992
    const std::vector<Rectangle> none;
    const std::vector<Rectangle> one{{500, 500, 320, 256}};
    struct Case {
        const char *what;
        Rectangle room;
        const std::vector<Rectangle> *laid;
        bool accepted;
    };
    const Case cases[] = {
        {"on inRec's left edge", {0, 100, 320, 256}, &none, true},
        {"on inRec's top edge", {100, 0, 320, 256}, &none, true},
        {"flush with inRec's right edge", {1856 - 320, 100, 320, 256}, &none, false},
        {"a pixel short of the right edge", {1856 - 321, 100, 320, 256}, &none, true},
        {"flush with inRec's bottom edge", {100, 992 - 256, 320, 256}, &none, false},
        {"a pixel short of the bottom edge", {100, 992 - 257, 320, 256}, &none, true},
        {"half outside on the left", {-32, 100, 320, 256}, &none, false},
        {"bottom edge on a room's top edge", {500, 244, 320, 256}, &one, true},
        {"overlapping that room by one pixel", {500, 245, 320, 256}, &one, false},
        {"left edge on a room's right edge", {820, 500, 320, 256}, &one, true},
        {"corner to corner with a room", {820, 756, 320, 200}, &one, true},
    };
    for (const Case &c : cases) EXPECT_EQ(checkrecaddto1scr(c.room, *c.laid), c.accepted) << c.what;
}

TEST(QueriesBuild, WallRingsOfFlushRoomsShareOneRow) {
    GlobalsGuard guard;
    x1scr lev{};
    lev.recs = {roomA, roomB};
    lev.inf.resize(2);
    pl.rec = {-5000, -5000, 32, 32};

    // Before A is walled a ring tile over it is accepted.
    const Rectangle overA{9 * B, 2 * B, B, B};
    EXPECT_TRUE(checkaddtilerec(overA, lev));

    EXPECT_EQ(layRing(lev, 0), 0);  // edge-to-edge tiles never refuse each other
    // B's left column lies over walled A and its top and bottom rows start on A's corner
    // tiles: 8 + 2 + 2 refused, so the rooms share A's right column.
    EXPECT_EQ(layRing(lev, 1), 12);
    for (size_t i = 0; i < lev.walls.size(); i++)
        for (size_t j = i + 1; j < lev.walls.size(); j++)
            EXPECT_FALSE(overlaps(lev.walls[i].rec, lev.walls[j].rec)) << i << " " << j;

    x1scr fresh{};
    fresh.recs = {roomA, roomB};
    fresh.inf.resize(2);
    fresh.inf[0].wallsadded = true;
    EXPECT_FALSE(checkaddtilerec(overA, fresh));                 // over a walled neighbour
    EXPECT_TRUE(checkaddtilerec({10 * B, 2 * B, B, B}, fresh));  // only touching it
    fresh.walls.push_back(wallTile(10 * B, 2 * B));
    EXPECT_TRUE(checkaddtilerec({11 * B, 2 * B, B, B}, fresh));          // edge to edge
    EXPECT_FALSE(checkaddtilerec({11 * B - 0.5f, 2 * B, B, B}, fresh));  // half a pixel on it
}

TEST(QueriesBuild, InnerPlacementsObjectTilesAndPoints) {
    GlobalsGuard guard;
    x1scr lev{};
    lev.recs = {roomA};
    lev.inf.resize(1);
    lev.walls.push_back(wallTile(5 * B, 5 * B));
    lev.etc.push_back(waterTile(2 * B, 2 * B));
    xtile trap{};
    trap.nm = "spiketrap";
    trap.rec = {2 * B, 6 * B, B, B};
    lev.etc.push_back(trap);
    xtile sw{};
    sw.nm = "switch";
    sw.rec = {7 * B, 1 * B, B / 2, B / 2};
    lev.etc.push_back(sw);

    // The hero's body refuses a placement on any level, also one he has not entered.
    levels.clear();
    pl.rec = {100, 20, 32, 32};
    EXPECT_FALSE(checkaddtilerecInner({110, 30, 20, 20}, lev));
    EXPECT_TRUE(checkaddtilerecInner({132, 20, 20, 20}, lev));
    EXPECT_FALSE(checkaddtilerecInner({5 * B + 1, 5 * B + 1, 8, 8}, lev));
    EXPECT_TRUE(checkaddtilerecInner({6 * B, 5 * B, 8, 8}, lev));

    EXPECT_FALSE(checkaddetc({2 * B + 4, 2 * B + 4, 8, 8}, lev));  // water
    EXPECT_FALSE(checkaddetc({2 * B + 4, 6 * B + 4, 8, 8}, lev));  // trap
    EXPECT_FALSE(checkaddetc({7 * B + 1, 1 * B + 1, 8, 8}, lev));  // switch
    EXPECT_TRUE(checkaddetc({3 * B, 2 * B, 8, 8}, lev));           // touching the pool
    EXPECT_TRUE(checkaddetc({5 * B + 1, 5 * B + 1, 8, 8}, lev));   // walls are not its business

    EXPECT_FALSE(checkV2WallsLev({5 * B, 5 * B + 3}, lev));  // left edge
    EXPECT_FALSE(checkV2WallsLev({5 * B + 3, 5 * B}, lev));  // top edge
    EXPECT_TRUE(checkV2WallsLev({6 * B, 5 * B + 3}, lev));   // right edge
    EXPECT_TRUE(checkV2WallsLev({5 * B + 3, 6 * B}, lev));   // bottom edge
}
