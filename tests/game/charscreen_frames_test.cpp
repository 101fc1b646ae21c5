// The character screen through real headless frames: Tab opens it over a paused level, injected
// mouse clicks act on its cells and menus, and Tab closes it with every menu.
#include <gtest/gtest.h>

#include "platform/rltest.h"
#include "shell/game.h"
#include "tests/game/atlas_helpers.h"

namespace game {
namespace {

void calm() {
    rltest::ReleaseAllInput();
    rltest::SetGamepadConnected(false);
    rltest::SetFixedFrameTime(1.0f / 60.0f);
    options = exit = credits = intro = startScreen = endgame = gameover = helpon = charscr = false;
    baseon = exiting = false;
    pause = false;
    levNumDis = 0;
    bosson = bosslevon = treasureroom = storeunlocked = false;
    closemenus();
    fx.clear();
    msg.clear();
}

class CharScreenFrames : public ::testing::Test {
protected:
    void SetUp() override {
        calm();
        emptyAtlasTables();
        rltest::SetHeadless(true);
        rltest::SetScreenSize(1280, 720);
        seedRandom(29);
        startup();
        intro = false;
        pause = false;
        run(2);
    }
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        calm();
    }
    static void run(int n) {
        for (int i = 0; i < n; i++) frame();
    }
    static void tab() {
        rltest::SetKeyDown(KEY_TAB, true);
        frame();
        rltest::SetKeyDown(KEY_TAB, false);
        run(2);
    }
    // A click of the button at p, in the menu camera's coordinates: seen by the poll at the end of
    // the first frame, latched by the input step of the second, acted on by the third.
    static void click(Vector2 p, int button) {
        const Vector2 q = GetWorldToScreen2D(p, camInven);
        rltest::SetMousePosition(q.x, q.y);
        rltest::SetMouseButtonDown(button, true);
        frame();
        rltest::SetMouseButtonDown(button, false);
        run(2);
    }
    static Vector2 cell(int i) {
        return Vector2{optionsRec.x + 14 + 68.0f * static_cast<float>(i % 9) + 32, 104 + 68.0f * static_cast<float>(i / 9) + 32};
    }
};

TEST_F(CharScreenFrames, TabClicksAndTabAgain) {
    pl.invn[0] = itmlist[2];  // "hp potion quarter"
    pl.invn[0].numof = 2;
    pl.invn[1] = itmlist[43];  // scrap
    pl.invn[1].numof = 3;
    for (xitm &q : pl.quik) q = xitm{};
    tab();
    ASSERT_TRUE(charscr);
    ASSERT_TRUE(pause);

    click(cell(0), MOUSE_BUTTON_LEFT);
    EXPECT_EQ(pl.quik[0].nm, itmlist[2].nm);
    EXPECT_EQ(pl.quik[0].numof, 2);
    EXPECT_EQ(pl.invn[0].nm, "");

    run(fps / 4);
    click(cell(1), MOUSE_BUTTON_RIGHT);
    EXPECT_TRUE(inMenuOn);
    EXPECT_EQ(inMenuItm, 1);

    tab();
    EXPECT_FALSE(charscr || pause || inMenuOn);
    tab();  // opened again: no menu left over
    EXPECT_TRUE(charscr);
    EXPECT_FALSE(inMenuOn || inWeapMenuOn || invenInfo);
}

}  // namespace
}  // namespace game
