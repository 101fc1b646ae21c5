// Floor switches: what each kind does, when it comes back up, the caps on spawned enemies, the
// boons of the boon switch and where a dropped item lands.
#include <gtest/gtest.h>

#include <array>

#include "tests/game/keep.h"
#include "tests/game/world_devices_fixture.h"

using namespace game;
using namespace game::devices;

namespace {

// Each test starts in the emptied fixture hall, so a switch added at the anchor is the only object
// tile and the hero stands on it from the first pass.
class Switches : public ::testing::Test {
protected:
    void SetUp() override {
        seams::start(1920, 1080, true, 4113);
        barehall();
    }
    void TearDown() override { seams::stop(); }

    // One world-pass step of the object tiles, the frame counter moving as the frame loop does.
    static void pass() {
        // The counter moves before the pass, so a switch reads the same frame number it would read
        // inside the frame loop.
        frames += 1;
        drawetcfirst();
    }
    static const xtile &sw(std::size_t i) { return levels[0].etc[i]; }
    static Vector2 beside() { return Vector2{cnt.x + b3, cnt.y}; }  // a switch the hero is not on
};

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

TEST_F(Switches, EachKindActsAndComesBackUpOrStaysDown) {
    Keep keep(blackdotCount, stats, lollipopT, tvT, orangeT, steroidsT, gasT, pistolT, slugT, teleportT, telCntr);
    blackdotCount = 0;
    const Rectangle hall = levels[0].recs[0];
    struct Case {
        std::int64_t kind;
        std::int32_t rearm;  // frames of every later press; 0: stays down
        std::size_t enemies, items;
    };
    // Kinds 1 to 3 come back up after three seconds and kind 4 after thirty. Kind 2 spawns three
    // ghosts and kind 3 spawns three blackdots. Kinds 5 and 6 each drop one item and stay down for
    // good.
    for (const Case c : {Case{1, fps * 3, 0, 0}, Case{2, fps * 3, 3, 0}, Case{3, fps * 3, 3, 0},
                         Case{4, fps * 30, 0, 0}, Case{5, 0, 0, 1}, Case{6, 0, 0, 1}}) {
        SCOPED_TRACE(c.kind);
        barehall();
        // Every boon timer is cleared so that kind 4 always has a free boon to grant; the boon
        // switch only starts one that is not running.
        lollipopT = tvT = orangeT = steroidsT = gasT = pistolT = slugT = teleportT = 0;
        const std::int32_t first = 50;  // the countdown the builder gave it
        const std::size_t i = addtile(switchat(cnt, c.kind, first));
        // The first pass is the press: the hero is on the switch, so it goes down, shows the
        // pressed picture and does its kind's work.
        pass();
        EXPECT_TRUE(sw(i).onoff);
        EXPECT_TRUE(same(sw(i).img, etc[133]));
        EXPECT_EQ(levels[0].enm.size(), c.enemies);
        EXPECT_EQ(levels[0].enNum, static_cast<std::int64_t>(c.enemies));
        EXPECT_EQ(levels[0].itm.size(), c.items);
        for (const xenm &e : levels[0].enm) {
            EXPECT_EQ(e.nm, c.kind == 2 ? "ghost" : "blackdot");
            EXPECT_TRUE(CheckCollisionPointRec(e.cnt, hall));
            EXPECT_LE(std::abs(e.dirX), e.spd);
            if (c.kind == 3) {
                EXPECT_GE(e.numMax, 4);
                EXPECT_LE(e.numMax, 10);
                EXPECT_EQ(e.atkT, fps);
                EXPECT_TRUE(same(e.crec, e.rec));
            } else {
                EXPECT_FLOAT_EQ(e.crec.width, e.rec.width * 3 / 4);
                EXPECT_FLOAT_EQ(e.carec.width, e.rec.width + 2 * b3);
            }
        }
        if (c.kind == 4) {
            ASSERT_EQ(fx.size(), 1u);
            EXPECT_EQ(fx[0].nm, "switchfx");
            EXPECT_FLOAT_EQ(fx[0].rec.width, sw(i).rec.width + 2 * b2);
        }
        if (c.kind == 5) {
            EXPECT_EQ(levels[0].itm[0].nm, "teleporter crystal");
        }
        if (c.kind == 6) {
            EXPECT_EQ(levels[0].itm[0].numof, 10);
            EXPECT_GE(levels[0].itm[0].listNum, 38);
            EXPECT_LE(levels[0].itm[0].listNum, 42);
        }
        // Down for as many frames as its countdown, the frame it was pressed included.
        for (int f = 2; f < first; f++) pass();
        EXPECT_TRUE(sw(i).onoff);
        // By now 49 passes have run with the switch down. Stepping off before the 50th shows that
        // it comes up when its countdown ends.
        heroat(beside());
        pass();
        if (c.rearm == 0) {
            for (int f = 0; f < 5000; f++) pass();
            EXPECT_TRUE(sw(i).onoff);
            EXPECT_TRUE(same(sw(i).img, etc[133]));
            continue;
        }
        EXPECT_FALSE(sw(i).onoff);
        EXPECT_TRUE(same(sw(i).img, etc[132]));
        // After coming up, the countdown holds the kind's own length, so every later press lasts
        // that long instead of the builder's 50.
        EXPECT_EQ(sw(i).T, c.rearm);
        heroat(cnt);
        pass();
        EXPECT_TRUE(sw(i).onoff);
        for (int f = 2; f < c.rearm; f++) pass();
        EXPECT_TRUE(sw(i).onoff);
        // The hero is still standing on it, so coming back up depends only on the countdown: one
        // press pass plus rearm-1 more.
        pass();
        EXPECT_FALSE(sw(i).onoff);
    }
}

TEST_F(Switches, SpawnsStopAtTheirCaps) {
    Keep keep(blackdotCount);
    struct Case {
        std::int64_t kind;
        std::size_t records;
        std::int64_t dots;
        std::size_t added;
    };
    for (const Case c : {Case{2, 69, 0, 3}, Case{2, 70, 0, 0}, Case{3, 0, 49, 3}, Case{3, 0, 50, 0},
                         Case{3, 80, 0, 3}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " records " << c.records << " dots " << c.dots);
        barehall();
        xenm dead = enmlist[0];
        dead.off = true;  // retired but not yet swept: still a record
        // The dead records are counted by both caps as though they were alive.
        levels[0].enm.assign(c.records, dead);
        blackdotCount = c.dots;
        const std::size_t i = addtile(switchat(cnt, c.kind, fps));
        pass();
        EXPECT_TRUE(sw(i).onoff);
        EXPECT_EQ(levels[0].enm.size(), c.records + c.added);
    }
}

TEST_F(Switches, TheBoonSwitchOnlyGrantsABoonThatIsFree) {
    Keep keep(stats, lollipopT, tvT, orangeT, steroidsT, gasT, pistolT, slugT, teleportT, telCntr);
    const std::array<std::int32_t *, 7> timers{&lollipopT, &tvT, &orangeT, &steroidsT, &gasT, &pistolT, &slugT};
    const std::array<std::int32_t, 7> lengths{fps * 30, fps * 10, fps * 30, fps * 30, fps * 30, fps * 30, fps * 30};
    std::array<int, 8> granted{};
    for (int n = 0; n < 10000; n++) {
        // Bits 0 to 6 of the roll each mark one of the seven timers as already running, with the
        // value 7. Because the teleport boon is an eighth choice, there is a free boon even when
        // all seven run.
        const std::uint64_t running = static_cast<std::uint64_t>(rInt(0, 128));
        for (std::size_t k = 0; k < timers.size(); k++) *timers[k] = (running >> k) & 1 ? 7 : 0;
        teleportT = 0;
        telCntr = false;
        stats.str = 2;
        stats.str2 = 1;
        levels[0].etc.clear();
        fx.clear();
        addtile(switchat(cnt, 4, fps));
        pass();
        int changed = 0;
        for (std::size_t k = 0; k < timers.size(); k++) {
            if ((running >> k) & 1) {
                ASSERT_EQ(*timers[k], 7) << "a running boon was granted again";
            } else if (*timers[k] != 0) {
                ASSERT_EQ(*timers[k], lengths[k]);
                changed++;
                granted[k]++;
            }
        }
        if (teleportT != 0) {
            ASSERT_EQ(teleportT, fps / 2);
            ASSERT_TRUE(telCntr);
            changed++;
            granted[7]++;
        }
        // Exactly one boon is granted per press, with one effect shown for it.
        ASSERT_EQ(changed, 1);
        ASSERT_EQ(fx.size(), 1u);
        // Strength is kept aside only when the steroids boon starts afresh.
        const bool steroids = !((running >> 3) & 1) && steroidsT == lengths[3];
        EXPECT_EQ(stats.str, steroids ? 5 : 2);
        EXPECT_EQ(stats.str2, steroids ? 2 : 1);
    }
    // Over 10000 presses, each of the eight boons has to come up at least once.
    for (int g : granted) EXPECT_GT(g, 0);
}

TEST_F(Switches, ADroppedItemTakesTheFirstPointOutOfTheWalls) {
    // The tries in order: left, up-left, up, up-right, right, down-right, down, down-left.
    const float w = pl.rec.width;
    const std::array<Vector2, 8> at{{{-w, 0}, {-w, -w}, {0, -w}, {w, -w}, {w, 0}, {w, w}, {0, w}, {-w, w}}};
    struct Case {
        std::vector<int> walled;
        int expected;  // -1: nothing drops
    };
    const std::vector<Case> cases = {
        {{}, 0}, {{0}, 1}, {{0, 1}, 2}, {{0, 1, 2, 3}, 4}, {{0, 1, 2, 3, 4, 5, 6}, 7}, {{0, 1, 2, 3, 4, 5, 6, 7}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        barehall();
        for (int k : c.walled) {
            xtile wall{};
            // A 4-pixel block centred on a try point is enough to wall that point off.
            wall.rec = block(Vector2{cnt.x + at[k].x, cnt.y + at[k].y}, 4);
            levels[0].walls.push_back(wall);
        }
        addtile(switchat(cnt, 5, fps));
        pass();
        if (c.expected < 0) {
            EXPECT_TRUE(levels[0].itm.empty());
            EXPECT_TRUE(hasmsg("nothing... sorry"));
            EXPECT_TRUE(fx.empty());
            continue;
        }
        ASSERT_EQ(levels[0].itm.size(), 1u);
        const xitm &it = levels[0].itm[0];
        EXPECT_FLOAT_EQ(it.cnt.x, cnt.x + at[c.expected].x);
        EXPECT_FLOAT_EQ(it.cnt.y, cnt.y + at[c.expected].y);
        EXPECT_FLOAT_EQ(makecnt(it.rec).x, it.cnt.x);
        ASSERT_EQ(fx.size(), 1u);
        EXPECT_EQ(fx[0].nm, "summonitem");
        EXPECT_FLOAT_EQ(fx[0].rec.width, it.rec.width + 2 * b);
    }
}

TEST_F(Switches, ASwitchOutOfViewIsFrozen) {
    const std::size_t i = addtile(switchat(cnt, 1, 10));
    pass();
    ASSERT_TRUE(sw(i).onoff);
    // With 10 on the countdown, the press pass leaves 9. Fifty passes out of view leave it at 9
    // and still down, so a switch out of view neither counts down nor rises.
    levels[0].etc[i].rec.x += seams::kFarAway;  // scrolled far out of view
    for (int f = 0; f < 50; f++) pass();
    EXPECT_EQ(sw(i).T, 9);
    EXPECT_TRUE(sw(i).onoff);
}

}  // namespace
