// Headless set-up for the tests of the later boss kinds: the boss level with a chosen kind, its
// walls taken away (a test lays the walls it needs) and the hero far off, so each block runs
// undisturbed unless the test puts the hero or a wall in its way.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "enemies/boss.h"
#include "tests/game/dungeon_fixture.h"
#include "tests/seams/scripted_random_bosses2.h"
#include "tests/seams/seams.h"

namespace bosses2 {

using namespace game;

inline constexpr float kFar = 20000;  // beyond any charge's reach in a test's frames

class BossFight : public ::testing::Test {
protected:
    void build(std::int64_t kind) {
        seedRandom(2400 + static_cast<std::uint64_t>(kind));
        dfix::setUpWorld();
        dfix::freshRun();
        bosskillist.clear();
        seams::buildbosslevel(kind);
        ASSERT_EQ(bossnum, kind);
        ASSERT_FALSE(levels.empty());
        ASSERT_FALSE(levels.back().enm.empty());
        levels.back().walls.clear();
        levels.back().etc.clear();
        projEn.clear();
        fx.clear();
        frames = 0;  // a test's first step() makes it 1: no strip step unless a test asks for one
        heroat(Vector2{boss.cnt.x + kFar, boss.cnt.y + kFar / 2});
    }
    void TearDown() override {
        projEn.clear();
        fx.clear();
        bosskillist.clear();
        bosson = bosslevon = false;
    }

    static void heroat(Vector2 c) {
        pl.cnt = c;
        upplayerrec();
    }
    // The hero's hit box just past the boss's, `gap` pixels off its right side, level with it.
    static void herotouchingright(float gap) {
        const Rectangle r = pl.crec;
        const Vector2 off{pl.cnt.x - (r.x + r.width / 2), pl.cnt.y - (r.y + r.height / 2)};
        heroat(Vector2{boss.crec.x + boss.crec.width + gap + r.width / 2 + off.x,
                       boss.crec.y + boss.crec.height / 2 + off.y});
    }
    // A wall block whose left side lies `gap` pixels right of the boss's hit box.
    static void wallright(float gap) {
        xtile t{};
        t.rec = Rectangle{boss.crec.x + boss.crec.width + gap, boss.crec.y, b, b};
        t.solid = true;
        levels.back().walls.push_back(t);
    }
    // Wall blocks on every side of the boss's hit box, touching it: every step is blocked.
    static void boxin() {
        const Rectangle c = boss.crec;
        for (float x = c.x - b; x < c.x + c.width + b; x += b / 2) {
            levels.back().walls.push_back(xtile{});
            levels.back().walls.back().rec = Rectangle{x, c.y - b, b, b};
            levels.back().walls.push_back(xtile{});
            levels.back().walls.back().rec = Rectangle{x, c.y + c.height, b, b};
        }
        for (float y = c.y - b; y < c.y + c.height + b; y += b / 2) {
            levels.back().walls.push_back(xtile{});
            levels.back().walls.back().rec = Rectangle{c.x - b, y, b, b};
            levels.back().walls.push_back(xtile{});
            levels.back().walls.back().rec = Rectangle{c.x + c.width, y, b, b};
        }
    }
    // One boss frame as the fight runs it while the boss lives: the frame counter, the copy of
    // hp from enemy 0, then the block.
    template <class Block>
    static void step(Block block) {
        frames += 1;
        boss.hp = levels.back().enm[0].hp;
        boss.hpT = levels.back().enm[0].hpT;
        block();
    }
    static std::vector<xweap> named(const std::string &nm) {
        std::vector<xweap> out;
        for (const xweap &w : projEn)
            if (w.nm == nm) out.push_back(w);
        return out;
    }
};

inline bool near(float a, float c, float eps = 1e-3f) { return std::fabs(a - c) < eps; }
inline bool nearRec(Rectangle a, Rectangle c) {
    return near(a.x, c.x) && near(a.y, c.y) && near(a.width, c.width) && near(a.height, c.height);
}
inline Rectangle bosssquare(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }
inline Vector2 centre(Rectangle r) { return Vector2{r.x + r.width / 2, r.y + r.height / 2}; }

}  // namespace bosses2
