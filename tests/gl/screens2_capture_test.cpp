// The options panel, its sub-screens, the help pages, the game over, the end game and the
// credits in a real window at the display's size, captured to out/screens2/ for looking at.
#include <gtest/gtest.h>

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

class Screens2Capture : public ::testing::Test {
protected:
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        rltest::ReleaseAllInput();
        intro = startScreen = baseon = game::pause = false;
        options = game::exit = credits = endgame = gameover = helpon = loadon = false;
        end1 = end2 = endgameclose = false;
        endfd = endfd2 = gameoverfd = 0;
        help1 = help2 = false;
        quitrequested = false;
        volume = prevol = 5;
        windowType = prevWindowType = 0;
    }
    static std::string capture(const char *name) {
        return glhelp::captureframe("out/screens2/" + std::to_string(scrH) + "_" + name + ".png");
    }
    // The mouse over a point given in the menu camera's coordinates.
    static void hovermenu(Vector2 p) {
        const Vector2 q = GetWorldToScreen2D(p, camInven);
        SetMousePosition(static_cast<int>(q.x), static_cast<int>(q.y));
    }
};

TEST_F(Screens2Capture, OptionsHelpGameOverEndGameAndCredits) {
    if (!haveDisplay()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(glhelp::startwindow());
    intro = false;
    game::pause = false;
    glhelp::runframes(2);
    const Rectangle panel{optionsRec.x + 40, 40, optionsRec.width - 80, scrHF32 - 80};

    // The panel over level 1, the volume row hovered.
    options = true;
    game::pause = true;
    hovermenu(Vector2{optionsRec.x + optionsRec.width / 2 + 20, static_cast<float>(tx4 + tx10 + tx2 + 50 + 4)});
    glhelp::runframes(1);
    const std::string opts = capture("1_options");
    EXPECT_GT(litShare(opts, panel), 0.5);

    // The sub-screens: load, quit, credits.
    SetMousePosition(4, 4);
    save2 = true;
    loadon = true;
    capture("2_load");
    loadon = false;
    game::exit = true;
    exitmsg = exitTxt[6];
    const std::string quit = capture("3_exit");
    EXPECT_GT(litShare(quit, panel), 0.02);
    game::exit = false;
    credits = true;
    const std::string cred = capture("4_credits");
    EXPECT_GT(litShare(cred, panel), 0.02);
    credits = false;

    // The three help pages.
    helpon = true;
    const std::string hints = capture("5_help_hints");
    EXPECT_GT(litShare(hints, Rectangle{0, 0, scrWF32, scrHF32}), 0.02);
    help1 = true;
    capture("6_help_controls");
    help1 = false;
    help2 = true;
    capture("7_help_picture");
    helpon = help1 = help2 = false;
    options = false;

    // The game over: darkening, the picture growing, then the camp under the fading cover.
    game::pause = false;
    pl.gameover = true;
    gameoverRec = Rectangle{cnt.x - b4 / 2, cnt.y - b4 / 2, b4, b4};
    gameoverfd = gameoverRo = 0;
    gameoverreset = false;
    gameover = true;
    glhelp::runframes(30);
    capture("8_gameover_darkening");
    glhelp::runframes(40);
    const std::string grow = capture("9_gameover_picture");
    EXPECT_GT(litShare(grow, Rectangle{cnt.x - b2, cnt.y - b2, b4, b4}), 0.05);
    for (int i = 0; i < 200 && !baseon; i++) frame();
    ASSERT_TRUE(baseon);
    glhelp::runframes(50);
    capture("10_gameover_camp");
    for (int i = 0; i < 200 && gameover; i++) frame();
    EXPECT_FALSE(gameover);

    // The end game: the first picture, then the end picture with its lines, then the credits.
    baseon = false;
    endgame = true;
    game::pause = true;
    endfd = 0.9f;
    end1 = false;
    glhelp::runframes(2);
    capture("11_endgame_first");
    end1 = end2 = true;
    endfd = 0;
    endfd2 = 0.7f;
    const std::string end = capture("12_endgame_picture");
    EXPECT_GT(litShare(end, Rectangle{endRec.x, endRec.y, endRec.width, endRec.height}), 0.05);
    endgame = false;

    // A resolution of the small class applied in the running window: the panel and its shader.
    options = true;
    currentres = 0;
    glhelp::runframes(2);
    EXPECT_TRUE(med);
    EXPECT_EQ(rltest::LastShaderFragmentFile(), "shaders/bloom_sml.fs");
    capture("13_options_small_class");
}

}  // namespace
}  // namespace game
