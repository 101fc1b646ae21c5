// The long soak: the soak driver over the seeds given, each for the frames given. Run it from
// the repository root (it needs the data folders); scripts/soak runs it under the sanitizers.
//   soak [--frames N] [--episode N] [--quiet] SEED...
// Exits 0 when every seed ran its frames with no broken invariant; 1 on the first one broken
// (seed and frame on stderr); 2 on bad arguments or missing data.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/soak/soak.h"

int main(int argc, char **argv) {
    soak::Options opt;
    opt.verbose = true;
    std::vector<std::uint64_t> seeds;
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        char *end = nullptr;
        if ((a == "--frames" || a == "--episode") && i + 1 < argc) {
            const long long v = std::strtoll(argv[++i], &end, 10);
            if (*end != '\0' || v <= 0) {
                std::fprintf(stderr, "soak: %s wants a positive number\n", a.c_str());
                return 2;
            }
            (a == "--frames" ? opt.frames : opt.episode) = v;
        } else if (a == "--quiet") {
            opt.verbose = false;
        } else {
            const unsigned long long v = std::strtoull(a.c_str(), &end, 10);
            if (a.empty() || *end != '\0') {
                std::fprintf(stderr, "usage: soak [--frames N] [--episode N] [--quiet] SEED...\n");
                return 2;
            }
            seeds.push_back(v);
        }
    }
    if (seeds.empty()) seeds.push_back(1);

    soak::Scratch scratch;
    if (!scratch.hasData()) {
        std::fprintf(stderr, "soak: no img/imgs.png here: run it from the repository root with the data built\n");
        return 2;
    }
    std::int64_t total = 0;
    for (const std::uint64_t seed : seeds) {
        opt.seed = seed;
        const soak::Report r = soak::run(opt);
        total += r.frames;
        std::printf("seed %llu: %lld frames, %lld start-ups, %lld resolution changes\n",
                    static_cast<unsigned long long>(seed), static_cast<long long>(r.frames),
                    static_cast<long long>(r.restarts), static_cast<long long>(r.resolutions));
        for (const auto &[name, n] : r.seen) std::printf("  %-13s %lld frames\n", name.c_str(), static_cast<long long>(n));
        std::fflush(stdout);
        if (!r.ok) {
            std::fprintf(stderr, "soak: broken invariant at %s\n", r.failure.c_str());
            return 1;
        }
    }
    std::printf("soak: %lld frames over %zu seeds, no invariant broken\n", static_cast<long long>(total), seeds.size());
    return 0;
}
