// The whole game frame, as the player's machine runs it: the real start-up (window at the
// screen's size, fullscreen, audio, every loader, level 1 built by makelevel), then the shell's
// frame() again and again, level shown, unpaused, no input. Milliseconds and draw calls per
// frame with the full bloom shader, the small one, and no shader (the default one), plus the
// three earlier bloom shaders (a 7 x 7 grid of taps, a 13-tap cross and a 13-tap spiral) kept
// here only as a yardstick for the ones the game ships.
//
// Needs a display and runs at that display's size; run it from the repository root:
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" build/release/bench_frame
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 3840x2160x24 -noreset" build/release/bench_frame
// The machines are shared: compare cases of one run, and on a busy machine add
//   --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
// so that a burst of load spreads over every case. The shader's own share of a frame is its
// time less the no_shader time. The goal: a whole frame with the bloom under 16.7 ms at 1920x1080.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/rltest.h"
#include "shell/game.h"

namespace {

using namespace game;

// The earlier full bloom: 49 thresholded taps on a Gaussian-weighted 7 x 7 grid, plus the
// picture itself.
const char *const kGridBloom = R"(#version 330
in vec2 fragTexCoord;
in vec4 fragColor;
uniform sampler2D texture0;
uniform vec4 colDiffuse;
out vec4 finalColor;
const float threshold = 0.45;
vec3 brightPart(vec2 uv)
{
    vec3 c = texture(texture0, clamp(uv, vec2(0.0), vec2(1.0))).rgb;
    float lum = max(c.r, max(c.g, c.b));
    return c * smoothstep(threshold, 1.0, lum);
}
vec3 gatherGlow(vec2 uv, vec2 texel)
{
    const int radius = 3;
    const float spread = 2.5;
    vec3 sum = vec3(0.0);
    float weights = 0.0;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            float d2 = float(x * x + y * y);
            float w = exp(-d2 / 4.5);
            sum += brightPart(uv + vec2(float(x), float(y)) * texel * spread) * w;
            weights += w;
        }
    }
    return sum / weights;
}
void main()
{
    vec2 texel = 1.0 / vec2(textureSize(texture0, 0));
    vec3 base = texture(texture0, fragTexCoord).rgb;
    vec3 glow = gatherGlow(fragTexCoord, texel);
    vec3 col = base + glow * 0.9;
    finalColor = vec4(col * colDiffuse.rgb * fragColor.rgb, 1.0);
}
)";

// The earlier small bloom: a cross, a diagonal ring and a wider cross, 13 taps plus the picture.
const char *const kCrossBloom = R"(#version 330
in vec2 fragTexCoord;
in vec4 fragColor;
uniform sampler2D texture0;
uniform vec4 colDiffuse;
out vec4 finalColor;
const float threshold = 0.45;
vec3 brightPart(vec2 uv)
{
    vec3 c = texture(texture0, clamp(uv, vec2(0.0), vec2(1.0))).rgb;
    float lum = max(c.r, max(c.g, c.b));
    return c * smoothstep(threshold, 1.0, lum);
}
vec3 gatherGlow(vec2 uv, vec2 texel)
{
    const float spread = 3.0;
    vec3 sum = brightPart(uv) * 0.2;
    sum += (brightPart(uv + vec2( 1.0,  0.0) * texel * spread) +
            brightPart(uv + vec2(-1.0,  0.0) * texel * spread) +
            brightPart(uv + vec2( 0.0,  1.0) * texel * spread) +
            brightPart(uv + vec2( 0.0, -1.0) * texel * spread)) * 0.1;
    sum += (brightPart(uv + vec2( 1.0,  1.0) * texel * spread) +
            brightPart(uv + vec2(-1.0,  1.0) * texel * spread) +
            brightPart(uv + vec2( 1.0, -1.0) * texel * spread) +
            brightPart(uv + vec2(-1.0, -1.0) * texel * spread)) * 0.06;
    sum += (brightPart(uv + vec2( 2.0,  0.0) * texel * spread) +
            brightPart(uv + vec2(-2.0,  0.0) * texel * spread) +
            brightPart(uv + vec2( 0.0,  2.0) * texel * spread) +
            brightPart(uv + vec2( 0.0, -2.0) * texel * spread)) * 0.04;
    return sum;
}
void main()
{
    vec2 texel = 1.0 / vec2(textureSize(texture0, 0));
    vec3 base = texture(texture0, fragTexCoord).rgb;
    vec3 glow = gatherGlow(fragTexCoord, texel);
    vec3 col = base + glow * 0.9;
    finalColor = vec4(col * colDiffuse.rgb * fragColor.rgb, 1.0);
}
)";

// The full bloom shipped before this one: the same golden spiral of taps with 13 of them, each
// read at a coordinate computed and clamped per tap.
const char *const kSpiralBloom13 = R"(#version 330

in vec2 fragTexCoord;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

out vec4 finalColor;

// Only the bright parts of the picture glow; dark floors stay crisp.
const float threshold = 0.45;
const float strength = 0.9;

// Where the glow is gathered, in texels: each tap carries an equal share of a Gaussian.
const int taps = 13;
const vec2 tapOffset[taps] = vec2[](
    vec2(0.0, 0.0),
    vec2(-1.0, 2.0), vec2(1.0, -2.0),
    vec2(-2.0, -2.0), vec2(2.0, 2.0),
    vec2(4.0, -2.0), vec2(-4.0, 2.0),
    vec2(0.0, 5.0), vec2(0.0, -5.0),
    vec2(-6.0, -2.0), vec2(6.0, 2.0),
    vec2(5.0, -7.0), vec2(-5.0, 7.0));

vec3 brightPart(vec3 c)
{
    float lum = max(c.r, max(c.g, c.b));
    return c * smoothstep(threshold, 1.0, lum);
}

void main()
{
    vec2 texel = 1.0 / vec2(textureSize(texture0, 0));
    vec3 base = texture(texture0, fragTexCoord).rgb;
    vec3 glow = brightPart(base);
    for (int i = 1; i < taps; ++i) {
        // Clamped so the edges of the screen do not glow with the opposite edge.
        vec2 uv = clamp(fragTexCoord + tapOffset[i] * texel, vec2(0.0), vec2(1.0));
        glow += brightPart(texture(texture0, uv).rgb);
    }
    vec3 col = base + glow * (strength / float(taps));
    finalColor = vec4(col * colDiffuse.rgb * fragColor.rgb, 1.0);
}
)";

std::string tempPath(const char *name) {
    const char *dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/" + name;
}

// A shader from source, through the same loader the game uses (it reads files only).
Shader loadFromSource(const char *name, const char *src) {
    const std::string path = tempPath(name);
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return Shader{};
    std::fputs(src, f);
    std::fclose(f);
    Shader sh = LoadShader(nullptr, path.c_str());
    std::remove(path.c_str());
    return sh;
}

// Every case starts on the same freshly built level 1, shown and running.
void showLevel() {
    seedRandom(20261214);
    levNumDis = 0;
    bosson = treasureroom = false;
    intro = startScreen = options = charscr = helpon = baseon = gameover = endgame = false;
    makelevel();
    game::pause = false;
}

void BM_frame(benchmark::State &state, Shader sh) {
    shader = sh;
    showLevel();
    for (int i = 0; i < 10; i++) frame();  // the GL driver compiles its variants on first use
    double calls = 0;
    for (auto _ : state) {
        frame();
        calls += rltest::DrawCallsLastFrame();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = n > 0 ? calls / n : 0;
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    startup();
    if (!IsWindowReady()) {
        std::fprintf(stderr, "bench_frame: no window (run it under Xvfb)\n");
        return 1;
    }
    SetTargetFPS(0);  // as fast as the frame allows: the pacing would hide the cost
    const Shader shipped = shader;

    struct Case {
        const char *name;
        Shader sh;
        bool own;  // loaded here, released here
    };
    std::vector<Case> cases = {
        {"bloom", LoadShader(nullptr, "shaders/bloom.fs"), true},
        {"bloom_sml", LoadShader(nullptr, "shaders/bloom_sml.fs"), true},
        {"no_shader", Shader{}, false},
        {"earlier_grid49", loadFromSource("bench_frame_grid49.fs", kGridBloom), true},
        {"earlier_cross13", loadFromSource("bench_frame_cross13.fs", kCrossBloom), true},
        {"earlier_spiral13", loadFromSource("bench_frame_spiral13.fs", kSpiralBloom13), true},
    };
    const std::string size = std::to_string(GetScreenWidth()) + "x" + std::to_string(GetScreenHeight());
    for (const Case &c : cases)
        benchmark::RegisterBenchmark(("frame_" + size + "/" + c.name).c_str(), BM_frame, c.sh)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(2.0);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    shader = shipped;
    for (const Case &c : cases)
        if (c.own) UnloadShader(c.sh);
    shutdown();
    return 0;
}
