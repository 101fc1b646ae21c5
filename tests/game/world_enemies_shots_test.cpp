// The enemies' shots in the world pass: the ground layer's fades, slime and mines, and the upper
// layer's looks, frame steps, turns, growth and the green pig's poison.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

using namespace game;
using rltest::DrawKind;
using rltest::DrawRecord;

namespace {

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

class WorldEnemyShots : public ::testing::Test {
protected:
    void SetUp() override {
        seams::start(1920, 1080, true, 4133);
        seams::buildfixture();
        bosson = false;
        levels[levNum].enm.clear();
        projEn.clear();
        fx.clear();
        msg.clear();
        msgT = 0;
        pl.poisonT = pl.burnT = 0;
    }
    void TearDown() override {
        rltest::StopDrawRecording();
        seams::stop();
        bosson = rollo = batty = false;
    }
    // One shot of the kind, away from the hero (or on him), on its first frame.
    static xweap &shot(const std::string &nm, float dx = b4) {
        const std::size_t first = seams::addenemyshots(Vector2{pl.cnt.x + dx, pl.cnt.y});
        xweap s{};
        for (std::size_t i = first; i < projEn.size(); i++)
            if (projEn[i].nm == nm) s = projEn[i];
        projEn.resize(first);
        EXPECT_EQ(s.nm, nm);
        const Vector2 c{pl.cnt.x + dx, pl.cnt.y};
        const float w = s.rec.width;
        s.rec = Rectangle{c.x - w / 2, c.y - w / 2, w, w};
        s.crec = s.nm == "zomboProj" ? Rectangle{s.rec.x + w / 4, s.rec.y + w / 4, w / 2, w / 2} : s.rec;
        s.cnt = c;
        projEn.push_back(s);
        return projEn.back();
    }
    template <class F>
    static std::vector<DrawRecord> record(F draw) {
        rltest::StartDrawRecording();
        draw();
        return rltest::StopDrawRecording();
    }
};

TEST_F(WorldEnemyShots, GroundPatchesFadeOutOnTheirExactPass) {
    struct Case {
        const char *nm;
        int passes;  // the pass at whose end it is ended
    };
    for (const Case &c : {Case{"reddevilFlame", 201}, Case{"yellowdinobull", 101}, Case{"zomboSlime", 234}}) {
        SCOPED_TRACE(c.nm);
        projEn.clear();
        shot(c.nm, b10);
        int drawn = 0;
        for (int pass = 1; pass <= 300 && !projEn[0].off; pass++) {
            frames = pass;
            const std::vector<DrawRecord> rs = record([] { drawenprojground(); });
            drawn += rs.empty() ? 0 : 1;
        }
        EXPECT_EQ(drawn, c.passes);
        EXPECT_TRUE(projEn[0].off);
        // An ended patch is neither drawn nor aged.
        const float fd = projEn[0].fd;
        EXPECT_TRUE(record([] { drawenprojground(); }).empty());
        EXPECT_EQ(projEn[0].fd, fd);
    }
    // A paused world does not age them.
    projEn.clear();
    shot("reddevilFlame");
    game::pause = true;
    drawcam();
    game::pause = false;
    EXPECT_FLOAT_EQ(projEn[0].fd, 1);
    // A kind the ground layer does not know lies there unseen and never fades.
    projEn[0].nm = "puddle";
    EXPECT_TRUE(record([] { drawenprojground(); }).empty());
    EXPECT_FLOAT_EQ(projEn[0].fd, 1);
}

TEST_F(WorldEnemyShots, SlimePoisonsOnlyAHeroWhoIsNotPoisoned) {
    shot("zomboSlime", 0);
    drawenprojground();
    EXPECT_EQ(pl.poisonT, 3 * fps);
    pl.poisonT = 5;
    drawenprojground();
    EXPECT_EQ(pl.poisonT, 5);
    pl.poisonT = 0;
    drawenprojground();
    EXPECT_EQ(pl.poisonT, 3 * fps);
    EXPECT_TRUE(msg.empty());
    EXPECT_FALSE(projEn[0].off);
}

TEST_F(WorldEnemyShots, MineBlinksAndBlowsUpOnceUnderTheHero) {
    xweap &m = shot("mushLand", b4);
    m.onoff = false;
    // The light is lit for 10 frames, dark for 10.
    int lit = 0;
    for (int f = 10; f < 50; f++) {
        frames = f;
        const std::vector<DrawRecord> rs = record([] { drawenprojground(); });
        int circles = 0;
        for (const DrawRecord &r : rs) circles += r.kind == DrawKind::circle ? 1 : 0;
        EXPECT_TRUE(circles == 0 || circles == 2);
        lit += circles > 0 ? 1 : 0;
        EXPECT_EQ(circles > 0, (f / 10) % 2 == 1) << f;
    }
    EXPECT_EQ(lit, 20);
    EXPECT_TRUE(fx.empty());

    struct Case {
        const char *what;
        std::int32_t burnT, msgT;
        std::int32_t burnAfter;
        bool message;
    };
    const Case cases[] = {
        {"not burning", 0, 0, 3 * fps, true},
        {"not burning, messages held back", 0, 30, 3 * fps, false},
        {"already burning", 40, 0, 40, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        projEn.clear();
        fx.clear();
        msg.clear();
        shot("mushLand", 0);
        pl.burnT = c.burnT;
        msgT = c.msgT;
        pl.hpT = 100;  // the hit is warded off; the blast and the burn are not
        drawenprojground();
        EXPECT_TRUE(projEn[0].off);
        ASSERT_EQ(fx.size(), 1u);
        EXPECT_EQ(fx[0].nm, "landmineExplod");
        EXPECT_TRUE(same(fx[0].rec, Rectangle{pl.cnt.x - b5 / 2, pl.cnt.y - b5 / 2, b5, b5}));
        EXPECT_TRUE(same(fx[0].crec, Rectangle{pl.cnt.x - 3 * b5 / 8, pl.cnt.y - 3 * b5 / 8, 3 * b5 / 4, 3 * b5 / 4}));
        EXPECT_TRUE(same(fx[0].img, anm[57].rec));
        EXPECT_EQ(pl.burnT, c.burnAfter);
        EXPECT_EQ(msg.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(msg[0].txt, "burning...");
        }
        EXPECT_EQ(msgT, c.msgT);
        drawenprojground();  // ended: no second blast
        EXPECT_EQ(fx.size(), 1u);
    }
    pl.hpT = 0;
}

TEST_F(WorldEnemyShots, UpperKindsStepTurnAndLookTheirOwnWay) {
    struct Row {
        const char *nm;
        int strip, every;  // strip -1: no step
        float turn;        // per frame, with rospd 2
        float shadow;
    };
    const Row rows[] = {
        {"bushProj", 173, 3, 2, 12},      {"birdProj", -1, 1, 2, 12},      {"greenpigProj", 132, 3, 0, 12},
        {"rolloProj", 155, 2, 4, 12},     {"mushbossProj", 152, 2, 0, 12}, {"battyProj", 147, 2, 0, 3},
        {"zomboProj", 140, 3, 4, 12},     {"pigProj", 135, 3, 0, 12},      {"spacemanProj", 131, 3, 4, 12},
        {"mrfrisbeeProj", 116, 2, 4, 12}, {"icemanProj", -1, 1, 0, 12},    {"redblobbull", 71, 5, 0, 12},
        {"greenplantbull", 61, 2, 0, 12}, {"pinkcartbull", 60, 3, 0, 12},  {"redantbull", 56, 3, 0, 12},
        {"bonebull", -1, 1, 0, 12},       {"dart", -1, 1, 0, 12},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.nm);
        projEn.clear();
        // Well inside the hall: the flight before the drawing ends a shot at a wall.
        xweap &s0 = shot(r.nm, b5);
        s0.ro = 10;
        const Rectangle img = s0.img;
        frames = r.every > 1 ? 6 * r.every + 1 : 7;
        if (r.every > 1) {
            drawenemyshots();
            ASSERT_EQ(projEn.size(), 1u);
            EXPECT_FLOAT_EQ(projEn[0].img.x, img.x);
            // The flight spins it by its rospd (2), then the look turns it.
            EXPECT_FLOAT_EQ(projEn[0].ro, 10 + 2 + r.turn);
        }
        frames = 6 * r.every;
        // The flight steps it (standing still: by the frame time alone) and spins it before it is drawn.
        // The growing kinds also gain a fifth of a pixel about their centre.
        const float g = std::string(r.nm) == "rolloProj" || std::string(r.nm) == "redblobbull" ? 0.2f : 0;
        const Rectangle at{projEn[0].rec.x + delta - g / 2, projEn[0].rec.y + delta - g / 2, projEn[0].rec.width + g,
                           projEn[0].rec.height + g};
        const float ro = projEn[0].ro + projEn[0].rospd;
        const std::vector<DrawRecord> rs = record([] { drawenemyshots(); });
        ASSERT_EQ(projEn.size(), 1u);
        const xweap &s = projEn[0];
        EXPECT_FLOAT_EQ(s.img.x, r.strip >= 0 ? img.x + anm[static_cast<std::size_t>(r.strip)].W : img.x);
        ASSERT_GE(rs.size(), 2u);
        // Shadow and body turn together about the shot's centre.
        EXPECT_TRUE(same(rs[0].dest, shrec(at, r.shadow)));
        EXPECT_TRUE(same(rs[1].dest, at));
        EXPECT_EQ(rs[0].rotation, ro);
        EXPECT_EQ(rs[1].rotation, ro);
    }
    // Spin on top of the flight's own: none without rospd, but the fixed turn stays.
    projEn.clear();
    shot("birdProj").rospd = 0;
    shot("rolloProj").rospd = 0;
    drawenemyshots();
    EXPECT_FLOAT_EQ(projEn[0].ro, 0);
    EXPECT_FLOAT_EQ(projEn[1].ro, 4);
}

TEST_F(WorldEnemyShots, SpinWhirlStaysUprightWithTwoGlowsAndBatRingsGlowInTheirColour) {
    xweap &w = shot("spinnaProj");
    w.ro = 33;
    std::vector<DrawRecord> rs = record([] { drawenemyshots(); });
    ASSERT_EQ(rs.size(), 4u);
    const Rectangle r = projEn[0].rec;
    EXPECT_TRUE(same(rs[0].dest, shrec(r, 12)));
    EXPECT_TRUE(same(rs[1].dest, r));
    for (const DrawRecord &d : rs) {
        EXPECT_EQ(d.rotation, 0);
    }
    EXPECT_GE(rs[1].tint.a, 102);
    EXPECT_LE(rs[1].tint.a, 179);
    for (int k : {2, 3}) {
        EXPECT_GE(rs[k].tint.a, 25);
        EXPECT_LE(rs[k].tint.a, 77);
    }

    projEn.clear();
    shot("battyProj");
    rs = record([] { drawenemyshots(); });
    ASSERT_EQ(rs.size(), 3u);
    EXPECT_EQ(rs[1].tint.a, 255);
    EXPECT_EQ(rs[1].tint.r, rs[2].tint.r);
    EXPECT_EQ(rs[1].tint.g, rs[2].tint.g);
    EXPECT_EQ(rs[1].tint.b, rs[2].tint.b);
    EXPECT_LT(rs[2].tint.a, 52);
}

TEST_F(WorldEnemyShots, SlimeBubbleGrowsOnlyOnItsStepsWhileInView) {
    xweap &z = shot("zomboProj", b2);
    const Rectangle r0 = z.rec;
    frames = 3;
    drawenemyshots();
    ASSERT_EQ(projEn.size(), 1u);
    const xweap &g = projEn[0];
    // The flight has stepped it by the frame time before the drawing.
    EXPECT_TRUE(same(g.rec, Rectangle{r0.x + delta - 4, r0.y + delta - 4, r0.width + 8, r0.height + 8}));
    EXPECT_TRUE(same(g.crec, Rectangle{g.rec.x + g.rec.width / 4, g.rec.y + g.rec.height / 4, g.rec.width / 2,
                                       g.rec.height / 2}));
    frames = 4;
    drawenemyshots();
    EXPECT_FLOAT_EQ(projEn[0].rec.width, r0.width + 8);

    // Out of view it neither grows, turns nor steps. It waits in the far room, where the flight
    // keeps it (outside the level it would end it); the flight's own spin is left out.
    const Rectangle far{cnt.x + seams::kFarAway + b2 - projEn[0].rec.width / 2, cnt.y + b2 - projEn[0].rec.height / 2,
                        projEn[0].rec.width, projEn[0].rec.height};
    projEn[0].crec = Rectangle{projEn[0].crec.x + far.x - projEn[0].rec.x, projEn[0].crec.y + far.y - projEn[0].rec.y,
                               projEn[0].crec.width, projEn[0].crec.height};
    projEn[0].rec = far;
    projEn[0].rospd = 0;
    xweap before = projEn[0];
    before.rec.x += delta;
    before.rec.y += delta;
    frames = 6;
    drawenemyshots();
    ASSERT_EQ(projEn.size(), 1u);
    EXPECT_TRUE(same(projEn[0].rec, before.rec));
    EXPECT_EQ(projEn[0].ro, before.ro);
    EXPECT_EQ(projEn[0].img.x, before.img.x);
}

TEST_F(WorldEnemyShots, GreenPigShotPoisonsOnContactAndFliesOn) {
    shot("greenpigProj", 0);
    drawenemyshots();
    EXPECT_EQ(pl.poisonT, 3 * fps);
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_EQ(msg[0].txt, "poisoned...");
    EXPECT_FALSE(projEn[0].off);
    drawenemyshots();
    EXPECT_EQ(msg.size(), 1u);
    // A ground patch is not drawn by the upper layer, nor an upper shot by the ground layer.
    projEn.clear();
    shot("reddevilFlame", b2);
    EXPECT_TRUE(record([] { drawenemyshots(); }).empty());
    projEn.clear();
    shot("dart", b2);
    EXPECT_TRUE(record([] { drawenprojground(); }).empty());
}

}  // namespace
