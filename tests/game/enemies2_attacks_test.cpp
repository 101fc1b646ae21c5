// The ordinary enemies' attacks: the cadence and the shot of every attacking kind, stunned and
// one-off attacks, the green pig's volleys, the bush's and the bird's, and the blackdots' copies.
#include <cmath>
#include <set>
#include <vector>

#include "tests/game/enemies2_fixture.h"

using namespace game;
using namespace e2fix;

namespace {

class EnemiesAttacks : public Enemies2 {
protected:
    static std::size_t add(const std::string &nm, Vector2 at) {
        levels[levNum].enm.push_back(enemyof(nm, at));
        return levels[levNum].enm.size() - 1;
    }
    static xenm &en(std::size_t i) { return levels[levNum].enm[i]; }
};

TEST_F(EnemiesAttacks, EveryKindActsOnItsCadenceWithItsShot) {
    struct Case {
        const char *kind;
        const char *shot;  // "" for a kind that switches its state
        std::int32_t gap;  // frames between two actions; 0 for the pink cart's 59 or 119
        float side, spd;
        bool aimed, ground;
        std::int64_t bounce, dmg;
        float rospd, fd;
    };
    const Case cases[] = {
        {"redantenna", "redantbull", 59, be3, b / 24, true, false, 0, 1, 0, 1},
        {"skeleton", "bonebull", 119, b / 2, b / 20, true, false, 3, 1, 8, 1},
        {"redblob", "redblobbull", 119, b / 2, b / 20, true, false, 0, 1, 8, 1},
        {"greenplant", "greenplantbull", 14, be5, b / 20, true, false, 0, 1, 0, 1},
        {"pinkcart", "pinkcartbull", 0, b, b / 12, true, false, 0, 1, 0, 0.7f},
        {"yellowdino", "yellowdinobull", 59, b2, 0, false, true, 0, 1, 0, 1},
        {"reddevil", "reddevilFlame", 29, b, 0, false, true, 0, 0, 0, 1},
        {"jersey", "", 119, 0, 0, false, false, 0, 0, 0, 0},
        {"greenpig", "", 119, 0, 0, false, false, 0, 0, 0, 0},
    };
    const Vector2 at{cnt.x + b4, cnt.y - b2};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        levels[levNum].enm.clear();
        projEn.clear();
        const std::size_t e = add(c.kind, at);
        en(e).atkT = 3;  // the first action two frames from now
        std::vector<int> acts;
        bool onoff = en(e).onoff;
        for (int f = 1; f <= 1200; f++) {
            const std::size_t before = projEn.size();
            enmattack(e);
            const bool acted = projEn.size() > before || en(e).onoff != onoff;
            onoff = en(e).onoff;
            if (acted) acts.push_back(f);
            if (*c.shot != '\0') {
                ASSERT_LE(projEn.size() - before, 1u);
            }
        }
        ASSERT_GE(acts.size(), 5u);
        EXPECT_EQ(acts[0], 2);
        std::set<int> gaps;
        for (std::size_t k = 1; k < acts.size(); k++) gaps.insert(acts[k] - acts[k - 1]);
        if (c.gap > 0) EXPECT_EQ(gaps, std::set<int>{c.gap});
        else EXPECT_EQ(gaps, (std::set<int>{59, 119}));
        if (*c.shot == '\0') {
            EXPECT_TRUE(projEn.empty());
            continue;
        }
        const xweap &s = projEn[0];
        EXPECT_EQ(s.nm, c.shot);
        EXPECT_FLOAT_EQ(s.rec.width, c.side);
        EXPECT_FLOAT_EQ(s.rec.height, c.side);
        EXPECT_FLOAT_EQ(s.rec.x + c.side / 2, at.x);
        EXPECT_FLOAT_EQ(s.rec.y + c.side / 2, at.y);
        if (c.ground) {
            // A patch at the enemy's feet: it hurts with the lower half of its picture.
            EXPECT_TRUE(s.below);
            EXPECT_FLOAT_EQ(s.crec.y, at.y);
            EXPECT_FLOAT_EQ(s.crec.height, c.side / 2);
            EXPECT_FLOAT_EQ(s.crec.x, s.rec.x);
            EXPECT_EQ(s.dirX, 0);
            EXPECT_EQ(s.dirY, 0);
        } else {
            EXPECT_FALSE(s.below);
            EXPECT_FLOAT_EQ(s.crec.y, s.rec.y);
            // Aimed at the hero, down-left of the enemy: the longer axis at full speed.
            EXPECT_FLOAT_EQ(s.dirX, -c.spd);
            EXPECT_FLOAT_EQ(s.dirY, c.spd * b2 / b4);
        }
        EXPECT_EQ(s.bounce, c.bounce);
        EXPECT_EQ(s.dmg, c.dmg);
        EXPECT_FLOAT_EQ(s.rospd, c.rospd);
        EXPECT_FLOAT_EQ(s.fd, c.fd);
        EXPECT_EQ(s.T, 0);
        // Only the homing cart's shot keeps its launch point.
        if (std::string(c.shot) == "pinkcartbull") {
            EXPECT_FLOAT_EQ(s.cnt.x, at.x);
            EXPECT_FLOAT_EQ(s.cnt.y, at.y);
        } else {
            EXPECT_EQ(s.cnt.x, 0);
            EXPECT_EQ(s.cnt.y, 0);
        }
    }
}

TEST_F(EnemiesAttacks, AStunnedOrOneOffAttackStopsForGood) {
    // A skeleton stunned on the frame its countdown reaches 1 never fires again.
    const std::size_t sk = add("skeleton", Vector2{cnt.x + b4, cnt.y});
    en(sk).atkT = 2;
    en(sk).stunT = 5;
    enmattack(sk);
    EXPECT_EQ(en(sk).atkT, 1);
    en(sk).stunT = 0;
    for (int f = 0; f < 600; f++) enmattack(sk);
    EXPECT_EQ(en(sk).atkT, 0);
    EXPECT_TRUE(projEn.empty());

    // A robot lights its aura once and keeps it.
    const std::size_t ro = add("robot", Vector2{cnt.x - b4, cnt.y});
    en(ro).atkT = 2;
    enmattack(ro);
    EXPECT_TRUE(en(ro).onoff);
    for (int f = 0; f < 600; f++) enmattack(ro);
    EXPECT_TRUE(en(ro).onoff);
    EXPECT_EQ(en(ro).atkT, 0);

    // An enemy made with no countdown never acts; a kind without an attack does nothing.
    const std::size_t quiet = add("redblob", Vector2{cnt.x, cnt.y + b2});
    en(quiet).atkT = 0;
    const std::size_t worm = add("worm", Vector2{cnt.x, cnt.y - b2});
    en(worm).atkT = 2;
    for (int f = 0; f < 600; f++) {
        enmattack(quiet);
        enmattack(worm);
    }
    EXPECT_TRUE(projEn.empty());
    EXPECT_FALSE(en(worm).onoff);
}

TEST_F(EnemiesAttacks, GreenPigVolleysOnlyInItsPhasesAlongOneSetOfLines) {
    const Vector2 at{cnt.x + b4, cnt.y};
    const std::size_t p = add("greenpig", at);
    en(p).atkT = 2;
    std::vector<int> volleysPerPhase;
    bool was = false;
    int volleys = 0;
    int axes = 0, diagonals = 0;
    for (int f = 1; f <= 4000; f++) {
        frames = f;
        const std::size_t before = projEn.size();
        enmvolleys(p);
        enmattack(p);
        const std::size_t made = projEn.size() - before;
        if (made > 0) {
            ASSERT_EQ(made, 4u);
            ASSERT_EQ(f % 30, 0);
            ASSERT_TRUE(was) << "a volley outside the phase at frame " << f;
            volleys++;
            const bool axis = projEn[before].dirX == 0 || projEn[before].dirY == 0;
            (axis ? axes : diagonals)++;
            for (std::size_t k = before; k < projEn.size(); k++) {
                const xweap &s = projEn[k];
                EXPECT_EQ(s.nm, "greenpigProj");
                EXPECT_EQ(s.dirX == 0 || s.dirY == 0, axis);
                EXPECT_FLOAT_EQ(std::fabs(s.dirX) + std::fabs(s.dirY), axis ? 4.0f : 8.0f);
                EXPECT_EQ(s.bounce, 1);
                EXPECT_FLOAT_EQ(s.rec.width, be3);
            }
        }
        if (was && !en(p).onoff) {
            volleysPerPhase.push_back(volleys);
            volleys = 0;
        }
        was = en(p).onoff;
    }
    ASSERT_GE(volleysPerPhase.size(), 10u);
    for (int v : volleysPerPhase) EXPECT_TRUE(v == 3 || v == 4) << v;
    EXPECT_GT(axes, 0);
    EXPECT_GT(diagonals, 0);
}

TEST_F(EnemiesAttacks, BushAndBirdFireEveryThirtyFramesOnlyWhenOutAndFollowing) {
    const std::size_t bush = add("bush", Vector2{cnt.x + b4, cnt.y});
    const std::size_t bird = add("bird", Vector2{cnt.x - b4, cnt.y});
    struct Case {
        bool hidden, following;
        std::size_t bushShots, birdShots;
    };
    for (const Case &c : {Case{true, false, 0, 0}, Case{false, true, 4, 4}, Case{false, false, 4, 0}}) {
        projEn.clear();
        en(bush).idl = c.hidden;
        en(bird).follow = c.following;
        for (int f = 1; f <= 120; f++) {
            frames = f;
            enmvolleys(bush);
            enmvolleys(bird);
        }
        std::size_t bushShots = 0, birdShots = 0;
        for (const xweap &s : projEn) {
            if (s.nm == "bushProj") {
                bushShots++;
                EXPECT_FLOAT_EQ(s.dirX, -4);  // aimed left at the hero
                EXPECT_EQ(s.bounce, 2);
            }
            if (s.nm == "birdProj") {
                birdShots++;
                EXPECT_FLOAT_EQ(s.dirX, 4);
                EXPECT_FLOAT_EQ(s.rec.width, b / 2);
            }
        }
        EXPECT_EQ(bushShots, c.bushShots);
        EXPECT_EQ(birdShots, c.birdShots);
    }
}

// The enemy update's own walk, as far as the copies need it: the count at the start of the frame,
// then every enemy by index, the list's length read afresh.
void attackframe() {
    x1scr &lev = levels[levNum];
    blackdotCount = 0;
    for (const xenm &e : lev.enm) blackdotCount += e.nm == "blackdot" ? 1 : 0;
    for (std::size_t i = 0; i < levels[levNum].enm.size(); i++)
        if (!levels[levNum].enm[i].off) enmattack(i);
}

TEST_F(EnemiesAttacks, BlackdotsCopyUntilTheCapAndCountEveryCopy) {
    const Vector2 at{cnt.x + b2, cnt.y + b};
    const std::size_t d = add("blackdot", at);
    en(d).numMax = 1000;
    en(d).atkT = 2;
    levels[levNum].enNum = 1;
    const std::size_t before = 1;
    for (int frame = 0; frame < 20000 && en(d).atkT != 0; frame++) {
        const std::size_t size = levels[levNum].enm.size();
        attackframe();
        // Nothing is copied in a frame that starts with 50 or more.
        if (size >= 50) {
            ASSERT_EQ(levels[levNum].enm.size(), size);
        }
    }
    const x1scr &lev = levels[levNum];
    ASSERT_EQ(en(d).atkT, 0) << "the parent never stopped";
    EXPECT_GE(lev.enm.size(), 50u);
    const std::size_t copies = lev.enm.size() - before;
    EXPECT_EQ(lev.enNum, static_cast<std::int64_t>(1 + copies));
    EXPECT_LT(en(d).numMax, 1000);
    // Stopped for good: even with the list emptied of copies it does not start again.
    levels[levNum].enm.resize(1);
    for (int f = 0; f < 400; f++) attackframe();
    EXPECT_EQ(levels[levNum].enm.size(), 1u);
}

TEST_F(EnemiesAttacks, ABlackdotCopyIsFertileOnlyOnASix) {
    const Vector2 at{cnt.x + b2, cnt.y + b};
    const std::size_t d = add("blackdot", at);
    const float spd = en(d).spd;
    en(d).numMax = 300;
    int fertile = 0, copies = 0;
    for (int n = 0; n < 300; n++) {
        levels[levNum].enm.resize(1);
        blackdotCount = 0;
        en(d).atkT = 2;
        enmattack(d);
        ASSERT_EQ(levels[levNum].enm.size(), 2u);
        EXPECT_EQ(en(d).atkT, 2 * fps);
        const xenm &c = levels[levNum].enm[1];
        copies++;
        EXPECT_EQ(c.nm, "blackdot");
        EXPECT_FLOAT_EQ(c.cnt.x, at.x);
        EXPECT_FLOAT_EQ(c.rec.x + c.rec.width / 2, at.x);
        EXPECT_FLOAT_EQ(c.rec.y + c.rec.height / 2, at.y);
        EXPECT_FLOAT_EQ(c.rec.width, enmlist[10].rec.width);
        EXPECT_TRUE(c.crec.x == c.rec.x && c.crec.y == c.rec.y && c.crec.width == c.rec.width);
        EXPECT_LE(std::fabs(c.dirX), spd);
        EXPECT_LE(std::fabs(c.dirY), spd);
        if (c.numMax > 0) {
            fertile++;
            EXPECT_GE(c.numMax, 2);
            EXPECT_LE(c.numMax, 4);
            EXPECT_EQ(c.atkT, 2 * fps);
        } else {
            EXPECT_EQ(c.atkT, enmlist[10].atkT);
        }
    }
    EXPECT_EQ(en(d).numMax, 0);
    EXPECT_GT(fertile, copies / 12);
    EXPECT_LT(fertile, copies / 3);
    // With its own copies spent it makes no more, and its countdown falls to 0.
    levels[levNum].enm.resize(1);
    en(d).atkT = 2;
    enmattack(d);
    EXPECT_EQ(levels[levNum].enm.size(), 1u);
    enmattack(d);
    EXPECT_EQ(en(d).atkT, 0);
}

}  // namespace
