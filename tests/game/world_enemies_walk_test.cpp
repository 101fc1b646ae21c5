// The enemy layer of the world pass: which enemies it handles, the hover name, the two attack
// auras, the hit marker, the status marks, the stun look and the sweep of dead enemies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

using namespace game;
using rltest::DrawRecord;

namespace {

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

class WorldEnemiesWalk : public ::testing::Test {
protected:
    void SetUp() override {
        seams::start(1920, 1080, true, 4126);
        seams::buildfixture();
        bosson = false;
        fx.clear();
        projEn.clear();
        lightningEnm.clear();
        enm().clear();
        msg.clear();
        msgT = 0;
        pl.poisonT = pl.freezeT = 0;
        cursorV2cam = Vector2{-99999, -99999};
        toptx.clear();
        toptxT = 0;
    }
    void TearDown() override {
        rltest::StopDrawRecording();
        seams::stop();
        bosson = rollo = batty = false;
        icecreamT = saltT = 0;
    }
    static std::vector<xenm> &enm() { return levels[levNum].enm; }

    // An enemy of catalogue kind k, centred at an offset from the hero.
    static xenm &add(const char *kind, float dx = 0, float dy = 0) {
        const std::size_t k = seams::addenemykinds(Vector2{pl.cnt.x, pl.cnt.y});
        std::vector<xenm> &list = enm();
        std::size_t pick = k;
        for (std::size_t i = k; i < list.size(); i++)
            if (list[i].nm == kind) pick = i;
        xenm e = list[pick];
        list.resize(k);
        e.cnt = Vector2{pl.cnt.x + dx, pl.cnt.y + dy};
        e.rec.x = e.cnt.x - e.rec.width / 2;
        e.rec.y = e.cnt.y - e.rec.height / 2;
        enemyhitbox(e);
        list.push_back(e);
        return list.back();
    }
    static void walk() {
        enmPassStart = enm().size();
        drawenemies();
    }
    template <class F>
    static std::vector<DrawRecord> record(F draw) {
        rltest::StartDrawRecording();
        draw();
        return rltest::StopDrawRecording();
    }
    static int countdest(const std::vector<DrawRecord> &rs, Rectangle d) {
        int n = 0;
        for (const DrawRecord &r : rs) n += same(r.dest, d) ? 1 : 0;
        return n;
    }
};

TEST_F(WorldEnemiesWalk, HandlesOnlyTheEnemiesOfThePassStartInView) {
    add("worm", -b2);
    add("worm", b2);
    add("worm", 20000);  // far outside the view
    frames = 12;         // a worm's step frame
    std::vector<float> before;
    for (const xenm &e : enm()) before.push_back(e.img.x);

    // Nothing at all while the level had no enemies when the pass began.
    enmPassStart = 0;
    EXPECT_TRUE(record([] { drawenemies(); }).empty());
    for (std::size_t i = 0; i < 3; i++) EXPECT_EQ(enm()[i].img.x, before[i]);

    // Only the first of the two in view was there at the start of the pass; the far one is not
    // drawn or stepped.
    enmPassStart = 1;
    const std::vector<DrawRecord> rs = record([] { drawenemies(); });
    EXPECT_EQ(countdest(rs, enm()[0].rec), 1);
    EXPECT_EQ(countdest(rs, enm()[1].rec), 0);
    EXPECT_NE(enm()[0].img.x, before[0]);
    EXPECT_EQ(enm()[1].img.x, before[1]);

    enmPassStart = 3;
    drawenemies();
    EXPECT_EQ(enm()[2].img.x, before[2]);

    // A count from the start of the pass larger than the list (the list shrank) stops at its end.
    enmPassStart = 50;
    drawenemies();
    EXPECT_EQ(enm().size(), 3u);
}

TEST_F(WorldEnemiesWalk, DeadEnemiesAreSweptOnceAWalkOnlyWhenOneIsInViewAndNoEffectLives) {
    struct Case {
        const char *what;
        float deadAt;      // where the dead ones lie, right of the hero
        float firstDeadAt; // where the first of them lies
        bool effect;
        std::size_t left;  // enemies after one walk
    };
    // Six dead enemies in a row, then two live ones: one sweep takes every dead one, in view
    // or not.
    const Case cases[] = {
        {"in view, no effect", 0, 0, false, 2},
        {"in view, an effect alive", 0, 0, true, 8},
        {"out of view", 20000, 20000, false, 8},
        {"one in view, its neighbours out of view", 20000, 0, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        enm().clear();
        fx.clear();
        for (int i = 0; i < 6; i++) {
            const float x = (i == 0 ? c.firstDeadAt : c.deadAt) + static_cast<float>(i);
            add("worm", x, 0).off = true;
        }
        add("worm", -b2);
        add("worm", b2);
        if (c.effect) {
            xfx spark{};
            spark.nm = "summonitem";
            fx.push_back(spark);
        }
        frames = 12;
        const float a = enm()[6].img.x, bx = enm()[7].img.x;
        std::vector<Rectangle> dead;
        for (std::size_t i = 0; i < 6; i++) dead.push_back(enm()[i].rec);
        const std::vector<DrawRecord> rs = record([] { walk(); });
        EXPECT_EQ(enm().size(), c.left);
        // The dead are never drawn; both live ones are handled in the frame of the sweep.
        for (Rectangle d : dead) EXPECT_EQ(countdest(rs, d), 0);
        EXPECT_EQ(countdest(rs, enm()[c.left - 2].rec), 1);
        EXPECT_NE(enm()[c.left - 2].img.x, a);
        EXPECT_NE(enm()[c.left - 1].img.x, bx);
    }
}

TEST_F(WorldEnemiesWalk, HoverNamesTheLastEnemyUnderTheCursor) {
    add("worm", 0, 0);
    add("redeye", 0, 0);
    add("ghost", b4, 0);
    // A point in both the worm's and the redeye's hit box: the later one names itself.
    cursorV2cam = Vector2{pl.cnt.x, pl.cnt.y + 10};
    ASSERT_TRUE(CheckCollisionPointRec(cursorV2cam, enm()[0].crec));
    ASSERT_TRUE(CheckCollisionPointRec(cursorV2cam, enm()[1].crec));
    walk();
    EXPECT_EQ(toptx, enm()[1].nm2);
    EXPECT_EQ(toptxT, 2 * fps);
    toptx.clear();
    cursorV2cam = Vector2{pl.cnt.x + b10, pl.cnt.y + b10};
    walk();
    EXPECT_TRUE(toptx.empty());
}

TEST_F(WorldEnemiesWalk, PoisonCloudTurnsStepsEndsAndPoisonsOnce) {
    xanim &s = anm[172];
    xenm &j = add("jersey", b, 0);
    j.onoff = true;
    s.rec.x = s.X + s.W * (s.frames - 1);
    frames = 3;
    walk();
    EXPECT_FLOAT_EQ(enm()[0].ro2, 5);
    EXPECT_FLOAT_EQ(s.rec.x, s.X + s.W * s.frames);  // last frame, cloud still under way
    EXPECT_TRUE(enm()[0].onoff);
    EXPECT_EQ(pl.poisonT, 3 * fps);
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_EQ(msg[0].txt, "posioned...");

    frames = 4;  // no step; already poisoned: no second message
    walk();
    EXPECT_FLOAT_EQ(s.rec.x, s.X + s.W * s.frames);
    EXPECT_EQ(msg.size(), 1u);

    frames = 6;  // the step past the end ends the cloud
    walk();
    EXPECT_FALSE(enm()[0].onoff);
    EXPECT_FLOAT_EQ(s.rec.x, s.X);
    EXPECT_GE(enm()[0].atkT, fps);
    EXPECT_LT(enm()[0].atkT, 3 * fps);
    EXPECT_FLOAT_EQ(enm()[0].ro2, 15);

    // Two clouds under way share the strip: it steps twice on a step frame.
    enm()[0].onoff = true;
    add("jersey", -b, 0).onoff = true;
    frames = 9;
    walk();
    EXPECT_FLOAT_EQ(s.rec.x, s.X + 2 * s.W);
}

TEST_F(WorldEnemiesWalk, FrostFieldFreezesUnlessSaltAndSaltSpeaksOncePerThrottle) {
    xanim &s = anm[168];
    add("robot", b, 0).onoff = true;
    s.rec.x = s.X;
    frames = 7;
    walk();
    EXPECT_EQ(pl.freezeT, 2 * fps);
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_EQ(msg[0].txt, "frozen...");
    EXPECT_FLOAT_EQ(s.rec.x, s.X);  // steps every 6 frames only

    // With salt the hero standing in the field is spared, and told so once per throttle.
    pl.freezeT = 0;
    saltT = 100;
    msg.clear();
    for (int f = 0; f < 3; f++) walk();
    EXPECT_EQ(pl.freezeT, 0);
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_EQ(msg[0].txt, "salt saves freeze");
    EXPECT_EQ(msgT, fps);

    // Passing the strip's end ends the field.
    s.rec.x = s.X + s.W * s.frames;
    frames = 12;
    walk();
    EXPECT_FALSE(enm()[0].onoff);
    EXPECT_GE(enm()[0].atkT, fps);
    EXPECT_LT(enm()[0].atkT, 3 * fps);
}

TEST_F(WorldEnemiesWalk, HitMarkerRisesAPixelAFrameToItsStop) {
    xenm &e = add("worm", b, 0);
    e.stat = true;  // the enemy update would walk it off its mark
    e.hpT = fps;
    e.hpY = 3;
    e.hpY2 = 0;
    const Rectangle src = etc[29];
    std::vector<float> ys;
    for (int f = 0; f < 5; f++) {
        const std::vector<DrawRecord> rs = record([] { walk(); });
        for (const DrawRecord &r : rs)
            if (same(r.source, src) && r.tint.a == 255) ys.push_back(r.dest.y);
    }
    const float top = enm()[0].crec.y;
    EXPECT_EQ(ys, (std::vector<float>{top, top - 1, top - 2}));
    EXPECT_FLOAT_EQ(enm()[0].hpY2, 3);
    // Not drawn once hpT has run out, wherever it stands.
    enm()[0].hpY2 = 0;
    enm()[0].hpT = 0;
    for (const DrawRecord &r : record([] { walk(); })) EXPECT_FALSE(same(r.source, src));
}

TEST_F(WorldEnemiesWalk, StatusMarksLineUpInTheirOrder) {
    struct Case {
        bool burn, bleed, poison;
        std::vector<std::size_t> marks;  // etc entries, left to right
        float firstX;                    // from the centre, in be3
    };
    const Case cases[] = {
        {false, false, false, {}, 0},       {true, false, false, {79}, -0.5f},
        {false, false, true, {81}, -0.5f},  {true, false, true, {79, 81}, -1.5f},
        {false, true, true, {80, 81}, -1.5f}, {true, true, true, {79, 80, 81}, -1.5f},
    };
    add("worm", b, 0).stat = true;  // the enemy update would walk it off its mark
    for (const Case &c : cases) {
        SCOPED_TRACE(c.marks.size());
        xenm &e = enm()[0];
        e.burnT = c.burn ? 5 : 0;
        e.bleedT = c.bleed ? 5 : 0;
        e.poisonT = c.poison ? 5 : 0;
        const float y = e.crec.y + e.crec.height + 4, cx = e.cnt.x;
        const std::vector<DrawRecord> rs = record([] { walk(); });
        std::vector<std::size_t> got;
        for (const DrawRecord &r : rs)
            for (std::size_t k : {79u, 80u, 81u})
                if (same(r.source, etc[k]) && r.tint.a == 255) {
                    EXPECT_FLOAT_EQ(r.dest.y, y);
                    EXPECT_FLOAT_EQ(r.dest.x, cx + (c.firstX + static_cast<float>(got.size())) * be3);
                    EXPECT_EQ(r.tint.r == 255 && r.tint.g == 255 && r.tint.b == 255, k != 79);
                    got.push_back(k);
                }
        EXPECT_EQ(got, c.marks);
    }
}

TEST_F(WorldEnemiesWalk, StunPopFadesInThirtyFramesStarsStayWhileStunned) {
    xenm &e = add("worm", b, 0);
    e.stunT = 2 * fps;
    e.stunF = 0.9f;
    e.stunSiz = b / 4;
    e.stunY = e.cnt.y;
    const Rectangle pop = etc[82];
    const Rectangle stars{e.cnt.x - b2 / 2, e.cnt.y - b2 / 2, b2, b2};
    int pops = 0, starframes = 0;
    Rectangle firstpop{};
    for (int f = 0; f < 40; f++) {
        const std::vector<DrawRecord> rs = record([] { walk(); });
        for (const DrawRecord &r : rs) {
            if (same(r.source, pop) && r.tint.r == 255 && r.tint.a > 0) {
                if (pops == 0) firstpop = r.dest;
                pops++;
            }
            if (same(r.dest, stars) && same(r.source, anm[107].rec)) starframes++;
        }
    }
    EXPECT_GE(pops, 29);
    EXPECT_LE(pops, 31);
    EXPECT_TRUE(same(firstpop, Rectangle{e.cnt.x - b / 8, e.cnt.y - b / 8, b / 4, b / 4}));
    EXPECT_EQ(starframes, 40);
    EXPECT_LE(enm()[0].stunF, 0);
    enm()[0].stunT = 0;
    for (const DrawRecord &r : record([] { walk(); })) EXPECT_FALSE(same(r.dest, stars));
}

TEST_F(WorldEnemiesWalk, OnTheBossLevelOnlyTheMarksAreDrawn) {
    xenm &e = add("worm", b, 0);
    e.hpT = fps;
    e.hpY = 10;
    e.burnT = 5;
    bosson = true;
    frames = 12;
    const float x = e.img.x;
    const std::vector<DrawRecord> rs = record([] { walk(); });
    EXPECT_EQ(countdest(rs, enm()[0].rec), 0);
    EXPECT_EQ(enm()[0].img.x, x);
    EXPECT_FLOAT_EQ(enm()[0].hpY2, 1);
    bool burn = false;
    for (const DrawRecord &r : rs) burn = burn || same(r.source, etc[79]);
    EXPECT_TRUE(burn);
}

}  // namespace
