// Building blocks of the sound synthesizer: a deterministic random source,
// oscillators, envelopes, filters and buffer helpers. Everything works on
// mono float samples at kRate; stereo is two such buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace makedata::synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Small, fast, reproducible random source (xorshift64*).
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {
        if (s == 0) s = 1;
    }
    uint64_t next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 0x2545F4914F6CDD1DULL;
    }
    float uni() { return static_cast<float>((next() >> 40) * (1.0 / 16777216.0)); }  // [0, 1)
    float bi() { return uni() * 2.0f - 1.0f; }                                          // [-1, 1)
    float range(float a, float b) { return a + (b - a) * uni(); }
    int pick(int n) { return static_cast<int>(uni() * static_cast<float>(n)); }  // 0..n-1
};

enum class Wave { Sine, Square, Saw, Triangle, Noise, Pluck };

// A phase-accumulating oscillator. Square and saw are band-limited with
// polyBLEP so high notes do not alias into whistles.
struct Osc {
    double phase = 0.0;
    float held = 0.0f;     // noise: the current held value
    double noisePh = 0.0;  // noise: phase of the sample-and-hold clock
    float next(Wave w, double freq, float duty, Rng& rng);
};

// Attack-decay-sustain-release envelope on seconds. The sustain level is
// held for `hold` seconds after the decay, then released.
struct Adsr {
    float a = 0.005f;
    float d = 0.1f;
    float s = 0.0f;
    float r = 0.05f;
    float hold = 0.0f;
    float length() const { return a + d + hold + r; }
    float level(float t) const;
};

// One-pole low-pass and high-pass filters.
struct OnePole {
    float z = 0.0f;
    float g = 1.0f;
    void set(float cutoff);
    float lpRun(float x) { z += g * (x - z); return z; }
    float hpRun(float x) { return x - lpRun(x); }
    float lp(float x, float cutoff);
    float hp(float x, float cutoff);
};

// State-variable filter (trapezoidal); stable under fast cutoff changes.
struct Svf {
    float ic1 = 0.0f;
    float ic2 = 0.0f;
    // Coefficients of the last setup; set() is costly, process() cheap.
    float a1 = 1.0f, a2 = 0.0f, a3 = 0.0f, k = 1.4f;
    void set(float cutoff, float q);
    void process(float x, float* low, float* band, float* high);
    // Returns low, band and high outputs through the pointers (any may be null).
    void run(float x, float cutoff, float q, float* low, float* band, float* high);
    float lp(float x, float cutoff, float q);
    float bp(float x, float cutoff, float q);
    float hp(float x, float cutoff, float q);
};

// Karplus-Strong plucked string.
struct Pluck {
    std::vector<float> line;
    std::size_t pos = 0;
    float last = 0.0f;
    float damp = 0.996f;  // loss per pass round the string
    void start(double freq, Rng& rng, float brightness);
    float next();
};

float softClip(float x);                 // smooth saturation, about linear below 0.5
// Identity below 60 % of `ceiling`, then rounds off smoothly towards it.
float softLimit(float x, float ceiling);
double midiToHz(double note);            // 69 -> 440 Hz
int secondsToSamples(double seconds);

// Buffer helpers (mono).
float peakOf(const std::vector<float>& b);
float rmsOf(const std::vector<float>& b);
// The loudest RMS over windows of `window` seconds (what the ear takes as the level).
float windowRmsMax(const std::vector<float>& b, float window);
void addInto(std::vector<float>& dst, const std::vector<float>& src, int offset, float gain);
void fadeEdges(std::vector<float>& b, float inSeconds, float outSeconds);

}  // namespace makedata::synth
