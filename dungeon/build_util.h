// Small helpers shared by the level builders.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/shell.h"

namespace game {

// A uniformly random entry of a table; a zero value when the table is empty (tables not loaded).
template <typename T>
T pickany(const std::vector<T>& v) {
    if (v.empty()) return T{};
    return v[static_cast<size_t>(rInt(0, static_cast<int64_t>(v.size())))];
}

// Entry k of a table, or a zero value when the table does not reach that far.
template <typename T>
T entryor(const std::vector<T>& v, int64_t k) {
    if (k < 0 || static_cast<size_t>(k) >= v.size()) return T{};
    return v[static_cast<size_t>(k)];
}

// A uniformly random room index of a level with at least one room.
inline int64_t ranroom(const std::vector<Rectangle>& recs, int64_t first = 0) {
    return rInt(first, static_cast<int64_t>(recs.size()));
}

}  // namespace game
