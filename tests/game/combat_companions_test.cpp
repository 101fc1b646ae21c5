// The two companions: their volleys on their frames (the rolling one first on its 179th frame in
// a level, the bat every 419), no firing in the camp, the steering toward a distant hero, the
// rolling companion's turn away from a wall, and the bat bounded by the rooms alone.
#include <gtest/gtest.h>

#include "tests/game/combat_hits_fixture.h"

namespace game {
namespace {

class CombatCompanions : public hfix::HitTest {
protected:
    Keep<xenm, xenm, bool, bool, Rectangle, xbas> keepComp_{rollocomp, batcomp, rollo, batty, screenBordRec, base};

    void SetUp() override {
        hfix::HitTest::SetUp();
        // Both in the open middle of room A, the hero beside them.
        rollocomp = xenm{};
        rollocomp.spd = 4;
        rollocomp.rec = Rectangle{150 - b / 4, 180 - b / 4, b / 2, b / 2};
        rollocomp.cnt = Vector2{150, 180};
        rollocomp.dirX = 0;
        rollocomp.dirY = 0;
        rollocomp.atkT = 3 * fps;  // as a level build leaves it
        batcomp = xenm{};
        batcomp.spd = 2;
        batcomp.rec = Rectangle{150 - b / 2, 180 - b / 2, b, b};
        batcomp.cnt = Vector2{150, 180};
        batcomp.moveChangeT = 3 * fps;
        batcomp.atkT = 7 * fps;
        cfix::placeHero(160, 180);
        frames = 1;
    }
    static int shots(const char *nm) {
        int n = 0;
        for (const xweap &p : projPL) n += p.nm == nm ? 1 : 0;
        return n;
    }
};

TEST_F(CombatCompanions, VolleysOnTheirFrames) {
    struct Case {
        void (*update)();
        xenm *c;
        const char *nm;
        int first;   // frame in level mode of the first volley
        int period;  // frames between volleys
        std::int64_t dmg;
        float dirs[4][3];
    };
    const Case cases[] = {
        {uprollo, &rollocomp, "rolloProj", 179, 179, 1, {{5, 5, 0}, {-5, 5, 0}, {5, -5, 0}, {-5, -5, 0}}},
        {upbatty, &batcomp, "battyProj", 419, 419, 2, {{0, -3, -90}, {0, 3, 90}, {-3, 0, 180}, {3, 0, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nm);
        projPL.clear();
        for (int f = 1; f < c.first; f++) {
            c.update();
            ASSERT_EQ(projPL.size(), 0u) << f;
        }
        const Vector2 at = c.c->cnt;  // where it stood as the frame began
        c.update();
        ASSERT_EQ(projPL.size(), 4u);
        for (std::size_t k = 0; k < 4; k++) {
            const xweap &s = projPL[k];
            EXPECT_EQ(s.nm, c.nm);
            EXPECT_EQ(s.dmg, c.dmg);
            EXPECT_FLOAT_EQ(s.dirX, c.dirs[k][0]);
            EXPECT_FLOAT_EQ(s.dirY, c.dirs[k][1]);
            EXPECT_FLOAT_EQ(s.ro, c.dirs[k][2]);
            EXPECT_FLOAT_EQ(s.rec.width, b);
            EXPECT_FLOAT_EQ(s.rec.x + b / 2, at.x);
            EXPECT_EQ(s.bounce, 0);
        }
        for (int f = 1; f < c.period; f++) c.update();
        EXPECT_EQ(projPL.size(), 4u);
        c.update();
        EXPECT_EQ(projPL.size(), 8u);
    }
}

TEST_F(CombatCompanions, NoFiringInTheCampAndTheCountResumes) {
    rollocomp.atkT = 2;
    batcomp.atkT = 2;
    baseon = true;
    screenBordRec = Rectangle{0, 0, 320, 256};
    base = xbas{};
    for (int f = 0; f < 50; f++) {
        uprollo();
        upbatty();
    }
    EXPECT_TRUE(projPL.empty());
    EXPECT_EQ(rollocomp.atkT, 2);
    EXPECT_EQ(batcomp.atkT, 2);
    baseon = false;
    uprollo();
    upbatty();
    EXPECT_EQ(shots("rolloProj"), 4);
    EXPECT_EQ(shots("battyProj"), 4);
}

TEST_F(CombatCompanions, SteeringBeyondFiveBlocksOnFramesOfThirty) {
    struct Case {
        float dx;           // hero's distance to the right
        std::int64_t frame;
        bool steered;
    };
    for (const Case c : {Case{160, 30, false}, Case{161, 30, true}, Case{161, 31, false}, Case{-161, 60, true}}) {
        rollocomp.dirX = 0;  // standing, so the move does not change the distance
        rollocomp.dirY = 0;
        rollocomp.cnt = Vector2{150, 180};
        rollocomp.rec = Rectangle{150 - b / 4, 180 - b / 4, b / 2, b / 2};
        rollocomp.atkT = 100;
        frames = c.frame;
        pl.cnt = Vector2{150 + c.dx, 180};
        uprollo();
        const float want = c.dx > 0 ? 4.0f : -4.0f;
        EXPECT_FLOAT_EQ(rollocomp.dirX, c.steered ? want : 0.0f) << c.dx << " " << c.frame;
        EXPECT_FLOAT_EQ(rollocomp.dirY, 0);  // the vertical distance is within reach
    }
}

TEST_F(CombatCompanions, TheRollingCompanionTurnsAwayFromAWall) {
    for (int round = 0; round < 50; round++) {
        // Against the right wall of room B, stepping (3, -2) into it.
        rollocomp.cnt = Vector2{640 - b / 4 - 1, 128};
        rollocomp.rec = Rectangle{rollocomp.cnt.x - b / 4, rollocomp.cnt.y - b / 4, b / 2, b / 2};
        rollocomp.dirX = 3;
        rollocomp.dirY = -2;
        rollocomp.atkT = 100;
        frames = 1;
        const Rectangle before = rollocomp.rec;
        uprollo();
        EXPECT_FLOAT_EQ(rollocomp.rec.x, before.x);  // it does not move as it turns
        EXPECT_TRUE(rollocomp.dirX >= -4 && rollocomp.dirX < 4);
        EXPECT_TRUE(getabs(rollocomp.dirX) >= 1 && getabs(rollocomp.dirY) >= 1);
        EXPECT_TRUE(getabs(rollocomp.dirX) > 4.0f / 3 || getabs(rollocomp.dirY) > 4.0f / 3);
        EXPECT_TRUE(rollocomp.lr == !(rollocomp.dirX > 0));
    }
    // A free step is taken whole, with no delta.
    rollocomp.cnt = Vector2{150, 180};
    rollocomp.rec = Rectangle{150 - b / 4, 180 - b / 4, b / 2, b / 2};
    rollocomp.dirX = 3;
    rollocomp.dirY = -2;
    delta = 0.5f;
    uprollo();
    EXPECT_FLOAT_EQ(rollocomp.cnt.x, 153);
    EXPECT_FLOAT_EQ(rollocomp.cnt.y, 178);
    delta = 0;
}

TEST_F(CombatCompanions, TheBatFliesOverWallsButStaysInTheRooms) {
    // Across the wall between rooms A and B: walls do not stop it.
    batcomp.cnt = Vector2{318, 40};
    batcomp.rec = Rectangle{318 - b / 2, 40 - b / 2, b, b};
    batcomp.dirX = 1.5f;
    batcomp.dirY = 0.5f;
    batcomp.moveChangeT = 100;
    batcomp.atkT = 100;
    upbatty();
    EXPECT_FLOAT_EQ(batcomp.cnt.x, 319.5f);
    EXPECT_FLOAT_EQ(batcomp.cnt.y, 40.5f);
    // A step out of every room is refused and a fresh one drawn.
    for (int round = 0; round < 20; round++) {
        batcomp.cnt = Vector2{1, 40};
        batcomp.rec = Rectangle{1 - b / 2, 40 - b / 2, b, b};
        batcomp.dirX = -1.5f;
        batcomp.dirY = 0;
        upbatty();
        EXPECT_FLOAT_EQ(batcomp.cnt.x, 1);
        EXPECT_TRUE(batcomp.dirX >= -2 && batcomp.dirX < 2 && batcomp.dirY >= -2 && batcomp.dirY < 2);
    }
    // The wander timer: a new course of 1 to 3 seconds once it runs out.
    batcomp.moveChangeT = 0;
    batcomp.cnt = Vector2{150, 180};
    upbatty();
    EXPECT_TRUE(batcomp.moveChangeT == 60 || batcomp.moveChangeT == 120 || batcomp.moveChangeT == 180);
}

// The update pass moves the companions while the world runs, and in the camp even while paused.
TEST_F(CombatCompanions, PausedInALevelMovingInTheCamp) {
    rollo = batty = true;
    const bool wasPause = game::pause;
    rollocomp.dirX = 2;
    rollocomp.dirY = 1;
    game::pause = true;
    baseon = false;
    const Vector2 at = rollocomp.cnt;
    up();
    EXPECT_FLOAT_EQ(rollocomp.cnt.x, at.x);
    baseon = true;
    screenBordRec = Rectangle{0, 0, 320, 256};
    base = xbas{};
    up();
    EXPECT_FLOAT_EQ(rollocomp.cnt.x, at.x + 2);
    game::pause = wasPause;
    baseon = false;
}

}  // namespace
}  // namespace game
