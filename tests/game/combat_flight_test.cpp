// The flight of the hero's shots: bounces and end puffs by kind, the raspberry split cap, crate
// damage, the level-area guard, the rocket's blast, the kinds with motions of their own, the
// sweep, and the world pass's ending of chickens and bees.
#include "tests/game/combat_fixture.h"

namespace game {
namespace {

using cfix::CombatTest;

class Flight : public CombatTest {};

// A shot of kind nm flying right along y 40 across room A (x 0..320), clear of the crate,
// the chest and the door.
xweap shot(const std::string &nm, float x, float dirX, std::int64_t bounce) {
    xweap p{};
    p.nm = nm;
    p.rec = Rectangle{x, 40, 16, 16};
    p.crec = p.rec;
    p.dirX = dirX;
    p.spd = getabs(dirX);
    p.bounce = bounce;
    p.col = WHITE;
    p.fd = 1;
    return p;
}

int runUntilGone(int maxFrames) {
    for (int f = 1; f <= maxFrames; f++) {
        upprojPL();
        if (projPL.empty()) return f;
    }
    return -1;
}

TEST_F(Flight, EndPuffByKindAtTheLastWall) {
    struct Case {
        const char *nm;
        const char *puff;  // "" for none
        float scale;       // the puff's size against the shot's body
    };
    const Case cases[] = {
        {"kitchen knife", "greyWeapEnd", 1}, {"chilli", "redWeapEnd", 1.5f},     {"raspberry", "redWeapEnd", 3},
        {"mint ice cream", "greenWeapEnd", 1}, {"fork", "blueWeapEnd", 1},       {"emoji", "orangeWeapEnd", 1},
        {"guitar", "yellowWeapEnd", 1},      {"magnifying glass", "brownWeapEnd", 1}, {"rolloProj", "yellowWeapEnd", 1},
        {"splinter", "", 0},                 {"firework", "", 0},                {"", "", 0},
    };
    for (const Case &c : cases) {
        projPL = {shot(c.nm, 280, 8, 0)};
        fx.clear();
        ASSERT_GT(runUntilGone(20), 0) << c.nm;
        if (*c.puff == 0) {
            EXPECT_TRUE(fx.empty()) << c.nm;
            continue;
        }
        ASSERT_EQ(fx.size(), 1u) << c.nm;
        EXPECT_EQ(fx[0].nm, c.puff);
        EXPECT_FLOAT_EQ(fx[0].rec.width, 16 * c.scale) << c.nm;
        EXPECT_FLOAT_EQ(fx[0].img.x, anm[179].rec.x);
    }
}

TEST_F(Flight, EachBounceReversesTheShotAndTheLastWallEndsIt) {
    projPL = {shot("kitchen knife", 200, 8, 2)};
    int reversals = 0;
    float lastDir = 8;
    for (int f = 0; f < 300 && !projPL.empty(); f++) {
        upprojPL();
        if (!projPL.empty() && projPL[0].dirX != lastDir) {
            reversals++;
            EXPECT_FLOAT_EQ(projPL[0].dirX, -lastDir);  // straight back along its path
            EXPECT_FLOAT_EQ(projPL[0].dirY, 0);
            lastDir = projPL[0].dirX;
        }
    }
    EXPECT_EQ(reversals, 2);
    EXPECT_TRUE(projPL.empty());
    ASSERT_EQ(fx.size(), 1u);
    // it ended at the right wall again after the left one
    EXPECT_GT(fx[0].rec.x, 280);

    // Pointed kinds turn round with the bounce; the duck takes a fresh speed within its bounds.
    projPL = {shot("fork", 300, 8, 1), shot("rubber duck", 300, 8, 1)};
    projPL[0].ro = 45;
    projPL[1].dirY = 2;
    upprojPL();
    ASSERT_EQ(projPL.size(), 2u);
    EXPECT_FLOAT_EQ(projPL[0].ro, 225);
    EXPECT_LT(projPL[1].dirX, -2);       // [-8, -2)
    EXPECT_GE(projPL[1].dirX, -8);
    EXPECT_LT(projPL[1].dirY, -2);       // it was reversed to -2: [-8, -2)
}

TEST_F(Flight, RaspberrySplitsOnlyBelowFiftyShots) {
    for (std::size_t total : {49u, 50u}) {
        projPL.clear();
        xweap idle = shot("popcornProj", 100, 0, 0);  // standing still, never ends
        idle.rec.y = idle.crec.y = 200;
        for (std::size_t k = 0; k + 1 < total; k++) projPL.push_back(idle);
        projPL.push_back(shot("raspberry", 300, 8, 5));
        upprojPL();
        EXPECT_EQ(projPL.size(), 50u) << total;  // 49 split into 50; 50 stays 50
        const xweap &r = projPL[total - 1];
        EXPECT_EQ(r.bounce, 4);
        EXPECT_FLOAT_EQ(r.dirX, -8);
        if (total == 49) {
            const xweap &c = projPL.back();
            EXPECT_EQ(c.nm, "raspberry");
            EXPECT_EQ(c.bounce, 4);  // a copy as it now is
            EXPECT_GE(c.dirX, -10);
            EXPECT_LT(c.dirX, -6);
        }
    }
    // Many bounces in a closed room never take the list past 50.
    projPL = {shot("raspberry", 150, 9, 40)};
    projPL[0].dirY = 3.5f;
    std::size_t most = 0;
    for (int f = 0; f < 600; f++) {
        upprojPL();
        most = std::max(most, projPL.size());
    }
    EXPECT_EQ(most, 50u);
}

TEST_F(Flight, CrateDamageWaitsForTheCrateCooldownAndTheDrillBreaksAtOnce) {
    // the crate at x 128..160, y 128..160; a shot just left of it flying right
    auto atCrate = [](std::int64_t dmg) {
        xweap p = shot("kitchen knife", 110, 8, 10);
        p.rec.y = p.crec.y = 136;
        p.dmg = dmg;
        return p;
    };
    xtile &crate = qfix::L().etc[0];
    crate.hp = 5;
    stats.str = 1;
    projPL = {atCrate(1)};
    upprojPL();
    EXPECT_EQ(qfix::L().etc[0].hp, 4);
    EXPECT_EQ(qfix::L().etc[0].hpT, 6);
    EXPECT_EQ(projPL[0].bounce, 9);
    EXPECT_FLOAT_EQ(projPL[0].rec.x, 110);  // it did not move this frame
    // while the cool-down runs, more hits take nothing
    projPL = {atCrate(3)};
    upprojPL();
    EXPECT_EQ(qfix::L().etc[0].hp, 4);
    // a hit with dmg 0 and str 1 takes nothing but starts the cool-down
    qfix::L().etc[0].hpT = 0;
    projPL = {atCrate(0)};
    upprojPL();
    EXPECT_EQ(qfix::L().etc[0].hp, 4);
    EXPECT_EQ(qfix::L().etc[0].hpT, 6);
    // the drill: hp to 0 whatever the cool-down, and the firework passes on
    drillon = true;
    projPL = {atCrate(1)};
    projPL[0].firework = true;
    upprojPL();
    EXPECT_EQ(qfix::L().etc[0].hp, 0);
    EXPECT_TRUE(qfix::L().etc[0].firework);
    // with no bounce left the shot ends at the crate without a puff
    fx.clear();
    projPL = {atCrate(1)};
    projPL[0].bounce = 0;
    upprojPL();
    EXPECT_TRUE(projPL.empty());
    EXPECT_TRUE(fx.empty());
}

TEST_F(Flight, NoShotOutlivesTheLevelArea) {
    const float nan = std::nanf("");
    xweap far = shot("kitchen knife", 5000, 8, 3);
    xweap lost = shot("kitchen knife", 100, 8, 3);
    lost.rec.x = lost.crec.x = nan;
    xweap bee = shot("beeProj", 100, 2, 0);
    bee.cnt = Vector2{-4000, -4000};
    bee.rec.x = -4000;
    xweap home = shot("kitchen knife", 100, 8, 3);
    projPL = {far, lost, bee, home};
    upprojPL();
    ASSERT_EQ(projPL.size(), 1u);
    EXPECT_FLOAT_EQ(projPL[0].rec.x, 108);

    // On a generated level, a storm of bouncing shots in every direction ends inside it.
    seedRandom(31);
    dfix::freshRun();
    makelevel();
    ASSERT_NE(curLevel(), nullptr);
    projPL.clear();
    for (int k = 0; k < 40; k++) {
        xweap p = shot(k % 2 ? "raspberry" : "rubber duck", 0, 0, 3);
        p.rec = Rectangle{cnt.x - 8, cnt.y - 8, 16, 16};
        p.crec = p.rec;
        p.dirX = rF32(-12, 12);
        p.dirY = rF32(-12, 12);
        p.spd = 12;
        projPL.push_back(p);
    }
    Rectangle box = curLevel()->recs[0];
    for (const Rectangle &r : curLevel()->recs) {
        const float x1 = std::max(box.x + box.width, r.x + r.width), y1 = std::max(box.y + box.height, r.y + r.height);
        box.x = std::min(box.x, r.x);
        box.y = std::min(box.y, r.y);
        box.width = x1 - box.x;
        box.height = y1 - box.y;
    }
    for (int f = 0; f < 1500; f++) {
        upprojPL();
        for (const xweap &p : projPL) {
            ASSERT_TRUE(CheckCollisionRecs(p.rec, Rectangle{box.x - b, box.y - b, box.width + b2, box.height + b2}));
        }
    }
}

TEST_F(Flight, RocketFliesThroughRoomsAndExplodesLeavingThem) {
    xweap r{};
    r.nm = "rocket";
    r.rec = Rectangle{200, 100, 32, 32};
    r.crec = r.rec;
    r.cnt = makecnt(r.rec);
    r.rec3 = Rectangle{190, 90, 48, 48};
    r.dirY = -7;
    projPL = {r};
    int f = 0;
    while (!projPL.empty() && f < 100) {
        upprojPL();
        f++;
        if (!projPL.empty()) {
            EXPECT_FLOAT_EQ(projPL[0].rec3.y, projPL[0].rec.y - 10);
        }
    }
    EXPECT_TRUE(projPL.empty());
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].nm, "bombExplode");
    EXPECT_FLOAT_EQ(fx[0].rec.width, 32 + 640);
    EXPECT_LT(fx[0].rec.y + 320, 7);  // it went off at the room's top edge
}

TEST_F(Flight, WindowCleanerGrowsToTwoBlocksAndTheLighterDropsFlames) {
    xweap w = shot("window cleaner", 150, 0, 0);
    w.rec = Rectangle{100, 200, 32, 32};
    w.crec = w.rec;
    projPL = {w};
    for (int f = 0; f < 40; f++) {
        upprojPL();
        if (f == 30) {
            EXPECT_FLOAT_EQ(projPL[0].rec.width, 63);
        }
    }
    EXPECT_FLOAT_EQ(projPL[0].rec.width, 64);
    EXPECT_FLOAT_EQ(makecnt(projPL[0].rec).x, 116);

    // Lighter far from the hero: a flame at once (T starts at 0) and every 20 frames after.
    fx.clear();
    xweap l = shot("lighter", 250, 0, 0);
    l.rec.y = l.crec.y = 200;
    projPL = {l};
    for (int f = 0; f < 41; f++) upprojPL();
    ASSERT_EQ(fx.size(), 3u);
    EXPECT_EQ(fx[0].nm, "flamingoflame");
    EXPECT_TRUE(fx[0].below);
    EXPECT_FLOAT_EQ(fx[0].rec.width, 32);
    EXPECT_FLOAT_EQ(fx[0].crec.width, 24);
    // on the hero: none
    fx.clear();
    cfix::placeHero(258, 48);
    projPL = {shot("lighter", 250, 0, 0)};
    for (int f = 0; f < 41; f++) upprojPL();
    EXPECT_TRUE(fx.empty());
}

TEST_F(Flight, FrogRestsAndHopsInSixtyFramePhases) {
    seedRandom(5);
    qfix::L().walls.clear();  // open ground: no hop is cut short
    qfix::L().etc.clear();
    xweap fr{};
    fr.nm = "frogProj";
    fr.rec = Rectangle{120, 40, 48, 48};
    fr.crec = Rectangle{fr.rec.x + 14, fr.rec.y + 14, 20, 20};
    fr.spd = 1;
    fr.moveT = 10;
    fr.T = 10 * fps;
    projPL = {fr};
    int firstHop = -1, phaseChanges = 0;
    bool moving = false;
    for (int f = 1; f <= 200; f++) {
        upprojPL();
        const bool now = projPL[0].dirX != 0 || projPL[0].dirY != 0;
        if (now != moving) {
            if (firstHop < 0) firstHop = f;
            phaseChanges++;
            if (phaseChanges > 1) {
            EXPECT_EQ((f - firstHop) % fps, 0) << f;
        }
        }
        moving = now;
    }
    EXPECT_EQ(firstHop, 10);
    EXPECT_GE(phaseChanges, 3);
    // its life ends with a "frogexit"
    projPL[0].T = 1;
    fx.clear();
    upprojPL();
    EXPECT_TRUE(projPL.empty());
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].nm, "frogexit");
}

TEST_F(Flight, SweepKeepsOrderAndCountsTheGas) {
    xweap gas{};
    gas.nm = "poisongas";
    gas.rec = Rectangle{50, 150, 32, 32};
    gas.cnt = makecnt(gas.rec);
    gas.T = 100;
    xweap a = shot("kitchen knife", 100, 0, 0), c = shot("fork", 150, 0, 0);
    xweap dead1 = a, dead2 = a;
    dead1.off = dead2.off = true;
    xweap oldgas = gas;
    oldgas.T = 1;  // its last frame
    projPL = {a, dead1, dead2, gas, oldgas, c};
    upprojPL();
    ASSERT_EQ(projPL.size(), 3u);
    EXPECT_EQ(projPL[0].nm, "kitchen knife");
    EXPECT_EQ(projPL[1].nm, "poisongas");
    EXPECT_EQ(projPL[2].nm, "fork");
    EXPECT_EQ(poisongasCount, 1);
}

TEST_F(Flight, CollisionCooldownCountsDown) {
    xweap p = shot("kitchen knife", 100, 1, 0);
    p.collisT = 3;
    projPL = {p};
    upprojPL();
    upprojPL();
    EXPECT_EQ(projPL[0].collisT, 1);
}

TEST_F(Flight, ChickensAndBeesEndWithTheirItemEvenOffScreen) {
    drawRec = Rectangle{0, 0, 320, 256};  // room A only
    xweap ch{};
    ch.nm = "chickenProj";
    ch.rec = Rectangle{100, 180, 34, 34};
    ch.moveT = 500;
    xweap bee = ch;
    bee.nm = "beeProj";
    bee.rec = Rectangle{400, 100, 16, 16};  // room B: off screen
    bee.cnt = makecnt(bee.rec);
    xweap far = ch;
    far.rec.x = 500;  // off screen
    projPL = {ch, bee, far};
    eggsT = honeycombT = 10;
    drawHeroShots();
    for (const xweap &p : projPL) EXPECT_FALSE(p.off) << p.nm;
    eggsT = honeycombT = 0;
    drawHeroShots();
    ASSERT_EQ(projPL.size(), 3u);
    for (const xweap &p : projPL) EXPECT_TRUE(p.off) << p.nm;
    upprojPL();
    EXPECT_TRUE(projPL.empty());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class HeroShotsLayer : public cfix::CombatTest {};

TEST_F(HeroShotsLayer, FireworkTrailLiesOneWidthBehindItsFlight) {
    struct Case {
        float ro, dirX, dirY;
        float bx, by;  // the trail's offset in widths
    };
    for (const Case &c : {Case{0, 5, -5, -1, 1}, Case{180, -5, 5, 1, -1}, Case{45, 5, 0, -1, 0}, Case{-45, 0, -5, 0, 1},
                          Case{30, 0, 0, 0, 0}}) {
        xweap f{};
        f.nm = "firework";
        f.rec = Rectangle{150, 200, 16, 16};
        f.crec = f.rec;
        f.ro = c.ro;
        f.dirX = c.dirX;
        f.dirY = c.dirY;
        f.rec2 = anm[201].rec;
        projPL = {f};
        drawHeroShots();
        ASSERT_EQ(projPL.size(), 1u);
        const xweap &p = projPL[0];
        EXPECT_FLOAT_EQ(p.rec3.x - p.rec.x, c.bx * 16) << c.ro;
        EXPECT_FLOAT_EQ(p.rec3.y - p.rec.y, c.by * 16) << c.ro;
        EXPECT_FLOAT_EQ(p.rec2.x, anm[201].rec.x + anm[201].W);  // its trail frame stepped
    }
}

TEST_F(HeroShotsLayer, OnlyShotsInViewStepTheirFrameAndTurn) {
    xweap r{};
    r.nm = "rolloProj";
    r.rec = Rectangle{150, 200, 32, 32};
    r.crec = r.rec;
    r.rospd = 1;
    r.img = anm[155].rec;
    xweap away = r;
    away.rec.x = away.crec.x = 400;  // room B
    projPL = {r, away};
    drawRec = Rectangle{0, 0, 320, 256};
    frames = 2;  // the strip steps every 2 frames
    drawHeroShots();
    ASSERT_EQ(projPL.size(), 2u);
    EXPECT_FLOAT_EQ(projPL[0].ro, 5);  // its spin in flight, and 4 more in view
    EXPECT_FLOAT_EQ(projPL[0].img.x, anm[155].rec.x + anm[155].W);
    EXPECT_FLOAT_EQ(projPL[1].ro, 1);  // flight only
    EXPECT_FLOAT_EQ(projPL[1].img.x, anm[155].rec.x);
}

}  // namespace
}  // namespace game
