// The heaviest scenes, each as the game runs it: the real frame (world pass, screens, update,
// swap), the hero fighting by injected input (the cursor on the nearest enemy, the fire button
// held). Per frame: the game's own logic headless (drawing calls that do nothing), and in a real
// window at the display's size the whole frame with the bloom, with its GL draw calls.
//   - balloons: the treasure room's balloon challenge topped up to ninety balloons, mid-fight
//   - boss/K: the boss level with boss kind K, its shots flying
//   - charscr: the character screen open over a level, with every slot of the inventory, the
//     quick bar, the backpack and a long row of artifacts filled, the cursor moving over it
//
//   build/release/bench_scenes --benchmark_filter=headless
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" build/release/bench_scenes
// or scripts/bench. Goal: the logic under 1 ms a frame, a whole frame under 16.7 ms at 1920x1080.
// The counters give the median and 99th percentile of the timed frames, the draw calls of a
// window frame, and how busy the scene was (enemies, shots, effects).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

namespace {

using namespace game;

constexpr int kWarmup = 60;     // frames of fighting before the timing starts
constexpr int kRearmEvery = 600;  // frames after which the scene is built again

enum class Kind { balloons, boss, charscr };

struct Scene {
    Kind kind;
    std::int64_t boss = 0;
};

// The nearest live enemy (or the boss) under the cursor, the fire button held.
void aimandfire() {
    const x1scr *L = curLevel();
    Vector2 at = Vector2{pl.cnt.x + b4, pl.cnt.y};
    float best = 1e30f;
    if (L != nullptr)
        for (const xenm &e : L->enm) {
            if (e.off) continue;
            const float d = std::fabs(e.cnt.x - pl.cnt.x) + std::fabs(e.cnt.y - pl.cnt.y);
            if (d < best) {
                best = d;
                at = e.cnt;
            }
        }
    if (bosson && !boss.off) at = boss.cnt;
    const Vector2 s = GetWorldToScreen2D(at, cam2);
    rltest::SetMousePosition(s.x, s.y);
    rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, true);
}

// Every slot the character screen shows, filled.
void fillinventory() {
    std::size_t k = 0;
    const auto nextitem = [&k](bool art) {
        for (std::size_t n = 0; n < itmlist.size(); n++) {
            const xitm &it = itmlist[(k + n) % itmlist.size()];
            if (it.art == art && !it.nm.empty()) {
                k = (k + n + 1) % itmlist.size();
                return it;
            }
        }
        return itmlist[0];
    };
    for (xitm &s : pl.invn) {
        s = nextitem(false);
        s.numof = 7;
    }
    for (xitm &s : pl.quik) {
        s = nextitem(false);
        s.numof = 3;
    }
    pl.art.clear();
    for (int i = 0; i < 40; i++) pl.art.push_back(nextitem(true));
    pl.weaps.assign(static_cast<std::size_t>(std::max<std::int64_t>(pl.weapmax, 4)), xweap{});
    for (std::size_t i = 0; i < pl.weaps.size(); i++) pl.weaps[i] = weap[(i + 3) % weap.size()];
    pl.wp1 = weap[1 % weap.size()];
    pl.wp2 = weap[2 % weap.size()];
}

void build(const Scene &sc) {
    rltest::ReleaseAllInput();
    charscr = options = false;
    closemenus();
    switch (sc.kind) {
        case Kind::balloons: {
            seams::buildtreasureroom(1, 4);
            // The challenge draws 70 to 90 balloons: top them up to ninety.
            std::vector<xenm> &e = curLevel()->enm;
            const std::size_t have = e.size();
            for (std::size_t i = 0; have > 0 && e.size() < 90; i++) e.push_back(e[i % have]);
            curLevel()->enNum = static_cast<std::int64_t>(e.size());
            break;
        }
        case Kind::boss: seams::buildbosslevel(sc.boss); break;
        case Kind::charscr:
            seams::buildlevel(5);
            fillinventory();
            // Opened as the player opens it: Tab.
            rltest::SetKeyDown(KEY_TAB, true);
            frame();
            rltest::SetKeyDown(KEY_TAB, false);
            frame();
            break;
    }
}

// Input for the next frame of the scene.
void drive(const Scene &sc, int f) {
    pl.hp = pl.hpmax;  // the hero stays in the fight
    if (sc.kind == Kind::charscr) {
        // The cursor sweeps the panel's cells row by row.
        const float x = scrWF32 * (0.3f + 0.4f * static_cast<float>(f % 40) / 40.0f);
        const float y = scrHF32 * (0.2f + 0.6f * static_cast<float>((f / 40) % 10) / 10.0f);
        rltest::SetMousePosition(x, y);
        return;
    }
    aimandfire();
}

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

void runscene(benchmark::State &state, Scene sc, bool window) {
    if (window && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    seams::start(1920, 1080, !window, 3200 + static_cast<std::uint64_t>(sc.boss));
    if (window) SetTargetFPS(0);  // as fast as the frame allows: the pacing would hide the cost
    std::vector<double> ms;
    double calls = 0, enemies = 0, shots = 0, effects = 0;
    int f = 0;
    for (auto _ : state) {
        if (f % kRearmEvery == 0) {
            build(sc);
            for (int w = 0; w < kWarmup; w++) {
                drive(sc, w);
                frame();
            }
        }
        drive(sc, f);
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(t / 1000);
        ms.push_back(t);
        calls += rltest::DrawCallsLastFrame();
        const x1scr *L = curLevel();
        enemies += L ? static_cast<double>(L->enm.size()) : 0;
        shots += static_cast<double>(projEn.size() + projPL.size());
        effects += static_cast<double>(fx.size());
        f += 1;
    }
    const double n = std::max(1.0, static_cast<double>(ms.size()));
    state.counters["median_ms"] = quantile(ms, 0.5);
    state.counters["p99_ms"] = quantile(ms, 0.99);
    state.counters["draw_calls"] = calls / n;
    state.counters["enemies"] = enemies / n;
    state.counters["shots"] = shots / n;
    state.counters["fx"] = effects / n;
    state.counters["charscr"] = charscr ? 1 : 0;
    rltest::ReleaseAllInput();
    seams::stop();
}

void registerall() {
    std::vector<std::pair<std::string, Scene>> scenes = {{"balloons", {Kind::balloons}}, {"charscr", {Kind::charscr}}};
    for (std::int64_t k = 1; k <= 9; k++) scenes.push_back({"boss/" + std::to_string(k), {Kind::boss, k}});
    for (const bool window : {false, true})
        for (const auto &[name, sc] : scenes)
            benchmark::RegisterBenchmark(((window ? "window/" : "headless/") + name).c_str(),
                                         [sc = sc, window](benchmark::State &s) { runscene(s, sc, window); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(window ? 1.0 : 0.5);
}

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    registerall();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
