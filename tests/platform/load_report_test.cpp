// Data files that fail to load: each is refused without harm and reported on one line, once,
// even at a quiet log level. Pictures whose header claims too much are refused before decoding.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

namespace fs = std::filesystem;

// One folder per test process (CTest runs several at once), so every file name is new to the
// layer's once-per-file memory and to the other processes.
const fs::path &dataDir() {
    static const fs::path *dir = [] {
        auto *d = new fs::path(fs::temp_directory_path() / ("romp_load_report_" + std::to_string(::getpid())));
        fs::create_directories(*d);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(dataDir(), ec);
        });
        return d;
    }();
    return *dir;
}

std::string writeBytes(const std::string &name, const std::vector<unsigned char> &bytes) {
    const std::string path = (dataDir() / name).string();
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

void put32(std::vector<unsigned char> &v, unsigned int x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<unsigned char>(x >> s));
}

// A PNG signature and header chunk claiming w x h RGBA pixels, followed by a few stray bytes
// where the picture data should be. Decoding it would allocate the whole claimed picture.
std::string writePngHeader(const std::string &name, unsigned int w, unsigned int h) {
    std::vector<unsigned char> v = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    put32(v, 13);
    for (char c : std::string("IHDR")) v.push_back(static_cast<unsigned char>(c));
    put32(v, w);
    put32(v, h);
    for (unsigned char c : {8, 6, 0, 0, 0}) v.push_back(c);  // 8 bits, RGBA, no interlace
    put32(v, 0);                                              // CRC (never reached)
    for (int i = 0; i < 40; ++i) v.push_back(static_cast<unsigned char>(i * 7));
    return writeBytes(name, v);
}

std::vector<unsigned char> readBytes(const std::string &path) {
    std::vector<unsigned char> v;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return v;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) v.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    return v;
}

std::string writeGoodPng(const std::string &name) {
    const std::string path = (dataDir() / name).string();
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, 0xff3080ffu);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// How many lines of the captured output name the file.
int linesNaming(const std::string &out, const std::string &path) {
    int n = 0;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        if (out.substr(start, end - start).find("[" + path + "]") != std::string::npos) ++n;
        start = end + 1;
    }
    return n;
}

class LoadReport : public ::testing::Test {
protected:
    void SetUp() override {
        rltest::SetHeadless(true);
        rltest::SetScreenSize(640, 360);
        SetTraceLogLevel(LOG_ERROR);  // the game's own level: warnings and below stay quiet
        InitWindow(0, 0, "t");
    }
    void TearDown() override {
        CloseWindow();
        SetTraceLogLevel(LOG_NONE);
    }
};

TEST_F(LoadReport, BadPicturesAreRefusedAndReportedOnceEach) {
    struct Case {
        const char *what;
        std::string path;
        const char *says;  // the reason the line gives
    };
    const std::vector<unsigned char> good = readBytes(writeGoodPng("whole.png"));
    std::vector<unsigned char> flipped = good;
    const std::string bytes(good.begin(), good.end());
    const size_t idat = bytes.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    flipped[idat + 6] ^= 0x55;  // a byte of the compressed pixels
    const std::vector<unsigned char> cut(good.begin(), good.begin() + static_cast<long>(good.size()) - 20);
    const Case cases[] = {
        {"missing", (dataDir() / "nowhere.png").string(), "could not be loaded: Couldn't open"},
        {"not a picture", writeBytes("text.png", {'h', 'e', 'l', 'l', 'o'}), "could not be loaded"},
        {"damaged", writeBytes("flipped.png", flipped), "fails its checksum"},
        {"cut short", writeBytes("cut.png", cut), "is cut short"},
        {"wider than any GPU", writePngHeader("wide.png", 100000, 4), "more than the 16384 a side"},
        // within the limit, but 60-odd bytes cannot hold a gigabyte of pixels
        {"too small for its header", writePngHeader("huge.png", 16384, 16384), "cannot hold the 16384x16384"},
    };
    for (const Case &c : cases) {
        ::testing::internal::CaptureStderr();
        const Texture2D t = LoadTexture(c.path.c_str());
        const Texture2D again = LoadTexture(c.path.c_str());
        const std::string out = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(t.id, 0u) << c.what;
        EXPECT_FALSE(IsTextureReady(t)) << c.what;
        EXPECT_EQ(again.id, 0u) << c.what;
        EXPECT_EQ(linesNaming(out, c.path), 1) << c.what << ": " << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << c.what << ": " << out;
        EXPECT_EQ(out.rfind("ERROR: IMAGE: [", 0), 0u) << c.what << ": " << out;
    }

    // A good picture still loads, quietly, with its true size.
    const std::string whole = (dataDir() / "whole.png").string();
    ::testing::internal::CaptureStderr();
    const Texture2D t = LoadTexture(whole.c_str());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(IsTextureReady(t));
    EXPECT_EQ(t.width, 8);
    EXPECT_EQ(t.height, 4);
}

TEST_F(LoadReport, NothingAtLogLevelNoneAndTheReportStillComesLater) {
    const std::string path = (dataDir() / "quiet.png").string();
    SetTraceLogLevel(LOG_NONE);
    ::testing::internal::CaptureStderr();
    LoadTexture(path.c_str());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // Not said yet, so said once the program wants errors.
    SetTraceLogLevel(LOG_ERROR);
    ::testing::internal::CaptureStderr();
    LoadTexture(path.c_str());
    EXPECT_EQ(linesNaming(::testing::internal::GetCapturedStderr(), path), 1);
}

// Decoding needs no window and may run on several threads at once: the pixels come out as
// R8G8B8A8 rows, top row first, and a missing file is still reported once, whichever thread
// asks first. Without a window nothing is uploaded.
TEST(LoadImageDecode, PixelsWithoutAWindowOnSeveralThreads) {
    rltest::SetHeadless(false);
    SetTraceLogLevel(LOG_ERROR);
    const unsigned char want[2][3][4] = {{{10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 255}},
                                         {{200, 100, 50, 128}, {1, 2, 3, 4}, {255, 255, 255, 0}}};
    const std::string path = (dataDir() / "rows.png").string();
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<unsigned char *>(s->pixels) + y * s->pitch, want[y], sizeof want[y]);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    const std::string missing = (dataDir() / "gone.png").string();

    constexpr int kThreads = 4;
    Image got[kThreads] = {}, none[kThreads] = {};
    ::testing::internal::CaptureStderr();
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            got[i] = LoadImage(path.c_str());
            none[i] = LoadImage(missing.c_str());
        });
    for (std::thread &t : threads) t.join();
    const std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesNaming(out, missing), 1) << out;
    EXPECT_EQ(linesNaming(out, path), 0) << out;
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_FALSE(IsImageReady(none[i]));
        ASSERT_TRUE(IsImageReady(got[i]));
        EXPECT_EQ(got[i].width, 3);
        EXPECT_EQ(got[i].height, 2);
        EXPECT_EQ(got[i].format, 7);
        EXPECT_EQ(std::memcmp(got[i].data, want, sizeof want), 0) << "thread " << i;
    }
    EXPECT_EQ(LoadTextureFromImage(got[0]).id, 0u);
    for (int i = 0; i < kThreads; ++i) {
        UnloadImage(got[i]);
        UnloadImage(none[i]);
    }
    SetTraceLogLevel(LOG_NONE);
}

// The audio device runs on SDL's dummy driver: a real mixer without speakers.
TEST(LoadReportAudio, MissingSoundAndMusicAreReportedOnceAndStaySilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rltest::SetHeadless(false);
    SetTraceLogLevel(LOG_ERROR);
    InitAudioDevice();
    ASSERT_TRUE(IsAudioDeviceReady());
    const std::string fx = (dataDir() / "missing.ogg").string();
    const std::string track = (dataDir() / "missing_track.ogg").string();
    ::testing::internal::CaptureStderr();
    const Sound s = LoadSound(fx.c_str());
    const Sound s2 = LoadSound(fx.c_str());
    const Music m = LoadMusicStream(track.c_str());
    const Music m2 = LoadMusicStream(track.c_str());
    // the empty handles play silence, as a game that goes on uses them
    PlaySound(s);
    PlayMusicStream(m);
    UpdateMusicStream(m);
    const std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesNaming(out, fx), 1) << out;
    EXPECT_EQ(linesNaming(out, track), 1) << out;
    EXPECT_NE(out.find("the sound stays silent"), std::string::npos) << out;
    EXPECT_NE(out.find("the music stream stays silent"), std::string::npos) << out;
    EXPECT_EQ(s.id, 0u);
    EXPECT_EQ(s2.id, 0u);
    EXPECT_EQ(m.id, 0u);
    EXPECT_EQ(m2.id, 0u);
    EXPECT_FALSE(IsSoundPlaying(s));
    EXPECT_FALSE(IsMusicStreamPlaying(m));
    CloseAudioDevice();
    SetTraceLogLevel(LOG_NONE);
}

}  // namespace
