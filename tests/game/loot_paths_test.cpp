// Every artifact and boss item through every way in: one from the floor, a stack from the floor,
// one and a stack from a chest, a take from the store room, and one found in the inventory. For
// each: whether it took effect or was at its maximum, the sounds, the messages and their throttle,
// what pl.art keeps and where the rest went.
#include <string>
#include <vector>

#include "tests/game/loot_fixture.h"

namespace game {
namespace {

using lootfix::countNamed;
using lootfix::texts;

// Everything an artifact may change, bar the inventory's contents.
std::vector<double> artstate() {
    std::vector<double> s = {double(basketballnum), double(beartrapnum), double(beltnum), double(broccolinum),
                             double(cleavernum), double(deathbottlenum), double(garlicnum), double(gascannum),
                             double(lightbulbnum), double(magicianshatnum), double(medikitnum), double(mugnum),
                             double(ninjanum), double(ovenglovenum), double(pearlnum), double(sneakersnum),
                             double(teanum), double(tenderisernum), double(throwingknifenum),
                             double(toiletpapernum), double(weaponcasenum), double(candycanenum),
                             double(flamingonum), double(gasmasknum), double(spacehelmetnum), double(zombienum)};
    for (bool f : {drillon, medikiton, vineRing, thornson, twin, tesla, purplerain, frisbee, mirror, toxic, feather,
                   cloak, toaster, noodles, mappin, chestpin, umbrella, icecrystal, mrfrisbee, spinna, pyroball,
                   zombiehead, batty, landmine, rollo})
        s.push_back(f ? 1 : 0);
    for (std::int64_t v : {stats.str, stats.luk, stats.dex, stats.int_, stats.per, stats.str2, stats.luk2,
                           stats.dex2, stats.int2, stats.per2, stats.crit, pl.hp, pl.hpmax, pl.mana, pl.manamax})
        s.push_back(double(v));
    s.push_back(pl.spd);
    s.push_back(pl.spd2);
    s.push_back(double(pl.invn.size()));
    s.push_back(double(pl.weaps.size()));
    for (std::int32_t t : {beartrapT, flamingoT, gasmaskT, spinnaT, pyroballT, landmineT, mrfrisbeeT, icecrystalT})
        s.push_back(t);
    double costs = 0;
    for (const xitm &c : itmlist) costs += double(c.cost);
    s.push_back(costs);
    return s;
}

enum class Path { floorOne, floorStack, chestOne, chestStack, storeOne, storeStack, inventory };

const char *pathName(Path p) {
    switch (p) {
        case Path::floorOne: return "floor single";
        case Path::floorStack: return "floor stack";
        case Path::chestOne: return "chest single";
        case Path::chestStack: return "chest stack";
        case Path::storeOne: return "store single";
        case Path::storeStack: return "store stack";
        case Path::inventory: return "inventory walk";
    }
    return "";
}

bool isStack(Path p) { return p == Path::floorStack || p == Path::chestStack || p == Path::storeStack; }
bool isStore(Path p) { return p == Path::storeOne || p == Path::storeStack; }

struct Outcome {
    std::vector<int> sounds;
    std::vector<std::string> texts;
    std::int64_t art = 0;   // this name in pl.art, gained by the take
    std::int64_t invn = 0;  // this name in the inventory afterwards
    std::int64_t left = 0;  // this name still at the source
    bool changed = false;   // any artifact state changed
    std::int32_t msgTafter = 0;
    bool stored = false;  // movestoreitm's answer
};

class LootPaths : public lootfix::Loot {
protected:
    Outcome take(Path p, const std::string &nm) {
        const std::int64_t n = isStack(p) ? 2 : 1;
        const std::vector<double> before = artstate();
        const std::int64_t artbefore = countNamed(pl.art, nm);
        msg.clear();
        sounds();
        Outcome o;
        switch (p) {
            case Path::floorOne:
            case Path::floorStack: {
                const std::int64_t i = onfloor(nm, n);
                collectart(i);
                const xitm &it = levels[0].itm[static_cast<std::size_t>(i)];
                o.left = it.off ? 0 : it.numof;
                break;
            }
            case Path::chestOne:
            case Path::chestStack:
                inchest(nm, n);
                collectfromchest(0, 0);
                o.left = levels[0].chst[0].itm[0].nm == nm ? levels[0].chst[0].itm[0].numof : 0;
                break;
            case Path::storeOne:
            case Path::storeStack:
                storeItm[5] = invfix::item(nm, n);
                o.stored = movestoreitm(5);
                o.left = storeItm[5].nm == nm ? storeItm[5].numof : 0;
                break;
            case Path::inventory:
                pl.invn[3] = invfix::item(nm, 1);
                upInvenClearArt();
                break;
        }
        o.sounds = sounds();
        o.texts = texts();
        o.art = countNamed(pl.art, nm) - artbefore;
        o.invn = countNamed(pl.invn, nm);
        o.changed = artstate() != before;
        o.msgTafter = msgT;
        return o;
    }

    // Takes the artifact one at a time until it is at its maximum; then a clean slate of messages.
    static void tomax(const std::string &nm) {
        for (int k = 0; k < 40 && !applyart(nm); k++) {
        }
        ASSERT_TRUE(applyart(nm)) << nm;
        pl.invn.resize(std::max<std::size_t>(pl.invn.size(), 18));
        for (xitm &s : pl.invn) s = xitm{};
        msg.clear();
        msgT = 0;
        upinven();
    }
};

const std::string kMax = " > max";
const std::string kKept = "in backpack > store for next run";

// A stack of two of these leaves one over: owned at most once (flags), or counted at most once.
bool oneOnly(const std::string &nm) {
    static const std::vector<std::string> counters = {
        "garlic", "mugging", "gas can", "cleaver", "broccoli", "tenderiser", "bottle of death", "basketball",
        "lightbulb", "oven glove", "mug of tea", "ninja star", "candy cane", "toilet paper", "throwing knife",
        "belt of whipping", "dice", "brain", "eyeball", "dumbbell", "basketball sneakers", "sunglasses", "pearl",
        "magicians hat", "sneakers", "backpack", "weapon case", "space helmet", "bear trap", "flamingo", "gas mask"};
    for (const std::string &c : counters)
        if (c == nm) return false;
    return true;
}

TEST_F(LootPaths, EveryArtifactBelowItsMaximumTakesEffectByEveryWay) {
    const std::vector<std::string> names = lootfix::artifactNames();
    ASSERT_EQ(names.size(), 56u) << "47 artifacts and nine boss items";
    for (Path p : {Path::floorOne, Path::floorStack, Path::chestOne, Path::chestStack, Path::storeOne,
                   Path::storeStack, Path::inventory}) {
        for (const std::string &nm : names) {
            SCOPED_TRACE(std::string(pathName(p)) + ": " + nm);
            makeplayer();
            pl.art.clear();
            lootfix::clearArtifacts();
            upinven();
            msgT = 0;
            const Outcome o = take(p, nm);
            EXPECT_TRUE(o.changed) << "every artifact and boss item takes effect, by every way";
            EXPECT_EQ(o.left, 0);
            const std::string got = "collected artifact " + nm;
            const std::string max = "artifact > " + nm + kMax;
            if (!isStack(p) || !oneOnly(nm)) {
                const std::int64_t n = isStack(p) ? 2 : 1;
                EXPECT_EQ(o.art, n);
                EXPECT_EQ(o.invn, 0);
                EXPECT_EQ(o.texts, std::vector<std::string>{got});
                // Applied from the inventory (and so from the store) without a sound of this
                // subsystem; the store room's own click sound is its screen's.
                const bool silent = p == Path::storeOne || p == Path::inventory;
                EXPECT_EQ(o.sounds, silent ? std::vector<int>{} : std::vector<int>{74});
                EXPECT_EQ(o.msgTafter, 0) << "the applied ending leaves the throttle alone";
            } else {
                // One took effect and is kept; the other goes to the inventory for a later run.
                EXPECT_EQ(o.art, 1);
                EXPECT_EQ(o.invn, 1);
                std::vector<std::string> want = {max, kKept};
                std::vector<int> sound = {121};
                if (isStore(p)) {  // the walk then finds the one kept at its maximum
                    want.push_back(max);
                    sound.push_back(121);
                }
                EXPECT_EQ(o.texts, want);
                EXPECT_EQ(o.sounds, sound);
                EXPECT_EQ(o.msgTafter, fps / 2);
            }
            if (isStore(p)) {
                EXPECT_TRUE(o.stored);
            }
        }
    }
}

TEST_F(LootPaths, EveryArtifactAtItsMaximumIsKeptInTheInventoryByEveryWay) {
    for (Path p : {Path::floorOne, Path::floorStack, Path::chestOne, Path::chestStack, Path::storeOne,
                   Path::storeStack, Path::inventory}) {
        for (const std::string &nm : lootfix::artifactNames()) {
            SCOPED_TRACE(std::string(pathName(p)) + ": " + nm);
            makeplayer();
            pl.art.clear();
            lootfix::clearArtifacts();
            tomax(nm);
            const Outcome o = take(p, nm);
            const std::int64_t n = isStack(p) ? 2 : 1;
            EXPECT_FALSE(o.changed) << "nothing more takes effect";
            EXPECT_EQ(o.art, 0) << "nothing recorded";
            EXPECT_EQ(o.invn, n) << "all of it kept for a later run";
            EXPECT_EQ(o.left, 0);
            const std::string max = "artifact > " + nm + kMax;
            std::vector<std::string> want;
            if (nm == "backpack") want.push_back("inventory max");
            want.push_back(max);
            want.push_back(kKept);
            std::vector<int> sound = {121};
            if (p == Path::storeStack) {
                if (nm == "backpack") want.push_back("inventory max");
                want.push_back(max);
                sound.push_back(121);
            }
            EXPECT_EQ(o.texts, want);
            EXPECT_EQ(o.sounds, sound);
            // The floor and every stack leave the throttle at half a second; one from a chest,
            // the store or the inventory leaves it as the kept message set it.
            const bool half = p == Path::floorOne || p == Path::floorStack || p == Path::chestStack ||
                              p == Path::storeStack;
            EXPECT_EQ(o.msgTafter, half ? fps / 2 : fps);
            if (isStore(p)) {
                EXPECT_TRUE(o.stored);
            }
        }
    }
}

TEST_F(LootPaths, ThrottledMessagesWaitWhileTheChestsSingleAndTheWalkSpeakEveryTime) {
    struct Case {
        Path p;
        std::vector<std::string> second;  // texts of a second take at the maximum while msgT runs
    };
    const std::string max = "artifact > drill" + kMax;
    for (const Case &k : {Case{Path::floorOne, {}}, Case{Path::floorStack, {}}, Case{Path::chestOne, {max}},
                          Case{Path::chestStack, {}}, Case{Path::storeOne, {max}}, Case{Path::storeStack, {max}},
                          Case{Path::inventory, {max}}}) {
        SCOPED_TRACE(pathName(k.p));
        makeplayer();
        pl.art.clear();
        lootfix::clearArtifacts();
        tomax("drill");
        take(k.p, "drill");
        ASSERT_GT(msgT, 0);
        const Outcome o = take(k.p, "drill");
        EXPECT_EQ(o.texts, k.second);
        EXPECT_FALSE(o.sounds.empty());
        EXPECT_EQ(o.sounds.back(), 121) << "the sound is never held back";
    }
}

TEST_F(LootPaths, AFullInventoryKeepsTheRestWhereItLay) {
    struct Case {
        Path p;
        std::int64_t n;
        std::int64_t left;  // what stays at the source
        std::int64_t art;   // what took effect
    };
    // garlic at 11 of 12: one more fits; a drill not yet owned: one takes effect.
    for (const Case &k : {Case{Path::floorStack, 3, 2, 1}, Case{Path::chestStack, 3, 2, 1},
                          Case{Path::storeStack, 3, 2, 1}}) {
        for (const std::string nm : {"garlic", "drill"}) {
            SCOPED_TRACE(std::string(pathName(k.p)) + ": " + nm);
            makeplayer();
            pl.art.clear();
            lootfix::clearArtifacts();
            garlicnum = 11;
            fillInventory("battery");
            msg.clear();
            msgT = 0;
            sounds();
            bool stored = true;
            std::int64_t left = 0;
            if (k.p == Path::floorStack) {
                const std::int64_t i = onfloor(nm, k.n);
                collectart(i);
                EXPECT_FALSE(levels[0].itm[static_cast<std::size_t>(i)].off);
                left = levels[0].itm[static_cast<std::size_t>(i)].numof;
                EXPECT_EQ(levels[0].itm[static_cast<std::size_t>(i)].nm, nm) << "its other fields unchanged";
            } else if (k.p == Path::chestStack) {
                inchest(nm, k.n);
                collectfromchest(0, 0);
                left = levels[0].chst[0].itm[0].numof;
            } else {
                storeItm[0] = invfix::item(nm, k.n);
                stored = movestoreitm(0);
                left = storeItm[0].numof;
                EXPECT_FALSE(stored);
            }
            EXPECT_EQ(left, k.left);
            EXPECT_EQ(countNamed(pl.art, nm), k.art) << "what took effect stays applied and recorded";
            EXPECT_EQ(texts(), (std::vector<std::string>{"artifact > " + nm + kMax,
                                                         "inventory full > drop, stack or use"}));
            EXPECT_EQ(msgT, fps / 2);
        }
    }

    // One at its maximum from the floor: sound 121 on every frame the hero stands on it, the
    // messages only on the first.
    makeplayer();
    lootfix::clearArtifacts();
    drillon = true;
    fillInventory("battery");
    msg.clear();
    msgT = 0;
    sounds();
    const std::int64_t i = onfloor("drill");
    for (int f = 0; f < 5; f++) {
        collectart(i);
        if (msgT > 0) msgT--;  // the timer pass of the frame
    }
    EXPECT_EQ(sounds(), (std::vector<int>{121, 121, 121, 121, 121}));
    EXPECT_EQ(msg.size(), 2u);
    EXPECT_EQ(levels[0].itm[static_cast<std::size_t>(i)].numof, 1);

    // One at its maximum from a chest: the chest keeps it.
    msg.clear();
    msgT = 0;
    inchest("drill");
    collectfromchest(0, 0);
    EXPECT_EQ(levels[0].chst[0].itm[0].nm, "drill");
    EXPECT_EQ(texts(), (std::vector<std::string>{"artifact > drill" + kMax, "inventory full > drop, stack or use"}));

    // One from the store room with nowhere to go: refused, the store keeps it.
    storeItm[0] = invfix::item("drill");
    EXPECT_FALSE(movestoreitm(0));
    EXPECT_EQ(storeItm[0].nm, "drill");
}

TEST_F(LootPaths, TheRestJoinsTheFirstSlotOfItsNameOnly) {
    drillon = true;
    const auto drills = [](const std::string &text) {
        std::vector<xitm> list = invfix::slots(text);
        for (xitm &s : list)
            if (s.nm == "drill") s.art = true;
        return list;
    };
    pl.invn = drills("- drill2 battery drill1 - - - - - - - - - - - - - -");
    upinven();
    collectart(onfloor("drill", 3));
    EXPECT_EQ(invfix::show(pl.invn), "- drill5 battery1 drill1 - - - - - - - - - - - - - -");

    // Found in the inventory at the maximum: each slot is merged into the next one of its name,
    // the last stays; no empty slot gains a count.
    pl.invn = drills("drill2 battery drill3 - - - - - - - - - - - - - - -");
    upInvenClearArt();
    EXPECT_EQ(invfix::show(pl.invn), "- battery1 drill5 - - - - - - - - - - - - - - -");
}

}  // namespace
}  // namespace game
