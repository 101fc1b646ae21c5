// The batch under load, as the game's floor pass uses it: 10,000 sprites from one 2400x3800
// atlas, each after a filled rectangle, into a 1920x1080 render texture, then through a
// full-screen fragment shader to the screen. The same scene is drawn with SDL2's own
// SDL_Renderer in the same run for comparison. Needs a display (run under Xvfb).
// The figures that matter: ours_draw_calls_per_frame and ratio_ours_to_sdl (below 1: ours
// is faster).
#define SDL_MAIN_HANDLED
#include <epoxy/gl.h>

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

// The window, the render texture and the final full-screen pass all use this size, so the last
// pass copies the target one to one onto the screen.
constexpr int kScreenW = 1920;
constexpr int kScreenH = 1080;
constexpr int kAtlasW = 2400;
constexpr int kAtlasH = 3800;
constexpr int kSprites = 10000;
// Atlas cells and sprites are both 32x32. The atlas holds 2400/32 = 75 columns and 3800/32 = 118
// whole rows, so its last 24 pixel rows are never sampled.
constexpr int kCell = 32;

// Each pixel reads itself plus ten taps 2 texels apart, five along x and five along y, with the
// centre read twice when i is 0. The glow weighs 10 x 0.04 = 0.4 of the picture, and alpha is
// forced to 1.
const char *const kBloomShader = R"(#version 330
in vec2 fragTexCoord;
in vec4 fragColor;
uniform sampler2D texture0;
uniform vec4 colDiffuse;
out vec4 finalColor;
void main() {
    vec2 px = 1.0 / vec2(textureSize(texture0, 0));
    vec4 c = texture(texture0, fragTexCoord);
    vec4 glow = vec4(0.0);
    for (int i = -2; i <= 2; ++i) {
        glow += texture(texture0, fragTexCoord + vec2(float(i) * 2.0, 0.0) * px);
        glow += texture(texture0, fragTexCoord + vec2(0.0, float(i) * 2.0) * px);
    }
    finalColor = vec4((c + glow * 0.04).rgb, 1.0) * colDiffuse * fragColor;
}
)";

// One sprite of the scene: the source cell in the atlas, a destination of the same 32x32 size (so
// nothing is scaled), and the grey fill drawn under it.
struct Item {
    Rectangle src;
    Rectangle dst;
    Color fill;
};

// The fixed seed makes both renderers, and every run, draw the same 10,000 items in the same
// order.
std::vector<Item> makeScene() {
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> cx(0, kAtlasW / kCell - 1), cy(0, kAtlasH / kCell - 1);
    // Positions range up to 1920-32 and 1080-32, so every sprite lies wholly on screen.
    std::uniform_int_distribution<int> px(0, kScreenW - kCell), py(0, kScreenH - kCell);
    std::uniform_int_distribution<int> shade(0, 60);
    std::vector<Item> items;
    items.reserve(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        // The cell index becomes pixels, e.g. cx = 3 gives sx = 96.
        const float sx = static_cast<float>(cx(rng) * kCell), sy = static_cast<float>(cy(rng) * kCell);
        const float dx = static_cast<float>(px(rng)), dy = static_cast<float>(py(rng));
        const unsigned char s = static_cast<unsigned char>(shade(rng));
        items.push_back({{sx, sy, kCell, kCell}, {dx, dy, kCell, kCell}, {s, s, s, 255}});
    }
    return items;
}

// Uses TMPDIR when it is set and non-empty, otherwise /tmp.
std::string tempPath(const char *name) {
    const char *dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/" + name;
}

// A patterned atlas as a PNG file, as the game loads its own.
std::string writeAtlas() {
    const std::string path = tempPath("bench_batch_atlas.png");
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, kAtlasW, kAtlasH, 32, SDL_PIXELFORMAT_RGBA32);
    // When the surface can't be made, the path is still returned. Loading it later fails, and the
    // set-up check then skips the benchmark.
    if (!s) return path;
    for (int y = 0; y < kAtlasH; ++y) {
        // Rows are stepped by pitch, which may be wider than 2400 * 4 bytes.
        Uint32 *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kAtlasW; ++x) {
            // The products wrap modulo 256 in the cast, e.g. column 40 gives 280, which becomes
            // 24.
            const Uint8 r = static_cast<Uint8>((x / kCell) * 7), g = static_cast<Uint8>((y / kCell) * 5);
            const Uint8 b = static_cast<Uint8>(((x ^ y) & 8) ? 200 : 60);
            // The two transparent pixel rows and columns at each cell's edge let the filled
            // rectangle show through, so blending is exercised.
            const Uint8 a = ((x % kCell) < 2 || (y % kCell) < 2) ? 0 : 255;  // transparent seams
            row[x] = SDL_MapRGBA(s->format, r, g, b, a);
        }
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// Accepts only a non-empty DISPLAY. Otherwise it marks the benchmark skipped, and the caller
// returns before any window exists.
bool haveDisplay(benchmark::State &state) {
    const char *d = std::getenv("DISPLAY");
    if (d && *d) return true;
    state.SkipWithError("needs a display: run under xvfb-run");
    return false;
}

// Per-frame averages handed from the benchmark to main. They stay 0 when the run is skipped.
double g_oursMs = 0.0;       // with the bloom shader
double g_oursPlainMs = 0.0;  // with the default shader, the like of SDL_Renderer's plain copy
double g_sdlMs = 0.0;

// Our layer and SDL_Renderer run side by side in one process, each in its own window and GL
// context (both on the same GL driver), in alternating rounds so that a change in machine
// load hits both alike. Each measured frame ends with glFinish, so no work spills into the
// other's timing.
void BM_BatchVsSdlRenderer(benchmark::State &state) {
    if (!haveDisplay(state)) return;
    const std::string atlasPath = writeAtlas();
    // The bloom source is written to a file because LoadShader here takes file paths.
    const std::string fsPath = tempPath("bench_batch_bloom.fs");
    if (FILE *f = std::fopen(fsPath.c_str(), "wb")) {
        std::fputs(kBloomShader, f);
        std::fclose(f);
    }
    const std::vector<Item> scene = makeScene();

    // ---- ours
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(0);  // no vsync: measure the work, not the refresh rate
    InitWindow(kScreenW, kScreenH, "bench_batch");
    if (!IsWindowReady()) {
        state.SkipWithError("no window");
        return;
    }
    // Our window and context are captured right after InitWindow. Creating the SDL_Renderer makes
    // another context current, so they are restored before each of our frames and before teardown.
    SDL_Window *ourWin = SDL_GL_GetCurrentWindow();
    SDL_GLContext ourCtx = SDL_GL_GetCurrentContext();
    SetExitKey(KEY_NULL);
    // 0 turns off frame pacing, so a frame's time is its work alone.
    SetTargetFPS(0);
    const Texture2D atlas = LoadTexture(atlasPath.c_str());
    const RenderTexture2D target = LoadRenderTexture(kScreenW, kScreenH);
    const Shader bloom = LoadShader(nullptr, fsPath.c_str());
    const Shader plain = LoadShader(nullptr, nullptr);

    // ---- SDL_Renderer
    SDL_Window *win = SDL_CreateWindow("bench_batch SDL_Renderer", 0, 0, kScreenW, kScreenH, 0);
    // Each object is made only if the one before it exists. Any nullptr is caught by the check
    // below.
    SDL_Renderer *ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    SDL_Texture *sdlAtlas = ren ? IMG_LoadTexture(ren, atlasPath.c_str()) : nullptr;
    SDL_Texture *sdlTarget =
        ren ? SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, kScreenW, kScreenH) : nullptr;

    // The atlas width confirms the PNG loaded at full size. On failure the code still falls
    // through to the cleanup.
    if (atlas.width != kAtlasW || target.id == 0 || !sdlAtlas || !sdlTarget) {
        state.SkipWithError("set-up failed");
    } else {
        // Blending lets the atlas's transparent seams show the fill beneath.
        SDL_SetTextureBlendMode(sdlAtlas, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info;
        SDL_GetRendererInfo(ren, &info);

        // One frame of ours: 10,000 rectangle-then-sprite pairs go into the target, then the
        // target passes through `pass` to the screen. The pairs alternate between untextured and
        // atlas draws.
        auto ours = [&](Shader pass) {
            SDL_GL_MakeCurrent(ourWin, ourCtx);
            BeginDrawing();
            ClearBackground(BLACK);
            BeginTextureMode(target);
            ClearBackground(BLACK);
            for (const Item &it : scene) {
                DrawRectangleRec(it.dst, it.fill);
                DrawTexturePro(atlas, it.src, it.dst, Vector2{0, 0}, 0.0f, WHITE);
            }
            EndTextureMode();
            BeginShaderMode(pass);
            // The negative height flips the picture vertically, as the render texture is stored
            // bottom-up.
            DrawTextureRec(target.texture, Rectangle{0, 0, kScreenW, -kScreenH}, Vector2{0, 0}, WHITE);
            EndShaderMode();
            EndDrawing();
            // glFinish waits for the GPU, so its work falls inside this frame's timing.
            glFinish();
        };
        auto sdl = [&] {
            SDL_SetRenderTarget(ren, sdlTarget);
            SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
            SDL_RenderClear(ren);
            SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
            for (const Item &it : scene) {
                const SDL_FRect d{it.dst.x, it.dst.y, it.dst.width, it.dst.height};
                // The float-to-int cast is exact, since source coordinates are whole multiples of
                // 32.
                const SDL_Rect sr{static_cast<int>(it.src.x), static_cast<int>(it.src.y), static_cast<int>(it.src.width),
                                  static_cast<int>(it.src.height)};
                SDL_SetRenderDrawColor(ren, it.fill.r, it.fill.g, it.fill.b, it.fill.a);
                SDL_RenderFillRectF(ren, &d);
                SDL_RenderCopyF(ren, sdlAtlas, &sr, &d);
            }
            // SDL_Renderer has no user shaders: its full-screen pass is a plain copy.
            SDL_SetRenderTarget(ren, nullptr);
            SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
            SDL_RenderClear(ren);
            // Null rectangles copy the whole target over the whole window.
            SDL_RenderCopy(ren, sdlTarget, nullptr, nullptr);
            SDL_RenderPresent(ren);
            glFinish();  // the renderer's own context is current here
        };
        using clock = std::chrono::steady_clock;
        // Wall-clock milliseconds of one call to fn.
        auto timed = [](auto &&fn) {
            const auto t0 = clock::now();
            fn();
            return std::chrono::duration<double, std::milli>(clock::now() - t0).count();
        };
        // Three rounds of every kind first, before any timing.
        for (int i = 0; i < 3; ++i) {  // warm-up
            ours(bloom);
            ours(plain);
            sdl();
        }
        // Each iteration times four frames of each kind, one kind after another, so a change in
        // load touches all three.
        constexpr int kPerRound = 4;
        double msBloom = 0, msPlain = 0, msSdl = 0;
        int drawCalls = 0;
        for (auto _ : state) {
            for (int i = 0; i < kPerRound; ++i) msBloom += timed([&] { ours(bloom); });
            // Read right after the bloom frames, so the count is that of the last bloom frame.
            drawCalls = rltest::DrawCallsLastFrame();
            for (int i = 0; i < kPerRound; ++i) msPlain += timed([&] { ours(plain); });
            for (int i = 0; i < kPerRound; ++i) msSdl += timed(sdl);
        }
        // With Iterations(15) this is 15 x 4 = 60 frames per kind.
        const double frames = static_cast<double>(state.iterations()) * kPerRound;
        g_oursMs = msBloom / frames;
        g_oursPlainMs = msPlain / frames;
        g_sdlMs = msSdl / frames;
        state.counters["ours_ms_per_frame"] = g_oursMs;
        state.counters["ours_plain_ms_per_frame"] = g_oursPlainMs;
        state.counters["sdl_renderer_ms_per_frame"] = g_sdlMs;
        state.counters["ours_draw_calls_per_frame"] = drawCalls;
        // A ratio below 1 means ours took less time per frame.
        state.counters["ratio_ours_to_sdl"] = g_oursMs / g_sdlMs;
        state.SetLabel(std::string("SDL_Renderer driver: ") + info.name);
    }
    // Runs after a skip too, so each object is released only when it was made.
    if (sdlTarget) SDL_DestroyTexture(sdlTarget);
    if (sdlAtlas) SDL_DestroyTexture(sdlAtlas);
    if (ren) SDL_DestroyRenderer(ren);
    if (win) SDL_DestroyWindow(win);
    // Our context is made current again so our GL objects are released in the context that created
    // them.
    SDL_GL_MakeCurrent(ourWin, ourCtx);
    UnloadShader(plain);
    UnloadShader(bloom);
    UnloadRenderTexture(target);
    UnloadTexture(atlas);
    CloseWindow();
}

// A fixed 15 iterations, reported in wall-clock milliseconds.
BENCHMARK(BM_BatchVsSdlRenderer)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Each ratio prints only when both figures were measured, so a skipped run prints nothing and
    // never divides by zero.
    if (g_oursMs > 0.0 && g_sdlMs > 0.0)
        std::printf("ours / SDL_Renderer = %.2f (%.2f ms vs %.2f ms per frame; below 1 means ours is faster)\n",
                    g_oursMs / g_sdlMs, g_oursMs, g_sdlMs);
    if (g_oursPlainMs > 0.0 && g_sdlMs > 0.0)
        std::printf("ours with a plain blit / SDL_Renderer = %.2f (%.2f ms vs %.2f ms per frame)\n",
                    g_oursPlainMs / g_sdlMs, g_oursPlainMs, g_sdlMs);
    return 0;
}
