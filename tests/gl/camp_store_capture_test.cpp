// The book of unlocks and the store room in a real window at the display's size, captured to
// out/camp/ (named by the screen height) for looking at: the book with a hovered item, the store
// room well filled with an item menu open, driven by the injected mouse.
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

class CampStoreCapture : public ::testing::Test {
protected:
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        rltest::ReleaseAllInput();
        intro = startScreen = baseon = exiting = exitcollis = game::pause = false;
        bookon = storeon = false;
        closemenus();
        storeunlocked = false;
        storeItm.assign(90, xitm{});
        currentSave = 0;
        clickT = 0;
    }
    static std::string capture(const char *name) {
        return glhelp::captureframe("out/camp/" + std::to_string(scrH) + "_" + name + ".png");
    }
    // The mouse onto a point under the store room's camera.
    static void pointat(Vector2 p) {
        const Vector2 s = GetWorldToScreen2D(p, camStrucs);
        rltest::SetMousePosition(s.x, s.y);
    }
    static void clickat(Vector2 p, int button) {
        pointat(p);
        glhelp::runframes(1);
        rltest::SetMouseButtonDown(button, true);
        glhelp::runframes(1);
        rltest::SetMouseButtonDown(button, false);
        glhelp::runframes(2);  // latched, read by the update pass, then acted on by the next frame's screen
    }
};

TEST_F(CampStoreCapture, BookAndStoreRoom) {
    if (!haveDisplay()) GTEST_SKIP() << "no display";
    rltest::SetGamepadConnected(false);
    options = exit = credits = startScreen = endgame = gameover = helpon = charscr = false;
    ASSERT_TRUE(glhelp::startwindow());
    intro = false;
    baseon = true;
    game::pause = true;

    // The book: a few more unlocked, xp for some of the rest, the cursor on a locked item.
    for (std::size_t i = 20; i < 40 && i < itmlist.size(); i += 3) itmlist[i].unlok = true;
    pl.xp = 120;
    makebgpix();
    bookon = true;
    const float pitch = (scrHF32 - b2) / 9;
    const float L = scrWF32 / 2 - 7 * pitch;
    glhelp::runframes(3);  // the new window's own pointer events come first
    rltest::SetMousePosition(L + 3 * pitch + pitch / 2, scrHF32 / 2);
    glhelp::runframes(3);
    const std::string book = capture("4_book");
    EXPECT_GT(litShare(book, Rectangle{L, scrHF32 / 4, 14 * pitch, scrHF32 / 2}), 0.3);
    bookon = false;

    // The store room, well filled, with a stored stack's menu open.
    storeunlocked = true;
    for (std::size_t i = 0; i < 75 && i < storeItm.size(); i++) {
        storeItm[i] = itmlist[(i * 7) % itmlist.size()];
        storeItm[i].numof = static_cast<std::int64_t>(i % 5 == 0 ? 1 : i * 3);
    }
    for (std::size_t i = 0; i < 12; i++) {
        pl.invn[i] = itmlist[(i * 11 + 3) % itmlist.size()];
        pl.invn[i].numof = static_cast<std::int64_t>(i + 1);
    }
    pl.quik[0] = itmlist[2];
    pl.quik[0].numof = 3;
    makebgpix();
    storeon = true;
    glhelp::runframes(2);
    const StoreLayout lay = storelayout();
    const Rectangle c = storecellrec(lay.storeY, 22);
    clickat(Vector2{c.x + 20, c.y + 20}, MOUSE_BUTTON_RIGHT);
    ASSERT_TRUE(inMenuOn);
    pointat(Vector2{inMenuRec.x + 20, inMenuRec.y + 10 + tx3 + 4 + 10});  // on "scrap"
    glhelp::runframes(2);
    const std::string store = capture("5_store_menu");
    EXPECT_GT(litShare(store, Rectangle{0, 0, scrWF32, scrHF32 / 2}), 0.5);
    EXPECT_TRUE(inMenuOn);
}

}  // namespace
}  // namespace game
