// Real frames of a real level in a real window with one enemy of every kind around the hero, then
// one shot of every kind the enemies and bosses fire, then enemies in their states (auras, hit,
// burning, poisoned, stunned, frozen), captured to out/world_enemies_*.png for looking at.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

SDL_Surface *loadrgba(const std::string &path) {
    SDL_Surface *raw = IMG_Load(path.c_str());
    if (!raw) return nullptr;
    SDL_Surface *s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return s;
}

// How many pixels of a square differ clearly between two captures of the same view.
int changedpixels(const std::string &a, const std::string &c, int cx, int cy, int half) {
    SDL_Surface *s = loadrgba(a), *t = loadrgba(c);
    int n = -1;
    if (s && t && s->w == t->w && s->h == t->h) {
        n = 0;
        for (int y = std::max(0, cy - half); y < std::min(s->h, cy + half); y++)
            for (int x = std::max(0, cx - half); x < std::min(s->w, cx + half); x++) {
                const Uint8 *p = static_cast<const Uint8 *>(s->pixels) + y * s->pitch + x * 4;
                const Uint8 *q = static_cast<const Uint8 *>(t->pixels) + y * t->pitch + x * 4;
                int d = 0;
                for (int k = 0; k < 3; k++) d = std::max(d, std::abs(int(p[k]) - int(q[k])));
                n += d > 30 ? 1 : 0;
            }
    }
    if (s) SDL_FreeSurface(s);
    if (t) SDL_FreeSurface(t);
    return n;
}

class WorldEnemiesFrames : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories("out");
        seams::start(0, 0, false, 4127);
        ASSERT_TRUE(IsWindowReady());
        seams::buildlevel(5);
        levels[levNum].enm.clear();
        projEn.clear();
        fx.clear();
    }
    void TearDown() override { seams::stop(); }

    static std::string capture(const std::string &name, int frames = 6) {
        for (int i = 0; i < frames; i++) frame();
        const std::string path = "out/world_enemies_" + name + ".png";
        framedraw();
        EXPECT_TRUE(rltest::CaptureScreen(path.c_str()));
        EndDrawing();
        return path;
    }
    // Something new is drawn, against the empty level, where the thing at world point w lies.
    static void expectdrawn(const std::string &empty, const std::string &path, Vector2 w, const std::string &what) {
        const Vector2 s = GetWorldToScreen2D(w, cam2);
        EXPECT_GT(changedpixels(empty, path, static_cast<int>(s.x), static_cast<int>(s.y), 10), 4) << what;
    }
};

TEST_F(WorldEnemiesFrames, EveryKindItsShotsAndItsStates) {
    const std::string empty = capture("empty");
    const std::size_t first = seams::addenemykinds(pl.cnt);
    const std::string kinds = capture("kinds");
    for (std::size_t i = first; i < levels[levNum].enm.size(); i++)
        expectdrawn(empty, kinds, levels[levNum].enm[i].cnt, levels[levNum].enm[i].nm);

    // The same kinds facing left, some frames later.
    for (xenm &e : levels[levNum].enm) e.lr = true;
    capture("kinds_left", 30);

    levels[levNum].enm.clear();
    const std::size_t shot0 = seams::addenemyshots(pl.cnt);
    const std::string shots = capture("shots");
    for (std::size_t i = shot0; i < projEn.size(); i++)
        if (!projEn[i].off) expectdrawn(empty, shots, projEn[i].cnt, projEn[i].nm);

    // States: the two auras, a hit, all three marks, a stun, a frozen one, a ghost and a
    // disguised bush.
    projEn.clear();
    seams::addenemykinds(pl.cnt);
    for (xenm &e : levels[levNum].enm) {
        if (e.nm == "jersey" || e.nm == "robot") e.onoff = true;
        if (e.nm == "worm" || e.nm == "crocodile") {
            e.hpT = 10 * fps;
            e.hpY = bq3;
            e.hpY2 = 0;
        }
        if (e.nm == "skeleton") e.burnT = e.bleedT = e.poisonT = 10 * fps;
        if (e.nm == "redblob") e.burnT = 10 * fps;
        if (e.nm == "orange") {
            e.stunT = 10 * fps;
            e.stunF = 0.9f;
            e.stunSiz = b / 4;
            e.stunY = e.cnt.y;
        }
        if (e.nm == "fly" || e.nm == "blackdot") e.freezeT = 10 * fps;
        if (e.nm == "bush") e.idl = true;
    }
    capture("states", 8);
}

}  // namespace
}  // namespace game
