// Ninety enemies killed in one frame: one blast covering them all, each kill leaving the spray
// of 40 to 54 droplets a death makes (thousands of droplets), then the second they take to fade.
// The sprays are the deaths' own: the blast kills, and each kill makes its spray.
// Each iteration times that kill frame and the frames after it one by one, up to the sweep of
// the dead once the sprays are gone; the counters give the kill frame's median and the median,
// 99th percentile and worst of the frames after it. Headless it is the game's own logic (the world pass, with
// drawing calls that do nothing); in a real window at 1920x1080 it is the whole frame, drawing,
// bloom and swap included.
//
//   build/release/bench_fx --benchmark_filter=headless
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" build/release/bench_fx
// Goal: no frame over 16.7 ms in the window, the logic under 1 ms headless.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

namespace {

using namespace game;

constexpr std::size_t kKills = 90;
constexpr int kFramesAfter = 63;  // the sprays live 61 frames; the dead are swept once they are gone

struct Scene {
    std::vector<xenm> enemies;
    std::size_t first = 0;
};

// Level 4 with ninety enemies around the hero, each one hit point from death.
Scene makescene() {
    seams::buildlevel(4);
    cams();
    curLevel()->enm.clear();  // the ninety alone, so that the blast kills exactly them
    Scene s;
    s.first = seams::addenemykinds(pl.cnt);
    while (curLevel()->enm.size() < s.first + kKills) seams::addenemykinds(Vector2{pl.cnt.x, pl.cnt.y + b5});
    curLevel()->enm.resize(s.first + kKills);
    for (std::size_t e = s.first; e < curLevel()->enm.size(); e++) {
        xenm &en = curLevel()->enm[e];
        en.hp = 1;
        en.nodmg = false;
        en.hpT = 0;
    }
    s.enemies = curLevel()->enm;
    return s;
}

// The kill frame's start: the blast over everyone. Without kills, the same scene with no
// effect: the yardstick.
void arm(const Scene &s, bool kills) {
    curLevel()->enm = s.enemies;
    fx.clear();
    if (!kills) return;
    xfx blast{};
    blast.nm = "bombExplode";
    blast.img = anm[106].rec;
    blast.rec = Rectangle{pl.cnt.x - b10 * 2, pl.cnt.y - b10 * 2, b10 * 4, b10 * 4};
    fx.push_back(blast);
}

// The droplets of the sprays now alive.
std::size_t droplets() {
    std::size_t n = 0;
    for (const xfx &f : fx)
        if (f.nm == "enm") n += f.circs.size();
    return n;
}

// The q-quantile of the frame times (0.5 the median, 0.99 all but the slowest hundredth).
double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

template <class Frame>
void run(benchmark::State &state, Frame oneframe, bool kills = true) {
    const Scene s = makescene();
    std::vector<double> kill, after;
    double drops = 0, calls = 0, frameCount = 0;
    std::int64_t killed = 0;
    for (auto _ : state) {
        arm(s, kills);
        double total = 0;
        for (int f = 0; f <= kFramesAfter; f++) {
            const auto t0 = std::chrono::steady_clock::now();
            oneframe();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            total += ms;
            (f == 0 ? kill : after).push_back(ms);
            calls += rltest::DrawCallsLastFrame();
            frameCount += 1;
            if (f == 0) {
                killed = 0;
                for (const xenm &e : curLevel()->enm) killed += e.off ? 1 : 0;
                drops = static_cast<double>(droplets());
            }
        }
        state.SetIterationTime(total / 1000);
    }
    // On a shared machine the slowest frame is mostly the scheduler's; the 99th percentile
    // shows the frames' own cost.
    state.counters["kill_frame_median_ms"] = quantile(kill, 0.5);
    state.counters["after_median_ms"] = quantile(after, 0.5);
    state.counters["after_p99_ms"] = quantile(after, 0.99);
    state.counters["after_worst_ms"] = quantile(after, 1);
    state.counters["droplets"] = drops;
    state.counters["killed"] = static_cast<double>(killed);
    state.counters["draw_calls"] = frameCount > 0 ? calls / frameCount : 0;
}

void BM_ninety_kills_headless(benchmark::State &state) {
    seams::start(1920, 1080, true, 2101);
    run(state, [] {
        frames += 1;  // the shell's frame counts it; here the world pass runs alone
        drawcam();
    });
    seams::stop();
}
BENCHMARK(BM_ninety_kills_headless)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ninety_kills_window(benchmark::State &state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    seams::start(1920, 1080, false, 2102);
    SetTargetFPS(0);  // as fast as the frame allows: the pacing would hide the cost
    for (int i = 0; i < 10; i++) frame();  // the GL driver compiles its variants on first use
    run(state, [] { frame(); });
    seams::stop();
}
BENCHMARK(BM_ninety_kills_window)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same window and scene with nobody killed: what a frame costs on this machine anyway.
void BM_no_kills_window(benchmark::State &state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    seams::start(1920, 1080, false, 2102);
    SetTargetFPS(0);
    for (int i = 0; i < 10; i++) frame();
    run(state, [] { frame(); }, false);
    seams::stop();
}
BENCHMARK(BM_no_kills_window)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
