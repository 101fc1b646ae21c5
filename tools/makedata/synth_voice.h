// A layer is one voice of a sound: an oscillator with pitch slide, vibrato,
// arpeggio, tremolo, an envelope and a sweeping filter. Sounds and music
// instruments are made by summing layers.
#pragma once

#include <cstdint>
#include <vector>

#include "synth_core.h"

namespace makedata::synth {

enum class Filter { None, Low, High, Band };

struct Layer {
    Wave wave = Wave::Square;
    float start = 0.0f;       // seconds from the start of the sound
    float f0 = 440.0f;        // frequency at the start (noise: clock rate; 0 = white)
    float f1 = -1.0f;         // frequency at the end of the slide; below 0: no slide
    float slideTime = -1.0f;  // seconds of slide; below 0: the whole layer
    float slideCurve = 1.0f;  // 1 = even in pitch; above 1 the slide happens early
    float duty = 0.5f;
    float duty1 = -1.0f;      // duty at the end (pulse-width sweep); below 0: fixed
    float vibRate = 0.0f;     // Hz
    float vibDepth = 0.0f;    // semitones
    float vibDelay = 0.0f;    // seconds before the vibrato fades in (over 0.1 s)
    float tremRate = 0.0f;    // Hz
    float tremDepth = 0.0f;   // 0..1
    float jitter = 0.0f;      // random pitch wobble in semitones, new value every 8 ms
    std::vector<float> arp{}; // semitone steps cycled every arpStep seconds
    float arpStep = 0.05f;
    Adsr env;
    float gain = 1.0f;
    Filter filter = Filter::None;
    float fc0 = 2000.0f;      // cutoff at the start
    float fc1 = -1.0f;        // cutoff at the end; below 0: fixed
    float q = 0.707f;
    float bright = 0.8f;      // pluck: brightness of the excitation
    float pluckDamp = 0.996f; // pluck: loss per period
    uint32_t seed = 1;

    float length() const { return env.length(); }
};

// Renders one layer from its own start (no offset applied).
std::vector<float> renderLayer(const Layer& l);
// Renders the sum of the layers, each at its start time.
std::vector<float> renderLayers(const std::vector<Layer>& layers);

}  // namespace makedata::synth
