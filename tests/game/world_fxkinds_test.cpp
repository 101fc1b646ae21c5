// The effect kinds themselves: how long each lives, what the damaging ones do to an enemy in
// every state, the roaming disc and tornado, the timed areas, the balloon blast on the hero, the
// puddles' statuses, and the attacks orbiting the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

using namespace game;

namespace {

Rectangle around(Vector2 c, float w) { return Rectangle{c.x - w / 2, c.y - w / 2, w, w}; }
Rectangle grow(Rectangle r, float k) { return Rectangle{r.x - k, r.y - k, r.width + 2 * k, r.height + 2 * k}; }
Rectangle strip(std::size_t k) { return k < anm.size() ? anm[k].rec : Rectangle{}; }

// Effects not yet switched off (two neighbours retired together leave the list in two sweeps).
int live() {
    int n = 0;
    for (const xfx &f : fx) n += f.off ? 0 : 1;
    return n;
}

bool hasmsg(const char *txt) {
    for (const xmsg &m : msg)
        if (m.txt == txt) return true;
    return false;
}

class WorldFxKinds : public ::testing::Test {
protected:
    Vector2 P{};  // where the test enemy stands: inside the fixture's hall, away from the hero

    void SetUp() override {
        seams::start(1920, 1080, true, 4141);
        seams::buildfixture();
        cleartimers();
        fx.clear();
        P = Vector2{cnt.x - 4 * b, cnt.y - 2 * b};
        x1scr &L = levels[0];
        L.enm.resize(2);
        L.enm[0].crec = Rectangle{cnt.x + seams::kFarAway, cnt.y, b, b};  // the boss, out of reach
        enemy("bluespike", 10);
    }
    void TearDown() override {
        seams::stop();
        cleartimers();
        bosson = rollo = batty = false;
        fx.clear();
    }
    static void cleartimers() {
        bosson = false;
        frisbeeT = purplerainT = teslaT = quailT = cloakT = beetrootT = spinnaT = spinnaT2 = 0;
        saltT = icelollyT = msgT = 0;
        ninjanum = teanum = ovenglovenum = 0;
        pl.angl = pl.angl2 = pl.angl3 = pl.angl4 = pl.ro = 0;
        pl.hpT = pl.burnT = pl.dampT = pl.resFireT = pl.freezeT = 0;
        msg.clear();
    }
    // Enemy 1, a fresh one of kind nm at P with a half-block hit box.
    xenm &enemy(const char *nm, std::int64_t hp) {
        xenm &e = levels[0].enm[1];
        e.nm = nm;
        e.hp = hp;
        e.xp = 7;
        e.off = e.nodmg = e.fly = false;
        e.hpT = e.burnT = e.stunT = e.freezeT = e.poisonT = e.oilT = e.bleedT = 0;
        e.bleed = 0;
        e.hpY = e.hpY2 = 0;
        e.cnt = P;
        e.crec = around(P, b / 2);
        return e;
    }
    const xenm &en() const { return levels[0].enm[1]; }
};

xfx make(const char *nm, Rectangle img, Rectangle rec) {
    xfx f{};
    f.nm = nm;
    f.img = img;
    f.rec = rec;
    return f;
}

// ---- lifetimes ----

// Passes (ground then upper, one frame each, frames counting from 1) until no live entry of the
// effect's kind is left: the frame on which the effect ends.
int lifetime(const xfx &f, int limit) {
    fx = {f};
    frames = 0;
    for (int pass = 1; pass <= limit; pass++) {
        frames += 1;
        upfxground();
        upfxupper();
        bool alive = false;
        for (const xfx &g : fx) alive = alive || (g.nm == f.nm && !g.off);
        if (!alive) return pass;
    }
    return -1;
}

TEST_F(WorldFxKinds, LifetimesByKind) {
    beetrootT = 100000;  // the beetroot blasts also end with the item
    struct Case {
        const char *nm;
        bool below;
        int img;  // strip of anm, or -1 for a plain sprite
        float w;
        std::int32_t T;
        float fade;
        int want;  // frame on which it ends
        int slack;  // the fading kinds count by floats: one frame either way
    };
    const Case cases[] = {
        // fuses and timers: exactly T frames (the splatters T + 1)
        {"bomb", true, -1, b, fps * 3, 0, fps * 3, 0},
        {"chickenEgg", true, -1, b, 40, 0, 40, 0},
        {"flamingoflame", true, 98, b, fps * 3, 1, fps * 3, 0},
        {"enm", false, -1, b, fps, 0, fps + 1, 0},
        {"desCrate", false, -1, b, fps / 2, 0, fps / 2 + 1, 0},
        {"balloonexplode", false, 57, b2, fps / 4, 0, fps / 4 + 1, 0},
        // puddles fade at 0.005 a frame (the bird's egg at 0.007), the blood at 0.02
        {"toxic", true, -1, b2, 0, 1, 200, 1},
        {"hotsoup", true, -1, b2, 0, 0.7f, 140, 1},
        {"icecream", true, -1, b2, 0, 1, 200, 1},
        {"frenchfries", true, -1, b2, 0, 1, 200, 1},
        {"birdegg", true, -1, b2, 0, 1, 143, 1},
        {"plblood", false, -1, b2, 0, 0.8f, 41, 1},
        // strips played once: period x (cells), the first step on the period's first multiple
        {"sludgegeyser", true, 203, b2, 0, 0, 5 * 8, 0},
        {"mrfrisbeenear", true, 117, b2, 0, 0, 3 * 8, 0},
        {"redWeapEnd", false, 179, b2, 0, 0, 3 * 4, 0},
        {"pinkWeapEnd", false, 179, b2, 0, 0, 3 * 4, 0},
        {"thorns", false, 89, b2, 0, 0, 4 * 9, 0},
        {"beartrap", false, 87, b2, 0, 0, 6 * 4, 0},
        {"frogexit", false, 82, b2, 0, 0, 4 * 6, 0},
        {"gascanExplode", false, 57, b2, 0, 0, 4 * 5, 0},
        {"icedthfx", false, 189, b7, 0, 0, 2 * 18, 0},
        {"rollodthfx", false, 197, b6, 0, 0, 2 * 15, 0},
        {"weaponcrate", false, 181, b2, 0, 0, 5 * 6, 0},
        {"summonitem", false, 108, b2, 0, 0, 4 * 5, 0},
        {"landmineExplod", false, 57, b5, 0, 0, 3 * 5, 0},
        {"fryingShock", false, 178, b4, 0, 0, 3 * 6, 0},
        {"icemanchange", false, 109, b4, 0, 0, 3 * 9, 0},
        {"bombExplode", false, 106, b4, 0, 0, 2 * 5, 0},
        {"chickenExplode", false, 104, b4, 0, 0, 4 * 9, 0},
        {"shockwave", false, 99, b4, 0, 0, 4 * 5, 0},
        {"beetrootExplode", false, 95, b4, 0, 0, 4 * 9, 0},
        {"belt", false, 94, b4, 0, 0, 4 * 5, 0},
        // grown to size: the ring 5 px a side every other frame from 64 to 644 px (58 steps,
        // ended at the 59th), the crystal 4 px every third frame from 96 to 320 (28, then 29th)
        {"ringoffire", false, 202, b2, 0, 0, 2 * 59, 0},
        {"icecrystal", false, -1, b3, 0, 0, 3 * 29, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nm);
        xfx f = make(c.nm, c.img >= 0 ? strip(static_cast<std::size_t>(c.img)) : etc[201], around(P, c.w));
        f.below = c.below;
        f.T = c.T;
        f.fade = c.fade;
        const int got = lifetime(f, 2000);
        EXPECT_GE(got, c.want - c.slack);
        EXPECT_LE(got, c.want + c.slack);
    }
}

TEST_F(WorldFxKinds, TheRingHoldsItsLastCellAndGrowsFromItsCentre) {
    fx = {make("ringoffire", strip(202), around(P, b2))};
    frames = 0;
    std::vector<float> xs;
    for (int pass = 1; pass <= 40; pass++) {
        frames += 1;
        upfxupper();
        xs.push_back(fx[0].img.x);
    }
    const xanim &s = anm[202];
    // 20 steps over a strip of frames + 1 cells: it reaches the last cell, then starts again.
    ASSERT_EQ(s.frames, 13);
    EXPECT_FLOAT_EQ(xs[2 * 12 - 1], s.X + s.W * 12);
    EXPECT_FLOAT_EQ(xs[2 * 13 - 1], s.X + s.W * 13);
    EXPECT_FLOAT_EQ(xs[2 * 14 - 1], s.X);
    EXPECT_FLOAT_EQ(xs[2 * 15 - 1], s.X + s.W);
    const Vector2 c = makecnt(fx[0].rec);
    EXPECT_NEAR(c.x, P.x, 0.01);
    EXPECT_NEAR(c.y, P.y, 0.01);
    EXPECT_FLOAT_EQ(fx[0].rec.width, b2 + 20 * 10);
}

// ---- what every damaging effect does to an enemy in every state ----

enum class Burn { none, survivor, always, evenNodmg };

struct Dealer {
    const char *nm;
    std::int64_t dmg;
    Burn burn;
    enum Run { ground, upper, orbit } run;
};

// Puts dealer d over the enemy box t (or the hero's orbit on it).
void place(const Dealer &d, Rectangle t) {
    const std::string nm = d.nm;
    const Vector2 c = makecnt(t);
    fx.clear();
    if (nm == "spin") {
        spinnaT2 = 10;
        pl.cnt = c;
        return;
    }
    if (nm == "ninja star") {
        ninjanum = 1;
        pl.angl3 = 0;
        pl.cnt = Vector2{c.x - b3, c.y};
        return;
    }
    const std::size_t strips[] = {106, 104, 99, 95, 94, 96, 93, 92, 91, 202, 57, 98};
    const char *names[] = {"bombExplode", "chickenExplode", "shockwave", "beetrootExplode", "belt", "cloaksparks",
                           "frisbee",     "purplerain",     "tesla",     "ringoffire",      "gascanExplode", "flamingoflame"};
    xfx f = make(d.nm, Rectangle{}, grow(t, b));
    for (std::size_t k = 0; k < std::size(names); k++)
        if (nm == names[k]) f.img = strip(strips[k]);
    f.crec = f.rec;
    f.cnt = c;
    f.fade = 1;
    f.T = fps;
    f.below = d.run == Dealer::ground;
    if (nm == "cloaksparks" || nm == "purplerain") {
        f.recs2 = {f.rec};
        f.crecs = {f.rec};
    }
    fx.push_back(f);
}

void rundealer(const Dealer &d) {
    frames = 2;  // an even frame: the ring and the strips step, none of them ends
    switch (d.run) {
        case Dealer::ground: upfxground(); break;
        case Dealer::upper: upfxupper(); break;
        case Dealer::orbit: draworbits(); break;
    }
}

TEST_F(WorldFxKinds, EveryDealerByEnemyState) {
    const Dealer dealers[] = {
        {"bombExplode", 3, Burn::survivor, Dealer::upper}, {"chickenExplode", 1, Burn::always, Dealer::upper},
        {"shockwave", 1, Burn::none, Dealer::upper},       {"beetrootExplode", 3, Burn::none, Dealer::upper},
        {"belt", 1, Burn::none, Dealer::upper},            {"cloaksparks", 1, Burn::none, Dealer::upper},
        {"frisbee", 1, Burn::none, Dealer::upper},         {"purplerain", 1, Burn::none, Dealer::upper},
        {"tesla", 1, Burn::none, Dealer::upper},           {"ringoffire", 0, Burn::always, Dealer::upper},
        {"gascanExplode", 0, Burn::evenNodmg, Dealer::upper}, {"flamingoflame", 0, Burn::always, Dealer::ground},
        {"spin", 2, Burn::none, Dealer::orbit},            {"ninja star", 1, Burn::none, Dealer::orbit},
    };
    enum State { plain, nodmg, cooling, retired, immune, bosslevel, killed };
    const char *stateNames[] = {"plain", "nodmg", "hit cool-down running", "already retired", "fire-immune",
                                "boss level", "killed"};
    for (const Dealer &d : dealers) {
        for (int s = plain; s <= killed; s++) {
            SCOPED_TRACE(std::string(d.nm) + ": " + stateNames[s]);
            cleartimers();
            cloakT = beetrootT = frisbeeT = purplerainT = teslaT = 100;
            const std::int64_t hp0 = s == retired ? 1 : (s == bosslevel || s == killed) ? std::max<std::int64_t>(d.dmg, 1) : 10;
            xenm &e = enemy(s == immune ? "ghost" : "bluespike", hp0);
            e.nodmg = s == nodmg;
            e.hpT = s == cooling ? 5 : 0;
            e.off = s == retired;
            bosson = s == bosslevel;
            const std::int64_t xp0 = pl.xp;
            place(d, e.crec);
            rundealer(d);

            const bool hurts = d.dmg > 0 && s != nodmg && s != cooling;
            EXPECT_EQ(en().hp, hp0 - (hurts ? d.dmg : 0));
            const bool dies = hurts && s == killed;
            EXPECT_EQ(en().off, dies || s == retired);
            EXPECT_EQ(pl.xp - xp0, dies ? 7 : 0);
            if (hurts && !dies) {
                EXPECT_EQ(en().hpT, fps);
                EXPECT_FLOAT_EQ(en().hpY, s == bosslevel ? b : bq3);
            }
            if (s == cooling) {
                EXPECT_EQ(en().hpT, 5);
            }
            if (s == bosslevel && d.dmg > 0) {
                EXPECT_LE(en().hp, 0);  // brought to nothing, still in play
            }

            bool burns = false;
            switch (d.burn) {
                case Burn::none: break;
                case Burn::survivor: burns = hurts && !dies; break;
                case Burn::always: burns = s != nodmg; break;
                case Burn::evenNodmg: burns = true; break;
            }
            if (s == killed || s == retired || s == bosslevel) continue;
            if (s == immune) {
                EXPECT_EQ(en().burnT, 0);
                EXPECT_EQ(hasmsg("immune to burn"), d.burn != Burn::none);
            } else {
                EXPECT_EQ(en().burnT, burns ? fps * 3 : 0);
            }
        }
    }
}

TEST_F(WorldFxKinds, StunsAndBleedingAfterTheHit) {
    struct Case {
        const char *dealer;
        const char *kind;
        std::int32_t stun0;
        std::int32_t wantStun;
    };
    const Case cases[] = {
        // a plain enemy keeps a running stun; a crocodile's is renewed by a landed hit
        {"shockwave", "bluespike", 0, fps * 2},   {"shockwave", "bluespike", 9, 9},
        {"shockwave", "crocodile", 9, fps * 2},   {"tesla", "redantenna", 9, fps * 2},
        {"purplerain", "bluespike", 0, 0},        {"purplerain", "crocodile", 9, fps},
        {"cloaksparks", "redantenna", 9, fps},    {"bombExplode", "bluespike", 0, 0},
        {"bombExplode", "crocodile", 9, fps * 2}, {"frisbee", "bluespike", 0, fps * 2},
        {"belt", "bluespike", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dealer) + " on " + c.kind);
        cleartimers();
        cloakT = frisbeeT = purplerainT = teslaT = 100;
        xenm &e = enemy(c.kind, 10);
        e.stunT = c.stun0;
        place(Dealer{c.dealer, 1, Burn::none, Dealer::upper}, e.crec);
        rundealer(Dealer{c.dealer, 1, Burn::none, Dealer::upper});
        EXPECT_EQ(en().stunT, c.wantStun);
    }

    // The belt makes the hurt bleed, one more point each lash; some kinds never bleed.
    enemy("bluespike", 10).bleed = 2;
    place(Dealer{"belt", 1, Burn::none, Dealer::upper}, en().crec);
    rundealer(Dealer{"belt", 1, Burn::none, Dealer::upper});
    EXPECT_EQ(en().bleed, 3);
    EXPECT_EQ(en().bleedT, fps * 2);
    enemy("skeleton", 10);
    msgT = 0;
    place(Dealer{"belt", 1, Burn::none, Dealer::upper}, en().crec);
    rundealer(Dealer{"belt", 1, Burn::none, Dealer::upper});
    EXPECT_EQ(en().hp, 9);
    EXPECT_EQ(en().bleed, 0);
    EXPECT_TRUE(hasmsg("immune to bleed"));
}

TEST_F(WorldFxKinds, TheTornadoAndTheFryingPanOnlyStunTheCrystalOnlyFreezes) {
    struct Case {
        const char *nm;
        std::size_t img;
        bool nodmg;
        std::int32_t stun0, freeze0;
        std::int32_t wantStun, wantFreeze;
    };
    const Case cases[] = {
        {"tornado", 90, false, 0, 0, fps * 2, 0},     {"tornado", 90, false, 5, 0, 5, 0},
        {"tornado", 90, true, 0, 0, 0, 0},            {"fryingShock", 178, false, 0, 0, fps * 2, 0},
        {"fryingShock", 178, true, 0, 0, 0, 0},       {"icecrystal", 0, false, 0, 0, 0, fps * 3},
        {"icecrystal", 0, false, 0, 7, 0, 7},         {"icecrystal", 0, true, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nm);
        cleartimers();
        quailT = 100;
        xenm &e = enemy("bluespike", 10);
        e.nodmg = c.nodmg;
        e.stunT = c.stun0;
        e.freezeT = c.freeze0;
        xfx f = make(c.nm, c.img ? strip(c.img) : etc[201], grow(e.crec, b));
        f.cnt = makecnt(f.rec);
        f.crec = f.rec;
        fx = {f};
        frames = 1;
        upfxupper();
        EXPECT_EQ(en().hp, 10);
        EXPECT_EQ(en().hpT, 0);
        EXPECT_EQ(en().stunT, c.wantStun);
        EXPECT_EQ(en().freezeT, c.wantFreeze);
    }
}

// ---- the roaming disc and tornado, and the timed areas ----

TEST_F(WorldFxKinds, RoamersNeverStandInAWall) {
    seams::buildlevel(4);
    std::vector<xfx> list;
    xfx disc = make("frisbee", strip(93), grow(pl.rec, b));
    disc.spd = 5;
    disc.dirX = 4.5f;
    disc.dirY = -3;
    xfx torn = make("tornado", strip(90), grow(pl.rec, b));
    torn.spd = 3;
    torn.dirX = -2.5f;
    torn.dirY = 1.5f;
    for (xfx *f : {&disc, &torn}) {
        f->cnt = makecnt(f->rec);
        f->crec = f->rec;
        fx.push_back(*f);
    }
    ASSERT_TRUE(checkV2Walls(disc.cnt));
    int inwall = 0, turns = 0;
    float travelled[2] = {0, 0};
    // The roamers by kind: the level may hold other effects, and kills may add more.
    auto find = [](const char *nm) {
        for (std::size_t k = 0; k < fx.size(); k++)
            if (fx[k].nm == nm) return k;
        return fx.size();
    };
    const char *names[2] = {"frisbee", "tornado"};
    for (int n = 0; n < 10000; n++) {
        frames += 1;
        frisbeeT = quailT = 100;
        xfx before[2];
        for (int k = 0; k < 2; k++) {
            const std::size_t at = find(names[k]);
            ASSERT_LT(at, fx.size());
            before[k] = fx[at];
        }
        upfxupper();
        for (int k = 0; k < 2; k++) {
            const std::size_t at = find(names[k]);
            ASSERT_LT(at, fx.size());
            const xfx &f = fx[at];
            if (!checkV2Walls(f.cnt)) inwall++;
            if (f.dirX != before[k].dirX) turns++;
            travelled[k] += getabs(f.cnt.x - before[k].cnt.x) + getabs(f.cnt.y - before[k].cnt.y);
            // the hit boxes follow the moves
            const Rectangle r = f.rec;
            const Rectangle want = k == 0 ? Rectangle{r.x + r.width / 8, r.y + r.width / 8, r.width * 3 / 4,
                                                      r.height - r.width * 3 / 16}
                                          : Rectangle{r.x + r.width / 4, r.y, r.width / 2, r.height};
            if (f.cnt.x != before[k].cnt.x) {
                EXPECT_FLOAT_EQ(f.crec.x, want.x);
                EXPECT_FLOAT_EQ(f.crec.height, want.height);
            }
        }
    }
    EXPECT_EQ(inwall, 0);
    EXPECT_GT(turns, 10);  // it met walls and turned
    EXPECT_GT(travelled[0], 10000.f);
    EXPECT_GT(travelled[1], 5000.f);
}

TEST_F(WorldFxKinds, TimedAreasEndOnTheFrameTheirTimerReadsZero) {
    struct Case {
        const char *nm;
        std::int32_t *timer;
    };
    const Case cases[] = {{"frisbee", &frisbeeT}, {"purplerain", &purplerainT}, {"tesla", &teslaT}, {"tornado", &quailT}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nm);
        xfx f = make(c.nm, Rectangle{}, around(cnt, b3));
        f.cnt = cnt;
        f.recs2 = {around(cnt, b2)};
        fx = {f, f};  // all of a kind end together
        *c.timer = 5;
        int ended = -1;
        for (int pass = 1; pass <= 10 && ended < 0; pass++) {
            frames += 1;
            const std::int32_t read = *c.timer;
            upfxupper();
            if (live() == 0) ended = pass;
            EXPECT_EQ(live() == 0, read == 0);
            timers();
        }
        EXPECT_EQ(ended, 6);
    }
}

// ---- the balloon blast on the hero, the iceman's change ----

TEST_F(WorldFxKinds, TheBalloonBlastBurnsTheHeroOnceASecond) {
    struct Case {
        const char *what;
        std::int32_t damp, lolly, resfire;
        std::int64_t gloves;
        bool burns;
        const char *says;
    };
    const Case cases[] = {
        {"unguarded", 0, 0, 0, 0, true, "burning..."},
        {"damp", 9, 0, 0, 0, false, "damp saves burn"},
        {"ice lolly", 0, 9, 0, 0, false, "ice lolly saves burn"},
        {"resist fire", 0, 0, 9, 0, false, "resist fire saves burn"},
        {"damp and resist fire", 9, 0, 9, 0, false, nullptr},
        {"six oven gloves", 0, 0, 0, 6, false, "oven glove saves burn"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        cleartimers();
        pl.dampT = c.damp;
        icelollyT = c.lolly;
        pl.resFireT = c.resfire;
        ovenglovenum = c.gloves;
        xfx f = make("balloonexplode", strip(57), grow(pl.crec, b));
        f.T = fps / 4;
        fx = {f, f};  // two blasts in one frame: the second finds the cool-down running
        pl.hp = 5;
        frames = 1;
        upfxupper();
        // The tick lands before the cool-down it sets: one hit point, once.
        EXPECT_EQ(pl.hp, 4);
        EXPECT_TRUE(hasmsg("-1 dmg"));
        EXPECT_EQ(pl.hpT, fps);
        EXPECT_EQ(pl.burnT, c.burns ? fps * 3 : 0);
        EXPECT_EQ(msg.size(), c.says ? 2u : 1u);
        if (c.says) {
            EXPECT_TRUE(hasmsg(c.says));
        }
    }
    // Standing away from it, nothing.
    cleartimers();
    fx = {make("balloonexplode", strip(57), around(P, b))};
    fx[0].T = 5;
    upfxupper();
    EXPECT_EQ(pl.hpT, 0);
    EXPECT_EQ(pl.burnT, 0);
}

TEST_F(WorldFxKinds, TheIcemansChangeFreezesTheHeroUnlessSalted) {
    fx = {make("icemanchange", strip(109), grow(pl.rec, b))};
    frames = 1;
    upfxupper();
    EXPECT_EQ(pl.freezeT, fps * 2);
    pl.freezeT = 0;
    saltT = 50;
    upfxupper();
    EXPECT_EQ(pl.freezeT, 0);
    EXPECT_TRUE(hasmsg("salt saves freeze"));
    // Once a second, wherever the hero stands.
    msg.clear();
    fx[0].rec = around(P, b);
    upfxupper();
    EXPECT_TRUE(msg.empty());
    msgT = 0;
    upfxupper();
    EXPECT_TRUE(hasmsg("salt saves freeze"));
}

// ---- ground statuses ----

TEST_F(WorldFxKinds, PuddlesSpareFliersFlamesDoNot) {
    struct Case {
        const char *nm;
        bool fly;
        const char *kind;
        std::int32_t xenm::*timer;
        std::int32_t want;
        const char *says;
    };
    const Case cases[] = {
        {"toxic", false, "bluespike", &xenm::poisonT, fps * 3, nullptr},
        {"hotsoup", false, "bluespike", &xenm::burnT, fps * 3, nullptr},
        {"icecream", false, "bluespike", &xenm::freezeT, fps * 3, nullptr},
        {"frenchfries", false, "bluespike", &xenm::oilT, fps * 5, nullptr},
        {"sludgegeyser", false, "bluespike", &xenm::poisonT, fps * 3, nullptr},
        {"hotsoup", true, "bluespike", &xenm::burnT, 0, "immune > enemy is flying"},
        {"flamingoflame", true, "bluespike", &xenm::burnT, fps * 3, nullptr},
        {"flamingoflame", true, "fly", &xenm::burnT, 0, "immune to burn"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.nm) + (c.fly ? " flying" : ""));
        cleartimers();
        xenm &e = enemy(c.kind, 10);
        e.fly = c.fly;
        xfx f = make(c.nm, strip(203), grow(e.crec, b));
        f.crec = f.rec;
        f.below = true;
        f.fade = 1;
        f.T = fps * 3;
        fx = {f};
        frames = 1;
        upfxground();
        EXPECT_EQ(en().*c.timer, c.want);
        EXPECT_EQ(en().hp, 10);
        EXPECT_EQ(msg.size(), c.says ? 1u : 0u);
        if (c.says) {
            EXPECT_TRUE(hasmsg(c.says));
        }
        // a running status keeps its time
        levels[0].enm[1].*c.timer = 11;
        upfxground();
        EXPECT_EQ(en().*c.timer, 11);
    }
}

TEST_F(WorldFxKinds, AnEggHatchesIntoABurstOnTheUpperLayerTheSameFrame) {
    xfx egg = make("chickenEgg", etc[0], around(P, b / 2));
    egg.below = true;
    egg.T = 1;
    fx = {egg};
    enemy("bluespike", 10).hpT = 5;  // cooling down: not hurt, burnt all the same
    frames = 1;
    upfxground();
    upfxupper();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].nm, "chickenExplode");
    EXPECT_FLOAT_EQ(fx[0].crec.x, fx[0].rec.x + b2);
    EXPECT_FLOAT_EQ(fx[0].crec.width, fx[0].rec.width - b4);
    EXPECT_EQ(en().hp, 10);
    EXPECT_EQ(en().burnT, fps * 3);
}

TEST_F(WorldFxKinds, EachBeetrootLandsOnceIntoOneBlast) {
    beetrootT = 200;
    xfx f = make("beetroot", etc[104], Rectangle{});
    for (int k = 0; k < 3; k++) {
        const Vector2 land{P.x + k * b3, P.y};
        f.v2.push_back(land);
        f.v22.push_back(Vector2{land.x, land.y - b * (k + 1)});
        f.onoff.push_back(false);
        f.recs2.push_back(around(land, b4));
    }
    fx = {f};
    for (int pass = 0; pass < 20; pass++) {
        frames += 1;
        upfxupper();
    }
    int blasts = 0;
    for (const xfx &g : fx) blasts += g.nm == "beetrootExplode";
    EXPECT_EQ(blasts, 3);
    // The blasts end with the item's timer.
    beetrootT = 0;
    upfxupper();
    EXPECT_EQ(live(), 0);
}

// ---- the orbiting attacks ----

// The recorder gives the area a draw covers: a turned sprite's centre is the middle of it.
Vector2 centreof(const rltest::DrawRecord &d) { return Vector2{d.dest.x + d.dest.width / 2, d.dest.y + d.dest.height / 2}; }

TEST_F(WorldFxKinds, StarsAndCupsCircleByTheirAngles) {
    ninjanum = teanum = 2;
    pl.cnt = cnt;
    pl.angl3 = 30;
    pl.angl4 = 200;
    pl.angl = 10;
    pl.angl2 = 100;
    pl.ro = 7;
    rltest::StartDrawRecording();
    draworbits();
    const std::vector<rltest::DrawRecord> rec = rltest::StopDrawRecording();
    std::vector<rltest::DrawRecord> stars, cups;
    for (const rltest::DrawRecord &d : rec) {
        if (d.tint.a != 255 || d.tint.r != 255) continue;  // the shadows
        if (d.source.x == etc[115].x && d.source.y == etc[115].y) stars.push_back(d);
        if (d.source.x == etc[129].x && d.source.y == etc[129].y) cups.push_back(d);
    }
    ASSERT_EQ(stars.size(), 2u);
    ASSERT_EQ(cups.size(), 2u);
    const float rad = 3.14159265f / 180;
    struct Want {
        Vector2 at;
        float ro;
    };
    const Want want[4] = {
        {{cnt.x + b3 * std::cos(30 * rad), cnt.y + b3 * std::sin(30 * rad)}, 7},
        {{cnt.x + b3 * std::cos(200 * rad), cnt.y + b3 * std::sin(200 * rad)}, 27},
        {{cnt.x + b2 * std::cos(10 * rad), cnt.y + b2 * std::sin(10 * rad)}, 47},
        {{cnt.x + b4 * std::cos(100 * rad), cnt.y + b4 * std::sin(100 * rad)}, 57},
    };
    const rltest::DrawRecord got[4] = {stars[0], stars[1], cups[0], cups[1]};
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(centreof(got[k]).x, want[k].at.x, 0.01);
        EXPECT_NEAR(centreof(got[k]).y, want[k].at.y, 0.01);
        EXPECT_FLOAT_EQ(got[k].rotation, want[k].ro);
        EXPECT_FLOAT_EQ(got[k].dest.width, b / 2);
    }
    EXPECT_FLOAT_EQ(pl.angl3, 34);
    EXPECT_FLOAT_EQ(pl.angl4, 196);
    EXPECT_FLOAT_EQ(pl.angl, 15);
    EXPECT_FLOAT_EQ(pl.angl2, 95);
    EXPECT_FLOAT_EQ(pl.ro, 67);

    // One star only: the second's angle waits where it was.
    ninjanum = 1;
    teanum = 0;
    draworbits();
    EXPECT_FLOAT_EQ(pl.angl3, 38);
    EXPECT_FLOAT_EQ(pl.angl4, 196);
    EXPECT_FLOAT_EQ(pl.ro, 87);
}

TEST_F(WorldFxKinds, TwoStarsOnOneEnemyHurtItOnceCupsOnlyStun) {
    ninjanum = 2;
    pl.cnt = Vector2{P.x - b3, P.y};  // both stars at angle 0: on the enemy
    draworbits();
    EXPECT_EQ(en().hp, 9);
    EXPECT_EQ(en().stunT, 0);  // a plain kind is not stunned by a star

    ninjanum = 0;
    teanum = 2;
    pl.angl = 0;
    pl.cnt = Vector2{P.x - b2, P.y};
    xenm &e = enemy("bluespike", 10);
    e.nodmg = false;
    draworbits();
    EXPECT_EQ(en().hp, 10);
    EXPECT_EQ(en().hpT, 0);
    EXPECT_EQ(en().stunT, fps * 2);
    levels[0].enm[1].stunT = 3;  // a running stun is kept
    pl.angl = 0;
    draworbits();
    EXPECT_EQ(en().stunT, 3);
    enemy("bluespike", 10).nodmg = true;
    pl.angl = 0;
    draworbits();
    EXPECT_EQ(en().stunT, 0);
}

TEST_F(WorldFxKinds, TheSpinLastsThreeSecondsAndRearms) {
    spinnaT2 = fps * 3;
    pl.bosseffectrec = strip(123);
    pl.cnt = P;
    enemy("crocodile", 10);
    int spun = 0, rearmedAt = -1;
    for (int call = 1; call <= fps * 4; call++) {
        frames += 1;
        const std::int32_t before = spinnaT2;
        draworbits();
        if (before >= 1) spun++;
        if (spinnaT == fps * 7 && rearmedAt < 0) rearmedAt = call;
    }
    EXPECT_EQ(spun, fps * 3);
    EXPECT_EQ(rearmedAt, fps * 3 - 1);  // on reaching 1: drawn that frame and one more
    // The crocodile in the band was hit once (its cool-down is the enemy update's to run
    // down) and stunned after surviving.
    EXPECT_EQ(en().hp, 8);
    EXPECT_EQ(en().stunT, fps * 2);
    // The world pass does not run the orbits for a dead hero.
    spinnaT2 = 5;
    pl.gameover = true;
    frames += 1;
    drawcam();
    EXPECT_EQ(spinnaT2, 5);
    pl.gameover = false;
}

}  // namespace
