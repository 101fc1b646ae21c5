// Start-up: from nothing loaded to the first intro frame on the screen, with the data built.
// The game's own start-up (window, audio, shaders, the sprite atlas and every loader, the first
// level, the saves), then its first frame, the intro's, swapped. Each iteration starts from a
// closed window, as a new launch does; the process's own exec and linking are not in it.
//
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" build/release/bench_startup
// Run it from the repository root (the data folders). Goal: under 1 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

namespace {

using namespace game;

void startup_to_intro(benchmark::State &state, bool window) {
    if (window && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    bool shown = true;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        seams::start(1920, 1080, !window, 1);
        // The start-up leaves the intro showing and the world paused; the seam moved past it.
        intro = true;
        game::pause = true;
        frame();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        shown = shown && intro && IsWindowReady();
        seams::stop();
    }
    state.counters["intro_shown"] = shown ? 1 : 0;
}

void BM_startup_window(benchmark::State &state) { startup_to_intro(state, true); }
void BM_startup_headless(benchmark::State &state) { startup_to_intro(state, false); }
BENCHMARK(BM_startup_window)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_startup_headless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
