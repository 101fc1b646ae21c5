// Every enemy kind's look: the tint of its body by group and state, and how its frame steps
// along its strips by pace, facing and state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rltest.h"
#include "tests/seams/seams.h"
#include "world/enemy_looks.h"

using namespace game;
using rltest::DrawRecord;

namespace {

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }
bool white(Color c) { return c.r == 255 && c.g == 255 && c.b == 255; }
bool cyan(Color c) { return c.r < 120 && c.g >= 200 && c.b >= 150; }
bool pink(Color c) { return c.r >= 200 && c.g >= 10 && c.g < 110 && c.b >= 130 && c.b < 180; }

class WorldEnemiesLooks : public ::testing::Test {
protected:
    void SetUp() override {
        seams::start(1920, 1080, true, 4127);
        seams::buildfixture();
        bosson = false;
        levels[levNum].enm.clear();
        seams::addenemykinds(pl.cnt);
    }
    void TearDown() override {
        rltest::StopDrawRecording();
        seams::stop();
        bosson = rollo = batty = false;
        icecreamT = 0;
    }
    static xenm kind(const std::string &nm) {
        for (const xenm &e : levels[levNum].enm)
            if (e.nm == nm) return e;
        ADD_FAILURE() << nm;
        return xenm{};
    }
    // The shadow and the body of one enemy.
    static std::vector<DrawRecord> body(const xenm &e) {
        rltest::StartDrawRecording();
        drawenemybody(e);
        return rltest::StopDrawRecording();
    }
};

// Each kind's pace and strips: a step on frames that are multiples of its pace, forward on its
// right strip, backward on its left strip when it faces left, back to the start at either end.
TEST_F(WorldEnemiesLooks, EveryKindStepsItsStripsAtItsPace) {
    struct Row {
        const char *nm;
        int pace, right, left;  // left -1: forward whichever way it faces
    };
    const Row rows[] = {
        {"bluespike", 6, 23, 24},   {"redeye", 6, 26, 27},     {"redbomb", 6, 29, 30},
        {"ghost", 6, 32, 33},       {"redantenna", 6, 34, 35}, {"crocodile", 6, 38, 39},
        {"pinkcart", 4, 40, 41},    {"greenplant", 4, 43, 44}, {"yellowdino", 4, 46, 47},
        {"blackdot", 5, 49, 50},    {"worm", 12, 51, 52},      {"fly", 4, 53, 54},
        {"fire", 3, 55, -1},        {"flamehead", 3, 63, 64},  {"orange", 3, 65, 66},
        {"skeleton", 4, 67, 68},    {"redblob", 4, 69, 70},    {"carrot", 6, 156, 157},
        {"greenpig", 5, 158, 159},  {"robot", 3, 160, 161},    {"reddevil", 5, 162, 163},
        {"bird", 5, 164, 165},      {"jersey", 4, 166, 167},   {"bush", 5, 170, 171},
        {"spike", 2, 184, -1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.nm);
        for (bool lr : {false, true}) {
            const bool back = lr && r.left >= 0;
            const xanim &s = anm[static_cast<std::size_t>(back ? r.left : r.right)];
            xenm e = kind(r.nm);
            e.lr = lr;
            e.idl = false;
            e.img.x = s.X;
            frames = 7 * r.pace + 1;  // off its pace: still
            stepenemyframe(e);
            EXPECT_FLOAT_EQ(e.img.x, s.X);
            frames = 7 * r.pace;
            stepenemyframe(e);
            EXPECT_FLOAT_EQ(e.img.x, back ? s.X - s.W : s.X + s.W);
            e.img.x = back ? s.X - s.W * s.frames : s.X + s.W * s.frames;  // the last frame
            stepenemyframe(e);
            EXPECT_FLOAT_EQ(e.img.x, s.X);
        }
    }
}

TEST_F(WorldEnemiesLooks, StatesThatChangeTheFrame) {
    frames = 120;  // a multiple of every pace
    // Standing kinds breathe on their idle strip every 12 frames.
    for (const auto &[nm, idle] : {std::pair{"bluespike", 25}, {"redeye", 28}, {"redbomb", 31}, {"greenplant", 45}}) {
        SCOPED_TRACE(nm);
        xenm e = kind(nm);
        e.idlon = true;
        e.img.x = anm[idle].X;
        stepenemyframe(e);
        EXPECT_FLOAT_EQ(e.img.x, anm[idle].X + anm[idle].W);
        frames = 126;
        stepenemyframe(e);
        EXPECT_FLOAT_EQ(e.img.x, anm[idle].X + anm[idle].W);
        frames = 120;
    }
    // The pink cart jumps onto its idle strip at once, stepping it only every 12 frames.
    xenm cart = kind("pinkcart");
    cart.idlon = true;
    frames = 121;
    stepenemyframe(cart);
    EXPECT_FLOAT_EQ(cart.img.x, anm[42].X);
    frames = 120;

    // Hit frames of the antenna dude and the crocodile, by facing, in place of any step.
    for (const char *nm : {"redantenna", "crocodile"}) {
        SCOPED_TRACE(nm);
        xenm e = kind(nm);
        e.hpT = 5;
        e.lr = true;
        stepenemyframe(e);
        EXPECT_TRUE(same(e.img, e.hitImgL));
        e.lr = false;
        frames = 121;
        stepenemyframe(e);
        EXPECT_TRUE(same(e.img, e.hitImgR));
        frames = 120;
    }
    // A charging crocodile runs its own strips at pace 2; its next walking step puts it back on
    // the walking row.
    xenm croc = kind("crocodile");
    croc.fast = true;
    croc.img = anm[58].rec;
    frames = 122;
    stepenemyframe(croc);
    EXPECT_FLOAT_EQ(croc.img.x, anm[58].X + anm[58].W);
    croc.fast = false;
    croc.img.y = 999;
    croc.img.x = anm[38].X;
    frames = 126;
    stepenemyframe(croc);
    EXPECT_FLOAT_EQ(croc.img.y, anm[38].rec.y);
    EXPECT_FLOAT_EQ(croc.img.x, anm[38].X + anm[38].W);
    frames = 120;

    // A disguised bush is a plain bush; once it wakes it walks on from that picture.
    xenm bush = kind("bush");
    bush.idl = true;
    bush.img = anm[170].rec;
    stepenemyframe(bush);
    EXPECT_TRUE(same(bush.img, etc[151]));

    // A balloon bobs at a pace it draws again after every step.
    xenm bal = kind("balloon");
    bal.animFrameT = 7;
    bal.img.x = anm[36].X;
    frames = 13;
    stepenemyframe(bal);
    EXPECT_FLOAT_EQ(bal.img.x, anm[36].X);
    EXPECT_EQ(bal.animFrameT, 7);
    frames = 14;
    stepenemyframe(bal);
    EXPECT_FLOAT_EQ(bal.img.x, anm[36].X + anm[36].W);
    EXPECT_GE(bal.animFrameT, 12);
    EXPECT_LE(bal.animFrameT, 24);
    bal.animFrameT = 0;  // a broken pace does not stop the game
    stepenemyframe(bal);
}

TEST_F(WorldEnemiesLooks, BodyTintsByGroupAndState) {
    struct Row {
        const char *nm;
        float shadow;
        bool oilChills;
        bool anyColourHit;
    };
    const Row rows[] = {
        {"ghost", 12, false, true},  {"fly", 12, false, true},     {"balloon", 12, false, true},
        {"greenpig", 12, false, true}, {"flamehead", 12, false, true}, {"blackdot", 4, true, true},
        {"worm", 5, true, false},    {"spike", 5, true, false},    {"fire", 5, true, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.nm);
        xenm e = kind(r.nm);
        auto tintof = [&](const std::vector<DrawRecord> &rs) {
            EXPECT_EQ(rs.size(), 2u);
            EXPECT_TRUE(same(rs[0].dest, shrec(e.rec, r.shadow)));
            EXPECT_EQ(rs[0].tint.a, shcol().a);  // the shadow never fades
            EXPECT_TRUE(same(rs[1].dest, e.rec));
            EXPECT_TRUE(same(rs[1].source, e.img));
            const Color c = rs[1].tint;
            if (e.nm == "ghost") {
                EXPECT_GE(c.a, 51);
                EXPECT_LE(c.a, 128);
            } else {
                EXPECT_EQ(c.a, 255);
            }
            return c;
        };
        EXPECT_TRUE(white(tintof(body(e))));
        // Hit: pink for the last group, any colour for the others (not always pink).
        e.hpT = 5;
        bool allpink = true;
        for (int k = 0; k < 20; k++) allpink = allpink && pink(tintof(body(e)));
        EXPECT_EQ(allpink, !r.anyColourHit);
        // Frozen beats hit.
        e.freezeT = 5;
        EXPECT_TRUE(cyan(tintof(body(e))));
        e.freezeT = 0;
        e.hpT = 0;
        e.oilT = 5;
        EXPECT_EQ(cyan(tintof(body(e))), r.oilChills);
        e.oilT = 0;
        icecreamT = 5;
        EXPECT_TRUE(cyan(tintof(body(e))));
        icecreamT = 0;
    }
}

// Under the ice cream and on the boss level no strip moves; on the boss level no body is drawn.
TEST_F(WorldEnemiesLooks, IceCreamAndTheBossLevelFreezeEveryStrip) {
    frames = 120;
    for (bool boss : {false, true}) {
        bosson = boss;
        icecreamT = boss ? 0 : 60;
        const std::vector<xenm> before = levels[levNum].enm;
        enmPassStart = before.size();
        rltest::StartDrawRecording();
        drawenemies();
        const std::vector<DrawRecord> rs = rltest::StopDrawRecording();
        int bodies = 0;
        for (std::size_t i = 0; i < before.size(); i++) {
            EXPECT_TRUE(same(levels[levNum].enm[i].img, before[i].img)) << before[i].nm;
            for (const DrawRecord &r : rs) bodies += same(r.dest, before[i].rec) ? 1 : 0;
        }
        EXPECT_EQ(bodies, boss ? 0 : static_cast<int>(before.size()));
    }
}

}  // namespace
