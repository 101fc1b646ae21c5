// The save-slot picker, driven directly: hovering, choosing, arming, cancelling and confirming
// a deletion, the keys, and the portal that fills the store room and opens the camp.
#include "tests/game/screens_fixture.h"

namespace game {
namespace {

using sfix::stack;

class Picker : public ::testing::Test {
protected:
    void SetUp() override {
        sfix::screenAt(1920, 1080);
        sfix::freshScreens();
        startScreen = true;
        game::pause = true;
    }
    void TearDown() override { sfix::freshScreens(); }

    // The centre of bar i (0 to 2) on this screen: heading 150 + 100, gap 32, bars 96 high.
    static Vector2 bar(int i) { return Vector2{cnt.x, 150.0f + 100.0f + 32.0f + i * (96.0f + 32.0f) + 48.0f}; }

    // One frame of the picker with the cursor at p and the given clicks latched.
    static void frame(Vector2 p, bool left = false, bool right = false) {
        frames += 1;
        cursorV2 = p;
        inpL = left;
        inpR = right;
        drawStartScreen();
        inpL = inpR = false;
    }

    // Frames with the cursor off the bars until the camp opens; the number of frames it took.
    static int untilCamp() {
        int n = 0;
        while (startScreen && n < 1000) {
            frame(Vector2{0, 0});
            n++;
        }
        return n;
    }

    sfix::TempCwd cwd_;
};

TEST_F(Picker, HoverMovesTheHighlightAndKeysWrap) {
    frame(bar(2));
    EXPECT_EQ(savenum, 2);
    frame(bar(0));
    EXPECT_EQ(savenum, 0);

    struct Case {
        int key;
        std::int64_t from, to;
    };
    const Case cases[] = {{KEY_UP, 0, 2}, {KEY_W, 1, 0}, {KEY_DOWN, 2, 0}, {KEY_S, 0, 1}};
    for (const Case &c : cases) {
        savenum = c.from;
        rltest::SetKeyDown(c.key, true);
        rltest::PollInputNow();
        frame(Vector2{0, 0});
        rltest::SetKeyDown(c.key, false);
        rltest::PollInputNow();
        EXPECT_EQ(savenum, c.to) << c.key;
    }
    // A key moves the highlight only until the cursor resting on a bar takes it back.
    savenum = 1;
    rltest::SetKeyDown(KEY_DOWN, true);
    rltest::PollInputNow();
    frame(bar(1));
    rltest::SetKeyDown(KEY_DOWN, false);
    rltest::PollInputNow();
    EXPECT_EQ(savenum, 2);
    frame(bar(1));
    EXPECT_EQ(savenum, 1);
}

TEST_F(Picker, DeletionIsArmedCancelledAndConfirmedByClicks) {
    sfix::writeFile("save/2s.ave", "43,5,");
    sfix::writeFile("save/3s.ave", "2,1,");
    readsaves();
    ASSERT_TRUE(save2 && save3 && !save1);

    // Right click on an empty slot: nothing.
    frame(bar(0), false, true);
    EXPECT_FALSE(delsave);

    // Armed on slot 2; a left click on another bar only cancels.
    frame(bar(1), false, true);
    EXPECT_TRUE(delsave);
    EXPECT_EQ(delsaveNum, 2);
    frame(bar(0), true);
    EXPECT_FALSE(delsave);
    EXPECT_EQ(delsaveNum, 0);
    EXPECT_EQ(selSave, 0);

    // Armed again; a right click on an empty slot leaves it armed, one on any saved slot cancels.
    frame(bar(1), false, true);
    frame(bar(0), false, true);
    EXPECT_TRUE(delsave);
    EXPECT_EQ(delsaveNum, 2);
    frame(bar(2), false, true);
    EXPECT_FALSE(delsave);
    EXPECT_EQ(delsaveNum, 0);

    // Armed and confirmed on its own bar: the file is erased and the slot reads empty.
    frame(bar(1), false, true);
    frame(bar(1), true);
    EXPECT_FALSE(delsave);
    EXPECT_FALSE(save2);
    EXPECT_EQ(selSave, 0);
    EXPECT_EQ(sfix::readFile("save/2s.ave"), "777777777");
    readsaves();
    EXPECT_FALSE(save2);
    EXPECT_TRUE(save3);
}

TEST_F(Picker, ChosenSaveFillsTheStoreRoomAndOpensTheCamp) {
    save2 = true;
    savestore2 = {stack(43, 10), stack(2, 3)};
    base.nm = {"well", "store room"};
    base.unlock = {true, false};

    frame(bar(1), true);
    EXPECT_EQ(selSave, 2);
    EXPECT_TRUE(startScreen);
    const int n = untilCamp();
    // The portal shows one cell every third frame, then the camp opens.
    EXPECT_GE(n, 3 * static_cast<int>(anm[204].frames) - 3);
    EXPECT_FALSE(startScreen);
    EXPECT_TRUE(baseon);
    EXPECT_EQ(currentSave, 2);
    EXPECT_EQ(selSave, 0);
    EXPECT_EQ(savenum, 0);
    EXPECT_EQ(currentMusic, musiccamp);
    EXPECT_TRUE(storeunlocked);
    EXPECT_TRUE(base.unlock[1]);
    EXPECT_EQ(storeItm[0].nm, "scrap");
    EXPECT_EQ(storeItm[0].numof, 10);
    EXPECT_EQ(storeItm[1].nm, "hp potion quarter");
    EXPECT_EQ(storeItm[1].numof, 3);
    EXPECT_TRUE(storeItm[2].nm.empty());
    EXPECT_EQ(introAnim.x, anm[204].X);
}

TEST_F(Picker, EmptySlotStartsANewGameAndAZeroByteSaveUnlocksAnEmptyStoreRoom) {
    frame(bar(2), true);
    untilCamp();
    EXPECT_EQ(currentSave, 3);
    EXPECT_TRUE(baseon);
    EXPECT_FALSE(storeunlocked);

    sfix::freshScreens();
    startScreen = true;
    sfix::writeFile("save/1s.ave", "");
    readsaves();
    ASSERT_TRUE(save1);
    frame(bar(0), true);
    untilCamp();
    EXPECT_EQ(currentSave, 1);
    EXPECT_TRUE(storeunlocked);
    for (const xitm &it : storeItm) EXPECT_TRUE(it.nm.empty());

    // A list longer than the store room fills its 90 slots.
    sfix::freshScreens();
    startScreen = true;
    save1 = true;
    savestore1.assign(95, stack(43, 1));
    frame(bar(0), true);
    untilCamp();
    EXPECT_EQ(storeItm.size(), 90u);
    for (const xitm &it : storeItm) EXPECT_EQ(it.nm, "scrap");
}

TEST_F(Picker, BarsTakeNoInputWhileThePortalRuns) {
    sfix::writeFile("save/1s.ave", "43,10,");
    sfix::writeFile("save/2s.ave", "2,3,");
    readsaves();
    frame(bar(0), true);
    ASSERT_EQ(selSave, 1);

    // Under the black cover: an armed-and-confirmed deletion of the slot being loaded, and a
    // click choosing another slot, both do nothing.
    frame(bar(0), false, true);
    frame(bar(0), true);
    frame(bar(1), true);
    EXPECT_FALSE(delsave);
    EXPECT_EQ(selSave, 1);
    EXPECT_EQ(sfix::readFile("save/1s.ave"), "43,10,");

    untilCamp();
    EXPECT_EQ(currentSave, 1);
    EXPECT_EQ(storeItm[0].nm, "scrap");
    EXPECT_EQ(storeItm[0].numof, 10);
}

}  // namespace
}  // namespace game
