// The hero, the companions and the boss in the world pass: what is drawn where, with which
// tint, and how their strips move on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/rltest.h"
#include "tests/game/keep.h"
#include "tests/seams/seams.h"

using namespace game;
using rltest::DrawRecord;

namespace {

// Matches all four rectangle fields by exact float equality, so any rounding difference in a
// computed box makes a draw record fail to match.
bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }
// Compares all four channels, alpha included, so a faded white is not equal to WHITE.
bool sameCol(Color a, Color c) { return a.r == c.r && a.g == c.g && a.b == c.b && a.a == c.a; }

// Each test starts the seams on a 1920x1080 screen with a freshly built fixture. TearDown switches
// off the global flags and zeroes the timers the tests set, so one test's boss, companion or
// mirror state does not carry into the next.
class WorldHero : public ::testing::Test {
protected:
    void SetUp() override {
        seams::start(1920, 1080, true, 4161);
        seams::buildfixture();
    }
    void TearDown() override {
        // Closes any recording that a failed assertion left open, before the seams shut down.
        rltest::StopDrawRecording();
        seams::stop();
        bosson = rollo = batty = mirror = vineon = false;
        reviveT = teleportT = inflictT = turtleT = 0;
    }

    // Runs the callback between starting and stopping the recording and returns the draws it made,
    // in call order.
    template <class F>
    static std::vector<DrawRecord> record(F draw) {
        rltest::StartDrawRecording();
        draw();
        return rltest::StopDrawRecording();
    }
    // The hero's drawn box is his rectangle grown by b/4 in each dimension and shifted left by b/8
    // and up by b/5, so the growth is not centred vertically. With b = 40 and rec {100,200,40,40}
    // it is {95,192,50,50}.
    static Rectangle box() {
        return Rectangle{pl.rec.x - b / 8, pl.rec.y - b / 5, pl.rec.width + b / 4, pl.rec.height + b / 4};
    }
    // The tint of the hero's body: the draw over his box with his current frame.
    static Color bodytint(const std::vector<DrawRecord> &rs, Rectangle frame) {
        Color c{};
        int n = 0;
        for (const DrawRecord &r : rs)
            if (same(r.dest, box()) && same(r.source, frame)) {
                c = r.tint;
                n++;
            }
        // Exactly one draw must match, so a missing or doubled body draw fails here. If none
        // matches, the returned colour is all zero.
        EXPECT_EQ(n, 1);
        return c;
    }
    // Takes a snapshot of every strip's x, used to tell whether a draw stepped any strip.
    static std::vector<float> stripxs() {
        std::vector<float> xs;
        for (const xanim &a : pl.anim) xs.push_back(a.rec.x);
        return xs;
    }
};

// Each case rebuilds the fixture so that every strip starts from its built position, then makes
// one drawhero call at the given frame count. Frame 7 moves only the first two strips, 3 moves the
// other seven, 21 moves all nine and 10 moves none; strips 1, 3, 6 and 8 step backwards.
TEST_F(WorldHero, StripsStepByTheirPacesShownOrNot) {
    ASSERT_EQ(pl.anim.size(), 9u);
    struct Case {
        std::int64_t frame;
        std::vector<int> moved;  // -1 back, +1 forward, 0 still, per strip
    };
    const Case cases[] = {
        {7, {1, -1, 0, 0, 0, 0, 0, 0, 0}},
        {3, {0, 0, 1, -1, 1, 1, -1, 1, -1}},
        {21, {1, -1, 1, -1, 1, 1, -1, 1, -1}},
        {10, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frame);
        seams::buildfixture();
        frames = c.frame;
        const std::vector<float> before = stripxs();
        drawhero();
        // Each strip must move by exactly one 32-pixel cell times its sign, and the index is
        // streamed so that a failure names the strip.
        for (std::size_t k = 0; k < 9; k++) EXPECT_FLOAT_EQ(pl.anim[k].rec.x - before[k], 32.0f * c.moved[k]) << k;
    }
    // A left strip that passes its last cell comes back to its first.
    pl.anim[1].rec.x = pl.anim[1].X - 3 * 32;
    // Frame 7 steps strip 1 once more, which would put it four cells left of X; the expectation is
    // that it wraps back to X.
    frames = 7;
    drawhero();
    EXPECT_FLOAT_EQ(pl.anim[1].rec.x, pl.anim[1].X);
}

// Frame 21 would step every strip, so unchanged strip positions show that both revival and
// teleport skip stepping. Revival draws one sprite, frame anm[85], over the raw rectangle grown by
// b4 and shifted by b2. Teleport alone draws one sprite faded to 0.7 over the rectangle grown by b
// on each side.
TEST_F(WorldHero, RevivalBeatsTeleportAndHidesTheHero) {
    frames = 21;
    reviveT = 5;
    teleportT = 5;
    const std::vector<float> before = stripxs();
    const Rectangle reviveFrame = anm[85].rec;
    std::vector<DrawRecord> rs = record([] { drawhero(); });
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_TRUE(same(rs[0].source, reviveFrame));
    EXPECT_TRUE(same(rs[0].dest, Rectangle{pl.rec.x - b2, pl.rec.y - b2, pl.rec.width + b4, pl.rec.height + b4}));
    EXPECT_EQ(stripxs(), before);

    reviveT = 0;
    rs = record([] { drawhero(); });
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_TRUE(same(rs[0].dest, Rectangle{pl.rec.x - b, pl.rec.y - b, pl.rec.width + b2, pl.rec.height + b2}));
    EXPECT_TRUE(sameCol(rs[0].tint, Fade(WHITE, 0.7f)));
    EXPECT_EQ(stripxs(), before);
}

TEST_F(WorldHero, BodyTintByTheFirstStateThatHolds) {
    frames = 1;  // no strip steps: the frame read is the one drawn
    // The cases overlap, so the first state in priority order decides the tint: burning outranks
    // poison, poison outranks protection, and protection outranks wet and invisible.
    struct Case {
        const char *what;
        std::int32_t burnT, poisonT, hpT, dampT, invisT;
    };
    const Case cases[] = {
        {"burning and poisoned: orange", 5, 5, 5, 0, 0}, {"poisoned and protected: lime", 0, 5, 5, 0, 0},
        {"protected: flicker", 0, 0, 5, 5, 5},           {"wet: cyan", 0, 0, 0, 5, 0},
        {"invisible: faint white", 0, 0, 0, 0, 5},       {"nothing: white", 0, 0, 0, 0, 0},
    };
    for (std::size_t k = 0; k < std::size(cases); k++) {
        const Case &c = cases[k];
        SCOPED_TRACE(c.what);
        pl.burnT = c.burnT;
        pl.poisonT = c.poisonT;
        pl.hpT = c.hpT;
        pl.dampT = c.dampT;
        pl.invisT = c.invisT;
        // The frame is read before drawing, which is valid only because frame 1 steps no strip.
        const Rectangle frame = pl.anim[static_cast<std::size_t>(pl.aninum)].rec;
        // Over a few frames, to see which tints are drawn afresh.
        std::vector<Color> tints;
        // frames stays at 1 across the six calls, so any variation between the tints comes from
        // the draw itself and not from the frame count.
        for (int i = 0; i < 6; i++) tints.push_back(bodytint(record([] { drawhero(); }), frame));
        bool varies = false;
        for (const Color &t : tints) varies = varies || !sameCol(t, tints[0]);
        // The switch is on the case index, so the order of the table must stay in line with these
        // branches.
        switch (k) {
            case 0:
                // Orange here means full red and alpha with blue under 50, and it must change
                // between draws.
                for (const Color &t : tints) EXPECT_TRUE(t.r == 255 && t.a == 255 && t.b < 50);
                EXPECT_TRUE(varies);
                break;
            case 1:
                for (const Color &t : tints) EXPECT_TRUE(sameCol(t, LIME));
                break;
            case 2: EXPECT_TRUE(varies); break;
            case 3:
                // Wet means blue above red on every draw, with the tint changing between draws.
                for (const Color &t : tints) EXPECT_LT(t.r, t.b);
                EXPECT_TRUE(varies);
                break;
            case 4:
                // Invisible keeps alpha between 51 and 102, that is 0.2 to 0.4 of 255.
                for (const Color &t : tints) EXPECT_TRUE(t.r == 255 && t.a >= 51 && t.a <= 102) << int(t.a);
                break;
            default:
                for (const Color &t : tints) EXPECT_TRUE(sameCol(t, WHITE));
        }
    }
}

// Every overlay is turned on at once, so both the positions and the relative order of the draws
// are checked in one recording.
TEST_F(WorldHero, OverlaysFlamesBubblesIceAndTheMirrorTwin) {
    frames = 1;
    pl.burnT = pl.poisonT = pl.freezeT = 5;
    pl.armorT = 5;
    turtleT = 5;
    inflictT = 5;
    mirror = true;
    pl.direc = false;  // facing right: the twin stands half a box to the left
    pl.aninum = 2;
    const Rectangle bx = box();
    const std::vector<DrawRecord> rs = record([] { drawhero(); });
    // Returns the index of the first draw whose source equals src, or -1 if there is none.
    auto find = [&rs](Rectangle src) {
        for (std::size_t i = 0; i < rs.size(); i++)
            if (same(rs[i].source, src)) return static_cast<int>(i);
        return -1;
    };
    const int inflict = find(anm[84].rec), turtle = find(anm[75].rec), flames = find(anm[3].rec),
              bubbles = find(anm[174].rec), twin = find(pl.anim[3].rec), ice = find(etc[149]);
    ASSERT_TRUE(inflict >= 0 && turtle >= 0 && flames >= 0 && bubbles >= 0 && twin >= 0 && ice >= 0);
    // The check is on the draw right after the inflict frame: the box grown by b on each side and
    // raised by a further be5.
    EXPECT_TRUE(same(rs[inflict + 1].dest, Rectangle{bx.x - b, bx.y - b - be5, bx.width + b2, bx.height + b2}));
    // The flames are half the box in size, centred one pixel left of the hero's centre x, and
    // raised by half the box height less 7.
    EXPECT_TRUE(same(rs[flames].dest, Rectangle{pl.cnt.x - bx.width / 4 - 1, bx.y - bx.height / 2 + 7, bx.width / 2,
                                                bx.height / 2}));
    EXPECT_TRUE(same(rs[twin].dest, Rectangle{bx.x - bx.width / 2, bx.y, bx.width, bx.height}));
    EXPECT_TRUE(sameCol(rs[twin].tint, Fade(WHITE, 0.2f)));
    // Drawing order: inflict, shell and shield before him; flames, bubbles and twin before the body; ice last.
    const int body = rs.size() >= 3 ? static_cast<int>(rs.size()) - 3 : -1;
    EXPECT_TRUE(same(rs[body].dest, bx));
    EXPECT_TRUE(inflict < turtle && turtle < flames && flames < bubbles && bubbles < twin && twin < body && body < ice);
    // The first ice draw must be second to last; the draw after it is the shaken second block.
    EXPECT_EQ(rs.size() - 1, static_cast<std::size_t>(ice) + 1);  // the shaken second ice block
}

// 9, 10 and 11 lie past the nine strips, -1 lies below them and 1000 far beyond. Each must fall
// back to strip 0 and still draw the body at full alpha, with mirror on so that the twin's lookup
// runs too.
TEST_F(WorldHero, NoMotionRunsPastTheStripsHeWasBuiltWith) {
    for (std::int64_t n : {9, 10, 11, -1, 1000}) {
        SCOPED_TRACE(n);
        pl.aninum = n;
        mirror = true;
        frames = 1;
        const std::vector<DrawRecord> rs = record([] { drawhero(); });
        // bodytint also asserts that exactly one body draw uses strip 0's frame.
        EXPECT_EQ(bodytint(rs, pl.anim[0].rec).a, 255);  // standing right stands in
    }
}

TEST_F(WorldHero, TheVineRisesToTheTopOfTheWorld) {
    vineon = true;
    struct Case {
        float crecY;
        std::size_t squares;
    };
    // The counts fit one vine square per b/2 of height above the first b/2, with any part of a
    // square rounding up: 2b gives (2b - b/2)/(b/2) = 3, and half a pixel more gives 4.
    for (const Case c : {Case{b / 2, 0}, Case{b / 2 + 1, 1}, Case{b * 2, 3}, Case{b * 2 + 0.5f, 4}}) {
        SCOPED_TRACE(c.crecY);
        pl.crec.y = c.crecY;
        std::size_t n = 0;
        for (const DrawRecord &r : record([] { drawhero(); }))
            if (same(r.source, etc[128])) {
                n++;
                // Every square sits at the same x, 5b/16 left of the hero's centre, and none is
                // placed at or above the top edge.
                EXPECT_FLOAT_EQ(r.dest.x, pl.cnt.x - 5 * b / 16);
                EXPECT_GT(r.dest.y, 0);
            }
        EXPECT_EQ(n, c.squares);
    }
}

// Frame 21 would step all strips, so unchanged strips show that a game-over draw skips stepping,
// while the bat companion is still drawn.
TEST_F(WorldHero, ADeadHeroIsNotDrawnButTheBatIs) {
    pl.gameover = true;
    frames = 21;
    const std::vector<float> before = stripxs();
    const std::vector<DrawRecord> rs = record([] { drawcam(); });
    for (const DrawRecord &r : rs) EXPECT_FALSE(same(r.dest, box()));
    bool bat = false;
    for (const DrawRecord &r : rs) bat = bat || same(r.dest, batcomp.rec);
    EXPECT_TRUE(bat);
    EXPECT_EQ(stripxs(), before);
}

TEST_F(WorldHero, CompanionsTurnOnTheFirstEvenFrame) {
    // The rolling companion moving left while its frame is still on the right strip.
    rollocomp.lr = true;
    // The frame starts on the third cell of the right strip anm[153] while the companion moves
    // left.
    rollocomp.img.x = anm[153].X + 2 * anm[153].W;
    frames = 3;
    drawrollo();
    EXPECT_FLOAT_EQ(rollocomp.img.x, anm[153].X + 2 * anm[153].W);  // odd frame: no step
    frames = 4;
    drawrollo();
    // On the first even frame the left-moving companion jumps to the start of the left strip
    // instead of stepping within the right one.
    EXPECT_FLOAT_EQ(rollocomp.img.x, anm[154].X);  // lands on the left strip's first frame
    frames = 6;
    drawrollo();
    // From there, each even frame steps one cell width to the left.
    EXPECT_FLOAT_EQ(rollocomp.img.x, anm[154].X - anm[154].W);

    // frames is still 6: a right-facing bat whose frame sits on strip 142 snaps to the start of
    // strip 141.
    batcomp.lr = false;
    batcomp.img.x = anm[142].X;
    drawbatty();
    EXPECT_FLOAT_EQ(batcomp.img.x, anm[141].X);
}

TEST_F(WorldHero, TheRollingTrailLiesAgainstItsMotion) {
    // Moving right and down, so each trail copy must lie up and to the left of the one before it.
    rollocomp.dirX = 3;
    rollocomp.dirY = 2;
    const Rectangle r0 = rollocomp.rec;
    const std::vector<DrawRecord> rs = record([] { drawrollo(); });
    ASSERT_EQ(rs.size(), 6u);  // shadow, four copies, itself
    EXPECT_TRUE(same(rs[0].dest, shrec(r0, 5)));
    Rectangle prev = r0;
    const float fades[4] = {0.2f, 0.15f, 0.1f, 0.05f};
    for (int k = 0; k < 4; k++) {
        const Rectangle c = rs[1 + k].dest;
        EXPECT_LT(c.x + c.width / 2, prev.x + prev.width / 2);  // behind: up and left
        EXPECT_LT(c.y + c.height / 2, prev.y + prev.height / 2);
        // Each copy is seven eighths the width of the previous one, and their alphas fade from 0.2
        // down to 0.05.
        EXPECT_FLOAT_EQ(c.width, prev.width * 7 / 8);
        EXPECT_EQ(rs[1 + k].tint.a, Fade(WHITE, fades[k]).a);
        prev = c;
    }
    EXPECT_TRUE(same(rs[5].dest, r0));
}

TEST_F(WorldHero, TheBossByKind) {
    Keep keep(bossATK, bossIDL, bossWALKL, bossWALKR, bossnum, boss);
    // Fake textures with distinct ids, so each draw's texture id shows which boss texture was
    // bound.
    bossIDL = Texture2D{9001, 256, 256, 1, 7};
    bossATK = Texture2D{9002, 256, 256, 1, 7};
    bossWALKR = Texture2D{9003, 256, 256, 1, 7};
    bossWALKL = Texture2D{9004, 256, 256, 1, 7};
    boss.hpT = 0;
    const Rectangle r = boss.rec;
    struct Case {
        std::int64_t kind, state;
        unsigned tex;
        float shadow;
    };
    // Kind 1 binds a separate texture for each state from 0 to 3, while the other kinds draw from
    // imgs; kinds 5 and 7 cast their shadow 17 pixels off and the rest 7.
    const Case cases[] = {{1, 0, 9001, 7}, {1, 1, 9002, 7}, {1, 2, 9003, 7}, {1, 3, 9004, 7}, {2, 0, imgs.id, 7},
                          {5, 0, imgs.id, 17}, {7, 0, imgs.id, 17}, {8, 0, imgs.id, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.state);
        bossnum = c.kind;
        boss.state = c.state;
        const std::vector<DrawRecord> rs = record([] { drawboss(); });
        ASSERT_EQ(rs.size(), 2u);
        EXPECT_EQ(rs[0].texture, c.tex);
        EXPECT_EQ(rs[1].texture, c.tex);
        // The shadow is drawn first, shifted left and down by the case's offset and tinted with
        // shcol, then the boss itself in white.
        EXPECT_TRUE(same(rs[0].dest, Rectangle{r.x - c.shadow, r.y + c.shadow, r.width, r.height}));
        EXPECT_TRUE(sameCol(rs[0].tint, shcol()));
        EXPECT_TRUE(same(rs[1].dest, r) && sameCol(rs[1].tint, WHITE));
    }

    // The ninth kind standing still: its trail shrinks about its own centre, no shadow.
    bossnum = 9;
    boss.dirX = boss.dirY = 0;
    std::vector<DrawRecord> rs = record([] { drawboss(); });
    ASSERT_EQ(rs.size(), 5u);
    float w = r.width;
    for (int k = 0; k < 4; k++) {
        // Each copy loses an eighth of the previous width, giving 7/8 then 49/64 of the original,
        // and so on, all kept centred on the boss.
        w -= w / 8;
        EXPECT_FLOAT_EQ(rs[k].dest.width, w);
        EXPECT_NEAR(rs[k].dest.x + rs[k].dest.width / 2, r.x + r.width / 2, 1e-3);
        EXPECT_NEAR(rs[k].dest.y + rs[k].dest.height / 2, r.y + r.height / 2, 1e-3);
    }

    // A hit flashes it in a fresh colour and alpha each frame.
    boss.hpT = 10;
    bossnum = 2;
    bool varies = false;
    const Color first = record([] { drawboss(); })[1].tint;
    for (int i = 0; i < 5; i++) {
        const Color t = record([] { drawboss(); })[1].tint;
        // Alpha stays between 127 and 179, that is about 0.5 to 0.7 of 255.
        EXPECT_TRUE(t.a >= 127 && t.a <= 179) << int(t.a);
        varies = varies || !sameCol(t, first);
    }
    EXPECT_TRUE(varies);

    // Killed, or on a normal level: not drawn.
    boss.hpT = 0;
    // Switching off the first enemy of level zero counts as killed here; it is restored before
    // bosson is cleared for the normal-level case.
    levels[0].enm[0].off = true;
    EXPECT_TRUE(record([] { drawboss(); }).empty());
    levels[0].enm[0].off = false;
    bosson = false;
    EXPECT_TRUE(record([] { drawboss(); }).empty());
}

}  // namespace
