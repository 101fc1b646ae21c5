// Shared set-up of the inventory tests: the catalogues built once, a fresh hero, an empty level
// of our own, and every global the inventory touches put back when a test ends.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/atlas_table.h"
#include "shell/game.h"
#include "tests/game/keep.h"

namespace game {
namespace invfix {

inline auto keepInventoryGlobals() {
    return Keep(pl, stats, storeItm, storeunlocked, levels, levNum, fx, msg, msgT, projPL, nxQuikNum, nxInvnNum,
                maxWeapDmg, pause, frames, cam2, inchest, saltT, sodaT, bootsT, watchT, pistolT, lollipopT,
                steroidsT, icecreamT, icelollyT, gasT, bloodT, orangeT, psychedelicsT, slugT, shrimpnum, fartT,
                turtleT, tvT, scopeon, scopeT, scopeZmax, cam2Zorig);
}

// The atlas tables without the texture, then the catalogues, as start-up builds them.
inline void catalogues() {
    if (etc.empty())
        for (int k = 0; k < kEtcCount; k++) etc.push_back(kEtcTable[k].rec);
    if (anm.empty())
        for (int k = 0; k < kAnmCount; k++) anm.push_back(makeanim(kAnmTable[k]));
    seedRandom(7);
    makeweaponsINTIIAL();
    makeitemsINITAL();
    makeenemiesINITIAL();
    makePotionList();
    makeScrollList();
}

// The catalogue entry of that name as a stack of n (a bare record when the name is unknown).
inline xitm item(const std::string &nm, std::int64_t n = 1) {
    xitm it{};
    for (const xitm &c : itmlist)
        if (c.nm == nm) it = c;
    it.nm = nm;
    it.numof = n;
    return it;
}

// Slots written short: "a2 b1 - c3" is a x2, b x1, an empty slot, c x3.
inline std::vector<xitm> slots(const std::string &text) {
    std::vector<xitm> out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        xitm s{};
        if (tok != "-") {
            std::size_t d = tok.find_first_of("0123456789");
            s.nm = tok.substr(0, d);
            s.numof = d == std::string::npos ? 1 : std::stoll(tok.substr(d));
        }
        out.push_back(s);
    }
    return out;
}

inline std::string show(const std::vector<xitm> &list) {
    std::string out;
    for (const xitm &s : list) {
        if (!out.empty()) out += ' ';
        out += s.nm.empty() ? "-" : s.nm + std::to_string(s.numof);
    }
    return out;
}

// A level with one empty room round the hero and nothing else; the hero at (320, 320), 32 square.
inline void emptyLevel() {
    x1scr lev{};
    lev.recs.push_back(Rectangle{0, 0, 640, 640});
    levels.assign(1, lev);
    levNum = 0;
    pl.rec = Rectangle{320, 320, 32, 32};
    pl.cnt = Vector2{336, 336};
}

class Inventory : public ::testing::Test {
protected:
    static void SetUpTestSuite() { catalogues(); }
    void SetUp() override {
        makeplayer();
        emptyLevel();
        fx.clear();
        msg.clear();
        projPL.clear();
        pause = false;
        storeItm.assign(90, xitm{});
        storeunlocked = false;
        inchest = false;
        saltT = sodaT = bootsT = watchT = pistolT = lollipopT = steroidsT = icecreamT = icelollyT = gasT = bloodT =
            orangeT = psychedelicsT = slugT = fartT = turtleT = tvT = scopeT = 0;
        shrimpnum = 0;
        scopeon = false;
    }
    decltype(keepInventoryGlobals()) keep_ = keepInventoryGlobals();
};

}  // namespace invfix
}  // namespace game
