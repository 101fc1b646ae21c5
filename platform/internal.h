// Shared state between the platform layer's own source files. Not for the game.
#pragma once

#include <SDL.h>

namespace rlinternal {

// window.cpp / gfx.cpp
bool headless();
SDL_Window *window();

// input.cpp: called by the window code.
void inputInit();                           // after SDL is up (InitWindow); detects pads plugged in
void inputHandleEvent(const SDL_Event &ev); // every event pumped in EndDrawing
void inputLatch();                          // once per frame after the events: current -> previous, new -> current
void inputShutdown();

// audio.cpp
void audioShutdown();

// window.cpp: a data file that could not be loaded. Printed at error level, so that a program
// at a quiet log level still says what is missing, and once per file name, so that a file
// loaded again and again fills no screen. The format's text is one line; the path leads it.
// Safe to call from any thread.
void loadFailed(const char *kind, const char *path, const char *fmt, ...);

// window.cpp: the picture decoders, started once for the whole process, from whichever thread
// asks first.
void startImageCodecs();

}  // namespace rlinternal
