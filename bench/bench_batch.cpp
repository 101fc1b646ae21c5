// The batch under load, as the game's floor pass uses it: 10,000 sprites from one 2400x3800
// atlas, each after a filled rectangle, into a 1920x1080 render texture, then through a
// full-screen fragment shader to the screen. The same scene is drawn with SDL2's own
// SDL_Renderer in the same run for comparison. Needs a display (run under Xvfb).
#define SDL_MAIN_HANDLED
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

constexpr int kScreenW = 1920;
constexpr int kScreenH = 1080;
constexpr int kAtlasW = 2400;
constexpr int kAtlasH = 3800;
constexpr int kSprites = 10000;
constexpr int kCell = 32;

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

struct Item {
    Rectangle src;
    Rectangle dst;
    Color fill;
};

std::vector<Item> makeScene() {
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> cx(0, kAtlasW / kCell - 1), cy(0, kAtlasH / kCell - 1);
    std::uniform_int_distribution<int> px(0, kScreenW - kCell), py(0, kScreenH - kCell);
    std::uniform_int_distribution<int> shade(0, 60);
    std::vector<Item> items;
    items.reserve(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        const float sx = static_cast<float>(cx(rng) * kCell), sy = static_cast<float>(cy(rng) * kCell);
        const float dx = static_cast<float>(px(rng)), dy = static_cast<float>(py(rng));
        const unsigned char s = static_cast<unsigned char>(shade(rng));
        items.push_back({{sx, sy, kCell, kCell}, {dx, dy, kCell, kCell}, {s, s, s, 255}});
    }
    return items;
}

std::string tempPath(const char *name) {
    const char *dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/" + name;
}

// A patterned atlas as a PNG file, as the game loads its own.
std::string writeAtlas() {
    const std::string path = tempPath("bench_batch_atlas.png");
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, kAtlasW, kAtlasH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return path;
    for (int y = 0; y < kAtlasH; ++y) {
        Uint32 *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kAtlasW; ++x) {
            const Uint8 r = static_cast<Uint8>((x / kCell) * 7), g = static_cast<Uint8>((y / kCell) * 5);
            const Uint8 b = static_cast<Uint8>(((x ^ y) & 8) ? 200 : 60);
            const Uint8 a = ((x % kCell) < 2 || (y % kCell) < 2) ? 0 : 255;  // transparent seams
            row[x] = SDL_MapRGBA(s->format, r, g, b, a);
        }
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

bool haveDisplay(benchmark::State &state) {
    const char *d = std::getenv("DISPLAY");
    if (d && *d) return true;
    state.SkipWithError("needs a display: run under xvfb-run");
    return false;
}

double g_oursMs = 0.0;       // with the bloom shader
double g_oursPlainMs = 0.0;  // with the default shader, the like of SDL_Renderer's plain copy
double g_sdlMs = 0.0;

void BM_OurBatch(benchmark::State &state) {
    if (!haveDisplay(state)) return;
    const std::string atlasPath = writeAtlas();
    const std::string fsPath = tempPath("bench_batch_bloom.fs");
    if (FILE *f = std::fopen(fsPath.c_str(), "wb")) {
        std::fputs(kBloomShader, f);
        std::fclose(f);
    }
    const std::vector<Item> scene = makeScene();

    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(0);  // no vsync: measure the work, not the refresh rate
    InitWindow(kScreenW, kScreenH, "bench_batch");
    if (!IsWindowReady()) {
        state.SkipWithError("no window");
        return;
    }
    SetExitKey(KEY_NULL);
    SetTargetFPS(0);
    const Texture2D atlas = LoadTexture(atlasPath.c_str());
    const RenderTexture2D target = LoadRenderTexture(kScreenW, kScreenH);
    const bool withBloom = state.range(0) != 0;
    const Shader bloom = LoadShader(nullptr, withBloom ? fsPath.c_str() : nullptr);
    if (atlas.width != kAtlasW || target.id == 0) {
        state.SkipWithError("atlas or render texture failed");
        CloseWindow();
        return;
    }

    auto frame = [&] {
        BeginDrawing();
        ClearBackground(BLACK);
        BeginTextureMode(target);
        ClearBackground(BLACK);
        for (const Item &it : scene) {
            DrawRectangleRec(it.dst, it.fill);
            DrawTexturePro(atlas, it.src, it.dst, Vector2{0, 0}, 0.0f, WHITE);
        }
        EndTextureMode();
        BeginShaderMode(bloom);
        DrawTextureRec(target.texture, Rectangle{0, 0, kScreenW, -kScreenH}, Vector2{0, 0}, WHITE);
        EndShaderMode();
        EndDrawing();
    };
    for (int i = 0; i < 5; ++i) frame();  // warm-up

    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / state.iterations();
    (withBloom ? g_oursMs : g_oursPlainMs) = ms;
    state.SetLabel(withBloom ? "bloom shader pass" : "default shader pass");
    state.counters["ms_per_frame"] = ms;
    state.counters["draw_calls_per_frame"] = rltest::DrawCallsLastFrame();

    UnloadShader(bloom);
    UnloadRenderTexture(target);
    UnloadTexture(atlas);
    CloseWindow();
}

void BM_SdlRenderer(benchmark::State &state) {
    if (!haveDisplay(state)) return;
    const std::string atlasPath = writeAtlas();
    const std::vector<Item> scene = makeScene();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("SDL video init failed");
        return;
    }
    SDL_Window *win = SDL_CreateWindow("bench_batch sdl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW,
                                       kScreenH, 0);
    SDL_Renderer *ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    SDL_Texture *atlas = ren ? IMG_LoadTexture(ren, atlasPath.c_str()) : nullptr;
    SDL_Texture *target =
        ren ? SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, kScreenW, kScreenH) : nullptr;
    if (!atlas || !target) {
        state.SkipWithError("SDL_Renderer set-up failed");
    } else {
        SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info;
        SDL_GetRendererInfo(ren, &info);
        state.SetLabel(std::string("SDL_Renderer driver ") + info.name);
        auto frame = [&] {
            SDL_SetRenderTarget(ren, target);
            SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
            SDL_RenderClear(ren);
            SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
            for (const Item &it : scene) {
                const SDL_FRect d{it.dst.x, it.dst.y, it.dst.width, it.dst.height};
                const SDL_Rect s{static_cast<int>(it.src.x), static_cast<int>(it.src.y), static_cast<int>(it.src.width),
                                 static_cast<int>(it.src.height)};
                SDL_SetRenderDrawColor(ren, it.fill.r, it.fill.g, it.fill.b, it.fill.a);
                SDL_RenderFillRectF(ren, &d);
                SDL_RenderCopyF(ren, atlas, &s, &d);
            }
            // SDL_Renderer has no user shaders: the full-screen pass is a plain copy.
            SDL_SetRenderTarget(ren, nullptr);
            SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
            SDL_RenderClear(ren);
            SDL_RenderCopy(ren, target, nullptr, nullptr);
            SDL_RenderPresent(ren);
        };
        for (int i = 0; i < 5; ++i) frame();
        const auto t0 = std::chrono::steady_clock::now();
        for (auto _ : state) frame();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / state.iterations();
        g_sdlMs = ms;
        state.counters["ms_per_frame"] = ms;
    }
    if (target) SDL_DestroyTexture(target);
    if (atlas) SDL_DestroyTexture(atlas);
    if (ren) SDL_DestroyRenderer(ren);
    if (win) SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BENCHMARK(BM_OurBatch)->Arg(1)->Arg(0)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SdlRenderer)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_oursMs > 0.0 && g_sdlMs > 0.0)
        std::printf("ours / SDL_Renderer = %.2f (%.2f ms vs %.2f ms per frame; below 1 means ours is faster)\n",
                    g_oursMs / g_sdlMs, g_oursMs, g_sdlMs);
    if (g_oursPlainMs > 0.0 && g_sdlMs > 0.0)
        std::printf("ours with a plain blit / SDL_Renderer = %.2f (%.2f ms vs %.2f ms per frame)\n",
                    g_oursPlainMs / g_sdlMs, g_oursPlainMs, g_sdlMs);
    return 0;
}
