// Helpers shared by the tests that need a real window: whether there is a display to open one
// on, starting the game in a window, capturing a frame, and how much of a captured picture is lit.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rl.h"
#include "platform/rltest.h"
#include "catalog/catalog.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"

namespace glhelp {

inline bool haveDisplay() {
    const char *d = std::getenv("DISPLAY");
    if (d && *d) return true;
    const char *req = std::getenv("ROMP_REQUIRE_DISPLAY");
    if (req && std::string(req) == "1") ADD_FAILURE() << "DISPLAY is not set but ROMP_REQUIRE_DISPLAY=1";
    return false;
}

// The long window fights run in the normal build only: under the sanitizers the same fights run
// headless (the nine bosses through their real frames, every weapon's shots and hits), and
// drawing them again there would cost minutes of the test run and find nothing new. One weapon's
// clearing round still runs in the window there, for the drawing of a fight.
inline bool longWindowFightSkipped() {
#ifdef ROMP_SANITIZED_TESTS
    return true;
#else
    return false;
#endif
}

// The real start-up in a window, on level 1 with no input held, as a new process has it.
// True when the window is open.
inline bool startwindow() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    rltest::SetHeadless(false);
    rltest::ReleaseAllInput();
    game::levNumDis = 0;
    game::bosson = game::bosslevon = game::treasureroom = false;
    return game::startup() && IsWindowReady();
}

// The catalogue's item of that name as a stack of n; an empty record when no item has the name.
inline game::xitm catalogitem(const std::string &nm, std::int64_t n) {
    for (const game::xitm &c : game::itmlist)
        if (c.nm == nm) {
            game::xitm it = c;
            it.numof = n;
            return it;
        }
    return game::xitm{};
}

// Frames with the input as it is.
inline void runframes(int n) {
    for (int i = 0; i < n; i++) game::frame();
}

// Draws the next frame, writes what is on the screen to path (its folder made if missing) and
// ends the frame. Returns path, for the checks that read the picture back.
inline std::string captureframe(const std::string &path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    game::framedraw();
    EXPECT_TRUE(rltest::CaptureScreen(path.c_str())) << path;
    EndDrawing();
    return path;
}

// Share of the pixels in a rectangle of a captured PNG that are not black.
inline double litShare(const std::string &path, Rectangle r) {
    SDL_Surface *raw = IMG_Load(path.c_str());
    if (!raw) return -1;
    SDL_Surface *s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return -1;
    long lit = 0, all = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height) && y < s->h; y++) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width) && x < s->w; x++) {
            const Uint8 *p = static_cast<const Uint8 *>(s->pixels) + y * s->pitch + x * 4;
            if (p[0] > 24 || p[1] > 24 || p[2] > 24) lit++;
            all++;
        }
    }
    SDL_FreeSurface(s);
    return all > 0 ? static_cast<double>(lit) / static_cast<double>(all) : 0;
}

}  // namespace glhelp
