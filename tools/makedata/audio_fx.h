// The game's 129 sound effects: one recipe per index, rendered and
// loudness-balanced, since the game sets no per-sound volume.
#pragma once

#include <vector>

#include "synth_voice.h"

namespace makedata {

constexpr int kFxCount = 129;

struct FxRecipe {
    std::vector<synth::Layer> layers;
    float level = 1.0f;  // loudness relative to the common target (UI ticks sit lower)
    float drive = 0.0f;  // extra saturation before balancing, 0 = clean
};

FxRecipe fxRecipe(int index);
// The finished effect: rendered, trimmed of trailing silence, balanced.
std::vector<float> renderFx(int index);

}  // namespace makedata
