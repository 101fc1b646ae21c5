// The effect list: its two passes, the sweep after them, the ageing, and the hit and burn
// rules that damaging effects share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/seams/seams.h"

using namespace game;

namespace {

xfx effect(const char *nm, bool below) {
    xfx f{};
    f.nm = nm;
    f.below = below;
    return f;
}

class WorldEffects : public ::testing::Test {
protected:
    void SetUp() override {
        seams::start(1920, 1080, true, 4140);
        seams::buildfixture();
        bosson = false;
        fx.clear();
    }
    void TearDown() override {
        seams::stop();
        bosson = rollo = batty = false;
        fx.clear();
    }
};

TEST_F(WorldEffects, EveryKindBelongsToTheLoopOfItsLayer) {
    struct Case {
        const char *nm;
        FxGroup g;
    };
    const Case cases[] = {
        {"bomb", FxGroup::ground},          {"mrfrisbeenear", FxGroup::ground}, {"pinkWeapEnd", FxGroup::weaponEnd},
        {"ringoffire", FxGroup::weaponEnd}, {"desCrate", FxGroup::other},       {"balloonexplode", FxGroup::other},
        {"rollodthfx", FxGroup::oneShot},   {"landmineExplod", FxGroup::oneShot}, {"tornado", FxGroup::timedArea},
        {"belt", FxGroup::explosion},       {"pineapple", FxGroup::dropNow},    {"frogexitx", FxGroup::none},
        {"", FxGroup::none},
    };
    for (const Case &c : cases) EXPECT_EQ(fxgroup(c.nm), c.g) << c.nm;
}

TEST_F(WorldEffects, ThePineappleLeavesAtOnceAndNoLongerHoldsTheDead) {
    // A dead enemy waits in the list while any effect lives; the pineapple used to be such an
    // effect for a whole minute.
    levels[0].enm[1].off = true;
    fx.push_back(effect("summonitem", false));
    fx.push_back(effect("pineapple", false));
    fx.push_back(effect("bomb", true));
    upfxground();
    ASSERT_EQ(fx.size(), 3u);  // the ground pass does not touch an upper record
    upfxupper();
    ASSERT_EQ(fx.size(), 2u);
    EXPECT_EQ(fx[0].nm, "summonitem");
    EXPECT_EQ(fx[1].nm, "bomb");

    fx.clear();
    fx.push_back(effect("pineapple", false));
    upfxupper();
    EXPECT_TRUE(fx.empty());
    rem(remkindenm);
    EXPECT_EQ(levels[0].enm.size(), 1u);
}

TEST_F(WorldEffects, AdjacentRetiredEffectsAreAllSweptAfterThePass) {
    // Three pineapples in a row are all switched off by one pass, and the sweep after it
    // removes all three.
    fx = {effect("summonitem", false), effect("pineapple", false), effect("pineapple", false),
          effect("pineapple", false), effect("summonitem", false)};
    upfxupper();
    ASSERT_EQ(fx.size(), 2u);
    EXPECT_EQ(fx[0].nm, "summonitem");
    EXPECT_EQ(fx[1].nm, "summonitem");
    EXPECT_FALSE(fx[0].off || fx[1].off);
    // One switched off before the pass counts for nothing in it: the pass does not sweep it,
    // and the ageing that meets it does.
    fx[1].off = true;
    upfxupper();
    EXPECT_EQ(fx.size(), 2u);
    upfxclear();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_FALSE(fx[0].off);
}

TEST_F(WorldEffects, AgeingRetiresAnEffectAtItsMinute) {
    fx = {effect("summonitem", false)};
    fx[0].clearT = fps * 60 - 1;
    upfxclear();
    EXPECT_EQ(fx[0].clearT, fps * 60);
    EXPECT_FALSE(fx[0].off);
    upfxclear();
    EXPECT_TRUE(fx[0].off);
    upfxclear();  // met switched off: swept
    EXPECT_TRUE(fx.empty());
}

TEST_F(WorldEffects, AWholeFrameRunsBothPassesUnpausedOnly) {
    fx = {effect("pineapple", false)};
    game::pause = true;
    drawcam();
    EXPECT_EQ(fx.size(), 1u);
    game::pause = false;
    drawcam();
    EXPECT_TRUE(fx.empty());
}

TEST_F(WorldEffects, TheEffectHitByCase) {
    struct Case {
        const char *what;
        bool nodmg, off, boss;
        std::int32_t hpT;
        std::int64_t hp, dmg;
        FxHit want;
        std::int64_t hpAfter;
        float hpY, hpY2;
        bool offAfter;
        std::int64_t xpGain;
    };
    const Case cases[] = {
        {"never hurt", true, false, false, 0, 5, 3, FxHit::spared, 5, 0, 0, false, 0},
        {"hit a moment ago", false, false, false, 1, 5, 3, FxHit::spared, 5, 0, 0, false, 0},
        {"survives", false, false, false, 0, 5, 3, FxHit::survived, 2, bq3, 0, false, 0},
        {"dies", false, false, false, 0, 3, 3, FxHit::killed, 0, 0, 0, true, 7},
        {"already dead: hurt, marked, not killed again", false, true, false, 0, 0, 1, FxHit::survived, -1, bq3, 0, true,
         0},
        {"boss level: nothing dies", false, false, true, 0, 1, 3, FxHit::survived, -2, b, b / 2, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        xenm &e = levels[0].enm[1];
        e.nodmg = c.nodmg;
        e.off = c.off;
        e.hpT = c.hpT;
        e.hp = c.hp;
        e.hpY = e.hpY2 = 0;
        e.xp = 7;
        bosson = c.boss;
        const std::int64_t xp0 = pl.xp;
        EXPECT_EQ(fxhit(1, c.dmg), c.want);
        const xenm &after = levels[0].enm[1];
        EXPECT_EQ(after.hp, c.hpAfter);
        EXPECT_EQ(after.off, c.offAfter);
        EXPECT_EQ(pl.xp - xp0, c.xpGain);
        if (c.want == FxHit::survived) {
            EXPECT_EQ(after.hpT, fps);
            EXPECT_FLOAT_EQ(after.hpY, c.hpY);
            EXPECT_FLOAT_EQ(after.hpY2, c.hpY2);
        }
    }
    bosson = false;
    EXPECT_EQ(fxhit(99, 1), FxHit::spared);  // no such enemy
}

TEST_F(WorldEffects, TheEffectBurn) {
    xenm &e = levels[0].enm[1];
    e.nm = "bluespike";
    e.burnT = 0;
    fxburn(1);
    EXPECT_EQ(levels[0].enm[1].burnT, fps * 3);
    levels[0].enm[1].burnT = 20;  // already burning: not renewed
    fxburn(1);
    EXPECT_EQ(levels[0].enm[1].burnT, 20);

    for (const char *immune : {"flamehead", "ghost", "yellowdino", "reddevil"}) {
        SCOPED_TRACE(immune);
        levels[0].enm[1].nm = immune;
        levels[0].enm[1].burnT = 0;
        msgT = 0;
        msg.clear();
        fxburn(1);
        EXPECT_EQ(levels[0].enm[1].burnT, 0);
        ASSERT_EQ(msg.size(), 1u);
        EXPECT_EQ(msg[0].txt, "immune to burn");
        EXPECT_EQ(msgT, fps);
        fxburn(1);  // throttled
        EXPECT_EQ(msg.size(), 1u);
    }
}

TEST_F(WorldEffects, ABlastMadeInTheGroundPassHitsInTheSameFrame) {
    // A bomb whose fuse runs out this frame, and four enemies in its blast: a plain one, a
    // crocodile, one that never takes damage and one that dies of it.
    fx = {effect("bomb", true)};
    fx[0].rec = Rectangle{cnt.x, cnt.y, b, b};
    fx[0].T = 1;
    x1scr &L = levels[0];
    const xenm proto = L.enm[1];
    L.enm.resize(2);
    const char *kinds[4] = {"bluespike", "crocodile", "bluespike", "bluespike"};
    const std::int64_t hps[4] = {5, 5, 5, 3};
    for (int k = 0; k < 4; k++) {
        xenm e = proto;
        e.nm = kinds[k];
        e.hp = hps[k];
        e.hpT = e.burnT = e.stunT = 0;
        e.nodmg = k == 2;
        e.xp = 10;
        e.crec = Rectangle{cnt.x + b * (k - 2), cnt.y + b * 2, b / 2, b / 2};
        if (k == 0) L.enm[1] = e;
        else L.enm.push_back(e);
    }
    const std::int64_t xp0 = pl.xp;
    frames = 2;
    drawcam();

    ASSERT_EQ(fx.size(), 2u);  // the bomb is gone, its blast lives on the upper layer
    EXPECT_EQ(fx[0].nm, "bombExplode");
    EXPECT_EQ(fx[1].nm, "enm");  // the splatter of the one it killed
    EXPECT_FALSE(fx[0].below);
    EXPECT_TRUE(CheckCollisionRecs(fx[0].rec, Rectangle{cnt.x - b10, cnt.y - b10, 1, 1}));
    const std::vector<xenm> &E = levels[0].enm;
    ASSERT_EQ(E.size(), 5u);
    EXPECT_EQ(E[1].hp, 2);
    EXPECT_EQ(E[1].burnT, fps * 3);
    EXPECT_EQ(E[1].hpT, fps);
    EXPECT_EQ(E[1].stunT, 0);
    EXPECT_EQ(E[2].hp, 2);
    EXPECT_EQ(E[2].stunT, fps * 2);  // a crocodile is stunned as well
    EXPECT_EQ(E[3].hp, 5);           // never hurt
    EXPECT_EQ(E[3].burnT, 0);
    EXPECT_TRUE(E[4].off);           // killed: no burning, its xp to the hero
    EXPECT_EQ(E[4].burnT, 0);
    EXPECT_EQ(pl.xp - xp0, 10);

    // The next frames the blast plays on, hurting no one again while their hit cool-down runs.
    const auto blasting = [] {
        for (const xfx &f : fx)
            if (f.nm == "bombExplode") return true;
        return false;
    };
    for (int f = 0; f < 20 && blasting(); f++) {
        frames += 1;
        drawcam();
    }
    EXPECT_FALSE(blasting());
    EXPECT_EQ(levels[0].enm[1].hp, 2);
}

TEST_F(WorldEffects, ABombLitWithoutAFuseNeverGoesOff) {
    fx = {effect("bomb", true)};
    fx[0].T = 0;
    for (int f = 0; f < 10; f++) drawcam();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].nm, "bomb");
}

}  // namespace
