// The real start-up in a real window: fullscreen at the screen's size, frames through the
// render texture and the bloom shader, Escape kept from closing, a close request ending the loop.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "platform/rltest.h"
#include "shell/game.h"

namespace game {
namespace {

// Colour of one pixel of a PNG written by the capture.
SDL_Color pixelAt(const char *path, int x, int y) {
    SDL_Color c{0, 0, 0, 0};
    SDL_Surface *raw = IMG_Load(path);
    if (!raw) return c;
    SDL_Surface *s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return c;
    const Uint8 *p = static_cast<const Uint8 *>(s->pixels) + y * s->pitch + x * 4;
    c = SDL_Color{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return c;
}

// Closes the window whatever the outcome, so that the next test can open its own.
class ShellWindow : public ::testing::Test {
protected:
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        rltest::ReleaseAllInput();
        options = intro = pause = false;
    }
};

TEST_F(ShellWindow, StartsRunsFramesAndClosesOnRequest) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    rltest::SetHeadless(false);
    rltest::ReleaseAllInput();
    // as a new process starts: level 1 is built, no panel is open
    levNumDis = 0;
    bosson = treasureroom = false;
    options = exit = credits = intro = startScreen = endgame = gameover = helpon = charscr = baseon = false;
    startup();
    ASSERT_TRUE(IsWindowReady());
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_EQ(scrW, GetMonitorWidth(GetCurrentMonitor()));
    EXPECT_EQ(scrH, GetMonitorHeight(GetCurrentMonitor()));
    EXPECT_EQ(renderTarget.texture.width, scrW32);
    EXPECT_EQ(renderTarget.texture.height, scrH32);
    EXPECT_NE(renderTarget.id, 0u);
    EXPECT_TRUE(IsShaderReady(shader));

    intro = false;  // the screens are drawn by their own pass; here the pipeline itself is under test
    for (int i = 0; i < 120; i++) frame();
    EXPECT_GE(rltest::DrawCallsLastFrame(), 1);  // at least the render texture through the shader

    rltest::SetKeyDown(KEY_ESCAPE, true);
    rltest::PollInputNow();
    for (int i = 0; i < 10; i++) frame();
    rltest::SetKeyDown(KEY_ESCAPE, false);
    EXPECT_FALSE(WindowShouldClose());
    EXPECT_TRUE(options);  // Escape opened the options instead

    std::filesystem::create_directories("out");
    framedraw();
    EXPECT_TRUE(rltest::CaptureScreen("out/shell_frame.png"));
    EndDrawing();

    // A marker drawn at the top left of the render texture shows at the top left of the
    // screen after the composite step: the picture is upright through the shader.
    BeginDrawing();
    ClearBackground(BLACK);
    BeginTextureMode(renderTarget);
    ClearBackground(BLACK);
    DrawRectangle(0, 0, 200, 100, WHITE);
    DrawRectangle(scrW32 - 200, scrH32 - 100, 200, 100, BLUE);
    EndTextureMode();
    drawrendertarget();
    EXPECT_TRUE(rltest::CaptureScreen("out/shell_upright.png"));
    EndDrawing();
    SDL_Color top = pixelAt("out/shell_upright.png", 20, 20);
    SDL_Color bottom = pixelAt("out/shell_upright.png", scrW32 - 20, scrH32 - 20);
    SDL_Color mid = pixelAt("out/shell_upright.png", scrW32 / 2, scrH32 / 2);
    EXPECT_GT(top.r, 200);
    EXPECT_GT(top.g, 200);
    EXPECT_LT(bottom.r, 100);
    EXPECT_GT(bottom.b, 150);
    EXPECT_LT(mid.r + mid.g + mid.b, 60);

    rltest::RequestClose();
    runloop();  // returns at once: the window system asked to close
    EXPECT_TRUE(WindowShouldClose());
    shutdown();
}

}  // namespace
}  // namespace game
