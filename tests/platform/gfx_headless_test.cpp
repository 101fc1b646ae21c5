// Headless mode: no window, no GL, yet the frame loop, resource sizes and the close
// request behave as with a window.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

// Fixture for the headless tests. SetUp simulates a 1920x1080 monitor and a fixed 1/60 s frame
// time, so frame-time checks can compare exact values. TearDown closes the window and releases
// injected input, so no key or window state carries into the next test.
class Headless : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("DISPLAY");  // headless must never need one
        unsetenv("WAYLAND_DISPLAY");
        rltest::SetHeadless(true);
        rltest::SetScreenSize(1920, 1080);
        rltest::SetFixedFrameTime(1.0f / 60.0f);
        // LOG_NONE keeps the deliberate load failures below from writing to stderr.
        SetTraceLogLevel(LOG_NONE);
    }
    void TearDown() override {
        CloseWindow();
        rltest::ReleaseAllInput();
    }
};

// Writes a w x h PNG filled with one colour into gtest's temp folder and returns its path. The
// size is part of the file name, so pictures of different sizes never overwrite each other.
std::string writePng(int w, int h) {
    const std::string path = ::testing::TempDir() + "plat_headless_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, 0xff00ff00u);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

TEST_F(Headless, WindowSizesFollowTheSimulatedMonitor) {
    rltest::SetScreenSize(2560, 1600);
    // A requested size of 0,0 means "use the monitor's size", so the window takes the simulated
    // 2560x1600.
    InitWindow(0, 0, "t");
    ASSERT_TRUE(IsWindowReady());
    EXPECT_TRUE(rltest::IsHeadless());
    EXPECT_EQ(GetScreenWidth(), 2560);
    EXPECT_EQ(GetScreenHeight(), 1600);
    EXPECT_EQ(GetMonitorWidth(GetCurrentMonitor()), 2560);
    ToggleFullscreen();
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), 2560);
    // Resizing while fullscreen changes the reported size at once. The second toggle then leaves
    // fullscreen without falling back to borderless windowed mode.
    SetWindowSize(1280, 800);
    EXPECT_EQ(GetScreenWidth(), 1280);
    EXPECT_EQ(GetScreenHeight(), 800);
    ToggleFullscreen();
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_FALSE(IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE));
    CloseWindow();

    // With a new simulated monitor and an explicit 800x600 request, the explicit size wins over
    // the monitor's.
    rltest::SetScreenSize(1920, 1080);
    InitWindow(800, 600, "t");
    EXPECT_EQ(GetScreenWidth(), 800);
    EXPECT_EQ(GetScreenHeight(), 600);
}

TEST_F(Headless, FramesRunAndResourcesReportTheirSizes) {
    InitWindow(0, 0, "t");
    const std::string png = writePng(37, 21);
    const Texture2D tex = LoadTexture(png.c_str());
    EXPECT_NE(tex.id, 0u);
    EXPECT_EQ(tex.width, 37);
    EXPECT_EQ(tex.height, 21);
    EXPECT_TRUE(IsTextureReady(tex));

    // Both a missing path and, below, a file of plain text come back as a texture with id 0.
    const Texture2D missing = LoadTexture("no/such/file.png");
    EXPECT_EQ(missing.id, 0u);
    EXPECT_FALSE(IsTextureReady(missing));

    const std::string junk = ::testing::TempDir() + "plat_not_a.png";
    if (FILE *f = std::fopen(junk.c_str(), "wb")) {
        std::fputs("not a picture", f);
        std::fclose(f);
    }
    EXPECT_EQ(LoadTexture(junk.c_str()).id, 0u);

    const RenderTexture2D rt = LoadRenderTexture(640, 360);
    EXPECT_NE(rt.id, 0u);
    EXPECT_EQ(rt.texture.width, 640);
    EXPECT_EQ(rt.texture.height, 360);

    const Shader sh = LoadShader(nullptr, "no/such/shader.fs");
    // The fragment shader file does not exist, yet the test expects the handle to report ready, so
    // BeginShaderMode below runs as it would with a real shader.
    EXPECT_TRUE(IsShaderReady(sh));

    // A whole frame of every kind of draw is accepted and does nothing.
    for (int frame = 0; frame < 3; ++frame) {
        BeginDrawing();
        ClearBackground(BLACK);
        BeginTextureMode(rt);
        BeginMode2D(Camera2D{{0, 0}, {0, 0}, 0, 2});
        DrawTexturePro(tex, {0, 0, 37, 21}, {0, 0, 37, 21}, {0, 0}, 45, WHITE);
        DrawRectangleRec({0, 0, 10, 10}, RED);
        DrawText("hello", 1, 1, 20, WHITE);
        DrawCircleGradient(5, 5, 4, SKYBLUE, BLANK);
        EndMode2D();
        EndTextureMode();
        BeginShaderMode(sh);
        // The negative source height flips the render texture vertically while drawing it.
        DrawTextureRec(rt.texture, {0, 0, 640, -360}, {0, 0}, WHITE);
        EndShaderMode();
        EndShaderMode();  // harmless twice
        EndDrawing();
        // Every frame reports exactly the fixed time set in SetUp, and headless drawing counts no
        // draw calls.
        EXPECT_FLOAT_EQ(GetFrameTime(), 1.0f / 60.0f);
        EXPECT_EQ(rltest::DrawCallsLastFrame(), 0);
    }
    // With nothing rendered there is no screen to capture, so the capture reports failure.
    EXPECT_FALSE(rltest::CaptureScreen((::testing::TempDir() + "never.png").c_str()));
    UnloadShader(sh);
    UnloadRenderTexture(rt);
    UnloadTexture(tex);
    UnloadTexture(missing);
    EXPECT_FALSE(WindowShouldClose());
}

TEST_F(Headless, FixedFrameTimeIsSettable) {
    rltest::SetFixedFrameTime(0.05f);
    InitWindow(0, 0, "t");
    BeginDrawing();
    EndDrawing();
    EXPECT_FLOAT_EQ(GetFrameTime(), 0.05f);
}

TEST_F(Headless, CloseRequestAndExitKey) {
    InitWindow(0, 0, "t");
    EXPECT_FALSE(WindowShouldClose());
    // Escape closes by default, as in raylib ...
    rltest::SetKeyDown(KEY_ESCAPE, true);
    BeginDrawing();
    EndDrawing();
    EXPECT_TRUE(WindowShouldClose());
    CloseWindow();
    // Lifts the injected Escape so it cannot close the next window on its first frame.
    rltest::ReleaseAllInput();

    // ... but not once the exit key is KEY_NULL; only the window system's request does.
    InitWindow(0, 0, "t");
    SetExitKey(KEY_NULL);
    rltest::SetKeyDown(KEY_ESCAPE, true);
    for (int i = 0; i < 2; ++i) {
        BeginDrawing();
        EndDrawing();
    }
    // Escape is still reported down after two frames; only the exit-key check has stopped reacting
    // to it.
    EXPECT_TRUE(IsKeyDown(KEY_ESCAPE));
    EXPECT_FALSE(WindowShouldClose());
    // The request takes effect at once, with no frame in between.
    rltest::RequestClose();
    EXPECT_TRUE(WindowShouldClose());
    CloseWindow();

    // A fresh window starts without the old request.
    InitWindow(0, 0, "t");
    EXPECT_FALSE(WindowShouldClose());
}

}  // namespace
