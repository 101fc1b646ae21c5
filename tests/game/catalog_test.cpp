// The catalogues and the hero: fixed orders, spot rows, pools, recipes, and a hero that can
// be created again and again without doubling anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "shell/atlas_table.h"
#include "shell/game.h"
#include "tests/game/atlas_helpers.h"

namespace game {
namespace {

// Collects each entry's listNum in list order, so a whole pool can be checked with one vector
// comparison instead of a loop. An empty list gives an empty vector.
std::vector<std::int64_t> listNums(const std::vector<xitm>& v) {
    std::vector<std::int64_t> out;
    for (const xitm& it : v) out.push_back(it.listNum);
    return out;
}

// Builds the catalogues the way start-up does: atlas tables, then weapons, items, enemies,
// the hero and the recipe lists.
class Catalog : public ::testing::Test {
protected:
    // Runs once for the whole suite, so every test shares these catalogues and this hero. Whatever
    // one test changes (unlock flags, a cost, the crit level) carries into later tests unless it
    // is put back. The fixed seed keeps the drawn enemy timers and directions the same from run to
    // run.
    static void SetUpTestSuite() {
        seedRandom(20261214);
        // The atlas tables without the atlas texture (headless).
        if (etc.empty())
            for (int k = 0; k < kEtcCount; k++) etc.push_back(kEtcTable[k].rec);
        // Both atlas tables are filled only while empty, so building the suite again in the same
        // process does not append a second copy. The tests index etc and anm by fixed positions
        // such as etc[151] and anm[175], which a duplicate fill would not move but a partial one
        // would.
        if (anm.empty())
            for (int k = 0; k < kAnmCount; k++) anm.push_back(makeanim(kAnmTable[k]));
        // The builders run after the atlas tables because weapon, item and enemy images are later
        // compared with etc and anm entries.
        makeweaponsINTIIAL();
        makeitemsINITAL();
        makeenemiesINITIAL();
        // The hero comes after the weapons: expectFreshHero checks that his first weapon is the
        // kitchen knife with weapListNum 0.
        makeplayer();
        // The recipe lists come last. The tests compare their names with itmlist entries 0 to 17
        // and 18 to 25, so the items must already exist.
        makePotionList();
        makeScrollList();
    }
};

TEST_F(Catalog, WeaponsInFixedOrderWithTheirTexts) {
    struct Row {
        const char* nm;
        std::int64_t dmg;
        float spd, rospd, size;
        int pic;
        const char* des;
    };
    // One row per weapon, in catalogue order: row k must describe weap[k]. The raspberry is the
    // one weapon whose size is b / 6 instead of 16.
    const Row rows[] = {
        {"kitchen knife", 1, 4, 8, 16, 8, "ye olde trusty knife"},
        {"bunch of carrots", 1, 5, 0, 16, 154, "3x projectiles"},
        {"window cleaner", 1, 6, 0, 16, 156, "projectiles increase in size"},
        {"rubber duck", 1, 4, 5, 16, 157, "bounce & squeak"},
        {"frying pan", 2, 4, 5, 16, 158, "collision shock wave"},
        {"rolling pin", 1, 5, 7, 16, 159, "collision > splinter projectiles"},
        {"mustard", 1, 5, 7, 16, 160, "projectiles increase in size"},
        {"mint ice cream", 1, 5, 4, 16, 163, "puddle of freeze"},
        {"lighter", 1, 5, 4, 16, 164, "burning trail"},
        {"magnifying glass", 2, 4, 4, 16, 165, "enemies increase in size"},
        {"raspberry", 1, 5, 10, b / 6, 166, "bounce & split"},
        {"pineapple", 2, 3, 3, 16, 168, "increases in size"},
        {"fork", 1, 7, 0, 16, 170, "multiple fast projectiles"},
        {"chilli", 1, 5, 7, 16, 171, "burn on hit"},
        {"emoji", 1, 10, 5, 16, 172, "fast bounce"},
        {"french fries", 1, 8, 0, 16, 173, "oil slick"},
        {"hot soup", 1, 5, 4, 16, 174, "puddle of hot soup burns"},
        {"guitar", 1, 5, 0, 16, 176, "multiple fast projectiles"},
        {"drawing pin", 1, 7, 0, 16, 177, "enemies freeze in place"},
    };
    // The size is checked first, so the loop below cannot index past the rows table.
    ASSERT_EQ(weap.size(), std::size(rows));
    for (std::size_t k = 0; k < weap.size(); k++) {
        SCOPED_TRACE(rows[k].nm);
        const xweap& w = weap[k];
        EXPECT_EQ(w.nm, rows[k].nm);
        EXPECT_EQ(w.weapListNum, static_cast<std::int64_t>(k));
        EXPECT_EQ(w.dmg, rows[k].dmg);
        EXPECT_EQ(w.origDMG, rows[k].dmg);
        // des7 is built from the damage. For example, the frying pan with dmg 2 must read "dmg >
        // 2", and its origDMG must also be 2.
        EXPECT_EQ(w.des7, "dmg > " + std::to_string(rows[k].dmg));
        EXPECT_FLOAT_EQ(w.spd, rows[k].spd);
        EXPECT_FLOAT_EQ(w.rospd, rows[k].rospd);
        // rec sits at the origin as a square of the row's size; placement in the world happens
        // elsewhere.
        EXPECT_TRUE(sameRec(w.rec, Rectangle{0, 0, rows[k].size, rows[k].size}));
        EXPECT_TRUE(sameRec(w.img, etc[rows[k].pic]));
        EXPECT_EQ(w.des, rows[k].des);
        // every flavour line is there, and the work record left nothing behind
        for (const std::string* line : {&w.des2, &w.des3, &w.des4, &w.des5, &w.des6})
            EXPECT_FALSE(line->empty());
        EXPECT_EQ(w.level, 1);
        EXPECT_EQ(w.spec1, 0);
        EXPECT_EQ(w.spec2, 0);
        EXPECT_EQ(w.bounce, 0);
        EXPECT_FLOAT_EQ(w.fd, 1);
        // Each colour channel is at most 255, so a sum of 4 * 255 holds only when all four
        // channels are 255.
        EXPECT_EQ(w.col.r + w.col.g + w.col.b + w.col.a, 4 * 255);
        EXPECT_FALSE(w.lightning || w.firework || w.turret || w.bomb || w.potion || w.xp ||
                     w.ringoffire || w.sludgegeyser || w.off);
    }
    // The exact string is compared, so the double blank inside it is part of the expected text.
    EXPECT_EQ(weap[8].des4, "sword, not only  inflicting damage");  // the double blank stays
    EXPECT_EQ(weap[4].des3, "this game and the frying pan is perhaps");
}

TEST_F(Catalog, WeaponSpecialTexts) {
    struct Row {
        std::int64_t code;
        const char* shed;
        const char* info;
    };
    const Row rows[] = {
        {speclightning, " +chain lightning", " +lightning"},
        {specarrows, " +arrow wall", " +arrows"},
        {specfireworks, " +crate fireworks", " +fireworks"},
        {specturret, " +turret drop", " +turret"},
        {specbomb, " +bomb drop", " +bomb"},
        {specrocket, " +rocket", " +rocket"},
        {specattackspeed, " +attack speed", " +attack speed"},
        {specpotion, " +potion drop", " +potion"},
        {specdoublexp, " +double xp", " +double xp"},
        {specringoffire, " +ring of fire", " +ring of fire"},
        {specsludgegeyser, " +slude geysers", " +sludge geyser"},
    };
    // The codes must run 1, 2, … 11 in table order. Each code maps to a shed text and an info
    // text, which differ for some codes, such as " +arrow wall" against " +arrows".
    for (std::size_t i = 0; i < std::size(rows); i++) {
        EXPECT_EQ(rows[i].code, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(specShedText(rows[i].code), rows[i].shed);
        EXPECT_EQ(specInfoText(rows[i].code), rows[i].info);
    }
    // Zero, one past the last code (12) and a negative code must all give empty strings from both
    // lookups, not fail.
    for (std::int64_t none : {std::int64_t{0}, std::int64_t{12}, std::int64_t{-1}}) {
        EXPECT_EQ(specShedText(none), "");
        EXPECT_EQ(specInfoText(none), "");
    }
}

TEST_F(Catalog, ItemSpotRows) {
    // The item catalogue has exactly 131 entries, and every index check below relies on that
    // count.
    ASSERT_EQ(itmlist.size(), 131u);
    for (std::size_t i = 0; i < itmlist.size(); i++) {
        const xitm& it = itmlist[i];
        SCOPED_TRACE(it.nm);
        EXPECT_EQ(it.listNum, static_cast<std::int64_t>(i));
        EXPECT_EQ(it.numof, 1);
        EXPECT_EQ(it.dropT, 0);
        EXPECT_EQ(it.coolT, 0);
        EXPECT_TRUE(it.costPotion.empty());
        EXPECT_TRUE(it.costScroll.empty());
        EXPECT_FALSE(it.off || it.invis || it.noChestMove);
        EXPECT_EQ(it.rec.x, 0);
        EXPECT_EQ(it.rec.y, 0);
        EXPECT_EQ(it.cnt.x, 0);
        EXPECT_EQ(it.cnt.y, 0);
        // Five indices use the smaller be3 box; every other item uses be5.
        const bool small = i == 70 || i == 71 || i == 72 || i == 73 || i == 83;
        EXPECT_EQ(it.rec.width, small ? be3 : be5);
        EXPECT_EQ(it.rec.height, small ? be3 : be5);
        // Mana is nonzero exactly for indices 18 to 25. These are the eight entries that
        // scrollList mirrors.
        EXPECT_EQ(it.mana != 0, i >= 18 && i <= 25);
        // The items unlocked at build time are exactly 2, 5, 8, 11 and 43, the same five that make
        // up the starter crate pool below.
        EXPECT_EQ(it.unlok, i == 2 || i == 5 || i == 8 || i == 11 || i == 43);
        EXPECT_EQ(it.uniq, i == 44 || (i >= 115 && i <= 118));
        // The first 18 items take their image from anm starting at 5. For example, item 2 must
        // match anm[7].
        if (i < 18) {
            EXPECT_TRUE(sameRec(it.img, anm[5 + i].rec));  // potions show their strip
        }
    }

    struct Spot {
        std::size_t i;
        const char* nm;
        std::int64_t cost;
        bool art, notquick, nocrate;
        const char* des;
    };
    // Spot checks of single entries. An empty des means the item has no short description (tools),
    // and trailing blanks in des are part of the expected text.
    const Spot spots[] = {
        {2, "hp potion quarter", 75, false, false, false, "restores quarter hp"},
        {27, "tools", 50, false, true, true, ""},
        {30, "map", 100, false, true, false, "reveals location of interest"},
        {31, "backpack", 75, true, true, false, "adds one inventory slot"},
        {43, "scrap", 150, false, true, false, "used for unlocks"},
        {44, "watch", 50, false, false, false, "slower enemies > 30s"},
        {60, "cook book", 150, false, true, false, "1 free unlock < 100xp "},
        {79, "toxic sludge", 100, true, false, false, "trail of poison sludge "},
        {104, "teleporter crystal", 25, false, true, false, "activates teleporter"},
        {105, "amethyst mushroom", 25, false, true, true, "potion ingredient"},
        {112, "scroll ink", 25, false, true, true, "scroll component"},
        {121, "xp update", 1000, false, false, false, "large quantity of xp added"},
        {122, "ice crystal", 0, true, false, true, "freezing ring every 5s"},
        {129, "landmine", 0, true, false, true, "drops a landmine every 7s"},
        {130, "rollo", 0, true, false, true, "rolling companion > +1 hp"},
    };
    for (const Spot& s : spots) {
        const xitm& it = itmlist[s.i];
        SCOPED_TRACE(s.nm);
        EXPECT_EQ(it.nm, s.nm);
        EXPECT_EQ(it.cost, s.cost);
        EXPECT_EQ(it.art, s.art);
        EXPECT_EQ(it.notquick, s.notquick);
        EXPECT_EQ(it.nocrate, s.nocrate);
        EXPECT_EQ(it.des, s.des);
    }
    EXPECT_TRUE(sameRec(itmlist[129].img, etc[150]));
    EXPECT_TRUE(sameRec(itmlist[113].img, anm[175].rec));
    EXPECT_TRUE(sameRec(itmlist[114].img, anm[176].rec));
    EXPECT_TRUE(sameRec(itmlist[43].img, etc[55]));
    EXPECT_EQ(itmlist[104].des7, "1 crystal = 1 teleport");
    EXPECT_EQ(itmlist[104].des2, "teleporting back & forth in the dungeon");
    EXPECT_EQ(itmlist[125].des7, "max 4 = 100xp less cost > min 10xp");
    EXPECT_EQ(itmlist[0].des5, "might require berries, herbs, squirrel sweat, bark, bat");

    // Items 18 to 25 carry these mana values in order, and their images are etc[9] to etc[16]. For
    // example, item 24 has mana 4 and image etc[15].
    const std::int64_t scrollMana[8] = {1, 2, 2, 1, 3, 2, 4, 5};
    for (std::size_t k = 0; k < 8; k++) {
        EXPECT_EQ(itmlist[18 + k].mana, scrollMana[k]);
        EXPECT_TRUE(sameRec(itmlist[18 + k].img, etc[9 + k]));
    }
    // The 22 counted here are the 5 listed indices, plus the 8 from 105 to 112, plus the 9 from
    // 122 to 130 in wantNocrate below.
    std::size_t nocrate = 0;
    for (const xitm& it : itmlist) nocrate += it.nocrate ? 1 : 0;
    EXPECT_EQ(nocrate, 22u);

    // The flag sets, by index.
    std::set<std::size_t> art, notquick, nocrateSet;
    for (std::size_t i = 0; i < itmlist.size(); i++) {
        if (itmlist[i].art) art.insert(i);
        if (itmlist[i].notquick) notquick.insert(i);
        if (itmlist[i].nocrate) nocrateSet.insert(i);
    }
    // The expected art set is 15 indices below 66, then 32 from 66 to 120, then 9 from 122 to 130:
    // 56 in all.
    std::set<std::size_t> wantArt = {28, 31, 34, 35, 36, 37, 49, 52, 54, 58, 59, 62, 63, 64, 65};
    for (std::size_t i : {66, 67, 68, 69, 70, 71, 72, 74, 75, 76, 77, 78, 79, 80, 82, 83, 84, 85,
                          86, 87, 88, 90, 91, 92, 95, 101, 102, 103, 113, 114, 119, 120})
        wantArt.insert(i);
    for (std::size_t i = 122; i <= 130; i++) wantArt.insert(i);
    EXPECT_EQ(art, wantArt);
    // Of the art items, 32 listed from 66 to 120 and 9 from 122 to 130 lie at index 66 or above,
    // which gives 41.
    EXPECT_EQ(std::count_if(art.begin(), art.end(), [](std::size_t i) { return i >= 66; }), 41);
    // The 13 listed indices plus the 11 from 104 to 114 make 24 items that may not go into a quick
    // slot.
    std::set<std::size_t> wantNotquick = {27, 29, 30, 31, 32, 38, 39, 40, 41, 42, 43, 51, 60};
    for (std::size_t i = 104; i <= 114; i++) wantNotquick.insert(i);
    EXPECT_EQ(notquick, wantNotquick);
    std::set<std::size_t> wantNocrate = {27, 29, 32, 51, 57};
    for (std::size_t i = 105; i <= 112; i++) wantNocrate.insert(i);
    for (std::size_t i = 122; i <= 130; i++) wantNocrate.insert(i);
    EXPECT_EQ(nocrateSet, wantNocrate);
}

TEST_F(Catalog, ItemDescriptionLines) {
    for (std::size_t i = 0; i < itmlist.size(); i++) {
        const xitm& it = itmlist[i];
        SCOPED_TRACE(it.nm);
        const std::string* lines[6] = {&it.des2, &it.des3, &it.des4, &it.des5, &it.des6, &it.des7};
        std::size_t filled = 0;
        for (const std::string* l : lines) {
            if (!l->empty()) filled++;
            // Every line is length-limited: up to 58 characters below index 66 and up to 50 from
            // 66 on.
            EXPECT_LE(l->size(), i >= 66 ? 50u : 58u) << *l;
        }
        std::size_t want = 6;
        // Five items carry no description lines at all. These are the same five indices that head
        // wantNocrate above.
        if (i == 27 || i == 29 || i == 32 || i == 51 || i == 57) want = 0;
        // Eight items fill exactly five lines. For them des7 must be the empty one, while six-line
        // items must have des7 filled.
        if ((i >= 6 && i <= 8) || (i >= 12 && i <= 14) || i == 41 || i == 43) want = 5;
        EXPECT_EQ(filled, want);
        if (want == 5) {
            EXPECT_TRUE(it.des7.empty());
        }
        if (want == 6) {
            EXPECT_FALSE(it.des7.empty());
        }
    }
}

TEST_F(Catalog, PoolsFollowTheUnlocks) {
    // The hidden pool holds 32 entries in this fixed order, which is not catalogue order. None of
    // them is invis or unlocked.
    ASSERT_EQ(invisItm.size(), 32u);
    const std::vector<std::int64_t> hidden = {30, 115, 60, 67, 68, 69, 15, 12, 9,  6,  3,
                                              0,  19,  20, 22, 35, 36, 121, 63, 84, 85, 74,
                                              75, 76,  78, 83, 90, 116, 117, 118, 119, 120};
    EXPECT_EQ(listNums(invisItm), hidden);
    for (const xitm& it : invisItm) EXPECT_FALSE(it.invis || it.unlok);
    EXPECT_EQ(crateItmLen, 109);

    const std::vector<std::int64_t> starters = {2, 5, 8, 11, 43};
    EXPECT_EQ(listNums(crateitm), starters);

    // Unlocking in the book, in any order, gives the pool in catalogue order once rebuilt.
    itmlist[66].unlok = true;
    // Setting unlok alone does not change crateitm: the pool changes only when upunlocks rebuilds
    // it.
    EXPECT_EQ(listNums(crateitm), starters);  // not before the rebuild
    itmlist[28].unlok = true;
    // Item 122 is unlocked here, yet it must not appear in the rebuilt pool below.
    itmlist[122].unlok = true;  // a boss item never enters the pool, unlocked or not
    upunlocks();
    // The rebuilt pool is in catalogue order, not unlock order. 28 and 66 slot in among the
    // starters even though 66 was unlocked first.
    const std::vector<std::int64_t> more = {2, 5, 8, 11, 28, 43, 66};
    EXPECT_EQ(listNums(crateitm), more);
    // A second rebuild with nothing changed must give the same seven entries, with no duplicates.
    upunlocks();
    EXPECT_EQ(listNums(crateitm), more);

    // A new run locks all but the starters again.
    for (std::size_t i = 0; i < itmlist.size(); i++) itmlist[i].unlok = false;
    for (std::size_t i : {2u, 5u, 8u, 11u, 43u}) itmlist[i].unlok = true;
    upunlocks();
    EXPECT_EQ(listNums(crateitm), starters);

    // Each rebuild copies the entries as they are now.
    const std::int64_t oldCost = itmlist[2].cost;
    itmlist[2].cost = 50;
    EXPECT_EQ(crateitm[0].cost, oldCost);
    upunlocks();
    EXPECT_EQ(crateitm[0].cost, 50);
    // The cost is put back and the pool rebuilt, because the catalogues are shared with the tests
    // that follow.
    itmlist[2].cost = oldCost;
    upunlocks();
}

TEST_F(Catalog, BuildersAreBuiltOncePerProcess) {
    // The devil's drawn directions are copied before the builders run again. Equal values
    // afterwards show they were not drawn a second time.
    const xenm devil = enmlist[20];
    // An unlock set before the repeat calls must survive them. This shows the second call neither
    // rebuilds nor resets the item catalogue.
    itmlist[100].unlok = true;
    makeweaponsINTIIAL();
    makeitemsINITAL();
    makeenemiesINITIAL();
    // The counts match the first build (19 weapons, 131 items, 32 hidden, pool length 109), so
    // nothing was appended.
    EXPECT_EQ(weap.size(), 19u);
    EXPECT_EQ(itmlist.size(), 131u);
    EXPECT_EQ(invisItm.size(), 32u);
    EXPECT_EQ(crateItmLen, 109);
    EXPECT_TRUE(itmlist[100].unlok);  // play changes to the catalogue survive
    // The unlock is undone and the pool rebuilt, so later tests see the starting state.
    itmlist[100].unlok = false;
    upunlocks();
    ASSERT_EQ(enmlist.size(), 25u);
    EXPECT_EQ(enmlist[20].dirX, devil.dirX);
    EXPECT_EQ(enmlist[20].dirY, devil.dirY);
}

TEST_F(Catalog, EnemyKinds) {
    struct Row {
        const char* nm;
        const char* nm2;
        std::int64_t xp, hp;
        float side;
        Rectangle crec;
        int strip;  // -1: the bush's single sprite
        float spd;
    };
    // One row per enemy kind, in catalogue order. side is the square sprite box, crec the
    // collision box inside it, strip the anm index of its animation, and spd its speed.
    const Row rows[] = {
        {"bluespike", "blue dude", 4, 2, 24, {3, 3, 18, 18}, 23, 2},
        {"redeye", "red dude", 4, 2, 24, {0, 6, 24, 18}, 26, 2},
        {"redbomb", "another red dude", 5, 2, 24, {0, 0, 24, 24}, 29, 2},
        {"ghost", "kasper", 10, 5, 32, {4, 4, 24, 24}, 32, b / 12},
        {"redantenna", "yet another red dude", 8, 5, 32, {b / 6, b / 3, 2 * b / 3, 2 * b / 3}, 34, b / 14},
        {"balloon", "i lost my balloon", 2, 1, 48, {12, 4, 24, 24}, 36, b / 24},
        {"crocodile", "dundee", 12, 5, 48, {0, 28, 48, 20}, 38, b / 20},
        {"pinkcart", "random pink dude", 12, 5, 48, {12, 24, 24, 24}, 40, b / 20},
        {"greenplant", "mutant basil plant", 10, 5, 40, {40.0f / 3, 80.0f / 3, 40.0f / 3, 40.0f / 3}, 43, b / 14},
        {"yellowdino", "tera-giga-flopo-saurus", 12, 7, 40, {5, 40.0f / 3, 30, 80.0f / 3}, 46, 2},
        {"blackdot", "ink smudge", 2, 3, 16, {0, 0, 16, 16}, 49, 2},
        {"worm", "jim", 4, 2, 32, {0, 24, 32, 8}, 51, 0.7f},
        {"fly", "the", 7, 3, 20, {2.5f, 2.5f, 15, 15}, 53, b / 20},
        {"flamehead", "light my fire", 4, 2, 32, {0, 0, 32, 32}, 63, b / 20},
        {"orange", "eat fruit everyday", 7, 2, 32, {0, 0, 32, 32}, 65, b / 12},
        {"skeleton", "ubiquitous dungeon fiend", 12, 8, 32, {0, 0, 32, 32}, 67, 2},
        {"redblob", "too many red dudes in this game", 10, 5, 32, {0, 0, 32, 32}, 69, b / 30},
        {"carrot", "also eat vegetables everyday", 5, 3, 24, {0, 0, 24, 24}, 156, 2},
        {"robot", "stand back", 15, 8, 32, {8, 16, 16, 32}, 160, 1},
        {"greenpig", "pigs might fly", 12, 5, 64, {16, 32, 32, 64}, 158, 2},
        {"reddevil", "smoking hot", 15, 5, 28, {7, 14, 14, 28}, 162, 5},
        {"bush", "hide n seek", 15, 5, 32, {8, 16, 16, 32}, -1, 4},
        {"bird", "humpty dumpty", 15, 4, 32, {8, 16, 16, 32}, 164, 2},
        {"jersey", "originally from scotland", 15, 8, 36, {9, 18, 18, 36}, 166, 3},
        {"spike", "mr pombert mince machine", 100, 99, 48, {0, 0, 48, 48}, 184, 2},
    };
    ASSERT_EQ(enmlist.size(), std::size(rows));
    // Exactly these six kinds fly and exactly these five start idle; every other kind must have
    // both flags false.
    const std::set<std::string> flying = {"ghost", "balloon", "fly", "flamehead", "greenpig", "bird"};
    const std::set<std::string> idle = {"bluespike", "redeye", "redbomb", "pinkcart", "greenplant"};
    for (std::size_t i = 0; i < enmlist.size(); i++) {
        const xenm& e = enmlist[i];
        const Row& r = rows[i];
        SCOPED_TRACE(r.nm);
        EXPECT_EQ(e.nm, r.nm);
        EXPECT_EQ(e.nm2, r.nm2);
        EXPECT_EQ(e.xp, r.xp);
        EXPECT_EQ(e.hp, r.hp);
        EXPECT_EQ(e.hpmax, r.hp);
        EXPECT_TRUE(sameRec(e.rec, Rectangle{0, 0, r.side, r.side}));
        EXPECT_FLOAT_EQ(e.crec.x, r.crec.x);
        EXPECT_FLOAT_EQ(e.crec.y, r.crec.y);
        EXPECT_FLOAT_EQ(e.crec.width, r.crec.width);
        EXPECT_FLOAT_EQ(e.crec.height, r.crec.height);
        // The bush is the one kind drawn from a single etc sprite (etc[151]) instead of an
        // animation strip.
        EXPECT_TRUE(sameRec(e.img, r.strip < 0 ? etc[151] : anm[r.strip].rec));
        EXPECT_FLOAT_EQ(e.spd, r.spd);
        EXPECT_EQ(e.fly, flying.count(r.nm) == 1);
        EXPECT_EQ(e.idl, idle.count(r.nm) == 1);
        EXPECT_FALSE(e.stat || e.nodmg || e.fast || e.follow || e.xl || e.ud || e.onoff || e.off);
        // The six status timers are checked as one sum, which must be zero on a freshly built
        // kind.
        EXPECT_EQ(e.burnT + e.bleedT + e.poisonT + e.stunT + e.freezeT + e.oilT, 0);
        // Only the carrot has a nonzero carec. It is checked exactly on the next line, reaching 32
        // beyond its 24-wide sprite on every side.
        EXPECT_EQ(e.carec.width != 0, r.nm == std::string("carrot"));
    }
    EXPECT_TRUE(sameRec(enmlist[17].carec, Rectangle{-32, -32, 88, 88}));
    // The hit frames agree with the atlas table that paints them.
    for (const AtlasHitFrames& h : kHitFrames) {
        SCOPED_TRACE(h.kind);
        auto it = std::find_if(enmlist.begin(), enmlist.end(),
                               [&](const xenm& e) { return e.nm == h.kind; });
        ASSERT_NE(it, enmlist.end());
        EXPECT_TRUE(sameRec(it->hitImgR, h.right));
        EXPECT_TRUE(sameRec(it->hitImgL, h.left));
    }
    // Timers: drawn once, within their ranges, in whole seconds where the kind counts
    // seconds; every kind not listed keeps all four at zero.
    struct Range {
        // A range is inclusive at both ends, and a value passes only if it is also a multiple of
        // step.
        std::int32_t lo, hi, step;
    };
    // none (0 to 0, step 1) means the timer must be exactly zero. s5to8 admits only whole seconds
    // from 5 to 8, that is 5 * fps, 6 * fps, 7 * fps or 8 * fps.
    constexpr Range none{0, 0, 1};
    constexpr Range s5to8{5 * fps, 8 * fps, fps}, s1to4{fps, 4 * fps, fps};
    constexpr Range s2{2 * fps, 2 * fps, 1};
    struct Timers {
        std::size_t i;
        Range idleT, moveChangeT, atkT, animFrameT;
    };
    // Only the kinds listed here have timers; each row gives the allowed range for its four
    // timers, in the order idle, move change, attack, animation frame.
    const Timers timers[] = {
        {0, s5to8, none, none, none},
        {1, s5to8, none, none, none},
        {2, s5to8, none, none, none},
        {4, none, {fps, 3 * fps, fps}, s1to4, none},
        {5, none, none, none, {10, 24, 1}},
        {7, s5to8, none, {fps, 2 * fps, fps}, none},
        {8, s5to8, {2 * fps, 4 * fps, fps}, none, none},
        {9, none, {2 * fps, 3 * fps, fps}, s1to4, none},
        {15, none, none, s1to4, none},
        {16, none, {fps, 2 * fps, fps}, s1to4, none},
        {18, none, {fps, 2 * fps, fps}, {fps, 3 * fps - 1, 1}, none},
        {19, none, {fps, 2 * fps, fps}, s2, none},
        {20, none, none, {fps / 2, fps / 2, 1}, none},
        {22, none, s2, none, none},
        {23, none, s2, s2, none},
        {24, none, s2, none, none},
    };
    // The step check is what enforces whole seconds. For example, 5 * fps + 1 fails s5to8 even
    // though it lies between 5 * fps and 8 * fps.
    auto inRange = [](std::int32_t v, Range r) {
        return v >= r.lo && v <= r.hi && v % r.step == 0;
    };
    for (std::size_t i = 0; i < enmlist.size(); i++) {
        const xenm& e = enmlist[i];
        SCOPED_TRACE(e.nm);
        // A kind absent from the table keeps the all-none default, so all four of its timers must
        // be zero.
        Timers want{i, none, none, none, none};
        for (const Timers& t : timers)
            if (t.i == i) want = t;
        EXPECT_TRUE(inRange(e.idleT, want.idleT)) << e.idleT;
        EXPECT_TRUE(inRange(e.moveChangeT, want.moveChangeT)) << e.moveChangeT;
        EXPECT_TRUE(inRange(e.atkT, want.atkT)) << e.atkT;
        EXPECT_TRUE(inRange(e.animFrameT, want.animFrameT)) << e.animFrameT;
        // Only kinds 20, 22, 23 and 24 get a drawn direction; every other kind must have dirX and
        // dirY at zero.
        const bool moves = i == 20 || i == 22 || i == 23 || i == 24;
        if (!moves) {
            EXPECT_EQ(e.dirX, 0);
            EXPECT_EQ(e.dirY, 0);
        }
    }
    // Directions drawn once.
    const xenm& devil = enmlist[20];
    // The devil moves at horizontal speed 5 in either direction. Its vertical part is above 5 / 9
    // and at most 2.5 in size, in either sign.
    EXPECT_FLOAT_EQ(std::abs(devil.dirX), 5);
    EXPECT_GT(std::abs(devil.dirY), 5.0f / 9);
    EXPECT_LE(std::abs(devil.dirY), 2.5f);
    // Kinds 22 and 24 must stay in [-2, 2) on both axes, and kind 23 in [-3, 3); the upper bound
    // is open.
    for (std::size_t i : {22u, 23u, 24u}) {
        const float lim = i == 23 ? 3 : 2;
        EXPECT_GE(enmlist[i].dirX, -lim);
        EXPECT_LT(enmlist[i].dirX, lim);
        EXPECT_GE(enmlist[i].dirY, -lim);
        EXPECT_LT(enmlist[i].dirY, lim);
    }
}

TEST_F(Catalog, RecipeListsAfterRepeatedCalls) {
    // Three extra calls on top of the suite's own must still leave 18 potions and 8 scrolls. This
    // shows the lists are rebuilt rather than appended to.
    for (int round = 0; round < 3; round++) {
        makePotionList();
        makeScrollList();
    }
    ASSERT_EQ(potionList.size(), 18u);
    ASSERT_EQ(scrollList.size(), 8u);
    for (std::size_t i = 0; i < 18; i++) {
        EXPECT_EQ(potionList[i].nm, itmlist[i].nm);
        // Each potion has six ingredient amounts and no scroll cost; each scroll below has two and
        // no potion cost.
        EXPECT_EQ(potionList[i].costPotion.size(), 6u);
        EXPECT_TRUE(potionList[i].costScroll.empty());
    }
    for (std::size_t i = 0; i < 8; i++) {
        EXPECT_EQ(scrollList[i].nm, itmlist[18 + i].nm);
        EXPECT_EQ(scrollList[i].costScroll.size(), 2u);
        EXPECT_TRUE(scrollList[i].costPotion.empty());
    }
    using V = std::vector<std::int64_t>;
    // amethyst, zircon, topaz, rubelite, jade, larimar
    const V potions[18] = {
        {30, 0, 30, 30, 0, 0},  {0, 0, 20, 20, 0, 0},     {0, 0, 10, 10, 0, 0},
        {0, 30, 0, 0, 30, 30},  {0, 0, 0, 0, 20, 20},     {0, 0, 0, 0, 10, 10},
        {0, 30, 0, 30, 30, 0},  {0, 20, 0, 20, 20, 0},    {0, 15, 0, 0, 15, 0},
        {0, 30, 0, 0, 30, 30},  {0, 20, 0, 0, 20, 20},    {0, 15, 0, 0, 0, 15},
        {30, 0, 30, 30, 0, 30}, {20, 0, 0, 20, 0, 20},    {15, 0, 0, 15, 0, 15},
        {30, 30, 30, 30, 30, 30}, {0, 20, 20, 20, 20, 20}, {0, 0, 15, 15, 15, 15},
    };
    // Row i gives the six ingredient amounts of potion i, in the order of the comment above. A
    // zero means that ingredient is not needed.
    for (std::size_t i = 0; i < 18; i++) EXPECT_EQ(potionList[i].costPotion, potions[i]) << i;
    // paper, ink
    const V scrolls[8] = {{15, 15}, {20, 20}, {10, 10}, {15, 15},
                          {15, 15}, {10, 10}, {25, 25}, {40, 40}};
    // Each scroll needs equal amounts of paper and ink; for example, the seventh scroll needs 25
    // of each.
    for (std::size_t i = 0; i < 8; i++) EXPECT_EQ(scrollList[i].costScroll, scrolls[i]) << i;
    // The recipe costs exist only on the list copies. The catalogue items they were copied from
    // must keep both cost vectors empty.
    for (const xitm& it : itmlist) {
        EXPECT_TRUE(it.costPotion.empty());
        EXPECT_TRUE(it.costScroll.empty());
    }
}

// Shared by the hero test after each creation, so the same full check runs after the first build,
// after a reset and after a repeated call.
void expectFreshHero() {
    EXPECT_EQ(pl.cnt.x, cnt.x);
    EXPECT_EQ(pl.cnt.y, cnt.y);
    // Every hero box is centred on cnt. The 24 by 24 sprite has a narrower 16-wide collision box
    // with the same top, while carec (56) and perrec (88) form larger squares around him.
    EXPECT_TRUE(sameRec(pl.rec, Rectangle{cnt.x - 12, cnt.y - 12, 24, 24}));
    EXPECT_TRUE(sameRec(pl.crec, Rectangle{cnt.x - 8, cnt.y - 12, 16, 24}));
    EXPECT_TRUE(sameRec(pl.carec, Rectangle{cnt.x - 28, cnt.y - 28, 56, 56}));
    EXPECT_TRUE(sameRec(pl.perrec, Rectangle{cnt.x - 44, cnt.y - 44, 88, 88}));
    EXPECT_EQ(pl.spd, 7);
    EXPECT_EQ(pl.spd2, 7);
    EXPECT_EQ(pl.spdmax, 12);
    EXPECT_EQ(pl.hp, 7);
    EXPECT_EQ(pl.hpmax, 7);
    EXPECT_EQ(prevplayHP, 7);
    EXPECT_EQ(pl.mana, 3);
    EXPECT_EQ(pl.manamax, 3);
    EXPECT_EQ(pl.weapmax, 4);
    EXPECT_EQ(pl.xp, 0);
    EXPECT_EQ(pl.aninum, 0);
    EXPECT_FALSE(pl.gameover || pl.direc || pl.push);
    EXPECT_EQ(pl.hpT + pl.burnT + pl.poisonT + pl.freezeT + pl.invisT + pl.armorT, 0);

    // stand right, stand left, walk right, walk left, walk up, attack right and left,
    // push right and left: last cell index and x of cell 0 on row 118
    const float strips[9][2] = {{3, 0},   {3, 224},  {5, 256},  {5, 608}, {3, 640},
                                {5, 768}, {5, 1120}, {5, 1152}, {5, 1504}};
    // Nine strips in the order of the comment above. Each must agree with kHeroStrips, so the hero
    // reads the same cells the atlas paints.
    ASSERT_EQ(pl.anim.size(), 9u);
    for (std::size_t k = 0; k < 9; k++) {
        const xanim& a = pl.anim[k];
        EXPECT_EQ(a.frames, strips[k][0]) << k;
        EXPECT_EQ(a.W, 32);
        EXPECT_EQ(a.H, 0);
        EXPECT_EQ(a.YT, 0);
        EXPECT_EQ(a.X, strips[k][1]) << k;
        EXPECT_TRUE(sameRec(a.rec, Rectangle{strips[k][1], 118, 32, 32})) << k;
        // and the atlas paints the hero where his strips look
        EXPECT_EQ(a.X, kHeroStrips[k].x) << k;
        EXPECT_EQ(a.frames, kHeroStrips[k].frames) << k;
    }

    // Four empty quick slots and 18 empty inventory slots. A repeated creation that appended slots
    // would fail these sizes.
    ASSERT_EQ(pl.quik.size(), 4u);
    ASSERT_EQ(pl.invn.size(), 18u);
    for (const xitm& s : pl.quik) EXPECT_TRUE(s.nm.empty() && s.numof == 0);
    for (const xitm& s : pl.invn) EXPECT_TRUE(s.nm.empty() && s.numof == 0);
    EXPECT_TRUE(pl.art.empty());
    EXPECT_TRUE(pl.weaps.empty());
    EXPECT_EQ(pl.wp1.nm, "kitchen knife");
    EXPECT_EQ(pl.wp1.level, 1);
    EXPECT_EQ(pl.wp1.weapListNum, 0);
    EXPECT_TRUE(pl.wp2.nm.empty());

    // The camp hero: same centre, 40 x 40, no weapon, the same strips.
    EXPECT_TRUE(sameRec(pl2.rec, Rectangle{cnt.x - 20, cnt.y - 20, 40, 40}));
    EXPECT_TRUE(sameRec(pl2.crec, Rectangle{cnt.x - 16, cnt.y - 20, 32, 40}));
    EXPECT_TRUE(pl2.wp1.nm.empty());
    EXPECT_EQ(pl2.spd, 7);
    EXPECT_EQ(pl2.anim.size(), pl.anim.size());
    EXPECT_EQ(pl2.quik.size(), 4u);
    EXPECT_EQ(pl2.invn.size(), 18u);

    // Every base stat starts at 1, and the five secondary values must add up to 5. crit2 is
    // checked on its own.
    EXPECT_EQ(stats.str, 1);
    EXPECT_EQ(stats.luk, 1);
    EXPECT_EQ(stats.dex, 1);
    EXPECT_EQ(stats.int_, 1);
    EXPECT_EQ(stats.per, 1);
    EXPECT_EQ(stats.str2 + stats.luk2 + stats.dex2 + stats.int2 + stats.per2, 5);
    EXPECT_EQ(stats.crit2, 6);
}

TEST_F(Catalog, HeroCreatedAgainWithNothingDoubled) {
    makeplayer();
    expectFreshHero();

    // A run happens: the hero changes in every way...
    pl.hp = 2;
    // The hero is changed in many fields below (health, flags, slots, lists, weapon, animation
    // strips, stats), so that the next checks show creation rebuilds all of it.
    pl.gameover = true;
    pl.xp = 500;
    pl.invn[0] = itmlist[43];
    pl.art.push_back(itmlist[52]);
    pl.weaps.push_back(xweap{});
    pl.wp2 = weap[3];
    pl.anim.push_back(xanim{});
    // prevplayHP lives outside the hero, yet creation must set it back to 7.
    prevplayHP = 1;
    // Only some stats are dirtied here. stats.str must return to 1, while stats.crit must keep its
    // value.
    stats.str = 5;
    stats.crit = 3;

    // ...and the reset clears him and creates him again; a second call without clearing
    // must not double anything either.
    pl = xplayer{};
    makeplayer();
    expectFreshHero();
    // A second call right after the first, with no reset between, must not push further strips or
    // slots onto the hero.
    makeplayer();
    expectFreshHero();
    // stats.crit keeps the 3 set above through two creations. It is then cleared by hand, because
    // the hero and stats are shared for the rest of the suite.
    EXPECT_EQ(stats.crit, 3);  // the critical-hit level outlives a run
    stats.crit = 0;
}

}  // namespace
}  // namespace game
