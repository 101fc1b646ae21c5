// Sound and music tables: file names, the random picks and the level track.
#include <gtest/gtest.h>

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
