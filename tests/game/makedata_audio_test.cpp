// The generated sounds, music and shaders: every file the game loads exists,
// decodes to audible sound of a sane length, and effects are balanced.
// Runs from the repository root, after the build has run tools/makedata.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Decoded {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<float> mono;  // channels averaged
    std::vector<std::vector<float>> chans;  // each channel, for the loop seam
    double seconds() const { return rate > 0 ? static_cast<double>(mono.size()) / static_cast<double>(rate) : 0.0; }
};

Decoded decode(const std::string& path) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return d;
    const vorbis_info* vi = ov_info(&vf, -1);
    d.channels = vi->channels;
    d.rate = vi->rate;
    d.chans.resize(static_cast<size_t>(std::max(0, d.channels)));
    const ogg_int64_t frames = ov_pcm_total(&vf, -1);
    if (frames > 0) {
        d.mono.reserve(static_cast<size_t>(frames));
        for (auto& c : d.chans) c.reserve(static_cast<size_t>(frames));
    }
    float** pcm = nullptr;
    int section = 0;
    long n = 0;
    while ((n = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
        for (long i = 0; i < n; ++i) {
            float s = 0.0f;
            for (int c = 0; c < d.channels; ++c) {
                s += pcm[c][i];
                d.chans[static_cast<size_t>(c)].push_back(pcm[c][i]);
            }
            d.mono.push_back(s / static_cast<float>(d.channels));
        }
    }
    d.ok = n == 0;  // negative: a damaged stream
    ov_clear(&vf);
    return d;
}

float peakOf(const std::vector<float>& b) {
    float p = 0.0f;
    for (float v : b) p = std::max(p, std::fabs(v));
    return p;
}

// The loudest RMS over 50 ms windows: the level a listener hears.
float loudness(const std::vector<float>& b, long rate) {
    const size_t w = static_cast<size_t>(rate / 20);
    if (b.size() < w) {
        double s = 0.0;
        for (float v : b) s += static_cast<double>(v) * v;
        return b.empty() ? 0.0f : static_cast<float>(std::sqrt(s / static_cast<double>(b.size())));
    }
    double s = 0.0, best = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        s += static_cast<double>(b[i]) * b[i];
        if (i >= w) s -= static_cast<double>(b[i - w]) * b[i - w];
        best = std::max(best, s);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, best) / static_cast<double>(w)));
}

std::string fxPath(int k) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "fx/%02d.ogg", k);
    return buf;
}

std::string readText(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

}  // namespace

TEST(MakedataAudio, EveryEffectDecodesAudibleAndBalanced) {
    std::vector<float> levels;
    for (int k = 0; k < 129; ++k) {
        const std::string path = fxPath(k);
        const Decoded d = decode(path);
        ASSERT_TRUE(d.ok) << path << " missing or undecodable";
        EXPECT_EQ(d.rate, 44100) << path;
        EXPECT_GE(d.seconds(), 0.05) << path;
        EXPECT_LE(d.seconds(), 10.0) << path;
        const float peak = peakOf(d.mono);
        EXPECT_GT(peak, 0.05f) << path << " is silent";
        EXPECT_LE(peak, 1.0f) << path << " clips";
        // 30 and 106 are never played; they only hold their place.
        if (k == 30 || k == 106) continue;
        const float level = loudness(d.mono, d.rate);
        // The game sets no per-sound volume: every heard effect stays within
        // a narrow band (menu ticks sit at its lower end).
        EXPECT_GT(level, 0.06f) << path << " too quiet";
        EXPECT_LT(level, 0.32f) << path << " too loud";
        levels.push_back(level);
    }
    ASSERT_FALSE(levels.empty());
    std::sort(levels.begin(), levels.end());
    const float median = levels[levels.size() / 2];
    EXPECT_GT(median, 0.12f);
    EXPECT_LT(median, 0.26f);
}

TEST(MakedataAudio, EffectsSitOnZeroStartAndEndQuietAndMenuTicksStayBelowTheGame) {
    std::vector<float> levels(129, 0.0f);
    for (int k = 0; k < 129; ++k) {
        const std::string path = fxPath(k);
        const Decoded d = decode(path);
        ASSERT_TRUE(d.ok) << path;
        ASSERT_GT(d.mono.size(), static_cast<size_t>(d.rate / 100)) << path;
        // An offset makes the mixer click where the sound starts and where it stops.
        double sum = 0.0;
        for (float v : d.mono) sum += v;
        EXPECT_LT(std::fabs(sum / static_cast<double>(d.mono.size())), 0.002) << path << " sits off zero";
        // Edges: no step at the first sample, no cut-off tail (the codec leaves a little noise).
        const float peak = peakOf(d.mono);
        const size_t edge = static_cast<size_t>(d.rate / 500);  // 2 ms
        const std::vector<float> tail(d.mono.end() - static_cast<long>(edge), d.mono.end());
        EXPECT_LT(std::fabs(d.mono.front()), 0.15f * peak) << path << " starts with a step";
        EXPECT_LT(peakOf(tail), 0.1f * peak) << path << " is cut off";
        levels[static_cast<size_t>(k)] = loudness(d.mono, d.rate);
    }
    std::vector<float> game;
    for (int k = 0; k < 129; ++k)
        if (k != 30 && k != 106) game.push_back(levels[static_cast<size_t>(k)]);
    std::sort(game.begin(), game.end());
    const float median = game[game.size() / 2];
    // The menu's ticks and moves are heard many times in a row: they stay under the game's effects.
    for (int k : {18, 19, 40, 44}) EXPECT_LT(levels[static_cast<size_t>(k)], 0.85f * median) << fxPath(k);
}

TEST(MakedataAudio, CheckedEffectsLastAsLongAsTheirUse) {
    // 15 is restarted while a push lasts (a quarter second per push) and
    // stopped when it ends; 122 is a fanfare that must not be cut short.
    const Decoded scrape = decode(fxPath(15));
    ASSERT_TRUE(scrape.ok);
    EXPECT_GE(scrape.seconds(), 0.4);
    EXPECT_LE(scrape.seconds(), 1.5);
    const Decoded fanfare = decode(fxPath(122));
    ASSERT_TRUE(fanfare.ok);
    EXPECT_GE(fanfare.seconds(), 2.0);
    EXPECT_LE(fanfare.seconds(), 8.0);
}

TEST(MakedataAudio, EveryMusicStreamDecodesLongAndLoopsWithoutAClick) {
    const char* files[] = {"music/title.ogg", "music/boss.ogg", "music/camp.ogg", "music/treasure.ogg",
                           "music/01.ogg",    "music/02.ogg",   "music/03.ogg"};
    for (const char* path : files) {
        const Decoded d = decode(path);
        ASSERT_TRUE(d.ok) << path << " missing or undecodable";
        EXPECT_EQ(d.rate, 44100) << path;
        EXPECT_GE(d.seconds(), 60.0) << path;
        EXPECT_LE(d.seconds(), 300.0) << path;
        EXPECT_GT(loudness(d.mono, d.rate), 0.05f) << path << " is silent";
        EXPECT_LE(peakOf(d.mono), 1.0f) << path << " clips";
        // Looping joins the last sample to the first: in every channel that
        // step must be no bigger than the steps the music itself mostly takes
        // (a cut at a random place fails this in most cases).
        for (const auto& ch : d.chans) {
            ASSERT_GT(ch.size(), 2u);
            std::vector<float> steps;
            steps.reserve(ch.size() / 3 + 1);
            for (size_t i = 1; i < ch.size(); i += 3) steps.push_back(std::fabs(ch[i] - ch[i - 1]));
            const auto at = steps.begin() + static_cast<long>(steps.size() * 99 / 100);
            std::nth_element(steps.begin(), at, steps.end());
            const float seam = std::fabs(ch.front() - ch.back());
            EXPECT_LE(seam, std::max(0.01f, *at)) << path << " clicks at the loop point";
        }
        // The ends carry sound that runs on through the seam, not silence.
        const size_t tenth = static_cast<size_t>(d.rate / 10);
        const std::vector<float> head(d.mono.begin(), d.mono.begin() + static_cast<long>(tenth));
        const std::vector<float> tail(d.mono.end() - static_cast<long>(tenth), d.mono.end());
        EXPECT_GT(peakOf(head) + peakOf(tail), 0.01f) << path;
    }
}

namespace {

// The names a shader's source declares as uniforms ("uniform <type> <name>;").
std::vector<std::string> uniformNames(const std::string& src) {
    std::string spaced;
    for (char c : src) spaced += c == ';' ? std::string(" ; ") : std::string(1, c);
    std::istringstream in(spaced);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    std::vector<std::string> names;
    for (size_t i = 0; i + 3 < w.size(); ++i)
        if (w[i] == "uniform" && w[i + 3] == ";") names.push_back(w[i + 2]);
    return names;
}

// Whether some statement sets finalColor to a vec4 whose last component is 1.0.
bool writesOpaque(const std::string& src) {
    for (size_t at = src.find("finalColor"); at != std::string::npos; at = src.find("finalColor", at + 1)) {
        const size_t end = src.find(';', at);
        if (end == std::string::npos) break;
        std::string stmt;
        for (size_t i = at; i < end; ++i)
            if (!std::isspace(static_cast<unsigned char>(src[i]))) stmt += src[i];
        const std::string head = "finalColor=vec4(", tail = ",1.0)";
        if (stmt.size() >= head.size() + tail.size() && stmt.compare(0, head.size(), head) == 0 &&
            stmt.compare(stmt.size() - tail.size(), tail.size(), tail) == 0)
            return true;
    }
    return false;
}

}  // namespace

TEST(MakedataAudio, BloomShadersUseTheDefaultInputsAndWriteOpaquePixels) {
    for (const char* path : {"shaders/bloom.fs", "shaders/bloom_sml.fs"}) {
        const std::string src = readText(path);
        ASSERT_FALSE(src.empty()) << path;
        EXPECT_EQ(src.rfind("#version 330", 0), 0u) << path;
        for (const char* decl : {"in vec2 fragTexCoord;", "in vec4 fragColor;", "uniform sampler2D texture0;",
                                 "uniform vec4 colDiffuse;", "out vec4 finalColor;", "texture(texture0, fragTexCoord)"})
            EXPECT_NE(src.find(decl), std::string::npos) << path << " lacks " << decl;
        // No uniform the game would have to set: only the two defaults.
        for (const std::string& name : uniformNames(src))
            EXPECT_TRUE(name == "texture0" || name == "colDiffuse") << path << " declares uniform " << name;
        EXPECT_TRUE(writesOpaque(src)) << path << " must write alpha 1";
    }
}
