// Real frames of real levels in a real window, through the render texture and the bloom:
// level 1, level 7, the boss level with each of the nine kinds and a treasure room, captured to
// out/world_*.png at the screen's size, for looking at.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

// The brightest channel in a square of the captured picture.
int brightest(const std::string &path, int cx, int cy, int half) {
    SDL_Surface *raw = IMG_Load(path.c_str());
    if (!raw) return -1;
    SDL_Surface *s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return -1;
    int best = 0;
    for (int y = std::max(0, cy - half); y < std::min(s->h, cy + half); y++)
        for (int x = std::max(0, cx - half); x < std::min(s->w, cx + half); x++) {
            const Uint8 *p = static_cast<const Uint8 *>(s->pixels) + y * s->pitch + x * 4;
            best = std::max({best, int(p[0]), int(p[1]), int(p[2])});
        }
    SDL_FreeSurface(s);
    return best;
}

class WorldFrames : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories("out");
    }
    void TearDown() override {
        seams::stop();
        rollo = batty = bosson = treasureroom = false;
    }

    // Runs a few real frames, then captures one; returns the file written.
    static std::string capture(const std::string &name) {
        for (int i = 0; i < 4; i++) frame();
        const std::string path = "out/world_" + name + "_" + std::to_string(scrH) + ".png";
        framedraw();
        EXPECT_TRUE(rltest::CaptureScreen(path.c_str()));
        EndDrawing();
        return path;
    }

    // Both companions beside the hero, so that they are in the picture.
    static void companionsbeside() {
        rollo = batty = true;
        rollocomp.img = anm[153].rec;
        rollocomp.rec = Rectangle{pl.cnt.x + b, pl.cnt.y + b / 2, b / 2, b / 2};
        rollocomp.dirX = 2;
        batcomp.img = anm[141].rec;
        batcomp.rec = Rectangle{pl.cnt.x - b2, pl.cnt.y - b2, b + b / 2, b + b / 2};
    }

    // The hero shows at the screen's centre, which the camera follows.
    static void expectherovisible(const std::string &path) {
        EXPECT_GT(brightest(path, scrW32 / 2, scrH32 / 2, 20), 60) << path;
    }
};

TEST_F(WorldFrames, LevelsBossesAndATreasureRoom) {
    seams::start(0, 0, false, 4101);
    ASSERT_TRUE(IsWindowReady());

    for (std::int64_t num : {1, 7}) {
        seams::buildlevel(num);
        companionsbeside();
        expectherovisible(capture("level" + std::to_string(num)));
    }
    for (std::int64_t kind = 1; kind <= 9; kind++) {
        seams::buildbosslevel(kind);
        ASSERT_EQ(bossnum, kind);
        // The hero stepped up to the boss so that both are in the picture.
        pl.cnt = Vector2{boss.rec.x + boss.rec.width + b3, boss.rec.y + boss.rec.height + b};
        upplayerrec();
        companionsbeside();
        const std::string path = capture("boss" + std::to_string(kind));
        expectherovisible(path);
        const Vector2 bc = GetWorldToScreen2D(makecnt(boss.rec), cam2);
        EXPECT_GT(brightest(path, static_cast<int>(bc.x), static_cast<int>(bc.y), 40), 60) << "boss " << kind;
    }
    seams::buildtreasureroom(6);
    // A boss may have left the hero burning, poisoned or hurt, which tints him; show him plain.
    pl.burnT = pl.poisonT = pl.hpT = pl.dampT = pl.invisT = 0;
    companionsbeside();
    expectherovisible(capture("treasure"));

    seams::buildfixture();
    expectherovisible(capture("fixture"));
}

}  // namespace
}  // namespace game
