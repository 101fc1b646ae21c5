// Every family of effects in a real window at 1920x1080, laid out in a grid around the hero in
// the fixture's hall and run a few frames: ground effects, weapon ends and the ring of fire,
// splatters and small bursts, one-shot flashes, timed areas, explosions and the orbiting
// attacks. Captured to out/fx_*.png, for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/rltest.h"
#include "tests/gl/gl_helpers.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

// An index past the end of anm gives an empty rectangle instead of reading out of range, so a
// short table yields an effect with no picture.
Rectangle stripof(std::size_t k) { return k < anm.size() ? anm[k].rec : Rectangle{}; }
// Wraps k by the number of splats, so any k picks one of them; with no splats at all the rectangle
// is empty.
Rectangle splatof(std::size_t k) { return splat.empty() ? Rectangle{} : splat[k % splat.size()]; }

// The k-th place of a grid five wide, four blocks apart, around the hero.
Vector2 slot(int k) {
    // k % 5 - 2 runs -2 to 2 across a row and k / 5 - 1 gives -1, 0, 1 for the three rows; k = 0
    // is two steps left and one up, k = 7 is the hero's own centre, and k = 12 lies straight below
    // him by b4.
    return Vector2{pl.cnt.x + static_cast<float>(k % 5 - 2) * b4, pl.cnt.y + static_cast<float>(k / 5 - 1) * b4};
}

// Builds a square effect w wide centred on slot k, with crec equal to rec, full fade, white tint
// and a timer of three seconds' worth of frames; below is passed true only for the ground family.
xfx at(const char *nm, Rectangle img, int k, float w, bool below = false) {
    xfx f{};
    f.nm = nm;
    f.img = img;
    const Vector2 c = slot(k);
    f.rec = Rectangle{c.x - w / 2, c.y - w / 2, w, w};
    f.crec = f.rec;
    f.cnt = c;
    f.below = below;
    f.fade = 1;
    f.col = WHITE;
    f.T = fps * 3;
    return f;
}

// Each test starts its own window through seams::start and stops it in TearDown, which also zeroes
// every global this test raises.
class WorldFxFrames : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories("out");
    }
    void TearDown() override {
        seams::stop();
        rollo = batty = bosson = false;
        frisbeeT = purplerainT = teslaT = quailT = cloakT = beetrootT = spinnaT2 = 0;
        ninjanum = teanum = 0;
    }
    // A few real frames, then one captured: the share of lit pixels around the hero.
    static double capture(const std::string &name, int frames) {
        // Runs the frames first so each effect has been stepped before the picture is taken.
        for (int i = 0; i < frames; i++) frame();
        const std::string path = "out/fx_" + name + ".png";
        framedraw();
        EXPECT_TRUE(rltest::CaptureScreen(path.c_str()));
        EndDrawing();
        // The box is 600 by 400 centred on the screen, where the camera keeps the hero; on a 1920
        // by 1080 screen it spans x 660 to 1260 and y 340 to 740.
        return glhelp::litShare(path, Rectangle{static_cast<float>(scrW32 / 2 - 300), static_cast<float>(scrH32 / 2 - 200), 600, 400});
    }
};

TEST_F(WorldFxFrames, EveryFamily) {
    if (!glhelp::haveDisplay()) GTEST_SKIP() << "no display";
    seams::start(1920, 1080, false, 4150);
    ASSERT_TRUE(IsWindowReady());
    seams::buildfixture();
    // No boss and no companions, so the hero and the effects are the only lit things that differ
    // from the bare capture.
    bosson = rollo = batty = false;
    levels[0].enm.resize(1);
    levels[0].enm[0].off = true;  // the fixture's boss would stand in the pictures
    // Both projectile lists are emptied so no shot adds to the lit share.
    projEn.clear();
    projPL.clear();

    // name names the capture file and the trace, list is copied into fx whole, and frames is how
    // many frames run before the capture.
    struct Family {
        const char *name;
        std::vector<xfx> list;
        int frames;
    };
    std::vector<Family> families;

    {
        std::vector<xfx> g;
        // The ground family fills slots 0 to 9, the top two rows, all drawn below the hero.
        g.push_back(at("bomb", etc[123], 0, b, true));
        g.push_back(at("chickenEgg", etc[130], 1, b / 2, true));
        g.push_back(at("toxic", splatof(0), 2, b3, true));
        g.push_back(at("hotsoup", splatof(1), 3, b3, true));
        g.push_back(at("icecream", splatof(2), 4, b3, true));
        g.push_back(at("frenchfries", splatof(3), 5, b3, true));
        g.push_back(at("sludgegeyser", stripof(203), 6, b3, true));
        g.push_back(at("flamingoflame", stripof(98), 7, b2, true));
        g.push_back(at("birdegg", etc[153], 8, b2, true));
        g.push_back(at("mrfrisbeenear", stripof(117), 9, b3, true));
        families.push_back({"ground", g, 8});
    }
    {
        const char *ends[] = {"redWeapEnd", "greenWeapEnd", "brownWeapEnd", "blueWeapEnd",
                              "orangeWeapEnd", "greyWeapEnd", "pinkWeapEnd", "yellowWeapEnd"};
        std::vector<xfx> g;
        // k < 4 ? k : k + 1 maps the eight ends to slots 0 to 3 and 5 to 8, leaving slot 4 empty.
        for (int k = 0; k < 8; k++) g.push_back(at(ends[k], stripof(179), k < 4 ? k : k + 1, b2));
        g.push_back(at("ringoffire", stripof(202), 12, b2));
        families.push_back({"weaponends", g, 5});
    }
    {
        std::vector<xfx> g;
        // Spray and debris have no picture of their own; they show only through the 48 circles and
        // 48 rectangles added below.
        xfx spray = at("enm", Rectangle{}, 0, b);
        xfx debris = at("desCrate", Rectangle{}, 1, b);
        for (int k = 0; k < 48; k++) {
            xcirc c{};
            c.cnt = spray.cnt;
            c.rad = rF32(b / 8, b / 2);
            c.col = ranRed();
            c.fd = rF32(0.5f, 0.8f);
            c.dirX = rF32(-b / 2, b / 2);
            c.dirY = rF32(-b / 2, b / 2);
            spray.circs.push_back(c);
            xrec r{};
            r.rec = Rectangle{debris.cnt.x, debris.cnt.y, rF32(3, 8), rF32(3, 8)};
            r.col = ranBrown();
            r.fd = rF32(0.3f, 0.7f);
            r.dirX = rF32(-4, 4);
            r.dirY = rF32(-4, 4);
            debris.recs.push_back(r);
        }
        // The spray lasts fps frames and the debris half that.
        spray.T = fps;
        debris.T = fps / 2;
        g.push_back(spray);
        g.push_back(debris);
        xfx blood = at("plblood", splatof(4), 2, b3);
        blood.col = ranRed();
        blood.fade = 0.8f;
        g.push_back(blood);
        g.push_back(at("thorns", stripof(89), 3, b4));
        g.push_back(at("beartrap", stripof(87), 4, b2));
        g.push_back(at("frogexit", stripof(82), 5, b2));
        g.push_back(at("gascanExplode", stripof(57), 6, b4));
        g.push_back(at("balloonexplode", stripof(57), 9, b4));
        families.push_back({"splatters", g, 4});
    }
    {
        const char *kinds[] = {"icedthfx", "potionfx", "scrollfx", "weaponcrate", "switchfx",
                               "summonitem", "landmineExplod", "fryingShock", "icemanchange"};
        const std::size_t strips[] = {189, 188, 186, 181, 180, 108, 57, 178, 109};
        std::vector<xfx> g;
        // k + 3 for k >= 7 moves the last two kinds from slots 7 and 8 to 10 and 11, so these nine
        // use slots 0 to 6, 10 and 11; the first kind is b7 / 2 wide and the rest b3.
        for (int k = 0; k < 9; k++) g.push_back(at(kinds[k], stripof(strips[k]), k + (k >= 7 ? 3 : 0), k == 0 ? b7 / 2 : b3));
        g.push_back(at("icecrystal", etc[201], 12, b3));
        families.push_back({"oneshots", g, 6});
    }
    {
        std::vector<xfx> g;
        xfx disc = at("frisbee", stripof(93), 0, b3);
        disc.spd = 5;
        disc.dirX = 3;
        disc.dirY = 2;
        g.push_back(disc);
        xfx rain = at("purplerain", stripof(92), 2, b2);
        for (int k = 0; k < 8; k++) {
            // Eight b2 squares scattered within b4 of the rain's centre on each axis.
            const Vector2 c{rain.cnt.x + rF32(-b4, b4), rain.cnt.y + rF32(-b4, b4)};
            rain.recs2.push_back(Rectangle{c.x - b, c.y - b, b2, b2});
        }
        g.push_back(rain);
        g.push_back(at("tesla", stripof(91), 11, b5));
        xfx torn = at("tornado", stripof(90), 9, b3);
        torn.spd = 3;
        torn.dirX = -1.5f;
        torn.dirY = 1;
        g.push_back(torn);
        families.push_back({"timed", g, 6});
    }
    {
        std::vector<xfx> g;
        g.push_back(at("bombExplode", stripof(106), 0, b5));
        g.push_back(at("chickenExplode", stripof(104), 2, b4));
        g.push_back(at("shockwave", stripof(99), 4, b4));
        g.push_back(at("belt", stripof(94), 10, b4));
        g.push_back(at("beetrootExplode", stripof(95), 14, b4));
        xfx sparks = at("cloaksparks", stripof(96), 7, b2);
        for (int k = 0; k < 6; k++) {
            // Each spark has a b2 square in recs2 and a square one third that size in crecs, both
            // on the same centre.
            const Vector2 c{sparks.cnt.x + rF32(-b3, b3), sparks.cnt.y + rF32(-b3, b3)};
            sparks.recs2.push_back(Rectangle{c.x - b, c.y - b, b2, b2});
            sparks.crecs.push_back(Rectangle{c.x - b / 3, c.y - b / 3, b2 / 3, b2 / 3});
        }
        g.push_back(sparks);
        xfx roots = at("beetroot", etc[104], 12, b);
        for (int k = 0; k < 4; k++) {
            // Four landing points b2 apart, from x - 2·b2 to x + b2; each start point in v22 is (k
            // + 2)·b2 above its landing, so k = 0 starts 2·b2 up and k = 3 starts 5·b2 up.
            const Vector2 land{roots.cnt.x + static_cast<float>(k - 2) * b2, roots.cnt.y};
            roots.v2.push_back(land);
            roots.v22.push_back(Vector2{land.x, land.y - static_cast<float>(k + 2) * b2});
            roots.onoff.push_back(false);
            roots.recs2.push_back(Rectangle{land.x - b2, land.y - b2, b4, b4});
        }
        g.push_back(roots);
        families.push_back({"explosions", g, 3});
    }

    // The hall with no effect, to measure each family against.
    fx.clear();
    // The baseline: the same hall and hero with fx empty, after two frames.
    const double bare = capture("none", 2);
    for (Family &f : families) {
        SCOPED_TRACE(f.name);
        // These global timers are set to 1000 anew before every family, and TearDown puts them
        // back to zero.
        frisbeeT = purplerainT = teslaT = quailT = cloakT = beetrootT = 1000;
        fx = f.list;
        const double lit = capture(f.name, f.frames);
        // A family must light at least half a percentage point more of the box than the bare hall,
        // e.g. above 0.125 when bare is 0.12, and must still hold effects after its frames.
        EXPECT_GT(lit, bare + 0.005) << f.name;
        EXPECT_FALSE(fx.empty()) << f.name;
    }

    // The spin, two stars and two cups around the hero.
    fx.clear();
    // fx stays empty here, so only the spin timer, the boss effect strip and the two ninja and tea
    // counts can add light.
    spinnaT2 = fps * 3;
    pl.bosseffectrec = stripof(123);
    ninjanum = teanum = 2;
    const double lit = capture("orbits", 6);
    EXPECT_GT(lit, bare + 0.005);
}

}  // namespace
}  // namespace game
