// Movement tests: crate pushes and slides, hero steps at wall corners, intangible and boss rules,
// flying enemies, moving blocks and the camp border.
#include <gtest/gtest.h>

#include "tests/game/queries_fixture.h"

using namespace game;
using namespace qfix;

namespace {

class QueriesMove : public ::testing::Test {
protected:
    GlobalsGuard guard;
    void SetUp() override { makeFixture(); }
};

// Puts the hero 3 px short of crate 0's side opposite to direc, centred on it across the push axis.
void heroBeforeCrate(int64_t direc) {
    const Rectangle c = L().etc[0].rec;
    switch (direc) {
        case dirright: pl.crec = {c.x - 3 - 16, c.y + 4, 16, 24}; break;
        case dirleft: pl.crec = {c.x + c.width + 3, c.y + 4, 16, 24}; break;
        case dirdown: pl.crec = {c.x + 8, c.y - 3 - 24, 16, 24}; break;
        case dirup: pl.crec = {c.x + 8, c.y + c.height + 3, 16, 24}; break;
    }
    pl.cnt = {pl.crec.x + 8, pl.crec.y + 12};
}

// Runs the world pass's crate slide for n frames.
void slide(int64_t num, int n) {
    for (int i = 0; i < n; i++) upcrateslide(num);
}

}  // namespace

TEST_F(QueriesMove, CratePushTable) {
    enum Obstacle { none, wallTouching, wall10px, wall14px, crateTouching, chestBehind, waterBehind };
    struct Case {
        const char *what;
        Obstacle obstacle;
        float moved;  // how far the crate ends up to the right
    };
    const Case cases[] = {
        {"free floor", none, 14},
        {"wall touching behind", wallTouching, 0},
        {"wall 10 px behind (less than 2 x spd)", wall10px, 0},
        {"wall exactly 14 px behind", wall14px, 14},
        {"another crate touching behind", crateTouching, 0},
        {"a chest's solid part behind", chestBehind, 0},
        {"water behind (not solid)", waterBehind, 14},
    };
    for (const Case &c : cases) {
        makeFixture();
        switch (c.obstacle) {
            case none: break;
            case wallTouching: L().walls.push_back(wallTile(5 * B, 4 * B)); break;
            case wall10px: L().walls.push_back(wallTile(5 * B + 10, 4 * B)); break;
            case wall14px: L().walls.push_back(wallTile(5 * B + 14, 4 * B)); break;
            case crateTouching: L().etc.push_back(crateTile(5 * B, 4 * B)); break;
            case chestBehind: L().chst.push_back(chestAt(149, 110)); break;  // crec from x 165
            case waterBehind: L().etc.push_back(waterTile(5 * B, 4 * B)); break;
        }
        heroBeforeCrate(dirright);
        const xtile before = L().etc[0];

        EXPECT_FALSE(checkplayermove(dirright)) << c.what << ": the hero never moves in the push frame";
        const bool pushed = c.moved > 0;
        EXPECT_EQ(L().etc[0].moveT, pushed ? 2 : 0) << c.what;
        EXPECT_EQ(L().etc[0].dirX, pushed ? 7.0f : 0.0f) << c.what;
        EXPECT_EQ(L().etc[0].dirY, 0.0f) << c.what;
        EXPECT_EQ(pl.pushT, pushed ? 15 : 0) << c.what;
        EXPECT_EQ(pl.push, pushed) << c.what;

        slide(0, 2);
        EXPECT_FLOAT_EQ(L().etc[0].rec.x, before.rec.x + c.moved) << c.what;
        EXPECT_FLOAT_EQ(L().etc[0].cnt.x, before.cnt.x + c.moved) << c.what;
        slide(0, 1);
        EXPECT_EQ(L().etc[0].dirX, 0.0f) << c.what << ": speeds zeroed on the third frame";
        EXPECT_FLOAT_EQ(L().etc[0].rec.x, before.rec.x + c.moved) << c.what;
        EXPECT_TRUE(checkRecWalls(L().etc[0].rec)) << c.what;
    }
}

TEST_F(QueriesMove, PushInEveryDirection) {
    const struct {
        int64_t direc;
        float dx, dy;
    } cases[] = {{dirup, 0, -14}, {dirright, 14, 0}, {dirdown, 0, 14}, {dirleft, -14, 0}};
    for (const auto &c : cases) {
        makeFixture();
        heroBeforeCrate(c.direc);
        const Rectangle r0 = L().etc[0].rec;
        EXPECT_FALSE(checkplayermove(c.direc)) << c.direc;
        slide(0, 3);
        EXPECT_FLOAT_EQ(L().etc[0].rec.x, r0.x + c.dx) << c.direc;
        EXPECT_FLOAT_EQ(L().etc[0].rec.y, r0.y + c.dy) << c.direc;
    }
}

TEST_F(QueriesMove, WallDecidesBeforeCrateAndLowerIndexCrateIsPushed) {
    // A wall block right under the crate; the hero's next rectangle covers both.
    L().walls.push_back(wallTile(4 * B, 5 * B));
    pl.crec = {125 - 16, 150, 16, 24};
    EXPECT_FALSE(checkplayermove(dirright));
    EXPECT_EQ(L().etc[0].moveT, 0);
    EXPECT_EQ(pl.pushT, 0);

    // Two crates stacked (0 above, 2 below); the hero covers both: only crate 0 moves.
    makeFixture();
    L().etc.push_back(crateTile(4 * B, 5 * B));
    pl.crec = {125 - 16, 150, 16, 24};
    EXPECT_FALSE(checkplayermove(dirright));
    EXPECT_EQ(L().etc[0].moveT, 2);
    EXPECT_EQ(L().etc[2].moveT, 0);
    EXPECT_EQ(L().etc[2].dirX, 0.0f);
}

TEST_F(QueriesMove, DiagonalSlideNeverEntersAWallOrCrate) {
    // The crate still slides down from a push of the previous frame when it is pushed right:
    // it slides diagonally, unless the diagonal step would end in an obstacle at its lower right.
    enum Obstacle { none, wall, crate };
    for (Obstacle o : {none, wall, crate}) {
        makeFixture();
        if (o == crate) L().etc.push_back(crateTile(5 * B, 5 * B));
        if (o == wall) L().walls.push_back(wallTile(5 * B, 5 * B));
        L().etc[0].moveT = 2;
        L().etc[0].dirY = 7;
        const Rectangle r0 = L().etc[0].rec;
        heroBeforeCrate(dirright);
        EXPECT_FALSE(checkplayermove(dirright));
        EXPECT_EQ(L().etc[0].dirX, 7.0f);  // the push itself is free along its axis
        EXPECT_EQ(L().etc[0].dirY, 7.0f);  // and leaves the other axis's speed in place
        slide(0, 3);
        const Rectangle r = L().etc[0].rec;
        EXPECT_TRUE(checkRecWallsChestsEtcSolid(r, 0, 1)) << "crate ended in an obstacle at " << r.x << "," << r.y;
        const float moved = o == none ? 14 : 0;
        EXPECT_FLOAT_EQ(r.x, r0.x + moved) << o;
        EXPECT_FLOAT_EQ(r.y, r0.y + moved) << o;
        EXPECT_EQ(L().etc[0].dirX, 0.0f);
        EXPECT_EQ(L().etc[0].dirY, 0.0f);
    }
}

TEST_F(QueriesMove, SlideFromAnOverlappingPlaceDoesNotMoveButRunsOut) {
    L().walls.push_back(wallTile(4 * B - 8, 4 * B));  // overlaps the crate's left part
    L().etc[0].moveT = 2;
    L().etc[0].dirX = 7;
    const Rectangle r0 = L().etc[0].rec;
    slide(0, 2);
    EXPECT_EQ(L().etc[0].rec.x, r0.x);
    EXPECT_EQ(L().etc[0].moveT, 0);
    slide(0, 1);
    EXPECT_EQ(L().etc[0].dirX, 0.0f);
}

TEST_F(QueriesMove, HeroStepsAtWallCorners) {
    L().walls.push_back(wallTile(6 * B, 6 * B));  // an inner block at (192, 192)
    struct Case {
        const char *what;
        Rectangle crec;
        int64_t direc;
        bool allowed;
    };
    const Case cases[] = {
        {"room corner, up into the top wall", {0, 0, 16, 24}, dirup, false},
        {"room corner, left into the side wall", {0, 0, 16, 24}, dirleft, false},
        {"room corner, right along the top wall", {0, 0, 16, 24}, dirright, true},
        {"room corner, down along the side wall", {0, 0, 16, 24}, dirdown, true},
        {"corner to corner with the block, right", {176, 168, 16, 24}, dirright, true},
        {"corner to corner with the block, down", {176, 168, 16, 24}, dirdown, true},
        {"half a pixel over the block's column, down", {176.5f, 168, 16, 24}, dirdown, false},
        {"beside the block, right into it", {176, 180, 16, 24}, dirright, false},
        {"beside the block, up along it", {176, 180, 16, 24}, dirup, true},
        {"unknown direction tests the present place", {176, 180, 16, 24}, 9, true},
    };
    for (const Case &c : cases) {
        pl.crec = c.crec;
        EXPECT_EQ(checkplayermove(c.direc), c.allowed) << c.what;
    }
    // The step is delta + spd: with delta 0.5 a gap of 7.4 px is too small.
    delta = 0.5f;
    pl.crec = {192 - 16 - 7.4f, 200, 16, 24};
    EXPECT_FALSE(checkplayermove(dirright));
    pl.crec.x -= 0.2f;
    EXPECT_TRUE(checkplayermove(dirright));
}

TEST_F(QueriesMove, IntangibleHeroOnlyStaysInRooms) {
    intangibleT = 100;
    pl.cnt = {315, 50};  // the wall column at x 320..352 is ahead
    pl.crec = {307, 38, 16, 24};
    EXPECT_TRUE(checkplayermove(dirright));
    pl.cnt = {5, 50};
    EXPECT_FALSE(checkplayermove(dirleft));  // the next centre would leave every room

    heroBeforeCrate(dirright);
    EXPECT_TRUE(checkplayermove(dirright));  // through the crate, which is not pushed
    EXPECT_EQ(L().etc[0].moveT, 0);
    EXPECT_EQ(pl.pushT, 0);
}

TEST_F(QueriesMove, BossHitBoxStopsTheHeroOnlyOnBossLevels) {
    boss.crec = {200, 100, 40, 40};
    pl.crec = {178, 110, 16, 24};  // a step right overlaps the boss by one pixel
    EXPECT_TRUE(checkplayermove(dirright));
    bosson = true;
    EXPECT_FALSE(checkplayermove(dirright));
    EXPECT_TRUE(checkplayermove(dirleft));

    // A crate between the hero and the boss is still pushed.
    boss.crec = {120, 140, 40, 40};
    heroBeforeCrate(dirright);
    EXPECT_FALSE(checkplayermove(dirright));
    EXPECT_EQ(L().etc[0].moveT, 2);
    bosson = false;
}

TEST_F(QueriesMove, EnemiesFlyersByNameAndByFlag) {
    auto enemy = [](const char *nm, Rectangle crec, float dirX, bool fly) {
        xenm e{};
        e.nm = nm;
        e.crec = crec;
        e.cnt = {crec.x + crec.width / 2, crec.y + crec.height / 2};
        e.dirX = dirX;
        e.fly = fly;
        return e;
    };
    struct Case {
        const char *what;
        xenm e;
        bool allowed;
    };
    const Rectangle overCrate{120, 130, 16, 16};  // a step right overlaps crate 0
    const Case cases[] = {
        {"fly crosses the wall between rooms", enemy("fly", {307, 42, 16, 16}, 7, false), true},
        {"bird leaving every room", enemy("bird", {627, 42, 16, 16}, 7, false), false},
        {"balloon over a wall, centre in a room", enemy("balloon", {300, 30, 40, 40}, 1, false), true},
        {"walker into the wall column", enemy("rat", {300, 40, 16, 16}, 7, false), false},
        {"walker into a crate", enemy("rat", overCrate, 7, false), false},
        {"fly flag passes over a crate", enemy("ghost", overCrate, 7, true), true},
        {"fly flag still stops at walls", enemy("ghost", {300, 40, 16, 16}, 7, true), false},
    };
    for (const Case &c : cases) {
        L().enm.assign(1, c.e);
        EXPECT_EQ(checkMoveEnm(0), c.allowed) << c.what;
    }
    // delta is added to both speeds whatever their sign.
    delta = 0.5f;
    L().enm.assign(1, enemy("rat", {0.6f, 40, 16, 16}, -1, false));
    EXPECT_TRUE(checkMoveEnm(0));  // tested 0.5 px to the left
    L().enm[0].crec.x = 0.4f;
    EXPECT_FALSE(checkMoveEnm(0));
    L().enm.assign(1, enemy("rat", {318.4f - 16, 40, 16, 16}, 1, false));
    EXPECT_TRUE(checkMoveEnm(0));  // tested 1.5 px to the right: right edge 319.9
    L().enm[0].crec.x += 0.2f;
    EXPECT_FALSE(checkMoveEnm(0));
}

TEST_F(QueriesMove, MovingBlockReversesOnHeroCratesChestsAndWalls) {
    xtile blok = wallTile(2 * B, 2 * B);  // (64, 64) moving right
    blok.dirX = 2;
    blok.spd = 2;
    L().walls.push_back(blok);
    const int64_t k = static_cast<int64_t>(L().walls.size()) - 1;
    EXPECT_TRUE(checkmoveblok(L().walls[k], k));  // never blocked by itself

    pl.crec = {98, 70, 16, 24};  // touching the block's next place
    EXPECT_TRUE(checkmoveblok(L().walls[k], k));
    pl.crec.x = 97;
    EXPECT_FALSE(checkmoveblok(L().walls[k], k));
    pl.crec.x = -4000;

    xitm it{};
    it.rec = {90, 70, 10, 10};
    L().itm.push_back(it);
    xenm e{};
    e.crec = {90, 70, 10, 10};
    L().enm.push_back(e);
    EXPECT_TRUE(checkmoveblok(L().walls[k], k));  // items and enemies do not stop it

    L().etc.push_back(crateTile(97, 64));
    EXPECT_FALSE(checkmoveblok(L().walls[k], k));
    L().etc.pop_back();
    L().chst.assign(1, chestAt(97 - 16, 40));  // crec from x 97, y 68
    EXPECT_FALSE(checkmoveblok(L().walls[k], k));
    L().chst.clear();
    L().walls.push_back(wallTile(97, 64));
    EXPECT_FALSE(checkmoveblok(L().walls[k], k));
}

TEST(QueriesCamp, BorderAndObstaclesForHeroAndMouse) {
    GlobalsGuard guard;
    baseBordRec = {0, 0, 1280, 720};
    base.crec = {{600, 300, 100, 100}};
    pl2.spd = 7;
    struct Case {
        const char *what;
        Rectangle crec;
        int64_t direc;
        bool allowed;
    };
    const Case cases[] = {
        {"left edge onto the border's left edge", {7, 100, 32, 40}, dirleft, true},
        {"one pixel past it", {6, 100, 32, 40}, dirleft, false},
        {"top edge onto the border's top edge", {100, 7, 32, 40}, dirup, true},
        {"one pixel past it", {100, 6, 32, 40}, dirup, false},
        {"right edge onto the border's right edge", {1241, 100, 32, 40}, dirright, false},
        {"right edge a pixel inside", {1240, 100, 32, 40}, dirright, true},
        {"bottom edge onto the border's bottom edge", {100, 673, 32, 40}, dirdown, false},
        {"bottom edge a pixel inside", {100, 672, 32, 40}, dirdown, true},
        {"touching a camp obstacle", {561, 320, 32, 40}, dirright, true},
        {"into a camp obstacle", {562, 320, 32, 40}, dirright, false},
    };
    for (const Case &c : cases) {
        pl2.crec = c.crec;
        EXPECT_EQ(checkplayermoveBase(c.direc), c.allowed) << c.what;
    }

    base.mouse.rec = {1270, 100, 10, 10};
    base.mouse.dirX = 0;
    base.mouse.dirY = 0;
    EXPECT_FALSE(checkmovemouse());  // its right edge lies on the border's right edge
    base.mouse.dirX = -1;
    EXPECT_TRUE(checkmovemouse());
    base.mouse.rec = {0, 0, 10, 10};
    base.mouse.dirX = 0;
    EXPECT_TRUE(checkmovemouse());
    base.mouse.rec = {590, 310, 10, 10};
    base.mouse.dirX = 1;
    EXPECT_FALSE(checkmovemouse());
}
