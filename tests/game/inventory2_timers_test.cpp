// The timer pass: when a timer set to N ends, what moves on a paused frame, regeneration, the
// shared strips, the teleports and what a level change clears.
#include <functional>

#include "tests/game/dungeon_fixture.h"
#include "tests/game/inventory2_fixture.h"

namespace game {
namespace {

using inv2::Inventory2;
using invfix::item;

class Timers : public Inventory2 {};

// A timer set to N before the pass of frame F runs its end action in the pass of F + N - 2 and
// reads 0 after the pass of F + N - 1; the flamingo's ends on the step to 0 instead.
TEST_F(Timers, EndActionComesOnTheStepTheTimerLeaves2) {
    struct Row {
        const char *what;
        std::int32_t *timer;
        std::function<bool()> ended;
        std::int32_t endpass;  // the pass (0 = frame F) whose end action shows; N - 2 for most
    };
    constexpr std::int32_t N = 7;
    const Row rows[] = {
        {"salt", &saltT, [] { return said("salt ended", YELLOW); }, N - 2},
        {"boots", &bootsT, [] { return said("no more boots", YELLOW); }, N - 2},
        {"psychedelics", &psychedelicsT, [] { return said("back to dull gray", YELLOW); }, N - 2},
        {"steroids", &steroidsT, [] { return stats.str == 2; }, N - 2},
        {"power", &powerT, [] { return stats.int_ == 2 && stats.dex == 2 && stats.str == 2; }, N - 2},
        {"landmine", &landmineT, [] { return curLevel()->etc.size() == 1; }, N - 2},
        {"ice crystal", &icecrystalT, [] { return count(fx, "icecrystal") == 1; }, N - 2},
        {"spin", &spinnaT, [] { return spinnaT2 == fps * 3; }, N - 2},
        {"flamingo", &flamingoT, [] { return count(fx, "flamingoflame") == 1; }, N - 1},
    };
    for (const Row &r : rows) {
        SetUp();
        stats.str2 = stats.int2 = stats.dex2 = stats.luk2 = stats.per2 = 2;
        stats.str = stats.int_ = stats.dex = 5;
        flamingonum = 1;
        pl.aninum = 2;  // walking
        *r.timer = N;
        for (std::int32_t k = 0; k < N; k++) {
            pass();
            EXPECT_EQ(r.ended(), k >= r.endpass) << r.what << " after pass " << k;
            if (k == 0) {
                EXPECT_EQ(*r.timer, N - 1) << r.what;
            }
        }
        if (r.timer == &saltT || r.timer == &powerT) {
            EXPECT_EQ(*r.timer, 0) << r.what;  // not a periodic one: it stays at rest
            pass(3);
            EXPECT_EQ(*r.timer, 0) << r.what;
        }
    }
    // A timer set to 1 runs one frame and has no end action.
    SetUp();
    saltT = 1;
    pass();
    EXPECT_EQ(saltT, 0);
    EXPECT_TRUE(msg.empty());
}

// Paused, only the blink and the click cool-down move; unpaused, everything carries on from
// where it stood.
TEST_F(Timers, PausedFramesMoveOnlyTheBlinkAndTheClick) {
    for (std::int32_t *t : inv2::alltimers()) *t = 50;
    flamingonum = 1;
    clickT = 5;
    pause = true;
    frames = 15;
    const bool blink = onoff15;
    pass();
    EXPECT_NE(onoff15, blink);
    EXPECT_EQ(clickT, 4);
    for (std::int32_t *t : inv2::alltimers()) EXPECT_EQ(*t, 50);
    pass(14);  // frames 16..29: no flip, clickT runs out and stays at 0
    EXPECT_NE(onoff15, blink);
    EXPECT_EQ(clickT, 0);
    EXPECT_TRUE(projPL.empty());
    EXPECT_TRUE(fx.empty());
    pause = false;
    pass();
    for (std::int32_t *t : inv2::alltimers()) EXPECT_EQ(*t, 49);
}

TEST_F(Timers, RegenerationFollowsTheFrameCounter) {
    lollipopT = orangeT = fps * 30;
    pl.mana = 1;
    pl.hp = 6;
    frames = 299;
    pass();  // 299: nothing
    EXPECT_EQ(pl.mana, 1);
    pass();  // 300
    EXPECT_EQ(pl.mana, 2);
    EXPECT_EQ(pl.hp, 7);
    frames = 600;
    pass();  // hp at its maximum stays there
    EXPECT_EQ(pl.mana, 3);
    EXPECT_EQ(pl.hp, 7);
    lollipopT = 0;  // no boon, no mana
    pl.mana = 0;
    frames = 900;
    pass();
    EXPECT_EQ(pl.mana, 0);
}

TEST_F(Timers, SharedStripsStepWhileTheirTimersRun) {
    eggsT = honeycombT = 100;
    const float chick = anm[103].rec.x, back = anm[102].rec.x, bee = anm[100].rec.x;
    frames = 6;  // even and divisible by 3
    pass();
    EXPECT_FLOAT_EQ(anm[103].rec.x, chick + anm[103].W);
    EXPECT_FLOAT_EQ(anm[102].rec.x, back - anm[102].W);
    EXPECT_FLOAT_EQ(anm[100].rec.x, bee + anm[100].W);
    pass();  // frame 7: none
    EXPECT_FLOAT_EQ(anm[103].rec.x, chick + anm[103].W);
    EXPECT_FLOAT_EQ(anm[100].rec.x, bee + anm[100].W);
}

TEST_F(Timers, TeleportHome) {
    struct Row {
        std::int64_t hp;
        std::int64_t after;
        bool told;
    };
    for (const Row r : {Row{7, 7, false}, Row{6, 7, true}, Row{3, 5, true}}) {
        SetUp();
        pl.hp = r.hp;
        vineRing = batty = rollo = true;
        pl.art = {item("ring of vine")};
        pl.art[0].off = true;  // spent on a rescue
        batcomp.rec = Rectangle{0, 0, 20, 10};
        rollocomp.rec = Rectangle{0, 0, 30, 30};
        const Vector2 stood = pl.cnt;
        telBase = true;
        teleportT = fps / 2;
        pass(fps / 2 - 2);
        EXPECT_FALSE(baseon);
        pass();
        EXPECT_TRUE(pause);
        EXPECT_TRUE(baseon);
        EXPECT_FALSE(telBase);
        EXPECT_EQ(pl.hp, r.after);
        EXPECT_EQ(said("+2 hp @ camp", GREEN), r.told);
        EXPECT_EQ(currentMusic, musiccamp);
        EXPECT_FALSE(pl.art[0].off);  // the ring can rescue again
        EXPECT_FLOAT_EQ(batcomp.rec.x, cnt.x - 10);
        EXPECT_FLOAT_EQ(batcomp.rec.y, cnt.y - 5);
        EXPECT_EQ(batcomp.moveChangeT, fps * 3);
        EXPECT_FLOAT_EQ(rollocomp.cnt.x, cnt.x);
        EXPECT_FLOAT_EQ(rollocomp.rec.y, cnt.y - 15);
        EXPECT_FLOAT_EQ(pl.cnt.x, stood.x);  // the hero keeps his place in the paused level
    }
}

TEST_F(Timers, TeleportToTheCentreAndBothAtOnce) {
    pl.cnt = Vector2{100, 100};
    upplayerrec();
    telCntr = true;
    teleportT = 2;
    pass();
    EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x);
    EXPECT_FLOAT_EQ(pl.rec.x + pl.rec.width / 2, cnt.x);
    EXPECT_FALSE(telCntr);
    EXPECT_FALSE(baseon);

    // Both: the camp first, then the hero (his own rectangles, not the camp hero's) to the centre.
    pl.cnt = Vector2{100, 100};
    upplayerrec();
    const xplayer camphero = pl2;
    telBase = telCntr = true;
    teleportT = 2;
    pass();
    EXPECT_TRUE(baseon);
    EXPECT_FLOAT_EQ(pl.cnt.y, cnt.y);
    EXPECT_FLOAT_EQ(pl.rec.y + pl.rec.height / 2, cnt.y);
    EXPECT_FLOAT_EQ(pl2.rec.x, camphero.rec.x);
    EXPECT_FALSE(telBase || telCntr);
}

// The end of intangibility sends the hero to the centre 29 frames later.
TEST_F(Timers, IntangibilityEndsInTheCentre) {
    pl.cnt = Vector2{100, 100};
    intangibleT = 2;
    pass();
    EXPECT_TRUE(telCntr);
    EXPECT_EQ(teleportT, fps / 2);  // counted from the next frame on
    pass(fps / 2 - 2);
    EXPECT_FLOAT_EQ(pl.cnt.x, 100);
    pass();
    EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x);
}

// A level change cuts a pending teleport short, destination and all, and leaves every other
// timer running; the throttles restart.
TEST_F(Timers, LevelChangeClearsTheTeleportWithItsFlags) {
    dfix::setUpWorld();
    dfix::freshRun();
    for (std::int32_t *t : inv2::alltimers()) *t = 40;
    telBase = true;
    makelevel();
    for (std::int32_t *t : inv2::alltimers()) {
        const bool cleared = t == &teleportT || t == &msgT || t == &toptxT;
        EXPECT_EQ(*t, cleared ? 0 : 40);
    }
    EXPECT_FALSE(telBase);
    // A later scroll of beginning goes to the centre, not to the camp.
    pause = false;
    telCntr = true;
    teleportT = 2;
    pass();
    EXPECT_FALSE(baseon);
    EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x);
}

}  // namespace
}  // namespace game
