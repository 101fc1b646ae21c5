// The fixture level with its enemies, shots and effects cleared away, for the tests of the
// world's things: crates, moving blocks, turrets, floor items, chests and floor weapons.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

namespace things {

using namespace game;

inline bool same(Rectangle a, Rectangle c) {
    return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height;
}

inline std::vector<rltest::DrawRecord> recorded(void (*layer)()) {
    rltest::StartDrawRecording();
    layer();
    return rltest::StopDrawRecording();
}

// Draws of a picture at a place (the source may be left out).
inline int drawsat(const std::vector<rltest::DrawRecord> &rs, Rectangle dest, const Rectangle *src = nullptr) {
    int n = 0;
    for (const rltest::DrawRecord &r : rs)
        if (r.kind == rltest::DrawKind::texture && same(r.dest, dest) && (src == nullptr || same(r.source, *src))) n++;
    return n;
}

class WorldThings : public ::testing::Test {
protected:
    void SetUp() override {
        seams::start(1920, 1080, true, 4117);
        seams::buildfixture();
        bosson = rollo = batty = false;
        fx.clear();
        projPL.clear();
        projEn.clear();
        levels[0].enm.clear();
        msg.clear();
        msgT = 0;
        frames = 1;
        cursorV2cam = Vector2{-100000, -100000};  // hovering nothing
        inpL = false;
        clickT = 0;
        inchest = inchestslot = false;
        stats.per = stats.luk = stats.dex = 1;
        feather = noodles = fireson = false;
        tvT = psychedelicsT = 0;
        delta = 0;
    }
    void TearDown() override {
        rltest::StopDrawRecording();
        seams::stop();
        bosson = rollo = batty = false;
        feather = noodles = fireson = false;
        inchest = inchestslot = false;
        fx.clear();
        projPL.clear();
    }

    static x1scr &L() { return levels[0]; }

    // A layer called on its own runs as in a frame of its own: the world pass first notes how
    // many tiles, items and enemies the level holds, and these layers handle no more.
    static void drawcrates() {
        notepassstart();
        game::drawcrates();
    }
    static void drawturrets() {
        notepassstart();
        game::drawturrets();
    }
    static void drawflooritems() {
        notepassstart();
        game::drawflooritems();
    }

    // Index of the first object tile of a kind.
    static std::size_t etcof(const std::string &nm) {
        for (std::size_t i = 0; i < L().etc.size(); i++)
            if (L().etc[i].nm == nm) return i;
        ADD_FAILURE() << "no " << nm;
        return 0;
    }

    // The hero stands centred at a point.
    static void heroat(Vector2 p) {
        pl.cnt = p;
        upplayerrec();
    }
};

}  // namespace things
