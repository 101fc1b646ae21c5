// The first boss kind's four sheets in a real GL context: each new boss of that kind loads them
// again, and the sheets of the one before are released, so a long run keeps four textures alive.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "platform/rltest.h"
#include "shell/game.h"

namespace game {
namespace {

// Texture names alive in the context (names are small integers handed out from 1).
int liveTextures() {
    int n = 0;
    for (GLuint id = 1; id < 4096; id++)
        if (glIsTexture(id)) n++;
    return n;
}

TEST(Dungeon2Sheets, AnIcemanAfterAnotherKeepsFourSheetsAlive) {
    const char* d = std::getenv("DISPLAY");
    if (!d || !*d) {
        const char* req = std::getenv("ROMP_REQUIRE_DISPLAY");
        if (req && std::string(req) == "1") FAIL() << "DISPLAY is not set but ROMP_REQUIRE_DISPLAY=1";
        GTEST_SKIP() << "needs a display";
    }
    rltest::SetHeadless(false);
    InitWindow(320, 240, "sheets");
    ASSERT_TRUE(IsWindowReady());

    x1scr lev{};
    lev.recs = {Rectangle{100, 100, 24 * b, 18 * b}};
    bosskillist = {2, 3, 4, 5, 6, 7, 8, 9};  // only the iceman is left

    levels = {lev};
    makeboss();
    ASSERT_EQ(bossnum, 1);
    for (Texture2D* t : {&bossWALKL, &bossWALKR, &bossATK, &bossIDL}) {
        EXPECT_TRUE(IsTextureReady(*t));
        EXPECT_TRUE(glIsTexture(t->id));
    }
    EXPECT_EQ(bossATK.width, 24 * 256);
    const int afterFirst = liveTextures();

    for (int i = 0; i < 5; i++) {
        levels = {lev};
        makeboss();
    }
    EXPECT_EQ(liveTextures(), afterFirst);
    for (Texture2D* t : {&bossWALKL, &bossWALKR, &bossATK, &bossIDL}) EXPECT_TRUE(glIsTexture(t->id));
    EXPECT_EQ(bossIDL.width, 20 * 256);

    for (Texture2D* t : {&bossWALKL, &bossWALKR, &bossATK, &bossIDL}) {
        UnloadTexture(*t);
        *t = Texture2D{};
    }
    bosskillist.clear();
    CloseWindow();
}

}  // namespace
}  // namespace game
