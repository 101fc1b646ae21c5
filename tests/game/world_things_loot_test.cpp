// Things to take: floor items (found by perception, the luck bonus, the noodles, the sweep),
// the chest (opening, lid, slot row, clicks, the flags it sets) and floor weapons (the order in
// which the hero takes them, the weapon crate).
#include <cmath>

#include "tests/game/world_things_fixture.h"

namespace things {
namespace {

class Loot : public WorldThings {
protected:
    static xitm &item() { return L().itm[0]; }
    // The fixture's item, hidden a block right of the hero: in his perception, not under him.
    static void hideitem() {
        item().invis = true;
        item().off = false;
        item().cnt = Vector2{pl.cnt.x + b + b / 2, pl.cnt.y};
        item().rec = Rectangle{item().cnt.x - b / 4, item().cnt.y - b / 4, b / 2, b / 2};
        ASSERT_TRUE(CheckCollisionRecs(pl.perrec, item().rec));
        ASSERT_FALSE(CheckCollisionRecs(pl.crec, item().rec));
    }
};

TEST_F(Loot, PerceptionFindsHiddenItemsOnceEveryThreeSeconds) {
    struct Case {
        std::int64_t per;
        double rate;
    };
    for (const Case &k : {Case{1, 0.0}, Case{3, 0.5}, Case{5, 5.0 / 6}}) {
        stats.per = k.per;
        upplayerrec();
        int found = 0;
        const int tries = 1200;
        for (int t = 0; t < tries; t++) {
            hideitem();
            L().itm.resize(1);
            fx.clear();
            frames = fps * 3 * (t + 1);
            drawflooritems();
            if (!item().invis) {
                found++;
                ASSERT_EQ(fx.size(), 1u);
                EXPECT_EQ(fx[0].nm, "summonitem");
                EXPECT_TRUE(same(fx[0].rec, Rectangle{item().rec.x - b, item().rec.y - b, item().rec.width + b2,
                                                      item().rec.height + b2}));
                EXPECT_EQ(msg.back().txt, "invisible loot revealed > perception");
            }
            // Between the chances nothing is found.
            hideitem();
            frames += 1;
            drawflooritems();
            EXPECT_TRUE(item().invis);
        }
        EXPECT_NEAR(found / double(tries), k.rate, 0.05) << "perception " << k.per;
    }
}

TEST_F(Loot, LuckBringsAnExtraItemBesideAFindUnlessWallsCloseItIn) {
    ASSERT_FALSE(crateitm.empty());
    stats.per = 5;
    stats.luk = 5;
    upplayerrec();
    int extras = 0, found = 0;
    for (int t = 0; t < 600; t++) {
        hideitem();
        L().itm.resize(1);
        frames = fps * 3 * (t + 1);
        drawflooritems();
        if (item().invis) continue;
        found++;
        if (L().itm.size() == 2) {
            extras++;
            EXPECT_FALSE(L().itm[1].invis);
            EXPECT_FALSE(CheckCollisionRecs(L().itm[1].rec, item().rec)) << "it lands beside the find";
        }
    }
    EXPECT_NEAR(extras / double(found), 5.0 / 6, 0.06);

    // A find in a walled-in nook: still found, nothing added.
    xtile block{};
    block.rec = Rectangle{item().cnt.x - b4, item().cnt.y - b4, b8, b8};
    L().walls.push_back(block);
    int walledfinds = 0;
    for (int t = 0; t < 50; t++) {
        hideitem();
        L().itm.resize(1);
        frames = fps * 3 * (t + 1);
        drawflooritems();
        EXPECT_EQ(L().itm.size(), 1u);
        walledfinds += item().invis ? 0 : 1;
    }
    EXPECT_GT(walledfinds, 30);
}

TEST_F(Loot, NoodlesPullItemsInAlongTheLongerAxis) {
    noodles = true;
    item().invis = false;
    item().rec = Rectangle{pl.cnt.x + 3 * b - b / 4, pl.cnt.y + b - b / 4, b / 2, b / 2};  // 3 across, 1 down
    drawflooritems();
    EXPECT_NEAR(item().rec.x, pl.cnt.x + 3 * b - b / 4 - b / 12, 1e-4);
    EXPECT_NEAR(item().rec.y, pl.cnt.y + b - b / 4 - b / 36, 1e-4);

    // Right on the hero it stays put, and never turns into nothing (just dropped, so that the
    // hero does not take it).
    item().rec = Rectangle{pl.cnt.x - b / 4, pl.cnt.y - b / 4, b / 2, b / 2};
    item().dropT = fps;
    const Rectangle at = item().rec;
    drawflooritems();
    EXPECT_TRUE(same(item().rec, at));

    // A wall between them across: it stays on that axis and still slides along the other.
    item().rec = Rectangle{pl.cnt.x + 3 * b, pl.cnt.y + 2 * b, b / 2, b / 2};
    xtile wall{};
    wall.rec = Rectangle{item().rec.x - b, item().rec.y - b, b - 1, b3};
    L().walls.push_back(wall);
    const Rectangle before = item().rec;
    drawflooritems();
    EXPECT_EQ(item().rec.x, before.x);
    EXPECT_LT(item().rec.y, before.y);
}

TEST_F(Loot, TakenItemsAreSweptInOrderTwoNeighboursAFrameApart) {
    xitm a = item(), c = item();
    a.nm = "a";
    c.nm = "c";
    a.off = true;
    c.off = false;
    c.dropT = 5;
    L().itm = {a, a, c};
    L().itm[1].nm = "b";
    drawflooritems();
    ASSERT_EQ(L().itm.size(), 2u);
    EXPECT_EQ(L().itm[0].nm, "b");
    EXPECT_EQ(L().itm[1].dropT, 4) << "the drop delay runs while the item is seen";
    drawflooritems();
    ASSERT_EQ(L().itm.size(), 1u);
    EXPECT_EQ(L().itm[0].nm, "c");
    // Out of view the delay waits.
    L().itm[0].rec.x += seams::kFarAway;
    drawflooritems();
    EXPECT_EQ(L().itm[0].dropT, 3);
}

// The floor-item steps run on the items the level held when the pass began: crate loot dropped
// earlier in the same pass onto an empty floor waits for the next frame.
TEST_F(Loot, ItemsDroppedEarlierInThePassWaitForTheNextFrame) {
    xitm loot = item();
    loot.off = loot.invis = false;
    loot.dropT = 5;
    L().itm.clear();
    notepassstart();
    L().itm.push_back(loot);
    EXPECT_EQ(drawsat(recorded(game::drawflooritems), loot.rec), 0);
    EXPECT_EQ(L().itm[0].dropT, 5);

    // With one item there at the start, only that one is drawn; the newcomer still waits.
    notepassstart();
    L().itm.push_back(loot);
    L().itm[1].rec.x += b;
    const auto rs = recorded(game::drawflooritems);
    EXPECT_EQ(drawsat(rs, L().itm[0].rec), 1);
    EXPECT_EQ(drawsat(rs, L().itm[1].rec), 0);
    EXPECT_EQ(L().itm[0].dropT, 4);
    EXPECT_EQ(L().itm[1].dropT, 5);
}

TEST_F(Loot, MapPinsBobOnEvenFramesAndWrapAtTheirStripsEnd) {
    for (std::size_t k : {std::size_t{175}, std::size_t{176}}) {
        const xanim &st = anm[k];
        item() = itmlist[k == 175 ? 113 : 114];
        item().rec = Rectangle{pl.cnt.x - b3, pl.cnt.y, b / 2, b / 2};
        item().img.x = st.X + st.W * st.frames;  // the last cell
        frames = 3;
        drawflooritems();
        EXPECT_EQ(item().img.x, st.X + st.W * st.frames) << "odd frame: no step";
        frames = 4;
        drawflooritems();
        EXPECT_EQ(item().img.x, st.X) << "past the last cell: back to the first";
        frames = 6;
        drawflooritems();
        EXPECT_EQ(item().img.x, st.X + st.W);
    }
}

// ---- the chest ----

class Chest : public WorldThings {
protected:
    static xchst &chest() { return L().chst[0]; }
    static void frame(std::int64_t f) {
        frames = f;
        drawchests();
        drawchestslots();
    }
};

TEST_F(Chest, OpensShowsItsLidThenItsSlotsAndClosesWhenLeft) {
    const xanim lid = anm[4];
    const float end = lid.X + lid.W * lid.frames;
    xxl = false;
    const float s = be5;
    const float w = 3 * (s + 2);
    const Rectangle row{chest().cnt.x - w / 2, chest().crec.y + chest().crec.height + 4, w, s};
    cursorV2cam = Vector2{row.x + 1, row.y + 1};  // over the first slot all along
    inpL = true;

    const std::string first = chest().itm[0].nm;
    heroat(chest().cnt);
    std::int64_t f = 1;
    frame(f);
    EXPECT_TRUE(chest().opn);
    EXPECT_TRUE(chest().aud);
    EXPECT_TRUE(inchest);
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_EQ(msg[0].txt, "@end level items goto base");
    while (chest().img.x < end && f < 100) {
        EXPECT_FALSE(inchestslot) << "no slots before the lid is up";
        EXPECT_EQ(clickT, 0) << "nothing taken before the lid is up";
        frame(++f);
    }
    EXPECT_EQ(f, 42) << "seven steps, one every sixth frame";
    EXPECT_TRUE(inchestslot);
    EXPECT_EQ(clickT, fps / 8) << "the first slot's item is taken";
    EXPECT_EQ(toptx, first);
    EXPECT_TRUE(chest().itm[0].nm.empty()) << "taken into the hero's slots";

    // Leaving: the flags go, the closing sound's mark clears, the lid goes back step by step.
    heroat(Vector2{chest().cnt.x - b8, chest().cnt.y});
    frame(48);
    EXPECT_FALSE(chest().opn);
    EXPECT_FALSE(chest().aud);
    EXPECT_FALSE(inchest);
    EXPECT_FALSE(inchestslot);
    EXPECT_EQ(chest().img.x, end - lid.W);
    ASSERT_EQ(msg.size(), 2u) << "the take's own message, and no other";
    EXPECT_EQ(msg[1].txt, "collected " + first);
}

TEST_F(Chest, TheSlotRowIsCentredUnderTheChestAtEitherSize) {
    chest().slots = 5;
    chest().itm.assign(5, xitm{});
    chest().opn = chest().aud = true;
    chest().img.x = anm[4].X + anm[4].W * anm[4].frames;
    heroat(chest().cnt);
    for (bool big : {false, true}) {
        xxl = big;
        const float s = big ? bq3 : be5, w = big ? 130.0f : 110.0f;
        const auto rs = recorded(drawchestslots);
        const float x0 = chest().cnt.x - w / 2;
        int cells = 0;
        for (const rltest::DrawRecord &r : rs)
            if (r.kind == rltest::DrawKind::rectangle && r.tint.a == Fade(BLACK, 0.7f).a && r.dest.width == s &&
                r.dest.height == s) {
                EXPECT_NEAR(std::fmod(r.dest.x - x0, s + 2), 0, 1e-3);
                EXPECT_EQ(r.dest.y, chest().crec.y + chest().crec.height + 4);
                cells++;
            }
        EXPECT_EQ(cells, 5);
    }
    xxl = false;
}

TEST_F(Chest, AClickTakesOnlyANamedLiveItemOutsideTheClickCoolDown) {
    chest().opn = chest().aud = true;
    chest().img.x = anm[4].X + anm[4].W * anm[4].frames;
    xxl = false;
    const float w = 3 * (be5 + 2);
    const Vector2 slot0{chest().cnt.x - w / 2 + 2, chest().crec.y + chest().crec.height + 6};
    struct Case {
        const char *nm;
        bool off;
        std::int32_t clickT, after;
    };
    const Case cases[] = {{"bomb", false, 0, fps / 8}, {"", false, 0, 0}, {"bomb", true, 0, 0}, {"bomb", false, 3, 3}};
    for (const Case &k : cases) {
        chest().itm[0] = xitm{};
        chest().itm[0].nm = k.nm;
        chest().itm[0].off = k.off;
        clickT = k.clickT;
        cursorV2cam = slot0;
        inpL = true;
        drawchestslots();
        EXPECT_EQ(clickT, k.after) << k.nm << " off " << k.off;
    }
}

TEST_F(Chest, ALevelWithoutAChestLeavesNoFlagBehind) {
    inchest = inchestslot = true;
    L().chst.clear();
    drawchests();
    drawchestslots();
    EXPECT_FALSE(inchest);
    EXPECT_FALSE(inchestslot);
}

// ---- floor weapons ----

class Weapons : public WorldThings {
protected:
    void SetUp() override {
        WorldThings::SetUp();
        L().weapcrate.on = false;
        pl.wp1 = pl.wp2 = xweap{};
        pl.weaps.assign(4, xweap{});
        for (std::size_t i = 0; i < 3; i++) pl.weaps[i] = weap[3];
        heroat(makecnt(L().weaps[0].rec));
        L().weaps[0].weapListNum = 1;
        // A weapon upgraded in the shed, dropped, its floor fields as the drop left them.
        L().weaps[0].dmg = 99;
        L().weaps[0].level = 6;
        L().weaps[0].spec1 = 3;
        L().weaps[0].spec2 = 5;
    }
};

TEST_F(Weapons, TakenIntoTheSecondHandThenTheFirstThenTheBackpack) {
    struct Case {
        bool wp2, wp1, backpack;  // full
        const char *took;
    };
    const Case cases[] = {{false, false, false, "wp2"}, {true, false, false, "wp1"}, {true, true, false, "pack"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.took);
        pl.wp2 = k.wp2 ? weap[2] : xweap{};
        pl.wp1 = k.wp1 ? weap[2] : xweap{};
        pl.weaps[3] = k.backpack ? weap[2] : xweap{};
        L().weaps[0].off = false;
        msg.clear();
        msgT = 0;
        drawfloorweapons();
        EXPECT_TRUE(L().weaps[0].off);
        const xweap &got = std::string(k.took) == "wp2" ? pl.wp2 : std::string(k.took) == "wp1" ? pl.wp1 : pl.weaps[3];
        EXPECT_EQ(got.nm, weap[1].nm);
        // The upgrades come back with it; what belonged to the floor is as a weapon in hand has it.
        EXPECT_EQ(got.dmg, 99);
        EXPECT_EQ(got.level, 6);
        EXPECT_EQ(got.spec1, 3);
        EXPECT_EQ(got.spec2, 5);
        EXPECT_TRUE(same(got.rec, weap[1].rec));
        EXPECT_TRUE(same(got.crec, weap[1].crec));
        EXPECT_EQ(got.dropT, 0);
        EXPECT_FALSE(got.off);
        EXPECT_EQ(msg.empty(), std::string(k.took) != "pack");
        if (!msg.empty()) {
            EXPECT_EQ(msg.back().txt, "collected " + weap[1].nm);
        }
        const std::size_t n = L().weaps.size();
        drawfloorweapons();
        EXPECT_EQ(L().weaps.size(), n) << "a taken weapon stays, retired";
    }
}

TEST_F(Weapons, WithEverythingFullTheSecondHandIsDroppedAndTheWeaponTakenAfter) {
    // Small enough to leave the cells around the hero free for the drop.
    L().weaps[0].rec = Rectangle{pl.cnt.x - b / 4, pl.cnt.y - b / 4, b / 2, b / 2};
    pl.wp2 = weap[2];
    pl.wp1 = weap[2];
    pl.weaps[3] = weap[2];
    drawfloorweapons();
    EXPECT_FALSE(L().weaps[0].off);
    ASSERT_EQ(L().weaps.size(), 2u);
    EXPECT_EQ(L().weaps[1].nm, weap[2].nm);
    EXPECT_EQ(L().weaps[1].dropT, fps - 1) << "met again later in the same walk";
    EXPECT_TRUE(pl.wp2.nm.empty());
    drawfloorweapons();
    EXPECT_TRUE(L().weaps[0].off);
    EXPECT_EQ(pl.wp2.nm, weap[1].nm);
    EXPECT_FALSE(L().weaps[1].off) << "the dropped one waits its second";
}

TEST_F(Weapons, WithNoRoomToDropTheLackOfSpaceIsToldOncePerMessageCoolDown) {
    L().weaps[0].rec = Rectangle{pl.cnt.x - b / 4, pl.cnt.y - b / 4, b / 2, b / 2};
    pl.wp2 = pl.wp1 = pl.weaps[3] = weap[2];
    // A small floor weapon in each of the eight cells around the hero keeps the drop out.
    const float w = pl.rec.width, h = pl.rec.height;
    for (int cx = 0; cx < 3; cx++)
        for (int cy = 0; cy < 3; cy++) {
            if (cx == 1 && cy == 1) continue;
            xweap blocker = weap[4];
            blocker.rec = Rectangle{pl.rec.x + (cx - 1) * w + w / 2 - 4, pl.rec.y + (cy - 1) * h + h / 2 - 4, 8, 8};
            blocker.dropT = 1000;
            L().weaps.push_back(blocker);
        }
    const std::size_t n = L().weaps.size();
    int told = 0;
    for (int f = 0; f < 2 * fps; f++) {
        msg.clear();
        drawfloorweapons();
        for (const xmsg &m : msg) told += m.txt == "no space nearby... move please " ? 1 : 0;
        if (msgT > 0) msgT--;  // the effect timers count it down
    }
    EXPECT_EQ(told, 2);
    EXPECT_EQ(pl.wp2.nm, weap[2].nm);
    EXPECT_EQ(L().weaps.size(), n);
    EXPECT_FALSE(L().weaps[0].off);

    // A cell frees up while the message cools down: the drop does not wait for it.
    msgT = fps;
    L().weaps.pop_back();
    drawfloorweapons();
    EXPECT_TRUE(pl.wp2.nm.empty());
    EXPECT_EQ(L().weaps.back().nm, weap[2].nm);
}

TEST_F(Weapons, FloorWeaponsAreDrawnEvenFarOutOfView) {
    L().weaps[0].rec.x += seams::kFarAway;
    const auto rs = recorded(drawfloorweapons);
    EXPECT_EQ(drawsat(rs, L().weaps[0].rec), 1);
}

TEST_F(Weapons, TheWeaponCrateOpensIntoOneWeaponNotTakenForASecond) {
    std::int64_t raspberry = -1;
    for (std::size_t i = 0; i < weap.size(); i++)
        if (weap[i].nm == "raspberry") raspberry = static_cast<std::int64_t>(i);
    for (std::int64_t num : {std::int64_t{4}, raspberry}) {
        if (num < 0) continue;
        SCOPED_TRACE(num);
        L().weaps.clear();
        fx.clear();
        xweapcrate &wc = L().weapcrate;
        wc.on = true;
        wc.weapnum = num;
        wc.i.crec = Rectangle{wc.i.rec.x, wc.i.rec.y + 8, wc.i.rec.width, wc.i.rec.height - 16};
        heroat(makecnt(wc.i.rec));
        pl.wp2 = xweap{};
        drawfloorweapons();
        EXPECT_FALSE(wc.on);
        ASSERT_EQ(L().weaps.size(), 1u);
        const xweap &w = L().weaps[0];
        EXPECT_EQ(w.weapListNum, num);
        EXPECT_EQ(w.dropT, fps);
        const float grow = num == raspberry ? bq : 0;
        EXPECT_EQ(w.rec.width, weap[static_cast<std::size_t>(num)].rec.width + grow);
        EXPECT_NEAR(makecnt(w.rec).x, makecnt(wc.i.rec).x, 1e-3);
        ASSERT_EQ(fx.size(), 1u);
        EXPECT_EQ(fx[0].nm, "weaponcrate");
        EXPECT_TRUE(same(fx[0].rec, Rectangle{wc.i.rec.x - b2, wc.i.rec.y - b4, wc.i.rec.width + b4,
                                              wc.i.rec.height + b4}));
        // The hero stands on it for a second before he takes it.
        int f = 0;
        while (!L().weaps[0].off && f < 200) {
            drawfloorweapons();
            f++;
        }
        EXPECT_EQ(f, fps);
        EXPECT_EQ(pl.wp2.nm, weap[static_cast<std::size_t>(num)].nm);
        EXPECT_EQ(L().weaps.size(), 1u) << "the crate opened once";
    }
}

}  // namespace
}  // namespace things
