// Shared set-up of the loot tests: the inventory fixture (catalogues, a fresh hero, an empty
// level), every artifact counter and flag cleared as a new run has them, the sounds played and the
// messages written captured, and all of it put back when a test ends.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rltest.h"
#include "tests/game/inventory_fixture.h"

namespace game {
namespace lootfix {

inline auto keepArtifactState() {
    return Keep(basketballnum, beartrapnum, beltnum, broccolinum, cleavernum, deathbottlenum, garlicnum, gascannum,
                lightbulbnum, magicianshatnum, medikitnum, mugnum, ninjanum, ovenglovenum, pearlnum, sneakersnum,
                teanum, tenderisernum, throwingknifenum, toiletpapernum, weaponcasenum, candycanenum, flamingonum,
                gasmasknum, drillon, medikiton, vineRing, thornson, twin, tesla, purplerain, frisbee, mirror, toxic,
                feather, cloak, toaster, noodles, mappin, chestpin, umbrella, icecrystal, mrfrisbee, spinna, pyroball,
                zombiehead, batty, landmine, rollo, spacehelmetnum, zombienum);
}

inline auto keepLootWorld() {
    return Keep(beartrapT, flamingoT, gasmaskT, spinnaT, pyroballT, landmineT, mrfrisbeeT, icecrystalT, itmlist,
                crateitm, audfx);
}

// Every counter and flag as the run reset leaves them.
inline void clearArtifacts() {
    basketballnum = beartrapnum = beltnum = broccolinum = cleavernum = deathbottlenum = garlicnum = gascannum =
        lightbulbnum = magicianshatnum = medikitnum = mugnum = ninjanum = ovenglovenum = pearlnum = sneakersnum =
            teanum = tenderisernum = throwingknifenum = toiletpapernum = weaponcasenum = 0;
    candycanenum = 0;
    flamingonum = gasmasknum = 0;
    drillon = medikiton = vineRing = thornson = twin = tesla = purplerain = frisbee = mirror = toxic = feather =
        cloak = toaster = noodles = mappin = chestpin = umbrella = false;
    icecrystal = mrfrisbee = spinna = pyroball = zombiehead = batty = landmine = rollo = false;
    spacehelmetnum = zombienum = 0;
    stats.crit = 0;  // the hero's creation leaves it alone
    beartrapT = flamingoT = gasmaskT = spinnaT = pyroballT = landmineT = mrfrisbeeT = icecrystalT = 0;
}

// Sound k answers to the id kSoundBase + k, so a recorded PlaySound names its entry (the sounds
// are not loaded headless and play nothing).
inline constexpr unsigned int kSoundBase = 1000;

inline std::vector<int> soundsOf(const std::vector<unsigned int> &ids) {
    std::vector<int> out;
    for (unsigned int id : ids) out.push_back(static_cast<int>(id) - static_cast<int>(kSoundBase));
    return out;
}

// The names of every artifact in the catalogue, boss items included, in catalogue order.
inline std::vector<std::string> artifactNames() {
    std::vector<std::string> out;
    for (const xitm &c : itmlist)
        if (c.art) out.push_back(c.nm);
    return out;
}

inline const std::vector<std::string> kBossItems = {"ice crystal", "mr frisbee's frisbee", "spinna",
                                                    "space helmet", "pyroball",  "zombie head",
                                                    "batty",       "landmine",  "rollo"};

inline std::int64_t countNamed(const std::vector<xitm> &list, const std::string &nm) {
    std::int64_t n = 0;
    for (const xitm &s : list)
        if (s.nm == nm) n += s.numof;
    return n;
}

inline std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const xmsg &m : msg) out.push_back(m.txt);
    return out;
}

class Loot : public invfix::Inventory {
protected:
    void SetUp() override {
        invfix::Inventory::SetUp();
        clearArtifacts();
        audfx.assign(static_cast<std::size_t>(audfxcount), Sound{0, 0});
        for (std::size_t k = 0; k < audfx.size(); k++) audfx[k].id = kSoundBase + static_cast<unsigned int>(k);
        msgT = 0;
        nxQuikNum = 0;
        nxInvnNum = 0;
        upquik();
        upinven();
        rltest::StartSoundRecording();
    }
    void TearDown() override { rltest::StopSoundRecording(); }

    // The sounds played since the last call.
    static std::vector<int> sounds() {
        std::vector<int> out = soundsOf(rltest::StopSoundRecording());
        rltest::StartSoundRecording();
        return out;
    }

    // A floor item of that name and count under the hero; its index.
    static std::int64_t onfloor(const std::string &nm, std::int64_t n = 1) {
        xitm it = invfix::item(nm, n);
        it.rec = Rectangle{pl.rec.x + 4, pl.rec.y + 4, 16, 16};
        levels[0].itm.push_back(it);
        return static_cast<std::int64_t>(levels[0].itm.size()) - 1;
    }

    // A chest of eight slots in the level; slot 0 holds the item.
    static void inchest(const std::string &nm, std::int64_t n = 1) {
        if (levels[0].chst.empty()) {
            xchst c{};
            c.slots = 8;
            c.itm.assign(8, xitm{});
            levels[0].chst.push_back(c);
        }
        levels[0].chst[0].itm[0] = invfix::item(nm, n);
    }

    static void fillInventory(const std::string &with = "pebble") {
        for (xitm &s : pl.invn) s = invfix::item(with, 1);
        upinven();
    }

    decltype(keepArtifactState()) keepArt_ = keepArtifactState();
    decltype(keepLootWorld()) keepWorld_ = keepLootWorld();
};

}  // namespace lootfix
}  // namespace game
