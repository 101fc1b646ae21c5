// The boss level: the change after level 10, the arena and its side rooms, and the boss with
// its kind's values, never one already beaten in this run.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/dungeon_fixture.h"

using namespace game;
using namespace dfix;

namespace {

// Tolerance for coordinates built from block multiples and thirds of sprite sizes, which need not
// land exactly on float values.
bool near(float a, float c) { return std::fabs(a - c) < 1e-3f; }
bool sameRec(Rectangle a, Rectangle c) {
    return near(a.x, c.x) && near(a.y, c.y) && near(a.width, c.width) && near(a.height, c.height);
}
// Used only in failure messages.
std::string str(Rectangle r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}
bool isWhole(float v) { return std::fabs(v - std::round(v)) < 1e-4f; }

// Each test starts from seed 8002, a built world, a fresh run, an empty kill list and no boss
// keys, so the boss drawn depends only on what the test sets.
class Dungeon2Boss : public ::testing::Test {
protected:
    void SetUp() override {
        seedRandom(8002);
        setUpWorld();
        freshRun();
        bosskillist.clear();
        bosskey1 = bosskey2 = bosskey3 = false;
    }
    // Clears the kill list and both boss flags so tests that run later are not left on a boss
    // level.
    void TearDown() override {
        bosskillist.clear();
        bosson = bosslevon = false;
    }

    // An arena of known place for the boss alone.
    static void arenaAt(float x, float y) {
        // Replaces every level with one level whose only room is a 24 by 18 block arena with its
        // top-left corner at (x, y), with no walls or tiles, so makeboss works on this room alone.
        x1scr lev{};
        lev.recs = {Rectangle{x, y, 24 * b, 18 * b}};
        levels = {lev};
    }
};

// Twenty seeds, each building level 10 by the normal transition and then the level after it.
TEST_F(Dungeon2Boss, TheChangeAfterLevelTenBuildsTheBossLevel) {
    for (int s = 0; s < 20; s++) {
        seedRandom(300 + s);
        freshRun();
        levNumDis = 9;
        makelevel();  // level 10
        ASSERT_EQ(levNumDis, 10);
        ASSERT_FALSE(bosson);
        // The music and key flag are set just before the second transition, so the test can see it
        // record the old track, switch to the boss track and clear the flag.
        currentMusic = musicraver;
        bossKeyChanged = true;
        makelevel();

        EXPECT_TRUE(bosson);
        EXPECT_EQ(levNumDis, 0);
        EXPECT_FALSE(bossKeyChanged);
        EXPECT_EQ(currentMusic, musicboss);
        EXPECT_EQ(musicNumPrev, musicraver);
        ASSERT_EQ(levels.size(), 1u);
        const x1scr& L = levels[0];
        ASSERT_EQ(L.enm.size(), 1u);
        EXPECT_EQ(L.enm[0].nm, boss.nm);
        EXPECT_TRUE(sameRec(L.enm[0].rec, boss.rec));
        EXPECT_EQ(L.enm[0].xp, 500);
        EXPECT_GE(bossnum, 1);
        EXPECT_LE(bossnum, 9);
        // The boss is the level's only enemy but is not counted in enNum.
        EXPECT_EQ(L.enNum, 0);
        const Rectangle R0 = L.recs[0];
        // The hero's centre starts two blocks in from the arena's bottom-right corner.
        EXPECT_FLOAT_EQ(pl.cnt.x, R0.x + R0.width - 2 * b);
        EXPECT_FLOAT_EQ(pl.cnt.y, R0.y + R0.height - 2 * b);
        EXPECT_TRUE(L.doors.empty());
        EXPECT_TRUE(L.doornums.empty());
        EXPECT_TRUE(L.inf.empty());
        EXPECT_TRUE(L.dbg.empty());
        EXPECT_TRUE(L.chst.empty());
        EXPECT_TRUE(L.itm.empty());
        EXPECT_TRUE(L.weaps.empty());
        // Only pools and traps may be among the other tiles.
        for (const xtile& t : L.etc)
            EXPECT_TRUE(t.nm == "water" || t.nm == "spiketrap" || t.nm == "flametrap") << t.nm;
    }
}

TEST_F(Dungeon2Boss, ArenaSideRoomsWallsFloorsAndHazards) {
    std::set<size_t> sideCounts;
    std::set<std::string> hazards;
    // 300 seeds, so the ranges below are met across many layouts and the checks after the loop can
    // see variety.
    for (int s = 0; s < 300; s++) {
        seedRandom(5000 + s);
        levels.clear();
        makebosslev();
        ASSERT_EQ(levels.size(), 1u);
        const x1scr& L = levels[0];
        SCOPED_TRACE("seed " + std::to_string(5000 + s));

        // The arena: whole blocks, 17..24 by 12..18, centred on the anchor.
        const Rectangle R0 = L.recs[0];
        ASSERT_TRUE(isWhole(R0.width / b) && isWhole(R0.height / b));
        EXPECT_GE(R0.width, 17 * b);
        EXPECT_LE(R0.width, 24 * b);
        EXPECT_GE(R0.height, 12 * b);
        EXPECT_LE(R0.height, 18 * b);
        EXPECT_TRUE(near(R0.x + R0.width / 2, cnt.x) && near(R0.y + R0.height / 2, cnt.y));
        // The border is the 3840 by 2160 area centred on the anchor, widened by three blocks on
        // every side.
        EXPECT_TRUE(sameRec(bossBordRec, {cnt.x - 1920 - 3 * b, cnt.y - 1080 - 3 * b, 3840 + 6 * b, 2160 + 6 * b}));

        // Side rooms: on one side of the arena, flush, within its span, apart from each other.
        sideCounts.insert(L.recs.size() - 1);
        // The arena plus at most ten side rooms.
        EXPECT_LE(L.recs.size(), 11u);
        for (size_t i = 1; i < L.recs.size(); i++) {
            const Rectangle r = L.recs[i];
            // Each side room must lie flush against one of the arena's four edges; rooms above or
            // below are wider than tall, rooms to the left or right taller than wide.
            const bool above = near(r.y + r.height, R0.y), below = near(r.y, R0.y + R0.height);
            const bool left = near(r.x + r.width, R0.x), right = near(r.x, R0.x + R0.width);
            ASSERT_TRUE(above || below || left || right) << str(r);
            ASSERT_TRUE(isWhole((r.x - R0.x) / b) && isWhole((r.y - R0.y) / b)) << str(r);
            if (above || below) {
                EXPECT_GE(r.width, 5 * b);
                EXPECT_LE(r.width, 8 * b);
                EXPECT_GE(r.height, 3 * b);
                EXPECT_LE(r.height, 7 * b);
                // A room above or below starts inside the arena's span and stops at least one
                // block short of its right edge; rooms on the left or right keep the same rule
                // vertically.
                EXPECT_GE(r.x, R0.x);
                EXPECT_LE(r.x + r.width, R0.x + R0.width - b);
            } else {
                EXPECT_GE(r.width, 3 * b);
                EXPECT_LE(r.width, 7 * b);
                EXPECT_GE(r.height, 5 * b);
                EXPECT_LE(r.height, 8 * b);
                EXPECT_GE(r.y, R0.y);
                EXPECT_LE(r.y + r.height, R0.y + R0.height - b);
            }
            EXPECT_TRUE(checkRecCornersIn(r, bossBordRec));
            // Only earlier side rooms are compared, so each pair is checked once; the arena is
            // skipped because side rooms touch it, and under raylib's test rectangles sharing only
            // an edge do not collide.
            for (size_t j = 1; j < i; j++) EXPECT_FALSE(CheckCollisionRecs(r, L.recs[j])) << i << " " << j;
        }

        // Walls: a ring around every room, never over a room or another wall.
        for (size_t i = 0; i < L.walls.size(); i++) {
            const xtile& w = L.walls[i];
            EXPECT_TRUE(w.solid);
            EXPECT_TRUE(w.fade >= 0.3f && w.fade < 0.9f);
            // Walls may sit flush against rooms and each other, since raylib does not count a
            // shared edge as a collision, but they never overlap.
            for (const Rectangle& r : L.recs) ASSERT_FALSE(CheckCollisionRecs(w.rec, r)) << str(w.rec);
            for (size_t j = 0; j < i; j++) ASSERT_FALSE(CheckCollisionRecs(w.rec, L.walls[j].rec));
        }
        for (const Rectangle& r : L.recs) {
            // Every square of the ring is a wall or lies in some room.
            auto covered = [&L](float x, float y) {
                const Rectangle q{x + 1, y + 1, b - 2, b - 2};
                for (const Rectangle& o : L.recs)
                    if (CheckCollisionRecs(q, o)) return true;
                for (const xtile& w : L.walls)
                    if (CheckCollisionRecs(q, w.rec)) return true;
                return false;
            };
            // Walks the rows just above and below the room, corners included: a room 5 blocks wide
            // probes 7 squares, from r.x − b to r.x + 5b. The half-block slack on the bound keeps
            // float drift from dropping or adding a square.
            for (float x = r.x - b; x < r.x + r.width + b / 2; x += b) {
                ASSERT_TRUE(covered(x, r.y - b));
                ASSERT_TRUE(covered(x, r.y + r.height));
            }
            // The left and right columns cover the room's own height only, since the corner
            // squares were probed with the rows.
            for (float y = r.y; y < r.y + r.height - b / 2; y += b) {
                ASSERT_TRUE(covered(r.x - b, y));
                ASSERT_TRUE(covered(r.x + r.width, y));
            }
        }

        // Floors: one per block of every room.
        float area = 0;
        // Rooms never overlap, so the floor count is their summed area in blocks: a 20 by 15 arena
        // and one 5 by 3 side room need 300 + 15 = 315 floors. lround absorbs float error from the
        // division.
        for (const Rectangle& r : L.recs) area += r.width * r.height / (b * b);
        EXPECT_EQ(L.floors.size(), static_cast<size_t>(std::lround(area)));
        for (const xtile& f : L.floors) EXPECT_TRUE(f.fade >= 0.04f && f.fade < 0.08f);

        // Pools and traps: inside a room, clear of walls, the hero and each other.
        for (size_t i = 0; i < L.etc.size(); i++) {
            const xtile& t = L.etc[i];
            hazards.insert(t.nm);
            ASSERT_TRUE(t.nm == "water" || t.nm == "spiketrap" || t.nm == "flametrap") << t.nm;
            EXPECT_EQ(t.rec.width, b);
            bool inRoom = false;
            // A tile counts as inside when its whole block lies within the bounds of one room.
            for (const Rectangle& r : L.recs)
                inRoom = inRoom || (t.rec.x >= r.x && t.rec.y >= r.y && t.rec.x + b <= r.x + r.width &&
                                    t.rec.y + b <= r.y + r.height);
            EXPECT_TRUE(inRoom) << t.nm << " " << str(t.rec);
            // Compared with the hero's box as it stands after makebosslev.
            EXPECT_FALSE(CheckCollisionRecs(t.rec, pl.rec));
            for (size_t j = 0; j < i; j++) EXPECT_FALSE(CheckCollisionRecs(t.rec, L.etc[j].rec));
            if (t.nm == "flametrap") {
                // A flame trap's second box is 32 high and starts 4.5 pixels below the tile's top.
                EXPECT_TRUE(sameRec(t.rec2, {t.rec.x, t.rec.y + 4.5f, b, 32}));
            }
            if (t.nm == "water") {
                // A pool's second box is a two-block square centred on its tile.
                EXPECT_TRUE(sameRec(t.rec2, {t.rec.x - b / 2, t.rec.y - b / 2, 2 * b, 2 * b}));
            }
        }

        // One decoration in the arena, 2 to 8 flowers, the hero in the arena's corner.
        ASSERT_EQ(L.bgi.size(), 1u);
        const Rectangle d = L.bgi[0].rec;
        // The decoration is square, its side at least two blocks and under four, and horizontally
        // at least half a block inside the arena; 1e-3 allows for float error at the right edge.
        EXPECT_TRUE(d.width >= 2 * b && d.width < 4 * b && d.width == d.height);
        EXPECT_TRUE(d.x >= R0.x + b / 2 && d.x + d.width <= R0.x + R0.width - b / 2 + 1e-3f);
        EXPECT_GE(L.flowers.size(), 2u);
        EXPECT_LE(L.flowers.size(), 8u);
        EXPECT_TRUE(near(pl.cnt.x, R0.x + R0.width - 2 * b) && near(pl.cnt.y, R0.y + R0.height - 2 * b));
        // makebosslev places no enemy; the boss comes from makeboss.
        EXPECT_TRUE(L.enm.empty());
        EXPECT_EQ(L.enNum, 0);
    }
    // Across all seeds each of the three hazard kinds appears at least once.
    EXPECT_EQ(hazards.size(), 3u);
    EXPECT_GT(sideCounts.size(), 3u);
}

TEST_F(Dungeon2Boss, EveryKindWithItsValues) {
    // One row per boss kind: number, name, hit points, sprite side, expected collision box,
    // animation strip, speed, timers and start state.
    struct Row {
        int64_t k;
        const char* nm;
        int64_t hp;
        float s;
        Rectangle crec;
        int strip;  // -1: the idle sheet's first frame
        float spd;
        int32_t atkT, atkT2, idlT, moveChangeT;
        int64_t state;
    };
    // Arena at (1000, 500): every boss stands half a block inside its top-left corner.
    const float X = 1016, Y = 516;
    // Thirds of the 224 and 160 sprite sides; most collision boxes are built from the middle
    // third, e.g. pyro pig's is a t3 square moved 8 pixels down.
    const float t3 = 224.0f / 3, u3 = 160.0f / 3;
    const Row rows[] = {
        {1, "iceman", 50, 224, {X + t3 - 8, Y + t3, t3 + 16, t3 + 16}, -1, 2, 0, 30, 120, 0, 0},
        {2, "mr frisbee", 50, 256, {X + 256.0f / 3, Y + 256.0f / 3, 256.0f / 3, 256.0f / 3}, 110, 3, 0, 0, 60, 0, 0},
        {3, "spinna", 30, 112, {X + 28, Y, 56, 112}, 118, 7, 0, 0, 0, 60, 0},
        {4, "spzman", 55, 160, {X + u3, Y + 80 - 12, u3, 80}, 124, 2, 0, 0, 0, 60, 0},
        {5, "pyro pig", 35, 224, {X + t3, Y + t3 + 8, t3, t3}, 133, 4, 240, 0, 0, 60, 0},
        {6, "zombo", 40, 160, {X + u3, Y + u3 + 8, u3, u3}, 138, 1, 120, 60, 0, 0, 0},
        {7, "batty", 60, 192, {X + 64, Y + 64, 64, 64}, 145, 2, 0, 0, 0, 60, 0},
        {8, "mushee", 50, 160, {X + u3, Y + u3, u3, u3}, 148, 2, 0, 0, 0, 120, 1},
        {9, "rollo", 20, 64, {X, Y, 64, 64}, 153, 3, 0, 0, 0, 120, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nm);
        for (int rep = 0; rep < 20; rep++) {
            arenaAt(1000, 500);
            bosskillist.clear();
            // Listing every other kind as beaten leaves kind k the only choice, so makeboss must
            // pick it on all 20 repeats.
            for (int64_t o = 1; o <= 9; o++)
                if (o != r.k) bosskillist.push_back(o);  // only kind k is left
            makeboss();
            ASSERT_EQ(bossnum, r.k);
            ASSERT_EQ(levels[0].enm.size(), 1u);
            const xenm& e = levels[0].enm[0];
            EXPECT_EQ(levels[0].enNum, 0);
            EXPECT_EQ(e.nm, r.nm);
            EXPECT_EQ(boss.nm, r.nm);
            EXPECT_TRUE(sameRec(boss.rec, e.rec));
            EXPECT_EQ(e.xp, 500);
            EXPECT_EQ(e.hpmax, r.hp);
            EXPECT_EQ(e.hp, r.hp);
            EXPECT_TRUE(sameRec(e.rec, {X, Y, r.s, r.s})) << str(e.rec);
            EXPECT_TRUE(near(e.cnt.x, X + r.s / 2) && near(e.cnt.y, Y + r.s / 2));
            EXPECT_TRUE(sameRec(e.crec, r.crec)) << str(e.crec);
            // Strip -1 expects the first 256-pixel frame of the idle sheet; other rows index the
            // shared anm table.
            const Rectangle img = r.strip < 0 ? Rectangle{0, 0, 256, 256} : anm[static_cast<size_t>(r.strip)].rec;
            EXPECT_TRUE(sameRec(e.img, img)) << str(e.img);
            EXPECT_EQ(e.spd, r.spd);
            EXPECT_EQ(e.atkT, r.atkT);
            EXPECT_EQ(e.atkT2, r.atkT2);
            EXPECT_EQ(e.idlT, r.idlT);
            EXPECT_EQ(e.moveChangeT, r.moveChangeT);
            EXPECT_EQ(e.state, r.state);
            EXPECT_FALSE(e.off || e.idl || e.fly || e.nodmg);
            // Start motion.
            switch (r.k) {
                // Iceman and spzman start still.
                case 1: case 4:
                    EXPECT_EQ(e.dirX, 0);
                    EXPECT_EQ(e.dirY, 0);
                    break;
                case 2:
                    // Kind 2 starts with a horizontal speed of magnitude over 1 and under 3, a
                    // small vertical drift, and a contact area one block wider than its collision
                    // box on every side.
                    EXPECT_TRUE(std::fabs(e.dirX) > 1 && e.dirX >= -3 && e.dirX < 3) << e.dirX;
                    EXPECT_TRUE(e.dirY >= -1 && e.dirY < 1);
                    EXPECT_TRUE(sameRec(e.carec, {e.crec.x - b, e.crec.y - b, e.crec.width + 2 * b,
                                                  e.crec.height + 2 * b}));
                    break;
                case 3:
                    EXPECT_EQ(e.dirX, 0);
                    // Kind 3 moves only vertically, either not at all or at 7, its full speed.
                    EXPECT_TRUE(e.dirY == 0 || e.dirY == 7) << e.dirY;
                    break;
                case 9:
                    // Kind 9 must also move faster than 1.5 on at least one axis, then meets the
                    // same range checks as the other kinds.
                    EXPECT_TRUE(std::fabs(e.dirX) > 1.5f || std::fabs(e.dirY) > 1.5f);
                    [[fallthrough]];
                default:
                    EXPECT_TRUE(e.dirX >= -r.spd && e.dirX < r.spd);
                    EXPECT_TRUE(e.dirY >= -r.spd && e.dirY < r.spd);
            }
            // Only kind 2 gets a contact area; every other boss leaves it zero.
            if (r.k != 2) {
                EXPECT_TRUE(sameRec(e.carec, {0, 0, 0, 0}));
            }
            if (r.k == 1) {
                const xanim* strips[4] = {&e.walkL, &e.walkR, &e.atk, &e.idlA};
                // Each count is the frames on its sheet less one: a 20 × 256 wide sheet gives 19,
                // a 24 × 256 sheet gives 23.
                const float frames[4] = {19, 19, 23, 19};
                for (int i = 0; i < 4; i++) {
                    EXPECT_EQ(strips[i]->frames, frames[i]);
                    EXPECT_EQ(strips[i]->W, 256);
                    EXPECT_EQ(strips[i]->X, 0);
                    EXPECT_EQ(strips[i]->H, 0);
                    EXPECT_EQ(strips[i]->YT, 0);
                    EXPECT_TRUE(sameRec(strips[i]->rec, {0, 0, 256, 256}));
                }
            } else {
                // Bosses other than the iceman leave their walk and idle strips empty.
                EXPECT_EQ(e.walkL.frames, 0);
                EXPECT_EQ(e.idlA.W, 0);
            }
        }
    }
}

TEST_F(Dungeon2Boss, NeverABossAlreadyBeatenInThisRun) {
    // With three kinds beaten, 1000 draws must hit each of the six others more than 100 times, so
    // the choice is spread over all of them rather than fixed.
    bosskillist = {1, 4, 7};
    std::map<int64_t, int> seen;
    for (int i = 0; i < 1000; i++) {
        // A 24 by 18 block arena offset by half of each, so it is centred on the anchor.
        arenaAt(cnt.x - 12 * b, cnt.y - 9 * b);
        makeboss();
        ASSERT_TRUE(bossnum == 2 || bossnum == 3 || bossnum == 5 || bossnum == 6 || bossnum == 8 || bossnum == 9)
            << bossnum;
        seen[bossnum]++;
        ASSERT_EQ(levels[0].enm.size(), 1u);
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [k, n] : seen) EXPECT_GT(n, 100) << "kind " << k;  // about 167 each

    // The first boss of a run may be any kind, those beaten in earlier runs included.
    bosskillist.clear();
    std::set<int64_t> all;
    for (int i = 0; i < 300; i++) {
        arenaAt(cnt.x - 12 * b, cnt.y - 9 * b);
        makeboss();
        all.insert(bossnum);
    }
    EXPECT_EQ(all.size(), 9u);

    // A list naming every kind cannot happen in a run; the boss is still made, of some kind.
    bosskillist = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    arenaAt(cnt.x - 12 * b, cnt.y - 9 * b);
    makeboss();
    EXPECT_GE(bossnum, 1);
    EXPECT_LE(bossnum, 9);
    EXPECT_EQ(levels[0].enm.size(), 1u);
}

TEST_F(Dungeon2Boss, TheIcemanLoadsItsFourSheetsAfreshEachTime) {
    // Every kind but the iceman is listed as beaten, so kind 1 is drawn.
    bosskillist = {2, 3, 4, 5, 6, 7, 8, 9};
    arenaAt(1000, 500);
    makeboss();
    ASSERT_EQ(bossnum, 1);
    // The true sizes of the sheets: one row of 256-pixel frames.
    EXPECT_EQ(bossWALKL.width, 20 * 256);
    EXPECT_EQ(bossWALKR.width, 20 * 256);
    EXPECT_EQ(bossATK.width, 24 * 256);
    EXPECT_EQ(bossIDL.width, 20 * 256);
    for (const Texture2D* t : {&bossWALKL, &bossWALKR, &bossATK, &bossIDL}) EXPECT_EQ(t->height, 256);
    // Four different texture ids show the four sheets are separate textures.
    const std::set<unsigned> first = {bossWALKL.id, bossWALKR.id, bossATK.id, bossIDL.id};
    EXPECT_EQ(first.size(), 4u);

    arenaAt(1000, 500);
    makeboss();
    const std::set<unsigned> second = {bossWALKL.id, bossWALKR.id, bossATK.id, bossIDL.id};
    EXPECT_EQ(second.size(), 4u);
    // A second makeboss for the same kind must give four new ids, none from the first call.
    for (unsigned id : second) EXPECT_EQ(first.count(id), 0u) << "sheet not loaded again";
    EXPECT_EQ(bossIDL.width, 20 * 256);
}

}  // namespace
