// The weapon shed and the apothecary: the weapon upgrade's table and its ore payment, brewing,
// and both screens run as real headless frames with the mouse injected, for their refusal orders.
#include <algorithm>

#include "platform/rltest.h"
#include "tests/game/loot_fixture.h"
#include "tests/seams/seams.h"

namespace game {
namespace {

using invfix::show;
using invfix::slots;

// Slots written "name:count, -, name:count" ("-" an empty slot), padded with empty slots to n.
std::vector<xitm> stock(const std::string &text, std::size_t n) {
    std::vector<xitm> out;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t e = text.find(", ", p);
        if (e == std::string::npos) e = text.size();
        const std::string tok = text.substr(p, e - p);
        const std::size_t colon = tok.find(':');
        out.push_back(tok == "-" ? xitm{} : invfix::item(tok.substr(0, colon), std::stoll(tok.substr(colon + 1))));
        p = e + 2;
    }
    out.resize(std::max(n, out.size()));
    return out;
}

// ---- the weapon upgrade, called directly ----

class CampUpgrade : public invfix::Inventory {
protected:
    void SetUp() override {
        invfix::Inventory::SetUp();
        pl.wp1 = weap[1];
        pl.wp1.origDMG = 2;
        pl.wp1.dmg = 2;
        pl.wp1.level = 1;
        std::size_t k = 0;
        for (const char *ore : {"lead", "bronze", "silver", "gold", "platinum"}) storeItm[k++] = invfix::item(ore, 100);
    }
    Keep<std::string> keeptxt_{weapUpgTXT};
};

TEST_F(CampUpgrade, EachLevelSetsDamageFromTheCatalogueAndItsSpecials) {
    struct Case {
        std::int64_t from, to;
        std::int64_t spec1;  // spec1 before the upgrade
        std::int64_t dmg;
        const char *ore;
        std::int64_t paid;
        int specials;  // codes the text ends with: 0, 1 (spec1) or 2 (spec1 and spec2)
    };
    const Case cases[] = {
        {1, 2, 0, 3, "lead", 20, 0},   {2, 3, 0, 4, "bronze", 25, 0}, {1, 3, 0, 4, "bronze", 25, 0},
        {1, 4, 0, 5, "silver", 30, 0}, {1, 5, 0, 5, "gold", 40, 1},   {4, 5, 7, 5, "gold", 40, 1},
        {4, 6, 0, 5, "platinum", 50, 2}, {1, 6, 0, 5, "platinum", 50, 2}, {5, 6, 9, 5, "platinum", 50, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // Several draws of the random codes per case.
        for (std::uint64_t seed = 1; seed <= 40; seed++) {
            seedRandom(seed);
            for (std::size_t k = 0; k < 5; k++) storeItm[k].numof = 100;
            xweap &w = pl.wp1;
            w.level = c.from;
            w.dmg = 99;  // whatever it was, the new damage comes from the catalogue's
            w.spec1 = c.spec1;
            w.spec2 = 0;
            const std::int64_t before = ownedcount(c.ore);
            upWeapon(0, c.to);
            ASSERT_EQ(w.level, c.to);
            ASSERT_EQ(w.dmg, c.dmg);
            ASSERT_EQ(ownedcount(c.ore), before - c.paid);
            std::string text = "+" + std::to_string(c.dmg - 2) + " dmg";
            if (c.specials == 0) {
                ASSERT_EQ(w.spec1, c.spec1);
            } else {
                ASSERT_GE(w.spec1, 1);
                ASSERT_LE(w.spec1, 11);
                text += specShedText(w.spec1);
            }
            if (c.to == 6 && c.spec1 != 0) {
                ASSERT_EQ(w.spec1, c.spec1);  // kept at level 6
            }
            if (c.specials == 2) {
                ASSERT_GE(w.spec2, 1);
                ASSERT_LE(w.spec2, 11);
                ASSERT_NE(w.spec2, w.spec1);
                text += specShedText(w.spec2);
            } else {
                ASSERT_EQ(w.spec2, 0);
            }
            ASSERT_EQ(weapUpgTXT, text);
            // Nothing else of the weapon changes.
            ASSERT_EQ(w.nm, weap[1].nm);
            ASSERT_EQ(w.origDMG, 2);
            ASSERT_FALSE(w.lightning || w.bomb || w.turret || w.xp);
        }
    }
}

TEST_F(CampUpgrade, OreIsPaidFromTheStoreRoomFirst) {
    struct Case {
        const char *store, *invn;
        std::int64_t to;
        const char *storeAfter, *invnAfter;
    };
    const Case cases[] = {
        {"lead10 - gold3", "lead15", 2, "- - gold3", "lead5"},
        {"silver30 silver30", "silver5", 4, "- silver30", "silver5"},
        {"gold45", "gold9", 5, "gold5", "gold9"},
        {"bronze3", "gold25 gold25", 5, "bronze3", "- gold10"},
        {"lead20", "-", 2, "-", "-"},  // exactly what a stack holds: emptied, not left at 0
        {"lead5", "lead5", 2, "-", "-"},  // too little: all of it is taken, the rest forgiven
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.store) + " | " + c.invn);
        storeItm = slots(c.store);
        pl.invn = slots(c.invn);
        pl.quik = slots("lead50 gold50 - -");  // quick slots are never charged
        pl.wp1.level = 1;
        upWeapon(0, c.to);
        EXPECT_EQ(show(storeItm), c.storeAfter);
        EXPECT_EQ(show(pl.invn), c.invnAfter);
        EXPECT_EQ(show(pl.quik), "lead50 gold50 - -");
    }
}

TEST_F(CampUpgrade, OnlyAWeaponInTheNamedSlotIsUpgraded) {
    pl.wp2 = xweap{};
    pl.weaps.assign(1, weap[3]);
    pl.weaps[0].level = 1;
    const std::string before = show(storeItm);
    upWeapon(1, 2);   // empty second slot
    upWeapon(3, 2);   // no second backpack entry
    upWeapon(9, 2);   // no such slot
    upWeapon(0, 7);   // no such level
    upWeapon(0, 1);   // not a step up
    EXPECT_EQ(show(storeItm), before);
    EXPECT_TRUE(pl.wp2.nm.empty());
    EXPECT_EQ(pl.wp1.level, 1);
    upWeapon(2, 3);
    EXPECT_EQ(pl.weaps[0].level, 3);
    EXPECT_EQ(pl.weaps[0].dmg, pl.weaps[0].origDMG + 2);
}

// ---- brewing, called directly ----

class CampBrew : public lootfix::Loot {
protected:
    void SetUp() override {
        lootfix::Loot::SetUp();
        storeunlocked = true;
    }
    static void tick() {
        upquik();
        upinven();
    }
};

TEST_F(CampBrew, ComponentsComeFromTheLowestStoreSlotsThenTheInventory) {
    // "mana potion full": 30 zircon, 30 jade, 30 larimar.
    struct Case {
        const char *store, *invn;
        const char *storeAfter, *invnAfter;
    };
    const Case cases[] = {
        {"-, -, -, zircon mushroom:10, -, -, -, zircon mushroom:25, jade mushroom:30, larimar mushroom:30",
         "zircon mushroom:9", "-, -, -, -, -, -, -, zircon mushroom:5, -, -", "zircon mushroom:9"},
        {"zircon mushroom:20, jade mushroom:40, larimar mushroom:31", "zircon mushroom:15",
         "-, jade mushroom:10, larimar mushroom:1", "zircon mushroom:5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.store);
        storeItm = stock(c.store, 90);
        pl.invn = stock(c.invn, 18);
        for (xitm &q : pl.quik) q = xitm{};
        tick();
        EXPECT_EQ(makePotion(3), "created mana potion full");
        EXPECT_EQ(sounds(), std::vector<int>{48});
        EXPECT_EQ(show(storeItm), show(stock(c.storeAfter, 90)));
        EXPECT_EQ(show(pl.invn), show(stock(c.invnAfter, 18)));
        // The brewed potion goes to the first free quick slot.
        EXPECT_EQ(pl.quik[0].nm, "mana potion full");
        EXPECT_EQ(pl.quik[0].numof, 1);
    }
}

TEST_F(CampBrew, NoRoomRefusesBeforeTakingAnything) {
    storeunlocked = false;
    // Quick slots and inventory full; the components sit in the inventory, and taking them would
    // free a slot, but the room test comes first.
    for (xitm &q : pl.quik) q = invfix::item("bomb", 1);
    pl.invn.assign(18, invfix::item("scrap", 1));
    pl.invn[0] = invfix::item("topaz mushroom", 20);
    pl.invn[1] = invfix::item("rubelite mushroom", 20);
    pl.invn[2] = invfix::item("scroll paper", 10);
    pl.invn[3] = invfix::item("scroll ink", 10);
    tick();
    const std::string before = show(pl.invn);
    EXPECT_EQ(makePotion(1), "no more space in inventory or store room");
    EXPECT_EQ(makeScroll(2), "no more space in inventory or store room");
    EXPECT_EQ(sounds(), (std::vector<int>{43, 43}));
    EXPECT_EQ(show(pl.invn), before);

    // A quick slot already holding the potion still takes one more.
    pl.quik[2] = invfix::item("hp potion half", 1);
    tick();
    EXPECT_EQ(makePotion(1), "created hp potion half");
    EXPECT_EQ(pl.quik[2].numof, 2);
    EXPECT_TRUE(pl.invn[0].nm.empty());
    EXPECT_TRUE(pl.invn[1].nm.empty());
}

// ---- the two screens, as real headless frames with the mouse injected ----

class CampScreens : public ::testing::Test {
protected:
    void SetUp() override {
        seams::start(1920, 1080, true, 11);
        keptfx_ = audfx;
        for (std::size_t k = 0; k < audfx.size(); k++) audfx[k].id = lootfix::kSoundBase + static_cast<unsigned int>(k);
        baseon = true;
        game::pause = true;
        storeunlocked = true;
        storeItm.assign(90, xitm{});
        pl.invn.assign(18, xitm{});
        pl.wp1 = weap[1];
        pl.wp2 = xweap{};
        pl.weaps.clear();
        storetxT = storetxT2 = storetxT3 = 0;
        clickT = 0;
        apothTxt.clear();
        park();
        frame();
        rltest::StartSoundRecording();
    }
    void TearDown() override {
        rltest::StopSoundRecording();
        rltest::SetGamepadConnected(false);
        audfx = keptfx_;
        weaponshedon = apothercaryon = false;
        baseon = storeunlocked = false;
        storetxT = storetxT2 = storetxT3 = 0;
        seams::stop();
    }
    static void park() { rltest::SetMousePosition(2, 2); }
    static void setlevel(const char *nm, std::int64_t lev) {
        const std::size_t i = static_cast<std::size_t>(campobj(nm));
        base.unlock[i] = true;
        base.lev[i] = lev;
    }
    // A left click at p in the building camera's coordinates: pressed, latched, acted on.
    static void click(Vector2 p) {
        const Vector2 q = GetWorldToScreen2D(p, camStrucs);
        rltest::SetMousePosition(q.x, q.y);
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, true);
        frame();
        rltest::SetMouseButtonDown(MOUSE_BUTTON_LEFT, false);
        frame();
        park();
        frame();
    }
    static std::vector<int> sounds() {
        std::vector<int> out = lootfix::soundsOf(rltest::StopSoundRecording());
        rltest::StartSoundRecording();
        return out;
    }
    // The message line's width this frame (0 when none): the text shown is told by its width.
    static int messagewidth() {
        park();
        rltest::StartDrawRecording();
        frame();
        const std::vector<rltest::DrawRecord> recs = rltest::StopDrawRecording();
        // Drawing records keep the coordinates handed over, before the camera.
        const float x = static_cast<float>(static_cast<int>(storeRec.x) + 16);
        const float y = static_cast<float>(static_cast<int>(storeRec.y) + 16);
        for (const rltest::DrawRecord &r : recs)
            if (r.kind == rltest::DrawKind::text && r.dest.x == x && r.dest.y == y) return static_cast<int>(r.dest.width);
        return 0;
    }
    static int width(const std::string &t) { return MeasureText(t.c_str(), tx3); }

    // The shed's places: row k (0 the first shown) and the shown weapon box i of n.
    static Vector2 shedrow(int k) { return Vector2{cnt.x, 3 * b4 + tx6 + 20 + static_cast<float>(k * (tx4 + tx4 / 2)) + 10}; }
    static Vector2 weapbox(int i, int n) {
        return Vector2{cnt.x - static_cast<float>(n) * (b3 + 16) / 2 + static_cast<float>(i) * (b3 + 16) + b3 / 2,
                       2 * b4 + b3 / 2};
    }
    static Vector2 closebox() { return Vector2{storeRec.x + storeRec.width - b2 + 32, storeRec.y + bq + 32}; }
    // The apothecary's cells.
    static Vector2 potioncell(int k) {
        const float xorig = cnt.x - 572;
        return Vector2{xorig + static_cast<float>(k % 9) * 120 + 48, 224 + static_cast<float>(k / 9) * 120 + 48};
    }
    static Vector2 scrollcell(int k) { return Vector2{cnt.x - 480 + static_cast<float>(k) * 120 + 48, 720 + 48}; }

    std::vector<Sound> keptfx_;
};

TEST_F(CampScreens, ShedRefusesForOreFirstThenForItsLevel) {
    weaponshedon = true;
    selnumWeap = 0;
    struct Case {
        std::int64_t shedlev;
        const char *ore;
        std::int64_t instore, ininvn;
        int row;                  // row clicked for a level-1 weapon: target level row + 2
        std::int64_t levelAfter;  // 1: refused
        const char *message;
    };
    const Case cases[] = {
        {3, "lead", 19, 0, 0, 1, "not enough ore > keep exploring"},
        {1, "silver", 20, 9, 2, 1, "not enough ore > keep exploring"},  // short ore and shed too low: ore first
        {1, "silver", 30, 0, 2, 1, "structure not required level > upgrade with scrap"},
        {2, "platinum", 50, 0, 4, 1, "structure not required level > upgrade with scrap"},
        {1, "lead", 12, 8, 0, 2, "weapon upgraded +1 dmg"},  // split ore counts as one total
        {2, "gold", 40, 0, 3, 5, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.ore) + " row " + std::to_string(c.row));
        setlevel("weapon shed", c.shedlev);
        pl.wp1 = weap[1];
        storeItm.assign(90, xitm{});
        pl.invn.assign(18, xitm{});
        storeItm[5] = invfix::item(c.ore, c.instore);
        if (c.ininvn > 0) pl.invn[2] = invfix::item(c.ore, c.ininvn);
        storetxT = storetxT2 = storetxT3 = 0;
        sounds();
        click(shedrow(c.row));
        EXPECT_EQ(pl.wp1.level, c.levelAfter);
        const bool refused = c.levelAfter == 1;
        EXPECT_EQ(sounds(), std::vector<int>{refused ? 43 : 48});
        EXPECT_EQ(ownedcount(c.ore), refused ? c.instore + c.ininvn : c.instore + c.ininvn - oregrade(c.row + 2)->cost);
        const std::string shown = c.message ? c.message : "weapon upgraded " + weapUpgTXT;
        EXPECT_EQ(messagewidth(), width(shown));
    }
    // The ore message outranks a structure message still running.
    storetxT2 = 100;
    storetxT = 100;
    EXPECT_EQ(messagewidth(), width("not enough ore > keep exploring"));
}

TEST_F(CampScreens, ShedUpgradesTheChosenWeaponNeverAnEmptySlot) {
    // The first held slot is empty: the shed opens on the second, and the boxes shown are the
    // second held weapon and the first backpack weapon.
    pl.wp1 = xweap{};
    pl.wp2 = weap[2];
    pl.weaps.assign(1, weap[3]);
    storeItm[0] = invfix::item("lead", 100);
    setlevel("weapon shed", 1);
    const std::size_t shed = static_cast<std::size_t>(campobj("weapon shed"));
    pl2.cnt = Vector2{base.carec[shed].x + 1, base.carec[shed].y + 1};
    upplayerrec();
    campentry(shed);
    ASSERT_TRUE(weaponshedon);
    EXPECT_EQ(selnumWeap, 1);

    click(weapbox(0, 2));  // the box already chosen: nothing changes
    EXPECT_EQ(selnumWeap, 1);
    click(shedrow(0));
    EXPECT_TRUE(pl.wp1.nm.empty());
    EXPECT_EQ(pl.wp2.level, 2);

    click(weapbox(1, 2));  // the backpack weapon, slot code 2
    EXPECT_EQ(selnumWeap, 2);
    click(shedrow(1));     // its level-3 row: bronze is short
    EXPECT_EQ(pl.weaps[0].level, 1);
    click(shedrow(0));
    EXPECT_EQ(pl.weaps[0].level, 2);
    EXPECT_EQ(pl.wp2.level, 2);
    EXPECT_TRUE(pl.wp1.nm.empty());
    EXPECT_EQ(ownedcount("lead"), 60);

    // Nothing anywhere: no box and no row react; the close box and gamepad B close the shed.
    pl.wp2 = xweap{};
    pl.weaps.clear();
    click(shedrow(0));
    EXPECT_EQ(ownedcount("lead"), 60);
    sounds();
    click(closebox());
    EXPECT_FALSE(weaponshedon);
    EXPECT_EQ(sounds(), std::vector<int>{41});
}

TEST_F(CampScreens, ApothecaryRefusesForComponentsFirstThenForItsLevel) {
    apothercaryon = true;
    makePotionList();
    makeScrollList();
    struct Case {
        std::int64_t lev;
        bool potion;
        int cell;
        const char *owned;  // what the store room holds
        const char *message;
        const char *made;   // the item brewed, or nullptr
    };
    const char *shortMush = "not enough mushrooms > continue exploring or use mushroom patch";
    const char *shortScroll = "not enough scroll components > continue exploring";
    const char *lowLevel = "structure not required level > upgrade with scrap";
    const Case cases[] = {
        // "armor potion quarter": 15 each of topaz, rubelite, jade, larimar.
        {2, true, 17, "topaz mushroom:15, rubelite mushroom:15, jade mushroom:15, larimar mushroom:15", lowLevel, nullptr},
        {1, true, 17, "topaz mushroom:15, rubelite mushroom:15, jade mushroom:14, larimar mushroom:15", shortMush, nullptr},
        {3, true, 17, "topaz mushroom:15, rubelite mushroom:15, jade mushroom:15, larimar mushroom:15",
         "created armor potion quarter", "armor potion quarter"},
        // "hp potion half" needs no amethyst: a count of 0 is not tested.
        {1, true, 1, "topaz mushroom:20, rubelite mushroom:20", "created hp potion half", "hp potion half"},
        {1, false, 4, "scroll paper:15, scroll ink:15", lowLevel, nullptr},  // scroll of home
        {2, false, 4, "scroll paper:15, scroll ink:15", "created scroll of home", "scroll of home"},
        {1, false, 5, "scroll paper:10, scroll ink:10", "created scroll of beginning", "scroll of beginning"},
        {3, false, 7, "scroll paper:40, scroll ink:39", shortScroll, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        setlevel("apothecary", c.lev);
        pl.quik.assign(4, xitm{});
        storeItm = stock(c.owned, 90);
        std::int64_t total = 0;
        for (const xitm &it : storeItm) total += it.numof;
        clickT = 0;
        sounds();
        click(c.potion ? potioncell(c.cell) : scrollcell(c.cell));
        EXPECT_EQ(apothTxt, c.message);
        EXPECT_EQ(messagewidth(), width(c.message));
        std::int64_t left = 0;
        for (const xitm &s : storeItm) left += s.numof;
        if (c.made == nullptr) {
            EXPECT_EQ(sounds(), std::vector<int>{43});
            EXPECT_EQ(left, total);
            EXPECT_TRUE(pl.quik[0].nm.empty());
        } else {
            EXPECT_EQ(sounds(), std::vector<int>{48});
            EXPECT_LT(left, total);
            EXPECT_EQ(pl.quik[0].nm, c.made);
        }
    }
}

TEST_F(CampScreens, ApothecaryWaitsOutItsCoolDownAfterABrewOnly) {
    apothercaryon = true;
    makePotionList();
    makeScrollList();
    setlevel("apothecary", 1);
    storeItm[0] = invfix::item("scroll paper", 30);
    storeItm[1] = invfix::item("scroll ink", 30);
    // Refused: the next click is handled at once.
    click(scrollcell(0));
    EXPECT_EQ(clickT, 0);
    // Brewed: a second click within the cool-down does nothing, silently.
    click(scrollcell(2));
    EXPECT_EQ(ownedcount("scroll paper"), 20);
    sounds();
    click(scrollcell(2));
    EXPECT_EQ(ownedcount("scroll paper"), 20);
    EXPECT_TRUE(sounds().empty());
    for (int i = 0; i < fps / 3; i++) frame();
    click(scrollcell(2));
    EXPECT_EQ(ownedcount("scroll paper"), 10);
    // Gamepad B closes it during a cool-down too.
    rltest::SetGamepadConnected(true);
    rltest::SetGamepadButtonDown(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, true);
    frame();
    rltest::SetGamepadButtonDown(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, false);
    frame();
    EXPECT_FALSE(apothercaryon);
}

}  // namespace
}  // namespace game
