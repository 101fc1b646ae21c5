// Pure conversions from SDL's input codes and values to the layer's (raylib's) codes and
// ranges. Kept apart from input.cpp so they can be checked without a device.
#pragma once

namespace rlinternal {

// Physical key (SDL scancode) to the layer's key code; KEY_NULL (0) for keys we do not map.
int keyFromScancode(int scancode);

// SDL game-controller button to the layer's gamepad button number; 0 when unmapped.
int padButtonFromSdl(int sdlButton);

// SDL mouse button (1 left, 2 middle, 3 right, 4/5 side) to the layer's number; -1 if unmapped.
int mouseButtonFromSdl(int sdlButton);

// Stick axes: SDL's -32768..32767 to -1..1 (y already points down).
float stickFromRaw(int raw);
// Triggers: SDL's 0..32767 to -1 (released) .. 1 (fully pulled).
float triggerFromRaw(int raw);

// A trigger counts as the buttons 10 / 12 held once its -1..1 value is above this.
inline constexpr float kTriggerButtonThreshold = 0.1f;
// Axis readings no larger than this in magnitude are reported as 0, so a resting stick
// that drifts a little does not count as deflected.
inline constexpr float kAxisDriftCut = 0.1f;

inline float axisDriftCut(float v) { return (v > kAxisDriftCut || v < -kAxisDriftCut) ? v : 0.0f; }
inline bool triggerHeld(float v) { return v > kTriggerButtonThreshold; }

}  // namespace rlinternal
