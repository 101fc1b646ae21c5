// The world's things on real levels, in a real window, captured to out/things_*.png for looking
// at: crates (one flashing), a spiked moving block, both turrets firing with a gas cloud, a floor
// item and a floor weapon, the open chest with its slot row, and the weapon crate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

class WorldThingsFrames : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories("out");
        seams::start(0, 0, false, 4117);
        ASSERT_TRUE(IsWindowReady());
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

    // The cursor over a world point (screen pixels through the world camera).
    static void cursorat(Vector2 world) {
        const Vector2 s = GetWorldToScreen2D(world, cam2);
        rltest::SetMousePosition(s.x, s.y);
    }

    // Runs frames with the cursor kept over a world point (the camera may still be catching up
    // with the hero), then captures one.
    static std::string capture(const std::string &name, int frames = 4, const Vector2 *hover = nullptr) {
        for (int i = 0; i < frames; i++) {
            if (hover != nullptr) cursorat(*hover);
            frame();
        }
        const std::string path = "out/things_" + name + "_" + std::to_string(scrH) + ".png";
        framedraw();
        EXPECT_TRUE(rltest::CaptureScreen(path.c_str()));
        EndDrawing();
        return path;
    }

    // A level numbered from `from` up that holds something `has` finds (its index).
    template <class F>
    static std::int64_t levelwith(std::int64_t from, F has) {
        for (std::int64_t n = from; n <= 10; n++)
            for (int tries = 0; tries < 6; tries++) {
                seams::buildlevel(n);
                const std::int64_t k = has(levels[0]);
                if (k >= 0) return k;
            }
        return -1;
    }

    static xtile turret(const char *nm, Rectangle img, Vector2 at) {
        xtile t{};
        t.nm = nm;
        t.img = img;
        t.rec = Rectangle{at.x - bq3 / 2, at.y - bq3 / 2, bq3, bq3};
        t.cnt = at;
        t.v2 = Vector2{at.x + b, at.y - b};
        t.moveT = fps;
        return t;
    }
};

TEST_F(WorldThingsFrames, EachThingOnARealLevel) {
    // Crates: the hero beside one, which flashes from a hit, the cursor naming it.
    const std::int64_t c = levelwith(2, [](const x1scr &l) -> std::int64_t {
        for (std::size_t i = 0; i < l.etc.size(); i++)
            if (l.etc[i].nm == "crate") return static_cast<std::int64_t>(i);
        return -1;
    });
    ASSERT_GE(c, 0);
    {
        xtile &cr = levels[0].etc[static_cast<std::size_t>(c)];
        heroat(Vector2{cr.rec.x - b, cr.cnt.y});
        cr.hpT = 40;
        const Vector2 at = makecnt(cr.rec);
        capture("crate", 6, &at);
        EXPECT_NE(toptx.find("crate"), std::string::npos) << toptx;
    }

    // A spiked moving block, if some level has one; any moving block otherwise.
    const std::int64_t k = levelwith(1, [](const x1scr &l) -> std::int64_t {
        for (std::size_t i = 0; i < l.walls.size(); i++)
            if ((l.walls[i].dirX != 0 || l.walls[i].dirY != 0) && l.walls[i].spikes) return static_cast<std::int64_t>(i);
        return -1;
    });
    if (k >= 0) {
        const xtile &bl = levels[0].walls[static_cast<std::size_t>(k)];
        heroat(Vector2{bl.rec.x + b2 + b / 2, bl.rec.y + b2 + b / 2});
        capture("block", 20);
    } else {
        ADD_FAILURE() << "no level with a spiked moving block";
    }

    // Both turrets beside the hero in room 0, a second after they were placed, and a gas cloud.
    seams::buildlevel(3);
    heroat(cnt);
    levels[0].etc.push_back(turret("popcornturret", etc[122], Vector2{cnt.x - b2, cnt.y}));
    levels[0].etc.push_back(turret("ladybugturret", etc[112], Vector2{cnt.x + b2, cnt.y}));
    xweap gas{};
    gas.nm = "poisongas";
    gas.img = anm[76].rec;
    gas.rec = gas.crec = Rectangle{cnt.x - b, cnt.y - b4, b2, b2};
    gas.rospd = 2;
    gas.fd = 1;
    gas.col = GREEN;
    gas.T = fps * 10;
    projPL.push_back(gas);
    capture("turrets", 70);

    // A floor item and a floor weapon beside the hero; the cursor on the weapon.
    seams::buildlevel(4);
    heroat(cnt);
    xitm it = itmlist[0];
    it.rec = Rectangle{cnt.x - b2, cnt.y - b / 4, it.rec.width, it.rec.height};
    it.cnt = makecnt(it.rec);
    levels[0].itm.push_back(it);
    xitm pin = itmlist[113];
    pin.rec = Rectangle{cnt.x - b2, cnt.y + b, pin.rec.width, pin.rec.height};
    levels[0].itm.push_back(pin);
    xweap w = weap[5];
    w.weapListNum = 5;
    w.rec = Rectangle{cnt.x + b2, cnt.y - b / 2, w.rec.width, w.rec.height};
    levels[0].weaps.push_back(w);
    const Vector2 onweapon = makecnt(w.rec);
    capture("floor", 6, &onweapon);
    EXPECT_EQ(toptx, weap[5].nm);

    // The chest: the hero at it until the lid is up, the cursor over its first slot.
    const std::int64_t hasChest = levelwith(1, [](const x1scr &l) -> std::int64_t { return l.chst.empty() ? -1 : 0; });
    ASSERT_EQ(hasChest, 0);
    {
        const xchst ch = levels[0].chst[0];
        heroat(Vector2{ch.cnt.x, ch.crec.y - b / 4});
        capture("chest_opening", 2);
        const float s = xxl ? bq3 : be5;
        const float rowx = ch.cnt.x - static_cast<float>(ch.slots) * (s + 2) / 2;
        const Vector2 slot0{rowx + s / 2, ch.crec.y + ch.crec.height + 4 + s / 2};
        capture("chest_open", 60, &slot0);
        EXPECT_TRUE(levels[0].chst[0].opn);
        EXPECT_TRUE(inchest);
        EXPECT_TRUE(inchestslot);
    }

    // The weapon crate beside the hero as a level hands it out, then opened.
    seams::buildlevel(5);
    heroat(cnt);
    ASSERT_TRUE(makeweaponcrate());
    const Rectangle crate = levels[0].weapcrate.i.rec;
    heroat(Vector2{crate.x - b2, crate.y + crate.height / 2});
    capture("weaponcrate");
    heroat(makecnt(crate));
    frame();
    EXPECT_FALSE(levels[0].weapcrate.on);
    EXPECT_EQ(levels[0].weaps.size(), 1u);
    heroat(Vector2{crate.x - b, crate.y + crate.height / 2});  // stepped back: the weapon lies there
    capture("weaponcrate_open", 4);
    EXPECT_FALSE(levels[0].weaps[0].off);
}

}  // namespace
}  // namespace game
