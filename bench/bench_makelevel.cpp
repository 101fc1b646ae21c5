// Building a numbered level with the real transition, headless: rooms, tiles, furniture, chest,
// hidden items, decorations, rocks, mushrooms, stairs, the weapon crate. The goal is well under
// 5 ms a level.
#include <benchmark/benchmark.h>

#include "platform/rltest.h"
#include "shell/game.h"

namespace {

using namespace game;

void setUpWorld() {
    rltest::SetHeadless(true);
    cnt = Vector2{960, 540};
    inRec = Rectangle{cnt.x - Wbloks * b / 2, cnt.y - Hbloks * b / 2, Wbloks * b, Hbloks * b};
    makeimgs();
    makeweaponsINTIIAL();
    makeitemsINITAL();
    makeenemiesINITIAL();
    makeplayer();
    storeItm.assign(90, xitm{});
    music.assign(musiccount, Music{});
    dispMusic = 0;
    storeunlocked = true;
}

void BM_makelevel(benchmark::State& state) {
    setUpWorld();
    seedRandom(12345);
    for (auto _ : state) {
        // Levels 1 to 10 in turn, never the boss level.
        if (levNumDis >= 10) levNumDis = 0;
        pl.cnt = cnt;
        makelevel();
        benchmark::DoNotOptimize(levels.data());
    }
    state.counters["rooms"] = static_cast<double>(levels[0].recs.size());
}
BENCHMARK(BM_makelevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
