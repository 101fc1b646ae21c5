// The intro, the title and the save-slot picker in a real window at the display's size,
// captured to out/screens/ (named by the screen height) for looking at.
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

class ScreensCapture : public ::testing::Test {
protected:
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        rltest::ReleaseAllInput();
        intro = startScreen = baseon = game::pause = false;
        saveT = toptxT = 0;
        toptx.clear();
        save1 = save2 = save3 = false;
        savestore1.clear();
        selSave = savenum = delsaveNum = 0;
        delsave = false;
    }

    static std::string capture(const char *name) {
        return glhelp::captureframe("out/screens/" + std::to_string(scrH) + "_" + name + ".png");
    }
    static void press(int key) {
        rltest::SetKeyDown(key, true);
        frame();
        rltest::SetKeyDown(key, false);
        frame();
    }
};

TEST_F(ScreensCapture, IntroTitleAndPicker) {
    if (!haveDisplay()) GTEST_SKIP() << "no display";
    options = exit = credits = intro = startScreen = endgame = gameover = helpon = charscr = baseon = false;
    gamestartT = 60;
    introT1 = introT2 = introT3 = 2 * fps;
    zorvathLogoF = introfd = introfd2 = 0;
    raylibFrameNum = 0;
    endIntro = false;
    ASSERT_TRUE(glhelp::startwindow());
    SetMousePosition(static_cast<int>(cnt.x + b10), static_cast<int>(cnt.y));
    const Rectangle middle{cnt.x - b4, cnt.y - b2, b8, b4};

    // Software GL under Xvfb is slow, so the long waits are skipped by setting the countdowns;
    // every picture is still a real frame of the running game.
    glhelp::runframes(1);
    gamestartT = 0;
    zorvathLogoF = 0.6f;  // as at the end of phase 1
    introT1 = 3;
    glhelp::runframes(1);
    const std::string logo = capture("1_maker_logo");
    EXPECT_GT(litShare(logo, middle), 0.05);
    EXPECT_EQ(introT1, 1);  // the tool logo has been placed

    toolLogoRec.x = cnt.x - toolLogoRec.width / 2 - 40;
    glhelp::runframes(1);
    capture("2_tool_logo");
    introT2 = 0;
    raylibFrameNum = 30;
    const std::string anim = capture("3_logo_animation");
    EXPECT_GT(litShare(anim, middle), 0.05);

    press(KEY_SPACE);  // skips what is left of the logos
    ASSERT_EQ(introT3, 0);
    introfd = 0.99f;
    const std::string titleShot = capture("4_title");
    EXPECT_GT(litShare(titleShot, Rectangle{cnt.x - b4, cnt.y - b4 - b2, b8, b8}), 0.2);

    // Slot 2 holds a save, so the bar reads "two" and the delete hint shows.
    save2 = true;
    savestore2.clear();
    press(KEY_ENTER);
    EXPECT_TRUE(endIntro);
    introfd2 = 1;
    glhelp::runframes(1);
    ASSERT_TRUE(startScreen);
    introfd = 0.02f;
    SetMousePosition(static_cast<int>(cnt.x + b10 + b4), 20);
    glhelp::runframes(2);
    const std::string picker = capture("5_picker");
    EXPECT_GT(litShare(picker, Rectangle{cnt.x - b4, 0, b8, scrHF32 / 2}), 0.02);

    // Armed deletion on bar 2, shown but not confirmed.
    savenum = 1;
    delsave = true;
    delsaveNum = 2;
    capture("6_picker_delete");

    // The portal, half-way, then the camp.
    selSave = 1;
    introAnim.x = anm[204].X + anm[204].W * static_cast<float>(static_cast<int>(anm[204].frames / 2));
    const std::string portalShot = capture("7_portal");
    EXPECT_GT(litShare(portalShot, middle), 0.05);
    introAnim.x = anm[204].X + anm[204].W * anm[204].frames;
    glhelp::runframes(1);
    EXPECT_TRUE(baseon);
    EXPECT_EQ(currentSave, 1);

    // In play: the save icon while saveT runs, then the hover text at the top.
    baseon = false;
    game::pause = false;
    saveT = 30;
    const std::string icon = capture("8_save_icon");
    EXPECT_GT(litShare(icon, Rectangle{cnt.x - b2, b, b4, b4}), 0.05);
    saveT = 0;
    toptx = "hp potion quarter";
    toptxT = 30;
    const std::string top = capture("9_top_text");
    EXPECT_GT(litShare(top, Rectangle{cnt.x - b4, b / 4, b8, tx3}), 0.05);
}

}  // namespace
}  // namespace game
