// Where the devices sit in the world pass: the first object-tile pass under the walls, the
// light-bulb circle and the second pass over them; retired tiles are swept by the first pass only.
#include <gtest/gtest.h>

#include "tests/game/keep.h"
#include "tests/game/world_devices_fixture.h"

using namespace game;
using namespace game::devices;

namespace {

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

std::size_t firstat(const std::vector<rltest::DrawRecord> &rs, Rectangle dest, Rectangle source) {
    for (std::size_t i = 0; i < rs.size(); i++)
        if (rs[i].kind == rltest::DrawKind::texture && same(rs[i].dest, dest) && same(rs[i].source, source)) return i;
    return rs.size();
}

TEST(DeviceLayers, FirstPassUnderTheWallsThenTheBulbThenTheSecondPass) {
    seams::start(1920, 1080, true, 4101);
    barehall();
    Keep keep(lightbulbnum);
    lightbulbnum = 2;
    const std::size_t st = addtile(stairsat(Vector2{cnt.x - b4, cnt.y - b3}));
    const std::size_t tp = addtile(teleporterat(Vector2{cnt.x + b4, cnt.y - b3}));
    const xtile stairs = levels[0].etc[st], tele = levels[0].etc[tp];
    frames = 1;
    rltest::StartDrawRecording();
    drawcam();
    const std::vector<rltest::DrawRecord> rs = rltest::StopDrawRecording();

    std::size_t firstWall = rs.size(), lastWall = 0, bulb = rs.size();
    for (std::size_t i = 0; i < rs.size(); i++) {
        if (rs[i].kind == rltest::DrawKind::texture && same(rs[i].source, walltile)) {
            firstWall = std::min(firstWall, i);
            lastWall = i;
        }
        if (rs[i].kind == rltest::DrawKind::circle && bulb == rs.size()) bulb = i;
    }
    const std::size_t stairsAt = firstat(rs, stairs.rec, stairs.img);
    const std::size_t teleAt = firstat(rs, tele.rec, tele.img);
    ASSERT_LT(stairsAt, rs.size());
    ASSERT_LT(teleAt, rs.size());
    ASSERT_LT(bulb, rs.size());
    EXPECT_LT(stairsAt, firstWall);
    EXPECT_GT(bulb, lastWall);
    EXPECT_GT(teleAt, bulb);
    seams::stop();
}

TEST(DeviceLayers, RetiredTilesInViewAreSweptByTheFirstPassNotTheSecond) {
    seams::start(1920, 1080, true, 4101);
    barehall();
    for (int k = 0; k < 3; k++) addtile(landmineat(Vector2{cnt.x + b * static_cast<float>(k), cnt.y + b2}));
    const std::size_t far = addtile(landmineat(Vector2{cnt.x + seams::kFarAway, cnt.y}));
    // Retired out of view: nothing meets it, nothing is swept.
    levels[0].etc[far].off = true;
    drawetcfirst();
    EXPECT_EQ(levels[0].etc.size(), 4u);
    // One retired in view: the second pass skips it, the first pass sweeps it, and the sweep
    // takes every retired tile with it.
    levels[0].etc[1].off = true;
    frames = 10;  // the mines light up in this pass
    rltest::StartDrawRecording();
    drawetcsecond();
    EXPECT_EQ(rltest::StopDrawRecording().size(), 2u * 2 + 2 * 2) << "two mines: shadow, sprite, dot and glow each";
    EXPECT_EQ(levels[0].etc.size(), 4u);
    drawetcfirst();
    ASSERT_EQ(levels[0].etc.size(), 2u);
    for (const xtile &t : levels[0].etc) EXPECT_FALSE(t.off);
    seams::stop();
}

}  // namespace
