// The devices over the walls: the teleporter's wait and its crystals, the light-bulb circle's
// stun, a bear trap closing and being swept, a landmine blinking.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/keep.h"
#include "tests/game/world_devices_fixture.h"

using namespace game;
using namespace game::devices;

namespace {

class Devices : public ::testing::Test {
protected:
    void SetUp() override {
        seams::start(1920, 1080, true, 4116);
        barehall();
        teleportT = 0;
        telBase = false;
        teleporting = false;
    }
    void TearDown() override {
        rltest::StopDrawRecording();
        teleportT = 0;
        telBase = false;
        lightbulbnum = 0;
        seams::stop();
    }
    static void pass() {
        frames += 1;
        drawetcsecond();
    }
    static xitm crystals(std::int64_t n) {
        xitm c = itmlist[104];
        c.numof = n;
        return c;
    }
    // The digit drawn over the pad in this pass, told by the count before the pass: '2', '1' or '-'.
    static char step(Rectangle pad) {
        const std::int32_t before = teleportPauseT;
        rltest::StartDrawRecording();
        pass();
        const std::vector<rltest::DrawRecord> rs = rltest::StopDrawRecording();
        const float x = static_cast<float>(static_cast<int>(pad.x + pad.width / 2) - tx / 4);
        for (const rltest::DrawRecord &r : rs)
            if (r.kind == rltest::DrawKind::text && samecol(r.tint, YELLOW) && r.dest.x == x &&
                r.dest.y == static_cast<float>(static_cast<int>(pad.y)))
                return before > fps ? '2' : '1';
        return '-';
    }
};

TEST_F(Devices, OneCrystalStackTakesTheHeroHomeOnTheHundredAndTwentiethFrame) {
    const std::size_t i = addtile(teleporterat(Vector2{cnt.x, cnt.y}));
    const Rectangle pad = levels[0].etc[i].crec;
    pl.invn[3] = crystals(2);
    heroat(Vector2{cnt.x + b4, cnt.y});
    pass();
    ASSERT_EQ(teleportPauseT, fps * 2);
    heroat(cnt);
    std::string shown;
    for (int f = 1; f <= 119; f++) {
        shown += step(pad);
        ASSERT_EQ(teleportT, 0) << "left early, on frame " << f;
        ASSERT_TRUE(teleporting);
    }
    EXPECT_EQ(shown, std::string(60, '2') + "-" + std::string(58, '1'));
    shown = std::string(1, step(pad));
    EXPECT_EQ(shown, "1");
    EXPECT_EQ(teleportT, fps / 2);
    EXPECT_TRUE(telBase);
    EXPECT_TRUE(hasmsg("bye bye"));
    EXPECT_EQ(pl.invn[3].numof, 1);
    // Standing on, the count runs below 0 and nothing more happens.
    for (int f = 0; f < 200; f++) pass();
    EXPECT_EQ(pl.invn[3].numof, 1);
    EXPECT_EQ(countmsg("no teleporter crystal"), 0);
}

TEST_F(Devices, TwoCrystalSlotsHalveTheWaitAndTheLastCrystalEmptiesItsSlot) {
    addtile(teleporterat(cnt));
    pl.invn[1] = crystals(3);
    pl.invn[5] = crystals(1);
    teleportPauseT = fps * 2;
    for (int f = 1; f < 60; f++) pass();
    EXPECT_EQ(teleportT, 0);
    EXPECT_EQ(teleportPauseT, 2);
    pass();
    EXPECT_EQ(teleportT, fps / 2);
    // The second slot's step brought the count from 1 to 0: its one crystal is gone.
    EXPECT_EQ(pl.invn[1].numof, 3);
    EXPECT_TRUE(pl.invn[5].nm.empty());
    EXPECT_EQ(pl.invn[5].numof, 0);
}

TEST_F(Devices, TheTeleporterWaitsForACrystalAndForTheTeleportUnderWay) {
    addtile(teleporterat(cnt));
    pl.quik[0] = crystals(5);  // quick slots do not count
    teleportPauseT = fps * 2;
    pass();
    EXPECT_EQ(countmsg("no teleporter crystal"), 1);
    EXPECT_EQ(msgT, fps);
    EXPECT_FALSE(teleporting);
    pass();
    EXPECT_EQ(countmsg("no teleporter crystal"), 1);  // throttled
    EXPECT_EQ(teleportPauseT, fps * 2);

    // The count runs out while another teleport is under way: no crystal is used.
    pl.invn[0] = crystals(1);
    teleportPauseT = 1;
    teleportT = 10;
    pass();
    EXPECT_EQ(pl.invn[0].numof, 1);
    EXPECT_FALSE(telBase);

    // Stepping off for a single frame restarts the full wait.
    teleportPauseT = 5;
    heroat(Vector2{cnt.x + b4, cnt.y});
    pass();
    EXPECT_EQ(teleportPauseT, fps * 2);
    EXPECT_FALSE(teleporting);
    pl.quik[0] = xitm{};
}

TEST_F(Devices, TheLightBulbCircleStunsEnemiesWithinThreeQuartersOfItsRadius) {
    Keep keep(lightbulbnum);
    lightbulbnum = 5;
    const float r = 5 * b / 3 + b2;
    struct Spot {
        float dist;
        std::int32_t stunBefore;
        std::int32_t stunAfter;
    };
    const Spot spots[] = {
        {0, 0, fps * 2}, {r * 0.74f, 0, fps * 2}, {r * 0.76f, 0, 0}, {r * 0.5f, 7, 7},
    };
    for (const Spot &s : spots) {
        xenm e = enmlist[0];
        e.cnt = Vector2{cnt.x + s.dist * 0.6f, cnt.y - s.dist * 0.8f};
        e.stunT = s.stunBefore;
        levels[0].enm.push_back(e);
    }
    levels[0].enm[0].off = true;  // dead and not yet swept: stunned all the same
    rltest::StartDrawRecording();
    drawlightbulb();
    const std::vector<rltest::DrawRecord> rs = rltest::StopDrawRecording();
    for (std::size_t k = 0; k < std::size(spots); k++) {
        const xenm &e = levels[0].enm[k];
        EXPECT_EQ(e.stunT, spots[k].stunAfter) << "enemy " << k;
        if (spots[k].stunAfter == fps * 2) {
            EXPECT_FLOAT_EQ(e.stunF, 0.9f);
            EXPECT_FLOAT_EQ(e.stunY, e.cnt.y);
            EXPECT_FLOAT_EQ(e.stunSiz, b / 4);
        }
    }
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(rs[0].kind, rltest::DrawKind::circle);
    EXPECT_NEAR(rs[0].dest.width, 2 * r, 1.0f);

    // None without a bulb, and none once the hero is dead.
    lightbulbnum = 0;
    rltest::StartDrawRecording();
    drawlightbulb();
    EXPECT_TRUE(rltest::StopDrawRecording().empty());
    lightbulbnum = 1;
    pl.gameover = true;
    levels[0].enm[2].stunT = 0;
    levels[0].enm[2].cnt = cnt;
    drawlightbulb();
    EXPECT_EQ(levels[0].enm[2].stunT, 0);
    pl.gameover = false;
}

TEST_F(Devices, ASprungBearTrapClosesInThreeStepsAndIsSweptByTheFirstPass) {
    const std::size_t i = addtile(beartrapat(Vector2{cnt.x + b3, cnt.y}));
    const xanim &s = anm[86];
    ASSERT_EQ(s.frames, 3.0f);
    frames = 0;
    pass();  // set: nothing moves
    EXPECT_EQ(levels[0].etc[i].img.x, s.X);
    levels[0].etc[i].onoff = true;  // an enemy stepped in
    int f = 0;
    while (!levels[0].etc[i].off && f < 100) {
        pass();
        f++;
    }
    // Sprung after frame 1: it steps on frames 4, 8 and 12, is shown shut on frame 13 and
    // retired in that same pass.
    EXPECT_EQ(f, 12);
    EXPECT_EQ(frames, 13);
    EXPECT_EQ(levels[0].etc[i].img.x, s.X + 3 * s.W);
    rltest::StartDrawRecording();
    pass();
    EXPECT_TRUE(rltest::StopDrawRecording().empty()) << "a retired trap is drawn";
    drawetcfirst();
    EXPECT_TRUE(levels[0].etc.empty());
}

TEST_F(Devices, ABearTrapOutOfViewStopsClosing) {
    const std::size_t i = addtile(beartrapat(Vector2{cnt.x + seams::kFarAway, cnt.y}));
    levels[0].etc[i].onoff = true;
    for (int f = 0; f < 40; f++) pass();
    EXPECT_EQ(levels[0].etc[i].img.x, anm[86].X);
    EXPECT_FALSE(levels[0].etc[i].off);
}

TEST_F(Devices, ALandmineBlinksTenFramesOnAndTenOffAndNamesItself) {
    const std::size_t i = addtile(landmineat(Vector2{cnt.x - b3, cnt.y}));
    cursorV2cam = levels[0].etc[i].cnt;
    toptx.clear();
    frames = 0;
    std::string lit;
    for (int f = 0; f < 40; f++) {
        rltest::StartDrawRecording();
        pass();
        int circles = 0;
        for (const rltest::DrawRecord &r : rltest::StopDrawRecording())
            circles += r.kind == rltest::DrawKind::circle ? 1 : 0;
        lit += circles == 2 ? '*' : (circles == 0 ? '.' : '?');
    }
    EXPECT_EQ(lit, std::string(9, '.') + std::string(10, '*') + std::string(10, '.') + std::string(10, '*') + ".");
    EXPECT_EQ(toptx, "landmine");
}

}  // namespace
