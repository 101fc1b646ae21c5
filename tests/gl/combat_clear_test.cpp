// Clearing a level in a real window with every weapon, by injected input: the mouse is put on an
// enemy and the left button held until it dies, enemy after enemy. The enemies stand in a ring
// around the hero in the first room (they do not walk or fight in this build). Frames of kills,
// the lightning chain and the companions' volleys are captured to out/combat_*.png.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/rltest.h"
#include "tests/gl/gl_helpers.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

// Each clearing round keeps this many of the level's enemies.
constexpr std::size_t kRing = 6;

// Free floor on the straight way from the hero to p: no wall and no solid tile.
bool clearway(Vector2 p) {
    for (float t = 0; t <= 1.0f; t += 0.05f) {
        const Vector2 q{pl.cnt.x + (p.x - pl.cnt.x) * t, pl.cnt.y + (p.y - pl.cnt.y) * t};
        const Rectangle r{q.x - 18, q.y - 18, 36, 36};
        if (!checkRecWalls(r) || !checkRecSolid(r) || !checkV2inRooms(q)) return false;
    }
    return true;
}

// Keeps kRing enemies of the level (no fire patches, no spike) and stands them in a ring of
// three to four blocks around the hero where the way to them is clear.
std::size_t arrange() {
    x1scr &lev = levels[0];
    std::vector<xenm> kept;
    for (const xenm &e : lev.enm)
        if (kept.size() < kRing && e.nm != "fire" && e.nm != "spike") kept.push_back(e);
    std::size_t placed = 0;
    for (int tries = 0; tries < 96 && placed < kept.size(); tries++) {
        const float a = static_cast<float>(tries) * 0.7f;
        const float r = (3.0f + static_cast<float>(tries % 3) * 0.5f) * b;
        const Vector2 p{pl.cnt.x + r * std::cos(a), pl.cnt.y + r * std::sin(a)};
        if (!clearway(p)) continue;
        bool apart = true;
        for (std::size_t k = 0; k < placed; k++)
            apart = apart && std::hypot(kept[k].cnt.x - p.x, kept[k].cnt.y - p.y) > b2;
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
    kept.resize(placed);
    lev.enm = kept;
    lev.enNum = static_cast<std::int64_t>(placed);
    return placed;
}

// The enemy update is not in this build: its hit cool-down is counted down here so that an enemy
// can be hit again a second later.
void enemytimers() {
    for (xenm &e : levels[0].enm)
        if (e.hpT > 0) e.hpT -= 1;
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

std::string capture(const std::string &name) {
    const std::string path = "out/combat_" + name + ".png";
    framedraw();
    EXPECT_TRUE(rltest::CaptureScreen(path.c_str()));
    EndDrawing();
    enemytimers();
    return path;
}

class CombatClear : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories("out");
    }
    void TearDown() override {
        rltest::ReleaseAllInput();
        seams::stop();
        rollo = batty = false;
        stats.str = 1;
    }
};

TEST_F(CombatClear, EveryWeaponClearsALevelByInjectedInput) {
    if (!glhelp::haveDisplay()) GTEST_SKIP() << "needs a display";
    seams::start(960, 540, false, 19);
    ASSERT_TRUE(IsWindowReady());
    std::int64_t kills = 0;
    for (std::size_t w = 0; w < weap.size(); w++) {
        SCOPED_TRACE(weap[w].nm);
        seams::buildlevel(1);
        for (int f = 0; f < 3; f++) frame();
        const std::size_t n = arrange();
        ASSERT_GE(n, 3u);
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
            enemytimers();
            if (!shotKill && levels[0].enNum < before && (w == 0 || w == 10)) {
                shotKill = true;
                capture("kill_" + std::to_string(w));
            }
        }
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, false);
        EXPECT_EQ(target(), -1) << "after " << f << " frames";
        EXPECT_EQ(levels[0].enNum, 0);
        EXPECT_GT(pl.xp, xp0);
        kills += static_cast<std::int64_t>(n);
    }
    EXPECT_GE(kills, static_cast<std::int64_t>(3 * weap.size()));

    // The lightning chain: weak hits on sturdy enemies, so the chain has time to show.
    seams::buildlevel(1);
    for (int f = 0; f < 3; f++) frame();
    arrange();
    for (xenm &e : levels[0].enm) e.hp = 40;
    pl.wp1 = weap[0];
    pl.wp1.spec1 = speclightning;
    stats.str = 1;
    bool shown = false;
    for (int f = 0; f < 600 && !shown; f++) {
        aimat(levels[0].enm[0].cnt);
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, true);
        frame();
        enemytimers();
        if (lightningEnm.size() >= 2 && lightningCount == 10) {
            capture("lightning");
            shown = true;
        }
    }
    rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, false);
    EXPECT_TRUE(shown);
    std::int64_t hurt = 0;
    for (int f = 0; f < 30; f++) {
        frame();
        enemytimers();
    }
    for (const xenm &e : levels[0].enm) hurt += e.hp < 40 ? 1 : 0;
    EXPECT_GE(hurt, 2);  // the struck one and at least one more by the chain

    // The companions: both fire their volleys into the ring of enemies.
    rollo = batty = true;
    seams::buildlevel(1);
    for (int f = 0; f < 3; f++) frame();
    arrange();
    batcomp.atkT = 3 * fps;
    bool rolled = false, batted = false;
    for (int f = 0; f < 400 && !(rolled && batted); f++) {
        frame();
        enemytimers();
        bool r = false, bt = false;
        for (const xweap &p : projPL) {
            r = r || p.nm == "rolloProj";
            bt = bt || p.nm == "battyProj";
        }
        if (r && !rolled) capture("rollo_volley");
        if (bt && !batted) capture("batty_volley");
        rolled = rolled || r;
        batted = batted || bt;
    }
    EXPECT_TRUE(rolled);
    EXPECT_TRUE(batted);
}

}  // namespace
}  // namespace game
