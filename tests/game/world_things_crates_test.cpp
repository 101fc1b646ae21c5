// Crates in the world pass: the flash and hover by picture, breaking in view only, the slide,
// and the traps and fire patches that set off traps and wear scrap crates down.
#include "tests/game/world_things_fixture.h"

namespace things {
namespace {

class Crates : public WorldThings {
protected:
    void SetUp() override {
        WorldThings::SetUp();
        c = etcof("crate");
        ASSERT_TRUE(CheckCollisionRecs(crate().rec, drawRec));
    }
    static xtile &crate() { return L().etc[c]; }
    static inline std::size_t c = 0;
};

TEST_F(Crates, FlashAndHoverFollowThePicture) {
    struct Case {
        std::size_t sprite;
        const char *hover;
        std::size_t flash;
    };
    // Both scrap kinds are named alike, yet only kind 2 flashes as sprite 6.
    const Case cases[] = {{1, "loot crate", 5}, {2, "scrap crate", 6}, {3, "loot crate", 5}, {4, "scrap crate", 5}};
    for (const Case &k : cases) {
        crate().img = etc[k.sprite];
        crate().hp = 5;
        crate().hpT = 3;
        cursorV2cam = makecnt(crate().rec);
        const auto rs = recorded(drawcrates);
        EXPECT_EQ(drawsat(rs, crate().rec, &etc[k.flash]), 1) << k.sprite;
        EXPECT_EQ(drawsat(rs, crate().rec, &etc[k.sprite]), 0) << k.sprite;
        EXPECT_EQ(drawsat(rs, shrec(crate().rec, 5)), 2) << "the shadow is drawn in both passes";
        EXPECT_EQ(toptx, k.hover);
        EXPECT_EQ(crate().hpT, 2);
        EXPECT_TRUE(same(crate().img, etc[k.sprite])) << "the flash leaves the picture alone";
    }
    // Out of the flash, the crate's own picture at its tint.
    crate().hpT = 0;
    EXPECT_EQ(drawsat(recorded(drawcrates), crate().rec, &etc[4]), 1);
}

TEST_F(Crates, BreaksOnlyInViewAndIsSweptOnALaterFrame) {
    crate().hp = -40;  // one strong shot takes it far below zero
    const Rectangle home = crate().rec;
    crate().rec.x += seams::kFarAway;
    drawcrates();
    EXPECT_FALSE(crate().off) << "out of view it waits";

    crate().rec = home;
    const std::size_t n = L().etc.size();
    drawcrates();
    EXPECT_TRUE(crate().off);
    EXPECT_EQ(L().etc.size(), n);
    EXPECT_EQ(drawsat(recorded(drawcrates), home), 0) << "a retired crate is not drawn";
    EXPECT_EQ(L().etc.size(), n - 1);
    for (const xtile &t : L().etc) EXPECT_NE(t.nm, "crate");
}

TEST_F(Crates, APushSlidesTwoFramesThenStops) {
    const float x0 = crate().rec.x;
    crate().moveT = 2;
    crate().dirX = 3;
    drawcrates();
    drawcrates();
    EXPECT_FLOAT_EQ(crate().rec.x, x0 + 6);
    EXPECT_FLOAT_EQ(crate().cnt.x, x0 + 6 + crate().rec.width / 2);
    drawcrates();
    EXPECT_FLOAT_EQ(crate().rec.x, x0 + 6);
    EXPECT_EQ(crate().dirX, 0);
}

// Passes until the crate is retired (or the limit), with the pass of each hit point lost.
std::vector<int> hitsuntilbroken(std::size_t c, int limit) {
    std::vector<int> at;
    for (int pass = 1; pass <= limit && !levels[0].etc[c].off; pass++) {
        const std::int64_t hp = levels[0].etc[c].hp;
        drawcrates();
        if (levels[0].etc[c].hp < hp) at.push_back(pass);
    }
    return at;
}

TEST_F(Crates, TrapsAndFireWearScrapCratesOnly) {
    const std::size_t spike = etcof("spiketrap");
    struct Case {
        const char *under;
        std::size_t sprite;
        std::int64_t hp;
        bool fireson;
        std::vector<int> hits;  // passes at which a hit point goes
        bool broken;
    };
    const Case cases[] = {
        {"spike", 2, 2, false, {1, 7}, true},   // fps/10 frames apart, then broken on the next pass
        {"spike", 4, 2, false, {1, 7}, true},
        {"spike", 1, 3, false, {}, false},      // loot crates are never worn
        {"fire", 2, 2, true, {1, 7}, true},
        {"fire", 2, 2, false, {}, false},       // no fire patch lives: no wear
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.under) + " sprite " + std::to_string(k.sprite));
        L().etc[spike].onoff = false;
        L().enm.clear();
        crate() = L().etc[c];
        crate().img = etc[k.sprite];
        crate().hp = k.hp;
        crate().hpT = 0;
        crate().off = false;
        fireson = k.fireson;
        if (std::string(k.under) == "spike") {
            crate().rec = L().etc[spike].rec;
        } else {
            crate().rec = Rectangle{cnt.x - 5 * b, cnt.y - 2 * b, b, b};
            xenm fire{};
            fire.nm = "fire";
            fire.crec = Rectangle{crate().rec.x + 4, crate().rec.y + 4, b, b};
            L().enm.push_back(fire);
        }
        EXPECT_EQ(hitsuntilbroken(c, 20), k.hits);
        EXPECT_EQ(crate().off, k.broken);
        if (std::string(k.under) == "spike") {
            EXPECT_TRUE(L().etc[spike].onoff) << "a crate sets off a resting spike trap";
        }
        crate().off = false;
    }
}

TEST_F(Crates, AFlameTrapFiresOnlyWhenTheCrateReachesItsFlame) {
    const std::size_t flame = etcof("flametrap");
    const Rectangle tr = L().etc[flame].rec;
    crate().img = etc[1];
    crate().rec = Rectangle{tr.x, tr.y - b + 3, b, b};  // over the trap's top 3 px, short of its flame
    drawcrates();
    EXPECT_FALSE(L().etc[flame].onoff);
    crate().rec = Rectangle{tr.x, tr.y - b + 10, b, b};
    drawcrates();
    EXPECT_TRUE(L().etc[flame].onoff);
}

}  // namespace
}  // namespace things
