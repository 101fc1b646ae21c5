// Real frames in a real window: enemies firing at the hero with their shots in flight and a dart
// trap's row, then a boss level before and after the boss falls (stairs and reward chest),
// captured to out/enemies2_*.png for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rltest.h"
#include "tests/gl/gl_helpers.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

class Enemies2Frames : public ::testing::Test {
protected:
    void SetUp() override {
        if (!glhelp::haveDisplay()) GTEST_SKIP() << "no display";
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        seams::start(0, 0, false, 2207);
        ASSERT_TRUE(IsWindowReady());
    }
    void TearDown() override {
        seams::stop();
        bosson = false;
        endgame = false;
    }
    static std::string capture(const std::string &name) { return glhelp::captureframe("out/enemies2_" + name + ".png"); }
    static xenm enemy(const std::string &nm, Vector2 at) {
        xenm e{};
        for (const xenm &k : enmlist)
            if (k.nm == nm) e = k;
        e.cnt = at;
        e.rec.x = at.x - e.rec.width / 2;
        e.rec.y = at.y - e.rec.height / 2;
        enemyhitbox(e);
        return e;
    }
};

TEST_F(Enemies2Frames, ShotsInFlightAndADartRow) {
    seams::buildfixture();
    bosson = false;
    x1scr &lev = levels[levNum];
    lev.enm.clear();
    projEn.clear();
    fx.clear();
    stats.dex = 1;
    const Vector2 h = pl.cnt;
    // A ring of shooters around the hero, each about to act.
    struct Shooter {
        const char *nm;
        float dx, dy;
    };
    const Shooter ring[] = {{"skeleton", -b8, -b4}, {"redblob", b8, -b4}, {"greenplant", -b8, b4},
                            {"pinkcart", b8, b4},   {"redantenna", 0, -b5}, {"greenpig", -b5, 0},
                            {"bush", b5, 0},        {"bird", 0, b5},        {"yellowdino", -b3, b3}};
    for (const Shooter &s : ring) {
        xenm e = enemy(s.nm, Vector2{h.x + s.dx, h.y + s.dy});
        e.atkT = 3;
        e.onoff = std::string(s.nm) == "greenpig";
        e.follow = std::string(s.nm) == "bird";
        e.idl = false;
        lev.enm.push_back(e);
    }
    // The enemy update inside each frame runs their attacks.
    std::size_t most = 0;
    for (int f = 0; f < 50; f++) {
        frame();
        most = std::max(most, projEn.size());
        pl.enCollisT = fps;  // let the shots fly through him for the picture
    }
    EXPECT_GE(most, 8u);
    ASSERT_FALSE(projEn.empty());
    const std::string shots = capture("shots");
    EXPECT_GT(glhelp::litShare(shots, Rectangle{0, 0, 8000, 8000}), 0.05);

    // A dart switch's row leaving the hall's edge.
    projEn.clear();
    xtile sw{};
    sw.room = 0;
    sw.cnt = Vector2{h.x + b2, h.y - b};
    seedRandom(5);
    makedarts(sw);
    ASSERT_EQ(projEn.size(), 3u);
    for (int f = 0; f < 12; f++) frame();
    capture("darts");
}

TEST_F(Enemies2Frames, ABossFallsAndLeavesStairsAndAChest) {
    seams::buildbosslevel(2);
    ASSERT_TRUE(bosson);
    // The hero steps to the middle of the hall so the camera shows where the rewards appear.
    pl.cnt = Vector2{cnt.x - b4, cnt.y};
    upplayerrec();
    for (int f = 0; f < 10; f++) frame();
    capture("boss_alive");
    levels[levNum].enm[0].hp = 0;
    for (int f = 0; f < 10; f++) frame();
    EXPECT_EQ(levels[levNum].chst.size(), 1u);
    EXPECT_TRUE(bosskey1 || bosskey2 || bosskey3);
    capture("boss_dead");
}

}  // namespace
}  // namespace game
