// The artifact table: what taking an artifact changes, and its cap. One table serves every way in:
// a single artifact from the floor, from a chest or from the inventory, and a stack of them.
#include <algorithm>

#include "shell/game.h"

namespace game {

namespace {

// How the artifact came: one from the floor, one from a chest or the inventory (the medikit arms
// without counting, the ice crystal's first ring comes sooner), or part of a stack.
enum class Way { floor, kept, stack };

// A row that counts up to a cap. add applies k more and their side effect; over tells it that a
// stack passed the cap, which only the sneakers' speeds care about. Follow-ups run inside add,
// once, with the new count.
struct CounterRow {
    const char *nm;
    std::int64_t (*now)();
    std::int64_t (*cap)();
    void (*add)(std::int64_t k, Way way, bool over);
    const char *atcap;  // Red message written, unthrottled, whenever the cap stops the row
};

// A row owned at most once: sets its flag and runs its side effect.
struct FlagRow {
    const char *nm;
    bool *flag;
    void (*onset)(Way way);
};

void morehp(std::int64_t k) {
    pl.hpmax += k;
    pl.hp += k;
}

// A space helmet cuts the price of every crate-economy item that costs 35 or more.
void pricecut() {
    for (xitm &c : itmlist)
        if (!c.nocrate && c.cost > 34) c.cost -= 25;
}

void sneakers(std::int64_t k, Way way, bool over) {
    sneakersnum += k;
    if (way != Way::stack) {
        if (pl.spd2 < pl.spdmax) {
            pl.spd2 += 1;
            pl.spd = pl.spd2;
        }
    } else if (over) {
        pl.spd2 = pl.spdmax;
        pl.spd = pl.spdmax;
    } else if (pl.spd2 < pl.spdmax) {
        pl.spd2 = std::min(pl.spd2 + static_cast<float>(k), pl.spdmax);
        pl.spd = pl.spd2;
    }
}

#define COUNT(var, capv) [] { return static_cast<std::int64_t>(var); }, [] { return static_cast<std::int64_t>(capv); }
#define PLAIN(var) [](std::int64_t k, Way, bool) { var += static_cast<decltype(var)>(k); }, nullptr
#define ATTR(field, saved)                                           \
    [] { return stats.field; }, [] { return attributemax; },         \
        [](std::int64_t k, Way, bool) { stats.saved = stats.field += k; }, nullptr

const CounterRow counters[] = {
    {"garlic", COUNT(garlicnum, garlicmax), PLAIN(garlicnum)},
    {"mugging", COUNT(mugnum, mugmax), PLAIN(mugnum)},
    {"gas can", COUNT(gascannum, gascanmax), PLAIN(gascannum)},
    {"cleaver", COUNT(cleavernum, cleavermax), PLAIN(cleavernum)},
    {"broccoli", COUNT(broccolinum, broccolimax), PLAIN(broccolinum)},
    {"tenderiser", COUNT(tenderisernum, tenderisermax), PLAIN(tenderisernum)},
    {"bottle of death", COUNT(deathbottlenum, deathbottlemax), PLAIN(deathbottlenum)},
    {"basketball", COUNT(basketballnum, basketballmax), PLAIN(basketballnum)},
    {"lightbulb", COUNT(lightbulbnum, lightbulbmax), PLAIN(lightbulbnum)},
    {"oven glove", COUNT(ovenglovenum, ovenglovemax), PLAIN(ovenglovenum)},
    {"mug of tea", COUNT(teanum, teamax), PLAIN(teanum)},
    {"ninja star", COUNT(ninjanum, ninjamax), PLAIN(ninjanum)},
    {"candy cane", COUNT(candycanenum, candycanemax), PLAIN(candycanenum)},
    {"toilet paper", COUNT(toiletpapernum, toiletpapermax), PLAIN(toiletpapernum)},
    {"throwing knife", COUNT(throwingknifenum, throwingknifemax), PLAIN(throwingknifenum)},
    {"belt of whipping", COUNT(beltnum, beltmax), PLAIN(beltnum)},
    {"dice", ATTR(luk, luk2)},
    {"brain", ATTR(int_, int2)},
    {"eyeball", ATTR(per, per2)},
    {"dumbbell", ATTR(str, str2)},
    {"basketball sneakers", ATTR(dex, dex2)},
    // The critical-hit level starts at 0 with the hero, so the cap crit2 allows six pairs.
    {"sunglasses", [] { return stats.crit; }, [] { return stats.crit2; },
     [](std::int64_t k, Way, bool) { stats.crit += k; }, nullptr},
    {"pearl", COUNT(pearlnum, pearlmax),
     [](std::int64_t k, Way, bool) {
         pearlnum += k;
         morehp(k);
     },
     nullptr},
    {"magicians hat", COUNT(magicianshatnum, magicianshatmax),
     [](std::int64_t k, Way, bool) {
         magicianshatnum += k;
         pl.manamax += k;
         pl.mana += k;
     },
     nullptr},
    {"sneakers", COUNT(sneakersnum, sneakersmax), sneakers, nullptr},
    {"backpack", [] { return static_cast<std::int64_t>(pl.invn.size()); }, [] { return invMax; },
     [](std::int64_t k, Way, bool) {
         for (std::int64_t j = 0; j < k; j++) pl.invn.push_back(xitm{});
     },
     "inventory max"},
    {"weapon case", COUNT(weaponcasenum, weaponcasemax),
     [](std::int64_t k, Way, bool) {
         for (std::int64_t j = 0; j < k; j++) pl.weaps.push_back(xweap{});
         weaponcasenum += k;
     },
     nullptr},
    {"medikit", COUNT(medikitnum, medikitmax),
     [](std::int64_t k, Way way, bool) {
         medikiton = true;
         if (way != Way::kept) medikitnum += k;
     },
     nullptr},
    {"space helmet", COUNT(spacehelmetnum, spacehelmetmax),
     [](std::int64_t k, Way, bool) {
         for (std::int64_t j = 0; j < k; j++) pricecut();
         spacehelmetnum += k;
     },
     nullptr},
    {"bear trap", COUNT(beartrapnum, beartrapmax),
     [](std::int64_t k, Way, bool) {
         beartrapnum += k;
         beartrapT = static_cast<std::int32_t>(fps * (12 - 2 * beartrapnum));
     },
     nullptr},
    {"flamingo", COUNT(flamingonum, flamingomax),
     [](std::int64_t k, Way, bool) {
         flamingonum += k;
         if (flamingoT == 0) flamingoT = static_cast<std::int32_t>((fps + fps / 2) / flamingonum);
     },
     nullptr},
    {"gas mask", COUNT(gasmasknum, gasmaskmax),
     [](std::int64_t k, Way, bool) {
         gasmasknum += k;
         if (gasmaskT == 0) gasmaskT = static_cast<std::int32_t>(fps * 8 - fps * gasmasknum);
     },
     nullptr},
};

#undef COUNT
#undef PLAIN
#undef ATTR

void none(Way) {}

const FlagRow flags[] = {
    {"drill", &drillon, none},
    {"mirror", &mirror, none},
    {"ring of twin", &twin, none},
    {"ring of thorns", &thornson, none},
    {"cloak of sparks", &cloak, none},
    {"tesla coil", &tesla, none},
    {"amulet of purple rain", &purplerain, none},
    {"amulet of disc", &frisbee, none},
    {"toxic sludge", &toxic, none},
    {"feather", &feather, none},
    {"umbrella", &umbrella, none},
    {"toaster", &toaster, none},
    {"noodles", &noodles, none},
    {"map exit pin", &mappin, none},
    {"map chest pin", &chestpin, none},
    {"ring of vine", &vineRing,
     [](Way) {
         if (pl.hp == 1) pl.hp = 2;
     }},
    {"rollo", &rollo, [](Way) { morehp(1); }},
    {"batty", &batty, [](Way) { morehp(1); }},
    {"spinna", &spinna, [](Way) { spinnaT = fps * 7; }},
    {"pyroball", &pyroball, [](Way) { pyroballT = fps * 7; }},
    {"landmine", &landmine, [](Way) { landmineT = fps * 7; }},
    {"mr frisbee's frisbee", &mrfrisbee, [](Way) { mrfrisbeeT = fps * 7; }},
    // One ice crystal alone sends its first ring after five seconds, a stack after seven.
    {"ice crystal", &icecrystal, [](Way way) { icecrystalT = way == Way::stack ? fps * 7 : fps * 5; }},
    {"zombie head", &zombiehead,
     [](Way) {
         zombienum = 2;
         if (pl.hp == pl.hpmax) pl.hp -= 1;
         pl.hpmax -= 1;
     }},
};

const CounterRow *counterrow(const std::string &nm) {
    for (const CounterRow &r : counters)
        if (nm == r.nm) return &r;
    return nullptr;
}

const FlagRow *flagrow(const std::string &nm) {
    for (const FlagRow &r : flags)
        if (nm == r.nm) return &r;
    return nullptr;
}

bool applyone(const std::string &nm, Way way) {
    if (const CounterRow *r = counterrow(nm)) {
        if (r->now() >= r->cap()) {
            if (r->atcap != nullptr) admsg(r->atcap, RED);
            return true;
        }
        r->add(1, way, false);
        return false;
    }
    if (const FlagRow *r = flagrow(nm)) {
        if (*r->flag) return true;
        *r->flag = true;
        r->onset(way);
        return false;
    }
    return false;
}

}  // namespace

bool applyart(const std::string &nm) { return applyone(nm, Way::floor); }

bool applyartkept(const std::string &nm) { return applyone(nm, Way::kept); }

ArtStackEnd applyartstack(const xitm &src, std::int64_t n) {
    if (const CounterRow *r = counterrow(src.nm)) {
        const std::int64_t c = r->now(), cap = r->cap();
        if (c >= cap) {
            if (r->atcap != nullptr) admsg(r->atcap, RED);
            return {true, n};
        }
        if (n <= cap - c) {
            r->add(n, Way::stack, false);
            return {false, n};
        }
        const std::int64_t fit = cap - c;
        if (r->atcap != nullptr) admsg(r->atcap, RED);
        r->add(fit, Way::stack, true);
        auto [i, found] = foundsameart(src.nm);
        if (found) {
            pl.art[static_cast<std::size_t>(i)].numof += fit;
        } else {
            xitm rec = src;
            rec.numof = fit;
            pl.art.push_back(rec);
        }
        return {true, n - fit};
    }
    if (const FlagRow *r = flagrow(src.nm)) {
        if (*r->flag) return {true, n};
        *r->flag = true;
        r->onset(Way::stack);
        xitm rec = src;
        rec.numof = 1;
        pl.art.push_back(rec);
        return {true, n - 1};
    }
    return {false, n};
}

}  // namespace game
