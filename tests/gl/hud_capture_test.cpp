// The HUD in a real window at the display's size, mid-fight on the boss level and on a numbered
// level: boss banner, effect icons, hearts, shells and mana, the sidebar with its messages, the
// minimap and the character screen's hints. Captured to out/hud_<height>_*.png for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rltest.h"
#include "shell/game.h"
#include "tests/gl/gl_helpers.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

using glhelp::litShare;

class HudCapture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    void TearDown() override {
        rltest::ReleaseAllInput();
        seams::stop();
        bosson = bosslevon = treasureroom = false;
        charscr = game::pause = false;
        mappin = chestpin = false;
        saltT = gasT = pistolT = turtleT = tvT = sodaT = 0;
        pl.resFireT = pl.invisT = 0;
        shrimpnum = 0;
    }
    // The hero as the HUD should show him: some hearts and mana gone, shells, a few effects.
    static void herostate() {
        pl.hpmax = 7;
        pl.hp = 5;
        pl.manamax = 3;
        pl.mana = 2;
        pl.xp = 1234;
        shrimpnum = 2;
        saltT = 30 * fps;
        gasT = 12 * fps;
        pistolT = 40;
        turtleT = 9 * fps;  // hits blocked: the fight does not change the hearts shown
        sodaT = 75 * fps;
        pl.resFireT = 20 * fps;
        pl.invisT = 5 * fps;
    }
    static void messages() {
        admsg("collected artifact mirror", GREEN);
        admsg("inventory full > drop, stack or use", RED);
        admsg("dropped bomb", BLUE);
        admsg("critical hit", ORANGE);
    }
    static std::string capture(const std::string &name) {
        return glhelp::captureframe("out/hud_" + std::to_string(scrH) + "_" + name + ".png");
    }
};

TEST_F(HudCapture, BossFightLevelAndCharacterScreen) {
    if (!glhelp::haveDisplay()) GTEST_SKIP() << "needs a display";
    seams::start(0, 0, false, 77);
    ASSERT_TRUE(IsWindowReady());
    const Rectangle topright{scrWF32 * 3 / 4, 0, scrWF32 / 4, scrHF32 / 8};
    const Rectangle bottom{scrWF32 / 3, scrHF32 * 7 / 8, scrWF32 / 3, scrHF32 / 8};

    // Mid-fight on the boss level: the boss wounded, the cursor on the second effect icon.
    seams::buildbosslevel(2);
    ASSERT_TRUE(bosson);
    curLevel()->enm[0].hp = curLevel()->enm[0].hpmax * 3 / 5;
    herostate();
    messages();
    glhelp::runframes(20);
    const float d = xxl ? b3 : med ? b : b2;
    const float top = sideY + (xxl ? b2 : med ? -b : 0);
    rltest::SetMousePosition(scrWF32 - 1.25f * d + d / 2, top + d + b / 4 + d / 2);
    glhelp::runframes(2);
    const std::string boss = capture("1_boss");
    EXPECT_GT(litShare(boss, topright), 0.01) << "boss banner";
    EXPECT_GT(litShare(boss, bottom), 0.01) << "hearts and mana";

    // A numbered level with the minimap, pins and the television caption.
    seams::buildlevel(3);
    ASSERT_FALSE(bosson);
    herostate();
    tvT = 6 * fps;
    mappin = chestpin = true;
    messages();
    rltest::SetMousePosition(scrWF32 / 2, scrHF32 / 2);
    glhelp::runframes(20);
    const std::string level = capture("2_level");
    EXPECT_GT(litShare(level, topright), 0.01) << "minimap";

    // The character screen: the hints over it, no HUD.
    charscr = true;
    game::pause = true;
    glhelp::runframes(2);
    const std::string hints = capture("3_charscr");
    EXPECT_GT(litShare(hints, Rectangle{0, 0, scrWF32 / 3, scrHF32 / 10}), 0.005) << "hints";
}

}  // namespace
}  // namespace game
