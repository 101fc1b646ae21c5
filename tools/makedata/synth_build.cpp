/*
 * Turns short parameter lists into ready Layer records. Each gesture builds one or more layers
 * with the B builder and appends them to the caller's Layers vector; B converts to Layer on
 * push_back. Nothing is rendered here: each layer carries its own start time and is mixed later by
 * renderLayers. Gestures that scatter many events (crackle, bubbles) draw times, gains and pitches
 * from a local Rng seeded by the caller, so the same seed always reproduces the same layout.
 */
#include "synth_build.h"

#include <algorithm>

namespace makedata::synth {

void whoosh(Layers& out, float start, float len, float fc0, float fc1, float gain, float q, uint32_t seed) {
    // The length is split into 45 % attack and 55 % decay with no sustain, so the band-pass sweep
    // from fc0 to fc1 is loudest just before halfway; len 1.0 gives 0.45 s up, 0.55 s down and a
    // 0.01 s tail.
    out.push_back(noise().at(start).env(len * 0.45f, len * 0.55f, 0.0f, 0.01f).bp(fc0, fc1, q).gain(gain).seed(seed));
}

void thump(Layers& out, float start, float f0, float f1, float len, float gain) {
    // A slide curve of 2 makes the drop happen early, over the first 60 % of len: halfway through
    // the slide time the pitch is already 75 % of the way (in log frequency) from f0 to f1.
    out.push_back(sine(f0, f1).at(start).env(0.002f, len, 0.0f, 0.01f).slide(len * 0.6f, 2.0f).gain(gain));
}

void click(Layers& out, float start, float gain, float fc, uint32_t seed) {
    out.push_back(noise().at(start).env(0.0005f, 0.012f, 0.0f, 0.003f).hp(fc).gain(gain).seed(seed));
}

void bell(Layers& out, float start, float freq, float len, float gain) {
    // The partial ratios are not whole numbers, which is what makes the tone metallic; upper
    // partials are also quieter.
    const float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    const float gains[] = {1.0f, 0.55f, 0.32f, 0.18f};
    for (int i = 0; i < 4; ++i) {
        // Higher partials die sooner: len 2 gives decays of 2, 1.11, 0.77 and 0.59 s.
        const float d = len / (1.0f + static_cast<float>(i) * 0.8f);
        out.push_back(sine(freq * ratios[i]).at(start).env(0.001f, d, 0.0f, 0.01f).gain(gain * gains[i]));
    }
}

void chime(Layers& out, float start, float freq, float len, float gain) {
    out.push_back(sine(freq).at(start).env(0.003f, len, 0.0f, 0.01f).gain(gain));
    out.push_back(sine(freq * 2.0f).at(start).env(0.002f, len * 0.5f, 0.0f, 0.01f).gain(gain * 0.35f));
    out.push_back(tri(freq * 3.0f).at(start).env(0.001f, len * 0.25f, 0.0f, 0.01f).gain(gain * 0.12f));
}

void crackle(Layers& out, float start, float len, int count, float gain, uint32_t seed, float fc) {
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
        // Grain times are uniform over [start, start + len); the order in the vector does not
        // matter because each layer carries its own start.
        const float t = start + r.uni() * len;
        const float g = gain * r.range(0.3f, 1.0f);
        // Each grain gets its own noise seed (seed·31 + i), so grains never repeat one another. An
        // fc1 of -1 keeps each grain's randomised cutoff fixed.
        out.push_back(noise().at(t).env(0.0003f, r.range(0.003f, 0.012f), 0.0f, 0.002f)
                          .bp(fc * r.range(0.6f, 1.6f), -1.0f, 1.2f)
                          .gain(g)
                          .seed(seed * 31u + static_cast<uint32_t>(i)));
    }
}

void bubbles(Layers& out, float start, float len, int count, float fLo, float fHi, float gain, uint32_t seed) {
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
        const float t = start + r.uni() * len;
        const float f = r.range(fLo, fHi);
        const float d = r.range(0.03f, 0.07f);
        // No slide time is set, so each bubble's pitch rises by a factor of 1.6 to 2.4 across its
        // whole layer.
        out.push_back(sine(f, f * r.range(1.6f, 2.4f)).at(t).env(0.002f, d, 0.0f, 0.005f).gain(gain * r.range(0.5f, 1.0f)));
    }
}

void pop(Layers& out, float start, float freq, float gain) {
    out.push_back(sine(freq, freq * 0.35f).at(start).env(0.001f, 0.04f, 0.0f, 0.005f).slide(0.03f).gain(gain));
    // The click is seeded by the truncated frequency (440.7 gives seed 440), so pops at the same
    // pitch share the same click noise.
    click(out, start, gain * 0.5f, 2000.0f, static_cast<uint32_t>(freq));
}

void zap(Layers& out, float start, float len, float freq, float gain, uint32_t seed) {
    // The noise layer is clocked at six times the tone to give a pitched grain. Its seed + 1 keeps
    // its random stream apart from the square layer's.
    out.push_back(square(freq).at(start).env(0.001f, len, 0.0f, 0.01f).jit(7.0f).duty(0.3f).gain(gain).seed(seed));
    out.push_back(noise(freq * 6.0f).at(start).env(0.001f, len * 0.8f, 0.0f, 0.01f).hp(1500.0f).gain(gain * 0.5f).seed(seed + 1));
}

void step(Layers& out, float start, float gain, float tone, uint32_t seed) {
    // The low-pass closes from 8× to 3× tone (tone 100 gives 800 Hz down to 300 Hz). A q of 0.8 is
    // above 0.75, so renderLayer uses the state-variable filter here.
    out.push_back(noise().at(start).env(0.001f, 0.045f, 0.0f, 0.01f).lp(tone * 8.0f, tone * 3.0f, 0.8f).gain(gain).seed(seed));
    out.push_back(sine(tone, tone * 0.6f).at(start).env(0.001f, 0.05f, 0.0f, 0.01f).gain(gain * 0.7f));
}

void note(Layers& out, Wave w, float start, float midi, float len, float gain, float duty) {
    B b(w, static_cast<float>(midiToHz(midi)));
    // Sustain 0.6 is held for half the length and released in at most 0.08 s. For len 0.4 this
    // gives 0.004 + 0.12 + 0.2 + 0.08 = 0.404 s.
    b.at(start).env(0.004f, len * 0.3f, 0.6f, std::min(0.08f, len * 0.5f), len * 0.5f).duty(duty).gain(gain);
    out.push_back(b);
}

void brass(Layers& out, float start, float midi, float len, float gain) {
    const float f = static_cast<float>(midiToHz(midi));
    for (int i = 0; i < 2; ++i) {
        // Two saws detuned by ±0.4 % beat against each other; each takes half the gain so that the
        // pair sums to about gain.
        const float det = i == 0 ? 0.996f : 1.004f;
        // The attack and decay take 0.18 s and the hold is len − 0.2, so the layer lasts about len
        // + 0.1 s including release (len 1 gives 1.1 s). A q of 0.9 selects the state-variable
        // filter.
        out.push_back(saw(f * det).at(start).env(0.03f, 0.15f, 0.7f, 0.12f, std::max(0.0f, len - 0.2f))
                          .lp(f * 7.0f, f * 2.5f, 0.9f)
                          .vib(5.5f, 0.08f)
                          .gain(gain * 0.5f));
    }
}

}  // namespace makedata::synth
