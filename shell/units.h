// Fixed units of the game: frame rate, block and text sizes, "no index", direction codes,
// sweep kinds. Nothing writes them, so they are compile-time constants.
#pragma once

#include <cstdint>

namespace game {

inline constexpr std::int32_t fps = 60;            // frames per second; fps*N frames = N seconds
inline constexpr std::int32_t tx = 10;             // text-size unit in pixels
inline constexpr float b = 32.0f;                  // the block: the world's unit length in pixels
inline constexpr std::int64_t blankint = 777777777;  // "none" for an index; also an erased save file

// Block multiples and fractions
inline constexpr float b2 = 2 * b;
inline constexpr float b3 = 3 * b;
inline constexpr float b4 = 4 * b;
inline constexpr float b5 = 5 * b;
inline constexpr float b6 = 6 * b;
inline constexpr float b7 = 7 * b;
inline constexpr float b8 = 8 * b;
inline constexpr float b9 = 9 * b;
inline constexpr float b10 = 10 * b;
inline constexpr float bq = b / 4;       // 8
inline constexpr float bq3 = 3 * b / 4;  // 24
inline constexpr float be = b / 8;       // 4
inline constexpr float be3 = 3 * b / 8;  // 12
inline constexpr float be5 = 5 * b / 8;  // 20
inline constexpr float be7 = 7 * b / 8;  // 28

// Text sizes
inline constexpr std::int32_t tx2 = 2 * tx;
inline constexpr std::int32_t tx3 = 3 * tx;
inline constexpr std::int32_t tx4 = 4 * tx;
inline constexpr std::int32_t tx5 = 5 * tx;
inline constexpr std::int32_t tx6 = 6 * tx;
inline constexpr std::int32_t tx7 = 7 * tx;
inline constexpr std::int32_t tx8 = 8 * tx;
inline constexpr std::int32_t tx10 = 10 * tx;

// Direction codes of steps, pushes and room sides
inline constexpr std::int32_t dirup = 1;
inline constexpr std::int32_t dirright = 2;
inline constexpr std::int32_t dirdown = 3;
inline constexpr std::int32_t dirleft = 4;

// Kinds of the sweep rem()
inline constexpr std::int64_t remkindfx = 1;   // the effect list fx
inline constexpr std::int64_t remkindetc = 2;  // the current level's object tiles
inline constexpr std::int64_t remkindenm = 4;  // the current level's enemies (only while fx is empty)

}  // namespace game
