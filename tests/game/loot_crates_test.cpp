// Breaking crates, many times over with a seeded random source: the loot by crate kind and its
// odds, the toilet-paper scrap and the luck extra, the debris, the sounds and the fireworks.
#include <cmath>
#include <string>
#include <vector>

#include "tests/game/loot_fixture.h"

namespace game {
namespace {

using lootfix::texts;

// The centre of every test crate; centred() measures loot, debris and shots against this point.
constexpr Vector2 kAt{200, 200};

// Reseeds the random source with 2727 after the loot set-up, so each test draws the same sequence
// on every run and the exact extremes checked below hold.
class LootCrates : public lootfix::Loot {
protected:
    void SetUp() override {
        lootfix::Loot::SetUp();
        seedRandom(2727);
    }

    // Crate kind 1 to 4 (0: a picture that is none of them) at kAt, broken; the tile index.
    static void breakcrate(int kind, bool firework = false) {
        // Clears the level's tiles, floor items, effects, shots and messages first, so each break
        // is observed alone and the crate is always tile 0, the index destroycrate is given.
        levels[0].etc.clear();
        levels[0].itm.clear();
        fx.clear();
        projPL.clear();
        msg.clear();
        xtile t{};
        t.nm = "crate";
        // The crate kind is read only from the picture: kinds 1 to 4 use etc[kind], while kind 0
        // gets a rectangle equal to none of them.
        t.img = kind == 0 ? Rectangle{1, 2, 3, 4} : etc[static_cast<std::size_t>(kind)];
        t.cnt = kAt;
        // One block square, centred on kAt.
        t.rec = Rectangle{kAt.x - b / 2, kAt.y - b / 2, b, b};
        t.firework = firework;
        levels[0].etc.push_back(t);
        destroycrate(0);
    }

    // True when the rectangle's centre lies within 1e-3 of kAt moved dx to the right; a negative
    // dx checks a spot to the left.
    static bool centred(const Rectangle &r, float dx = 0) {
        return std::fabs(r.x + r.width / 2 - (kAt.x + dx)) < 1e-3f && std::fabs(r.y + r.height / 2 - kAt.y) < 1e-3f;
    }
};

TEST_F(LootCrates, ScrapCratesLeaveScrapByTheirOdds) {
    struct Case {
        int kind;
        std::int64_t paper;  // toilet paper owned
        int least, most;     // scrap per break
        double mean;
    };
    stats.luk = 5;  // scrap crates have no luck extra
    // Each case gives the scrap range and mean per break; for example kind 4 with three toilet
    // paper must yield at least 1, at most 3 and about 2 on average.
    for (const Case &k : {Case{2, 0, 0, 1, 0.5}, Case{2, 6, 1, 2, 1.5}, Case{4, 0, 1, 2, 1.5},
                          Case{4, 3, 1, 3, 2.0}, Case{4, 6, 2, 3, 2.5}}) {
        SCOPED_TRACE("kind " + std::to_string(k.kind) + ", toilet paper " + std::to_string(k.paper));
        toiletpapernum = k.paper;
        // Over 3000 breaks the average must come within 0.05 of the case's mean.
        const int breaks = 3000;
        std::int64_t total = 0;
        // Starting at 99 and -1 makes the first break set both extremes.
        int least = 99, most = -1;
        for (int t = 0; t < breaks; t++) {
            breakcrate(k.kind);
            const int n = static_cast<int>(levels[0].itm.size());
            for (const xitm &it : levels[0].itm) {
                ASSERT_EQ(it.nm, "scrap");
                ASSERT_EQ(it.numof, 1);
                ASSERT_TRUE(centred(it.rec));
            }
            ASSERT_TRUE(msg.empty()) << "no message of its own";
            total += n;
            least = std::min(least, n);
            most = std::max(most, n);
        }
        EXPECT_EQ(least, k.least);
        EXPECT_EQ(most, k.most);
        EXPECT_NEAR(double(total) / breaks, k.mean, 0.05);
    }
}

TEST_F(LootCrates, LootCratesLeaveOnePoolItemAndByLuckAnother) {
    ASSERT_FALSE(crateitm.empty());
    toiletpapernum = 6;  // never scrap from a loot crate
    struct Case {
        int kind;
        std::int64_t luk;
        double extras;
    };
    // Luck 1 gives no extra on either loot kind; kind 1 at luck 3 about half the breaks, and kind
    // 3 at luck 5 about five in six.
    for (const Case &k : {Case{1, 1, 0.0}, Case{3, 1, 0.0}, Case{1, 3, 0.5}, Case{3, 5, 5.0 / 6}}) {
        SCOPED_TRACE("kind " + std::to_string(k.kind) + ", luck " + std::to_string(k.luk));
        stats.luk = k.luk;
        int extras = 0;
        const int breaks = 3000;
        for (int t = 0; t < breaks; t++) {
            breakcrate(k.kind);
            const std::vector<xitm> &itm = levels[0].itm;
            ASSERT_GE(itm.size(), 1u);
            ASSERT_LE(itm.size(), 2u);
            ASSERT_TRUE(centred(itm[0].rec)) << "the first lies on the crate";
            if (itm.size() == 2) {
                extras++;
                ASSERT_GT(itm[1].rec.width, 0.0f);
                ASSERT_TRUE(centred(itm[1].rec, -itm[1].rec.width)) << "one width away, to the left first";
                ASSERT_EQ(texts(), std::vector<std::string>{"extra loot drop > luck"});
            } else {
                ASSERT_TRUE(msg.empty());
            }
        }
        // The share of breaks with an extra must lie within 0.03 of the case's value.
        EXPECT_NEAR(double(extras) / breaks, k.extras, 0.03);
    }

    // Walled in: neither the extra nor the message.
    stats.luk = 5;
    xtile wall{};
    // Eight blocks square around kAt, so the spot one width left of the crate lies inside the
    // wall.
    wall.rec = Rectangle{kAt.x - 4 * b, kAt.y - 4 * b, 8 * b, 8 * b};
    levels[0].walls.push_back(wall);
    for (int t = 0; t < 200; t++) {
        breakcrate(1);
        ASSERT_EQ(levels[0].itm.size(), 1u);
        ASSERT_TRUE(msg.empty());
    }
    levels[0].walls.clear();

    // Ores lie as a stack of 10 to 20; anything else as the pool has it.
    xitm gold = invfix::item("gold");
    gold.numof = 1;
    // A pool of one gold with a count of 1 makes every break drop gold; over 600 breaks the stack
    // sizes must reach exactly 10 and 20.
    crateitm.assign(1, gold);
    std::int64_t lo = 99, hi = 0;
    for (int t = 0; t < 600; t++) {
        breakcrate(3);
        for (const xitm &it : levels[0].itm) {
            lo = std::min(lo, it.numof);
            hi = std::max(hi, it.numof);
        }
    }
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 20);
    // A pool of one soda: the dropped stack keeps the pool's count of 1.
    crateitm.assign(1, invfix::item("soda"));
    breakcrate(1);
    EXPECT_EQ(levels[0].itm[0].numof, 1);
}

TEST_F(LootCrates, EveryBreakThrowsDebrisAndFireworkCratesFireEightShots) {
    struct Case {
        int kind;
        unsigned char rlo, rhi, glo, ghi, blo, bhi;  // colour ranges; all 0 for an unknown picture
    };
    // Kinds 2 and 4 share one debris colour range.
    for (const Case &k : {Case{1, 200, 255, 10, 109, 130, 179}, Case{2, 100, 149, 50, 119, 30, 89},
                          Case{3, 0, 119, 200, 255, 150, 255}, Case{4, 100, 149, 50, 119, 30, 89},
                          Case{0, 0, 0, 0, 0, 0, 0}}) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        std::size_t fewest = 99, most = 0;
        for (int t = 0; t < 300; t++) {
            // Draining the recording first leaves only this break's sounds for the next call.
            sounds();
            breakcrate(k.kind);
            ASSERT_EQ(sounds(), std::vector<int>{2});
            ASSERT_EQ(fx.size(), 1u);
            const xfx &d = fx[0];
            ASSERT_EQ(d.nm, "desCrate");
            ASSERT_EQ(d.T, fps / 2);
            // Over 300 breaks the piece count must reach exactly 40 at its lowest and 50 at its
            // highest.
            fewest = std::min(fewest, d.recs.size());
            most = std::max(most, d.recs.size());
            for (const xrec &r : d.recs) {
                ASSERT_GE(r.rec.width, b / 8);
                ASSERT_LT(r.rec.width, b / 2);
                ASSERT_EQ(r.rec.width, r.rec.height);
                ASSERT_TRUE(centred(r.rec));
                ASSERT_GE(r.fd, 0.3f);
                ASSERT_LT(r.fd, 0.7f);
                ASSERT_GE(r.dirX, -b / 2);
                ASSERT_LT(r.dirX, b / 2);
                ASSERT_GE(r.dirY, -b / 2);
                ASSERT_LT(r.dirY, b / 2);
                ASSERT_EQ(r.spd, b / 2);
                ASSERT_TRUE(r.col.r >= k.rlo && r.col.r <= k.rhi && r.col.g >= k.glo && r.col.g <= k.ghi &&
                            r.col.b >= k.blo && r.col.b <= k.bhi);
                // Pieces from an unknown picture are fully transparent; the others opaque.
                ASSERT_EQ(r.col.a, k.kind == 0 ? 0 : 255);
            }
            ASSERT_TRUE(projPL.empty());
        }
        EXPECT_EQ(fewest, 40u);
        EXPECT_EQ(most, 50u);
    }
    breakcrate(0);
    EXPECT_TRUE(levels[0].itm.empty()) << "an unknown picture leaves no loot";

    sounds();
    // A firework crate adds sound 109 after the break's sound 2 and fires eight shots.
    breakcrate(2, true);
    EXPECT_EQ(sounds(), (std::vector<int>{2, 109}));
    ASSERT_EQ(projPL.size(), 8u);
    // For each shot in the order fired: dirX, dirY and rotation.
    const float want[8][3] = {{5, 0, 45}, {-5, 0, -135}, {0, 5, 135},   {0, -5, -45},
                              {5, 5, 90}, {-5, 5, 180},  {-5, -5, 270}, {5, -5, 0}};
    for (std::size_t s = 0; s < 8; s++) {
        const xweap &w = projPL[s];
        EXPECT_EQ(w.nm, "firework");
        EXPECT_EQ(w.dirX, want[s][0]);
        EXPECT_EQ(w.dirY, want[s][1]);
        EXPECT_EQ(w.ro, want[s][2]);
        EXPECT_EQ(w.img.x, etc[210].x);
        EXPECT_EQ(w.img.y, etc[210].y);
        EXPECT_EQ(w.rec2.x, anm[201].rec.x);
        EXPECT_EQ(w.fd, 1.0f);
        EXPECT_EQ(w.col.a, 255);
        EXPECT_EQ(w.rec.width, b / 2);
        EXPECT_TRUE(centred(w.rec));
        EXPECT_EQ(w.cnt.x, kAt.x);
        EXPECT_EQ(w.dmg, 0) << "everything else starts at zero";
    }
}

}  // namespace
}  // namespace game
