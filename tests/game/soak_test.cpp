// The soak driver: its invariant check catches each kind of broken state, and a short soak over
// a few seeds plays through the intro, a level, the camp, a boss and a treasure room with every
// invariant holding on every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "platform/rltest.h"
#include "tests/seams/seams.h"
#include "tests/soak/soak.h"

namespace game {
namespace {

class SoakCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.hasData()) << "the data folders are not built";
        fresh();
    }
    // A level as a new process has it: the start-up leaves the menus and the per-frame values
    // of an earlier case in this process as they were, so they are closed and run once.
    static void fresh() {
        seams::stop();
        seams::start(1920, 1080, true, 31);
        seams::buildlevel(3);
        charscr = false;
        closemenus();
        frame();
    }
    void TearDown() override { seams::stop(); }
    soak::Scratch scratch_;
};

TEST_F(SoakCheck, EachBrokenStateIsNamed) {
    ASSERT_EQ(soak::broken(), "") << "a fresh level breaks nothing";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char *what;  // a word the report must hold
        std::function<void()> breakit;
    };
    const Case cases[] = {
        {"hero", [&] { pl.cnt.x = nan; }},
        {"enm", [&] {
             ASSERT_FALSE(curLevel()->enm.empty());
             curLevel()->enm.back().cnt.y = nan;
         }},
        {"circle", [&] {
             xfx f{};
             f.circs.push_back(xcirc{});
             f.circs.back().cnt.x = std::numeric_limits<float>::infinity();
             fx.push_back(f);
         }},
        {"projEn", [&] {
             projEn.push_back(xweap{});
             projEn.back().rec.width = nan;
         }},
        {"nxInvnNum", [] { nxInvnNum = static_cast<std::int64_t>(pl.invn.size()); }},
        {"plroom", [] {
             game::pause = false;
             plroom = static_cast<std::int64_t>(curLevel()->recs.size());
         }},
        {"inMenuItm", [] {
             charscr = true;
             inWeapMenuOn = true;
             inMenuItm = static_cast<std::int64_t>(pl.weaps.size());
         }},
        {"inMenuItm", [] {
             charscr = true;
             invenInfo = true;
             weapInfon = false;
             inMenuItm = -1;
         }},
        {"both", [] {
             charscr = true;
             inMenuOn = inWeapMenuOn = true;
             inMenuItm = 0;
         }},
        {"currentres", [] { currentres = static_cast<std::int64_t>(reslist.size()); }},
        {"above its maximum", [] { pl.hp = pl.hpmax + 1; }},
        {"below zero", [] { pl.hp = -1; }},
        {"mana", [] { pl.mana = pl.manamax + 1; }},
        {"count", [] {
             ASSERT_FALSE(storeItm.empty());
             storeItm.back().numof = -1;
         }},
        {"count", [] {
             ASSERT_FALSE(pl.quik.empty());
             pl.quik[0].numof = -2;
         }},
        {"fx holds", [] { fx.resize(20001); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        ASSERT_EQ(soak::broken(), "");
        c.breakit();
        EXPECT_NE(soak::broken().find(c.what), std::string::npos) << soak::broken();
    }
}

TEST_F(SoakCheck, ADeadHeroMayStandBelowZero) {
    pl.hp = -3;
    pl.gameover = true;
    EXPECT_EQ(soak::broken(), "");
}

// The soak's move into a level enters it as the stairs do: the hero, left far from the anchor on
// the boss level with the last level's highest room still his, stands in a room of the new level,
// and after its first frame that room is one of its own and every invariant holds.
TEST_F(SoakCheck, AMoveIntoALevelFromFarOnTheBossLevelPutsTheHeroInOneOfItsRooms) {
    const struct {
        std::int64_t bossKind, level;
    } cases[] = {{1, 1}, {4, 2}, {9, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.bossKind << ", then level " << c.level);
        fresh();
        // The hero in the last room of a level with many, so that room is his.
        seams::buildlevel(10);
        const std::size_t rooms = curLevel()->recs.size();
        ASSERT_GT(rooms, 2u);
        pl.cnt = makecnt(curLevel()->recs.back());
        upplayerrec();
        frame();
        ASSERT_EQ(plroom, static_cast<std::int64_t>(rooms - 1));

        seams::buildbosslevel(c.bossKind);
        pl.cnt = Vector2{cnt.x + seams::kFarAway, cnt.y + seams::kFarAway};
        upplayerrec();
        frame();

        seams::buildlevel(c.level);
        const std::vector<Rectangle> recs = curLevel()->recs;
        EXPECT_TRUE(std::any_of(recs.begin(), recs.end(), [](Rectangle r) { return CheckCollisionPointRec(pl.cnt, r); }))
            << "the hero at " << pl.cnt.x << "," << pl.cnt.y << " stands in no room";
        const Vector2 mid = makecnt(pl.rec);
        EXPECT_FLOAT_EQ(mid.x, pl.cnt.x) << "his rectangles are not re-centred on him";
        EXPECT_FLOAT_EQ(mid.y, pl.cnt.y) << "his rectangles are not re-centred on him";
        frame();
        ASSERT_GE(plroom, 0);
        ASSERT_LT(plroom, static_cast<std::int64_t>(recs.size()));
        EXPECT_TRUE(CheckCollisionRecs(pl.rec, recs[static_cast<std::size_t>(plroom)]));
        EXPECT_EQ(soak::broken(), "");
    }
}

// A few thousand frames over three seeds: every scene visited, nothing broken. The seeds and
// frame counts are few so that the sanitizer build runs it in seconds; scripts/soak runs the
// long one.
TEST_F(SoakCheck, ShortRunVisitsEverySceneWithNothingBroken) {
    std::map<std::string, std::int64_t> seen;
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        soak::Options opt;
        opt.seed = seed;
        opt.frames = 1500;
        opt.episode = 300;
        const soak::Report r = soak::run(opt);
        ASSERT_TRUE(r.ok) << r.failure;
        EXPECT_EQ(r.frames, opt.frames);
        for (const auto &[k, n] : r.seen) seen[k] += n;
    }
    for (const char *scene : {"intro", "level", "camp", "bosslevel", "treasureroom", "options", "charscr", "pad"})
        EXPECT_GT(seen[scene], 0) << scene;
}

}  // namespace
}  // namespace game
