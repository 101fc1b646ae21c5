// The first four bosses fought in a real window on the boss level: the hero walks with injected
// keys and then shoots the boss down with the held mouse button, aimed at it. A frame of every
// phase is captured to out/bosses1_<kind>_<phase>.png for looking at.
//
// The boss frame that calls a kind's block, the enemy shots' flight and the hero shots' hits on
// enemies belong to other parts of the game and are not in this build; the test stands in for
// them as plainly as it can: each frame it copies enemy 0's hp and hpT to the boss and runs the
// kind's block, moves the enemy shots along their step, and lets a hero shot that reaches enemy
// 0's box take a point off it (a spzman hit also starts its hurt animation). The boss's death is
// not built either: at 0 hp the boss simply stops.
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
    void (*block)();
    const char *phases[4];  // picture name of each state
    int lead[4];            // the frame of a phase its picture is taken in
};

// Pictures a little into each phase; the attacks once their first shots are out.
const Kind kKinds[] = {
    {1, "iceman", bossiceman, {"idle", "attack", "walkright", "walkleft"}, {12, 45, 20, 20}},
    {2, "frisbee", bossfrisbee, {"idle", "walk", "attack", nullptr}, {12, 20, 45, 0}},
    {3, "spinna", bossspinna, {"rest", "windup", "charge", "winddown"}, {12, 12, 34, 10}},
    {4, "spzman", bossspzman, {"rest", "chase", "hurt", nullptr}, {12, 30, 6, 0}},
};

// Stand-ins for the parts not in this build (see the top of the file).
void bossframe(const Kind &k) {
    xenm &e0 = levels[levNum].enm[0];
    if (e0.hp <= 0) return;
    boss.hp = e0.hp;
    boss.hpT = e0.hpT;
    k.block();
}
void moveenemyshots() {
    const Rectangle room = levels[levNum].recs[0];
    for (xweap &p : projEn) {
        p.rec.x += p.dirX;
        p.rec.y += p.dirY;
        p.crec.x += p.dirX;
        p.crec.y += p.dirY;
        p.cnt = makecnt(p.rec);
        if (!CheckCollisionPointRec(p.cnt, Rectangle{room.x - b4, room.y - b4, room.width + b8, room.height + b8}))
            p.off = true;
    }
    std::erase_if(projEn, [](const xweap &p) { return p.off; });
}
// A hit takes a fifth of the boss's hit points, so the fight is short.
void herohits(const Kind &k) {
    xenm &e0 = levels[levNum].enm[0];
    if (e0.hpT > 0) e0.hpT--;
    for (xweap &p : projPL) {
        if (p.off || e0.hp <= 0 || e0.hpT > 0 || !CheckCollisionRecs(p.crec, e0.crec)) continue;
        e0.hp -= (e0.hpmax + 4) / 5;
        e0.hpT = 8;
        p.off = true;
        if (k.num == 4) bossspzmanhit();
    }
}

class Bosses1Fight : public ::testing::Test {
protected:
    void SetUp() override {
        if (!glhelp::haveDisplay()) GTEST_SKIP() << "needs a display";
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
    // One frame of play: the game's frame (captured when named), then the stand-ins.
    static void play(const Kind &k, const std::string &picture = "") {
        aimatboss();
        framedraw();
        if (!picture.empty()) {
            const std::string path = std::string("out/bosses1_") + k.name + "_" + picture + ".png";
            EXPECT_TRUE(rltest::CaptureScreen(path.c_str()));
        }
        EndDrawing();
        herohits(k);
        moveenemyshots();
        bossframe(k);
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
        pl.hp = pl.hpmax = 1000;  // the hero's hurt is not built here; keep him standing anyway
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
            moveenemyshots();
            bossframe(k);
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
        // At 0 hp the boss stops: its record no longer changes.
        const Rectangle at = boss.rec;
        const std::int64_t state = boss.state;
        for (int i = 0; i < 10; i++) play(k);
        EXPECT_EQ(boss.rec.x, at.x);
        EXPECT_EQ(boss.rec.y, at.y);
        EXPECT_EQ(boss.state, state);
        play(k, "down");
        EXPECT_GE(seen.size(), k.num == 1 ? want - 1 : want) << "a phase was never seen";
    }
}

}  // namespace
}  // namespace game
