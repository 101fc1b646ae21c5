// The enemy shots' pass: the dodge by dexterity with the bird's egg, one hit per update, growth,
// homing, walls with bounces and end puffs, crate chips, the level area, and the dart trap.
#include <cmath>
#include <set>
#include <vector>

#include "tests/game/enemies2_fixture.h"

using namespace game;
using namespace e2fix;

namespace {

// Builds a square shot of side `side` centred on c that moves by dir each update, does one damage,
// starts fully faded in and has the given bounces left; crec starts equal to rec, so until the
// game reshapes it the collision box is the drawn box.
xweap shot(const std::string &nm, Vector2 c, float side, Vector2 dir, std::int64_t bounce = 0) {
    xweap s{};
    s.nm = nm;
    s.rec = Rectangle{c.x - side / 2, c.y - side / 2, side, side};
    s.crec = s.rec;
    s.dirX = dir.x;
    s.dirY = dir.y;
    s.bounce = bounce;
    s.dmg = 1;
    s.col = WHITE;
    s.fd = 1;
    return s;
}

class EnemiesShots : public Enemies2 {};

// Fires 1200 shots, one at a time, straight at the hero's centre for each dexterity and checks the
// share that hit: dex 0 and 1 are always hit, 12 and 20 are never hit, and the rest fall in bands
// that shrink as dexterity rises.
TEST_F(EnemiesShots, DodgeByDexterityAndTheBirdsEgg) {
    struct Case {
        std::int64_t dex;
        double lo, hi;  // share of shots that hit
        float egg;      // side of the egg a hit leaves
        bool easter;    // the egg comes with its message
    };
    // Worked band: at dex 6, 600 hits out of 1200 give a share of 0.5, inside 0.43 to 0.57. Low
    // dexterity leaves a b4 egg with no message, while 2 to 11 leave a bq3 egg with the easter egg
    // message.
    const Case cases[] = {
        {0, 1, 1, b4, false},     {1, 1, 1, b4, false},      {2, 0.76, 0.91, bq3, true},
        {6, 0.43, 0.57, bq3, true}, {11, 0.03, 0.15, bq3, true}, {12, 0, 0, 0, false},
        {20, 0, 0, 0, false},
    };
    constexpr int kShots = 1200;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dex);
        stats.dex = c.dex;
        msg.clear();
        msgT = 0;
        int hits = 0;
        // Each shot meets a fresh hero. Without clearing enCollisT and hpT, the blink after the
        // first hit would let every later shot pass through, and without restoring hp the hero
        // would run out.
        for (int n = 0; n < kShots; n++) {
            fx.clear();
            projEn = {shot("birdProj", pl.cnt, b / 2, Vector2{0, 0})};
            pl.enCollisT = 0;
            pl.hpT = 0;
            pl.hp = pl.hpmax;
            upprojEn();
            ASSERT_TRUE(projEn.empty()) << "a touching shot is gone, hit or dodged";
            // A hit and a dodge both start the same one-second touch timer, so this cannot tell
            // them apart; the effects list does that below.
            ASSERT_EQ(pl.enCollisT, fps);
            // A hit leaves the egg (and the hero's blood); a dodge leaves nothing.
            std::size_t egg = fx.size();
            // Scans for the egg. If the loop ends with egg still equal to fx.size(), no egg was
            // found and the shot was dodged.
            for (std::size_t k = 0; k < fx.size(); k++)
                if (fx[k].nm == "birdegg") egg = k;
            if (egg == fx.size()) {
                EXPECT_TRUE(fx.empty());
                continue;
            }
            hits++;
            EXPECT_EQ(pl.hp, pl.hpmax - 1);
            const xfx &e = fx[egg];
            EXPECT_EQ(e.nm, "birdegg");
            EXPECT_FLOAT_EQ(e.rec.width, c.egg);
            // The egg lies under the hero, centred on his centre whatever its size, and starts
            // fully opaque.
            EXPECT_FLOAT_EQ(e.rec.x + e.rec.width / 2, pl.cnt.x);
            EXPECT_FLOAT_EQ(e.rec.y + e.rec.height / 2, pl.cnt.y);
            EXPECT_TRUE(e.below);
            EXPECT_FLOAT_EQ(e.fade, 1);
        }
        const double share = static_cast<double>(hits) / kShots;
        EXPECT_GE(share, c.lo);
        EXPECT_LE(share, c.hi);
        // Every hit at dex 2 and above adds its own easter egg message, so the count equals the
        // hits. Low dex adds none.
        EXPECT_EQ(countmsg("easter egg"), c.easter ? static_cast<std::size_t>(hits) : 0u);
        // The throttle holds the dodge message back until msgT has run down: here it never does.
        EXPECT_EQ(countmsg("dodged > dexterity"), hits < kShots ? 1u : 0u);
    }
}

// Two identical shots overlap the hero. The first hits and is removed. The second is not checked
// against him again in that update, so it moves on by dir.x plus delta, the step that every
// movement check in this file expects.
TEST_F(EnemiesShots, OneHitPerUpdateAndNoneWhileTheHeroBlinks) {
    const Vector2 dir{2, 0};
    projEn = {shot("redantbull", pl.cnt, be3, dir), shot("redantbull", pl.cnt, be3, dir)};
    const float x0 = projEn[1].rec.x;
    upprojEn();
    ASSERT_EQ(projEn.size(), 1u) << "the second shot flies on through him";
    EXPECT_FLOAT_EQ(projEn[0].rec.x, x0 + dir.x + delta);
    EXPECT_EQ(pl.enCollisT, fps);

    // While he blinks after a hit, shots pass through him and open nothing.
    pl.enCollisT = 0;
    // A running hpT is what marks the blink. With it set, the remaining shot neither hits nor
    // restarts enCollisT.
    pl.hpT = 10;
    upprojEn();
    ASSERT_EQ(projEn.size(), 1u);
    EXPECT_EQ(pl.enCollisT, 0);
}

// Both kinds grow by 0.2 per update while their width is below b3 and then stop, so the last step
// can overshoot b3 by less than 0.2. Starting from b / 2, about (b3 - b / 2) / 0.2 steps are
// expected, and the test pins that at 400 give or take one.
TEST_F(EnemiesShots, GrowingShotsStopAtThreeBlocks) {
    for (const char *nm : {"redblobbull", "rolloProj"}) {
        SCOPED_TRACE(nm);
        const Vector2 c{cnt.x + b5, cnt.y};
        projEn = {shot(nm, c, b / 2, Vector2{0, 0})};
        int grew = 0;
        float w = projEn[0].rec.width;
        for (int u = 0; u < 600; u++) {
            upprojEn();
            ASSERT_EQ(projEn.size(), 1u);
            const xweap &s = projEn[0];
            if (s.rec.width > w) {
                grew++;
                EXPECT_NEAR(s.rec.width - w, 0.2f, 1e-3f);
                EXPECT_LT(w, b3) << "it grows only while below three blocks";
            }
            w = s.rec.width;
            // Even with a zero dir the centre advances by delta each update, and growth stays
            // centred on it.
            EXPECT_NEAR(s.rec.x + s.rec.width / 2, c.x + (u + 1) * delta, 1e-2f);
            EXPECT_FLOAT_EQ(s.rec.height, s.rec.width);
        }
        EXPECT_GE(w, b3);
        EXPECT_LT(w, b3 + 0.2f);
        EXPECT_NEAR(grew, 400, 1);
        const xweap &s = projEn[0];
        // For rolloProj, crec is rec inset by an eighth of the width on each side, which leaves
        // three quarters. For redblobbull, crec keeps following rec.
        if (std::string(nm) == "rolloProj") {
            EXPECT_NEAR(s.crec.x, s.rec.x + s.rec.width / 8, 1e-3f);
            EXPECT_NEAR(s.crec.width, s.rec.width * 3 / 4, 1e-3f);
            EXPECT_NEAR(s.crec.height, s.rec.height * 3 / 4, 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(s.crec.width, s.rec.width);
            EXPECT_FLOAT_EQ(s.crec.x, s.rec.x);
        }
    }
}

// Each update, pinkcartbull aims from s.cnt, its launch point, toward the hero at speed spd. With
// the hero level with and left of the launch point, dir becomes (-spd, 0).
TEST_F(EnemiesShots, ThePinkCartsShotSteersFromItsLaunchPointToTheHero) {
    const Vector2 launch{cnt.x + b4, cnt.y};
    xweap s = shot("pinkcartbull", launch, b, Vector2{0, 0});
    s.cnt = launch;
    s.spd = b / 12;
    projEn = {s};
    upprojEn();
    EXPECT_FLOAT_EQ(projEn[0].dirX, -b / 12);
    EXPECT_FLOAT_EQ(projEn[0].dirY, 0);
    // With an offset of (b, b4) from the launch point, the larger axis takes the full spd and the
    // other is scaled by the ratio: dirY = b/12 and dirX = b/12 · b/b4.
    placehero(Vector2{cnt.x + b4 + b, cnt.y + b4});
    upprojEn();
    // Along the line from the launch point, not from where the shot is now.
    EXPECT_FLOAT_EQ(projEn[0].dirY, b / 12);
    EXPECT_FLOAT_EQ(projEn[0].dirX, b / 12 * b / b4);
    EXPECT_FLOAT_EQ(projEn[0].cnt.x, launch.x);
}

// The shot starts below the hero and heads right at 9 per update. The kinds with bounces reverse
// that many times before ending. bushProj ends at the first wall despite its bounce of 2, and so
// does every kind with none.
TEST_F(EnemiesShots, WallsBounceOrEndEachKindWithItsPuff) {
    struct Case {
        const char *nm;
        std::int64_t bounce;
        const char *puff;  // "" for none
        int turns;
    };
    const Case cases[] = {
        {"bonebull", 2, "greyWeapEnd", 2},     {"greenpigProj", 1, "greenWeapEnd", 1},
        {"birdProj", 2, "greyWeapEnd", 2},     {"spinnaProj", 3, "blueWeapEnd", 3},
        {"bushProj", 2, "redWeapEnd", 0},      {"redblobbull", 0, "redWeapEnd", 0},
        {"pinkcartbull", 0, "pinkWeapEnd", 0}, {"icemanProj", 0, "blueWeapEnd", 0},
        {"pigProj", 0, "orangeWeapEnd", 0},    {"rolloProj", 0, "yellowWeapEnd", 0},
        {"dart", 0, "", 0},                    {"redspikeproj", 0, "redWeapEnd", 0},
        {"bluespikeproj", 0, "blueWeapEnd", 0}, {"mrfrisbeeProj", 0, "yellowWeapEnd", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nm);
        fx.clear();
        const Vector2 at{cnt.x, cnt.y + b3};
        xweap s = shot(c.nm, at, b / 2, Vector2{9, 0}, c.bounce);
        if (std::string(c.nm) == "pinkcartbull") {
            // It steers along the line from its launch point, level with the hero, through him:
            // below him it flies left into the wall.
            s.cnt = Vector2{cnt.x + b4, cnt.y};
            s.spd = 9;
            s.dirX = -9;
        }
        projEn = {s};
        int turns = 0;
        // The shot moves along one axis, so a sign change of dirX + dirY between updates counts as
        // one turn.
        float dir = projEn[0].dirX + projEn[0].dirY;
        Rectangle last{};
        // The 400-update cap turns a shot that never ends into an assertion failure instead of an
        // endless loop.
        for (int u = 0; u < 400 && !projEn.empty(); u++) {
            // Keeps the box from before the update in which the shot vanishes, because the puff is
            // placed where the shot stood.
            last = projEn[0].rec;
            upprojEn();
            if (projEn.empty()) break;
            const float d = projEn[0].dirX + projEn[0].dirY;
            if ((d > 0) != (dir > 0)) turns++;
            dir = d;
        }
        ASSERT_TRUE(projEn.empty());
        EXPECT_EQ(turns, c.turns);
        if (*c.puff == '\0') {
            EXPECT_TRUE(fx.empty());
            continue;
        }
        ASSERT_EQ(fx.size(), 1u);
        EXPECT_EQ(fx[0].nm, c.puff);
        // Where the shot stood (a growing shot's puff also has this update's growth, centred).
        EXPECT_NEAR(fx[0].rec.x + fx[0].rec.width / 2, last.x + last.width / 2, 1e-3f);
        EXPECT_NEAR(fx[0].rec.y + fx[0].rec.height / 2, last.y + last.height / 2, 1e-3f);
        // Each puff's image starts at the same x as anm[179]'s frame.
        EXPECT_EQ(fx[0].img.x, anm[179].rec.x);
    }

    // Several shots ending in one pass: all go, and the others still move in that pass.
    fx.clear();
    const Rectangle R = hallrec();
    projEn.clear();
    for (int k = 0; k < 3; k++)
        projEn.push_back(shot("bushProj", Vector2{R.x + R.width - 4, cnt.y - b3 + k * b}, 8, Vector2{6, 0}));
    projEn.push_back(shot("bushProj", Vector2{cnt.x, cnt.y + b3}, 8, Vector2{6, 0}));
    const float x0 = projEn[3].rec.x;
    upprojEn();
    ASSERT_EQ(projEn.size(), 1u);
    EXPECT_FLOAT_EQ(projEn[0].rec.x, x0 + 6 + delta);
    EXPECT_EQ(countfx("redWeapEnd"), 3u);
}

// Three shots hit a 20-hp crate every update. Its hp may drop by at most one per update. The test
// counts the crate's hpT down by one per update itself, and over 24 updates that allows exactly
// four chips.
TEST_F(EnemiesShots, CratesAreChippedAtMostOncePerCooldown) {
    xtile crate{};
    crate.nm = "crate";
    crate.solid = true;
    crate.hp = 20;
    crate.rec = Rectangle{cnt.x + b4, cnt.y + b2, b, b};
    crate.crec = crate.rec;
    levels[levNum].etc = {crate};
    auto volley = [](const char *nm, std::int64_t bounce) {
        for (int k = 0; k < 3; k++)
            projEn.push_back(shot(nm, Vector2{cnt.x + b4 - 6, cnt.y + b2 + 8 + k * 8}, 8, Vector2{4, 0}, bounce));
    };
    int chips = 0;
    std::int64_t hp = crate.hp;
    for (int u = 0; u < 24; u++) {
        volley("redantbull", 0);
        upprojEn();
        EXPECT_TRUE(projEn.empty()) << "every shot that reaches it is gone";
        xtile &t = levels[levNum].etc[0];
        if (t.hp < hp) chips++;
        EXPECT_GE(t.hp, hp - 1);
        hp = t.hp;
        if (t.hpT > 0) t.hpT -= 1;  // the world pass counts the crate's cool-down down
    }
    EXPECT_EQ(chips, 4);
    EXPECT_TRUE(fx.empty()) << "no puff at a crate";

    // A bone with bounces left turns at it without a chip and stays put that update.
    levels[levNum].etc[0].hpT = 0;
    // With a bounce left, the bone reverses at the crate and spends its bounce without moving or
    // chipping. Sending it back with no bounces left makes it end at the crate and chip it once.
    projEn = {shot("bonebull", Vector2{cnt.x + b4 - 6, cnt.y + b2 + b / 2}, 8, Vector2{4, 0}, 1)};
    const float x0 = projEn[0].rec.x;
    upprojEn();
    ASSERT_EQ(projEn.size(), 1u);
    EXPECT_EQ(levels[levNum].etc[0].hp, hp);
    EXPECT_FLOAT_EQ(projEn[0].rec.x, x0);
    EXPECT_FLOAT_EQ(projEn[0].dirX, -4);
    EXPECT_EQ(projEn[0].bounce, 0);
    // Spent, it chips the crate and ends there.
    projEn[0].dirX = 4;
    upprojEn();
    EXPECT_TRUE(projEn.empty());
    EXPECT_EQ(levels[levNum].etc[0].hp, hp - 1);
}

TEST_F(EnemiesShots, ShotsEndOutsideTheLevelAreaButNotInAnOuterSideRoom) {
    // A side room reaching above the level area, as the boss level's outer rooms may.
    const Rectangle R0 = hallrec();
    // The side room runs from 4 blocks above inRec down to one block above the hall. Its bottom
    // wall row therefore lies on the hall's top wall row, and inUp sits inside it but above the
    // level area.
    const Rectangle up{cnt.x - 3 * b, inRec.y - 4 * b, 6 * b, R0.y - b - (inRec.y - 4 * b)};
    addroom(levels[levNum], up);
    const Vector2 inUp{cnt.x, inRec.y - 2 * b};
    ASSERT_LT(inUp.y + b, inRec.y);
    // There are three shots: one in the side room above inRec, which stays; one b4 left of inRec
    // and in no room, which ends; and one inside the hall, which stays.
    projEn = {shot("battyProj", inUp, b / 2, Vector2{0, 0}),
              shot("battyProj", Vector2{inRec.x - b4, cnt.y}, b / 2, Vector2{0, 0}),
              shot("battyProj", Vector2{cnt.x + b3, cnt.y}, b / 2, Vector2{0, 0})};
    upprojEn();
    ASSERT_EQ(projEn.size(), 2u);
    // Adding b / 4, half the side, turns rec back into the centre for comparison with the start
    // point plus one step.
    EXPECT_FLOAT_EQ(projEn[0].rec.y + b / 4, inUp.y + delta);
    EXPECT_FLOAT_EQ(projEn[1].rec.x + b / 4, cnt.x + b3 + delta);
    EXPECT_TRUE(fx.empty()) << "leaving the area leaves no puff";
}

// With the hero in the hall's top-left corner, makedarts fires three darts from one of the four
// hall edges. Over 80 calls all four edges must turn up. The middle dart is centred on the
// switch's x or y, and its two neighbours touch it at -h and +h.
TEST_F(EnemiesShots, DartsLeaveTheChosenEdgeInATouchingRowOfThree) {
    const Rectangle R = hallrec();
    placehero(Vector2{R.x + b, R.y + b});
    xtile sw{};
    sw.nm = "switch";
    sw.room = 0;
    sw.cnt = Vector2{cnt.x + b, cnt.y - b};
    struct Side {
        Rectangle first;
        Vector2 dir;
        float ro;
    };
    const float h = b / 2;
    // Each edge gives an inward direction of a quarter block per update and a rotation for the
    // dart image: top 135, right -135, bottom -45, left 45.
    const Side sides[4] = {
        {{sw.cnt.x - b / 4, R.y, h, h}, {0, b / 4}, 135},
        {{R.x + R.width - h, sw.cnt.y - b / 4, h, h}, {-b / 4, 0}, -135},
        {{sw.cnt.x - b / 4, R.y + R.height - h, h, h}, {0, -b / 4}, -45},
        {{R.x, sw.cnt.y - b / 4, h, h}, {b / 4, 0}, 45},
    };
    std::set<int> seen;
    for (int n = 0; n < 80; n++) {
        projEn.clear();
        makedarts(sw);
        ASSERT_EQ(projEn.size(), 3u);
        int side = -1;
        for (int k = 0; k < 4; k++)
            if (projEn[0].dirX == sides[k].dir.x && projEn[0].dirY == sides[k].dir.y) side = k;
        ASSERT_GE(side, 0);
        seen.insert(side);
        const Side &sd = sides[side];
        const bool vertical = sd.dir.x == 0;
        for (int k = 0; k < 3; k++) {
            const xweap &d = projEn[static_cast<std::size_t>(k)];
            const float off = k == 0 ? 0 : (k == 1 ? -h : h);
            EXPECT_FLOAT_EQ(d.rec.x, sd.first.x + (vertical ? off : 0));
            EXPECT_FLOAT_EQ(d.rec.y, sd.first.y + (vertical ? 0 : off));
            EXPECT_FLOAT_EQ(d.rec.width, h);
            EXPECT_TRUE(d.crec.x == d.rec.x && d.crec.y == d.rec.y && d.crec.width == h);
            EXPECT_FLOAT_EQ(d.ro, sd.ro);
            EXPECT_EQ(d.nm, "dart");
            EXPECT_EQ(d.dmg, 1);
            EXPECT_EQ(d.bounce, 0);
            EXPECT_EQ(d.spd, 0);
            EXPECT_FLOAT_EQ(d.fd, 1);
            EXPECT_EQ(d.img.x, etc[138].x);
        }
        // They leave the edge at a quarter block per update.
        const Rectangle before = projEn[1].rec;
        upprojEn();
        ASSERT_EQ(projEn.size(), 3u);
        EXPECT_FLOAT_EQ(projEn[1].rec.x, before.x + sd.dir.x + delta);
        EXPECT_FLOAT_EQ(projEn[1].rec.y, before.y + sd.dir.y + delta);
    }
    EXPECT_EQ(seen.size(), 4u);

    // A switch of a room the level does not have fires nothing.
    projEn.clear();
    // Room 7 matches none of the level's rooms, so no darts are made.
    sw.room = 7;
    makedarts(sw);
    EXPECT_TRUE(projEn.empty());
}

}  // namespace
