// A real window and GL context (run under Xvfb): a known scene is drawn into a render
// texture, blitted upside-down-corrected through a raylib-style fragment shader, captured
// and checked pixel by pixel. The captures go to out/ for a look.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <string>
#include <vector>
#include <algorithm>

#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

// Swaps red and blue, so the test can tell that this shader drew the blit.
const char *const kSwapShader = R"(#version 330
in vec2 fragTexCoord;
in vec4 fragColor;
uniform sampler2D texture0;
uniform vec4 colDiffuse;
out vec4 finalColor;
void main() {
    vec4 c = texture(texture0, fragTexCoord) * colDiffuse * fragColor;
    finalColor = vec4(c.b, c.g, c.r, 1.0);
}
)";

bool needDisplay() {
    const char *d = std::getenv("DISPLAY");
    if (d && *d) return true;
    const char *req = std::getenv("ROMP_REQUIRE_DISPLAY");
    if (req && std::string(req) == "1") {
        ADD_FAILURE() << "DISPLAY is not set but ROMP_REQUIRE_DISPLAY=1";
    }
    return false;
}

// Run from the repository root (as CTest and the README do): captures land in out/.
std::string outDir() {
    std::filesystem::create_directories("out");
    return "out/";
}

void writeFile(const std::string &path, const char *text) {
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
}

// 8x8 texture, quadrants: top-left red, top-right green, bottom-left blue, bottom-right white.
std::string writeQuadrantPng() {
    const std::string path = ::testing::TempDir() + "plat_quadrants.png";
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            Uint8 r = 255, g = 255, b = 255;
            if (y < 4 && x < 4) g = b = 0;
            if (y < 4 && x >= 4) r = b = 0;
            if (y >= 4 && x < 4) r = g = 0;
            static_cast<Uint32 *>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, r, g, b, 255);
        }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

struct Image {
    SDL_Surface *s = nullptr;
    explicit Image(const std::string &path) {
        SDL_Surface *raw = IMG_Load(path.c_str());
        if (raw) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Image() { SDL_FreeSurface(s); }
    Color at(int x, int y) const {
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<const Uint32 *>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b, &a);
        return Color{r, g, b, a};
    }
};

::testing::AssertionResult near(Color got, Color want, int tol = 3) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b)
                                         << ")";
}

Color swapRB(Color c) { return Color{c.b, c.g, c.r, 255}; }

TEST(PlatformRender, SceneThroughRenderTextureAndShaderIsUpright) {
    if (!needDisplay()) GTEST_SKIP() << "no DISPLAY";
    rltest::SetHeadless(false);
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(FLAG_MSAA_4X_HINT);
    InitWindow(320, 240, "platform render test");
    ASSERT_TRUE(IsWindowReady());
    ASSERT_EQ(GetScreenWidth(), 320);
    SetExitKey(KEY_NULL);

    const std::string fsPath = ::testing::TempDir() + "plat_swap.fs";
    writeFile(fsPath, kSwapShader);
    const Shader swap = LoadShader(nullptr, fsPath.c_str());
    ASSERT_TRUE(IsShaderReady(swap));
    const Shader broken = LoadShader(nullptr, "no/such/file.fs");  // falls back to the default
    EXPECT_TRUE(IsShaderReady(broken));

    const std::string texPath = writeQuadrantPng();
    const Texture2D tex = LoadTexture(texPath.c_str());
    ASSERT_NE(tex.id, 0u);
    ASSERT_EQ(tex.width, 8);
    const RenderTexture2D rt = LoadRenderTexture(256, 192);
    ASSERT_NE(rt.id, 0u);

    const Color bg{20, 30, 40, 255};
    const Rectangle src{0, 0, 8, 8};
    Texture2D late{};
    RenderTexture2D lateRt{};
    for (int frame = 0; frame < 2; ++frame) {
        BeginDrawing();
        ClearBackground(BLACK);
        BeginTextureMode(rt);
        ClearBackground(bg);
        DrawRectangleRec({10, 10, 40, 30}, RED);
        if (frame == 1) {
            // Loading mid-frame must leave the target and the queued batch alone.
            late = LoadTexture(texPath.c_str());
            lateRt = LoadRenderTexture(16, 16);
        }
        DrawTexturePro(tex, src, {80, 20, 32, 32}, {0, 0}, 0, WHITE);
        DrawTexturePro(tex, src, {140 + 16, 20 + 16, 32, 32}, {16, 16}, 90, WHITE);   // clockwise quarter turn
        DrawTexturePro(tex, src, {200, 20, 32, 32}, {0, 0}, 0, Color{255, 128, 0, 255});  // tinted
        DrawTexturePro(tex, {0, 0, -8, 8}, {200, 60, 32, 32}, {0, 0}, 0, WHITE);      // mirrored
        DrawRectangleLinesEx({10, 60, 60, 40}, 4, Fade(WHITE, 0.5f));
        DrawText("Hi", 100, 70, 20, YELLOW);
        DrawCircleV({60, 150}, 20, GREEN);
        DrawLineEx({100, 120}, {180, 120}, 4, ORANGE);
        DrawCircleGradient(230, 110, 15, WHITE, BLANK);
        BeginMode2D(Camera2D{{200, 140}, {0, 0}, 0, 2});
        DrawRectangleRec({0, 0, 10, 10}, PURPLE);
        EndMode2D();
        // a floor pass in miniature: a shape and a sprite for every tile
        for (int i = 0; i < 50; ++i) {
            DrawRectangleRec({5.0f * i, 180, 4, 4}, BLACK);
            DrawTexturePro(tex, {4, 4, 4, 4}, {5.0f * i, 185, 4, 4}, {0, 0}, 0, WHITE);
        }
        EndTextureMode();

        BeginShaderMode(swap);
        DrawTextureRec(rt.texture, {0, 0, 256, -192}, {0, 0}, WHITE);
        DrawRectangle(260, 10, 20, 20, RED);  // a shape through the user shader
        DrawCircleV({290, 150}, 10, BLUE);     // a circle too: the user shader sees no disc trimming
        EndShaderMode();
        DrawRectangle(280, 200, 20, 20, RED);  // after the shader pass: unshaded

        if (frame == 1) {
            ASSERT_TRUE(rltest::CaptureScreen((outDir() + "platform_render.png").c_str()));
            ASSERT_TRUE(rltest::CaptureRenderTexture(rt, (outDir() + "platform_render_rt.png").c_str()));
        }
        EndDrawing();
    }
    // render-texture pass, shader blit, the shape under the shader, unshaded pass: one draw
    // call each
    EXPECT_EQ(rltest::DrawCallsLastFrame(), 4);

    Image shot(outDir() + "platform_render.png");
    ASSERT_NE(shot.s, nullptr);
    ASSERT_EQ(shot.s->w, 320);
    ASSERT_EQ(shot.s->h, 240);
    EXPECT_TRUE(near(shot.at(5, 5), swapRB(bg)));
    EXPECT_TRUE(near(shot.at(20, 20), swapRB(RED))) << "upright: the rectangle drawn at the top is at the top";
    EXPECT_TRUE(near(shot.at(5, 176), swapRB(bg)));
    // unrotated sprite: quadrants in place
    EXPECT_TRUE(near(shot.at(84, 24), swapRB(Color{255, 0, 0, 255})));
    EXPECT_TRUE(near(shot.at(108, 24), swapRB(Color{0, 255, 0, 255})));
    EXPECT_TRUE(near(shot.at(84, 48), swapRB(Color{0, 0, 255, 255})));
    EXPECT_TRUE(near(shot.at(108, 48), WHITE));
    // turned clockwise: red top-left -> top-right, green -> bottom-right, blue -> top-left
    EXPECT_TRUE(near(shot.at(164, 24), swapRB(Color{255, 0, 0, 255})));
    EXPECT_TRUE(near(shot.at(164, 48), swapRB(Color{0, 255, 0, 255})));
    EXPECT_TRUE(near(shot.at(144, 24), swapRB(Color{0, 0, 255, 255})));
    EXPECT_TRUE(near(shot.at(144, 48), WHITE));
    // tint multiplies
    EXPECT_TRUE(near(shot.at(224, 48), swapRB(Color{255, 128, 0, 255})));
    EXPECT_TRUE(near(shot.at(204, 24), swapRB(Color{255, 0, 0, 255})));
    // negative source width mirrors: green on the left now
    EXPECT_TRUE(near(shot.at(204, 64), swapRB(Color{0, 255, 0, 255})));
    EXPECT_TRUE(near(shot.at(228, 64), swapRB(Color{255, 0, 0, 255})));
    // translucent outline: corners are not blended twice
    const Color corner = shot.at(11, 61), edge = shot.at(40, 61), side = shot.at(11, 80);
    EXPECT_TRUE(near(corner, edge, 1));
    EXPECT_TRUE(near(side, edge, 1));
    EXPECT_TRUE(near(edge, swapRB(Color{137, 142, 147, 255}), 3));  // half white over the background
    EXPECT_TRUE(near(shot.at(40, 80), swapRB(bg)));        // inside stays clear
    EXPECT_TRUE(near(shot.at(40, 64), swapRB(bg)));        // 4 px thick
    // text: "Hi" at size 20 covers exactly MeasureText pixels
    const int w = MeasureText("Hi", 20);
    EXPECT_EQ(w, 14);
    EXPECT_TRUE(near(shot.at(100, 76), swapRB(YELLOW)));
    EXPECT_TRUE(near(shot.at(100 + w - 1, 80), swapRB(YELLOW)));
    EXPECT_TRUE(near(shot.at(100 + w, 80), swapRB(bg)));
    EXPECT_TRUE(near(shot.at(99, 76), swapRB(bg)));
    // circle, line, camera
    EXPECT_TRUE(near(shot.at(60, 150), swapRB(GREEN)));
    EXPECT_TRUE(near(shot.at(60 + 19, 150), swapRB(GREEN)));
    EXPECT_TRUE(near(shot.at(60 + 22, 150), swapRB(bg)));
    EXPECT_TRUE(near(shot.at(60 + 13, 150 + 13), swapRB(GREEN))) << "round, not square: inside at 45 degrees";
    EXPECT_TRUE(near(shot.at(60 + 15, 150 + 15), swapRB(bg))) << "round, not square: outside at 45 degrees";
    EXPECT_TRUE(near(shot.at(60 - 19, 150 - 2), swapRB(GREEN)));
    EXPECT_TRUE(near(shot.at(140, 119), swapRB(ORANGE)));
    EXPECT_TRUE(near(shot.at(140, 123), swapRB(bg)));
    // gradient: the inner colour at the centre (all four channels fall off linearly, so the
    // pixel half a pixel off the centre is a little darker), fading out to the rim
    EXPECT_TRUE(near(shot.at(230, 110), WHITE, 30));
    EXPECT_TRUE(near(shot.at(230, 96), swapRB(bg), 20));
    EXPECT_GT(shot.at(230, 103).g, shot.at(230, 98).g);
    EXPECT_TRUE(near(shot.at(218, 158), swapRB(PURPLE))) << "camera zoom 2 doubles the rectangle";
    EXPECT_TRUE(near(shot.at(222, 150), swapRB(bg)));
    // the floor strip alternated shapes and sprites yet stayed one batch
    EXPECT_TRUE(near(shot.at(1, 181), BLACK));
    EXPECT_TRUE(near(shot.at(1, 186), WHITE));
    // outside the blit the back buffer shows, and the unshaded rectangle keeps its colour
    EXPECT_TRUE(near(shot.at(300, 100), BLACK));
    EXPECT_TRUE(near(shot.at(290, 210), RED));
    EXPECT_TRUE(near(shot.at(270, 20), swapRB(RED)));
    EXPECT_TRUE(near(shot.at(290, 150), swapRB(BLUE)));
    EXPECT_TRUE(near(shot.at(290 + 8, 150), swapRB(BLUE)));
    EXPECT_TRUE(near(shot.at(290 + 7, 150 + 7), BLACK)) << "under a user shader the circle is still round";
    EXPECT_TRUE(near(shot.at(290 + 12, 150), BLACK));

    // The render texture itself, captured upright and unshaded.
    Image rtShot(outDir() + "platform_render_rt.png");
    ASSERT_NE(rtShot.s, nullptr);
    EXPECT_EQ(rtShot.s->w, 256);
    EXPECT_TRUE(near(rtShot.at(20, 20), RED));
    EXPECT_TRUE(near(rtShot.at(84, 24), Color{255, 0, 0, 255}));

    EXPECT_NE(late.id, 0u);
    EXPECT_EQ(lateRt.texture.width, 16);
    UnloadTexture(late);
    UnloadRenderTexture(lateRt);
    UnloadShader(swap);
    UnloadShader(broken);
    UnloadRenderTexture(rt);
    UnloadTexture(tex);
    CloseWindow();
    EXPECT_FALSE(IsWindowReady());
}

TEST(PlatformRender, ResizeKeepsAOneToOneProjection) {
    if (!needDisplay()) GTEST_SKIP() << "no DISPLAY";
    rltest::SetHeadless(false);
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(0);
    InitWindow(400, 300, "resize");
    ASSERT_TRUE(IsWindowReady());
    SetWindowSize(200, 150);
    // Let the window system apply the size.
    for (int i = 0; i < 5; ++i) {
        BeginDrawing();
        ClearBackground(BLACK);
        EndDrawing();
        SDL_Delay(20);
    }
    EXPECT_EQ(GetScreenWidth(), 200);
    BeginDrawing();
    ClearBackground(BLACK);
    DrawRectangle(0, 0, 100, 75, RED);  // the top-left quarter, 1:1
    const std::string path = outDir() + "platform_resize.png";
    ASSERT_TRUE(rltest::CaptureScreen(path.c_str()));
    EndDrawing();
    Image shot(path);
    ASSERT_NE(shot.s, nullptr);
    ASSERT_EQ(shot.s->w, 200);
    EXPECT_TRUE(near(shot.at(99, 74), RED));
    EXPECT_TRUE(near(shot.at(100, 74), BLACK));
    EXPECT_TRUE(near(shot.at(99, 75), BLACK));
    CloseWindow();
}

TEST(PlatformRender, TextCoversExactlyWhatMeasureTextSays) {
    if (!needDisplay()) GTEST_SKIP() << "no DISPLAY";
    rltest::SetHeadless(false);
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(0);
    InitWindow(1000, 330, "font");
    ASSERT_TRUE(IsWindowReady());
    const char *lines[] = {"!\"#$%&'()*+,-./0123456789:;<=>?@", "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`",
                           "abcdefghijklmnopqrstuvwxyz{|}~", "The quick brown fox jumps over 13 lazy dogs."};
    struct Placed {
        const char *text;
        int x, y, size;
    };
    std::vector<Placed> placed;
    int y = 4;
    for (int size : {10, 20, 30}) {
        for (const char *l : lines) {
            if (size == 30 && l != lines[3]) continue;
            placed.push_back({l, 6, y, size});
            y += size + size / 2;
        }
    }
    BeginDrawing();
    ClearBackground(BLACK);
    for (const Placed &p : placed) DrawText(p.text, p.x, p.y, p.size, WHITE);
    const std::string path = outDir() + "platform_font.png";
    ASSERT_TRUE(rltest::CaptureScreen(path.c_str()));
    EndDrawing();
    Image shot(path);
    ASSERT_NE(shot.s, nullptr);
    for (const Placed &p : placed) {
        int left = 100000, right = -1;
        for (int yy = p.y; yy < p.y + p.size; ++yy)
            for (int xx = 0; xx < shot.s->w; ++xx)
                if (shot.at(xx, yy).r > 128) {
                    left = std::min(left, xx);
                    right = std::max(right, xx);
                }
        EXPECT_EQ(left, p.x) << p.text << " @" << p.size;
        EXPECT_EQ(right + 1 - p.x, MeasureText(p.text, p.size)) << p.text << " @" << p.size;
        // nothing above or below the text's box
        for (int xx = p.x; xx <= right; ++xx) {
            ASSERT_LT(shot.at(xx, p.y - 1).r, 128) << p.text;
            ASSERT_LT(shot.at(xx, p.y + p.size).r, 128) << p.text;
        }
    }
    CloseWindow();
}

TEST(PlatformRender, SmallerSizeWhileFullscreenIsLetterboxed) {
    if (!needDisplay()) GTEST_SKIP() << "no DISPLAY";
    rltest::SetHeadless(false);
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(0);
    InitWindow(0, 0, "letterbox");
    ASSERT_TRUE(IsWindowReady());
    const int mw = GetMonitorWidth(GetCurrentMonitor()), mh = GetMonitorHeight(GetCurrentMonitor());
    ASSERT_GT(mw, 0);
    EXPECT_EQ(GetScreenWidth(), mw);
    ToggleFullscreen();
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), mw);  // at once, before any event
    ASSERT_GT(mw * 10, mh * 16) << "needs a desktop wider than 16:10 (Xvfb runs at 1920x1080)";
    // A 16:10 size on the 16:9 desktop: scaled to fit, centred, aspect kept.
    SetWindowSize(1280, 800);
    EXPECT_EQ(GetScreenWidth(), 1280);
    EXPECT_EQ(GetScreenHeight(), 800);
    for (int i = 0; i < 3; ++i) {
        BeginDrawing();
        ClearBackground(BLACK);
        EndDrawing();
        SDL_Delay(20);
    }
    const float s = std::min(mw / 1280.0f, mh / 800.0f);
    const int vw = static_cast<int>(1280 * s + 0.5f), vx = (mw - vw) / 2;

    // A pointer event in window pixels reaches the game in logical pixels.
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.x = vx + static_cast<int>(640 * s);
    ev.motion.y = static_cast<int>(400 * s);
    SDL_PushEvent(&ev);

    BeginDrawing();
    ClearBackground(BLACK);
    DrawRectangle(0, 0, 1280, 800, RED);
    const std::string path = outDir() + "platform_letterbox.png";
    ASSERT_TRUE(rltest::CaptureScreen(path.c_str()));
    EndDrawing();
    EXPECT_NEAR(GetMousePosition().x, 640, 2);
    EXPECT_NEAR(GetMousePosition().y, 400, 2);
    // ... and placing the pointer goes the other way: the warp's own motion event reads back
    // as the logical position asked for.
    SetMousePosition(320, 200);
    for (int i = 0; i < 3; ++i) {
        BeginDrawing();
        EndDrawing();
        SDL_Delay(20);
    }
    EXPECT_NEAR(GetMousePosition().x, 320, 2);
    EXPECT_NEAR(GetMousePosition().y, 200, 2);

    Image shot(path);
    ASSERT_NE(shot.s, nullptr);
    ASSERT_EQ(shot.s->w, mw);
    ASSERT_GT(vx, 2);
    EXPECT_TRUE(near(shot.at(vx - 2, mh / 2), BLACK));
    EXPECT_TRUE(near(shot.at(vx + 2, mh / 2), RED));
    EXPECT_TRUE(near(shot.at(mw / 2, 2), RED));
    EXPECT_TRUE(near(shot.at(vx + vw - 2, mh - 2), RED));
    EXPECT_TRUE(near(shot.at(vx + vw + 2, mh / 2), BLACK));

    ToggleFullscreen();
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), 1280);
    CloseWindow();
}

TEST(PlatformRender, OlderStyleFragmentShaderRunsAndBrokenOneFallsBack) {
    if (!needDisplay()) GTEST_SKIP() << "no DISPLAY";
    rltest::SetHeadless(false);
    SetTraceLogLevel(LOG_NONE);
    SetConfigFlags(0);
    InitWindow(64, 32, "shaders");
    ASSERT_TRUE(IsWindowReady());
    const std::string legacyPath = ::testing::TempDir() + "plat_legacy.fs";
    writeFile(legacyPath, R"(#version 100
precision mediump float;
varying vec2 fragTexCoord;
varying vec4 fragColor;
uniform sampler2D texture0;
uniform vec4 colDiffuse;
void main() {
    vec4 t = texture2D(texture0, fragTexCoord) * colDiffuse * fragColor;
    gl_FragColor = vec4(t.g, t.r, t.b, 1.0);
}
)");
    const std::string brokenPath = ::testing::TempDir() + "plat_broken.fs";
    writeFile(brokenPath, "#version 330\nthis is not a shader\n");
    const Shader legacy = LoadShader(nullptr, legacyPath.c_str());
    const Shader broken = LoadShader(nullptr, brokenPath.c_str());
    ASSERT_TRUE(IsShaderReady(legacy));
    ASSERT_TRUE(IsShaderReady(broken));
    const RenderTexture2D rt = LoadRenderTexture(32, 32);

    BeginDrawing();
    ClearBackground(BLACK);
    BeginTextureMode(rt);
    ClearBackground(RED);
    EndTextureMode();
    BeginShaderMode(legacy);
    DrawTextureRec(rt.texture, {0, 0, 32, -32}, {0, 0}, WHITE);
    EndShaderMode();
    BeginShaderMode(broken);  // the default shader: drawn as it is
    DrawTextureRec(rt.texture, {0, 0, 32, -32}, {32, 0}, WHITE);
    EndShaderMode();
    const std::string path = outDir() + "platform_shaders.png";
    ASSERT_TRUE(rltest::CaptureScreen(path.c_str()));
    EndDrawing();
    Image shot(path);
    ASSERT_NE(shot.s, nullptr);
    EXPECT_TRUE(near(shot.at(16, 16), Color{RED.g, RED.r, RED.b, 255}));
    EXPECT_TRUE(near(shot.at(48, 16), RED));
    UnloadShader(legacy);
    UnloadShader(broken);
    UnloadRenderTexture(rt);
    CloseWindow();
}

}  // namespace
