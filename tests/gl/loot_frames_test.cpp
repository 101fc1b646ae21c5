// A crate breaking into loot and the hero picking it up, in real frames of a real level in a real
// window, captured to out/loot_*.png for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rltest.h"
#include "tests/game/keep.h"
#include "tests/gl/gl_helpers.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

class LootFrames : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    void TearDown() override {
        rltest::ReleaseAllInput();
        seams::stop();
    }

    static void heroat(Vector2 p) {
        pl.cnt = p;
        upplayerrec();
        cams();
    }

    static std::string capture(const std::string &name, int frames) {
        glhelp::runframes(frames);
        return glhelp::captureframe("out/loot_" + name + "_" + std::to_string(scrH) + ".png");
    }

    Keep<std::vector<xitm>, std::int64_t, xstats> keep_{crateitm, garlicnum, stats};

    static std::size_t named(const std::string &nm) {
        std::size_t n = 0;
        for (const xitm &it : levels[0].itm)
            if (it.nm == nm && !it.off) n++;
        return n;
    }
};

TEST_F(LootFrames, ACrateBreaksIntoLootAndTheHeroTakesIt) {
    if (!glhelp::haveDisplay()) GTEST_SKIP() << "no display";
    seams::start(0, 0, false, 2727);
    ASSERT_TRUE(IsWindowReady());

    // A loot crate of room 0, a firework crate, beside the hero; luck at 5 for the extra.
    seams::buildlevel(2);
    levels[0].etc.clear();
    levels[0].itm.clear();
    levels[0].enm.clear();  // the picture is about the crate
    heroat(cnt);
    xtile crate{};
    crate.nm = "crate";
    crate.img = etc[1];
    crate.hp = 3;
    crate.solid = true;
    crate.firework = true;
    crate.color = WHITE;
    crate.fade = 1;
    crate.cnt = Vector2{cnt.x + 2 * b, cnt.y + b};
    crate.rec = crate.crec = Rectangle{crate.cnt.x - b / 2, crate.cnt.y - b / 2, b, b};
    levels[0].etc.push_back(crate);
    stats.luk = 5;
    // One pool item, so the picture is known: a soda.
    for (const xitm &c : itmlist)
        if (c.nm == "soda") crateitm.assign(1, c);
    ASSERT_EQ(crateitm.size(), 1u);
    pl.hpT = 0;  // past the level's opening grace, so the hero shows untinted
    capture("crate", 4);

    // Broken: the next world pass leaves the loot, the debris and the fireworks.
    levels[0].etc[0].hp = 0;
    frame();
    ASSERT_GE(named("soda"), 1u);
    std::size_t debris = 0;
    for (const xfx &f : fx)
        if (f.nm == "desCrate") debris++;
    EXPECT_EQ(debris, 1u);
    capture("crate_breaking", 1);
    capture("crate_loot", 60);
    EXPECT_GE(named("soda"), 1u);

    // The hero walks onto the loot and an artifact: the floor empties, the message names them.
    // The soda lands where the crate's scatter throws it, so the garlic goes beside it there.
    Vector2 soda{};
    for (const xitm &it : levels[0].itm)
        if (it.nm == "soda" && !it.off) soda = Vector2{it.rec.x + it.rec.width / 2, it.rec.y + it.rec.height / 2};
    xitm garlic{};
    for (const xitm &c : itmlist)
        if (c.nm == "garlic") garlic = c;
    garlic.rec = Rectangle{soda.x - garlic.rec.width / 2, soda.y, garlic.rec.width, garlic.rec.height};
    levels[0].itm.push_back(garlic);
    const std::size_t sodas = named("soda");
    heroat(Vector2{soda.x, soda.y + b / 4});
    const std::string taken = capture("pickup", 40);
    EXPECT_EQ(named("soda"), sodas - 1) << "the one under him; luck may have thrown a second";
    EXPECT_EQ(named("garlic"), 0u);
    EXPECT_EQ(garlicnum, 1);
    bool sodamsg = false, garlicmsg = false;
    for (const xmsg &m : msg) {
        sodamsg = sodamsg || (m.txt.find("collected") == 0 && m.txt.find("soda") != std::string::npos);
        garlicmsg = garlicmsg || m.txt == "collected artifact garlic";
    }
    EXPECT_TRUE(sodamsg);
    EXPECT_TRUE(garlicmsg);
    EXPECT_GT(glhelp::litShare(taken, Rectangle{0, 0, float(scrW), float(scrH)}), 0.05);
}

}  // namespace
}  // namespace game
