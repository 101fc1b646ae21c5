// Test-only controls of the platform layer. The game never includes this header.
#pragma once

#include <string>
#include <vector>

#include "platform/rl.h"

namespace rltest {

// Headless mode, chosen before InitWindow: no window, no GL context, no audio device.
// Draw calls are accepted and do nothing, LoadTexture still reports the PNG's true size,
// GetFrameTime returns the fixed frame time and the screen size is the one set here.
void SetHeadless(bool on);
bool IsHeadless();
void SetScreenSize(int width, int height);  // the monitor size InitWindow(0, 0) reports
void SetFixedFrameTime(float seconds);       // headless default: 1/60
// A window's GetFrameTime gives the fixed frame time too, while its frames are still paced in
// real time: the game adds the frame time to its steps, so a test that drives it in a window
// then plays the same on a busy machine as on an idle one. Off by default; kept across windows.
void SetFixedFrameTimeInWindow(bool on);

// Injected input. These set the state of the simulated devices; like real devices they are
// latched at the next poll (the end of EndDrawing), so IsKeyPressed is true for the one frame
// after the poll that first saw the key down.
void SetKeyDown(int key, bool down);
void SetMousePosition(float x, float y);
void SetMouseButtonDown(int button, bool down);
void SetGamepadConnected(bool connected);
void SetGamepadButtonDown(int button, bool down);
void SetGamepadAxis(int axis, float value);  // raw value -1..1 before the drift cut
void RequestClose();                          // as if the window system asked to close
void ReleaseAllInput();                        // every key, button and axis back to rest

// Latch injected input now, as EndDrawing would (for tests that do not run whole frames).
void PollInputNow();

// Capture: read back the current back buffer (call before EndDrawing) or a render texture,
// upright, and write it as PNG. False without a window or on a write error.
bool CaptureScreen(const char *pngPath);
bool CaptureRenderTexture(RenderTexture2D target, const char *pngPath);

// Draw calls issued to GL during the last completed frame (0 in headless mode).
int DrawCallsLastFrame();

// The fragment shader file named by the last LoadShader call, headless or not ("" for none).
const std::string &LastShaderFragmentFile();

// Recording of the drawing functions the game calls, headless or not: one record per call, in
// call order, with the rectangle it covers before any camera (the bounding box for circles,
// lines and text).
enum class DrawKind : unsigned char { texture, rectangle, circle, line, text };
struct DrawRecord {
    DrawKind kind;
    unsigned int texture;  // texture id; 0 for shapes and text
    Rectangle source;      // source rectangle of a texture draw
    Rectangle dest;
    float rotation;
    Color tint;
};
void StartDrawRecording();                     // clears the record and starts recording
std::vector<DrawRecord> StopDrawRecording();  // stops and hands the record over

// Recording of PlaySound calls, headless or not: the id of every sound asked for, in call order,
// including sounds that are not loaded (they still play nothing).
void StartSoundRecording();                        // clears the record and starts recording
std::vector<unsigned int> StopSoundRecording();  // stops and hands the record over

}  // namespace rltest
