// The run reset: the end of one run and the start of the next. Everything the hero gathered or
// set off during the run goes; the store room, the chosen slot, the boss keys, the critical-hit
// level, the options and the catalogue (but for its unlocks) stay. Nothing is written to disk,
// and the screen flags are left to the callers.
#include "shell/game.h"

namespace game {

namespace {

// The starter items: the only catalogue entries unlocked at the start of a run.
constexpr std::size_t starteritems[] = {2, 5, 8, 11, 43};

// What the artifacts, boss items and effects of a run leave behind, as tables so that a new
// one is cleared by adding one line.
bool *const runflags[] = {
    &scopeon, &drillon, &telBase, &telCntr, &vineon, &vineon2, &vineRing, &twin, &mirror, &toxic,
    &feather, &toaster, &noodles, &umbrella, &treasureroom, &batty, &rollo,
    &medikiton, &thornson, &tesla, &purplerain, &frisbee, &cloak, &mappin, &chestpin,
    &icecrystal, &mrfrisbee, &spinna, &pyroball, &zombiehead, &landmine,
};
std::int64_t *const runcounts[] = {
    &shrimpnum,   &basketballnum, &beartrapnum,  &beltnum,     &beltAtk,    &throwingknifenum,
    &lightbulbnum, &ovenglovenum, &poisongasCount, &flamingonum, &gasmasknum,
    &broccolinum, &garlicnum, &tenderisernum, &cleavernum, &deathbottlenum, &gascannum,
    &toiletpapernum, &teslacount, &purpleraincount, &frisbeecount, &magicianshatnum, &pearlnum,
    &mugnum, &teanum, &ninjanum, &medikitnum, &sneakersnum, &weaponcasenum, &spacehelmetnum,
    &zombienum,
};
std::int32_t *const runcounts32[] = {&candycanenum};  // 4 at start-up, 0 in every later run
std::int32_t *const runtimers[] = {
    &watchT,    &scopeT,      &slugT,          &pistolT,    &turtleT,    &sodaT,       &icecreamT,
    &gasT,      &bloodT,      &icelollyT,      &intangibleT, &teleportT, &inflictT,    &powerT,
    &steroidsT, &reviveT,     &beartrapT,      &quailT,     &teslaT,     &purplerainT, &frisbeeT,
    &beetrootT, &cloakT,      &flamingoT,      &orangeT,    &tvT,        &lollipopT,   &honeycombT,
    &eggsT,     &gasmaskT,    &psychedelicsT,  &bootsT,     &fartT,      &teleportPauseT,
    &exitPauseT, &saltT,      &icecrystalT,    &mrfrisbeeT, &spinnaT,    &spinnaT2,    &pyroballT,
    &landmineT,
};

}  // namespace

void reset() {
    // The level built below is level 1.
    levNumDis = 0;
    bosskillist.clear();

    // Camp and hero from nothing; this also clears the hero's own game-over mark.
    base = xbas{};
    pl = xplayer{};
    weapstandon = true;

    for (bool *f : runflags) *f = false;
    for (std::int64_t *n : runcounts) *n = 0;
    for (std::int32_t *n : runcounts32) *n = 0;
    for (std::int32_t *t : runtimers) *t = 0;

    // Back to the starter items; prices and everything else the run changed stay.
    for (xitm &it : itmlist) it.unlok = false;
    for (std::size_t k : starteritems)
        if (k < itmlist.size()) itmlist[k].unlok = true;
    upunlocks();

    makeplayer();
    makebase();
    // The store room, once bought or loaded, stays open for good.
    if (storeunlocked)
        for (std::size_t k = 0; k < base.nm.size() && k < base.unlock.size(); k++)
            if (base.nm[k] == "store room") base.unlock[k] = true;

    // On the boss level this first takes the hero back from it.
    makelevel();
    changemusic(musiccamp);
}

}  // namespace game
