// Placement finders: drop spots beside a thing, random spots in rooms, steps toward a point.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/atlas_helpers.h"
#include "tests/game/queries_fixture.h"

using namespace game;
using namespace qfix;

namespace {

class QueriesFind : public ::testing::Test {
protected:
    GlobalsGuard guard;
    void SetUp() override {
        makeFixture();
        seedRandom(12345);
    }
};

bool inRoomWithMargin(Vector2 p, Rectangle room, float m) {
    return p.x >= room.x + m && p.x <= room.x + room.width - m && p.y >= room.y + m &&
           p.y <= room.y + room.height - m;
}

}  // namespace

TEST_F(QueriesFind, DropSideTriesTheEightSpotsInOrder) {
    // A 20 by 30 thing: every offset is its width, the vertical one too.
    const Rectangle rec{100, 100, 20, 30};
    const Vector2 order[8] = {{80, 100}, {80, 80}, {100, 80}, {120, 80},
                              {120, 100}, {120, 120}, {100, 120}, {80, 120}};
    for (int k = 0; k < 8; k++) {
        makeFixture();
        // Block the spots before k with small walls, each inside the part of its spot that no
        // other spot covers (the spots overlap vertically, as the thing is taller than wide).
        for (int j = 0; j < k; j++) {
            const float dy = order[j].y < rec.y ? 1 : 11;
            L().walls.push_back(xtile{});
            L().walls.back().rec = {order[j].x + 1, order[j].y + dy, 10, 8};
        }
        const Rectangle got = finddropside(rec, 0);
        EXPECT_TRUE(sameRec(got, {order[k].x, order[k].y, 20, 30})) << "spot " << k + 1 << " got " << got.x << "," << got.y;
        ASSERT_EQ(fx.size(), 1u);
        EXPECT_EQ(fx[0].nm, "summonitem");
        EXPECT_TRUE(sameRec(fx[0].rec, {order[k].x - B, order[k].y - B, 20 + 2 * B, 30 + 2 * B}));
        EXPECT_TRUE(msg.empty());  // msgonoff 0: no message
    }
}

TEST_F(QueriesFind, DropSideMessageAndOnlyWallsCount) {
    anm.assign(206, xanim{});
    anm[108].rec = {1, 2, 3, 4};  // the summoning strip's first frame
    const Rectangle rec{100, 100, 20, 30};
    L().etc.push_back(crateTile(80, 100));  // a crate on the left spot does not block it
    Rectangle got = finddropside(rec, 1);
    EXPECT_TRUE(sameRec(got, {80, 100, 20, 30}));
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_EQ(msg[0].txt, "extra loot drop > luck");
    EXPECT_EQ(msg[0].col.r, MAGENTA.r);
    EXPECT_EQ(msg[0].col.b, MAGENTA.b);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_TRUE(sameRec(fx[0].img, {1, 2, 3, 4}));
    got = finddropside(rec, 2);
    EXPECT_EQ(msg.size(), 1u);  // only 1 asks for the message
    EXPECT_EQ(fx.size(), 2u);
}

TEST_F(QueriesFind, DropSideBoxedInGivesZeroRectangleAndNoEffect) {
    L().walls.push_back(xtile{});
    L().walls.back().rec = {50, 50, 120, 130};  // covers all eight spots
    const Rectangle got = finddropside({100, 100, 20, 30}, 1);
    EXPECT_TRUE(sameRec(got, blankRec));
    EXPECT_TRUE(sameRec(blankRec, {0, 0, 0, 0}));
    EXPECT_TRUE(fx.empty());
    EXPECT_TRUE(msg.empty());
}

TEST_F(QueriesFind, WeaponCrateIsLeftOutWhenTheHeroIsBoxedIn) {
    // The crate is dropped beside the hero; with every spot walled off there is nowhere for it.
    pl.rec = {100, 100, 20, 30};
    L().walls.push_back(xtile{});
    L().walls.back().rec = {40, 40, 140, 150};
    L().weapcrate = xweapcrate{};
    makeweaponcrate();
    EXPECT_FALSE(L().weapcrate.on);

    L().walls.clear();
    makeweaponcrate();
    EXPECT_TRUE(L().weapcrate.on);
    EXPECT_GT(L().weapcrate.i.rec.width, 0);
}

TEST(QueriesFindSpd, StepTowardAPoint) {
    struct Case {
        Vector2 from, to;
        float spd;
        Vector2 step;
    };
    const Case cases[] = {
        {{0, 0}, {30, 10}, 3, {3, 1}},
        {{0, 0}, {-10, -30}, 3, {-1, -3}},
        {{0, 0}, {10, 10}, 3, {3, 3}},
        {{0, 0}, {5, 0}, 3, {3, 0}},
        {{0, 0}, {0, -5}, 3, {0, -3}},
        {{4, 4}, {4, 4}, 3, {0, 0}},  // already there: no step
        {{-7.5f, 2}, {-7.5f, 2}, 0, {0, 0}},
    };
    for (const Case &c : cases) {
        const Vector2 s = findSpdXY(c.from, c.to, c.spd);
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
        EXPECT_FLOAT_EQ(s.x, c.step.x) << c.to.x << "," << c.to.y;
        EXPECT_FLOAT_EQ(s.y, c.step.y) << c.to.x << "," << c.to.y;
    }
}

TEST_F(QueriesFind, RecPosFlagsItsLastCandidate) {
    const Rectangle want{0, 0, 24, 40};
    for (int i = 0; i < 200; i++) {
        auto [r, ok] = findranrecpos(want);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(checkRecWalls(r) && checkRecSolid(r));
        EXPECT_EQ(r.width, 24);
        EXPECT_EQ(r.height, 40);
        const bool inA = r.x >= roomA.x + B / 2 && r.x + r.width <= roomA.x + roomA.width - B / 2;
        const bool inB = r.x >= roomB.x + B / 2 && r.x + r.width <= roomB.x + roomB.width - B / 2;
        EXPECT_TRUE(inA || inB);
        EXPECT_GE(r.y, B / 2);
        EXPECT_LE(r.y + r.height, 8 * B - B / 2);
    }
    // Every candidate blocked: the last one comes back with a false flag.
    L().walls.push_back(xtile{});
    L().walls.back().rec = {-100, -100, 1000, 500};
    auto [r, ok] = findranrecpos(want);
    EXPECT_FALSE(ok);
    EXPECT_EQ(r.width, 24);
    EXPECT_EQ(r.height, 40);
}

TEST_F(QueriesFind, RandomSpotsStayInsideRoomsAndClearOfWalls) {
    for (int i = 0; i < 300; i++) {
        const Vector2 p = findRanCnt();
        EXPECT_TRUE(checkV2Walls(p));
        EXPECT_TRUE(inRoomWithMargin(p, roomA, B) || inRoomWithMargin(p, roomB, B)) << p.x << "," << p.y;
        const Vector2 q = findRanCntinRoom(roomB);
        EXPECT_TRUE(checkV2Walls(q));  // B's first column is A's wall row
        EXPECT_TRUE(inRoomWithMargin(q, roomB, B / 2)) << q.x << "," << q.y;
    }

    // A level under construction: its own rooms and walls, not the current level's.
    x1scr lev{};
    lev.recs = {{2000, 2000, 6 * B, 6 * B}};
    lev.walls.push_back(wallTile(2000 + 2 * B, 2000 + 2 * B));
    for (int i = 0; i < 300; i++) {
        const Vector2 p = findRanCntLev(lev);
        EXPECT_TRUE(checkV2WallsLev(p, lev));
        EXPECT_TRUE(inRoomWithMargin(p, lev.recs[0], B)) << p.x << "," << p.y;
    }
}

TEST_F(QueriesFind, RanCntKeepsTheRoomItDrewFirst) {
    // Room A is all wall: a draw of A keeps trying inside A and returns its last point there.
    L().walls.push_back(xtile{});
    L().walls.back().rec = roomA;
    int inA = 0, inB = 0;
    for (int i = 0; i < 40; i++) {
        const Vector2 p = findRanCnt();
        if (inRoomWithMargin(p, roomA, B)) {
            inA++;
            EXPECT_FALSE(checkV2Walls(p));
        } else if (inRoomWithMargin(p, roomB, B)) {
            inB++;
            EXPECT_TRUE(checkV2Walls(p));
        }
    }
    EXPECT_GT(inA, 0);
    EXPECT_GT(inB, 0);
    EXPECT_EQ(inA + inB, 40);
}

TEST_F(QueriesFind, TreasureRoomFinderFavoursTheHall) {
    x1scr lev{};
    lev.recs = {roomA, roomB};
    int hall = 0;
    const int n = 4000;
    for (int i = 0; i < n; i++)
        if (inRoomWithMargin(findRanCntLevTreasureRoom(lev), roomA, B)) hall++;
    // room 0 with probability 1/2 + 1/(2n) = 0.75 for two rooms
    EXPECT_NEAR(static_cast<double>(hall) / n, 0.75, 0.03);
}
