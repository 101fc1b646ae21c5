// Flame and spike traps and water: who is hurt, burnt, spared or wetted, and the frame-by-frame
// cycle of a fired trap.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/keep.h"
#include "tests/game/world_devices_fixture.h"

using namespace game;
using namespace game::devices;

namespace {

class Traps : public ::testing::Test {
protected:
    void SetUp() override {
        seams::start(1920, 1080, true, 4114);
        barehall();
        // Every protection is cleared and dexterity is set to 1, so each case turns on only what
        // it means to test.
        clearhero();
    }
    void TearDown() override { seams::stop(); }

    static void clearhero() {
        bootsT = icelollyT = tvT = slugT = sodaT = 0;
        pl.burnT = pl.dampT = pl.resFireT = pl.enCollisT = 0;
        pl.hpT = 0;
        feather = umbrella = toaster = false;
        ovenglovenum = 0;
        stats.dex = 1;
        msgT = 0;
        msg.clear();
    }
    static void pass() {
        frames += 1;
        drawetcfirst();
    }
    static const xtile &tile(std::size_t i) { return levels[0].etc[i]; }
};

TEST_F(Traps, TheFlameTrapBurnsUnlessSomethingProtects) {
    Keep keep(ovenglovenum);
    struct Case {
        const char *name;
        std::int32_t boots, burn, damp, icelolly, resfire;
        std::int64_t gloves;
        const char *message;  // null: none
        std::int32_t burnAfter;
    };
    // The checks run in a fixed order. Boots are checked first: they spare a burning hero his tick
    // of damage but do not put out the fire, which stays at 40. A hero already burning takes the
    // tick, and his burn time is not restarted. Among damp, ice lolly and resist fire, the message
    // names the earlier one in this list.
    const Case cases[] = {
        {"unprotected", 0, 0, 0, 0, 0, 0, "burning...", fps * 3},
        {"boots", 9, 0, 0, 0, 0, 0, "boots save trap damage", 0},
        {"already burning: a tick, no more burning", 0, 40, 0, 0, 0, 0, nullptr, 40},
        {"boots before burning", 9, 40, 0, 0, 0, 0, "boots save trap damage", 40},
        {"damp", 0, 0, 9, 0, 0, 0, "damp saves burn", 0},
        {"ice lolly", 0, 0, 0, 9, 0, 0, "ice lolly saves burn", 0},
        {"resist fire", 0, 0, 0, 0, 9, 0, "resist fire saves burn", 0},
        // Two protections spare him as one does, under the first one's name.
        {"damp and resist fire", 0, 0, 9, 0, 9, 0, "damp saves burn", 0},
        {"ice lolly and resist fire", 0, 0, 0, 9, 9, 0, "ice lolly saves burn", 0},
        {"six oven gloves always save", 0, 0, 0, 0, 0, 6, "oven glove saves burn", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        barehall();
        clearhero();
        bootsT = c.boots;
        pl.burnT = c.burn;
        pl.dampT = c.damp;
        icelollyT = c.icelolly;
        pl.resFireT = c.resfire;
        ovenglovenum = c.gloves;
        const std::size_t i = addtile(trapat(cnt, true));
        frames = 1;  // no animation step on this frame
        drawetcfirst();
        EXPECT_TRUE(tile(i).onoff);
        EXPECT_EQ(pl.burnT, c.burnAfter);
        if (c.message) {
            EXPECT_TRUE(hasmsg(c.message));
            // The saving or burning message is the only one, and no damage message joins it.
            EXPECT_EQ(msg.size(), 1u);
        } else {
            // Only the tick's own damage message.
            ASSERT_EQ(msg.size(), 1u);
            EXPECT_EQ(msg[0].txt, "-1 dmg");
        }
    }
    icelollyT = bootsT = 0;
}

TEST_F(Traps, OneOvenGloveSavesOnARollOfOne) {
    Keep keep(ovenglovenum);
    int saved = 0;
    const int n = 1200;
    for (int k = 0; k < n; k++) {
        levels[0].etc.clear();
        clearhero();
        ovenglovenum = 1;
        addtile(trapat(cnt, true));
        frames = 1;
        drawetcfirst();
        saved += hasmsg("oven glove saves burn") ? 1 : 0;
        // An unsaved hero always burns for the full three seconds.
        EXPECT_EQ(pl.burnT, hasmsg("oven glove saves burn") ? 0 : fps * 3);
    }
    // One glove saves about one burn in six: about 200 of 1200, within 60 either way.
    EXPECT_NEAR(saved, n / 6, n / 20);
}

TEST_F(Traps, TheSpikeTrapHurtsUnlessFeatherBootsOrADodge) {
    struct Case {
        const char *name;
        bool feather;
        std::int32_t boots;
        std::int64_t dex;
        const char *message;
        Color col;
        std::int32_t collisAfter;  // the contact cool-down the hit or dodge starts
    };
    const Case cases[] = {
        {"feather", true, 0, 1, "immune spikes > feather cushions", WHITE, 0},
        {"boots", false, 9, 1, "boots save trap damage", BLUE, 0},
        {"dexterity 12 always dodges", false, 0, 12, "dodged > dexterity", MAGENTA, fps},
        {"dexterity 1 never dodges", false, 0, 1, nullptr, BLANK, fps},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        barehall();
        clearhero();
        feather = c.feather;
        bootsT = c.boots;
        stats.dex = c.dex;
        const std::size_t i = addtile(trapat(cnt, false));
        frames = 1;
        drawetcfirst();
        EXPECT_TRUE(tile(i).onoff);
        EXPECT_EQ(pl.enCollisT, c.collisAfter);
        if (c.message) {
            ASSERT_EQ(msg.size(), 1u);
            EXPECT_EQ(msg[0].txt, c.message);
            EXPECT_TRUE(samecol(msg[0].col, c.col));
        } else {
            // Only the hit's own damage message.
            ASSERT_EQ(msg.size(), 1u);
            EXPECT_EQ(msg[0].txt, "-1 dmg");
        }
    }
    bootsT = 0;
    feather = false;
}

TEST_F(Traps, WhatKeepsATrapFromFiring) {
    // The contact cool-down (spikes only), the "paused" boon, and the flame trap's own flame area.
    struct Case {
        const char *name;
        bool flame;
        std::int32_t tv, collis;
        bool rimOnly;  // the hero overlaps only the top 3 pixels of the plate
        bool fires;
    };
    const Case cases[] = {
        {"spikes", false, 0, 0, false, true},
        {"spikes while the contact cool-down runs", false, 0, 5, false, false},
        {"spikes while paused", false, 9, 0, false, false},
        {"flames while paused", true, 9, 0, false, false},
        {"flames ignore the contact cool-down", true, 0, 5, false, true},
        {"flames: touching the plate above the flame", true, 0, 0, true, false},
        {"spikes: touching the plate's rim", false, 0, 0, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        barehall();
        clearhero();
        tvT = c.tv;
        pl.enCollisT = c.collis;
        // The trap is set so that the hero's box overlaps only the top 3 pixels of the plate. The
        // flame area starts 4.5 pixels below the plate's top, so flames miss him while spikes
        // still fire.
        const float dy = c.rimOnly ? pl.crec.height / 2 + b / 2 - 3 : 0;
        const Vector2 at{cnt.x, cnt.y + dy};
        const std::size_t i = addtile(trapat(at, c.flame));
        frames = 1;
        drawetcfirst();
        EXPECT_EQ(tile(i).onoff, c.fires);
    }
    tvT = 0;
}

TEST_F(Traps, AFiredTrapPlaysForwardThenBackEveryThirdFrame) {
    for (bool flame : {false, true}) {
        SCOPED_TRACE(flame ? "flame" : "spikes");
        barehall();
        clearhero();
        const xanim &s = anm[flame ? 2 : 1];
        const int F = static_cast<int>(s.frames);
        ASSERT_GE(F, 2);
        const std::size_t i = addtile(trapat(cnt, flame));
        // Frame 3 is a stepping frame, so the firing pass is also the trap's first animation step.
        frames = 2;  // the next pass is a stepping one
        pass();
        ASSERT_TRUE(tile(i).onoff);
        // Cell k of a step: forward to the last cell, which shows for two steps, then back to 0.
        std::vector<int> seen;
        // The loop runs 2F+2 steps of three passes each, which is enough for the whole cycle plus
        // rest steps at cell 0.
        for (int f = 0; f < 3 * (2 * F + 2); f++) {
            // The hero leaves after the first step so the trap cannot fire again when it returns
            // to cell 0.
            if (f == 3) heroat(Vector2{cnt.x + b4, cnt.y});  // he has stepped off
            const float before = tile(i).img.x;
            pass();
            // Rounding turns the picture's x offset into a cell index, even with float error.
            if (frames % 3 == 0) seen.push_back(static_cast<int>((tile(i).img.x - s.X) / s.W + 0.5f));
            else EXPECT_EQ(tile(i).img.x, before) << "moved between steps";
        }
        std::vector<int> expected;
        // Forward to cell F-1, that cell again, then back down. For F = 3 this gives 1, 2, 2, 1,
        // 0.
        for (int k = 1; k <= 2 * F - 1; k++) expected.push_back(k <= F - 1 ? k : 2 * F - 1 - k);
        while (expected.size() < seen.size()) expected.push_back(0);
        // The first stepping pass was the one it fired in.
        EXPECT_EQ(seen.front(), 2) << "first step after the firing one";
        // The firing pass showed cell 1, so that cell is put in front of the steps that were seen.
        std::vector<int> fromFiring{1};
        fromFiring.insert(fromFiring.end(), seen.begin(), seen.end());
        fromFiring.resize(expected.size());
        EXPECT_EQ(fromFiring, expected);
        EXPECT_FALSE(tile(i).onoff);
        // Back at rest, it fires again when stepped on.
        heroat(cnt);
        // The hit at the start set the contact cool-down, and that cool-down would stop the spikes
        // from firing again.
        pl.enCollisT = 0;
        pass();
        EXPECT_TRUE(tile(i).onoff);
    }
}

TEST_F(Traps, ATrapOnlyFiresFromItsFirstCellAndFreezesOutOfView) {
    const std::size_t i = addtile(trapat(cnt, false));
    const xanim &s = anm[1];
    // With the picture one cell in, the trap is still coming back and does not fire, even with the
    // hero on the plate.
    levels[0].etc[i].img.x = s.X + s.W;  // still coming back
    frames = 1;
    drawetcfirst();
    EXPECT_FALSE(tile(i).onoff);
    levels[0].etc[i].img.x = s.X;
    levels[0].etc[i].onoff = true;
    // Once moved out of view, a fired trap keeps its first cell and stays fired for 30 passes.
    levels[0].etc[i].rec.x += seams::kFarAway;
    for (int f = 0; f < 30; f++) pass();
    EXPECT_EQ(tile(i).img.x, s.X);
    EXPECT_TRUE(tile(i).onoff);
}

TEST_F(Traps, WaterWetsEveryTwoSecondsAndTheToasterShocks) {
    Keep keep(toaster);
    toaster = true;
    const std::size_t i = addtile(waterat(cnt));
    (void)i;
    // A shock wave plays its strip and ends: each is counted after its first frame.
    int shocks = 0;
    float width = 0;
    // Six seconds on the water wet the hero every two seconds. That gives three damp messages, and
    // the toaster adds three shock waves as wide as the hero plus b5 on each side.
    for (int f = 0; f < 360; f++) {  // the hero update dries him off
        frame();
        for (const xfx &e : fx) {
            // A wave's clear timer equals 1 on only one frame, so each wave is counted once.
            if (e.nm != "shockwave" || e.clearT != 1) continue;
            shocks++;
            width = e.rec.width;
        }
    }
    EXPECT_EQ(countmsg("damp..."), 3);
    EXPECT_EQ(shocks, 3);
    EXPECT_FLOAT_EQ(width, pl.rec.width + 2 * b5);
}

TEST_F(Traps, TheUmbrellaKeepsTheHeroDryAndSaysSoOncePerThrottle) {
    Keep keep(umbrella, toaster);
    umbrella = true;
    toaster = true;
    addtile(waterat(cnt));
    for (int f = 0; f < 30; f++) pass();
    EXPECT_EQ(pl.dampT, 0);
    // While the message throttle of two seconds runs, the umbrella's message and its single effect
    // come once in 30 passes.
    EXPECT_EQ(countmsg("umbrella saves damp"), 1);
    EXPECT_EQ(msgT, fps * 2);
    EXPECT_EQ(fx.size(), 1u);
    msgT = 0;  // the throttle ran out
    pass();
    EXPECT_EQ(countmsg("umbrella saves damp"), 2);
    EXPECT_EQ(fx.size(), 2u);
}

TEST_F(Traps, OnlyThePoolItselfWetsButTheWholePuddleShowsItsName) {
    const std::size_t i = addtile(waterat(cnt));
    const Rectangle pool = tile(i).rec;
    // Standing on the puddle's rim: the hero's box ends just short of the pool.
    heroat(Vector2{cnt.x, pool.y - pl.crec.height / 2 - 1});
    // The outer puddle is larger than the pool. The hero touches it but stops one pixel short of
    // the pool, so he stays dry.
    ASSERT_TRUE(CheckCollisionRecs(pl.crec, tile(i).rec2));
    cursorV2cam = Vector2{tile(i).rec2.x + 1, tile(i).rec2.y + 1};
    toptxT = 0;
    pass();
    EXPECT_EQ(pl.dampT, 0);
    EXPECT_EQ(toptx, "a puddle");
    // The cursor over the puddle names it for one second, even though the hero is not wet.
    EXPECT_EQ(toptxT, fps);
    heroat(cnt);
    pass();
    // Only on the pool itself is the hero wetted, and then for two seconds.
    EXPECT_EQ(pl.dampT, fps * 2);
}

}  // namespace
