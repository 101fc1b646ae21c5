// The boss fight's frame and shared rules, and the boss's death: its burst and rewards, the
// stairs and the reward chest, the boss keys and the end of the game.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "enemies/boss.h"
#include "tests/game/enemies2_fixture.h"

using namespace game;
using namespace e2fix;

namespace {

// Compares the four fields with a tolerance of 1e-3 each, so the float sums the tests build (a
// box's x plus a step of 6, a chest's height of 64 * 4 / 9) do not fail on rounding.
bool samerec(Rectangle a, Rectangle c) {
    return std::fabs(a.x - c.x) < 1e-3f && std::fabs(a.y - c.y) < 1e-3f && std::fabs(a.width - c.width) < 1e-3f &&
           std::fabs(a.height - c.height) < 1e-3f;
}

class EnemiesBoss : public Enemies2 {
protected:
    // The boss keys, the kill list, the key-changed flag and the end flag are globals that a
    // boss's death sets, so each test starts with no key won and no end game.
    void SetUp() override {
        Enemies2::SetUp();
        bosskey1 = bosskey2 = bosskey3 = false;
        bosskillist.clear();
        bossKeyChanged = false;
        endgame = false;
    }
    // The keys and the kill list are cleared again before the base teardown, so keys won in one
    // test never reach the next.
    void TearDown() override {
        bosskey1 = bosskey2 = bosskey3 = false;
        bosskillist.clear();
        Enemies2::TearDown();
    }
    // The boss as enemy 0 of the hall, a 40-pixel box centred on at.
    static void hallboss(Vector2 at) {
        // Value-initialised so every field not set here is zero; the awareness box is twice the
        // body's size around the same centre.
        xenm e{};
        e.nm = "test boss";
        e.hp = 50;
        e.xp = 500;
        e.rec = Rectangle{at.x - 20, at.y - 20, 40, 40};
        e.crec = e.rec;
        e.carec = Rectangle{at.x - 40, at.y - 40, 80, 80};
        e.cnt = at;
        // The level's list is replaced by this one enemy and the boss is given the same values, so
        // enemy 0 and the boss start identical; bosson makes the boss functions act as in a fight.
        levels[levNum].enm = {e};
        boss = e;
        bosson = true;
    }
    // The boss level with the chosen kind, the hero in his corner, nothing flying.
    static void bosslevel(std::int64_t kind) {
        // A fatal assertion in this helper returns only from the helper, not from the calling
        // test. The shots, effects and messages are then emptied so later counts start at zero.
        seams::buildbosslevel(kind);
        ASSERT_TRUE(bosson);
        ASSERT_EQ(bossnum, kind);
        projEn.clear();
        fx.clear();
        msg.clear();
    }
    // Each call sets enemy 0's hit points to 0 again before one boss frame, so repeated calls
    // retry the death step.
    static void killboss() {
        levels[levNum].enm[0].hp = 0;
        upboss();
    }
};

TEST_F(EnemiesBoss, StepAimFacingMuzzleStripsAndPhases) {
    const Vector2 at{cnt.x + b4, cnt.y};
    hallboss(at);

    // Steps: free, into the hero's body, into a wall; a crate does not stop the boss.
    xtile crate{};
    // The crate's left edge is the boss box's right edge (at.x + 20), so the free step of 6 to the
    // right moves into it; the step still reports moved.
    crate.nm = "crate";
    crate.solid = true;
    crate.rec = Rectangle{at.x + 20, at.y - 20, b, b};
    levels[levNum].etc = {crate};
    struct Step {
        const char *what;
        Vector2 hero;
        Vector2 d;
        BossStep want;
    };
    // The wall step carries the box's right edge exactly one pixel past the hall's right edge:
    // with the hall's right at 600 and the box's at 300, d is 301 and the edge lands on 601.
    const Rectangle R = hallrec();
    placehero(cnt);
    // In the bump case the hero's right edge sits at at.x - 22, two pixels left of the boss's left
    // edge, so a step of -6 overlaps him by 4.
    const float reach = pl.crec.x + pl.crec.width - pl.cnt.x;  // the hero's box right of his centre
    const Step steps[] = {
        {"free, through a crate", cnt, {6, 0}, BossStep::moved},
        {"into the hero", {at.x - 20 - 2 - reach, at.y}, {-6, 0}, BossStep::bump},
        {"into the wall", cnt, {R.x + R.width - (at.x + 20) + 1, 0}, BossStep::blocked},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        // The boss and the hero are remade for each case, so no case sees another's move; before
        // keeps the boss as it was for the comparisons.
        hallboss(at);
        placehero(s.hero);
        const xenm before = boss;
        EXPECT_EQ(bossstep(s.d.x, s.d.y), s.want);
        const xenm &e0 = levels[levNum].enm[0];
        if (s.want == BossStep::moved) {
            // A move shifts the body, the hit box and the awareness box of the boss by the same d,
            // their sizes unchanged.
            EXPECT_TRUE(samerec(boss.rec, Rectangle{before.rec.x + s.d.x, before.rec.y + s.d.y, 40, 40}));
            EXPECT_TRUE(samerec(boss.crec, Rectangle{before.crec.x + s.d.x, before.crec.y + s.d.y, 40, 40}));
            EXPECT_TRUE(samerec(boss.carec, Rectangle{before.carec.x + s.d.x, before.carec.y + s.d.y, 80, 80}));
            EXPECT_FLOAT_EQ(boss.cnt.x, at.x + s.d.x);
        } else {
            EXPECT_TRUE(samerec(boss.rec, before.rec));
            EXPECT_TRUE(samerec(boss.crec, before.crec));
        }
        // Enemy 0 always stands where the boss stands.
        EXPECT_TRUE(samerec(e0.rec, boss.rec));
        EXPECT_TRUE(samerec(e0.crec, boss.crec));
        EXPECT_FLOAT_EQ(e0.cnt.x, boss.cnt.x);
        EXPECT_TRUE(samerec(e0.carec, before.carec)) << "the awareness area stays as made";
    }

    // Aim: the longer axis at exactly s, signed towards the hero.
    struct Aim {
        Vector2 hero;
        Vector2 want;
    };
    // The shorter axis is scaled by the ratio of the two distances: for the hero at (+100, +50) x
    // gets 4 and y gets 4 * 50 / 100 = 2. Equal distances give 4 on both, and the hero on the
    // boss's centre gives no movement.
    hallboss(at);
    const Aim aims[] = {
        {{at.x + 100, at.y + 50}, {4, 2}},   {{at.x - 100, at.y + 50}, {-4, 2}},
        {{at.x + 50, at.y - 100}, {2, -4}},  {{at.x - 60, at.y - 60}, {-4, -4}},
        {{at.x, at.y + 30}, {0, 4}},         {{at.x - 30, at.y}, {-4, 0}},
        {at, {0, 0}},
    };
    for (const Aim &a : aims) {
        pl.cnt = a.hero;
        const Vector2 v = bossaim(4);
        EXPECT_FLOAT_EQ(v.x, a.want.x) << a.hero.x - at.x << "," << a.hero.y - at.y;
        EXPECT_FLOAT_EQ(v.y, a.want.y) << a.hero.x - at.x << "," << a.hero.y - at.y;
    }

    // Facing and muzzle: true faces left, also with the hero straight above.
    for (const auto &[dx, left] : {std::pair{50.0f, false}, std::pair{-50.0f, true}, std::pair{0.0f, true}}) {
        // The hero stands one b above; with dx 0 the boss faces left. The muzzle is one b out on
        // the facing side, at the centre's height.
        pl.cnt = Vector2{at.x + dx, at.y - b};
        bossfacehero();
        EXPECT_EQ(boss.lr, left) << dx;
        const Vector2 m = bossmuzzle();
        EXPECT_FLOAT_EQ(m.x, at.x + (left ? -b : b));
        EXPECT_FLOAT_EQ(m.y, at.y);
    }

    // Strips: a forward strip of frames 0..3 and its backward twin, stepped every third frame.
    xanim fwd{};
    // Each strip has four pictures, 10 wide. The forward one steps 100, 110, 120, 130 and wraps to
    // 100; the backward one steps 200, 190, 180, 170 and wraps to 200. A picture changes only on
    // frames divisible by the third argument, 3.
    fwd.X = 100, fwd.W = 10, fwd.frames = 3;
    xanim back{};
    back.X = 200, back.W = 10, back.frames = 3;
    struct Strip {
        const xanim *s;
        bool forward;
        std::vector<float> xs;
    };
    for (const Strip &st : {Strip{&fwd, true, {110, 120, 130, 100, 110}}, Strip{&back, false, {190, 180, 170, 200, 190}}}) {
        boss.img.x = st.s->X;
        std::vector<float> seen;
        for (int f = 1; f <= 15; f++) {
            frames = f;
            const float x = boss.img.x;
            bossstripstep(*st.s, st.forward, 3);
            if (f % 3 != 0) EXPECT_EQ(boss.img.x, x);
            else seen.push_back(boss.img.x);
        }
        EXPECT_EQ(seen, st.xs);
    }
    // After a change of strip the stepping goes on from where it was until the wrap.
    boss.img.x = 190;
    // 190 lies past the forward strip's last picture at 130, and the step gives that strip's first
    // picture, 100, not 200.
    frames = 3;
    bossstripstep(fwd, true, 3);
    EXPECT_EQ(boss.img.x, 100);

    // A phase started with N lasts N - 1 frames.
    for (std::int32_t n : {2, 3, 5, 60}) {
        // Each call counts t down by one and reports the end when t reaches 1: started at 5, four
        // calls leave t at 4, 3, 2 and 1.
        std::int32_t t = n;
        int framesRun = 0;
        bool ended = false;
        while (!ended && framesRun < 1000) {
            ended = bossphaseends(t);
            framesRun++;
        }
        EXPECT_EQ(framesRun, n - 1);
        EXPECT_EQ(t, 1);
    }
}

TEST_F(EnemiesBoss, FrameCopiesFromEnemyZeroAndUpdatesShotsTwice) {
    for (std::int64_t kind : {std::int64_t{3}, std::int64_t{42}}) {
        SCOPED_TRACE(kind);
        // The kind-3 level is built for both passes and only bossnum is changed afterwards, so
        // kind 42 runs with a real boss in enemy 0.
        bosslevel(3);
        bossnum = kind;  // 42: a kind the fight does not know runs no block at all
        xenm &e0 = levels[levNum].enm[0];
        // Enemy 0 is given values unlike the boss's own, so the later checks show that they were
        // copied into the boss.
        e0.hp = 17;
        e0.hpT = 9;
        const Rectangle rec = boss.rec;
        placehero(makecnt(levels[levNum].recs[0]));
        const Vector2 from{pl.cnt.x, pl.cnt.y + b3};
        projEn = {xweap{}};
        projEn[0].nm = "spinnaProj";
        projEn[0].rec = projEn[0].crec = Rectangle{from.x, from.y, 8, 8};
        projEn[0].dirX = 4;
        // The update pass, then the world pass of the next frame.
        upboss();
        upprojEn();
        EXPECT_EQ(boss.hp, 17);
        EXPECT_EQ(boss.hpT, 9);
        EXPECT_TRUE(samerec(boss.rec, rec));
        ASSERT_EQ(projEn.size(), 1u);
        EXPECT_FLOAT_EQ(projEn[0].rec.x, from.x + 2 * (4 + delta));
        EXPECT_EQ(levels[levNum].enm[0].hp, 17) << "nothing is copied back but the place";

        // Once the boss is dead the shots take one step per frame.
        levels[levNum].enm[0].hp = 0;
        upboss();
        upprojEn();
        ASSERT_EQ(projEn.size(), 1u);
        EXPECT_FLOAT_EQ(projEn[0].rec.x, from.x + 3 * (4 + delta));
        EXPECT_EQ(boss.hp, 17) << "a dead boss's hit points are no longer copied";
    }
    // A level with no enemies left: nothing at all.
    levels[levNum].enm.clear();
    projEn[0].dirX = 4;
    const float x = projEn[0].rec.x;
    // With the enemy list empty upboss moves no shot, so its x stays where the earlier passes left
    // it.
    upboss();
    EXPECT_FLOAT_EQ(projEn[0].rec.x, x);
}

TEST_F(EnemiesBoss, DeathStepOnceWithBurstRewardsStairsAndChest) {
    struct Kind {
        const char *burst;
        float side;
        std::size_t strip;
        const char *item;
    };
    // Indexed by kind - 1 for kinds 1 to 9; the burst's picture is strip 188 + k and the chest's
    // first item has list number 121 + k.
    const Kind kinds[9] = {
        {"icedthfx", b7, 189, "ice crystal"},          {"frisbeedthfx", b9, 190, "mr frisbee's frisbee"},
        {"spinnadthfx", b7, 191, "spinna"},            {"spzmandthfx", b7, 192, "space helmet"},
        {"pyrodthfx", b9, 193, "pyroball"},            {"zombodthfx", b7, 194, "zombie head"},
        {"battydthfx", b7, 195, "batty"},              {"musheedthfx", b7, 196, "landmine"},
        {"rollodthfx", b6, 197, "rollo"},
    };
    // Slot 4 must draw from this pool. Slots 2 and 3 each have two choices, and the final checks
    // need both of each to turn up over the nine kills.
    const std::set<std::string> prizes{"magicians hat", "lightbulb", "ring of vine", "ring of twin", "brain",
                                       "eyeball",       "dice",      "sunglasses",   "dumbbell",     "basketball sneakers"};
    std::set<std::string> slot2, slot3;
    for (std::int64_t k = 1; k <= 9; k++) {
        SCOPED_TRACE(k);
        const Kind &want = kinds[k - 1];
        bosslevel(k);
        const Vector2 at = levels[levNum].enm[0].cnt;
        // Low hit points and mana and a known xp make the refill to the maximum and the gain of
        // 500 (1000 to 1500) visible.
        pl.hp = 1;
        pl.mana = 0;
        pl.xp = 1000;
        dispMusic = 0;
        prevMusic = 2;
        bosskillist.clear();
        // The tile count before the kill shows that exactly one tile, the stairs, is added.
        const std::size_t tiles = levels[levNum].etc.size();
        ASSERT_TRUE(levels[levNum].chst.empty());
        killboss();

        const x1scr &lev = levels[levNum];
        ASSERT_EQ(fx.size(), 1u);
        EXPECT_EQ(fx[0].nm, want.burst);
        EXPECT_TRUE(samerec(fx[0].rec, Rectangle{at.x - want.side / 2, at.y - want.side / 2, want.side, want.side}));
        EXPECT_TRUE(samerec(fx[0].img, anm[want.strip].rec));
        EXPECT_FLOAT_EQ(fx[0].cnt.x, at.x);
        EXPECT_EQ(pl.xp, 1500);
        EXPECT_EQ(pl.hp, pl.hpmax);
        EXPECT_EQ(pl.mana, pl.manamax);
        EXPECT_EQ(currentMusic, musictreasure);
        EXPECT_EQ(prevMusic, 2) << "the option's memory is left alone";
        EXPECT_TRUE(msg.empty());

        ASSERT_EQ(lev.etc.size(), tiles + 1);
        const xtile &st = lev.etc.back();
        EXPECT_EQ(st.nm, "stairs");
        // The stairs are one b square, centred on the first room's centre.
        EXPECT_TRUE(samerec(st.rec, Rectangle{makecnt(lev.recs[0]).x - b / 2, makecnt(lev.recs[0]).y - b / 2, b, b}));
        EXPECT_TRUE(samerec(st.img, etc[147]));

        ASSERT_EQ(lev.chst.size(), 1u);
        const xchst &c = lev.chst[0];
        EXPECT_EQ(c.slots, 5);
        // The chest is 2b square, its left edge b left of the hall's centre and its top b below
        // it, so its centre is 2b below.
        EXPECT_TRUE(samerec(c.rec, Rectangle{cnt.x - b, cnt.y + b, b2, b2}));
        EXPECT_FLOAT_EQ(c.cnt.x, cnt.x);
        EXPECT_FLOAT_EQ(c.cnt.y, cnt.y + b2);
        EXPECT_TRUE(samerec(c.crec, Rectangle{c.rec.x + 16, c.rec.y + 28, 32, 64.0f * 4 / 9}));
        EXPECT_TRUE(samerec(c.img, anm[4].rec));
        EXPECT_FALSE(c.opn);
        ASSERT_EQ(c.itm.size(), 5u);
        EXPECT_EQ(c.itm[0].nm, want.item);
        EXPECT_EQ(c.itm[0].listNum, 121 + k);
        EXPECT_EQ(c.itm[1].nm, "pearl");
        EXPECT_TRUE(c.itm[2].nm == "gold" || c.itm[2].nm == "platinum") << c.itm[2].nm;
        EXPECT_EQ(c.itm[2].numof, 100);
        EXPECT_TRUE(c.itm[3].nm == "weapon case" || c.itm[3].nm == "backpack") << c.itm[3].nm;
        EXPECT_TRUE(prizes.count(c.itm[4].nm)) << c.itm[4].nm;
        slot2.insert(c.itm[2].nm);
        slot3.insert(c.itm[3].nm);
        for (const xitm &it : c.itm) EXPECT_TRUE(it.noChestMove);

        EXPECT_EQ(bosskillist, std::vector<std::int64_t>{k});
        ASSERT_EQ(lev.enm.size(), 1u) << "retired but kept while its burst lives";
        EXPECT_TRUE(lev.enm[0].off);
        EXPECT_TRUE(samerec(boss.crec, Rectangle{})) << "the fallen boss no longer blocks the hero";

        // Later frames: nothing more.
        const std::int64_t xp = pl.xp;
        for (int f = 0; f < 5; f++) upboss();
        EXPECT_EQ(fx.size(), 1u);
        EXPECT_EQ(lev.chst.size(), 1u);
        EXPECT_EQ(lev.etc.size(), tiles + 1);
        EXPECT_EQ(bosskillist.size(), 1u);
        EXPECT_EQ(pl.xp, xp);
        // Once the burst is gone the sweep takes the boss, and the fight does nothing more.
        fx.clear();
        // The sweep removes the retired boss only after its burst is gone; with the list empty
        // upboss makes no new burst.
        rem(remkindenm);
        EXPECT_TRUE(levels[levNum].enm.empty());
        upboss();
        EXPECT_TRUE(fx.empty());
    }
    EXPECT_EQ(slot2.size(), 2u);
    EXPECT_EQ(slot3.size(), 2u);
}

TEST_F(EnemiesBoss, KeysInOrderTheThirdEndsTheGameAndNoneIsLost) {
    // Finds the camp object by name and returns its unlock flag; an unknown name records a failure
    // and returns false.
    auto keyobject = [](const char *nm) {
        for (std::size_t i = 0; i < base.nm.size(); i++)
            if (base.nm[i] == nm) return static_cast<bool>(base.unlock[i]);
        ADD_FAILURE() << "no camp object " << nm;
        return false;
    };
    struct Want {
        bool k1, k2, k3, end;
    };
    // Kinds 2 to 5 are killed in turn. Keys come in order, one a kill; the third kill ends the
    // game, pauses it and turns the fight off, and the fourth kill keeps all three keys without
    // ending the game again.
    const Want wants[] = {{true, false, false, false}, {true, true, false, false}, {true, true, true, true},
                          {true, true, true, false}};
    std::int64_t kind = 2;
    for (const Want &w : wants) {
        SCOPED_TRACE(kind);
        endgame = false;
        bosslevel(kind++);
        EXPECT_FALSE(bossKeyChanged);
        killboss();
        EXPECT_TRUE(bossKeyChanged);
        EXPECT_EQ(bosskey1, w.k1);
        EXPECT_EQ(bosskey2, w.k2);
        EXPECT_EQ(bosskey3, w.k3);
        EXPECT_EQ(keyobject("boss key 1"), w.k1);
        EXPECT_EQ(keyobject("boss key 2"), w.k2);
        EXPECT_EQ(keyobject("boss key 3"), w.k3);
        EXPECT_EQ(endgame, w.end);
        EXPECT_EQ(game::pause, w.end);
        EXPECT_EQ(bosson, !w.end);
        // The rewards come with every key, and with none.
        EXPECT_EQ(levels[levNum].chst.size(), 1u);
        EXPECT_EQ(currentMusic, musictreasure);
        // A key a level: the retired boss's later frames grant nothing.
        const bool k1 = bosskey1, k2 = bosskey2, k3 = bosskey3;
        // The fight is turned back on and the pause lifted so that this frame runs as in a fight;
        // the keys and the end flag must stay as the death left them.
        bosson = true;
        game::pause = false;
        upboss();
        EXPECT_EQ(bosskey1, k1);
        EXPECT_EQ(bosskey2, k2);
        EXPECT_EQ(bosskey3, k3);
        EXPECT_EQ(endgame, w.end) << "the end game is not started twice";
    }
    // Keys outlive the level changes and a new run.
    seams::buildlevel(1);
    reset();
    seams::buildbosslevel(5);
    EXPECT_TRUE(bosskey1 && bosskey2 && bosskey3);
}

TEST_F(EnemiesBoss, ABossFallingAfterTheHeroWinsNothing) {
    bosslevel(6);
    // The hero is already dead, so three death steps must grant nothing and leave enemy 0
    // unretired.
    pl.gameover = true;
    gameover = true;
    pl.hp = 0;
    const std::int64_t xp = pl.xp;
    for (int f = 0; f < 3; f++) killboss();
    EXPECT_EQ(pl.xp, xp);
    EXPECT_EQ(pl.hp, 0);
    EXPECT_TRUE(fx.empty());
    EXPECT_TRUE(levels[levNum].chst.empty());
    EXPECT_TRUE(bosskillist.empty());
    EXPECT_FALSE(bosskey1);
    EXPECT_FALSE(bossKeyChanged);
    EXPECT_FALSE(levels[levNum].enm[0].off);
}

TEST_F(EnemiesBoss, RealFramesKillTheBossInTheSameFramesUpdate) {
    bosslevel(4);
    // A fixed seed makes the chest's random picks the same on every run.
    seedRandom(77);
    // A kill by the world pass is taken by the update pass of the same frame.
    levels[levNum].enm[0].hp = 0;
    frame();
    // Either state is accepted: the boss retired, or already swept by the same frame.
    EXPECT_TRUE(levels[levNum].enm.empty() || levels[levNum].enm[0].off);
    EXPECT_TRUE(bosskey1);
    EXPECT_EQ(levels[levNum].chst.size(), 1u);
    bool stairs = false;
    for (const xtile &t : levels[levNum].etc) stairs = stairs || t.nm == "stairs";
    EXPECT_TRUE(stairs);
    EXPECT_EQ(countfx("spzmandthfx"), 1u);
}

}  // namespace
