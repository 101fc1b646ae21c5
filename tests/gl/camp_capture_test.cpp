// The camp in a real window at the display's size, then level 1 after the departure, captured
// to out/camp/ (named by the screen height) for looking at.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rltest.h"
#include "shell/game.h"
#include "tests/gl/gl_helpers.h"

namespace game {
namespace {

using glhelp::haveDisplay;
using glhelp::litShare;

class CampCapture : public ::testing::Test {
protected:
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        rltest::ReleaseAllInput();
        intro = startScreen = baseon = exiting = exitcollis = game::pause = false;
        saveT = toptxT = 0;
        toptx.clear();
        storeunlocked = false;
        currentSave = 0;
    }
    static std::string capture(const char *name) {
        return glhelp::captureframe("out/camp/" + std::to_string(scrH) + "_" + name + ".png");
    }
};

TEST_F(CampCapture, CampThenLevelOne) {
    if (!haveDisplay()) GTEST_SKIP() << "no display";
    options = exit = credits = startScreen = endgame = gameover = helpon = charscr = false;
    ASSERT_TRUE(glhelp::startwindow());

    // The camp as the picker leaves it (a new game), with one building bought and one at level 2.
    intro = false;
    baseon = true;
    game::pause = true;
    const std::size_t shed = static_cast<std::size_t>(campobj("weapon shed"));
    base.unlock[shed] = true;
    base.lev[shed] = 2;
    base.fd[shed] = 1;
    const std::size_t patch = static_cast<std::size_t>(campobj("mushroom patch"));
    base.unlock[patch] = true;
    base.fd[patch] = 1;
    mushroomTimer = 5;
    SetMousePosition(static_cast<int>(base.rec[shed].x + 20 + (scrWF32 / 2 - cnt.x)), static_cast<int>(base.rec[shed].y + 100));
    glhelp::runframes(3);
    const std::string camp = capture("1_camp");
    EXPECT_GT(litShare(camp, Rectangle{cnt.x - b10, cnt.y - b8, 2 * b10, b10}), 0.5);

    // The departure: the portal over the camp, then level 1.
    exitcollis = true;
    glhelp::runframes(1);
    ASSERT_TRUE(exiting);
    introAnim.x = anm[204].X + anm[204].W * static_cast<float>(static_cast<int>(anm[204].frames / 2));
    const std::string portal = capture("2_portal");
    EXPECT_GT(litShare(portal, Rectangle{cnt.x - b2, cnt.y - b2, b4, b4}), 0.05);
    introAnim.x = anm[204].X + anm[204].W * anm[204].frames;
    glhelp::runframes(1);
    ASSERT_FALSE(baseon);
    ASSERT_FALSE(game::pause);
    glhelp::runframes(5);
    const std::string level = capture("3_level1");
    // The level's floors are dark; its walls light a good part of the screen.
    EXPECT_GT(litShare(level, Rectangle{0, 0, scrWF32, scrHF32}), 0.1);
}

}  // namespace
}  // namespace game
