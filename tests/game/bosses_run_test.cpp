// The nine bosses over one scripted run, through real headless frames: the hero stands off each
// boss and shoots it down with the held mouse button aimed at it; every boss dies through its
// own fight frame, the first three deaths grant the three keys, and the third starts the end game.
#include <algorithm>

#include "tests/game/screens2_fixture.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

class BossesRun : public s2fix::Run {};

TEST_F(BossesRun, NineBossesFallAndTheThirdKeyStartsTheEndGame) {
    start(1920, 1080, 77);
    intro = false;
    game::pause = false;
    bosskey1 = bosskey2 = bosskey3 = false;
    bosskillist.clear();
    int keysAt[3] = {0, 0, 0};
    for (std::int64_t kind = 1; kind <= 9; kind++) {
        SCOPED_TRACE(kind);
        // A run meets at most three bosses; then a new run begins: the kill list starts empty,
        // the keys stay won.
        if (bosskillist.size() == 3) {
            reset();
            EXPECT_TRUE(bosskillist.empty());
        }
        seams::buildbosslevel(kind);
        ASSERT_TRUE(bosson);
        ASSERT_EQ(bossnum, kind);
        stats.str = 12;
        pl.cnt = Vector2{boss.cnt.x + 6 * b, boss.cnt.y + 3 * b};
        upplayerrec();
        int f = 0;
        for (; f < 3000 && !curLevel()->enm.empty() && !curLevel()->enm[0].off; f++) {
            pl.hp = pl.hpmax;  // the run is about the bosses: the hero shrugs everything off
            const Vector2 aim = GetWorldToScreen2D(makecnt(boss.crec), cam2);
            rltest::SetMousePosition(aim.x, aim.y);
            rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, true);
            frame();
            ASSERT_FALSE(gameover);
        }
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, false);
        run(2);
        EXPECT_TRUE(curLevel()->enm.empty() || curLevel()->enm[0].off) << "still standing after " << f;
        EXPECT_TRUE(std::find(bosskillist.begin(), bosskillist.end(), kind) != bosskillist.end());
        const int keys = int{bosskey1} + int{bosskey2} + int{bosskey3};
        EXPECT_EQ(keys, std::min<int>(static_cast<int>(kind), 3));
        if (kind <= 3) keysAt[kind - 1] = keys;
        if (kind == 3) {
            EXPECT_TRUE(endgame);
            EXPECT_TRUE(game::pause);
            // Past the end game the story goes on: the next bosses are fought as before.
            endgame = false;
            game::pause = false;
        }
    }
    EXPECT_EQ(keysAt[0], 1);
    EXPECT_EQ(keysAt[1], 2);
    EXPECT_EQ(keysAt[2], 3);
}

}  // namespace
}  // namespace game
