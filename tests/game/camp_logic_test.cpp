// The camp without a window: its layout, scrap payment, unlocking and upgrading, the weapon
// stand, and the mushroom harvest.
#include "tests/game/inventory_fixture.h"

namespace game {
namespace {

class Camp : public ::testing::Test {
protected:
    void SetUp() override {
        invfix::catalogues();
        cnt = Vector2{960, 540};
        asp1610 = false;
        makebase();
        storeItm.assign(90, xitm{});
        pl.invn.assign(18, xitm{});
        storeunlocked = false;
        weapstandon = true;
        inpL = false;
        toptx.clear();
        toptxT = notenoughscrapT = weapchangedT = 0;
        mushPause = 0;
        campfxrecs.clear(), campfximgrecs.clear(), campfxrecs2.clear(), campfximgrecs2.clear();
    }
    static std::size_t obj(const char *nm) { return static_cast<std::size_t>(campobj(nm)); }
    // A click on object i this frame, with the scrap recounted as the camp frame does.
    static void clickon(std::size_t i) {
        scrapNum = countscrap();
        cursorV2Base = Vector2{base.rec[i].x + 2, base.rec[i].y + 2};
        inpL = true;
        campclicks(i);
        inpL = false;
    }
    Keep<xplayer, std::vector<xitm>, bool, Vector2, xbas, std::vector<xbgi>, std::int64_t, std::int64_t, bool, Vector2>
        keep_{pl, storeItm, storeunlocked, cnt, base, baseBG, mushroomTimer, scrapNum, asp1610, cursorV2Base};
};

TEST_F(Camp, LayoutIsBuiltAfreshWithItsShifts) {
    seedRandom(3);
    makebase();
    makebase();  // a rebuild replaces, never adds
    for (std::size_t n : {base.img.size(), base.rec.size(), base.crec.size(), base.carec.size(), base.nm.size(),
                          base.unlock.size(), base.cost.size(), base.lev.size(), base.fd.size()})
        EXPECT_EQ(n, 15u);
    EXPECT_EQ(baseBG.size(), 240u);
    EXPECT_EQ(mushroomTimerMax, 12);
    const Rectangle plain = base.rec[obj("store room")];
    const Rectangle keys = base.rec[obj("boss key 1")];
    // The entrance is reached from either side only.
    const std::size_t d = obj("to the dungeon");
    EXPECT_EQ(base.carec[d].x, base.crec[d].x - 15);
    EXPECT_EQ(base.carec[d].y, base.crec[d].y);
    EXPECT_EQ(base.carec[d].height, base.crec[d].height);

    asp1610 = true;
    makebase();
    EXPECT_EQ(base.rec[obj("store room")].y, plain.y + 30);
    EXPECT_EQ(base.rec[obj("boss key 1")].x, keys.x);
    EXPECT_EQ(base.rec[obj("boss key 1")].y, keys.y);
}

TEST_F(Camp, ScrapIsPaidFromTheStoreRoomFirst) {
    storeItm[3] = invfix::item("scrap", 4);
    storeItm[7] = invfix::item("scrap", 3);
    pl.invn[0] = invfix::item("scrap", 5);
    pl.invn[2] = invfix::item("scrap", 5);
    EXPECT_EQ(countscrap(), 17);
    payscrap(9);
    EXPECT_TRUE(storeItm[3].nm.empty());
    EXPECT_TRUE(storeItm[7].nm.empty());
    EXPECT_EQ(pl.invn[0].numof, 3);  // 7 from the store room, the other 2 from here
    EXPECT_EQ(countscrap(), 8);
    payscrap(8);  // exactly what is owned empties every stack
    EXPECT_EQ(countscrap(), 0);
    EXPECT_TRUE(pl.invn[2].nm.empty());
}

TEST_F(Camp, UnlockingAndUpgradingTakeTheirPrice) {
    const std::size_t store = obj("store room"), shed = obj("weapon shed");
    pl.invn[0] = invfix::item("scrap", 9);
    clickon(store);  // 9 < 10: refused
    EXPECT_FALSE(base.unlock[store]);
    EXPECT_EQ(notenoughscrapT, 2 * fps);
    EXPECT_EQ(toptx, "10 scrap to unlock ");

    pl.invn[0].numof = 50;
    clickon(store);
    EXPECT_TRUE(base.unlock[store]);
    EXPECT_TRUE(storeunlocked);
    EXPECT_EQ(countscrap(), 40);
    EXPECT_EQ(campfxrecs.size(), 1u);

    clickon(shed);  // bought: level 1
    ASSERT_TRUE(base.unlock[shed]);
    // The price offered is the price charged.
    const std::int64_t price = upgradeprice(shed);
    const std::int64_t before = countscrap();
    clickon(shed);
    EXPECT_EQ(base.lev[shed], 2);
    EXPECT_EQ(countscrap(), before - price);
    clickon(shed);
    EXPECT_EQ(base.lev[shed], 2);  // not enough left for level 3
    EXPECT_EQ(notenoughscrapT, 2 * fps);

    // A locked boss key shows its name and cannot be bought.
    pl.invn[0] = invfix::item("scrap", 100);
    const std::size_t key = obj("boss key 1");
    clickon(key);
    EXPECT_FALSE(base.unlock[key]);
    EXPECT_EQ(countscrap(), 100);
}

TEST_F(Camp, TheWeaponStandSwapsOncePerRun) {
    const std::size_t stand = obj("weapon stand");
    base.unlock[stand] = true;
    pl.wp1 = weap[1];
    seedRandom(5);
    clickon(stand);
    EXPECT_FALSE(weapstandon);
    EXPECT_NE(pl.wp1.nm, weap[1].nm);
    EXPECT_EQ(weapchangedT, 2 * fps);
    const xweap got = pl.wp1;
    clickon(stand);  // used up for this run
    EXPECT_EQ(pl.wp1.nm, got.nm);
}

TEST_F(Camp, HarvestFillsTheStoreRoomWithoutLosingMushrooms) {
    const std::size_t patch = obj("mushroom patch");
    base.unlock[patch] = true;
    mushroomTimer = mushroomTimerMax;
    // Ripe, but no store room: nothing changes.
    mushroomharvest();
    EXPECT_EQ(mushroomTimer, 12);
    EXPECT_EQ(toptx, "store room is locked");

    // Every kind already stored: still each new stack takes the next empty slot of its own.
    storeunlocked = true;
    base.lev[patch] = 3;
    for (std::size_t k = 0; k < 6; k++) storeItm[k] = itmlist[105 + k], storeItm[k].numof = 1;
    storeItm[7] = invfix::item("scrap", 1);
    mushroomharvest();
    for (std::size_t k = 0; k < 6; k++) EXPECT_EQ(storeItm[k].numof, 1) << k;
    EXPECT_EQ(storeItm[7].nm, "scrap");
    for (std::size_t slot : {6, 8, 9, 10}) {
        EXPECT_NE(storeItm[slot].nm.find("mushroom"), std::string::npos) << slot;
        EXPECT_EQ(storeItm[slot].numof, 10) << slot;  // four stacks of ten, never merged
    }
    EXPECT_TRUE(storeItm[11].nm.empty());
    EXPECT_EQ(mushroomTimer, 0);
    EXPECT_EQ(mushPause, 600);

    // A full store room with no mushrooms in it: the harvest waits, the patch stays ripe.
    storeItm.assign(90, invfix::item("scrap", 1));
    mushroomTimer = mushroomTimerMax;
    toptxT = 0;
    mushroomharvest();
    EXPECT_EQ(mushroomTimer, mushroomTimerMax);
    EXPECT_EQ(countscrap(), 90);
    EXPECT_EQ(toptx, "store room is full > mushrooms wait");

    // Too few empty slots, but every kind stored: the harvest merges into those stacks rather
    // than wait or lose any.
    for (std::size_t k = 0; k < 6; k++) storeItm[k * 10] = itmlist[105 + k], storeItm[k * 10].numof = 1;
    storeItm[89] = xitm{};
    mushroomharvest();
    EXPECT_EQ(mushroomTimer, 0);
    std::int64_t merged = 0;
    for (std::size_t k = 0; k < 6; k++) merged += storeItm[k * 10].numof;
    EXPECT_EQ(merged, 6 + 40);
    EXPECT_TRUE(storeItm[89].nm.empty());

    // Not ripe: refused, except during the pause after a harvest.
    mushroomTimer = 3;
    mushPause = 10;
    toptx.clear();
    mushroomharvest();
    EXPECT_TRUE(toptx.empty());
    mushPause = 0;
    mushroomharvest();
    EXPECT_EQ(toptx, "go back to the dungeons > mushrooms not ready");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Camp, WalkingIntoAnObjectOpensWhatItHolds) {
    Keep<bool, bool, bool, bool, bool, xplayer> k{bookon, weaponshedon, storeon, apothercaryon, exitcollis, pl2};
    struct Case {
        const char *nm;
        bool unlocked;
        bool *flag;  // what opens; nullptr: nothing does
    };
    const Case cases[] = {{"apothecary", true, &apothercaryon}, {"apothecary", false, nullptr},
                          {"store room", true, &storeon},       {"weapon shed", true, &weaponshedon},
                          {"book of unlock things", false, &bookon}, {"to the dungeon", false, &exitcollis},
                          {"tent", true, nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nm);
        bookon = weaponshedon = storeon = apothercaryon = exitcollis = false;
        const std::size_t i = obj(c.nm);
        base.unlock[i] = c.unlocked;
        pl2.cnt = Vector2{base.carec[i].x, base.carec[i].y};
        campentry(i);
        const bool any = bookon || weaponshedon || storeon || apothercaryon || exitcollis;
        if (c.flag == nullptr) {
            EXPECT_FALSE(any);
        } else {
            EXPECT_TRUE(*c.flag);
            // A building screen sends the camp hero back to the centre; the entrance does not.
            if (c.flag != &exitcollis) {
                EXPECT_EQ(pl2.cnt.x, cnt.x);
            }
        }
    }
}

}  // namespace
}  // namespace game
