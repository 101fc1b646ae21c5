// Filled circles as a mass kill's sprays draw them: thousands of blended discs of 10 to 40
// pixels on screen, in one batch with a sprite of the atlas (as in the world pass), into the
// 1920x1080 render texture and through to the window. Each disc is set against the square
// around it: a disc should cost no more than the pixels of its square.
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" build/release/bench_circles
// Run from the repository root (it reads the atlas).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

struct Drop {
    Vector2 c;
    float r;
    Color col;
};

// n droplets of an eighth to half a block, around `clumps` points (0: spread over the screen).
std::vector<Drop> makedrops(int n, int clumps, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0, 1);
    std::vector<Vector2> centres;
    for (int k = 0; k < clumps; k++) centres.push_back(Vector2{100 + u(rng) * 560, 80 + u(rng) * 270});
    std::vector<Drop> d;
    for (int i = 0; i < n; i++) {
        const Vector2 c = clumps == 0 ? Vector2{u(rng) * 768, u(rng) * 432}
                                      : centres[static_cast<std::size_t>(i) % centres.size()];
        d.push_back(Drop{c, 4 + 12 * u(rng), Color{static_cast<unsigned char>(150 + 100 * u(rng)), 20, 20, 255}});
    }
    return d;
}

RenderTexture2D target;
Texture2D atlas;

// Arguments: droplets, clumps, 0 discs / 1 their squares.
void BM_circles(benchmark::State &state) {
    const auto drops = makedrops(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 7);
    const bool squares = state.range(2) != 0;
    const Camera2D cam{Vector2{0, 0}, Vector2{0, 0}, 0, 2.5f};  // the world camera at 1920x1080
    for (auto _ : state) {
        BeginTextureMode(target);
        ClearBackground(BLACK);
        BeginMode2D(cam);
        DrawTextureRec(atlas, Rectangle{0, 0, 32, 32}, Vector2{0, 0}, WHITE);
        for (const Drop &d : drops) {
            if (squares)
                DrawRectangleRec(Rectangle{d.c.x - d.r, d.c.y - d.r, 2 * d.r, 2 * d.r}, Fade(d.col, 0.6f));
            else
                DrawCircleV(d.c, d.r, Fade(d.col, 0.6f));
        }
        EndMode2D();
        EndTextureMode();
        BeginDrawing();
        DrawTextureRec(target.texture, Rectangle{0, 0, 1920, -1080}, Vector2{0, 0}, WHITE);
        EndDrawing();
    }
    state.counters["draw_calls"] = rltest::DrawCallsLastFrame();
}
BENCHMARK(BM_circles)
    ->ArgNames({"drops", "clumps", "squares"})
    ->Args({0, 0, 0})
    ->Args({4300, 0, 0})
    ->Args({4300, 0, 1})
    ->Args({4300, 90, 0})
    ->Args({4300, 90, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    InitWindow(1920, 1080, "circles");
    if (!IsWindowReady()) {
        std::fprintf(stderr, "bench_circles: no window (run it under Xvfb)\n");
        return 1;
    }
    SetTargetFPS(0);
    atlas = LoadTexture("img/imgs.png");
    if (atlas.id == 0) {
        std::fprintf(stderr, "bench_circles: run it from the repository root (img/imgs.png)\n");
        CloseWindow();
        return 1;
    }
    target = LoadRenderTexture(1920, 1080);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    UnloadRenderTexture(target);
    UnloadTexture(atlas);
    CloseWindow();
    return 0;
}
