// The option settings: display, sound and gamepad values for the running process only. Each
// one with an effect beyond its own value has a last-applied twin, so the options panel applies
// a change in the frame it is made. scanlines and pixels are switched on by the start-up
// (outside the small screen class); scanlineSpc, scan, currentres and prevres are the shell's.
#include "shell/game.h"

#include <cstdio>

namespace game {

bool scanlines = false;
bool pixels = false;
bool musicon = false;  // set by the start-up once the title track plays
std::int64_t volume = 5;
std::int64_t prevol = 5;
std::int64_t dispMusic = 3;  // "funky"
std::int64_t prevMusic = 3;
std::int64_t windowType = 0;
std::int64_t prevWindowType = 0;
float stickMov = 0.55f;
float deadZ = 0.30f;

std::int64_t hundredths(float v) {
    // Printed with two decimals, the leading zeros and point dropped, read as a whole number.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    const char *p = buf;
    while (*p == '0' || *p == '.') p++;
    std::int64_t n = 0;
    for (; *p >= '0' && *p <= '9'; p++) n = n * 10 + (*p - '0');
    return n;
}

}  // namespace game
