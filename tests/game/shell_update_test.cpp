// The camera update and the ageing of effects, called directly.
#include <gtest/gtest.h>

#include <tuple>

#include "shell/game.h"
#include "tests/game/keep.h"

namespace game {
namespace {

TEST(ShellCams, ViewAndCullingRectanglesFollowTheHero) {
    Keep keep(scrWF32, scrHF32, cnt, pl.cnt, cam2, camBase, screenBordRec, drawRec, scopeon, cam2Zorig);
    scrWF32 = 1920;
    scrHF32 = 1080;
    cnt = Vector2{960, 540};
    scopeon = false;
    cam2Zorig = 0;
    cam2.zoom = 2;
    pl.cnt = Vector2{1000, 700};
    cams();
    EXPECT_EQ(cam2.target.x, 1000);
    EXPECT_EQ(cam2.target.y, 700);
    EXPECT_EQ(cam2.offset.x, 960);
    EXPECT_EQ(cam2.offset.y, 540);
    EXPECT_EQ(camBase.target.x, 960);
    EXPECT_FLOAT_EQ(screenBordRec.x, 1000 - 480);
    EXPECT_FLOAT_EQ(screenBordRec.y, 700 - 270);
    EXPECT_FLOAT_EQ(screenBordRec.width, 960);
    EXPECT_FLOAT_EQ(screenBordRec.height, 540);
    EXPECT_FLOAT_EQ(drawRec.x, screenBordRec.x - 64);
    EXPECT_FLOAT_EQ(drawRec.y, screenBordRec.y - 64);
    EXPECT_FLOAT_EQ(drawRec.width, 960 + 128);
    EXPECT_FLOAT_EQ(drawRec.height, 540 + 128);
}

TEST(ShellCams, ScopeZoomsOutHoldsAndReturnsExactly) {
    Keep keep(scrWF32, scrHF32, pl.cnt, cam2, camBase, screenBordRec, drawRec, scopeon, scopeT, scopeZmax,
              cam2Zorig);
    scrWF32 = 1920;
    scrHF32 = 1080;
    pl.cnt = Vector2{0, 0};
    cam2.zoom = 2.0f;
    // what using the scope does
    cam2Zorig = cam2.zoom;
    scopeZmax = 0.5f;
    scopeT = fps;
    scopeon = true;

    int out = 0;
    while (scopeon && cam2.zoom > scopeZmax) {
        cams();
        out++;
        ASSERT_LT(out, 100);
    }
    EXPECT_GE(out, 15);  // 2.0 down to 0.5 in steps of 0.1; the last may go a little below
    EXPECT_LE(out, 16);
    EXPECT_LE(cam2.zoom, 0.5f);
    EXPECT_GT(cam2.zoom, 0.39f);
    float held = cam2.zoom;
    int hold = 0;
    while (scopeon) {
        cams();
        hold++;
        EXPECT_EQ(cam2.zoom, held);
        ASSERT_LT(hold, 200);
    }
    EXPECT_EQ(hold, fps);
    EXPECT_EQ(scopeT, 0);
    int back = 0;
    while (cam2.zoom < cam2Zorig) {
        cams();
        back++;
        ASSERT_LT(back, 100);
    }
    EXPECT_EQ(cam2.zoom, 2.0f);  // stops exactly at the zoom it left
    cams();
    EXPECT_EQ(cam2.zoom, 2.0f);
}

TEST(ShellEffects, AgeingRetiresOldEffectsAndSweepsRetiredOnes) {
    Keep keep(fx);
    fx.clear();
    fx.resize(4);
    fx[0].clearT = fps * 60;  // reaches the limit now
    fx[1].off = true;         // already retired
    fx[2].off = true;
    fx[3].clearT = 5;
    upfxclear();
    // the one that reached the limit is retired now, and the sweep the retired two call for
    // takes it with them: all three neighbours go in this one call
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_FALSE(fx[0].off);
    EXPECT_EQ(fx[0].clearT, 6);

    fx.clear();
    fx.resize(2);
    fx[0].clearT = fps * 60;
    upfxclear();
    ASSERT_EQ(fx.size(), 2u);  // nothing was retired before: nothing is swept in this call
    EXPECT_TRUE(fx[0].off);
    EXPECT_EQ(fx[0].clearT, fps * 60 + 1);
    EXPECT_EQ(fx[1].clearT, 1);
    upfxclear();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].clearT, 2);
}

}  // namespace
}  // namespace game
