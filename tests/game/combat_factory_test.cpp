// The projectile factory and the firing specials: shot counts with the copies, aiming, the
// fork's prongs, the guitar's notes, bounces, the lightning roll, the arrow wall and the rocket.
#include <set>

#include "tests/game/combat_fixture.h"

namespace game {
namespace {

using cfix::CombatTest;

class Factory : public CombatTest {};

std::size_t groupSize(const std::string &nm) {
    if (nm == "guitar") return 4;
    if (nm == "fork" || nm == "mustard" || nm == "bunch of carrots") return 3;
    return 1;
}

TEST_F(Factory, ShotCountsPerWeaponWithTheCopies) {
    ASSERT_EQ(weap.size(), 19u);
    struct Arts {
        bool mirror, twin;
        std::size_t factor;
    };
    const Arts arts[] = {{false, false, 1}, {true, false, 2}, {false, true, 2}, {true, true, 4}};
    for (const xweap &w : weap) {
        for (const Arts &a : arts) {
            seedRandom(7);
            projPL.clear();
            mirror = a.mirror;
            twin = a.twin;
            cfix::fire(w.nm);
            EXPECT_EQ(projPL.size(), groupSize(w.nm) * a.factor) << w.nm << " mirror " << a.mirror << " twin " << a.twin;
            for (const xweap &p : projPL) {
                EXPECT_EQ(p.nm, w.nm);
                EXPECT_FALSE(cfix::bad(p.dirX) || cfix::bad(p.dirY) || cfix::bad(p.rec.x) || cfix::bad(p.rec.y)) << w.nm;
            }
        }
    }
    // An empty slot makes nothing.
    projPL.clear();
    mirror = twin = true;
    pl.wp1 = xweap{};
    pl.wp1.spec1 = specarrows;
    pl.wp1.spec2 = specrocket;
    for (int k = 0; k < 50; k++) makeplproj(1);
    EXPECT_TRUE(projPL.empty());
}

TEST_F(Factory, AimSplitsTheSpeedByAxis) {
    struct Case {
        float tx, ty;  // aim point relative to the hero
        float dirX, dirY;
    };
    const float s = weap[0].spd;  // the knife's speed
    const Case cases[] = {
        {100, 0, s, 0},   {-100, 0, -s, 0},  {0, -100, 0, -s},  {0, 100, 0, s},   {50, 50, s, s},
        {-50, 50, -s, s}, {-50, -50, -s, -s}, {50, -50, s, -s}, {100, 50, s, s / 2}, {-25, 100, -s / 4, s},
    };
    for (const Case &c : cases) {
        projPL.clear();
        cfix::aimWorld(Vector2{pl.cnt.x + c.tx, pl.cnt.y + c.ty});
        cfix::fire("kitchen knife");
        ASSERT_EQ(projPL.size(), 1u);
        EXPECT_FLOAT_EQ(projPL[0].dirX, c.dirX) << c.tx << "," << c.ty;
        EXPECT_FLOAT_EQ(projPL[0].dirY, c.dirY) << c.tx << "," << c.ty;
        // centred on the hero; hit box as first centred
        EXPECT_FLOAT_EQ(projPL[0].rec.x + projPL[0].rec.width / 2, pl.cnt.x);
        EXPECT_FLOAT_EQ(projPL[0].crec.y + projPL[0].crec.height / 2, pl.cnt.y);
    }
    // The cursor exactly on the hero: the shot flies the way he faces, never a NaN.
    for (bool left : {false, true}) {
        projPL.clear();
        pl.direc = left;
        cfix::aimWorld(pl.cnt);
        cfix::fire("fork");
        ASSERT_EQ(projPL.size(), 3u);
        for (const xweap &p : projPL) {
            EXPECT_FLOAT_EQ(p.dirX, left ? -weap[12].spd : weap[12].spd);
            EXPECT_FLOAT_EQ(p.dirY, 0);
            EXPECT_FLOAT_EQ(p.ro, (left ? 180.0f : 0.0f) + 45);
        }
    }
}

TEST_F(Factory, ForkProngsLieAcrossTheFlight) {
    // Mostly down: the side prongs lie beside it on x; mostly sideways: above and below it.
    struct Case {
        float tx, ty;
        bool acrossX;
    };
    for (const Case &c : {Case{10, 100, true}, Case{100, 10, false}, Case{-100, -30, false}}) {
        projPL.clear();
        cfix::aimWorld(Vector2{pl.cnt.x + c.tx, pl.cnt.y + c.ty});
        cfix::fire("fork");
        ASSERT_EQ(projPL.size(), 3u);
        const float w = projPL[0].rec.width;
        EXPECT_FLOAT_EQ(w, weap[12].rec.width + 8);  // grown by 4 on every side
        const float along1 = c.acrossX ? projPL[1].rec.x - projPL[0].rec.x : projPL[1].rec.y - projPL[0].rec.y;
        const float along2 = c.acrossX ? projPL[2].rec.x - projPL[0].rec.x : projPL[2].rec.y - projPL[0].rec.y;
        const float other1 = c.acrossX ? projPL[1].rec.y - projPL[0].rec.y : projPL[1].rec.x - projPL[0].rec.x;
        EXPECT_FLOAT_EQ(along1, -w / 2);
        EXPECT_FLOAT_EQ(along2, w / 2);
        EXPECT_FLOAT_EQ(other1, 0);
        EXPECT_FLOAT_EQ(projPL[0].ro, angl2points(pl.cnt, cursorV2cam) + 45);
    }
}

TEST_F(Factory, GuitarNotesFourStepsApartAndCopiesAsGroups) {
    cfix::aimWorld(Vector2{pl.cnt.x + 100, pl.cnt.y + 50});
    cfix::fire("guitar");
    ASSERT_EQ(projPL.size(), 4u);
    for (std::size_t k = 1; k < 4; k++) {
        EXPECT_FLOAT_EQ(projPL[k].rec.x - projPL[k - 1].rec.x, 4 * projPL[0].dirX);
        EXPECT_FLOAT_EQ(projPL[k].rec.y - projPL[k - 1].rec.y, 4 * projPL[0].dirY);
    }
    // With the mirror, facing right: the mirrored line starts one body width to the left and
    // flies with x reversed; the hit box stays on the hero.
    projPL.clear();
    mirror = true;
    cfix::fire("guitar");
    ASSERT_EQ(projPL.size(), 8u);
    EXPECT_FLOAT_EQ(projPL[1].rec.x, projPL[0].rec.x - pl.rec.width);
    EXPECT_FLOAT_EQ(projPL[1].dirX, -projPL[0].dirX);
    EXPECT_FLOAT_EQ(projPL[1].dirY, projPL[0].dirY);
    EXPECT_FLOAT_EQ(projPL[1].crec.x, projPL[0].crec.x);
    EXPECT_FLOAT_EQ(projPL[2].rec.x - projPL[1].rec.x, 4 * projPL[1].dirX);
    // the main notes 2 to 4 follow the copies
    EXPECT_FLOAT_EQ(projPL[5].rec.x - projPL[0].rec.x, 4 * projPL[0].dirX);
}

TEST_F(Factory, BouncesCarryTheWeaponBonusAndTheBasketballs) {
    basketballnum = 3;
    struct Case {
        const char *nm;
        std::int64_t bonus;
    };
    for (const Case &c : {Case{"raspberry", 4}, Case{"pineapple", 3}, Case{"rubber duck", 3}, Case{"emoji", 3},
                          Case{"kitchen knife", 0}, Case{"fork", 0}}) {
        projPL.clear();
        cfix::fire(c.nm);
        ASSERT_FALSE(projPL.empty());
        for (const xweap &p : projPL) EXPECT_EQ(p.bounce, c.bonus + 3) << c.nm;
    }
}

TEST_F(Factory, OneLightningRollPerAttack) {
    mirror = twin = true;
    int withFlag = 0;
    for (int k = 0; k < 60; k++) {
        seedRandom(100 + k);
        projPL.clear();
        pl.wp1 = weap[0];
        pl.wp1.spec1 = speclightning;
        pl.wp1.spec2 = speclightning;
        atkCNT = pl.cnt;
        atkV2 = cursorV2cam;
        makeplproj(1);
        ASSERT_EQ(projPL.size(), 4u);
        for (const xweap &p : projPL) EXPECT_EQ(p.lightning, projPL[0].lightning);
        withFlag += projPL[0].lightning ? 1 : 0;
    }
    // one attack in three, roughly
    EXPECT_GT(withFlag, 8);
    EXPECT_LT(withFlag, 35);
}

TEST_F(Factory, OtherSpecialCodesSetTheirFlags) {
    pl.wp1 = weap[0];
    pl.wp1.spec1 = specfireworks;
    pl.wp1.spec2 = specdoublexp;
    atkCNT = pl.cnt;
    atkV2 = cursorV2cam;
    makeplproj(1);
    ASSERT_EQ(projPL.size(), 1u);
    EXPECT_TRUE(projPL[0].firework);
    EXPECT_TRUE(projPL[0].xp);
    EXPECT_FALSE(projPL[0].bomb);
    EXPECT_FALSE(projPL[0].lightning);
}

TEST_F(Factory, ArrowWallRunsAcrossTheFlightAndSkipsSpotsOutsideRooms) {
    // A wide room: every spot of the row is inside it.
    qfix::L().recs = {Rectangle{-1000, -1000, 3000, 3000}};
    bool sawAxis[2] = {false, false};
    for (std::uint64_t seed = 1; seed < 40; seed++) {
        seedRandom(seed);
        projPL.clear();
        pl.wp1.spec1 = specarrows;
        makeplProjSpecial(1, 1);
        ASSERT_EQ(projPL.size(), 10u);
        const bool acrossX = projPL[0].dirX == 0;
        sawAxis[acrossX ? 0 : 1] = true;
        std::set<float> offsets;
        for (const xweap &a : projPL) {
            const Vector2 c = makecnt(a.rec);
            offsets.insert(acrossX ? c.x - pl.cnt.x : c.y - pl.cnt.y);
            EXPECT_FLOAT_EQ(acrossX ? c.y : c.x, acrossX ? pl.cnt.y : pl.cnt.x);
            EXPECT_EQ(a.dirX, projPL[0].dirX);
            EXPECT_EQ(a.dirY, projPL[0].dirY);
            EXPECT_EQ(a.nm, "");
            EXPECT_EQ(a.dmg, 1);
            EXPECT_FLOAT_EQ(getabs(a.dirX) + getabs(a.dirY), 10);
        }
        EXPECT_EQ(offsets, (std::set<float>{-80, -64, -48, -32, -16, 0, 16, 32, 48, 64}));
    }
    EXPECT_TRUE(sawAxis[0] && sawAxis[1]);

    // Next to the room's edge: spots beyond it are left out, the rest of that side is made.
    qfix::L().recs = {Rectangle{pl.cnt.x - 40, pl.cnt.y - 40, 300, 300}};
    for (std::uint64_t seed = 1; seed < 40; seed++) {
        seedRandom(seed);
        projPL.clear();
        makeplProjSpecial(1, 1);
        // -16, -32 are in; -48 and beyond are out; 0..64 are in
        EXPECT_EQ(projPL.size(), 7u);
    }
    // Codes other than 2 and 6, and unknown slots, make nothing.
    projPL.clear();
    pl.wp1.spec1 = specbomb;
    makeplProjSpecial(1, 1);
    makeplProjSpecial(3, 1);
    makeplProjSpecial(1, 3);
    EXPECT_TRUE(projPL.empty());
}

TEST_F(Factory, RocketNeedsTwoEnemyEntriesAndFliesAtOne) {
    pl.wp2.spec2 = specrocket;
    xenm e{};
    e.cnt = Vector2{pl.cnt.x + 200, pl.cnt.y};
    qfix::L().enm = {e};
    makeplProjSpecial(2, 2);
    EXPECT_TRUE(projPL.empty());

    xenm gone = e;
    gone.off = true;
    gone.cnt = Vector2{pl.cnt.x, pl.cnt.y - 300};
    qfix::L().enm = {e, gone};
    std::set<int> targets;
    for (std::uint64_t seed = 1; seed < 30; seed++) {
        seedRandom(seed);
        projPL.clear();
        makeplProjSpecial(2, 2);
        ASSERT_EQ(projPL.size(), 1u);
        const xweap &r = projPL[0];
        EXPECT_EQ(r.nm, "rocket");
        EXPECT_EQ(r.dmg, 0);
        if (r.dirX == 7 && r.dirY == 0) {
            targets.insert(0);
            EXPECT_FLOAT_EQ(r.ro, 90);
        } else {
            EXPECT_FLOAT_EQ(r.dirX, 0);
            EXPECT_FLOAT_EQ(r.dirY, -7);
            targets.insert(1);
        }
        // the trail: half as large again, four steps behind
        EXPECT_FLOAT_EQ(r.rec3.width, 48);
        EXPECT_FLOAT_EQ(r.rec3.x, r.rec.x - 8 - 4 * r.dirX);
    }
    EXPECT_EQ(targets.size(), 2u);  // the retired entry is a target too

    // A target on the hero's own centre: the rocket flies the way he faces.
    xenm here = e;
    here.cnt = pl.cnt;
    qfix::L().enm = {here, here};
    projPL.clear();
    pl.direc = true;
    makeplProjSpecial(2, 2);
    ASSERT_EQ(projPL.size(), 1u);
    EXPECT_FLOAT_EQ(projPL[0].dirX, -7);
    EXPECT_FLOAT_EQ(projPL[0].dirY, 0);
}

TEST_F(Factory, MustardBlobsAndCarrotsEachGetTheirCopies) {
    mirror = twin = true;
    cfix::aimWorld(Vector2{pl.cnt.x + 100, pl.cnt.y});
    cfix::fire("mustard");
    ASSERT_EQ(projPL.size(), 12u);
    // blob 1, its mirror, the mirror's reverse, its own reverse
    EXPECT_FLOAT_EQ(projPL[1].dirX, -projPL[0].dirX);
    EXPECT_FLOAT_EQ(projPL[2].dirX, projPL[0].dirX);
    EXPECT_FLOAT_EQ(projPL[2].dirY, -projPL[0].dirY);
    EXPECT_FLOAT_EQ(projPL[2].rec.x, projPL[1].rec.x);
    EXPECT_FLOAT_EQ(projPL[3].dirX, -projPL[0].dirX);
    EXPECT_FLOAT_EQ(projPL[3].rec.x, projPL[0].rec.x);

    projPL.clear();
    mirror = twin = false;
    cfix::fire("bunch of carrots");
    ASSERT_EQ(projPL.size(), 3u);
    // carrot 2 aims 20..41 below-right of the cursor, carrot 3 above-left; all start on the hero
    EXPECT_GT(projPL[1].dirY, 0);
    EXPECT_LT(projPL[2].dirY, 0);
    for (const xweap &c : projPL) EXPECT_FLOAT_EQ(c.rec.x + c.rec.width / 2, pl.cnt.x);
}

}  // namespace
}  // namespace game
