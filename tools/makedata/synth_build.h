// A small fluent builder for layers and a set of recurring sound gestures
// (whoosh, thump, click, bell, chime, crackle, bubbles, pop, zap, step) so
// that a sound reads as a short recipe.
#pragma once

#include <cstdint>
#include <vector>

#include "synth_voice.h"

namespace makedata::synth {

struct B {
    Layer l;
    explicit B(Wave w, float f0 = 440.0f, float f1 = -1.0f) {
        l.wave = w;
        l.f0 = f0;
        l.f1 = f1;
    }
    B& at(float s) { l.start = s; return *this; }
    B& env(float a, float d, float s = 0.0f, float r = 0.01f, float hold = 0.0f) {
        l.env = Adsr{a, d, s, r, hold};
        return *this;
    }
    B& gain(float g) { l.gain = g; return *this; }
    B& slide(float seconds, float curve = 1.0f) { l.slideTime = seconds; l.slideCurve = curve; return *this; }
    B& curve(float c) { l.slideCurve = c; return *this; }
    B& duty(float d, float d1 = -1.0f) { l.duty = d; l.duty1 = d1; return *this; }
    B& vib(float rate, float depth, float delay = 0.0f) {
        l.vibRate = rate;
        l.vibDepth = depth;
        l.vibDelay = delay;
        return *this;
    }
    B& trem(float rate, float depth) { l.tremRate = rate; l.tremDepth = depth; return *this; }
    B& jit(float semis) { l.jitter = semis; return *this; }
    B& arp(std::vector<float> steps, float step) { l.arp = std::move(steps); l.arpStep = step; return *this; }
    B& lp(float f0, float f1 = -1.0f, float q = 0.707f) { return filt(Filter::Low, f0, f1, q); }
    B& hp(float f0, float f1 = -1.0f, float q = 0.707f) { return filt(Filter::High, f0, f1, q); }
    B& bp(float f0, float f1 = -1.0f, float q = 2.0f) { return filt(Filter::Band, f0, f1, q); }
    B& filt(Filter f, float f0, float f1, float q) {
        l.filter = f;
        l.fc0 = f0;
        l.fc1 = f1;
        l.q = q;
        return *this;
    }
    B& pluck(float bright, float damp) { l.bright = bright; l.pluckDamp = damp; return *this; }
    B& seed(uint32_t s) { l.seed = s; return *this; }
    operator Layer() const { return l; }  // NOLINT: implicit by design, reads as a recipe
};

inline B sine(float f0, float f1 = -1.0f) { return B(Wave::Sine, f0, f1); }
inline B square(float f0, float f1 = -1.0f) { return B(Wave::Square, f0, f1); }
inline B saw(float f0, float f1 = -1.0f) { return B(Wave::Saw, f0, f1); }
inline B tri(float f0, float f1 = -1.0f) { return B(Wave::Triangle, f0, f1); }
inline B noise(float clock = 0.0f, float clock1 = -1.0f) { return B(Wave::Noise, clock, clock1); }
inline B pluck(float f) { return B(Wave::Pluck, f); }

using Layers = std::vector<Layer>;

// Recurring gestures; each appends layers to `out`.
void whoosh(Layers& out, float start, float len, float fc0, float fc1, float gain, float q = 1.5f, uint32_t seed = 7);
void thump(Layers& out, float start, float f0, float f1, float len, float gain);
void click(Layers& out, float start, float gain, float fc = 3000.0f, uint32_t seed = 3);
// Metallic bell: inharmonic partials.
void bell(Layers& out, float start, float freq, float len, float gain);
// Soft harmonic chime: sine with a quiet octave.
void chime(Layers& out, float start, float freq, float len, float gain);
void crackle(Layers& out, float start, float len, int count, float gain, uint32_t seed, float fc = 2500.0f);
void bubbles(Layers& out, float start, float len, int count, float fLo, float fHi, float gain, uint32_t seed);
void pop(Layers& out, float start, float freq, float gain);
void zap(Layers& out, float start, float len, float freq, float gain, uint32_t seed);
void step(Layers& out, float start, float gain, float tone, uint32_t seed);
// A note on a simple instrument, `midi` pitch.
void note(Layers& out, Wave w, float start, float midi, float len, float gain, float duty = 0.5f);
// Brass-like note: detuned saws through a closing low-pass.
void brass(Layers& out, float start, float midi, float len, float gain);

}  // namespace makedata::synth
