// Shared helpers: random draws and colours, geometry, the message list and the sweeps.
#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <deque>
#include <numbers>
#include <random>

#include "shell/game.h"
#include "shell/random_script.h"

namespace game {

namespace {

// The one random source of the process, seeded differently at every start.
std::mt19937_64 &source() {
    static std::mt19937_64 gen{static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count())};
    return gen;
}

// Draws a test has scripted, each in [0, 1), taken before the source; only tests fill it.
std::deque<double> &scripted() {
    static std::deque<double> q;
    return q;
}

double popscripted() {
    const double u = std::clamp(scripted().front(), 0.0, std::nextafter(1.0, 0.0));
    scripted().pop_front();
    return u;
}

// Uniform in [0, 1), from the top 53 bits of one draw.
double unit() {
    if (!scripted().empty()) return popscripted();
    return static_cast<double>(source()() >> 11) * 0x1.0p-53;
}

// Uniform integer from 0 to span - 1 (span at least 1).
std::int64_t below(std::int64_t span) {
    if (!scripted().empty()) return std::min(span - 1, static_cast<std::int64_t>(popscripted() * static_cast<double>(span)));
    std::uniform_int_distribution<std::int64_t> dist(0, span - 1);
    return dist(source());
}

unsigned char channel(std::int64_t lo, std::int64_t hi) {  // inclusive range
    return static_cast<unsigned char>(rInt(lo, hi + 1));
}

Color opaque(std::int64_t r0, std::int64_t r1, std::int64_t g0, std::int64_t g1, std::int64_t b0,
             std::int64_t b1) {
    Color c{};
    c.r = channel(r0, r1);  // red first, then green, then blue
    c.g = channel(g0, g1);
    c.b = channel(b0, b1);
    c.a = 255;
    return c;
}

template <class T>
std::vector<T> without(std::vector<T> slice, std::int64_t s) {
    assert(s >= 0 && s < static_cast<std::int64_t>(slice.size()));
    if (s >= 0 && s < static_cast<std::int64_t>(slice.size())) slice.erase(slice.begin() + s);
    return slice;
}

// Removes every retired entry in one walk, keeping the order of the rest. With places given,
// it also tells where each entry went: its new index, or -1 for one removed.
template <class T>
void sweep(std::vector<T> &list, std::vector<std::int64_t> *places = nullptr) {
    if (places != nullptr) places->assign(list.size(), -1);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); i++) {
        if (list[i].off) continue;
        if (places != nullptr) (*places)[i] = static_cast<std::int64_t>(kept);
        if (kept != i) list[kept] = std::move(list[i]);
        kept++;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

}  // namespace

void seedRandom(std::uint64_t seed) { source().seed(seed); }

void scriptRandom(const std::vector<double> &units) {
    scripted().clear();
    scripted().insert(scripted().end(), units.begin(), units.end());
}

std::size_t scriptedLeft() { return scripted().size(); }

// ---- random ----

bool flipcoin() { return rInt(0, 100001) > 50000; }
std::int64_t roll6() { return rInt(1, 7); }
std::int64_t roll12() { return rInt(1, 13); }

std::int64_t rInt(std::int64_t min, std::int64_t max) {
    // An empty span is a caller's mistake; answer the lower bound rather than draw from nothing.
    assert(max > min);
    if (max <= min) return min;
    return min + below(max - min);
}

std::int32_t rI32(std::int64_t min, std::int64_t max) { return static_cast<std::int32_t>(rInt(min, max)); }

float rF32(float min, float max) {
    double u = unit();
    return static_cast<float>(static_cast<double>(min) + u * (static_cast<double>(max) - static_cast<double>(min)));
}

// ---- colours ----

Color ranCol() { return opaque(0, 255, 0, 255, 0, 255); }
Color ranRed() { return opaque(140, 255, 0, 59, 0, 59); }
Color ranGreen() { return opaque(0, 59, 140, 255, 0, 59); }
Color ranBlue() { return opaque(0, 179, 0, 179, 140, 255); }
Color ranPink() { return opaque(200, 255, 10, 109, 130, 179); }
Color ranCyan() { return opaque(0, 119, 200, 255, 150, 255); }
Color ranYellow() { return opaque(245, 255, 200, 255, 0, 99); }
Color ranOrange() { return opaque(255, 255, 70, 169, 0, 49); }
Color ranBrown() { return opaque(100, 149, 50, 119, 30, 89); }
Color ranGrey() { return opaque(170, 219, 170, 219, 170, 219); }
Color shcol() { return Fade(BLACK, 0.7f); }

// ---- geometry ----

float angl2points(Vector2 from, Vector2 to) {
    double a = std::atan2(static_cast<double>(to.y) - from.y, static_cast<double>(to.x) - from.x) * 180.0 / std::numbers::pi;
    while (a < 0) a += 360.0;
    while (a >= 360.0) a -= 360.0;
    float r = static_cast<float>(a);
    if (r >= 360.0f) r = 0.0f;  // a hair below 360 rounds up in single precision
    return r;
}

float absdiff(float num1, float num2) {
    if (num1 <= 0 && num2 <= 0) return getabs(getabs(num1) - getabs(num2));
    if (num1 >= 0 && num2 >= 0) return num1 > num2 ? num1 - num2 : num2 - num1;
    return getabs(num1) + getabs(num2);
}

float getabs(float value) { return value < 0 ? -value : value; }

Vector2 makecnt(Rectangle rec) { return Vector2{rec.x + rec.width * 0.5f, rec.y + rec.height * 0.5f}; }

Rectangle brec(Rectangle rec, float dist) {
    rec.x += rF32(-dist, dist);
    rec.y += rF32(-dist, dist);
    return rec;
}

Rectangle blrec(Rectangle rec, float amount) { return brec(rec, amount); }

Rectangle shrec(Rectangle rec, float amount) {
    return Rectangle{rec.x - amount, rec.y + amount, rec.width, rec.height};
}

Rectangle drec(Rectangle rec) {
    return Rectangle{rec.x + rec.width / 2, rec.y + rec.height / 2, rec.width, rec.height};
}

Vector2 orgn(Rectangle rec) { return Vector2{rec.width / 2, rec.height / 2}; }

float mirrorAngl(float angle) {
    float r = 180.0f - angle;
    if (r < 0) r += 360.0f;
    return r;
}

// ---- messages and sweeps ----

void admsg(const std::string &txt, Color col) { msg.push_back(xmsg{txt, col}); }

void rem(std::int64_t num) {
    if (num == remkindfx) {
        sweep(fx);
        return;
    }
    if (levNum < 0 || levNum >= static_cast<std::int64_t>(levels.size())) return;
    if (num == remkindetc) {
        sweep(levels[levNum].etc);
    } else if (num == remkindenm && fx.empty()) {
        // Dead enemies wait in the list until no effect is alive. A lightning chain being shown
        // names its enemies by their places, so it is told where they went.
        if (lightningEnm.empty()) {
            sweep(levels[levNum].enm);
        } else {
            std::vector<std::int64_t> places;
            sweep(levels[levNum].enm, &places);
            lightningsweep(places);
        }
    }
}

std::vector<xfx> remfx(std::vector<xfx> slice, std::int64_t s) { return without(std::move(slice), s); }
std::vector<xtile> remtile(std::vector<xtile> slice, std::int64_t s) { return without(std::move(slice), s); }
std::vector<xenm> remenm(std::vector<xenm> slice, std::int64_t s) { return without(std::move(slice), s); }
std::vector<xitm> remitm(std::vector<xitm> slice, std::int64_t s) { return without(std::move(slice), s); }
std::vector<xweap> remweap(std::vector<xweap> slice, std::int64_t s) { return without(std::move(slice), s); }
std::vector<Rectangle> remrec(std::vector<Rectangle> slice, std::int64_t s) {
    return without(std::move(slice), s);
}

Rectangle firstframe(std::size_t k) {
    if (k >= anm.size()) return Rectangle{};
    const xanim &s = anm[k];
    return Rectangle{s.X, s.rec.y, s.rec.width, s.rec.height};
}

Rectangle etcrec(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }

}  // namespace game
