// The enemy update's frame: the stun stars and the blackdot count, status ticks and death by
// status, contact damage with its fire rule, and what the boss level and the television stop.
#include <gtest/gtest.h>

#include "tests/game/enemies1_fixture.h"

using namespace game;

namespace {

class EnemiesUpdate : public e1fix::EnemiesTest {
protected:
    // Frames of the enemy update alone, the frame counter and the hero's windows running as the
    // rest of the frame would run them.
    static void run(int n) {
        for (int k = 0; k < n; k++) {
            frames += 1;
            upenm();
            if (pl.hpT > 0) pl.hpT -= 1;
            if (pl.enCollisT > 0) pl.enCollisT -= 1;
            if (msgT > 0) msgT -= 1;
        }
    }
    // An enemy far from the hero that stands still (it is stat), for the timer tests.
    std::size_t still(const std::string &nm) {
        const std::size_t e = add(nm, Vector2{250, 60});
        enm()[e].stat = true;
        enm()[e].hp = 50;
        return e;
    }
};

TEST_F(EnemiesUpdate, StatusTimersHurtAtOneSecondLeftAndAtTheEnd) {
    struct Row {
        const char *nm;
        int which;  // 0 poison, 1 bleed, 2 burn
        std::int64_t bleed;
        std::int64_t lost;  // per tick
    };
    const Row rows[] = {{"skeleton", 0, 0, 1}, {"skeleton", 1, 3, 3}, {"skeleton", 2, 0, 1}, {"fire", 2, 0, 0}};
    for (const Row &r : rows) {
        fresh();
        const std::size_t e = still(r.nm);
        enm()[e].bleed = r.bleed;
        std::int32_t &t = r.which == 0 ? enm()[e].poisonT : r.which == 1 ? enm()[e].bleedT : enm()[e].burnT;
        t = 3 * fps;
        run(119);
        EXPECT_EQ(enm()[e].hp, 50) << r.nm << r.which;
        run(1);
        EXPECT_EQ(enm()[e].hp, 50 - r.lost) << r.nm << r.which << " at one second left";
        run(59);
        EXPECT_EQ(enm()[e].hp, 50 - r.lost) << r.nm << r.which;
        run(1);
        EXPECT_EQ(enm()[e].hp, 50 - 2 * r.lost) << r.nm << r.which << " at the end";
        run(120);
        EXPECT_EQ(enm()[e].hp, 50 - 2 * r.lost) << r.nm << r.which << " over";
    }
}

TEST_F(EnemiesUpdate, DeathByStatusGivesXpOnceAndCanStillTouch) {
    const std::size_t e = add("skeleton", pl.cnt);  // on the hero
    enm()[e].hp = 1;
    enm()[e].poisonT = fps + 1;
    run(1);
    EXPECT_TRUE(enm()[e].off);
    EXPECT_EQ(pl.xp, enm()[e].xp);
    EXPECT_EQ(pl.hp, 6) << "the dying enemy touched the hero in the same frame";
    enm()[e].burnT = 5;
    run(10);
    EXPECT_EQ(pl.xp, enm()[e].xp) << "a retired enemy is not updated again";
}

TEST_F(EnemiesUpdate, ContactHurtsOnceASecondWhoeverTouches) {
    add("skeleton", pl.cnt);
    add("worm", pl.cnt);
    add("orange", pl.cnt);
    for (std::size_t i = 0; i < enm().size(); i++) enm()[i].stat = true;
    pl.hpT = 0;
    run(1);
    EXPECT_EQ(pl.hp, 6);
    EXPECT_EQ(pl.enCollisT, fps - 1);
    EXPECT_EQ(countmsg("-1 dmg"), 1);
    // The hero's window is 2 s: touching goes on, he is hurt again once it closes and his
    // contact window is closed too.
    run(119);
    EXPECT_EQ(pl.hp, 6);
    run(1);
    EXPECT_EQ(pl.hp, 5);
    // A touch while the contact window runs does nothing, even with the hero's window closed.
    pl.hpT = 0;
    pl.enCollisT = 10;
    upenm();
    EXPECT_EQ(pl.hp, 5);
}

TEST_F(EnemiesUpdate, FireTouchBurnsByTheRule) {
    struct Row {
        const char *nm;
        std::int32_t damp, lolly, resist;
        std::int64_t hp;
        std::int32_t burn;
        const char *txt;
    };
    const Row rows[] = {
        {"fire", 0, 0, 0, 6, 3 * 60, "burning..."},
        {"flamehead", 0, 0, 0, 6, 3 * 60, "burning..."},
        {"fire", 50, 0, 0, 6, 0, "damp saves burn"},
        {"fire", 0, 50, 0, 6, 0, "ice lolly saves burn"},
        {"fire", 0, 0, 50, 7, 0, "resist fire saves burn"},
        {"fire", 50, 50, 0, 6, 0, nullptr},
    };
    for (const Row &r : rows) {
        fresh();
        const std::size_t e = add(r.nm, pl.cnt);
        enm()[e].stat = true;
        pl.dampT = r.damp;
        icelollyT = r.lolly;
        pl.resFireT = r.resist;
        upenm();
        EXPECT_EQ(pl.hp, r.hp) << r.nm << r.damp << r.lolly << r.resist;
        EXPECT_EQ(pl.hpT, r.hp == 6 ? fps : 0) << "a fire touch is a damage tick";
        EXPECT_EQ(pl.burnT, r.burn);
        const bool saidany = posted("burning...") || posted("damp saves burn") || posted("ice lolly saves burn") ||
                             posted("resist fire saves burn");
        if (r.txt) {
            EXPECT_TRUE(posted(r.txt)) << r.txt;
        } else {
            EXPECT_FALSE(saidany);
        }
    }
}

TEST_F(EnemiesUpdate, BossLevelAndTelevisionStopAllButTimersAndTouch) {
    for (int mode = 0; mode < 2; mode++) {
        fresh();
        if (mode == 0) bosson = true;
        else tvT = 1000;
        const std::size_t walker = add("skeleton", Vector2{200, 60});
        enm()[walker].dirX = 1;
        enm()[walker].poisonT = fps + 1;
        enm()[walker].hp = 1;
        add("worm", pl.cnt);
        const Vector2 was = enm()[walker].cnt;
        run(1);
        EXPECT_EQ(enm()[walker].cnt.x, was.x) << mode;
        EXPECT_EQ(enm()[walker].hp, 0) << mode << " the poison still bites";
        EXPECT_EQ(enm()[walker].off, mode == 1) << mode << " no death by status on the boss level";
        EXPECT_EQ(pl.hp, 6) << mode << " the touch still hurts";
    }
}

TEST_F(EnemiesUpdate, PrologueStepsTheStarsAndCountsTheBlackdots) {
    const xanim &s = anm[107];
    anm[107].rec.x = s.X;
    add("blackdot", Vector2{250, 60});
    add("blackdot", Vector2{250, 150});
    add("blackdot", Vector2{550, 150});
    enm()[2].off = true;  // retired, not yet swept: still counted
    add("fire", Vector2{550, 60});
    enm()[3].stat = enm()[3].nodmg = true;
    frames = 3;
    run(1);  // frame 4
    EXPECT_EQ(anm[107].rec.x, s.X + s.W);
    run(3);
    EXPECT_EQ(anm[107].rec.x, s.X + s.W);
    run(1);  // frame 8
    EXPECT_EQ(anm[107].rec.x, s.X + 2 * s.W);
    EXPECT_EQ(blackdotCount, 3);
    EXPECT_TRUE(fireson);
    enm()[3].off = true;
    run(1);
    EXPECT_FALSE(fireson) << "a retired fire patch does not count";
}

}  // namespace
