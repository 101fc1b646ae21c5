// The character screen in a real window at the display's size, with a full inventory and four
// backpack weapons, its item menu at a chest, the weapon menu and both info panels, captured to
// out/charscreen/ for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <algorithm>

#include "platform/rltest.h"
#include "screens/charscreen.h"
#include "shell/game.h"
#include "tests/gl/gl_helpers.h"

namespace game {
namespace {

using glhelp::haveDisplay;
using glhelp::litShare;

class CharScreenCapture : public ::testing::Test {
protected:
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        rltest::ReleaseAllInput();
        charscr = baseon = game::pause = inchest = false;
        closemenus();
    }
    static std::string capture(const char *name) {
        return glhelp::captureframe("out/charscreen/" + std::to_string(scrH) + "_" + name + ".png");
    }
    // One frame with the mouse over a point in the menu camera's coordinates, optionally clicking.
    static void at(Vector2 p, int button = -1) {
        const Vector2 q = GetWorldToScreen2D(p, camInven);
        rltest::SetMousePosition(q.x, q.y);
        if (button >= 0) rltest::SetMouseButtonDown(button, true);
        frame();
        if (button >= 0) rltest::SetMouseButtonDown(button, false);
        for (int i = 0; i < fps / 3; i++) frame();  // past the click cool-down
    }
    static Vector2 cell(int i) {
        return Vector2{optionsRec.x + 14 + 68.0f * static_cast<float>(i % 9) + 32, 104 + 68.0f * static_cast<float>(i / 9) + 32};
    }
    static Vector2 menurow(int k) {
        return Vector2{inMenuRec.x + 20, static_cast<float>(static_cast<int>(inMenuRec.y) + 10 + 34 * k + 17)};
    }
};

TEST_F(CharScreenCapture, FullInventoryMenusAndInfoPanels) {
    if (!haveDisplay()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(glhelp::startwindow());
    intro = false;
    game::pause = false;
    frame();

    // 27 slots of different items, some stacked; four backpack weapons, two with specials.
    pl.invn.assign(27, xitm{});
    for (std::size_t i = 0; i < pl.invn.size(); i++) {
        pl.invn[i] = itmlist[(i * 5) % itmlist.size()];
        pl.invn[i].numof = i % 4 == 0 ? static_cast<std::int64_t>(i) + 2 : 1;
    }
    pl.weaps = {weap[1], weap[4], weap[7], weap[10]};
    pl.weaps[0].spec1 = 3;
    pl.weaps[0].spec2 = 9;
    pl.weaps[0].level = 6;
    pl.weaps[2].spec1 = 1;
    stats.crit = 3;
    if (!levels[0].chst.empty()) inchest = true;  // the "> chest" row

    charscr = true;
    game::pause = true;
    at(cell(10));
    const std::string full = capture("1_full");
    // The panel's corners under the menu camera, on the screen.
    const Vector2 tl = GetWorldToScreen2D(Vector2{optionsRec.x, 0}, camInven);
    const Vector2 br = GetWorldToScreen2D(Vector2{optionsRec.x + optionsRec.width, 880}, camInven);
    EXPECT_GT(litShare(full, Rectangle{tl.x, tl.y < 0 ? 0 : tl.y, br.x - tl.x, br.y - (tl.y < 0 ? 0 : tl.y)}), 0.5);

    at(cell(12), MOUSE_BUTTON_RIGHT);
    ASSERT_TRUE(inMenuOn);
    at(menurow(0));
    capture("2_item_menu");
    const std::vector<std::string> rows = itemmenurows(pl.invn[12], atchest());
    const int info = static_cast<int>(std::find(rows.begin(), rows.end(), "info") - rows.begin());
    at(menurow(info), MOUSE_BUTTON_LEFT);
    ASSERT_TRUE(invenInfo);
    at(cell(12));
    capture("3_item_info");
    at(cell(12), MOUSE_BUTTON_RIGHT);  // closes the panel
    EXPECT_FALSE(invenInfo);

    const Vector2 back{optionsRec.x + 14 + 32, 324 + 32};
    at(back, MOUSE_BUTTON_RIGHT);
    ASSERT_TRUE(inWeapMenuOn);
    at(menurow(1));
    capture("4_weapon_menu");
    at(menurow(2), MOUSE_BUTTON_LEFT);
    ASSERT_TRUE(invenInfo && weapInfon);
    capture("5_weapon_info");
}

}  // namespace
}  // namespace game
