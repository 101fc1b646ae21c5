// Raising a weapon with ore at the weapon shed: the damage of the new level over the catalogue
// damage (never piled on the current damage), random specials at levels 5 and 6, and the ore
// paid from the store room first, then the inventory.
#include "shell/game.h"

namespace game {

std::string weapUpgTXT;

namespace {

const xoregrade kOreGrades[] = {
    {2, "lead", leadcost, 1, 0},
    {3, "bronze", bronzecost, 2, 0},
    {4, "silver", silvercost, 3, 2},
    {5, "gold", goldcost, 3, 2},
    {6, "platinum", platinumcost, 3, 3},
};

std::int64_t drawspecial() { return rInt(1, 12); }  // 1 to 11

}  // namespace

const xoregrade *oregrade(std::int64_t level) {
    for (const xoregrade &g : kOreGrades)
        if (g.level == level) return &g;
    return nullptr;
}

xweap *shedweapon(std::int64_t num) {
    xweap *w = nullptr;
    if (num == 0) w = &pl.wp1;
    else if (num == 1) w = &pl.wp2;
    else if (num >= 2 && num <= 5 && static_cast<std::size_t>(num - 2) < pl.weaps.size())
        w = &pl.weaps[static_cast<std::size_t>(num - 2)];
    return w != nullptr && !w->nm.empty() ? w : nullptr;
}

void upWeapon(std::int64_t num, std::int64_t newlev) {
    xweap *w = shedweapon(num);
    const xoregrade *g = oregrade(newlev);
    if (w == nullptr || g == nullptr || newlev <= w->level) return;
    w->level = newlev;
    w->dmg = w->origDMG + g->bonus;
    if (newlev == 5) w->spec1 = drawspecial();
    if (newlev == 6) {
        if (w->spec1 == 0) w->spec1 = drawspecial();
        do w->spec2 = drawspecial();
        while (w->spec2 == w->spec1);
    }
    weapUpgTXT = "+" + std::to_string(g->bonus) + " dmg";
    if (newlev >= 5) weapUpgTXT += specShedText(w->spec1);
    if (newlev == 6) weapUpgTXT += specShedText(w->spec2);
    takeowned(g->ore, g->cost);
    playfx(48);
}

}  // namespace game
