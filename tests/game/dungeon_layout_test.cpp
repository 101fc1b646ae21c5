// Numbered levels built by the real transition over many seeds: room tree, doors, walls, tiles,
// stairs, reachability, chest and hidden items; and the degenerate layouts a test can force.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/dungeon_fixture.h"

using namespace game;
using namespace dfix;

namespace {

// The catalogue numbers (listNum) that levelFaults accepts in a chest's first slot. A chest whose
// slot 0 holds any other item counts as a fault.
const std::set<int64_t> kChestFirst = {48, 19, 21, 80, 97, 102, 0,  3,   17,  14,  73, 64, 70, 86, 95,
                                       99, 113, 114, 101, 100, 52, 79, 94, 91, 37, 46, 115, 118, 58, 33};

// A wall tile with either direction component nonzero counts as a moving block. Such blocks may
// lie off the grid, and the reachability fill never treats them as walls.
bool isMoving(const xtile& w) { return w.dirX != 0 || w.dirY != 0; }

// Cells of room 0's block grid overlapped (by a positive area) by rec.
struct Grid {
    // Grid origin, set to room 0's top-left corner. Cell (0,0) is room 0's first block, and cells
    // left of it or above it have negative indices.
    float ox = 0, oy = 0;
    // i0 and j0 are the lowest column and row stored; ni and nj are the window's size in cells.
    // Any cell outside this window is refused by in() and never stored.
    int64_t i0 = 0, j0 = 0, ni = 0, nj = 0;
    // Flat per-cell flags, row by row, addressed through idx.
    std::vector<char> floor, blocked;

    // Row-major index relative to the window's corner, valid only for cells that in() accepts.
    // Example: with i0 = -2, j0 = -1 and ni = 10, cell (3,0) maps to (0+1)*10 + (3+2) = 15.
    int64_t idx(int64_t i, int64_t j) const { return (j - j0) * ni + (i - i0); }
    bool in(int64_t i, int64_t j) const { return i >= i0 && j >= j0 && i < i0 + ni && j < j0 + nj; }
    template <typename F>
    void cells(Rectangle r, F f) const {
        // Floor of the left edge and ceil of the right edge give the half-open column range [a,c).
        // A rectangle on grid lines covers exactly its blocks: x = ox+b with width 2b gives
        // columns 1 and 2. A rectangle at ox+b/2 with width b gives columns 0 and 1, both touched
        // in part.
        const int64_t a = static_cast<int64_t>(std::floor((r.x - ox) / b));
        const int64_t c = static_cast<int64_t>(std::ceil((r.x + r.width - ox) / b));
        const int64_t d = static_cast<int64_t>(std::floor((r.y - oy) / b));
        const int64_t e = static_cast<int64_t>(std::ceil((r.y + r.height - oy) / b));
        // f runs only for covered cells inside the stored window; the rest of the rectangle is
        // skipped silently.
        for (int64_t j = d; j < e; j++)
            for (int64_t i = a; i < c; i++)
                if (in(i, j)) f(i, j);
    }
};

// Everything a numbered level promises; returns what it breaks (empty when sound).
std::vector<std::string> levelFaults(const x1scr& lev) {
    // Every fault is gathered instead of stopping at the first, so the caller can count each kind
    // over many seeds.
    std::vector<std::string> bad;
    auto fail = [&bad](const std::string& s) { bad.push_back(s); };
    const size_t n = lev.recs.size();
    // Every later check indexes recs[0], so nothing else can be judged without a room.
    if (n == 0) return {"no rooms"};
    // The checks below index inf and dbg by room number, so each needs exactly one entry per room.
    if (lev.inf.size() != n || lev.dbg.size() != n) fail("inf/dbg not parallel to recs");
    // Room 0 has no door; each later room brings one door, and doornums names the room that door
    // leads into.
    if (lev.doors.size() != n - 1 || lev.doornums.size() != n - 1) fail("not one door per added room");
    const Rectangle room0 = lev.recs[0];
    if (std::fabs(room0.x + room0.width / 2 - cnt.x) > 1e-3f || std::fabs(room0.y + room0.height / 2 - cnt.y) > 1e-3f)
        fail("room 0 not centred on cnt");

    // Rooms: apart, inside the level area, attached to an earlier room along two blocks or more
    // with their door on that stretch.
    for (size_t i = 0; i < n; i++) {
        const Rectangle r = lev.recs[i];
        if (!checkRecCornersIn(r, inRec)) fail("room " + std::to_string(i) + " outside inRec");
        // Room edges must lie a whole number of blocks from room 0's corner.
        if (!onGrid(r.x, room0.x) || !onGrid(r.y, room0.y)) fail("room off the grid");
        for (size_t j = i + 1; j < n; j++)
            if (CheckCollisionRecs(r, lev.recs[j])) fail("rooms overlap");
        if (i == 0) continue;
        // conecRoom is the parent. It must be an earlier room, so the rooms form a tree grown
        // outward from room 0.
        const int64_t p = lev.dbg[i].conecRoom;
        if (p < 0 || static_cast<size_t>(p) >= i) {
            fail("bad parent");
            continue;
        }
        const Rectangle q = lev.recs[static_cast<size_t>(p)];
        // side says where the room hangs off its parent. With dirup the room lies above, and its
        // bottom edge equals the parent's top edge.
        const int64_t side = lev.dbg[i].side;
        float shared = 0;
        bool touching = false;
        // Exact float equality works here only because every edge lies on the block grid. Example:
        // a room spanning x 4b to 9b above a parent spanning 0 to 6b shares (6b-4b)/b = 2 blocks.
        if (side == dirup || side == dirdown) {
            touching = side == dirup ? r.y + r.height == q.y : q.y + q.height == r.y;
            shared = sharedBlocks(r.x, r.x + r.width, q.x, q.x + q.width);
        } else {
            touching = side == dirleft ? r.x + r.width == q.x : q.x + q.width == r.x;
            shared = sharedBlocks(r.y, r.y + r.height, q.y, q.y + q.height);
        }
        if (!touching) fail("room not on its parent's side");
        if (shared < 2) fail("room shares fewer than two blocks with its parent");
        // Its door: through the shared wall, within the shared stretch.
        size_t d = 0;
        while (d < lev.doornums.size() && lev.doornums[d] != static_cast<int64_t>(i)) d++;
        // No entry in doornums names this room, so its door checks are skipped.
        if (d == lev.doornums.size()) {
            fail("room without a door");
            continue;
        }
        const Rectangle dr = lev.doors[d];
        // The door must overlap both rooms, so it crosses the wall they share.
        if (!CheckCollisionRecs(dr, r) || !CheckCollisionRecs(dr, q)) fail("door does not join its rooms");
        if (side == dirup || side == dirdown) {
            if (dr.x < std::max(r.x, q.x) || dr.x + dr.width > std::min(r.x + r.width, q.x + q.width))
                fail("door off the shared stretch");
        } else if (dr.y < std::max(r.y, q.y) || dr.y + dr.height > std::min(r.y + r.height, q.y + q.height)) {
            fail("door off the shared stretch");
        }
    }

    // Tiles: floors fill the rooms on room 0's grid; ring walls sit on it too, only inner blocks
    // (big rooms) and moving blocks lie anywhere.
    float area = 0;
    // Area in blocks, with one floor tile expected per block. A 5 by 5 room 0 plus a 4 by 3 room
    // needs exactly 37 floors.
    for (const Rectangle& r : lev.recs) area += (r.width / b) * (r.height / b);
    if (static_cast<float>(lev.floors.size()) != area) fail("floor count differs from the rooms' area");
    for (const xtile& f : lev.floors)
        if (!onGrid(f.rec.x, room0.x) || !onGrid(f.rec.y, room0.y)) fail("floor tile off the grid");
    for (const xtile& w : lev.walls) {
        // Moving blocks and on-grid walls are accepted at once; any other wall must lie wholly
        // inside a room of at least 9 by 9 blocks.
        if (isMoving(w) || (onGrid(w.rec.x, room0.x) && onGrid(w.rec.y, room0.y))) continue;
        bool inBigRoom = false;
        // The loop starts at 1, so room 0 never counts as a big room.
        for (size_t i = 1; i < n && !inBigRoom; i++) {
            const Rectangle r = lev.recs[i];
            inBigRoom = lev.inf[i].numW > 8 && lev.inf[i].numH > 8 && w.rec.x >= r.x && w.rec.y >= r.y &&
                        w.rec.x + w.rec.width <= r.x + r.width && w.rec.y + w.rec.height <= r.y + r.height;
        }
        if (!inBigRoom) fail("wall off the grid outside a big room");
    }
    // Walls are sorted by x, and each wall is tested only against later walls whose left edge is
    // less than a block to its right. This keeps the overlap search far below all pairs.
    std::vector<size_t> order(lev.walls.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = i;
    std::sort(order.begin(), order.end(), [&lev](size_t a, size_t c) { return lev.walls[a].rec.x < lev.walls[c].rec.x; });
    for (size_t a = 0; a < order.size(); a++)
        for (size_t c = a + 1; c < order.size() && lev.walls[order[c]].rec.x < lev.walls[order[a]].rec.x + b; c++)
            if (CheckCollisionRecs(lev.walls[order[a]].rec, lev.walls[order[c]].rec)) fail("walls overlap");
    // No wall tile may touch any doorway.
    for (const xtile& w : lev.walls)
        for (const Rectangle& d : lev.doors)
            if (CheckCollisionRecs(w.rec, d)) fail("wall in a doorway");

    // Stairs: one, at the centre of a room other than room 0.
    std::vector<Rectangle> stairs;
    int64_t teleporters = 0, switches = 0;
    for (const xtile& t : lev.etc) {
        if (t.nm == "stairs") stairs.push_back(t.rec);
        if (t.nm == "teleporter") {
            teleporters++;
            if (CheckCollisionRecs(t.rec, room0)) fail("teleporter in room 0");
        }
        if (t.nm == "switch") {
            switches++;
            // t.room indexes recs. A switch must keep 1.5 blocks from every edge of the room it
            // belongs to.
            const Rectangle r = lev.recs[static_cast<size_t>(t.room)];
            if (t.rec.x < r.x + 1.5f * b || t.rec.y < r.y + 1.5f * b || t.rec.x + t.rec.width > r.x + r.width - 1.5f * b ||
                t.rec.y + t.rec.height > r.y + r.height - 1.5f * b)
                fail("switch nearer than 1.5 blocks to its room's edge");
            // numType 4 goes with a re-arm time of exactly 30 seconds (fps * 30), and every other
            // kind with a different T; kinds run from 1 to 6.
            if ((t.numType == 4) != (t.T == fps * 30) || t.numType < 1 || t.numType > 6) fail("switch kind or re-arm");
        }
    }
    if (teleporters > 1) fail("more than one teleporter");
    if (switches < 1 || switches > 4) fail("switch count " + std::to_string(switches));
    // The comma operator records the fault and returns at once, because the checks below read
    // stairs[0].
    if (stairs.size() != 1) return bad.push_back("stairs count " + std::to_string(stairs.size())), bad;
    // exitRoomNum is the global the build sets. A stairs tile's corner half a block before the
    // room's centre means a one-block tile centred in that room.
    const Rectangle ex = lev.recs[static_cast<size_t>(exitRoomNum)];
    if (exitRoomNum == 0 || stairs[0].x != ex.x + ex.width / 2 - b / 2 || stairs[0].y != ex.y + ex.height / 2 - b / 2)
        fail("stairs not at the centre of a room other than room 0");

    // Chest and its slots.
    if (lev.chst.size() > 1) fail("more than one chest");
    for (const xchst& c : lev.chst) {
        // Two to four slots, with exactly one item entry per slot.
        if (c.slots < 2 || c.slots > 4 || static_cast<int64_t>(c.itm.size()) != c.slots) fail("chest slots");
        if (c.itm.empty() || !kChestFirst.count(c.itm[0].listNum) || !c.itm[0].noChestMove) fail("chest slot 0");
        // Slot 1 is either empty or holds the teleporter crystal, which must also be fixed in the
        // chest.
        if (c.itm.size() > 1 && !c.itm[1].nm.empty() && (c.itm[1].nm != "teleporter crystal" || !c.itm[1].noChestMove))
            fail("chest slot 1");
        for (size_t s = 2; s < c.itm.size(); s++)
            if (!c.itm[s].nm.empty()) fail("chest slot 2 or 3 filled");
    }

    // Hidden items, mushrooms and scroll materials.
    std::set<std::string> hideable;
    // Hidden items may only take names from the invisItm pool.
    for (const xitm& it : invisItm) hideable.insert(it.nm);
    int64_t hidden = 0;
    for (const xitm& it : lev.itm) {
        if (it.invis) {
            hidden++;
            if (!hideable.count(it.nm)) fail("hidden item not from the hidden pool: " + it.nm);
            if (CheckCollisionRecs(it.rec, pl.rec)) fail("hidden item on the hero");
            for (const xtile& w : lev.walls)
                if (CheckCollisionRecs(it.rec, w.rec)) fail("hidden item on a wall");
            for (const xtile& t : lev.etc)
                if (t.nm != "rock" && t.nm != "stairs" && CheckCollisionRecs(it.rec, t.rec)) fail("hidden item on an object tile");
        } else if (it.listNum < 105 || it.listNum > 112 || !it.notquick) {
            fail("unexpected floor item " + it.nm);
        }
    }
    if (hidden < 1 || hidden > 3) fail("hidden items " + std::to_string(hidden));

    // Decorations: wall pieces hang inside one of their room's walls, reaching 2 px into it,
    // clear of doorways and of each other; one floor piece per room at most; 5 to 10 flowers.
    auto near = [](float a, float c) { return std::fabs(a - c) < 1e-3f; };
    // Checks that a square decoration of side s sits inside a wall of some room, at least a
    // quarter block from that wall's ends. On the top wall it sits 2 px above r.y whatever its
    // rotation; on the other walls the rotation must be 90, 180 or 270. Example: with r.y = 100 a
    // top piece has rec.y = 98.
    auto hung = [&](const xbgi& d) {
        const float s = d.rec.width;
        for (const Rectangle& r : lev.recs) {
            const bool alongX = d.rec.x >= r.x + b / 4 - 1e-3f && d.rec.x + s <= r.x + r.width - b / 4 + 1e-3f;
            const bool alongY = d.rec.y >= r.y + b / 4 - 1e-3f && d.rec.y + s <= r.y + r.height - b / 4 + 1e-3f;
            if (alongX && near(d.rec.y, r.y - 2)) return true;
            if (alongY && near(d.rec.x, r.x + r.width - s + 2) && d.ro == 90) return true;
            if (alongX && near(d.rec.y, r.y + r.height - s + 2) && d.ro == 180) return true;
            if (alongY && near(d.rec.x, r.x - 2) && d.ro == 270) return true;
        }
        return false;
    };
    for (size_t i = 0; i < lev.bgi2.size(); i++) {
        const xbgi& d = lev.bgi2[i];
        // Sides must be square, at least 5/8 of a block and less than 1 3/8 blocks.
        if (d.rec.width != d.rec.height || d.rec.width < 5 * b / 8 || d.rec.width >= b + 3 * b / 8 || !hung(d))
            fail("wall decoration not hung inside a wall");
        for (const Rectangle& dr : lev.doors)
            if (CheckCollisionRecs(d.rec, dr)) fail("wall decoration in a doorway");
        for (size_t j = 0; j < i; j++)
            if (CheckCollisionRecs(d.rec, lev.bgi2[j].rec)) fail("wall decorations overlap");
    }
    if (lev.bgi2.size() > 4 * n) fail("more than four wall decorations per room");
    if (lev.bgi.size() > n) fail("more than one floor decoration per room");
    if (lev.flowers.size() < 5 || lev.flowers.size() > 10) fail("flower count " + std::to_string(lev.flowers.size()));

    // Reachability on room 0's grid: a cell is open when it is floor and no fixed wall or chest's
    // solid part covers any of it. Moving blocks move on, crates can be pushed or broken.
    Grid g;
    g.ox = room0.x;
    g.oy = room0.y;
    // The window starts one cell left of and above the level area and is Wbloks+3 by Hbloks+3
    // cells, leaving a margin around inRec.
    g.i0 = static_cast<int64_t>(std::floor((inRec.x - g.ox) / b)) - 1;
    g.j0 = static_cast<int64_t>(std::floor((inRec.y - g.oy) / b)) - 1;
    g.ni = Wbloks + 3;
    g.nj = Hbloks + 3;
    g.floor.assign(static_cast<size_t>(g.ni * g.nj), 0);
    g.blocked.assign(g.floor.size(), 0);
    // A cell counts as floor or as blocked when any positive area of a tile covers it. One fixed
    // wall or chest part touching a cell closes the whole cell.
    for (const xtile& f : lev.floors) g.cells(f.rec, [&g](int64_t i, int64_t j) { g.floor[static_cast<size_t>(g.idx(i, j))] = 1; });
    for (const xtile& w : lev.walls)
        if (!isMoving(w)) g.cells(w.rec, [&g](int64_t i, int64_t j) { g.blocked[static_cast<size_t>(g.idx(i, j))] = 1; });
    for (const xchst& c : lev.chst) g.cells(c.crec, [&g](int64_t i, int64_t j) { g.blocked[static_cast<size_t>(g.idx(i, j))] = 1; });
    // Depth-first flood fill with an explicit stack, seeded from every open cell under the hero's
    // rectangle.
    std::vector<char> seen(g.floor.size(), 0);
    std::vector<std::pair<int64_t, int64_t>> todo;
    g.cells(pl.rec, [&](int64_t i, int64_t j) {
        const size_t k = static_cast<size_t>(g.idx(i, j));
        if (g.floor[k] && !g.blocked[k] && !seen[k]) seen[k] = 1, todo.push_back({i, j});
    });
    if (todo.empty()) fail("the hero's cell is closed");
    while (!todo.empty()) {
        auto [i, j] = todo.back();
        todo.pop_back();
        // Only four-way steps, so diagonal gaps between walls do not connect.
        const int64_t di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
        for (int k = 0; k < 4; k++) {
            const int64_t a = i + di[k], c = j + dj[k];
            if (!g.in(a, c)) continue;
            const size_t q = static_cast<size_t>(g.idx(a, c));
            if (g.floor[q] && !g.blocked[q] && !seen[q]) seen[q] = 1, todo.push_back({a, c});
        }
    }
    // A target counts as reached when any cell it touches was visited. The stairs are not walls,
    // so their cells can be visited.
    auto reached = [&](Rectangle r) {
        bool any = false;
        g.cells(r, [&](int64_t i, int64_t j) { any = any || seen[static_cast<size_t>(g.idx(i, j))]; });
        return any;
    };
    if (!reached(stairs[0])) fail("stairs out of reach");
    for (const xchst& c : lev.chst)
        if (!reached(c.rec)) fail("chest out of reach");
    return bad;
}

class DungeonLevels : public ::testing::Test {
  protected:
    // The world is set up once for the whole suite; each test then resets the run state.
    static void SetUpTestSuite() { setUpWorld(); }
    void SetUp() override { freshRun(); }
};

TEST_F(DungeonLevels, LevelsOneToTenKeepTheirPromisesOverManySeeds) {
    int64_t faulty = 0, levelsBuilt = 0, withChest = 0, withTeleporter = 0;
    std::map<std::string, int64_t> faults;
    std::string firstFault;
    for (uint64_t seed = 1; seed <= 1000; seed++) {
        seedRandom(seed);
        freshRun();
        // Each seed builds one of the levels 1 to 10, coming from the one before it.
        const int64_t level = static_cast<int64_t>(seed % 10) + 1;
        // Starting one level below makes makelevel advance to `level`, which the assertion right
        // after checks.
        levNumDis = level - 1;
        pl.cnt = cnt;
        makelevel();
        ASSERT_EQ(levNumDis, level);
        ASSERT_EQ(levels.size(), 1u);
        const x1scr& lev = levels[0];
        levelsBuilt++;
        withChest += lev.chst.empty() ? 0 : 1;
        for (const xtile& t : lev.etc) withTeleporter += t.nm == "teleporter" ? 1 : 0;
        const std::vector<std::string> bad = levelFaults(lev);
        if (bad.empty()) continue;
        faulty++;
        for (const std::string& s : bad) {
            // Only the first seed that shows each kind of fault is reported, next to the count for
            // every kind.
            if (!faults.count(s)) firstFault += "\n  first: seed " + std::to_string(seed) + ": " + s;
            faults[s]++;
        }
    }
    std::ostringstream all;
    for (const auto& [what, count] : faults) all << "\n  " << count << " x " << what;
    EXPECT_EQ(faulty, 0) << firstFault << all.str();
    // The chest and the teleporter find a place on almost every level.
    EXPECT_GT(withChest, levelsBuilt * 99 / 100);
    EXPECT_GT(withTeleporter, levelsBuilt * 9 / 10);
}

// Room 0 alone: every builder copes; no teleporter, no stairs, nothing drawn from an empty range.
TEST_F(DungeonLevels, RoomZeroAloneBuildsWithoutTeleporterOrStairs) {
    for (uint64_t seed = 1; seed <= 50; seed++) {
        seedRandom(seed);
        x1scr lev{};
        // A 5 by 5 room centred on cnt, with no other rooms and no doors.
        lev.recs.push_back(Rectangle{cnt.x - 5 * b / 2, cnt.y - 5 * b / 2, 5 * b, 5 * b});
        xinf inf0{};
        inf0.vis = true;
        lev.inf.push_back(inf0);
        lev.dbg.push_back(xdbg{});
        makeleveltiles(lev);
        makeinnerbloksetc(lev);
        makeswitches(lev);
        makechest(lev);
        makeitems(lev);
        cleardoorblocks(lev);
        for (const xtile& t : lev.etc) EXPECT_NE(t.nm, "teleporter");
        levels.assign(1, lev);
        makebgi();
        makerocks();
        makemushroomsink();
        // makeexit finds no room other than room 0, so it must return false and add no tile.
        const size_t before = levels[0].etc.size();
        EXPECT_FALSE(makeexit());
        EXPECT_EQ(levels[0].etc.size(), before);
        EXPECT_EQ(levels[0].floors.size(), 25u);
        size_t fixedWalls = 0;
        for (const xtile& w : levels[0].walls) fixedWalls += isMoving(w) ? 0 : 1;
        EXPECT_EQ(fixedWalls, 24u);  // the ring of a 5 by 5 room
    }
}

// Inner-block patterns only in rooms of at least 9 by 9 blocks.
TEST_F(DungeonLevels, InnerBlocksOnlyInRoomsOfNineByNine) {
    struct Case {
        int64_t w, h;
        bool blocks;
    };
    const Case cases[] = {{9, 9, true}, {14, 12, true}, {8, 9, false}, {9, 8, false}, {5, 14, false}};
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 20; seed++) {
            seedRandom(seed);
            x1scr lev{};
            const Rectangle room0{cnt.x - 5 * b / 2, cnt.y - 5 * b / 2, 5 * b, 5 * b};
            // The tested room hangs off room 0's right side, sharing its top edge, as xdbg{0,
            // dirright} records below.
            const Rectangle room{room0.x + room0.width, room0.y, static_cast<float>(c.w) * b, static_cast<float>(c.h) * b};
            lev.recs = {room0, room};
            xinf inf0{};
            inf0.vis = true;
            xinf inf1{};
            inf1.num = 1;
            inf1.numW = c.w;
            inf1.numH = c.h;
            lev.inf = {inf0, inf1};
            lev.dbg = {xdbg{}, xdbg{0, dirright}};
            makeleveltiles(lev);
            makeinnerbloksetc(lev);
            int64_t inside = 0;
            for (const xtile& w : lev.walls)
                // Room 0's ring stands in the room's first column; inner blocks lie further in.
                if (!isMoving(w) && CheckCollisionRecs(w.rec, room) && w.rec.x > room.x + 1) inside++;
            EXPECT_EQ(inside > 0, c.blocks) << c.w << " by " << c.h << " seed " << seed;
            // Up to four inner blocks per room.
            EXPECT_LE(inside, 4);
        }
    }
}

// From level 4 on a third of the levels get the weapon crate beside the hero; never before.
TEST_F(DungeonLevels, WeaponCrateFromLevelFour) {
    int64_t early = 0, late = 0, crates = 0;
    for (uint64_t seed = 1; seed <= 300; seed++) {
        seedRandom(seed);
        freshRun();
        const int64_t level = static_cast<int64_t>(seed % 10) + 1;
        levNumDis = level - 1;
        pl.cnt = cnt;
        // Called after the hero is moved to the anchor and before the level is built.
        upplayerrec();
        makelevel();
        const xweapcrate& wc = levels[0].weapcrate;
        if (level <= 3) {
            early++;
            EXPECT_FALSE(wc.on) << "level " << level;
            continue;
        }
        late++;
        if (!wc.on) continue;
        crates++;
        EXPECT_GE(wc.weapnum, 1);
        EXPECT_LT(wc.weapnum, static_cast<int64_t>(weap.size()));
        // The crate is 20 wider and taller than the hero, and its solid part is inset 8 at top and
        // bottom.
        EXPECT_EQ(wc.i.rec.width, pl.rec.width + 20);
        EXPECT_EQ(wc.i.rec.height, pl.rec.height + 20);
        EXPECT_FALSE(CheckCollisionRecs(wc.i.rec, pl.rec));
        EXPECT_TRUE(checkRecWalls(wc.i.rec));
        EXPECT_EQ(wc.i.crec.x, wc.i.rec.x);
        EXPECT_EQ(wc.i.crec.y, wc.i.rec.y + 8);
        EXPECT_EQ(wc.i.crec.height, wc.i.rec.height - 16);
        // Its image is the atlas entry etc[179].
        EXPECT_EQ(wc.i.img.x, etc[179].x);
        EXPECT_EQ(wc.i.img.y, etc[179].y);
    }
    EXPECT_GT(early, 0);
    // Seeds 1 to 300 give 210 levels from 4 to 10, so the crate count must lie strictly between 42
    // and 105.
    EXPECT_GT(crates, late / 5);  // about a third
    EXPECT_LT(crates, late / 2);
}

// No free floor at all: the chest and the hidden items give up instead of searching forever.
TEST_F(DungeonLevels, NoFreeFloorLeavesNoChestAndNoHiddenItems) {
    seedRandom(7);
    x1scr lev{};
    lev.recs.push_back(Rectangle{cnt.x - 5 * b / 2, cnt.y - 5 * b / 2, 5 * b, 5 * b});
    lev.inf.push_back(xinf{});
    lev.dbg.push_back(xdbg{});
    makeleveltiles(lev);
    for (const xtile& f : lev.floors) {
        // Each floor tile is copied as a wall, so no cell is left free.
        xtile w = f;  // a block on every floor tile
        lev.walls.push_back(w);
    }
    // A preset value that makechest must leave untouched when it finds no place.
    chestRoomNum = 77;
    makechest(lev);
    makeitems(lev);
    EXPECT_TRUE(lev.chst.empty());
    EXPECT_EQ(chestRoomNum, 77);  // keeps the old value when no place was found
    EXPECT_TRUE(lev.itm.empty());
}

TEST_F(DungeonLevels, DoorLiesOnTheSharedStretchOfEverySide) {
    seedRandom(3);
    const Rectangle parent{0, 0, 6 * b, 6 * b};
    struct Case {
        int64_t side;
        Rectangle room;
        // Each expected door is three blocks deep: one block inside the parent and two inside the
        // room, across their shared wall.
        Rectangle door;  // expected, or one of two when the stretch allows it
    };
    // A stretch of exactly two blocks leaves one place for the door.
    const Case cases[] = {
        {dirup, {4 * b, -5 * b, 5 * b, 5 * b}, {4 * b, -2 * b, 2 * b, 3 * b}},
        {dirdown, {-3 * b, 6 * b, 5 * b, 5 * b}, {0, 5 * b, 2 * b, 3 * b}},
        {dirright, {6 * b, 4 * b, 5 * b, 5 * b}, {5 * b, 4 * b, 3 * b, 2 * b}},
        {dirleft, {-5 * b, -3 * b, 5 * b, 5 * b}, {-2 * b, 0, 3 * b, 2 * b}},
    };
    for (const Case& c : cases) {
        const Rectangle d = makedoor(c.side, parent, c.room);
        EXPECT_EQ(d.x, c.door.x) << c.side;
        EXPECT_EQ(d.y, c.door.y) << c.side;
        EXPECT_EQ(d.width, c.door.width) << c.side;
        EXPECT_EQ(d.height, c.door.height) << c.side;
    }
    // For side 5 makedoor returns a rectangle of zero width and height, as the expectations below
    // require.
    const Rectangle none = makedoor(5, parent, cases[0].room);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
}

}  // namespace
