// The weapon shed and the apothecary in a real window at the display's size, with a row and a
// recipe hovered and a message showing, captured to out/camp_buildings/ for looking at.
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

class CampBuildingsCapture : public ::testing::Test {
protected:
    void TearDown() override {
        rltest::ReleaseAllInput();
        weaponshedon = apothercaryon = baseon = storeunlocked = false;
        storetxT = storetxT2 = storetxT3 = 0;
        seams::stop();
    }
    static void hover(Vector2 p) {
        const Vector2 q = GetWorldToScreen2D(p, camStrucs);
        // The window's own call: it moves the real pointer too, which would otherwise win.
        SetMousePosition(static_cast<int>(q.x), static_cast<int>(q.y));
    }
    static std::string capture(const std::string &name) {
        return glhelp::captureframe("out/camp_buildings/" + std::to_string(scrH) + "_" + name + ".png");
    }
    // The panel as it lies on the screen.
    static Rectangle panel() {
        const Vector2 a = GetWorldToScreen2D(Vector2{storeRec.x, 0}, camStrucs);
        const Vector2 z = GetWorldToScreen2D(Vector2{storeRec.x + storeRec.width, 900}, camStrucs);
        return Rectangle{a.x, a.y < 0 ? 0 : a.y, z.x - a.x, z.y - (a.y < 0 ? 0 : a.y)};
    }
};

TEST_F(CampBuildingsCapture, ShedAndApothecary) {
    if (!glhelp::haveDisplay()) GTEST_SKIP() << "needs a display";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    seams::start(0, 0, false, 31);  // the display's size; run under a 1280x720 display for the small one
    ASSERT_TRUE(IsWindowReady());
    baseon = true;
    game::pause = true;
    storeunlocked = true;
    for (const char *nm : {"weapon shed", "apothecary"}) {
        const std::size_t i = static_cast<std::size_t>(campobj(nm));
        base.unlock[i] = true;
        base.lev[i] = 2;
    }
    // Three weapons, the first with both specials; some of every ore, the inventory holding more.
    pl.wp1 = weap[1];
    pl.wp1.level = 6;
    pl.wp1.spec1 = 3;
    pl.wp1.spec2 = 8;
    pl.wp2 = weap[4];
    pl.wp2.level = 2;
    pl.weaps.assign(1, weap[7]);
    storeItm.assign(90, xitm{});
    const char *stocked[] = {"lead", "bronze", "silver", "gold", "platinum", "amethyst mushroom", "zircon mushroom",
                             "topaz mushroom", "rubelite mushroom", "jade mushroom", "larimar mushroom",
                             "scroll paper", "scroll ink"};
    for (std::size_t k = 0; k < 13; k++) storeItm[k] = glhelp::catalogitem(stocked[k], static_cast<std::int64_t>(5 + 7 * k));

    weaponshedon = true;
    selnumWeap = 1;
    makebgpix();
    hover(Vector2{cnt.x, 3 * b4 + tx6 + 20 + 60 + 10});  // the second row
    for (int i = 0; i < 20; i++) frame();
    storetxT2 = 60;
    const std::string shed = capture("1_shed");
    EXPECT_GT(glhelp::litShare(shed, panel()), 0.8);

    weaponshedon = false;
    apothercaryon = true;
    makePotionList();
    makeScrollList();
    apothTxt = "created hp potion quarter";
    storetxT = 60;
    hover(Vector2{cnt.x - 572 + 2 * 120 + 48, 224 + 120 + 48});  // the 12th potion
    for (int i = 0; i < 20; i++) frame();
    const std::string apoth = capture("2_apothecary");
    EXPECT_GT(glhelp::litShare(apoth, panel()), 0.8);
}

}  // namespace
}  // namespace game
