// Scripting the random source for the boss tests, without any hook in the game: the source is
// seeded (seedRandom, which the game itself never calls) with the first seed whose next draws
// come out as the test asks, so the block under test then makes exactly those draws.
#pragma once

#include <cstdint>

#include "shell/game.h"

namespace seams {

// Tries seeds from `from` on. After seeding with each, `want()` makes the draws the code under
// test will make, in the same order, and says whether they came out as wished. The source is
// left seeded with the first seed that passed, so those draws repeat; returns that seed, or 0
// when none of `tries` seeds passed (the source is then left as the last try left it).
template <class Want>
std::uint64_t scriptdraws(Want want, std::uint64_t from = 1, int tries = 200000) {
    for (std::uint64_t s = from; s < from + static_cast<std::uint64_t>(tries); s++) {
        game::seedRandom(s);
        if (want()) {
            game::seedRandom(s);
            return s;
        }
    }
    return 0;
}

}  // namespace seams
