// Sound and music semantics on SDL's dummy audio driver (a real mixer, no speakers).
// The test sounds are small WAV files written here; the mixer reads WAV and Ogg alike.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

namespace fs = std::filesystem;

// Writes a mono 16-bit 44.1 kHz tone of the given length.
// One folder per process, removed at exit. Held by pointer so it outlives static destructors.
const fs::path &toneDir() {
    // The lambda runs once, on the first call; every later call returns the same path.
    static const fs::path *dir = [] {
        // The process id in the name keeps test processes running at the same time out of each
        // other's folder.
        auto *d = new fs::path(fs::temp_directory_path() / ("romp_audio_test_" + std::to_string(::getpid())));
        fs::create_directories(*d);
        // The atexit handler calls toneDir again, which returns the already built path; the
        // error_code form of remove_all reports failure instead of throwing.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(toneDir(), ec);
        });
        return d;
    }();
    return *dir;
}

// One second gives n = 44100 samples, 88200 data bytes and a RIFF size of 36 + 88200; the sine
// steps 0.06 radians a sample at amplitude 6000, about 421 Hz.
std::string writeTone(const std::string &name, double seconds) {
    const fs::path &dir = toneDir();
    const std::string path = (dir / name).string();
    const int rate = 44100;
    const auto n = static_cast<uint32_t>(seconds * rate);
    std::vector<int16_t> pcm(n);
    for (uint32_t i = 0; i < n; ++i) pcm[i] = static_cast<int16_t>(6000 * std::sin(i * 0.06));
    FILE *f = std::fopen(path.c_str(), "wb");
    auto u32 = [f](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [f](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + n * 2);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(n * 2);
    std::fwrite(pcm.data(), 2, n, f);
    std::fclose(f);
    return path;
}

// Channel -1 asks the mixer how many channels are playing at all.
int playingChannels() { return Mix_Playing(-1); }

// The volume of the one channel now sounding.
int soundingChannelVolume() {
    // Passing -1 queries the channel count without changing it; Mix_Volume with -1 likewise reads
    // a volume without setting it, and -1 comes back when nothing plays.
    const int n = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < n; ++ch)
        if (Mix_Playing(ch)) return Mix_Volume(ch, -1);
    return -1;
}

void endFrame() { rltest::PollInputNow(); }  // the per-frame latch EndDrawing runs

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        // Overwrite is 1 here, so the dummy driver is forced even when the environment names
        // another.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Headless off lets InitAudioDevice open the mixer; the headless test below sets it on and
        // restores it.
        rltest::SetHeadless(false);
        InitAudioDevice();
        ASSERT_TRUE(IsAudioDeviceReady()) << "the dummy driver should always open";
        // Master is put back to full because tests change it.
        SetMasterVolume(1.0f);
    }
    void TearDown() override {
        CloseAudioDevice();
        EXPECT_FALSE(IsAudioDeviceReady());
    }
};

TEST_F(Audio, PlayingASoundTwiceIsOneVoiceRestartedFromTheStart) {
    const Sound a = LoadSound(writeTone("a.wav", 1.0).c_str());
    const Sound b = LoadSound(writeTone("b.wav", 1.0).c_str());
    ASSERT_NE(a.id, 0u);
    ASSERT_NE(b.id, 0u);
    int freq = 0, chans = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &chans));
    // The count is checked against the device's rate, not the file's 44100, within two frames.
    EXPECT_NEAR(static_cast<double>(a.frameCount), freq * 1.0, 2.0) << "one second, in device frames";

    PlaySound(a);
    PlaySound(a);
    // Playing the same sound again restarts its one channel instead of taking a second.
    EXPECT_EQ(playingChannels(), 1) << "the second play replaces the first";
    PlaySound(b);
    EXPECT_EQ(playingChannels(), 2) << "different sounds do overlap";
    StopSound(b);
    EXPECT_FALSE(IsSoundPlaying(b));

    // Replayed after 0.7 s, the 1 s sound must still sound at 1.35 s.
    SDL_Delay(700);
    // Played at 0.7 s the restart would end at 1.7 s, so at 1.35 s it must still play, while the
    // first start would have ended at 1.0 s.
    const Sound copy = a;  // a copy is the same voice
    PlaySound(copy);
    SDL_Delay(650);
    EXPECT_TRUE(IsSoundPlaying(a)) << "restarted, so not yet at its end";
    EXPECT_EQ(playingChannels(), 1);

    StopSound(a);
    EXPECT_FALSE(IsSoundPlaying(a));
    PlaySound(a);
    EXPECT_TRUE(IsSoundPlaying(a)) << "stop then play starts again";
    UnloadSound(a);
    // Unloading also stops the sound, leaving no channel busy.
    EXPECT_FALSE(IsSoundPlaying(a));
    EXPECT_EQ(playingChannels(), 0);
    PlaySound(a);  // unloaded: nothing, no crash
    EXPECT_EQ(playingChannels(), 0);
    UnloadSound(b);
}

TEST_F(Audio, VolumeIsOwnTimesMaster) {
    const Sound s = LoadSound(writeTone("s.wav", 1.0).c_str());
    const Music title = LoadMusicStream(writeTone("title.wav", 1.0).c_str());
    const Music camp = LoadMusicStream(writeTone("camp.wav", 1.0).c_str());
    ASSERT_NE(title.id, 0u);
    ASSERT_NE(camp.id, 0u);

    SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(GetMasterVolume(), 0.5f);
    SetSoundVolume(s, 0.5f);
    PlaySound(s);
    // Own 0.5 times master 0.5 is a quarter of MIX_MAX_VOLUME, 32 of 128; master back at 1.0 gives
    // 64.
    EXPECT_EQ(soundingChannelVolume(), MIX_MAX_VOLUME / 4);
    SetMasterVolume(1.0f);
    EXPECT_EQ(soundingChannelVolume(), MIX_MAX_VOLUME / 2) << "master changes reach sounding sounds";

    SetMasterVolume(0.5f);
    SetMusicVolume(title, 0.5f);
    PlayMusicStream(title);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    SetMasterVolume(1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    StopMusicStream(title);
    PlayMusicStream(camp);
    // A stream whose volume was never set plays at own 1.0 times master 1.0, the full 128.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME) << "a stream never set plays at full own volume";
    StopMusicStream(camp);
    PlayMusicStream(title);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2) << "the title keeps its own volume";

    UnloadMusicStream(title);
    UnloadMusicStream(camp);
    UnloadSound(s);
}

TEST_F(Audio, MusicNotFedFallsSilentAndResumesWhereItWas) {
    const Music m = LoadMusicStream(writeTone("m.wav", 3.0).c_str());
    ASSERT_NE(m.id, 0u);
    // Loaded streams loop unless the copy played says otherwise.
    EXPECT_TRUE(m.looping);
    PlayMusicStream(m);
    // Music switched off: started but never fed, it never sounds, not even for a frame.
    for (int frame = 0; frame < 3; ++frame) {
        SDL_Delay(80);
        endFrame();
    }
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_LT(Mix_GetMusicPosition(nullptr), 0.1);
    // Thirty frames of about 16 ms each feed roughly half a second, so the position passes 0.2 s.
    for (int frame = 0; frame < 30; ++frame) {  // fed for half a second
        UpdateMusicStream(m);
        endFrame();
        SDL_Delay(16);
    }
    EXPECT_FALSE(Mix_PausedMusic());
    // A single frame without an update is enough to pause it.
    endFrame();  // a frame without Update: runs dry
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_TRUE(IsMusicStreamPlaying(m)) << "still the playing stream, only starved";
    const double atStarve = Mix_GetMusicPosition(nullptr);
    EXPECT_GT(atStarve, 0.2);
    SDL_Delay(200);
    endFrame();
    // The position is compared exactly: while starved it does not move at all.
    EXPECT_DOUBLE_EQ(Mix_GetMusicPosition(nullptr), atStarve) << "silent while not fed";

    UpdateMusicStream(m);
    EXPECT_FALSE(Mix_PausedMusic());
    SDL_Delay(150);
    EXPECT_GT(Mix_GetMusicPosition(nullptr), atStarve) << "goes on from where it stopped";

    // Pause / Resume are the caller's; Stop rewinds.
    PauseMusicStream(m);
    EXPECT_FALSE(IsMusicStreamPlaying(m));
    endFrame();
    ResumeMusicStream(m);
    EXPECT_TRUE(IsMusicStreamPlaying(m));
    StopMusicStream(m);
    EXPECT_FALSE(IsMusicStreamPlaying(m));
    // Only PlayMusicStream starts a stopped stream; feeding it does nothing.
    UpdateMusicStream(m);  // feeding a stopped stream does not start it
    EXPECT_FALSE(IsMusicStreamPlaying(m));
    PlayMusicStream(m);
    EXPECT_LT(Mix_GetMusicPosition(nullptr), 0.1) << "after a stop, play starts from the beginning";
    UnloadMusicStream(m);
    EXPECT_FALSE(IsMusicStreamPlaying(m));
}

TEST_F(Audio, LoopingIsReadFromTheCopyThatIsPlayed) {
    const Music loaded = LoadMusicStream(writeTone("short.wav", 0.2).c_str());
    ASSERT_NE(loaded.id, 0u);
    // The copy, not the loaded handle, carries looping = false into Play and Update.
    Music once = loaded;
    once.looping = false;
    PlayMusicStream(once);
    // Up to 180 frames, about three seconds, for a 0.2 s tone; the loop ends early once the stream
    // stops.
    for (int frame = 0; frame < 180 && IsMusicStreamPlaying(once); ++frame) {
        UpdateMusicStream(once);
        endFrame();
        SDL_Delay(16);
    }
    EXPECT_FALSE(IsMusicStreamPlaying(once)) << "a stream that does not loop ends";

    Music looped = loaded;
    looped.looping = true;
    PlayMusicStream(looped);
    // Forty frames of 16 ms are about 0.64 s; a position under 0.25 s shows the tone has wrapped
    // back to its start.
    for (int frame = 0; frame < 40; ++frame) {  // three times its length
        UpdateMusicStream(looped);
        endFrame();
        SDL_Delay(16);
    }
    EXPECT_TRUE(IsMusicStreamPlaying(looped)) << "a looping stream goes on";
    EXPECT_LT(Mix_GetMusicPosition(nullptr), 0.25);
    StopMusicStream(looped);
    UnloadMusicStream(loaded);
}

TEST_F(Audio, MissingFilesGiveEmptyHandlesThatDoNothing) {
    // A missing file gives id 0, and every call below on such handles must return without effect.
    const Sound s = LoadSound("no/such/file.ogg");
    const Music m = LoadMusicStream("no/such/file.ogg");
    EXPECT_EQ(s.id, 0u);
    EXPECT_EQ(m.id, 0u);
    PlaySound(s);
    SetSoundVolume(s, 0.3f);
    EXPECT_FALSE(IsSoundPlaying(s));
    PlayMusicStream(m);
    UpdateMusicStream(m);
    SetMusicVolume(m, 0.3f);
    EXPECT_FALSE(IsMusicStreamPlaying(m));
    EXPECT_EQ(playingChannels(), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
    StopSound(s);
    StopMusicStream(m);
    UnloadSound(s);
    UnloadMusicStream(m);

    // Handles that outlive the device are empty too.
    const Sound kept = LoadSound(writeTone("kept.wav", 0.5).c_str());
    ASSERT_NE(kept.id, 0u);
    // Closing the device empties handles loaded under it.
    CloseAudioDevice();
    PlaySound(kept);
    EXPECT_FALSE(IsSoundPlaying(kept));
    UnloadSound(kept);
    // A new device does not bring the old handle's data back.
    InitAudioDevice();
    PlaySound(kept);
    EXPECT_FALSE(IsSoundPlaying(kept)) << "its data went with the old device";
}

TEST(AudioHeadless, RunsSilentWithoutADevice) {
    // Headless makes InitAudioDevice open nothing, yet the master volume is still stored and read
    // back.
    rltest::SetHeadless(true);
    InitAudioDevice();
    EXPECT_FALSE(IsAudioDeviceReady());
    const Sound s = LoadSound(writeTone("h.wav", 0.2).c_str());
    const Music m = LoadMusicStream(writeTone("hm.wav", 0.2).c_str());
    SetMasterVolume(0.4f);
    EXPECT_FLOAT_EQ(GetMasterVolume(), 0.4f);
    PlaySound(s);
    EXPECT_FALSE(IsSoundPlaying(s));
    PlayMusicStream(m);
    UpdateMusicStream(m);
    endFrame();
    EXPECT_FALSE(IsMusicStreamPlaying(m));
    UnloadSound(s);
    UnloadMusicStream(m);
    CloseAudioDevice();
    // Master and headless are restored so later tests start from full volume with a device.
    SetMasterVolume(1.0f);
    rltest::SetHeadless(false);
}

}  // namespace
