// Every scroll and every spawning item used once by its number key on a real level in a real
// window, and the periodic devices running; frames captured to out/inventory2_*.png for looking
// at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rltest.h"
#include "tests/gl/gl_helpers.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

class UseFrames : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        seams::start(0, 0, false, 2606);
        ASSERT_TRUE(IsWindowReady());
    }
    void TearDown() override {
        seams::stop();
        baseon = false;
        throwingknifenum = beartrapnum = 0;
        toxic = false;
    }

    // A fresh level 1 with the hero at its centre, full of mana, the item in quick slot 0.
    static void ready(const std::string &nm) {
        seams::buildlevel(1);
        for (std::int32_t *t : {&beetrootT, &honeycombT, &quailT, &eggsT, &teleportT, &intangibleT})
            *t = 0;
        telBase = telCntr = false;
        baseon = false;
        pause = false;
        stats.int_ = 3;
        pl.mana = pl.manamax = 9;
        pl.quik[0] = xitm{};
        for (const xitm &c : itmlist)
            if (c.nm == nm) pl.quik[0] = c;
        pl.quik[0].numof = 1;
    }

    // Key 1 pressed and let go: the item in quick slot 0 is used on the next frame.
    static void press1() {
        rltest::SetKeyDown(KEY_ONE, true);
        frame();
        rltest::SetKeyDown(KEY_ONE, false);
        frame();
    }

    static std::string capture(const std::string &name, int after) {
        glhelp::runframes(after);
        return glhelp::captureframe("out/inventory2_" + name + ".png");
    }
};

TEST_F(UseFrames, EveryScrollOnce) {
    const char *scrolls[] = {"scroll of poison gas", "scroll of frogs",    "scroll of intangibility",
                             "scroll of detection",  "scroll of home",     "scroll of beginning",
                             "scroll of inflict",    "scroll of power"};
    for (const char *nm : scrolls) {
        ready(nm);
        ASSERT_EQ(pl.quik[0].nm, nm);
        if (std::string(nm) == "scroll of detection") {
            xitm hidden{};
            for (const xitm &c : itmlist)
                if (c.nm == "bomb") hidden = c;
            hidden.numof = 1;
            hidden.invis = true;
            hidden.rec = Rectangle{pl.cnt.x + b2, pl.cnt.y - b / 2, b, b};
            curLevel()->itm.push_back(hidden);
        }
        if (std::string(nm) == "scroll of beginning") {
            pl.cnt.x += b3;  // so that the jump shows
            upplayerrec();
        }
        const std::int64_t mana = pl.mana;
        press1();
        EXPECT_TRUE(pl.quik[0].nm.empty()) << nm;
        EXPECT_LT(pl.mana, mana) << nm;
        std::string name = std::string(nm).substr(10);
        for (char &c : name)
            if (c == ' ') c = '_';
        capture(name, 12);
        if (std::string(nm) == "scroll of home") {
            capture("home_arrived", 30);
            EXPECT_TRUE(baseon);
        }
        if (std::string(nm) == "scroll of beginning") {
            capture("beginning_arrived", 30);
            EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x);
        }
    }
}

TEST_F(UseFrames, EverySpawningItemOnce) {
    const char *items[] = {"bomb", "ladybug", "popcorn", "beetroot", "honeycomb", "quail egg", "fried eggs"};
    for (const char *nm : items) {
        ready(nm);
        ASSERT_EQ(pl.quik[0].nm, nm);
        press1();
        EXPECT_TRUE(pl.quik[0].nm.empty()) << nm;
        std::string name = nm;
        for (char &c : name)
            if (c == ' ') c = '_';
        capture(name, 12);
        if (name == "bomb") {
            for (xfx &f : fx)
                if (f.nm == "bomb") f.T = 3;  // the fuse cut short: the blast without the wait
            capture("bomb_blast", 4);
        }
        if (name == "honeycomb") capture("honeycomb_swarm", 40);  // each bee has its own way by now
    }
}

TEST_F(UseFrames, DevicesAtWork) {
    ready("bomb");
    throwingknifenum = 8;
    toxic = true;
    beartrapnum = 1;
    landmineT = pyroballT = mrfrisbeeT = icecrystalT = beartrapT = 2;
    frames = fps * 3 * 100 - 3;  // knives and sludge on the third frame
    capture("devices", 8);
    EXPECT_GE(curLevel()->etc.size(), 2u);
}

}  // namespace
}  // namespace game
