// The layer's pure computations: camera maps, collision tests, colour helpers, the text
// metrics and the quad DrawTexturePro builds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/gfx_internal.h"
#include "platform/rl.h"
#include "platform/text_font.h"

namespace {

TEST(Camera, WorldToScreenMatchesHandValues) {
    struct Case {
        Camera2D cam;
        Vector2 world;
        Vector2 screen;
    };
    const Case cases[] = {
        // zoom 2: the view shows half the screen's worth of world around the target
        {{{960, 540}, {100, 50}, 0, 2.0f}, {100, 50}, {960, 540}},
        {{{960, 540}, {100, 50}, 0, 2.0f}, {110, 45}, {980, 530}},
        {{{960, 540}, {0, 0}, 0, 1.75f}, {-40, 80}, {890, 680}},
        {{{0, 0}, {1000, 2000}, 0, 0.1f}, {1500, 2500}, {50, 50}},
        {{{64, 32}, {10, 10}, 0, 2.5f}, {14, 6}, {74, 22}},
        // a quarter turn clockwise on screen: world +x points down
        {{{100, 100}, {0, 0}, 90, 1.0f}, {10, 0}, {100, 110}},
        {{{100, 100}, {0, 0}, 90, 2.0f}, {0, 10}, {80, 100}},
    };
    for (const Case &c : cases) {
        const Vector2 s = GetWorldToScreen2D(c.world, c.cam);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << "zoom " << c.cam.zoom << " rot " << c.cam.rotation;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << "zoom " << c.cam.zoom << " rot " << c.cam.rotation;
        const Vector2 w = GetScreenToWorld2D(c.screen, c.cam);
        EXPECT_NEAR(w.x, c.world.x, 1e-3f) << "zoom " << c.cam.zoom << " rot " << c.cam.rotation;
        EXPECT_NEAR(w.y, c.world.y, 1e-3f) << "zoom " << c.cam.zoom << " rot " << c.cam.rotation;
    }
}

TEST(Collision, EdgesAndCorners) {
    const Rectangle r{10, 20, 30, 40};  // x 10..40, y 20..60
    struct RecCase {
        Rectangle other;
        bool hit;
    };
    const RecCase recs[] = {
        {{40, 20, 10, 10}, false},  // touches the right edge
        {{0, 20, 10, 10}, false},   // touches the left edge
        {{10, 60, 5, 5}, false},    // touches the bottom edge
        {{40, 60, 5, 5}, false},    // touches the bottom-right corner only
        {{0, 10, 10, 10}, false},   // touches the top-left corner only
        {{39.5f, 59.5f, 5, 5}, true},
        {{15, 25, 1, 1}, true},     // inside
        {{0, 0, 100, 100}, true},   // around
    };
    for (const RecCase &c : recs) {
        EXPECT_EQ(CheckCollisionRecs(r, c.other), c.hit) << c.other.x << "," << c.other.y;
        EXPECT_EQ(CheckCollisionRecs(c.other, r), c.hit) << c.other.x << "," << c.other.y;
    }

    struct PointCase {
        Vector2 p;
        bool in;
    };
    const PointCase points[] = {
        {{10, 20}, true},      // top-left corner is inside
        {{39.99f, 59.99f}, true},
        {{40, 30}, false},     // right edge is outside
        {{20, 60}, false},     // bottom edge is outside
        {{40, 60}, false},     // bottom-right corner
        {{10, 59.9f}, true},   // left edge
        {{25, 20}, true},      // top edge
        {{9.99f, 30}, false},
    };
    for (const PointCase &c : points) EXPECT_EQ(CheckCollisionPointRec(c.p, r), c.in) << c.p.x << "," << c.p.y;

    // point-circle is inclusive at exactly the radius
    EXPECT_TRUE(CheckCollisionPointCircle({13, 4}, {10, 0}, 5.0f));
    EXPECT_FALSE(CheckCollisionPointCircle({13, 4.01f}, {10, 0}, 5.0f));
    EXPECT_TRUE(CheckCollisionCircles({0, 0}, 2, {5, 0}, 3));
    EXPECT_FALSE(CheckCollisionCircles({0, 0}, 2, {5.01f, 0}, 3));
    EXPECT_TRUE(CheckCollisionCircleRec({45, 40}, 5, r));
    EXPECT_FALSE(CheckCollisionCircleRec({44, 64}, 5, r));  // near the corner, outside the rounding
    EXPECT_TRUE(CheckCollisionCircleRec({43, 63}, 5, r));

    const Rectangle o = GetCollisionRec(r, Rectangle{30, 50, 20, 20});
    EXPECT_FLOAT_EQ(o.x, 30);
    EXPECT_FLOAT_EQ(o.y, 50);
    EXPECT_FLOAT_EQ(o.width, 10);
    EXPECT_FLOAT_EQ(o.height, 10);
    const Rectangle none = GetCollisionRec(r, Rectangle{40, 20, 5, 5});
    EXPECT_EQ(none.width, 0);
}

TEST(Colour, FadeReplacesClampsAndTruncates) {
    struct Case {
        float alpha;
        unsigned char a;
    };
    const Case cases[] = {{0.7f, 178}, {0.5f, 127}, {0.9f, 229}, {0.3f, 76}, {0.2f, 51},
                          {0.1f, 25},  {1.1f, 255}, {-0.1f, 0},  {1.0f, 255}, {0.0f, 0}};
    const Color half{10, 20, 30, 100};
    for (const Case &c : cases) {
        const Color f = Fade(half, c.alpha);
        EXPECT_EQ(f.a, c.a) << c.alpha;
        EXPECT_EQ(f.r, 10);
        EXPECT_EQ(f.g, 20);
        EXPECT_EQ(f.b, 30);
        EXPECT_EQ(ColorAlpha(half, c.alpha).a, c.a) << c.alpha;
    }
    EXPECT_EQ(Fade(BLACK, 0.7f).a, 178);  // the shadow colour
    EXPECT_EQ(Fade(WHITE, std::nanf("")).a, 0);
}

int inkColumns(const rlfont::Glyph &g) {
    int cols = 0;
    for (int r = 0; r < rlfont::kBaseSize; ++r)
        for (int c = 0; c < 8; ++c)
            if (g.rows[r] & (1u << c)) cols = std::max(cols, c + 1);
    return cols;
}

TEST(Text, FontCoversPrintableAscii) {
    for (int ch = 33; ch < 127; ++ch) {
        const rlfont::Glyph &g = rlfont::glyph(static_cast<char>(ch));
        EXPECT_GE(g.width, 1) << char(ch);
        EXPECT_LE(g.width, 7) << char(ch);
        // every glyph has ink inside its width (digits share one width so numbers line up),
        // and none above row 1
        EXPECT_GE(inkColumns(g), 1) << char(ch);
        EXPECT_LE(inkColumns(g), g.width) << char(ch);
        if (ch < '0' || ch > '9') {
            EXPECT_EQ(inkColumns(g), g.width) << char(ch);
        }
        EXPECT_EQ(g.rows[0], 0) << char(ch);
    }
    EXPECT_GT(rlfont::glyph(' ').width, 0);
    EXPECT_EQ(inkColumns(rlfont::glyph(' ')), 0);
    // distinct shapes for look-alikes
    EXPECT_NE(std::string(reinterpret_cast<const char *>(rlfont::glyph('0').rows), 10),
              std::string(reinterpret_cast<const char *>(rlfont::glyph('O').rows), 10));
    EXPECT_NE(std::string(reinterpret_cast<const char *>(rlfont::glyph('l').rows), 10),
              std::string(reinterpret_cast<const char *>(rlfont::glyph('i').rows), 10));
    // outside printable ASCII draws as '?'
    EXPECT_EQ(&rlfont::glyph('\t'), &rlfont::glyph('?'));
}

TEST(Text, MeasureTextIsGlyphAdvanceWithoutTrailingSpacing) {
    const char *texts[] = {"store all", "v1.01", "Mr Pombert", "i", "MW"};
    for (int size : {10, 20, 30, 200}) {
        const int scale = size / 10;
        for (const char *t : texts) {
            int ink = 0, n = 0;
            for (const char *p = t; *p; ++p, ++n) ink += rlfont::glyph(*p).width;
            EXPECT_EQ(MeasureText(t, size), ink * scale + (n - 1) * scale) << t << " @" << size;
        }
        EXPECT_EQ(MeasureText("", size), 0);
        EXPECT_EQ(MeasureText("i", size), scale) << "one glyph carries no spacing";
    }
    EXPECT_EQ(MeasureText("ab", 5), MeasureText("ab", 10)) << "sizes below 10 count as 10";
    EXPECT_EQ(MeasureText("ab", 15), static_cast<int>((rlfont::glyph('a').width + rlfont::glyph('b').width) * 1.5f) + 1);
}

TEST(TextureQuad, DestOriginRotationAndFlips) {
    using rlinternal::texturedQuad;
    // A sprite spun about the centre of rec = (100, 200, 32, 16) covers rec at 0 degrees.
    const Rectangle src{64, 32, 32, 16};
    const Rectangle dest{116, 208, 32, 16};
    const Vector2 org{16, 8};
    rlinternal::Quad q = texturedQuad(256, 128, src, dest, org, 0);
    EXPECT_FLOAT_EQ(q.x[0], 100);
    EXPECT_FLOAT_EQ(q.y[0], 200);
    EXPECT_FLOAT_EQ(q.x[2], 132);
    EXPECT_FLOAT_EQ(q.y[2], 216);
    EXPECT_FLOAT_EQ(q.u[0], 0.25f);
    EXPECT_FLOAT_EQ(q.u[2], 0.375f);
    EXPECT_FLOAT_EQ(q.v[0], 0.25f);
    EXPECT_FLOAT_EQ(q.v[1], 0.375f);

    // 90 degrees turns clockwise on screen: the top-left corner goes to the top-right.
    q = texturedQuad(256, 128, src, dest, org, 90);
    EXPECT_NEAR(q.x[0], 124, 1e-4);
    EXPECT_NEAR(q.y[0], 192, 1e-4);
    EXPECT_NEAR(q.x[2], 108, 1e-4);  // bottom-right goes to the bottom-left
    EXPECT_NEAR(q.y[2], 224, 1e-4);

    // Negative source height: the quad's top samples the source's bottom row (t swaps).
    q = texturedQuad(256, 128, Rectangle{0, 0, 256, -128}, Rectangle{0, 0, 256, 128}, {0, 0}, 0);
    EXPECT_FLOAT_EQ(q.v[0], 1.0f);
    EXPECT_FLOAT_EQ(q.v[1], 0.0f);
    EXPECT_FLOAT_EQ(q.y[1], 128.0f);
    // Negative source width mirrors left and right.
    q = texturedQuad(256, 128, Rectangle{64, 0, -32, 16}, Rectangle{0, 0, 32, 16}, {0, 0}, 0);
    EXPECT_FLOAT_EQ(q.u[0], 0.375f);
    EXPECT_FLOAT_EQ(q.u[3], 0.25f);
}

}  // namespace
