// The timed boosts: food, drink and gadgets that start one of the effect timers (the shrimp a
// counter of shells). Each is refused while its own effect still runs, except the watch and the
// scope, which start again on every use.
#include <algorithm>

#include "inventory/usecases.h"
#include "shell/game.h"

namespace game {

namespace {

// The work a row does besides starting its timer.
enum class Extra { none, soda, shrimp, steroids, icelolly, blood, scope };

struct Boost {
    const char *nm;
    std::int32_t *timer;  // started with len; nullptr: none
    std::int32_t len;
    bool tested;          // refused while the timer is not 0
    int sound;            // played first; -1 none (those rows end with the generic use sound)
    const char *txt;      // nullptr: no message
    Color col;
    Extra extra;
};

const Boost boosts[] = {
    {"salt", &saltT, fps * 30, true, 102, nullptr, YELLOW, Extra::none},
    {"soda", &sodaT, fps * 30, true, -1, "boosted", YELLOW, Extra::soda},
    {"boots", &bootsT, fps * 30, true, 96, nullptr, YELLOW, Extra::none},
    {"watch", &watchT, fps * 30, false, 76, "hurry up while you can", YELLOW, Extra::none},
    {"pistol", &pistolT, fps * 30, true, 78, "attack, attack, attack!", YELLOW, Extra::none},
    {"shrimp", nullptr, 0, false, 77, "+3 shrimp shells", YELLOW, Extra::shrimp},
    {"turtle", &turtleT, fps * 15, true, 79, "SHELL UP", YELLOW, Extra::none},
    {"lollipop", &lollipopT, fps * 30, true, 90, "mana regeneration", GREEN, Extra::none},
    {"steroids", &steroidsT, fps * 30, true, 75, "brawn returns", YELLOW, Extra::steroids},
    {"fart gas", &fartT, fps * 30, true, 97, nullptr, YELLOW, Extra::none},
    {"ice cream", &icecreamT, fps * 10, true, 80, "use the opportunity", YELLOW, Extra::none},
    {"ice lolly", &icelollyT, fps * 15, true, 81, "cool like a brussel sprout", YELLOW, Extra::icelolly},
    {"jar of gas", &gasT, fps * 30, true, -1, "burn baby burn", YELLOW, Extra::none},
    {"jar of blood", &bloodT, fps * 30, true, -1, "count dracula", YELLOW, Extra::blood},
    {"orange slice", &orangeT, fps * 30, true, 88, "health regeneration", GREEN, Extra::none},
    {"psychedelics", &psychedelicsT, fps * 60, true, 95, nullptr, YELLOW, Extra::none},
    {"television", &tvT, fps * 10, true, 89, nullptr, YELLOW, Extra::none},
    {"flask of slug pee", &slugT, fps * 30, true, -1, "run like the wind", YELLOW, Extra::none},
    {"long range scope", &scopeT, fps, false, 73, "enjoy the view", YELLOW, Extra::scope},
};

}  // namespace

UseOutcome useboost(std::vector<xitm> &list, std::size_t num) {
    const Boost *row = nullptr;
    for (const Boost &r : boosts) {
        if (list[num].nm == r.nm) row = &r;
    }
    if (row == nullptr) return UseOutcome{};

    const bool busy = row->extra == Extra::shrimp ? shrimpnum != 0 : row->tested && *row->timer != 0;
    if (busy) return refuseuse("currently active");

    if (row->sound >= 0) playfx(row->sound);
    if (row->extra == Extra::icelolly) pl.burnT = 0;  // put out before the boon is announced
    if (row->txt != nullptr) admsg(row->txt, row->col);
    if (row->timer != nullptr) *row->timer = row->len;
    switch (row->extra) {
    case Extra::soda:
        if (pl.hp < pl.hpmax) pl.hp += 1;
        break;
    case Extra::shrimp: shrimpnum = 3; break;
    case Extra::steroids:
        stats.str2 = stats.str;
        stats.str = 5;
        break;
    case Extra::blood:
        if (x1scr *lev = curLevel()) {
            for (xenm &e : lev->enm) e.bleed = 0;
        }
        break;
    case Extra::scope:
        cam2Zorig = cam2.zoom;
        scopeZmax = std::max(cam2.zoom - scopeZ, 0.5f);
        scopeon = true;
        break;
    case Extra::none:
    case Extra::icelolly: break;
    }
    if (const std::int32_t cool = reusablecool(row->nm); cool > 0) list[num].coolT = cool;
    return UseOutcome{true, true, row->sound < 0};
}

}  // namespace game
