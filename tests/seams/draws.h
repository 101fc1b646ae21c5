// Scripted random draws for the tests: each helper gives the value that makes the next draw of
// the matching kind come out as asked. Use with game::scriptRandom.
#pragma once

#include <cstdint>

#include "shell/random_script.h"

namespace seams {

inline double coin(bool heads) { return heads ? 0.75 : 0.25; }  // flipcoin()
// The draw rInt(lo, hi) (also rI32, roll6 as rInt(1, 7), roll12 as rInt(1, 13)) answering v.
inline double pick(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return (static_cast<double>(v - lo) + 0.5) / static_cast<double>(hi - lo);
}
inline double die6(std::int64_t v) { return pick(v, 1, 7); }
inline double die12(std::int64_t v) { return pick(v, 1, 13); }
// The draw rF32(lo, hi) answering v (lo <= v < hi).
inline double real(float v, float lo, float hi) {
    return (static_cast<double>(v) - lo) / (static_cast<double>(hi) - lo);
}

}  // namespace seams
