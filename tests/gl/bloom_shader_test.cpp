// The generated bloom shaders on a real GL context (run under Xvfb): what is bright glows into
// its neighbourhood on every side, in its own colour, and no further; what is dim passes
// through untouched; the screen's edges do not glow with the opposite edge. The captures go to
// out/ for a look.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rl.h"
#include "platform/rltest.h"
#include "tests/gl/gl_helpers.h"

namespace {

using glhelp::haveDisplay;

struct Shot {
    SDL_Surface *s = nullptr;
    explicit Shot(const std::string &path) {
        if (SDL_Surface *raw = IMG_Load(path.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Shot() { SDL_FreeSurface(s); }
    Color at(int x, int y) const {
        const Uint8 *p = static_cast<const Uint8 *>(s->pixels) + y * s->pitch + x * 4;
        return Color{p[0], p[1], p[2], p[3]};
    }
};

constexpr int kW = 200, kH = 120;
constexpr Color kDim{100, 100, 100, 255};  // below the glow threshold
constexpr Color kRed{230, 41, 55, 255};

TEST(BloomShader, BrightGlowsAroundItselfAndDimStaysAsItIs) {
    if (!haveDisplay()) GTEST_SKIP() << "no DISPLAY";
    rltest::SetHeadless(false);
    SetTraceLogLevel(LOG_NONE);
    SetConfigFlags(0);
    InitWindow(kW, kH, "bloom");
    ASSERT_TRUE(IsWindowReady());
    const RenderTexture2D rt = LoadRenderTexture(kW, kH);
    std::filesystem::create_directories("out");

    for (const char *name : {"bloom", "bloom_sml"}) {
        SCOPED_TRACE(name);
        const Shader sh = LoadShader(nullptr, (std::string("shaders/") + name + ".fs").c_str());
        BeginDrawing();
        ClearBackground(BLACK);
        BeginTextureMode(rt);
        ClearBackground(BLACK);
        DrawRectangle(60, 50, 20, 20, WHITE);  // x 60..79, y 50..69
        DrawRectangle(140, 20, 16, 16, kRed);  // x 140..155, y 20..35
        DrawRectangle(140, 80, 20, 20, kDim);  // x 140..159, y 80..99
        DrawRectangle(0, 0, 4, 4, WHITE);      // in the top-left corner
        EndTextureMode();
        BeginShaderMode(sh);
        DrawTextureRec(rt.texture, Rectangle{0, 0, kW, -kH}, Vector2{0, 0}, WHITE);
        EndShaderMode();
        const std::string path = std::string("out/bloom_shader_") + name + ".png";
        ASSERT_TRUE(rltest::CaptureScreen(path.c_str()));
        EndDrawing();
        UnloadShader(sh);

        Shot shot(path);
        ASSERT_NE(shot.s, nullptr);
        const Color inside = shot.at(69, 59);
        EXPECT_GE(inside.r, 250);
        EXPECT_GE(inside.b, 250);

        // Two pixels off each side of the white square the glow shows; twelve off, nothing.
        struct Probe {
            int x, y;
            bool lit;
        };
        const Probe probes[] = {
            {57, 59, true}, {82, 59, true}, {69, 47, true}, {69, 72, true},
            {47, 59, false}, {92, 59, false}, {69, 37, false}, {69, 82, false},
            {137, 90, false}, {163, 90, false}, {150, 76, false},  // round the dim square
            {kW - 1, kH - 1, false}, {kW - 1, 0, false}, {0, kH - 1, false},  // opposite the corner
        };
        for (const Probe &p : probes) {
            const Color c = shot.at(p.x, p.y);
            const int sum = c.r + c.g + c.b;
            if (p.lit)
                EXPECT_GT(sum, 60) << "no glow at " << p.x << "," << p.y;
            else
                EXPECT_LE(sum, 6) << "glow at " << p.x << "," << p.y << ": " << sum;
        }

        // The dim square is drawn as it is; the red one glows red.
        const Color dim = shot.at(150, 90);
        EXPECT_NEAR(dim.r, kDim.r, 3);
        EXPECT_NEAR(dim.g, kDim.g, 3);
        const Color redGlow = shot.at(137, 28);
        EXPECT_GT(redGlow.r, 20);
        EXPECT_GT(redGlow.r, 2 * redGlow.g);
        EXPECT_GT(redGlow.r, 2 * redGlow.b);
    }
    UnloadRenderTexture(rt);
    CloseWindow();
}

}  // namespace
