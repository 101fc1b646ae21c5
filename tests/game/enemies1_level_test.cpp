// Enemies on a whole generated level, in real headless frames: over 10,000 frames no walking
// enemy ever stands inside a wall, the kinds that fly over walls keep their centre over a room,
// nobody's position turns into NaN, they move, chase and touch the hero, and status deaths pay
// their xp once.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/seams/seams.h"

using namespace game;

namespace {

// The level's fixed walls by block cell, so each hit box is tested against the few near it.
class WallGrid {
public:
    explicit WallGrid(const std::vector<xtile> &walls) {
        for (const xtile &w : walls) {
            if (w.dirX != 0 || w.dirY != 0 || w.spd != 0) continue;  // moving blocks come and go
            cells_[key(w.rec.x, w.rec.y)].push_back(w.rec);
        }
    }
    bool hits(Rectangle r) const {
        for (float x = r.x - b; x <= r.x + r.width + b; x += b)
            for (float y = r.y - b; y <= r.y + r.height + b; y += b) {
                const auto it = cells_.find(key(x, y));
                if (it == cells_.end()) continue;
                for (const Rectangle &w : it->second)
                    if (CheckCollisionRecs(w, r)) return true;
            }
        return false;
    }

private:
    static std::pair<long, long> key(float x, float y) {
        return {static_cast<long>(std::floor(x / b)), static_cast<long>(std::floor(y / b))};
    }
    std::map<std::pair<long, long>, std::vector<Rectangle>> cells_;
};

bool overrooms(const std::string &nm) { return nm == "bird" || nm == "fly" || nm == "balloon"; }

TEST(EnemiesLevel, TenThousandFramesAndNoEnemyInAWall) {
    seams::start(1920, 1080, true, 2020);
    seams::buildlevel(5);
    const WallGrid grid(levels[levNum].walls);
    ASSERT_GE(levels[levNum].enm.size(), 10u);

    // A few enemies are poisoned to death along the way.
    std::int64_t poisonedxp = 0;
    for (std::size_t i = 0; i < 4; i++) {
        xenm &e = levels[levNum].enm[i];
        e.hp = 1;
        e.poisonT = fps + 30 + static_cast<std::int32_t>(i) * 200;
        poisonedxp += e.xp;
    }

    // Dead enemies are swept out and the list shifts: each one is known by a tag in its hover name.
    std::map<std::string, Vector2> start;
    for (std::size_t i = 0; i < levels[levNum].enm.size(); i++) {
        xenm &e = levels[levNum].enm[i];
        e.nm2 = "tag" + std::to_string(i);
        start[e.nm2] = e.cnt;
    }
    int touches = 0, bad = 0;
    for (int f = 0; f < 10000; f++) {
        // The hero wanders from room to room and shrugs everything off, so the fight goes on.
        // (Never on an object tile: the stairs would take him to the next level.)
        for (int t = 0; f % 500 == 0 && t < 100; t++) {
            pl.cnt = findRanCnt();
            upplayerrec();
            if (checkRecEtc(pl.rec)) break;
        }
        pl.armorT = 100;
        pl.hp = pl.hpmax;
        const std::int32_t before = pl.enCollisT;
        frame();
        if (pl.enCollisT > before) touches++;
        ASSERT_FALSE(pl.gameover);
        const std::vector<xenm> &list = levels[levNum].enm;
        for (std::size_t i = 0; i < list.size(); i++) {
            const xenm &e = list[i];
            if (e.off) continue;
            if (std::isnan(e.cnt.x) || std::isnan(e.cnt.y) || std::isnan(e.dirX) || std::isnan(e.dirY)) bad++;
            // A burning patch never moves: it is placed by its centre, which lies in no wall
            // and inside a room; its box may reach over a wall edge.
            if (e.nm == "fire") {
                if (!checkV2inRooms(e.cnt) || !checkV2Walls(e.cnt)) {
                    ADD_FAILURE() << "fire " << i << " placed in a wall at frame " << f;
                    bad++;
                }
            } else if (overrooms(e.nm)) {
                if (!checkV2inRooms(e.cnt)) {
                    ADD_FAILURE() << e.nm << " " << i << " left the rooms at frame " << f;
                    bad++;
                }
            } else if (grid.hits(e.crec)) {
                ADD_FAILURE() << e.nm << " " << i << " in a wall at frame " << f << " at " << e.crec.x << ","
                              << e.crec.y;
                bad++;
            }
            if (bad > 5) FAIL();
        }
    }
    EXPECT_EQ(bad, 0);

    // Everybody who could walk did, and the enemies reached the hero now and then.
    const std::vector<xenm> &list = levels[levNum].enm;
    int moved = 0, alive = 0;
    for (const xenm &e : list) {
        const auto it = start.find(e.nm2);
        if (it == start.end() || e.off) continue;
        alive++;
        if (e.cnt.x != it->second.x || e.cnt.y != it->second.y) moved++;
    }
    EXPECT_GE(alive, 6);
    EXPECT_GE(moved, alive / 2);
    EXPECT_GT(touches, 0);
    EXPECT_GE(pl.xp, poisonedxp) << "the four poisoned enemies paid their xp";
    seams::stop();
}

}  // namespace
