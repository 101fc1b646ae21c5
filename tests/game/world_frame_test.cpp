// The world pass on the fixture level: the order of its layers, the pause guard and culling.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

using namespace game;
using rltest::DrawRecord;

namespace {

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

class WorldFrame : public ::testing::Test {
protected:
    void SetUp() override {
        seams::start(1920, 1080, true, 4101);
        seams::buildfixture();
    }
    void TearDown() override {
        rltest::StopDrawRecording();
        seams::stop();
        bosson = rollo = batty = false;
    }

    static std::vector<DrawRecord> recordpass() {
        rltest::StartDrawRecording();
        drawcam();
        return rltest::StopDrawRecording();
    }
};

// Indices of the records whose destination is one of the given rectangles.
// With a source given, only the draws of that picture count.
std::vector<std::size_t> drawsat(const std::vector<DrawRecord> &rs, const std::vector<Rectangle> &recs,
                                 const Rectangle *source = nullptr) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < rs.size(); i++)
        for (const Rectangle &r : recs)
            if (rs[i].kind == rltest::DrawKind::texture && same(rs[i].dest, r) &&
                (source == nullptr || same(rs[i].source, *source))) {
                at.push_back(i);
                break;
            }
    return at;
}

TEST_F(WorldFrame, LayersComeInTheirOrder) {
    frames = 3;  // a frame on which every strip steps: the hero's frame is read before it moves
    const x1scr &L = levels[0];
    std::vector<Rectangle> floors, walls;
    for (const xtile &t : L.floors) floors.push_back(t.rec);
    for (const xtile &t : L.walls)
        if (t.dirX == 0 && t.dirY == 0) walls.push_back(t.rec);
    const Rectangle heroBox{pl.rec.x - b / 8, pl.rec.y - b / 5, pl.rec.width + b / 4, pl.rec.height + b / 4};
    const Rectangle bgi2dest{L.bgi2[0].rec.x, L.bgi2[0].rec.y, L.bgi2[0].rec.width, L.bgi2[0].rec.height};

    struct Layer {
        std::string name;
        std::vector<Rectangle> recs;
        const Rectangle *source;
    };
    const std::vector<Layer> layers = {
        {"floors", floors, &floortile},
        {"floor decorations", {L.bgi[0].rec}, nullptr},
        {"wall decorations", {bgi2dest}, nullptr},  // drawn turned about the centre: dest minus origin is rec
        {"flowers", {L.flowers[0].rec}, nullptr},
        {"ground effects", {fx[0].rec}, &fx[0].img},
        {"walls", walls, &walltile},
        {"rolling companion", {rollocomp.rec}, nullptr},
        {"boss", {boss.rec}, nullptr},
        {"hero", {heroBox}, nullptr},
        {"bat", {batcomp.rec}, nullptr},
    };
    const std::vector<DrawRecord> rs = recordpass();
    std::size_t lastEnd = 0;
    for (std::size_t k = 0; k < layers.size(); k++) {
        const std::vector<std::size_t> at = drawsat(rs, layers[k].recs, layers[k].source);
        ASSERT_FALSE(at.empty()) << layers[k].name << " not drawn";
        if (k > 0) {
            EXPECT_GT(at.front(), lastEnd) << layers[k].name << " drawn before the layer below it ends";
        }
        lastEnd = at.back();
    }
    // Every floor and wall in the hall is drawn, each over a black square of its own.
    EXPECT_EQ(drawsat(rs, floors, &floortile).size(), floors.size() - 1);  // the far room's floor is culled
    for (std::size_t i = 0; i + 1 < rs.size(); i++)
        if (rs[i].kind == rltest::DrawKind::rectangle && rs[i].tint.a == 255 && rs[i].tint.r == 0) {
            EXPECT_EQ(rs[i + 1].kind, rltest::DrawKind::texture);
        }
}

TEST_F(WorldFrame, PausedWorldDrawsAndChangesNothing) {
    frames = 6;
    const std::uint64_t before = seams::worldhash();
    game::pause = true;
    EXPECT_TRUE(recordpass().empty());
    EXPECT_EQ(seams::worldhash(), before);

    // The same pass unpaused draws the level and moves the hero's and companions' strips on.
    game::pause = false;
    EXPECT_GT(recordpass().size(), 100u);
    EXPECT_NE(seams::worldhash(), before);
}

TEST_F(WorldFrame, NothingOutsideTheViewIsDrawn) {
    const std::vector<DrawRecord> rs = recordpass();
    ASSERT_FALSE(rs.empty());
    for (const DrawRecord &r : rs)
        EXPECT_TRUE(CheckCollisionRecs(r.dest, drawRec))
            << "drawn at " << r.dest.x << "," << r.dest.y << " outside the view";

    // The far room's scene-base things are culled, and come back once the hero stands there.
    const x1scr &L = levels[0];
    const Rectangle farFloor = L.floors.back().rec;
    EXPECT_TRUE(drawsat(rs, {farFloor}).empty());
    pl.cnt = makecnt(L.recs[1]);
    upplayerrec();
    cams();
    EXPECT_FALSE(drawsat(recordpass(), {farFloor, L.walls.back().rec, L.bgi.back().rec, L.flowers.back().rec}).empty());
}

TEST_F(WorldFrame, MovingBlocksAreNotDrawnAsWalls) {
    const x1scr &L = levels[0];
    Rectangle mover{};
    for (const xtile &t : L.walls)
        if (t.dirX != 0 || t.dirY != 0) mover = t.rec;
    ASSERT_GT(mover.width, 0);
    // A floor lies under it; the walls layer must not put the wall picture there (the moving
    // blocks' own layer draws it).
    rltest::StartDrawRecording();
    drawwalls();
    for (const DrawRecord &r : rltest::StopDrawRecording()) EXPECT_FALSE(same(r.dest, mover) && same(r.source, walltile));
}

TEST_F(WorldFrame, PsychedelicTilesShowTheirOwnRandomTints) {
    psychedelicsT = 10;
    const std::vector<DrawRecord> rs = recordpass();
    psychedelicsT = 0;
    const x1scr &L = levels[0];
    // The first floor's picture and the first wall's two pictures carry the tile's col2 at its alphas.
    const std::vector<std::size_t> f = drawsat(rs, {L.floors[0].rec});
    ASSERT_EQ(f.size(), 1u);
    const Color want = Fade(L.floors[0].col2, L.floors[0].fade);
    EXPECT_TRUE(rs[f[0]].tint.r == want.r && rs[f[0]].tint.g == want.g && rs[f[0]].tint.a == want.a);
    const std::vector<std::size_t> w = drawsat(rs, {L.walls[0].rec});
    ASSERT_EQ(w.size(), 1u);
    const DrawRecord &jitter = rs[w[0] + 1];
    EXPECT_EQ(jitter.tint.r, L.walls[0].col2.r);
    EXPECT_EQ(jitter.tint.a, Fade(WHITE, 0.3f).a);
    EXPECT_LE(std::fabs(jitter.dest.x - L.walls[0].rec.x), 0.2f);
}

}  // namespace
