// makeShaders: the two bloom fragment shaders the frame is drawn through.
// Both read the default inputs of the graphics layer (texture0, colDiffuse,
// fragTexCoord, fragColor), derive the texel size from the bound texture
// (the render target follows the screen size) and write opaque pixels:
// translucent draws lower the render target's alpha, which must not darken
// the frame when it is composited onto the back buffer.
//
// The glow is a Gaussian blur of the bright part of the picture, done in the
// one pass that puts the render texture on the screen. Every tap is a texture
// read per screen pixel, and on a software GL a full-screen pass costs about
// what its reads cost, so the blur is sampled rather than summed over a grid:
// each tap stands for an equal share of the Gaussian's weight (its distance
// from the pixel is where that share lies), so all taps count the same and the
// glow is their plain mean. The first tap is the pixel itself, already read
// for the picture; the others come in opposite pairs, so the glow sits centred
// on what glows, and each pair turns by a golden fraction of a half-turn from
// the one before, so no two look the same way. The render texture is sampled
// nearest, so the offsets are whole texels, written out as constant offsets of
// the pixel's own read: no coordinates are computed per tap. Beyond the edge of
// the picture a tap reads the edge texel (the render texture clamps to its
// edge), which the game keeps black.
#include <cmath>
#include <cstdio>
#include <string>

#include "audio_api.h"
#include "audio_files.h"

namespace makedata {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct BloomLook {
    int taps;         // texture reads per pixel, the pixel itself included (odd)
    double sigma;     // spread of the glow, in texels
    double strength;  // how much of the glow is added to the picture
};

// Full bloom for the large screens, and a tighter, cheaper one for the smaller screens. Nine
// taps spread as wide as thirteen did look the same in play and cost a quarter less.
constexpr BloomLook kFull{9, 3.75, 0.9};
constexpr BloomLook kSmall{7, 3.0, 0.9};

std::string whole(double v) { return std::to_string(static_cast<int>(v)); }

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", std::fabs(v) < 0.05 ? 0.0 : v);
    return buf;
}

// The taps past the pixel itself, in whole texels, one glow line each. With n taps the pixel
// holds the innermost share 1/n of the weight; pair k holds the band around the share 2k/n
// and sits at the radius that encloses that share.
std::string tapLines(const BloomLook& look) {
    const double turn = kPi * (std::sqrt(5.0) - 1.0) / 2.0;
    const int pairs = look.taps / 2;
    std::string s;
    for (int k = 1; k <= pairs; ++k) {
        const double share = 2.0 * k / (1 + 2 * pairs);
        const double r = look.sigma * std::sqrt(-2.0 * std::log(1.0 - share));
        const double x = std::round(r * std::cos(turn * k)), y = std::round(r * std::sin(turn * k));
        for (const double sign : {1.0, -1.0})
            s += "    glow += brightPart(textureOffset(texture0, fragTexCoord, ivec2(" + whole(sign * x) + ", " +
                 whole(sign * y) + ")).rgb);\n";
    }
    return s;
}

std::string bloom(const BloomLook& look) {
    return R"(#version 330

in vec2 fragTexCoord;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

out vec4 finalColor;

// Only the bright parts of the picture glow; dark floors stay crisp.
const float threshold = 0.45;
const float strength = )" + num(look.strength) + R"(;
const float taps = )" + num(1 + 2 * (look.taps / 2)) + R"(;

vec3 brightPart(vec3 c)
{
    float lum = max(c.r, max(c.g, c.b));
    return c * smoothstep(threshold, 1.0, lum);
}

void main()
{
    vec3 base = texture(texture0, fragTexCoord).rgb;
    vec3 glow = brightPart(base);
    // Where the glow is gathered, in texels: each tap carries an equal share of a Gaussian.
)" + tapLines(look) +
           R"(    vec3 col = base + glow * (strength / taps);
    finalColor = vec4(col * colDiffuse.rgb * fragColor.rgb, 1.0);
}
)";
}

}  // namespace

bool makeShaders(const std::string& root) {
    const std::string dir = root + "/shaders";
    if (!ensureDir(dir)) return false;
    const bool a = writeText(dir + "/bloom.fs", bloom(kFull));
    const bool b = writeText(dir + "/bloom_sml.fs", bloom(kSmall));
    return a && b;
}

}  // namespace makedata
