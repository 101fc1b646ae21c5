// Turrets: the cadence of their shots, the popcorn volley's size and shared spin, the ladybug's
// turning aim, and the poison-gas look.
#include <cmath>
#include <map>

#include "tests/game/world_things_fixture.h"

namespace things {
namespace {

class Turrets : public WorldThings {
protected:
    // Only one turret of the kind asked for, freshly placed the way a kill drops one.
    static std::size_t placeonly(const std::string &nm, Vector2 at) {
        const std::size_t i = etcof(nm);
        xtile &t = L().etc[i];
        t.rec = Rectangle{at.x - bq3 / 2, at.y - bq3 / 2, bq3, bq3};
        t.cnt = at;
        t.v2 = Vector2{at.x + b, at.y - b};
        t.angl = t.ro = 0;
        t.moveT = fps;
        for (xtile &o : L().etc)
            if (&o != &t && (o.nm == "popcornturret" || o.nm == "ladybugturret")) o.nm = "rock";
        return i;
    }
};

TEST_F(Turrets, PopcornVolleysComeOnceASecondWhereverTheTurretStands) {
    // Far outside the view it still fires, only unheard.
    const std::size_t i = placeonly("popcornturret", Vector2{cnt.x + seams::kFarAway, cnt.y});
    std::vector<int> volleys;
    for (int f = 1; f <= 180; f++) {
        const std::size_t before = projPL.size();
        drawturrets();
        if (projPL.size() != before) volleys.push_back(f);
    }
    EXPECT_EQ(volleys, (std::vector<int>{60, 120, 180}));
    EXPECT_EQ(L().etc[i].moveT, fps);
}

TEST_F(Turrets, APopcornVolleyHoldsThreeToFiveShotsSharingSpinAndBounce) {
    const std::size_t i = placeonly("popcornturret", cnt);
    std::map<std::size_t, int> sizes;
    const int volleys = 4000;
    for (int v = 0; v < volleys; v++) {
        projPL.clear();
        L().etc[i].moveT = 1;
        drawturrets();
        sizes[projPL.size()]++;
        for (const xweap &s : projPL) {
            EXPECT_EQ(s.nm, "popcornProj");
            EXPECT_EQ(s.rospd, projPL[0].rospd);
            EXPECT_EQ(s.bounce, projPL[0].bounce);
            EXPECT_EQ(s.dirY, -4);
            EXPECT_LT(std::fabs(s.dirX), 2.0f);
            EXPECT_TRUE(same(s.rec, Rectangle{cnt.x - be3 / 2, cnt.y - be3 / 2, be3, be3}));
        }
        const float spin = std::fabs(projPL[0].rospd);
        EXPECT_TRUE(spin >= 5 && spin < 11) << spin;
        EXPECT_TRUE(projPL[0].bounce == 2 || projPL[0].bounce == 3);
    }
    EXPECT_EQ(sizes.size(), 3u);
    EXPECT_NEAR(sizes[3] / double(volleys), 0.25, 0.03);
    EXPECT_NEAR(sizes[4] / double(volleys), 0.50, 0.03);
    EXPECT_NEAR(sizes[5] / double(volleys), 0.25, 0.03);
}

TEST_F(Turrets, TheFirstLadybugShotFliesAboutFourteenDegreesBelowTheRight) {
    const std::size_t i = placeonly("ladybugturret", cnt);
    for (int f = 1; f < 60; f++) drawturrets();
    EXPECT_TRUE(projPL.empty());
    drawturrets();
    ASSERT_EQ(projPL.size(), 1u);
    const xweap &s = projPL[0];
    EXPECT_EQ(s.nm, "ladybugproj");
    EXPECT_NEAR(std::atan2(s.dirY, s.dirX) * 180 / 3.14159265, 14.0, 0.5);
    EXPECT_FLOAT_EQ(std::max(std::fabs(s.dirX), std::fabs(s.dirY)), 4);
    EXPECT_NEAR(L().etc[i].ro, 60 * 1.015, 1e-3);
    EXPECT_NEAR(L().etc[i].angl, 1.0178, 1e-3);
}

TEST_F(Turrets, ALadybugAimedLevelOrStraightFliesAlongOneAxis) {
    const std::size_t i = placeonly("ladybugturret", cnt);
    struct Case {
        Vector2 aim;
        float dirX, dirY;
    };
    const Case cases[] = {{{cnt.x - 50, cnt.y}, -4, 0}, {{cnt.x + 50, cnt.y}, 4, 0},
                          {{cnt.x, cnt.y + 50}, 0, 4},  {{cnt.x, cnt.y - 50}, 0, -4}};
    for (const Case &k : cases) {
        projPL.clear();
        L().etc[i].v2 = k.aim;
        L().etc[i].moveT = 1;
        drawturrets();
        ASSERT_EQ(projPL.size(), 1u);
        EXPECT_FLOAT_EQ(projPL[0].dirX, k.dirX);
        EXPECT_FLOAT_EQ(projPL[0].dirY, k.dirY);
    }
}

// A kill drops its turret while the pass is under way, after the tile layers may already have
// swept retired tiles: the turret is first handled in the next frame.
TEST_F(Turrets, OnePlacedDuringThePassIsFirstHandledInTheNextFrame) {
    const std::size_t i = placeonly("popcornturret", cnt);
    xtile turret = L().etc[i];
    turret.moveT = 1;  // handled, it would fire at once
    L().etc.erase(L().etc.begin() + static_cast<std::ptrdiff_t>(i));
    L().etc[0].off = true;

    notepassstart();
    sweeptiles();  // as the first tile layer does on meeting the retired tile
    L().etc.push_back(turret);
    const auto rs = recorded(game::drawturrets);
    EXPECT_TRUE(projPL.empty());
    EXPECT_EQ(L().etc.back().moveT, 1);
    EXPECT_EQ(drawsat(rs, turret.rec), 0);

    drawturrets();  // the next frame
    EXPECT_FALSE(projPL.empty());
}

TEST_F(Turrets, PoisonGasSpinsAndStepsOnlyInView) {
    xweap gas{};
    gas.nm = "poisongas";
    gas.img = anm[76].rec;
    gas.rospd = 3;
    gas.rec = Rectangle{cnt.x, cnt.y, b2, b2};
    projPL.push_back(gas);
    gas.rec.x += seams::kFarAway;
    projPL.push_back(gas);
    frames = 8;
    const auto rs = recorded(drawturrets);
    EXPECT_EQ(projPL[0].ro, 3);
    EXPECT_EQ(projPL[0].img.x, anm[76].X + anm[76].W);
    EXPECT_EQ(projPL[1].ro, 0);
    EXPECT_EQ(projPL[1].img.x, anm[76].X);
    int green = 0;
    for (const rltest::DrawRecord &r : rs)
        if (same(r.dest, gas.rec) || same(r.dest, projPL[0].rec)) {  // turned draws record dest - origin
            EXPECT_GE(r.tint.a, 178);
            EXPECT_GE(r.tint.g, 140);
            green++;
        }
    EXPECT_EQ(green, 1);
}

}  // namespace
}  // namespace things
