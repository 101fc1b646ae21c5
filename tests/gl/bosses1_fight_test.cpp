// The first four bosses fought in a real window on the boss level: the hero walks with injected
// keys and then shoots the boss down with the held mouse button, aimed at it. A frame of every
// phase is captured to out/bosses1_<kind>_<phase>.png for looking at.
//
// Between pictures the boss's own fight frame runs ahead without drawing; the hero's strength is
// raised so that the shooting down stays short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "enemies/boss.h"
#include "platform/rltest.h"
#include "tests/gl/gl_helpers.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

struct Kind {
    std::int64_t num;
    const char *name;
    const char *phases[4];  // picture name of each state
    int lead[4];            // the frame of a phase its picture is taken in
};

// Pictures a little into each phase; the attacks once their first shots are out.
const Kind kKinds[] = {
    {1, "iceman", {"idle", "attack", "walkright", "walkleft"}, {12, 45, 20, 20}},
    {2, "frisbee", {"idle", "walk", "attack", nullptr}, {12, 20, 45, 0}},
    {3, "spinna", {"rest", "windup", "charge", "winddown"}, {12, 12, 34, 10}},
    {4, "spzman", {"rest", "chase", "hurt", nullptr}, {12, 30, 6, 0}},
};

class Bosses1Fight : public ::testing::Test {
protected:
    void SetUp() override {
        if (!glhelp::haveDisplay()) GTEST_SKIP() << "needs a display";
        if (glhelp::longWindowFightSkipped()) GTEST_SKIP() << "runs in the normal build; headless under the sanitizers";
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories("out");
        seams::start(1280, 720, false, 2323);
        ASSERT_TRUE(IsWindowReady());
        rltest::ReleaseAllInput();
    }
    void TearDown() override {
        rltest::ReleaseAllInput();
        bosson = bosslevon = false;
        projEn.clear();
        seams::stop();
    }

    static void aimatboss() {
        const Vector2 s = GetWorldToScreen2D(boss.cnt, cam2);
        rltest::SetMousePosition(s.x, s.y);
    }
    // One frame of play: the game's frame, captured when named.
    static void play(const Kind &k, const std::string &picture = "") {
        aimatboss();
        framedraw();
        if (!picture.empty()) {
            const std::string path = std::string("out/bosses1_") + k.name + "_" + picture + ".png";
            EXPECT_TRUE(rltest::CaptureScreen(path.c_str()));
        }
        EndDrawing();
    }
};

TEST_F(Bosses1Fight, EachBossIsFoughtDownThroughItsPhases) {
    for (const Kind &k : kKinds) {
        SCOPED_TRACE(k.name);
        seams::buildbosslevel(k.num);
        ASSERT_EQ(bossnum, k.num);
        projEn.clear();
        projPL.clear();
        fx.clear();
        pl.hp = pl.hpmax = 1000;  // the pictures are of the boss: keep the hero standing
        stats.str = 12;
        // The hero a few blocks from the boss, so both are in view.
        pl.cnt = Vector2{boss.cnt.x + 6 * b, boss.cnt.y + 3 * b};
        upplayerrec();
        const std::int64_t hpmax = boss.hpmax;
        std::size_t want = 0;
        for (const char *p : k.phases) want += p != nullptr ? 1 : 0;

        // The boss's own timeline runs ahead between pictures; each phase, the first time it
        // comes, is played in real frames with the hero walking up and down, and captured.
        std::set<std::int64_t> seen;
        const std::set<std::int64_t> needhit = k.num == 4 ? std::set<std::int64_t>{2} : std::set<std::int64_t>{};
        auto known = [&k]() { return boss.state >= 0 && boss.state < 4 && k.phases[boss.state] != nullptr; };
        // The iceman walks right or left at random: one of the two is enough to have seen it walk.
        const std::size_t unhurt = k.num == 4 || k.num == 1 ? want - 1 : want;
        for (int t = 0; t < 4000 && seen.size() < unhurt; t++) {
            if (known() && !seen.contains(boss.state) && !needhit.contains(boss.state)) {
                const std::int64_t st = boss.state;
                seen.insert(st);
                for (int f = 1; f <= k.lead[st]; f++) {
                    const bool up = (frames / 40) % 2 == 0;
                    rltest::SetKeyDown(KEY_W, up);
                    rltest::SetKeyDown(KEY_S, !up);
                    play(k, f == k.lead[st] ? k.phases[st] : "");
                }
                EXPECT_EQ(boss.state, st) << "the phase ended before its picture";
                continue;
            }
            frames++;
            upboss();
        }
        rltest::ReleaseAllInput();
        EXPECT_GE(seen.size(), unhurt);
        EXPECT_EQ(levels[levNum].enm[0].hp, hpmax);

        // Then he shoots it down, the mouse button held and aimed at it.
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, true);
        std::size_t shots = 0;
        int f = 0;
        std::int64_t hurtAt = -1;
        for (; f < 1200 && levels[levNum].enm[0].hp > 0; f++) {
            std::string picture = f == 30 ? "underfire" : "";
            // The spzman's hurt, pictured a few frames after the first hit.
            if (k.num == 4 && boss.state == 2 && hurtAt < 0) hurtAt = f;
            if (k.num == 4 && f == hurtAt + k.lead[2] && boss.state == 2 && !seen.contains(2)) {
                seen.insert(2);
                picture = k.phases[2];
            }
            play(k, picture);
            shots = std::max(shots, projPL.size());
        }
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, false);
        EXPECT_GT(shots, 0u);
        EXPECT_LE(levels[levNum].enm[0].hp, 0) << "still " << levels[levNum].enm[0].hp << " hp after " << f;
        // At 0 hp the boss dies: stairs and the reward chest.
        for (int i = 0; i < 10; i++) play(k);
        EXPECT_TRUE(levels[levNum].enm.empty() || levels[levNum].enm[0].off);
        play(k, "down");
        bosskillist.clear();
        bosskey1 = bosskey2 = bosskey3 = false;
        EXPECT_GE(seen.size(), k.num == 1 ? want - 1 : want) << "a phase was never seen";
    }
}

}  // namespace
}  // namespace game
