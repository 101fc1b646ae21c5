// The quick slots through real frames, headless: keys 1 to 4 and the d-pad use them, except on
// the screens that exclude them, and the slot tick runs every frame, its cool-downs only while
// the world runs.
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
    currentMusic = musicNumPrev = 0;
    musicon = false;
    fx.clear();
    msg.clear();
}

class InventoryFrames : public ::testing::Test {
protected:
    void SetUp() override {
        calm();
        emptyAtlasTables();
        rltest::SetHeadless(true);
        rltest::SetScreenSize(1920, 1080);
        seedRandom(25);
        startup();
        intro = false;
        pause = false;
        for (xitm &q : pl.quik) {
            q = xitm{};
            q.nm = "scrap";  // an item without a case: each use takes one, silently
            q.numof = 5;
        }
    }
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        pl.gameover = false;
        calm();
    }
    static void run(int n) {
        for (int i = 0; i < n; i++) frame();
    }
    // Pressed, then released two frames later: used once at most.
    static void tap(bool pad, int i) {
        static constexpr int keys[4] = {KEY_ONE, KEY_TWO, KEY_THREE, KEY_FOUR};
        static constexpr int dpad[4] = {GAMEPAD_BUTTON_LEFT_FACE_UP, GAMEPAD_BUTTON_LEFT_FACE_RIGHT,
                                        GAMEPAD_BUTTON_LEFT_FACE_DOWN, GAMEPAD_BUTTON_LEFT_FACE_LEFT};
        if (pad) rltest::SetGamepadButtonDown(dpad[i], true);
        else rltest::SetKeyDown(keys[i], true);
        rltest::PollInputNow();
        run(2);
        rltest::ReleaseAllInput();
        rltest::PollInputNow();
        run(1);
    }
    static std::vector<std::int64_t> counts() {
        std::vector<std::int64_t> out;
        for (const xitm &q : pl.quik) out.push_back(q.numof);
        return out;
    }
};

TEST_F(InventoryFrames, KeysAndDpadUseTheirQuickSlot) {
    rltest::SetGamepadConnected(true);
    for (bool pad : {false, true}) {
        for (int i = 0; i < 4; i++) {
            std::vector<std::int64_t> expect = counts();
            expect[static_cast<std::size_t>(i)] -= 1;
            tap(pad, i);
            EXPECT_EQ(counts(), expect) << (pad ? "d-pad " : "key ") << i;
        }
    }
    // a real item: a healing potion on key 2 heals and is used up
    pl.hp = 3;
    pl.quik[1] = xitm{};
    for (const xitm &c : itmlist)
        if (c.nm == "hp potion half") pl.quik[1] = c;
    tap(false, 1);
    EXPECT_EQ(pl.hp, 6);
    EXPECT_TRUE(pl.quik[1].nm.empty());
    tap(false, 1);  // an empty slot is not used
    EXPECT_EQ(pl.hp, 6);
}

TEST_F(InventoryFrames, NotOnTheScreensThatExcludeThem) {
    rltest::SetGamepadConnected(true);
    struct Row {
        const char *name;
        bool *flag;
        bool keys, dpad;
    };
    const Row rows[] = {
        {"intro", &intro, false, false},     {"startScreen", &startScreen, false, false},
        {"endgame", &endgame, false, false}, {"options", &options, true, false},
        {"baseon", &baseon, true, false},    {"charscr", &charscr, true, true},
    };
    for (const Row &r : rows) {
        *r.flag = true;
        pause = true;
        for (bool pad : {false, true}) {
            const std::vector<std::int64_t> before = counts();
            tap(pad, 2);
            const bool used = pad ? r.dpad : r.keys;
            EXPECT_EQ(counts()[2], before[2] - (used ? 1 : 0)) << r.name << (pad ? " d-pad" : " key");
        }
        *r.flag = false;
        pause = false;
    }
}

TEST_F(InventoryFrames, SlotTickEveryFrameCoolDownsOnlyUnpaused) {
    pl.quik[0].coolT = 100;
    pl.quik[3] = xitm{};
    pl.invn.assign(18, xitm{});
    pl.invn[0].nm = "salt";
    pl.invn[0].coolT = 50;
    run(10);
    EXPECT_EQ(pl.quik[0].coolT, 90);
    EXPECT_EQ(pl.invn[0].coolT, 40);
    EXPECT_EQ(nxQuikNum, 3);
    EXPECT_EQ(nxInvnNum, 1);

    // the character screen pauses the world: the cool-downs wait
    rltest::SetKeyDown(KEY_TAB, true);
    rltest::PollInputNow();
    run(1);
    rltest::ReleaseAllInput();
    rltest::PollInputNow();
    ASSERT_TRUE(charscr);
    ASSERT_TRUE(pause);
    const std::int32_t held = pl.quik[0].coolT;
    run(30);
    EXPECT_EQ(pl.quik[0].coolT, held);

    // a dead hero's slots are not ticked at all
    charscr = false;
    pause = false;
    pl.gameover = true;
    pl.quik[1] = xitm{};
    run(5);
    EXPECT_EQ(pl.quik[0].coolT, held);
    EXPECT_EQ(nxQuikNum, 3);
}

}  // namespace
}  // namespace game
