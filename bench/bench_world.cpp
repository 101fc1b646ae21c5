// One world pass (drawcam), headless: the game's own CPU time per frame, on a typical level and
// on the fixture level that holds one of each thing the pass draws. With a display, a real window
// counts the GL draw calls of the floor and wall layers, which should stay a handful.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

namespace {

using namespace game;

// Sprites and shapes one pass asks for.
double drawsperpass() {
    rltest::StartDrawRecording();
    drawcam();
    return static_cast<double>(rltest::StopDrawRecording().size());
}

void runpasses(benchmark::State &state) {
    state.counters["draws"] = drawsperpass();
    for (auto _ : state) {
        frames += 1;
        drawcam();
        benchmark::ClobberMemory();
    }
}

void BM_drawcam_level4(benchmark::State &state) {
    seams::start(1920, 1080, true, 777);
    seams::buildlevel(4);
    cams();
    runpasses(state);
    seams::stop();
}
BENCHMARK(BM_drawcam_level4)->Unit(benchmark::kMicrosecond);

void BM_drawcam_fixture(benchmark::State &state) {
    seams::start(1920, 1080, true, 778);
    seams::buildfixture();
    runpasses(state);
    seams::stop();
    bosson = rollo = batty = false;
}
BENCHMARK(BM_drawcam_fixture)->Unit(benchmark::kMicrosecond);

// GL draw calls of the floor and wall layers on level 4, in a real window (skipped without one).
void BM_floorwalls_gl(benchmark::State &state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    seams::start(1920, 1080, false, 779);
    seams::buildlevel(4);
    cams();
    int calls = 0;
    for (auto _ : state) {
        BeginDrawing();
        ClearBackground(BLACK);
        BeginTextureMode(renderTarget);
        ClearBackground(BLACK);
        BeginMode2D(cam2);
        drawfloors();
        drawwalls();
        EndMode2D();
        EndTextureMode();
        EndDrawing();
        calls = rltest::DrawCallsLastFrame();
    }
    state.counters["glcalls"] = calls;
    rltest::StartDrawRecording();
    drawfloors();
    drawwalls();
    state.counters["draws"] = static_cast<double>(rltest::StopDrawRecording().size());
    seams::stop();
}
BENCHMARK(BM_floorwalls_gl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
