// makeShaders: the two bloom fragment shaders the frame is drawn through.
// Both read the default inputs of the graphics layer (texture0, colDiffuse,
// fragTexCoord, fragColor), derive the texel size from the bound texture
// (the render target follows the screen size) and write opaque pixels:
// translucent draws lower the render target's alpha, which must not darken
// the frame when it is composited onto the back buffer.
#include <string>

#include "audio_api.h"
#include "audio_files.h"

namespace makedata {

namespace {

// Shared head: inputs, the brightness pass and the final mix.
std::string shaderHead() {
    return R"(#version 330

in vec2 fragTexCoord;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

out vec4 finalColor;

// Only the bright parts of the picture glow; dark floors stay crisp.
const float threshold = 0.45;

vec3 brightPart(vec2 uv)
{
    // Clamped so the edges of the screen do not glow with the opposite edge.
    vec3 c = texture(texture0, clamp(uv, vec2(0.0), vec2(1.0))).rgb;
    float lum = max(c.r, max(c.g, c.b));
    return c * smoothstep(threshold, 1.0, lum);
}
)";
}

std::string shaderTail(const char* strength) {
    return std::string(R"(
void main()
{
    vec2 texel = 1.0 / vec2(textureSize(texture0, 0));
    vec3 base = texture(texture0, fragTexCoord).rgb;
    vec3 glow = gatherGlow(fragTexCoord, texel);
    vec3 col = base + glow * )") +
           strength + R"(;
    finalColor = vec4(col * colDiffuse.rgb * fragColor.rgb, 1.0);
}
)";
}

// Full bloom: a 7 x 7 Gaussian-weighted grid, samples 2.5 texels apart.
std::string bloomFull() {
    return shaderHead() + R"(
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
)" + shaderTail("0.9");
}

// Cheaper bloom for the smaller screens: a cross and a diagonal ring, 13 taps.
std::string bloomSmall() {
    return shaderHead() + R"(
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
)" + shaderTail("0.9");
}

}  // namespace

bool makeShaders(const std::string& root) {
    const std::string dir = root + "/shaders";
    if (!ensureDir(dir)) return false;
    const bool a = writeText(dir + "/bloom.fs", bloomFull());
    const bool b = writeText(dir + "/bloom_sml.fs", bloomSmall());
    return a && b;
}

}  // namespace makedata
