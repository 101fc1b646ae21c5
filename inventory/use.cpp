// Using an item: one call with a slot, a case per item name, and one common end. A case either
// refuses (the slot stays as it was, with the refusal sound and a red message) or goes through;
// an item that went through is used up by one, unless it is reusable and put on a cool-down.
#include <algorithm>
#include <iterator>

#include "inventory/usecases.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr int fxrefuse = 43;
constexpr int fxuse = 16;

// The items that are never used up, and the cool-down each puts on its slot.
struct Reusable {
    const char *nm;
    std::int32_t coolT;
};
constexpr Reusable reusables[] = {
    {"long range scope", fps * 10}, {"watch", fps * 60},     {"boots", fps * 60},
    {"psychedelics", fps * 60},     {"fart gas", fps * 90}, {"salt", fps * 90},
};

// What a potion acts on.
enum class PotionKind { hp, mana, resfire, respois, invis, armor };

struct Potion {
    const char *nm;
    PotionKind kind;
    std::int32_t amount;  // points added (hp, mana; 0 for a full refill) or frames of the timer
    Color col;            // colour of the "flames extinguished" / "poison cured" message
};

// In catalogue order: the potion at row n is catalogue entry n, and its icon is strip 5 + n.
constexpr Potion potions[] = {
    {"hp potion full", PotionKind::hp, 0, GREEN},
    {"hp potion half", PotionKind::hp, 3, GREEN},
    {"hp potion quarter", PotionKind::hp, 1, GREEN},
    {"mana potion full", PotionKind::mana, 0, GREEN},
    {"mana potion half", PotionKind::mana, 2, GREEN},
    {"mana potion quarter", PotionKind::mana, 1, GREEN},
    {"resist fire full", PotionKind::resfire, fps * 120, GREEN},
    {"resist fire half", PotionKind::resfire, fps * 60, GREEN},
    {"resist fire quarter", PotionKind::resfire, fps * 30, YELLOW},
    {"resist poison full", PotionKind::respois, fps * 120, GREEN},
    {"resist poison half", PotionKind::respois, fps * 60, GREEN},
    {"resist poison quarter", PotionKind::respois, fps * 30, GREEN},
    {"invisibility full", PotionKind::invis, fps * 90, GREEN},
    {"invisibility half", PotionKind::invis, fps * 60, GREEN},
    {"invisibility quarter", PotionKind::invis, fps * 30, GREEN},
    {"armor potion full", PotionKind::armor, fps * 60, GREEN},
    {"armor potion half", PotionKind::armor, fps * 30, GREEN},
    {"armor potion quarter", PotionKind::armor, fps * 15, GREEN},
};

// Adds points up to the maximum; amount 0 fills up.
void refill(std::int64_t &value, std::int64_t max, std::int32_t amount) {
    value = amount == 0 ? max : std::min(value + amount, max);
}

}  // namespace

void usemarker(const char *nm, std::size_t strip) {
    xfx f{};
    f.nm = nm;
    if (strip < anm.size()) f.img = anm[strip].rec;
    f.rec = Rectangle{pl.cnt.x - b4 / 2, pl.cnt.y - b4 / 2, b4, b4};
    f.cnt = pl.cnt;
    fx.push_back(f);
}

UseOutcome refuseuse(const char *txt) {
    playfx(fxrefuse);
    admsg(txt, RED);
    return UseOutcome{true, false, false};
}

std::int64_t potionnum(const std::string &nm) {
    for (std::size_t i = 0; i < std::size(potions); i++) {
        if (nm == potions[i].nm) return static_cast<std::int64_t>(i);
    }
    return -1;
}

std::int32_t reusablecool(const std::string &nm) {
    for (const Reusable &r : reusables) {
        if (nm == r.nm) return r.coolT;
    }
    return 0;
}

UseOutcome usepotion(std::vector<xitm> &list, std::size_t num) {
    const std::int64_t n = potionnum(list[num].nm);
    if (n < 0) return UseOutcome{};
    const Potion &p = potions[n];

    // the test; a timed potion is refused while its timer runs, even when it would last longer
    std::int32_t *timer = nullptr;
    switch (p.kind) {
    case PotionKind::hp:
        if (pl.hp >= pl.hpmax) return refuseuse("hp already full");
        break;
    case PotionKind::mana:
        if (pl.mana >= pl.manamax) return refuseuse("mana already full");
        break;
    case PotionKind::resfire: timer = &pl.resFireT; break;
    case PotionKind::respois: timer = &pl.resPoisT; break;
    case PotionKind::invis: timer = &pl.invisT; break;
    case PotionKind::armor: timer = &pl.armorT; break;
    }
    if (timer != nullptr && *timer != 0) return refuseuse("currently active");

    usemarker("potionfx", 188);
    switch (p.kind) {
    case PotionKind::hp:
        refill(pl.hp, pl.hpmax, p.amount);
        if (p.amount == 0) pl.burnT = pl.poisonT = pl.freezeT = 0;
        break;
    case PotionKind::mana: refill(pl.mana, pl.manamax, p.amount); break;
    case PotionKind::resfire:
        if (pl.burnT > 0) {
            pl.burnT = 0;
            admsg("flames extinguished", p.col);
        }
        break;
    case PotionKind::respois:
        if (pl.poisonT > 0) {
            pl.poisonT = 0;
            admsg("poison cured", p.col);
        }
        break;
    case PotionKind::invis:
    case PotionKind::armor: break;
    }
    if (timer != nullptr) *timer = p.amount;
    return UseOutcome{true, true, true};
}

void useitm(std::int64_t num, std::int64_t inven0quik1) {
    std::vector<xitm> &list = inven0quik1 == 0 ? pl.invn : pl.quik;
    if (num < 0 || num >= static_cast<std::int64_t>(list.size())) return;
    const std::size_t i = static_cast<std::size_t>(num);
    const std::string itnm = list[i].nm;

    UseOutcome out = usepotion(list, i);
    if (!out.handled) out = useboost(list, i);
    if (!out.handled) out = usescroll(list, i);
    if (!out.handled) out = usespawn(list, i);
    if (!out.handled) out = UseOutcome{true, true, false};  // no case: used up without a word
    if (!out.remove) return;

    if (reusablecool(itnm) == 0) {
        if (list[i].numof > 1) list[i].numof -= 1;
        else list[i] = xitm{};
    }
    if (out.audnum) playfx(fxuse);
}

}  // namespace game
