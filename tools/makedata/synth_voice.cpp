/*
 * Renders a Layer into a mono buffer and mixes lists of layers. renderLayer runs one oscillator or
 * plucked string per sample but recomputes pitch, duty, filter coefficients and the envelope only
 * every kControl samples. The buffer length comes from the envelope alone, so slides and filter
 * settings never change how long a layer lasts. renderLayers renders each layer from zero and adds
 * it into a growing mix at its start offset.
 */
#include "synth_voice.h"

#include <algorithm>
#include <cmath>

namespace makedata::synth {

namespace {

// Pitch, filter and envelope move at this control rate (samples); the audio
// path interpolates the envelope between control points.
constexpr int kControl = 16;

}  // namespace

std::vector<float> renderLayer(const Layer& l) {
    const int n = secondsToSamples(l.length());
    std::vector<float> out(static_cast<size_t>(n), 0.0f);
    // A zero-length envelope returns an empty buffer before total, used as a divisor below, could
    // be zero.
    if (n == 0) return out;
    Rng rng(l.seed);
    // Jitter draws from a separate stream, so switching jitter on does not change the noise
    // samples.
    Rng jrng(l.seed ^ 0xABCDEFu);
    Osc osc;
    OnePole one;
    Svf svf;
    Pluck pluck;
    if (l.wave == Wave::Pluck) {
        pluck.start(l.f0, rng, l.bright);
        pluck.damp = l.pluckDamp;
    }
    const float total = static_cast<float>(n) / kRate;
    const float slideLen = l.slideTime > 0.0f ? l.slideTime : total;
    // Band-pass always uses the state-variable filter. Low and high pass use it only when q is
    // above 0.75, because the one-pole has no resonance; the default 0.707 selects the one-pole.
    const bool useSvf = l.filter == Filter::Band || l.q > 0.75f;
    // Slides and sweeps interpolate log frequency, so 200 to 800 Hz passes 400 Hz halfway. Floors
    // keep the logs finite, and a negative fc1 means a fixed cutoff.
    const double logF0 = std::log(std::max(1.0f, l.f0));
    const double logF1 = std::log(std::max(1.0f, l.f1));
    const float logC0 = std::log(std::max(10.0f, l.fc0));
    const float logC1 = std::log(std::max(10.0f, l.fc1 >= 0.0f ? l.fc1 : l.fc0));
    float jitterNow = 0.0f;
    float jitterTarget = 0.0f;
    double freq = l.f0;
    float duty = l.duty;
    float ampA = l.env.level(0.0f);
    float ampB = ampA;
    for (int i = 0; i < n; ++i) {
        const int phase = i % kControl;
        if (phase == 0) {
            const float t = static_cast<float>(i) / kRate;
            freq = l.f0;
            // A negative f1 means no slide; white noise (f0 of 0) never slides.
            if (l.f1 >= 0.0f && l.f0 > 0.0f) {
                float x = std::min(1.0f, t / slideLen);
                // A curve of 2 maps x = 0.5 to 0.75, so the pitch moves early.
                if (l.slideCurve != 1.0f) x = 1.0f - std::pow(1.0f - x, l.slideCurve);
                freq = std::exp(logF0 + (logF1 - logF0) * x);
            }
            double semis = 0.0;
            if (l.vibDepth != 0.0f) {
                const float fadeIn = l.vibDelay > 0.0f ? std::clamp((t - l.vibDelay) / 0.1f, 0.0f, 1.0f) : 1.0f;
                semis += l.vibDepth * fadeIn * std::sin(2.0 * kPi * l.vibRate * t);
            }
            if (!l.arp.empty()) {
                // The arp index is floor(t/arpStep) modulo the step count: a step of 0.05 at t
                // 0.12 gives index 2. The step is floored at 1 ms.
                const size_t k = static_cast<size_t>(t / std::max(0.001f, l.arpStep)) % l.arp.size();
                semis += l.arp[k];
            }
            if (l.jitter > 0.0f) {
                // A new target is drawn every 22 control ticks (352 samples, about 8 ms), and the
                // wobble moves 60 % of the remaining gap on each tick.
                if (i % (kControl * 22) == 0) jitterTarget = jrng.bi() * l.jitter;
                jitterNow += 0.6f * (jitterTarget - jitterNow);
                semis += jitterNow;
            }
            if (semis != 0.0) freq *= std::exp2(semis / 12.0);
            if (l.duty1 >= 0.0f) duty = l.duty + (l.duty1 - l.duty) * (t / total);
            if (l.filter != Filter::None) {
                // The cutoff sweep always spans the whole layer, independent of slideTime.
                const float fc = std::exp(logC0 + (logC1 - logC0) * (t / total));
                if (useSvf)
                    svf.set(fc, l.q);
                else
                    one.set(fc);
            }
            const float tNext = static_cast<float>(i + kControl) / kRate;
            ampA = l.env.level(t);
            ampB = l.env.level(tNext);
            if (l.tremDepth > 0.0f) {
                const auto trem = [&](float tt) {
                    // Tremolo scales the level between 1 and 1 − depth; a depth of 0.5 swings it
                    // from 1 down to 0.5.
                    return 1.0f - l.tremDepth * 0.5f * (1.0f - static_cast<float>(std::cos(2.0 * kPi * l.tremRate * tt)));
                };
                ampA *= trem(t);
                ampB *= trem(tNext);
            }
        }
        // A pluck ignores freq, slides, vibrato and arp; its pitch is fixed by the delay line set
        // at start.
        float v = l.wave == Wave::Pluck ? pluck.next() : osc.next(l.wave, freq, duty, rng);
        if (l.filter != Filter::None) {
            float lo = 0.0f, bd = 0.0f, hi = 0.0f;
            switch (l.filter) {
                case Filter::Low:
                    // The comma expression runs process() first, then yields the low output it
                    // wrote.
                    v = useSvf ? (svf.process(v, &lo, nullptr, nullptr), lo) : one.lpRun(v);
                    break;
                case Filter::High:
                    v = useSvf ? (svf.process(v, nullptr, nullptr, &hi), hi) : one.hpRun(v);
                    break;
                case Filter::Band:
                    svf.process(v, nullptr, &bd, nullptr);
                    v = bd;
                    break;
                case Filter::None:
                    break;
            }
        }
        // Linear interpolation between the control points: at phase 8 of 16 the gain is halfway
        // from ampA to ampB.
        const float amp = ampA + (ampB - ampA) * (static_cast<float>(phase) / kControl);
        out[static_cast<size_t>(i)] = v * amp * l.gain;
    }
    return out;
}

std::vector<float> renderLayers(const std::vector<Layer>& layers) {
    std::vector<float> mix;
    // Each start is rounded to whole samples; addInto grows the mix to fit, and an empty list
    // yields an empty buffer.
    for (const auto& l : layers) addInto(mix, renderLayer(l), secondsToSamples(l.start), 1.0f);
    return mix;
}

}  // namespace makedata::synth
