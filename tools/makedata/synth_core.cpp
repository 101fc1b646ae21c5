/*
 * Implements the sample-level primitives at kRate: oscillator, envelope, one-pole and
 * state-variable filters, plucked string, saturation, and buffer measuring and mixing helpers.
 * Osc, OnePole, Svf and Pluck keep state between calls, so each voice needs its own instance fed
 * one sample at a time. The set() calls replace only coefficients and leave that state intact,
 * which lets cutoffs move while sound plays. Randomness comes only from the Rng passed in, so
 * renders repeat exactly.
 */
#include "synth_core.h"

#include <algorithm>
#include <cmath>

namespace makedata::synth {

namespace {

// Band-limiting correction around a discontinuity of a naive waveform.
double polyBlep(double t, double dt) {
    // Within one sample after the wrap the correction runs from -1 to 0; within one sample before
    // the wrap it runs from 0 to 1; elsewhere it is 0. With dt 0.01 and t 0.005, t becomes 0.5 and
    // the result is -0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Osc::next(Wave w, double freq, float duty, Rng& rng) {
    // Capping the step at 0.5 keeps the pitch at or below Nyquist; a negative frequency becomes 0
    // and freezes the phase.
    const double dt = std::clamp(freq / kRate, 0.0, 0.5);
    float out = 0.0f;
    switch (w) {
        case Wave::Sine:
            out = static_cast<float>(std::sin(2.0 * kPi * phase));
            break;
        case Wave::Saw: {
            double v = 2.0 * phase - 1.0;
            // The naive saw jumps from +1 to -1 at the wrap, so the correction is subtracted
            // there.
            v -= polyBlep(phase, dt);
            out = static_cast<float>(v);
            break;
        }
        case Wave::Square: {
            // The duty is clamped so that the rising and falling edges stay at least 2 % of a
            // period apart.
            const double d = std::clamp(static_cast<double>(duty), 0.02, 0.98);
            double v = phase < d ? 1.0 : -1.0;
            v += polyBlep(phase, dt);
            // The falling edge sits at phase d; shifting the phase by d lets the same correction
            // treat that edge as a wrap. With d 0.3 the mean is 0.3 − 0.7 = -0.4, which the next
            // step removes.
            double p2 = phase - d;
            if (p2 < 0.0) p2 += 1.0;
            v -= polyBlep(p2, dt);
            // Remove the DC of uneven duty so pulses stay centred.
            v -= (2.0 * d - 1.0);
            out = static_cast<float>(v);
            break;
        }
        case Wave::Triangle: {
            // The triangle rises from -1 at phase 0 to +1 at phase 0.5, then falls back.
            const double v = phase < 0.5 ? (4.0 * phase - 1.0) : (3.0 - 4.0 * phase);
            out = static_cast<float>(v);
            break;
        }
        case Wave::Noise: {
            // Sample-and-hold noise: a low clock gives a grainy, pitched hiss.
            noisePh += freq / kRate;
            // A clock of 0 or at least kRate draws a new value every sample (white noise).
            // Otherwise a new value is drawn each time the clock phase passes 1: at 4410 Hz, every
            // 10 samples.
            if (freq <= 0.0 || freq >= kRate || noisePh >= 1.0) {
                noisePh -= std::floor(noisePh);
                held = rng.bi();
            }
            out = held;
            break;
        }
        case Wave::Pluck:
            out = 0.0f;  // rendered by the Pluck struct
            break;
    }
    phase += dt;
    if (phase >= 1.0) phase -= std::floor(phase);
    return out;
}

float Adsr::level(float t) const {
    if (t < 0.0f) return 0.0f;
    if (t < a) return a > 0.0f ? t / a : 1.0f;
    t -= a;
    if (t < d) {
        // Exponential-looking decay reaching the sustain exactly at its end.
        const float x = t / d;
        // The curve is normalised to run exactly from 1 to 0. At half the decay it is (e⁻² −
        // e⁻⁴)/(1 − e⁻⁴) ≈ 0.119 of the way above sustain.
        const float curve = (std::exp(-4.0f * x) - std::exp(-4.0f)) / (1.0f - std::exp(-4.0f));
        return s + (1.0f - s) * curve;
    }
    t -= d;
    if (t < hold) return s;
    t -= hold;
    // The release starts from the sustain level, so with s = 0 the release phase is silent; a zero
    // r skips it.
    if (t < r && r > 0.0f) {
        const float x = t / r;
        const float curve = (std::exp(-3.0f * x) - std::exp(-3.0f)) / (1.0f - std::exp(-3.0f));
        return s * curve;
    }
    return 0.0f;
}

void OnePole::set(float cutoff) {
    const float c = std::clamp(cutoff, 1.0f, kRate * 0.49f);
    // A cutoff of 1000 Hz gives g = 1 − e^(−0.1425) ≈ 0.133. The clamp keeps g away from 0 and
    // from settings above Nyquist.
    g = 1.0f - std::exp(-2.0f * static_cast<float>(kPi) * c / kRate);
}

float OnePole::lp(float x, float cutoff) {
    set(cutoff);
    return lpRun(x);
}

// The high-pass is the input minus the low-pass and shares its z state.
float OnePole::hp(float x, float cutoff) { return x - lp(x, cutoff); }

void Svf::set(float cutoff, float q) {
    // The clamp keeps tan finite below Nyquist; flooring q at 0.3 caps the damping k at about
    // 3.33.
    const float c = std::clamp(cutoff, 10.0f, kRate * 0.45f);
    const float g = std::tan(static_cast<float>(kPi) * c / kRate);
    k = 1.0f / std::max(q, 0.3f);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

void Svf::process(float x, float* low, float* band, float* high) {
    // Trapezoidal integration: both states move to 2v − ic after the outputs for this sample are
    // formed from v1 and v2.
    const float v3 = x - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    if (low) *low = v2;
    if (band) *band = v1;
    if (high) *high = x - k * v1 - v2;
}

// Recomputing coefficients on every sample is the costly path. renderLayer calls set() at the
// control rate and process() per sample instead.
void Svf::run(float x, float cutoff, float q, float* low, float* band, float* high) {
    set(cutoff, q);
    process(x, low, band, high);
}

float Svf::lp(float x, float cutoff, float q) {
    float o = 0.0f;
    run(x, cutoff, q, &o, nullptr, nullptr);
    return o;
}

float Svf::bp(float x, float cutoff, float q) {
    float o = 0.0f;
    run(x, cutoff, q, nullptr, &o, nullptr);
    return o;
}

float Svf::hp(float x, float cutoff, float q) {
    float o = 0.0f;
    run(x, cutoff, q, nullptr, nullptr, &o);
    return o;
}

void Pluck::start(double freq, Rng& rng, float brightness) {
    // The delay length is kRate/freq, truncated, with freq floored at 20 Hz and the length at 2
    // samples: 440 Hz gives 100 samples, so the string actually sounds at 441 Hz.
    const size_t n = static_cast<size_t>(std::max(2.0, kRate / std::max(freq, 20.0)));
    line.assign(n, 0.0f);
    // Filtered noise burst: darker strings start with smoother noise.
    float z = 0.0f;
    const float g = std::clamp(brightness, 0.05f, 1.0f);
    for (auto& v : line) {
        // The excitation is noise run through a one-pole low-pass whose coefficient is the clamped
        // brightness.
        z += g * (rng.bi() - z);
        v = z;
    }
    pos = 0;
    last = 0.0f;
}

float Pluck::next() {
    if (line.empty()) return 0.0f;
    const float cur = line[pos];
    // Averaging neighbouring samples and scaling by damp removes energy on each pass, and removes
    // high frequencies fastest.
    const float avg = 0.5f * (cur + last) * damp;
    last = cur;
    line[pos] = avg;
    pos = (pos + 1) % line.size();
    return cur;
}

float softClip(float x) {
    // tanh-like but exact identity for small values is not needed.
    return std::tanh(x);
}

float softLimit(float x, float ceiling) {
    const float knee = 0.6f * ceiling;
    const float a = std::fabs(x);
    // With ceiling 1 the knee is 0.6. An input of 1.0 gives 0.6 + 0.4·tanh(1) ≈ 0.905, and the
    // sign is kept.
    if (a <= knee) return x;
    const float room = ceiling - knee;
    return std::copysign(knee + room * std::tanh((a - knee) / room), x);
}

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

int secondsToSamples(double seconds) {
    // Negative times become 0, and results round to the nearest sample: 0.01 s gives 441.
    return static_cast<int>(std::lround(std::max(0.0, seconds) * kRate));
}

float peakOf(const std::vector<float>& b) {
    float p = 0.0f;
    for (float v : b) p = std::max(p, std::fabs(v));
    return p;
}

float rmsOf(const std::vector<float>& b) {
    if (b.empty()) return 0.0f;
    double s = 0.0;
    for (float v : b) s += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(s / static_cast<double>(b.size())));
}

float windowRmsMax(const std::vector<float>& b, float window) {
    const size_t w = static_cast<size_t>(std::max(1, secondsToSamples(window)));
    if (b.empty()) return 0.0f;
    // A buffer no longer than the window has only one window, so plain RMS is returned.
    if (b.size() <= w) return rmsOf(b);
    double s = 0.0;
    for (size_t i = 0; i < w; ++i) s += static_cast<double>(b[i]) * b[i];
    double best = s;
    for (size_t i = w; i < b.size(); ++i) {
        // The sliding sum adds the entering sample's square and drops the leaving one; rounding
        // can push it slightly negative, hence the max with 0 below.
        s += static_cast<double>(b[i]) * b[i] - static_cast<double>(b[i - w]) * b[i - w];
        best = std::max(best, s);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, best) / static_cast<double>(w)));
}

void addInto(std::vector<float>& dst, const std::vector<float>& src, int offset, float gain) {
    // A negative offset is clamped to 0 rather than trimming the source, and dst grows with zeros,
    // so mixing never truncates either buffer.
    if (offset < 0) offset = 0;
    const size_t need = static_cast<size_t>(offset) + src.size();
    if (dst.size() < need) dst.resize(need, 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[static_cast<size_t>(offset) + i] += src[i] * gain;
}

void fadeEdges(std::vector<float>& b, float inSeconds, float outSeconds) {
    const size_t n = b.size();
    const size_t fi = std::min(n, static_cast<size_t>(secondsToSamples(inSeconds)));
    const size_t fo = std::min(n, static_cast<size_t>(secondsToSamples(outSeconds)));
    // Both ramps reach exactly zero at the buffer's ends. If fi + fo exceeds the length, the two
    // ramps overlap and multiply.
    for (size_t i = 0; i < fi; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(fi);
    for (size_t i = 0; i < fo; ++i) b[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fo);
}

}  // namespace makedata::synth
