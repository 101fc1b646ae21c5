// The enemy layer and the enemy-shot layers, headless: the game's own CPU time per frame with a
// crowd in view (the treasure room's 90 balloons, each with a shot in the air), and with a crowd
// of dead enemies that an effect keeps from being swept, the case where a sweep after every
// enemy would cost the square of the list.
#include <benchmark/benchmark.h>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

namespace {

using namespace game;

// n enemies of catalogue kind k in a square around the hero, all in view.
void crowd(std::size_t k, int n) {
    std::vector<xenm> &list = levels[levNum].enm;
    list.clear();
    for (int i = 0; i < n; i++) {
        xenm e = enmlist[k];
        e.cnt = Vector2{pl.cnt.x - b4 + static_cast<float>(i % 10) * b, pl.cnt.y - b4 + static_cast<float>(i / 10) * b};
        e.rec.x = e.cnt.x - e.rec.width / 2;
        e.rec.y = e.cnt.y - e.rec.height / 2;
        enemyhitbox(e);
        list.push_back(e);
    }
}

void BM_enemies_90balloons_with_shots(benchmark::State &state) {
    seams::start(1920, 1080, true, 901);
    seams::buildfixture();
    bosson = false;
    crowd(5, 90);
    projEn.clear();
    for (int i = 0; i < 90; i++) {
        const std::size_t first = seams::addenemyshots(levels[levNum].enm[static_cast<std::size_t>(i)].cnt);
        // keep one flying shot of each batch ("redblobbull")
        projEn.erase(projEn.begin() + static_cast<std::ptrdiff_t>(first + 17), projEn.end());
        projEn.erase(projEn.begin() + static_cast<std::ptrdiff_t>(first), projEn.begin() + static_cast<std::ptrdiff_t>(first + 16));
    }
    for (auto _ : state) {
        frames += 1;
        enmPassStart = levels[levNum].enm.size();
        drawenemies();
        drawenemyshots();
        benchmark::ClobberMemory();
    }
    state.counters["shots"] = static_cast<double>(projEn.size());
    seams::stop();
}
BENCHMARK(BM_enemies_90balloons_with_shots)->Unit(benchmark::kMicrosecond);

// Half of n enemies dead, in view, while an effect lives: nothing may be swept, every frame.
void BM_enemies_dead_unswept(benchmark::State &state) {
    seams::start(1920, 1080, true, 902);
    seams::buildfixture();
    bosson = false;
    const int n = static_cast<int>(state.range(0));
    crowd(11, n);
    for (int i = 0; i < n; i += 2) levels[levNum].enm[static_cast<std::size_t>(i)].off = true;
    fx.clear();
    xfx spark{};
    spark.nm = "summonitem";
    fx.push_back(spark);
    for (auto _ : state) {
        frames += 1;
        enmPassStart = levels[levNum].enm.size();
        drawenemies();
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(n);
    seams::stop();
}
BENCHMARK(BM_enemies_dead_unswept)->RangeMultiplier(2)->Range(50, 400)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
