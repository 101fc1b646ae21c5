// Saving and restoring globals around a test.
#pragma once

#include <tuple>

namespace game {

// Keeps the globals a test writes and puts them back when it ends, whatever its outcome: the
// tests share one process with the other suites.
template <class... T>
class Keep {
public:
    explicit Keep(T &...vars) : refs_(vars...), saved_(vars...) {}
    ~Keep() { refs_ = saved_; }
    Keep(const Keep &) = delete;
    Keep &operator=(const Keep &) = delete;

private:
    std::tuple<T &...> refs_;
    std::tuple<T...> saved_;
};

}  // namespace game
