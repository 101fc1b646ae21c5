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

}  // namespace rlinternal
