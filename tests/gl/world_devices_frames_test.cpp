// The level's devices on real levels in a real window: the hero at each device with it working,
// captured to out/devices_*.png (and a close-up around the hero, out/devices_*_near.png) for
// looking at.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/game/world_devices_fixture.h"

namespace game {
namespace {

using namespace devices;

// A close-up of the picture around its centre, where the camera keeps the hero.
bool crop(const std::string &from, const std::string &to, int w, int h) {
    SDL_Surface *s = IMG_Load(from.c_str());
    if (!s) return false;
    SDL_Surface *c = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect src{s->w / 2 - w / 2, s->h / 2 - h / 2, w, h};
    SDL_BlitSurface(s, &src, c, nullptr);
    const bool ok = IMG_SavePNG(c, to.c_str()) == 0;
    SDL_FreeSurface(c);
    SDL_FreeSurface(s);
    return ok;
}

// Lit pixels (any channel above 60) in the close-up: the device and its digits show up.
int litpixels(const std::string &path) {
    SDL_Surface *raw = IMG_Load(path.c_str());
    if (!raw) return -1;
    SDL_Surface *s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    int n = 0;
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++) {
            const Uint8 *p = static_cast<const Uint8 *>(s->pixels) + y * s->pitch + x * 4;
            n += (p[0] > 60 || p[1] > 60 || p[2] > 60) ? 1 : 0;
        }
    SDL_FreeSurface(s);
    return n;
}

class DeviceFrames : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories("out");
    }
    void TearDown() override {
        lightbulbnum = 0;
        seams::stop();
    }

    // Runs n real frames, then captures one and its close-up.
    static void capture(const std::string &name, int n) {
        for (int i = 0; i < n; i++) frame();
        const std::string path = "out/devices_" + name + ".png";
        const std::string near = "out/devices_" + name + "_near.png";
        framedraw();
        EXPECT_TRUE(rltest::CaptureScreen(path.c_str()));
        EndDrawing();
        ASSERT_TRUE(crop(path, near, 720, 405));
        EXPECT_GT(litpixels(near), 500) << name;
    }

    // The first tile of a kind on the current level, or -1.
    static long find(const char *nm) {
        const x1scr &L = levels[0];
        for (std::size_t i = 0; i < L.etc.size(); i++)
            if (L.etc[i].nm == nm) return static_cast<long>(i);
        return -1;
    }
    // The first numbered level (of a few) that has a tile of this kind.
    static long levelwith(const char *nm) {
        for (std::int64_t n = 1; n <= 10; n++)
            for (int again = 0; again < 6; again++) {
                seams::buildlevel(n);
                const long i = find(nm);
                if (i >= 0) return i;
            }
        return -1;
    }
};

TEST_F(DeviceFrames, EachDeviceAtWorkOnARealLevel) {
    seams::start(0, 0, false, 4116);
    ASSERT_TRUE(IsWindowReady());

    // Stairs half-way through the wait: "exit" and the "2", then the "1".
    long i = levelwith("stairs");
    ASSERT_GE(i, 0);
    Rectangle r = levels[0].etc[static_cast<std::size_t>(i)].rec;
    heroat(Vector2{r.x + r.width + b2, r.y});
    frame();
    heroat(makecnt(r));
    capture("stairs_2", 20);
    capture("stairs_1", 60);

    // A switch pressed, the hero stepped off it to show it down.
    i = levelwith("switch");
    ASSERT_GE(i, 0);
    const Vector2 sw = levels[0].etc[static_cast<std::size_t>(i)].cnt;
    heroat(sw);
    frame();
    EXPECT_TRUE(levels[0].etc[static_cast<std::size_t>(i)].onoff);
    heroat(Vector2{sw.x + b, sw.y});
    capture("switch", 3);

    // The traps firing, the hero stepped off them to show them working.
    for (const char *nm : {"spiketrap", "flametrap"}) {
        i = levelwith(nm);
        ASSERT_GE(i, 0) << nm;
        pl.enCollisT = 0;
        const Vector2 c = makecnt(levels[0].etc[static_cast<std::size_t>(i)].rec);
        heroat(c);
        frame();
        EXPECT_TRUE(levels[0].etc[static_cast<std::size_t>(i)].onoff) << nm;
        heroat(Vector2{c.x + b + b / 2, c.y});
        capture(nm, 6);
    }

    // Standing in a pool.
    i = levelwith("water");
    ASSERT_GE(i, 0);
    const Vector2 pool = makecnt(levels[0].etc[static_cast<std::size_t>(i)].rec);
    heroat(pool);
    frame();
    EXPECT_EQ(pl.dampT, fps * 2 - 1);
    heroat(Vector2{pool.x + b + b / 2, pool.y});  // stepped out, still damp: the pool in view
    capture("water", 4);

    // The teleporter with a crystal: the "1" of the last second.
    i = levelwith("teleporter");
    ASSERT_GE(i, 0);
    pl.invn[0] = itmlist[104];
    r = levels[0].etc[static_cast<std::size_t>(i)].rec;
    heroat(Vector2{r.x - b2, r.y});
    frame();
    heroat(makecnt(r));
    capture("teleporter", 80);
    pl.invn[0] = xitm{};

    // Bear traps (one set, one closing), a landmine and the light-bulb circle stunning an enemy,
    // around the hero in room 0 of a real level.
    seams::buildlevel(2);
    heroat(cnt);
    addtile(beartrapat(Vector2{cnt.x - b3, cnt.y - b}));
    const std::size_t closing = addtile(beartrapat(Vector2{cnt.x - b3, cnt.y + b}));
    levels[0].etc[closing].onoff = true;
    addtile(landmineat(Vector2{cnt.x + b3, cnt.y}));
    addtile(landmineat(Vector2{cnt.x + b3, cnt.y + b2}));
    lightbulbnum = 5;
    xenm e = enmlist[0];
    e.cnt = Vector2{cnt.x + b2, cnt.y - b};
    e.rec.x = e.cnt.x - e.rec.width / 2;
    e.rec.y = e.cnt.y - e.rec.height / 2;
    enemyhitbox(e);
    levels[0].enm.push_back(e);
    capture("traps_and_bulb", 6);
    EXPECT_GT(levels[0].enm.back().stunT, 0);
}

}  // namespace
}  // namespace game
