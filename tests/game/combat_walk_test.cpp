// Walking diagonally through generated levels: whatever pair of directions is held, the hero's
// collision box never ends a frame inside a wall. Each accepted axis step must move his box
// before the next direction is tested, or he slips into the corners of doorways.
#include <gtest/gtest.h>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

using namespace game;

namespace {

TEST(HeroWalk, DiagonalWalksNeverEndInsideAWall) {
    seams::start(1280, 720, true, 5102);
    const int pairs[4][2] = {{KEY_W, KEY_A}, {KEY_W, KEY_D}, {KEY_S, KEY_A}, {KEY_S, KEY_D}};
    int moved = 0;
    for (std::int64_t num = 1; num <= 4; num++) {
        seams::buildlevel(num);
        pl.cnt = cnt;  // the first room is centred on the anchor
        pl.spd = pl.spd2 = 7;  // a fast hero makes the corners easiest to cut
        upplayerrec();
        for (int frame = 0; frame < 3000; frame++) {
            if (frame % 20 == 0) {
                rltest::ReleaseAllInput();
                const int *p = pairs[rInt(0, 3)];
                rltest::SetKeyDown(p[0], true);
                rltest::SetKeyDown(p[1], true);
                rltest::PollInputNow();
            }
            const Vector2 before = pl.cnt;
            upplayer();
            if (before.x != pl.cnt.x || before.y != pl.cnt.y) moved++;
            ASSERT_TRUE(checkRecWalls(pl.crec)) << "level " << num << " frame " << frame << " at " << pl.cnt.x << ","
                                                << pl.cnt.y;
        }
    }
    rltest::ReleaseAllInput();
    rltest::PollInputNow();
    seams::stop();
    EXPECT_GT(moved, 1000);  // he really walked
}

}  // namespace
