// A loaded shader's location table lives as long as the shader: freed by UnloadShader, or with
// the window when that closes first; a stale handle from a closed window frees nothing of a
// newer shader that happens to get the same id. (The leak and use-after-free checks of the
// sanitizer build are what catch a fault here.)
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

bool needDisplay() {
    const char *d = std::getenv("DISPLAY");
    if (d && *d) return true;
    const char *req = std::getenv("ROMP_REQUIRE_DISPLAY");
    if (req && std::string(req) == "1") ADD_FAILURE() << "DISPLAY is not set but ROMP_REQUIRE_DISPLAY=1";
    return false;
}

TEST(PlatformShaderLife, LocationTablesGoWithTheWindowAndStaleHandlesFreeNothing) {
    if (!needDisplay()) GTEST_SKIP() << "no DISPLAY";
    const std::string path = ::testing::TempDir() + "romp_shader_life_" + std::to_string(::getpid()) + ".fs";
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(R"(#version 330
in vec2 fragTexCoord;
in vec4 fragColor;
uniform sampler2D texture0;
uniform vec4 colDiffuse;
out vec4 finalColor;
void main() { finalColor = vec4(0.0, texture(texture0, fragTexCoord).a * fragColor.a, 0.0, 1.0); }
)",
               f);
    std::fclose(f);
    rltest::SetHeadless(false);
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(0);

    InitWindow(32, 32, "shader life");
    ASSERT_TRUE(IsWindowReady());
    const Shader old = LoadShader(nullptr, path.c_str());
    ASSERT_TRUE(IsShaderReady(old));
    CloseWindow();       // the window first: the table goes with it
    UnloadShader(old);   // and this finds nothing left to free

    InitWindow(32, 32, "shader life");
    ASSERT_TRUE(IsWindowReady());
    const Shader fresh = LoadShader(nullptr, path.c_str());
    ASSERT_TRUE(IsShaderReady(fresh));
    UnloadShader(old);  // stale, perhaps with the same id: the new shader keeps its table
    EXPECT_EQ(fresh.locs[0], 0);  // still its own: vertex positions at attribute 0
    // ... and its program still draws: white comes out green through it.
    const std::string shot = path + ".png";
    BeginDrawing();
    ClearBackground(BLACK);
    BeginShaderMode(fresh);
    DrawRectangle(0, 0, 32, 32, WHITE);
    EndShaderMode();
    ASSERT_TRUE(rltest::CaptureScreen(shot.c_str()));
    EndDrawing();
    SDL_Surface *raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface *px = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const Uint8 *mid = static_cast<const Uint8 *>(px->pixels) + 16 * px->pitch + 16 * 4;
    EXPECT_LT(mid[0], 20);
    EXPECT_GT(mid[1], 230);
    EXPECT_LT(mid[2], 20);
    SDL_FreeSurface(px);
    std::remove(shot.c_str());
    UnloadShader(fresh);
    CloseWindow();
    std::remove(path.c_str());
}

}  // namespace
