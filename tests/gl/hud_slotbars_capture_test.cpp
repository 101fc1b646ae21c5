// The quick-slot, weapon-slot and artifact bars in a real window: mid-fight on a level, then over
// the character screen, with hover texts shown, at the display's size (run under an X server of
// 1280x720 to see the smallest class). Frames are captured to out/hudbars_<height>_*.png for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rltest.h"
#include "tests/gl/gl_helpers.h"
#include "tests/seams/seams.h"

namespace game {
namespace {


// The hero's kit: stacks in the quick slots (one cooling down), two weapons with specials, a
// backpack, and enough artifacts to open a second column, some spent.
void kit() {
    pl.quik = {glhelp::catalogitem("hp potion full", 3), glhelp::catalogitem("watch", 1),
               glhelp::catalogitem("garlic", 12), xitm{}};
    pl.quik[1].coolT = 40 * fps;
    pl.wp1 = weap[1];
    pl.wp1.spec1 = 2;
    pl.wp1.spec2 = 4;
    pl.wp2 = weap[3];
    pl.wp2.spec2 = 1;
    pl.weaps.assign(2, xweap{});
    pl.art.clear();
    const char *arts[] = {"ring of vine", "medikit", "brain",  "eyeball", "garlic",     "dice",     "mirror",
                          "drill",        "tesla coil", "sunglasses", "broccoli", "cleaver", "dumbbell",
                          "ring of twin", "toxic sludge", "tenderiser", "basketball", "toilet paper",
                          "bottle of death", "sneakers", "gas can", "bear trap"};
    for (const char *a : arts) pl.art.push_back(glhelp::catalogitem(a, 1));
    pl.art[1].off = true;
    pl.art[4].numof = 3;
}

std::string capture(const std::string &name, int frames, Vector2 mouse) {
    SetMousePosition(static_cast<int>(mouse.x), static_cast<int>(mouse.y));
    glhelp::runframes(frames);
    return glhelp::captureframe("out/hudbars_" + std::to_string(scrH) + "_" + name + ".png");
}

TEST(HudBarsCapture, BarsMidFightAndOnTheCharacterScreen) {
    if (!glhelp::haveDisplay()) GTEST_SKIP() << "no display";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    {
        seams::start(0, 0, false, 2929);
        ASSERT_TRUE(IsWindowReady());
        seams::buildlevel(3);
        seams::addenemykinds(Vector2{pl.cnt.x + b4, pl.cnt.y});
        pl.hp = pl.hpmax = 60;
        kit();
        const SlotBarSize z = slotbarsize();
        const float qy = scrHF32 - z.s / 4 - z.s;
        const Vector2 quick1{z.s / 4 + (z.s + z.g) + z.s / 2, qy + z.s / 2};
        const float d = z.s + z.g, x0 = scrWF32 - 2 * d - z.s / 4;
        const Vector2 hand1{x0 + z.s / 2, qy + z.s / 2};

        // Mid-fight: the cooling watch hovered (its top text), then an artifact of the first
        // column whose row goes on in the second.
        const std::string fight = capture("1_fight_quick", 20, quick1);
        EXPECT_GT(glhelp::litShare(fight, Rectangle{z.s / 4, qy, 3 * d, z.s}), 0.3) << "the quick bar";
        EXPECT_GT(glhelp::litShare(fight, Rectangle{x0, qy, 2 * d - z.g, z.s}), 0.3) << "the weapon bar";
        const float w = xxl ? b3 : xl ? 1.5f * b : b;
        capture("2_fight_artifact", 2, Vector2{w / 4 + w / 2, w / 4 + w / 2});

        // The character screen: the quick bar's two lines, a hand's label, the swap button.
        charscr = true;
        game::pause = true;
        const std::string scr = capture("3_char_quick", 2, quick1);
        EXPECT_GT(glhelp::litShare(scr, Rectangle{z.s / 4, qy - 3 * static_cast<float>(z.t) - 10, scrWF32 / 4,
                                                  2 * static_cast<float>(z.t)}),
                  0.01)
            << "the hint and the name above the bar";
        capture("4_char_hand", 2, hand1);
        capture("5_char_swap", 2, Vector2{x0 - d + z.s / 2, qy + z.s / 2});
        charscr = false;
        game::pause = false;
        seams::stop();
    }
}

}  // namespace
}  // namespace game
