// The exit stairs on real levels, through whole frames: the two-second wait with its digits,
// the reset when the hero steps off, stairs appearing under a hero whose count is spent, and the
// treasure room's stairs leading to the camp.
#include <gtest/gtest.h>

#include "tests/game/keep.h"
#include "tests/game/world_devices_fixture.h"

using namespace game;
using namespace game::devices;

namespace {

class Stairs : public ::testing::Test {
protected:
    void SetUp() override { seams::start(1920, 1080, true, 4102); }
    void TearDown() override {
        rltest::StopDrawRecording();
        seams::stop();
        treasureroom = bosson = false;
    }

    static std::size_t stairsindex() {
        const x1scr &L = levels[0];
        for (std::size_t i = 0; i < L.etc.size(); i++)
            if (L.etc[i].nm == "stairs") return i;
        ADD_FAILURE() << "level without stairs";
        return 0;
    }
    static Rectangle stairsrec() { return levels[0].etc[stairsindex()].rec; }
    static void onstairs() { heroat(makecnt(stairsrec())); }
    // Beside the stairs: in view, not touching them.
    static void besidestairs() {
        const Rectangle r = stairsrec();
        heroat(Vector2{r.x + r.width + b, r.y + r.height / 2});
    }

    // Whether a countdown digit is drawn over the stairs in this frame (in yellow, over its
    // black shadow). The font is fixed-width, so "2" and "1" are told apart by the count left.
    static bool digitshown(const std::vector<rltest::DrawRecord> &rs, Rectangle st) {
        const float cx = static_cast<float>(static_cast<int>(st.x + st.width / 2) - tx / 4);
        const float cy = static_cast<float>(static_cast<int>(st.y) - tx2);
        bool shadow = false;
        for (const rltest::DrawRecord &r : rs) {
            if (r.kind != rltest::DrawKind::text) continue;
            if (samecol(r.tint, BLACK) && r.dest.x == cx - 2 && r.dest.y == cy + 2) shadow = true;
            if (samecol(r.tint, YELLOW) && r.dest.x == cx && r.dest.y == cy) return shadow;
        }
        return false;
    }
};

TEST_F(Stairs, TwoSecondsOnTheStairsChangeTheLevelOnFrame120) {
    seams::buildlevel(3);
    besidestairs();
    frame();
    ASSERT_EQ(exitPauseT, fps * 2);
    const Rectangle st = stairsrec();
    onstairs();
    std::string shown;
    for (int f = 1; f <= 119; f++) {
        rltest::StartDrawRecording();
        frame();
        const bool d = digitshown(rltest::StopDrawRecording(), st);
        // "2" while more than a second is left after the frame's step, else "1".
        shown += d ? (exitPauseT > fps ? '2' : '1') : '-';
        ASSERT_EQ(levNumDis, 3) << "changed early, on frame " << f;
    }
    EXPECT_EQ(shown, std::string(59, '2') + std::string(60, '1'));
    frame();
    EXPECT_EQ(levNumDis, 4);
    EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x);
    EXPECT_FLOAT_EQ(pl.cnt.y, cnt.y);
    EXPECT_FALSE(game::pause);
    // The new level was entered in room 0, away from its own stairs, and the world runs on.
    for (int f = 0; f < 5; f++) frame();
    EXPECT_EQ(levNumDis, 4);
}

TEST_F(Stairs, SteppingOffForOneFrameStartsTheWaitAgain) {
    seams::buildlevel(2);
    besidestairs();
    frame();
    onstairs();
    for (int f = 0; f < 100; f++) frame();
    besidestairs();
    frame();
    EXPECT_EQ(exitPauseT, fps * 2);
    onstairs();
    for (int f = 0; f < 119; f++) frame();
    EXPECT_EQ(levNumDis, 2);
    frame();
    EXPECT_EQ(levNumDis, 3);
}

TEST_F(Stairs, StairsUnderAHeroWithASpentCountWaitUntilHeStepsOff) {
    seams::buildlevel(5);
    onstairs();
    exitPauseT = 0;  // as when the boss's stairs appear under him
    for (int f = 0; f < 300; f++) frame();
    EXPECT_EQ(levNumDis, 5);
    EXPECT_EQ(exitPauseT, -300);
    besidestairs();
    frame();
    onstairs();
    for (int f = 0; f < 120; f++) frame();
    EXPECT_EQ(levNumDis, 6);
}

TEST_F(Stairs, TheTreasureRoomsStairsLeadToTheCampWithTheNextLevelWaiting) {
    Keep keep(dispMusic, vineRing);
    dispMusic = 0;  // a random level track at every numbered level
    vineRing = true;
    xitm vine{};
    vine.nm = "ring of vine";
    vine.off = true;
    pl.art.assign(1, vine);
    seams::buildtreasureroom(4, 6);
    ASSERT_TRUE(treasureroom);
    ASSERT_EQ(levNumDis, 6);
    onstairs();
    exitPauseT = 1;
    frame();
    EXPECT_FALSE(treasureroom);
    EXPECT_TRUE(game::pause);
    EXPECT_TRUE(baseon);
    EXPECT_EQ(levNumDis, 7);
    EXPECT_FALSE(bosson);
    EXPECT_EQ(currentMusic, musiccamp);
    EXPECT_FALSE(pl.art[0].off);
    // The level waiting is a numbered one, laid out around the hero at the anchor.
    EXPECT_FALSE(levels[0].inf.empty());
    EXPECT_FLOAT_EQ(makecnt(pl.rec).x, cnt.x);
    EXPECT_FLOAT_EQ(makecnt(pl.rec).y, cnt.y);
    // Paused: the world waits unchanged while the hero is in the camp.
    const std::uint64_t h = seams::worldhash();
    for (int f = 0; f < 10; f++) frame();
    EXPECT_EQ(seams::worldhash(), h);
    game::pause = false;
    baseon = false;
}

}  // namespace
