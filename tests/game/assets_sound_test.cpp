// Sound and music tables: file names, the random picks and the level track.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "platform/rltest.h"
#include "shell/game.h"

using namespace game;

TEST(Sounds, FileNamesAndTables) {
    EXPECT_EQ(fxfile(0), "fx/00.ogg");
    EXPECT_EQ(fxfile(9), "fx/09.ogg");
    EXPECT_EQ(fxfile(10), "fx/10.ogg");
    EXPECT_EQ(fxfile(100), "fx/100.ogg");
    EXPECT_EQ(fxfile(128), "fx/128.ogg");
    EXPECT_STREQ(musicfile(musictitle), "music/title.ogg");
    EXPECT_STREQ(musicfile(musicfunky), "music/03.ogg");
    EXPECT_STREQ(musicfile(7), "");

    rltest::SetHeadless(true);
    makesound();
    EXPECT_EQ(audfx.size(), 129u);
    ASSERT_EQ(music.size(), 7u);
    for (const Music &m : music) EXPECT_TRUE(m.looping);
    makesound();  // a second call does not double the tables
    EXPECT_EQ(audfx.size(), 129u);
}

TEST(Sounds, RandomPicks) {
    seedRandom(7);
    struct Pick { std::int64_t (*fn)(); std::set<std::int64_t> want; };
    const Pick picks[] = {{pickfxEnemyDeath, {9, 10, 11}},
                          {pickfxLeaveCamp, {50, 51, 52, 53, 54, 55, 56, 57}},
                          {pickfxBook, {58, 59, 60, 61, 62, 63, 64, -1}},
                          {pickfxFart, {98, 99, 100, 101}},
                          {pickfxStairs, {124, 125, 126, 127, 128}}};
    for (const Pick &p : picks) {
        std::map<std::int64_t, int> seen;
        for (int i = 0; i < 8000; i++) seen[p.fn()]++;
        std::set<std::int64_t> got;
        for (auto &kv : seen) got.insert(kv.first);
        EXPECT_EQ(got, p.want);
        for (auto &kv : seen) EXPECT_NEAR(kv.second, 8000.0 / p.want.size(), 8000.0 / p.want.size() * 0.2);
    }
}

TEST(Sounds, LevelTrackAndMusicChange) {
    const std::int64_t keep = dispMusic;
    for (std::int64_t opt = 1; opt <= 3; opt++) {
        dispMusic = opt;
        EXPECT_EQ(leveltrack(), 3 + opt);
    }
    dispMusic = 0;
    std::set<std::int64_t> got;
    for (int i = 0; i < 300; i++) got.insert(leveltrack());
    EXPECT_EQ(got, (std::set<std::int64_t>{4, 5, 6}));
    dispMusic = keep;

    rltest::SetHeadless(true);
    makesound();
    currentMusic = 0;
    changemusic(musiccamp);
    EXPECT_EQ(currentMusic, musiccamp);
    changemusic(99);  // not a stream: nothing changes
    EXPECT_EQ(currentMusic, musiccamp);
    changemusic(musictitle);
    EXPECT_EQ(currentMusic, musictitle);
}

// On a real (dummy-driver) audio device, from the repository root after the build made the
// data: every entry holds the file of its number, and a change of music stops the current
// stream and starts the new one at its own volume under the master volume.
TEST(Sounds, TablesHoldTheirFilesAndMusicChangesByTheProtocol) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rltest::SetHeadless(false);
    InitAudioDevice();
    ASSERT_TRUE(IsAudioDeviceReady());
    makesound();
    ASSERT_EQ(audfx.size(), 129u);
    ASSERT_EQ(music.size(), 7u);

    std::set<unsigned> lengths;
    for (std::int64_t k = 0; k < 129; k++) {
        const Sound s = LoadSound(fxfile(k).c_str());
        ASSERT_NE(s.id, 0u) << fxfile(k) << " is missing: build the data first";
        EXPECT_EQ(audfx[k].frameCount, s.frameCount) << "audfx " << k;
        lengths.insert(s.frameCount);
        UnloadSound(s);
    }
    EXPECT_GT(lengths.size(), 50u);  // the lengths tell the files apart
    const char *files[7] = {"music/title.ogg", "music/boss.ogg", "music/camp.ogg", "music/treasure.ogg",
                            "music/01.ogg",    "music/02.ogg",   "music/03.ogg"};
    for (int k = 0; k < 7; k++) {
        const Music m = LoadMusicStream(files[k]);
        ASSERT_NE(m.id, 0u) << files[k];
        EXPECT_EQ(music[k].frameCount, m.frameCount) << files[k];
        EXPECT_TRUE(music[k].looping);
        UnloadMusicStream(m);
    }

    // Start-up: the title under volume 5 plays at (5/10) squared; the camp stream that
    // replaces it has never had its own volume set, so it plays at 5/10.
    const std::int64_t keepVolume = volume;
    volume = 5;
    currentMusic = musictitle;
    applyvolume();
    PlayMusicStream(music[musictitle]);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    changemusic(musiccamp);
    EXPECT_EQ(currentMusic, musiccamp);
    EXPECT_FALSE(IsMusicStreamPlaying(music[musictitle]));
    EXPECT_TRUE(IsMusicStreamPlaying(music[musiccamp]));
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    changemusic(musicfunky);
    EXPECT_FALSE(IsMusicStreamPlaying(music[musiccamp]));
    EXPECT_TRUE(IsMusicStreamPlaying(music[musicfunky]));

    volume = keepVolume;
    currentMusic = 0;
    CloseAudioDevice();
    audfx.clear();
    music.clear();
    rltest::SetHeadless(true);
}
