// The hero's update: attack cool-downs and buttons, the belt, burning and poison, speed, the vine
// rescue, walking and facing, pushing, visited rooms.
#include "tests/game/combat_fixture.h"

namespace game {
namespace {

using cfix::CombatTest;

class HeroUpdate : public CombatTest {};

TEST_F(HeroUpdate, CooldownTableByFirstRuleThatHolds) {
    struct Case {
        std::int32_t pistol;
        std::int64_t special;
        std::int32_t canes;
        std::int32_t expect;
    };
    const Case cases[] = {
        {1, 0, 0, 6},  {1, 7, 12, 6}, {0, 7, 10, 7}, {0, 7, 0, 7},   {0, 0, 5, 12}, {0, 0, 6, 10}, {0, 0, 7, 8},
        {0, 0, 8, 7},  {0, 0, 9, 6},  {0, 0, 10, 6}, {0, 0, 11, 5},  {0, 0, 12, 5}, {0, 0, 4, 20}, {0, 0, 0, 20},
    };
    cfix::mouse(MOUSE_BUTTON_LEFT, true);
    for (const Case &c : cases) {
        pl.atkT = 0;
        projPL.clear();
        pistolT = c.pistol;
        candycanenum = c.canes;
        pl.wp1 = weap[0];
        pl.wp1.spec2 = c.special;
        tick();
        EXPECT_EQ(pl.atkT, c.expect) << "pistol " << c.pistol << " special " << c.special << " canes " << c.canes;
        EXPECT_EQ(projPL.size(), 1u);
        EXPECT_EQ(pl.aninum, 5);  // the attack pose, facing right
    }
}

TEST_F(HeroUpdate, HeldButtonsChooseTheSlotAndRefireWhenTheCooldownEnds) {
    // slot 1 holds the knife, slot 2 the duck
    struct Case {
        int mouseButton;   // -1 none
        int padButton;     // -1 none
        bool second;       // also hold the other slot's mouse button
        const char *fired;
    };
    const Case cases[] = {
        {MOUSE_BUTTON_LEFT, -1, false, "kitchen knife"},
        {MOUSE_BUTTON_RIGHT, -1, false, "rubber duck"},
        {MOUSE_BUTTON_LEFT, -1, true, "rubber duck"},  // both held: slot 2 wins
        {-1, GAMEPAD_BUTTON_RIGHT_TRIGGER_2, false, "kitchen knife"},
        {-1, GAMEPAD_BUTTON_LEFT_TRIGGER_2, false, "rubber duck"},
    };
    for (const Case &c : cases) {
        cfix::release();
        projPL.clear();
        pl.atkT = 0;
        if (c.mouseButton >= 0) rltest::SetMouseButtonDown(c.mouseButton, true);
        if (c.second) rltest::SetMouseButtonDown(MOUSE_BUTTON_RIGHT, true);
        if (c.padButton >= 0) rltest::SetGamepadButtonDown(c.padButton, true);
        rltest::PollInputNow();
        tick();
        ASSERT_EQ(projPL.size(), 1u) << c.fired;
        EXPECT_EQ(projPL[0].nm, c.fired);
    }
    // Both held, then the right one let go: slot 1 fires when the cool-down is back at 0.
    cfix::release();
    projPL.clear();
    pl.atkT = 0;
    candycanenum = 0;
    cfix::mouse(MOUSE_BUTTON_LEFT, true);
    cfix::mouse(MOUSE_BUTTON_RIGHT, true);
    tick();
    cfix::mouse(MOUSE_BUTTON_RIGHT, false);
    for (int f = 0; f < 19; f++) tick();
    EXPECT_EQ(projPL.size(), 1u);  // 19 frames of the 20-frame cool-down: nothing yet
    tick();
    ASSERT_EQ(projPL.size(), 2u);
    EXPECT_EQ(projPL[1].nm, "kitchen knife");
    EXPECT_EQ(atkCNT.x, pl.cnt.x);
    EXPECT_EQ(atkV2.x, cursorV2cam.x);
}

TEST_F(HeroUpdate, QuickBarChestSlotsAndFrostStopTheAttack) {
    cfix::mouse(MOUSE_BUTTON_LEFT, true);
    inquick = true;
    tick();
    EXPECT_TRUE(projPL.empty());
    EXPECT_EQ(pl.atkT, 0);
    inquick = false;
    inchestslot = true;
    cfix::key(KEY_D, true);
    const float x0 = pl.cnt.x;
    tick();
    EXPECT_TRUE(projPL.empty());
    EXPECT_EQ(pl.atkT, 0);
    EXPECT_GT(pl.cnt.x, x0);  // he still walks
    inchestslot = false;

    // Frozen: no attack, no step, no turn; his timers and poison still run.
    pl.freezeT = 3;
    pl.poisonT = fps + 1;
    pl.direc = false;
    pl.aninum = 0;
    cfix::aimScreen(0, 360);  // cursor to his left
    const float x1 = pl.cnt.x;
    tick();
    EXPECT_TRUE(projPL.empty());
    EXPECT_EQ(pl.cnt.x, x1);
    EXPECT_FALSE(pl.direc);
    EXPECT_EQ(pl.aninum, 0);
    EXPECT_EQ(pl.freezeT, 2);
    ASSERT_GE(msg.size(), 2u);
    EXPECT_EQ(msg[msg.size() - 2].txt, "poisoned...");  // ticked at 60
    EXPECT_EQ(msg.back().txt, "-1 dmg");
}

TEST_F(HeroUpdate, EmptySlotStillCoolsDownAndCountsTowardsTheBelt) {
    pl.wp2 = xweap{};
    beltnum = 1;
    cfix::mouse(MOUSE_BUTTON_RIGHT, true);
    tick();
    EXPECT_TRUE(projPL.empty());
    EXPECT_EQ(pl.atkT, 20);
    EXPECT_EQ(beltAtk, 1);
    EXPECT_EQ(pl.aninum, 5);
}

TEST_F(HeroUpdate, BeltWhipsAtItsTargetAndASecondBeltNeverSilencesIt) {
    cfix::mouse(MOUSE_BUTTON_LEFT, true);
    beltnum = 1;
    auto attackOnce = [&] {
        pl.atkT = 0;
        tick();
    };
    for (int k = 1; k <= 9; k++) attackOnce();
    EXPECT_TRUE(fx.empty());
    EXPECT_EQ(beltAtk, 9);
    attackOnce();  // the 10th attack with one belt
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].nm, "belt");
    EXPECT_EQ(beltAtk, 0);
    const Rectangle r = fx[0].rec;
    EXPECT_FLOAT_EQ(r.x, pl.rec.x - 96);
    EXPECT_FLOAT_EQ(r.y, pl.rec.y - 96);
    EXPECT_FLOAT_EQ(r.width, pl.rec.width + 192);
    EXPECT_TRUE(anm.size() > 94 && r.width > 0 && fx[0].img.x == anm[94].rec.x);

    // Nine counted with one belt, then a second belt: the target drops to 9, the count goes on
    // to 10, and the whip still comes.
    fx.clear();
    for (int k = 1; k <= 9; k++) attackOnce();
    beltnum = 2;
    attackOnce();
    EXPECT_EQ(fx.size(), 1u);
    EXPECT_EQ(beltAtk, 0);
}

// The frames (by the new burnT) on which each message came.
std::vector<std::pair<std::int32_t, std::string>> runTimer(std::int32_t &t, int framesToRun, void (*tick)()) {
    std::vector<std::pair<std::int32_t, std::string>> seen;
    for (int f = 0; f < framesToRun; f++) {
        const std::size_t before = msg.size();
        tick();
        for (std::size_t k = before; k < msg.size(); k++) seen.push_back({t, msg[k].txt});
    }
    return seen;
}

TEST_F(HeroUpdate, BurningTicksAt120And60And0AndWaterPutsItOut) {
    pl.burnT = 3 * fps;
    const auto seen = runTimer(pl.burnT, 181, [] { upplayer(); });
    // Each tick is a damage tick: the hero's window after one is a second, so none is missed.
    const std::vector<std::pair<std::int32_t, std::string>> want = {
        {120, "burning..."}, {120, "-1 dmg"}, {60, "burning..."},          {60, "-1 dmg"},
        {1, "flames extinguished"}, {0, "burning..."}, {0, "-1 dmg"}, {0, "flames extinguished"}};
    EXPECT_EQ(seen, want);

    msg.clear();
    pl.burnT = 3 * fps;
    pl.dampT = 50;
    upplayer();
    EXPECT_EQ(pl.burnT, 0);
    for (const xmsg &m : msg) EXPECT_NE(m.txt, "burning...");
}

TEST_F(HeroUpdate, PoisonTicksAt120And60OnlyAndResistanceEndsIt) {
    pl.poisonT = 3 * fps;
    const auto seen = runTimer(pl.poisonT, 181, [] { upplayer(); });
    const std::vector<std::pair<std::int32_t, std::string>> want = {
        {120, "poisoned..."}, {120, "-1 dmg"}, {60, "poisoned..."}, {60, "-1 dmg"}};
    EXPECT_EQ(seen, want);

    msg.clear();
    pl.poisonT = 100;
    pl.resPoisT = 10;
    upplayer();
    EXPECT_EQ(pl.poisonT, 0);
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_EQ(msg[0].txt, "resist poison saves poisoning");
}

TEST_F(HeroUpdate, SpeedTable) {
    struct Case {
        std::int32_t damp, slug, soda;
        float spd2, spd;
        std::int32_t dampAfter;
    };
    const Case cases[] = {
        {30, 0, 0, 7, 5, 29},   // wet: slower, drying
        {0, 5, 0, 7, 9, 0},     // slug boon
        {0, 5, 5, 10, 12, 0},   // both boons, capped at spdmax
        {0, 5, 0, 11, 13, 0},   // one boon alone is not capped
        {0, 0, 5, 7, 8, 0},     // soda
        {30, 5, 5, 7, 7, 30},   // wet with boons: base speed, the wet timer waits
        {30, 0, 5, 7, 7, 30},
        {0, 0, 0, 7, 7, 0},
    };
    for (const Case &c : cases) {
        pl.dampT = c.damp;
        slugT = c.slug;
        sodaT = c.soda;
        pl.spd2 = c.spd2;
        upplayer();
        EXPECT_FLOAT_EQ(pl.spd, c.spd) << c.damp << " " << c.slug << " " << c.soda << " " << c.spd2;
        EXPECT_EQ(pl.dampT, c.dampAfter);
    }
    // The wet messages: "-2 speed" on a whole second, "dry again" when the timer leaves 2.
    msg.clear();
    slugT = sodaT = 0;
    pl.dampT = fps;
    upplayer();
    pl.dampT = 2;
    upplayer();
    ASSERT_EQ(msg.size(), 2u);
    EXPECT_EQ(msg[0].txt, "-2 speed");
    EXPECT_EQ(msg[1].txt, "dry again");
}

TEST_F(HeroUpdate, VineRescueGoesUpAcrossAndDownThenHeals) {
    inRec = Rectangle{cnt.x - 928, cnt.y - 496, 1856, 992};
    cfix::placeHero(cnt.x + 300, cnt.y + 200);
    pl.hp = 1;
    vineon = true;
    cfix::mouse(MOUSE_BUTTON_LEFT, true);  // no input acts during the rescue
    cfix::key(KEY_D, true);
    float lastY = pl.cnt.y;
    bool sawTop = false;
    int f = 0;
    for (; f < 1000 && vineon; f++) {
        tick();
        if (vineon && !vineon2) {
            EXPECT_LT(pl.cnt.y, lastY);
            EXPECT_EQ(pl.cnt.x, cnt.x + 300);
        } else if (vineon) {
            if (!sawTop) {
            EXPECT_LE(pl.cnt.y, inRec.y);
        }
            sawTop = true;
            EXPECT_EQ(pl.cnt.x, cnt.x);
        }
        lastY = pl.cnt.y;
    }
    EXPECT_TRUE(sawTop);
    EXPECT_FALSE(vineon);
    EXPECT_FALSE(vineon2);
    EXPECT_GE(pl.cnt.y, cnt.y);
    EXPECT_LT(pl.cnt.y, cnt.y + pl.spd);
    EXPECT_EQ(pl.hp, 3);
    EXPECT_EQ(pl.hpT, 2 * fps);
    EXPECT_TRUE(projPL.empty());
    EXPECT_EQ(pl.cnt.x, cnt.x);
}

TEST_F(HeroUpdate, WalksWithKeysArrowsAndStickAndFacesTheCursor) {
    struct Case {
        int key;    // -1: the stick
        int axis;
        float value;
        float dx, dy;
        std::int64_t aninum;  // with the cursor to his right
    };
    const Case cases[] = {
        {KEY_W, 0, 0, 0, -1, 4},     {KEY_UP, 0, 0, 0, -1, 4},     {KEY_S, 0, 0, 0, 1, 2},
        {KEY_DOWN, 0, 0, 0, 1, 2},   {KEY_A, 0, 0, -1, 0, 3},      {KEY_LEFT, 0, 0, -1, 0, 3},
        {KEY_D, 0, 0, 1, 0, 2},      {KEY_RIGHT, 0, 0, 1, 0, 2},   {-1, GAMEPAD_AXIS_LEFT_Y, -0.8f, 0, -1, 4},
        {-1, GAMEPAD_AXIS_LEFT_Y, 0.8f, 0, 1, 2}, {-1, GAMEPAD_AXIS_LEFT_X, -0.8f, -1, 0, 3},
        {-1, GAMEPAD_AXIS_LEFT_X, 0.8f, 1, 0, 2},
    };
    for (const Case &c : cases) {
        cfix::release();
        cfix::placeHero(64, 200);
        cfix::aimScreen(1000, 360);
        pl.direc = false;
        if (c.key >= 0) rltest::SetKeyDown(c.key, true);
        else rltest::SetGamepadAxis(c.axis, c.value);
        rltest::PollInputNow();
        tick();
        EXPECT_FLOAT_EQ(pl.cnt.x, 64 + c.dx * 7) << c.key << " axis " << c.axis;
        EXPECT_FLOAT_EQ(pl.cnt.y, 200 + c.dy * 7) << c.key << " axis " << c.axis;
        EXPECT_EQ(pl.aninum, c.aninum) << c.key << " axis " << c.axis;
    }
    // Standing: he faces the cursor's side of the screen, and an equal x keeps his facing.
    cfix::release();
    cfix::placeHero(64, 200);
    cfix::aimScreen(100, 360);
    tick();
    EXPECT_TRUE(pl.direc);
    EXPECT_EQ(pl.aninum, 1);
    cfix::aimScreen(640, 360);  // exactly on him
    tick();
    EXPECT_TRUE(pl.direc);
    cfix::aimScreen(700, 100);
    tick();
    EXPECT_FALSE(pl.direc);
    EXPECT_EQ(pl.aninum, 0);
}

TEST_F(HeroUpdate, WallsStopHimAndACratePushShowsThePushPose) {
    // against the left wall of room A: the step is refused, the pose still changes
    cfix::placeHero(12, 200);
    cfix::key(KEY_A, true);
    tick();
    EXPECT_FLOAT_EQ(pl.cnt.x, 12);
    EXPECT_TRUE(pl.direc);
    cfix::release();
    // just left of the crate at x 128..160, y 128..160: pushing it right
    cfix::placeHero(128 - 8 - 1, 144);
    cfix::aimScreen(1000, 360);
    cfix::key(KEY_D, true);
    tick();
    EXPECT_FLOAT_EQ(pl.cnt.x, 119);  // refused
    EXPECT_EQ(qfix::L().etc[0].moveT, 2);
    EXPECT_EQ(pl.aninum, 7);
    EXPECT_EQ(pl.pushT, fps / 4 - 1);
}

TEST_F(HeroUpdate, MarksTheRoomsHeStandsInExceptOnSpecialLevels) {
    qfix::L().inf[0].vis = false;
    qfix::L().inf[1].vis = false;
    cfix::placeHero(320, 128);  // in the doorway across rooms A and B
    tick();
    EXPECT_TRUE(qfix::L().inf[0].vis);
    EXPECT_TRUE(qfix::L().inf[1].vis);
    EXPECT_EQ(plroom, 1);

    for (bool *flag : {&bosson, &treasureroom}) {
        qfix::L().inf[0].vis = qfix::L().inf[1].vis = false;
        plroom = 7;
        *flag = true;
        tick();
        *flag = false;
        EXPECT_FALSE(qfix::L().inf[0].vis);
        EXPECT_FALSE(qfix::L().inf[1].vis);
        EXPECT_EQ(plroom, 7);
    }
}

TEST_F(HeroUpdate, NothingHappensInTheCamp) {
    baseon = true;
    pl.burnT = 61;
    pl.atkT = 5;
    cfix::mouse(MOUSE_BUTTON_LEFT, true);
    tick();
    EXPECT_EQ(pl.burnT, 61);
    EXPECT_EQ(pl.atkT, 5);
}

}  // namespace
}  // namespace game
