// Clearing a level in a real window with every weapon, by injected input: the mouse is put on an
// enemy and the left button held until it dies, enemy after enemy. The enemies start in a ring
// around the hero in the level's largest room. Frames of kills, the lightning chain and the
// companions' volleys are captured to out/combat_*.png.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/rltest.h"
#include "tests/gl/gl_helpers.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

// Each clearing round keeps this many of the level's enemies.
constexpr std::size_t kRing = 3;

// Free floor on the straight way from the hero to p: no wall and no solid tile.
bool clearway(Vector2 p) {
    for (float t = 0; t <= 1.0f; t += 0.05f) {
        const Vector2 q{pl.cnt.x + (p.x - pl.cnt.x) * t, pl.cnt.y + (p.y - pl.cnt.y) * t};
        const Rectangle r{q.x - 18, q.y - 18, 36, 36};
        if (!checkRecWalls(r) || !checkRecSolid(r) || !checkV2inRooms(q)) return false;
    }
    return true;
}

// Keeps kRing enemies of the level (no fire patches, no spike), takes the hero to the middle of
// the level's largest room and stands them around him on its floor, where the way is clear.
std::size_t arrange() {
    x1scr &lev = levels[0];
    std::size_t big = 0;
    for (std::size_t i = 0; i < lev.recs.size(); i++)
        if (lev.recs[i].width * lev.recs[i].height > lev.recs[big].width * lev.recs[big].height) big = i;
    const Rectangle room = lev.recs[big];
    pl.cnt = makecnt(room);
    upplayerrec();
    std::vector<xenm> kept;
    for (const xenm &e : lev.enm)
        if (kept.size() < kRing && e.nm != "fire" && e.nm != "spike") kept.push_back(e);
    std::size_t placed = 0;
    for (float y = room.y + b; y < room.y + room.height - b && placed < kept.size(); y += b) {
        for (float x = room.x + b; x < room.x + room.width - b && placed < kept.size(); x += b) {
            const Vector2 p{x, y};
            const float d = std::hypot(p.x - pl.cnt.x, p.y - pl.cnt.y);
            if (d < b2 || d > b * 6 || !clearway(p)) continue;
            bool apart = true;
            for (std::size_t k = 0; k < placed; k++)
                apart = apart && std::hypot(kept[k].cnt.x - p.x, kept[k].cnt.y - p.y) > 1.5f * b;
            if (!apart) continue;
            xenm &e = kept[placed++];
            const float dx = p.x - e.cnt.x, dy = p.y - e.cnt.y;
            e.cnt = p;
            e.rec.x += dx;
            e.rec.y += dy;
            e.crec.x += dx;
            e.crec.y += dy;
            e.carec.x += dx;
            e.carec.y += dy;
            e.idl = false;
        }
    }
    kept.resize(placed);
    lev.enm = kept;
    lev.enNum = static_cast<std::int64_t>(placed);
    return placed;
}

std::int64_t target() {
    for (std::size_t i = 0; i < levels[0].enm.size(); i++) {
        const xenm &e = levels[0].enm[i];
        if (!e.off && e.nm != "fire") return static_cast<std::int64_t>(i);
    }
    return -1;
}

void aimat(Vector2 w) {
    const Vector2 s = GetWorldToScreen2D(w, cam2);
    rltest::SetMousePosition(s.x, s.y);
}

std::string capture(const std::string &name) { return glhelp::captureframe("out/combat_" + name + ".png"); }

class CombatClear : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    void TearDown() override {
        rltest::ReleaseAllInput();
        seams::stop();
        rollo = batty = false;
        stats.str = 1;
    }
};

// Five weapons a round (the last round four), each clearing the same level afresh.
class CombatClearWeapons : public CombatClear, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(CombatClearWeapons, EachWeaponClearsALevelByInjectedInput) {
    if (!glhelp::haveDisplay()) GTEST_SKIP() << "needs a display";
    if (GetParam() > 0 && glhelp::longWindowFightSkipped())
        GTEST_SKIP() << "runs in the normal build; the first round and the weapons' shots headless under the sanitizers";
    seams::start(960, 540, false, 19);
    ASSERT_TRUE(IsWindowReady());
    const std::size_t first = GetParam() * 5;
    ASSERT_LT(first, weap.size());
    for (std::size_t w = first; w < weap.size() && w < first + 5; w++) {
        SCOPED_TRACE(weap[w].nm);
        seedRandom(19);  // the same level for every weapon
        seams::buildlevel(1);
        for (int f = 0; f < 3; f++) frame();
        const std::size_t had = levels[0].enm.size();
        const std::size_t n = arrange();
        ASSERT_GE(n, 3u) << "of " << had << " enemies";
        pl.wp1 = weap[w];
        pl.wp1.spec1 = pl.wp1.spec2 = 0;
        stats.str = 8;  // most enemies fall to one hit: the round stays short
        const std::int64_t xp0 = pl.xp;
        bool shotKill = false;
        int f = 0;
        for (; f < 1500 && target() >= 0; f++) {
            aimat(levels[0].enm[static_cast<std::size_t>(target())].cnt);
            rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, true);
            const std::int64_t before = levels[0].enNum;
            frame();
            if (!shotKill && levels[0].enNum < before && w == first) {
                shotKill = true;
                capture("kill_" + std::to_string(w));
            }
        }
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, false);
        EXPECT_EQ(target(), -1) << "after " << f << " frames";
        EXPECT_EQ(levels[0].enNum, 0);
        EXPECT_GT(pl.xp, xp0);
        std::printf("%s: %zu enemies cleared in %d frames\n", weap[w].nm.c_str(), n, f);
    }
}

INSTANTIATE_TEST_SUITE_P(Rounds, CombatClearWeapons, ::testing::Values(0u, 1u, 2u, 3u));

TEST_F(CombatClear, TheLightningChainJoinsTheEnemiesThenStrikes) {
    if (!glhelp::haveDisplay()) GTEST_SKIP() << "needs a display";
    seams::start(960, 540, false, 19);
    ASSERT_TRUE(IsWindowReady());
    // Weak hits on sturdy enemies, so the chain has time to show.
    seedRandom(19);
    seams::buildlevel(1);
    for (int f = 0; f < 3; f++) frame();
    ASSERT_GE(arrange(), 3u);
    for (xenm &e : levels[0].enm) e.hp = 40;
    pl.wp1 = weap[0];
    pl.wp1.spec1 = speclightning;
    stats.str = 1;
    bool shown = false;
    for (int f = 0; f < 600 && !shown; f++) {
        aimat(levels[0].enm[0].cnt);
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, true);
        frame();
        if (lightningEnm.size() >= 2 && lightningCount == 10) {
            capture("lightning");
            shown = true;
        }
    }
    rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, false);
    ASSERT_TRUE(shown);
    for (int f = 0; f < 30; f++) {
        frame();
    }
    std::int64_t hurt = 0;
    for (const xenm &e : levels[0].enm) hurt += e.hp < 40 ? 1 : 0;
    EXPECT_GE(hurt, 2);  // the struck one and at least one more by the chain
}

TEST_F(CombatClear, TheCompanionsFireTheirVolleys) {
    if (!glhelp::haveDisplay()) GTEST_SKIP() << "needs a display";
    seams::start(960, 540, false, 19);
    ASSERT_TRUE(IsWindowReady());
    rollo = batty = true;
    seedRandom(19);
    seams::buildlevel(1);
    for (int f = 0; f < 3; f++) frame();
    ASSERT_GE(arrange(), 3u);
    // Both beside the hero, so that they are in the picture.
    rollocomp.cnt = Vector2{pl.cnt.x + b, pl.cnt.y + b};
    rollocomp.rec = Rectangle{rollocomp.cnt.x - b / 4, rollocomp.cnt.y - b / 4, b / 2, b / 2};
    batcomp.cnt = Vector2{pl.cnt.x - b, pl.cnt.y - b};
    batcomp.rec = Rectangle{batcomp.cnt.x - b / 2, batcomp.cnt.y - b / 2, b, b};
    batcomp.atkT = 3 * fps + 30;
    int rolled = -1, batted = -1;
    for (int f = 0; f < 400 && (rolled < 0 || batted < 0 || f < batted + 12); f++) {
        frame();
        for (const xweap &p : projPL) {
            if (rolled < 0 && p.nm == "rolloProj") rolled = f;
            if (batted < 0 && p.nm == "battyProj") batted = f;
        }
        if (rolled >= 0 && f == rolled + 10) capture("rollo_volley");
        if (batted >= 0 && f == batted + 10) capture("batty_volley");
    }
    EXPECT_GE(rolled, 0);
    EXPECT_GE(batted, 0);
}

}  // namespace
}  // namespace game
