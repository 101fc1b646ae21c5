// A fight on level 5 in a real window: a ring of enemies around the hero closes in, touches and
// hurts him, and dies, of poison and burning and of the hero's ring of thorns. Frames are
// captured to out/enemies1_fight_*.png for looking at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rltest.h"
#include "tests/gl/gl_helpers.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

float meandistance() {
    float sum = 0;
    int n = 0;
    for (const xenm &e : levels[levNum].enm) {
        if (e.off || e.stat) continue;
        sum += std::hypot(e.cnt.x - pl.cnt.x, e.cnt.y - pl.cnt.y);
        n++;
    }
    return n > 0 ? sum / static_cast<float>(n) : 0;
}

int alive() {
    int n = 0;
    for (const xenm &e : levels[levNum].enm) n += e.off ? 0 : 1;
    return n;
}

void capture(const std::string &name, int frames) {
    for (int i = 0; i < frames; i++) frame();
    const std::string path = "out/enemies1_fight_" + name + ".png";
    framedraw();
    EXPECT_TRUE(rltest::CaptureScreen(path.c_str())) << path;
    EndDrawing();
}

TEST(EnemiesFight, EnemiesChaseHitAndDie) {
    if (!glhelp::haveDisplay()) GTEST_SKIP() << "no display";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::create_directories("out");
    struct Off {
        ~Off() { thornson = false; }
    } off;
    seams::start(0, 0, false, 5150);
    ASSERT_TRUE(IsWindowReady());
    seams::buildlevel(5);
    x1scr &lev = levels[levNum];
    lev.enm.clear();
    projEn.clear();
    fx.clear();

    // The hero in the middle of the first room, tough enough to last, with the ring of thorns.
    pl.cnt = cnt;
    upplayerrec();
    pl.hp = pl.hpmax = 30;
    pl.hpT = 0;  // no grace of the level's start
    thornson = true;

    // Pursuers and walkers in a ring two to four blocks out; the walkers die of their status.
    const char *ring[] = {"orange", "ghost", "fly", "flamehead", "orange", "robot", "skeleton", "redblob", "carrot"};
    const int count = static_cast<int>(std::size(ring));
    for (int k = 0; k < count; k++) {
        xenm e{};
        for (const xenm &c : enmlist)
            if (c.nm == ring[k]) e = c;
        // Three blocks out where the room is free, else a little further round or out.
        for (int t = 0; t < 40; t++) {
            const float a = 2 * 3.14159265f * (static_cast<float>(k) + 0.1f * static_cast<float>(t % 8)) /
                            static_cast<float>(count);
            const float r = (3 + 0.5f * static_cast<float>(t / 8)) * b;
            e.cnt = Vector2{cnt.x + std::cos(a) * r, cnt.y + std::sin(a) * r};
            e.rec.x = e.cnt.x - e.rec.width / 2;
            e.rec.y = e.cnt.y - e.rec.height / 2;
            enemyhitbox(e);
            if (checkRecWalls(e.rec) && checkRecSolid(e.rec) && checkRecChests(e.rec)) break;
        }
        e.hp = 2;
        e.dirX = e.dirY = 0.5f;
        if (e.nm == "skeleton") e.poisonT = 3 * fps;
        if (e.nm == "redblob") e.burnT = 3 * fps;
        lev.enm.push_back(e);
        lev.enNum++;
    }
    const float far0 = meandistance();
    const int alive0 = alive();

    capture("0_start", 2);
    capture("1_chase", 40);
    const float far1 = meandistance();
    EXPECT_LT(far1, far0) << "they close in";
    capture("2_contact", 60);
    EXPECT_LT(pl.hp, 30) << "and hurt him";
    capture("3_later", 120);
    capture("4_end", 200);
    EXPECT_LE(alive(), alive0 - 3) << "and die";
    seams::stop();
}

}  // namespace
}  // namespace game
