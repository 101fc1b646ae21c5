// The eight scrolls: the hero's spells. Each costs its slot's mana; three grow with intelligence
// and one hits with it.
#include <algorithm>

#include "inventory/usecases.h"
#include "shell/game.h"

namespace game {

namespace {

enum class Spell { gas, frogs, intangible, detection, home, beginning, inflict, power };
enum class Marker { first, last, none };  // the scroll marker before or after the spell's work

struct Scroll {
    const char *nm;
    Spell spell;
    int sound;         // -1: none
    bool soundlast;    // played after the work rather than first
    Marker marker;
    const char *txt;   // in Yellow
    bool improves;     // says so when intelligence is above 1
};

const Scroll scrolls[] = {
    {"scroll of poison gas", Spell::gas, 66, false, Marker::first, "excuse me i farted", true},
    {"scroll of frogs", Spell::frogs, 67, false, Marker::first, "reign in frogs", true},
    {"scroll of intangibility", Spell::intangible, 68, false, Marker::first, "phased", true},
    {"scroll of detection", Spell::detection, 39, true, Marker::first, "abracadabra", false},
    {"scroll of home", Spell::home, 69, false, Marker::first, "bye bye", false},
    {"scroll of beginning", Spell::beginning, 70, false, Marker::first, "back to the beginning", false},
    {"scroll of inflict", Spell::inflict, 71, false, Marker::none, "take that you nasty beasts", false},
    {"scroll of power", Spell::power, 72, false, Marker::last, "i got the power", false},
};

Rectangle square(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }
Rectangle striprec(std::size_t k) { return k < anm.size() ? anm[k].rec : Rectangle{}; }

// One cloud per point of intelligence, at least one; they share one spin and scatter.
void poisonclouds() {
    xweap p{};
    p.nm = "poisongas";
    p.T = fps * 30;
    p.rec = square(pl.cnt, b4);
    p.crec = Rectangle{p.rec.x + b4 / 4, p.rec.y + b4 / 4, b4 / 2, b4 / 2};
    p.cnt = pl.cnt;
    p.img = striprec(76);
    p.fd = 1;
    p.col = WHITE;
    const float spin = 2 + 2 * rF32(0, 1);
    p.rospd = flipcoin() ? -spin : spin;
    p.dmg = 1;
    p.spd = 4;
    const std::int64_t n = std::max<std::int64_t>(stats.int_, 1);
    for (std::int64_t i = 0; i < n; i++) {
        p.dirX = rF32(-4, 4);
        p.dirY = rF32(-4, 4);
        projPL.push_back(p);
    }
}

void frogs() {
    xweap p{};
    p.nm = "frogProj";
    p.T = fps * 120;
    p.moveT = fps / 6;
    p.rec = square(pl.cnt, 1.5f * b);
    p.crec = Rectangle{p.rec.x + p.rec.width / 4, p.rec.y + p.rec.height / 4, p.rec.width / 2, p.rec.height / 2};
    p.cnt = pl.cnt;
    p.img = striprec(78);
    p.fd = 1;
    p.col = WHITE;
    p.dmg = 5;
    p.spd = 2;
    for (std::int64_t i = 0; i < 4 * stats.int_; i++) projPL.push_back(p);
}

// Every hidden floor item of the level shows itself with a sparkle.
void reveal() {
    x1scr *lev = curLevel();
    if (lev == nullptr) return;
    for (std::size_t i = 0; i < lev->itm.size(); i++) {
        if (!lev->itm[i].invis) continue;
        lev->itm[i].invis = false;
        const Rectangle r = lev->itm[i].rec;
        xfx f{};
        f.nm = "summonitem";
        f.img = striprec(108);
        f.rec = Rectangle{r.x - b, r.y - b, r.width + b2, r.height + b2};
        fx.push_back(f);
        admsg("invisible loot revealed", MAGENTA);
    }
}

// Intelligence in damage to every enemy of the level, the boss included. The dead stay in the
// list until the world pass sweeps them, so the indices hold through the loop.
void inflict() {
    for (std::size_t i = 0;; i++) {
        x1scr *lev = curLevel();
        if (lev == nullptr || i >= lev->enm.size()) return;
        xenm &e = lev->enm[i];
        if (!e.nodmg) e.hp -= stats.int_;
        if (e.hp > 0 || e.off) {
            if (e.nodmg) continue;
            e.hpT = fps;
            e.hpY = bosson ? b : bq3;
            e.hpY2 = bosson ? b / 2 : 0;
        } else {
            pl.xp += e.xp;
            makeEnDeathFx(static_cast<std::int64_t>(i));
            lev = curLevel();
            if (lev != nullptr && i < lev->enm.size()) lev->enm[i].off = true;
        }
    }
}

void power() {
    powerT = fps * 30;
    stats.dex2 = stats.dex;
    stats.int2 = stats.int_;
    stats.luk2 = stats.luk;
    stats.per2 = stats.per;
    stats.str2 = stats.str;
    stats.dex = stats.int_ = stats.luk = stats.per = stats.str = 5;
}

void cast(Spell s) {
    switch (s) {
    case Spell::gas: poisonclouds(); break;
    case Spell::frogs: frogs(); break;
    case Spell::intangible:
        intangibleT = fps * 30 + fps * 5 * static_cast<std::int32_t>(std::max<std::int64_t>(stats.int_ - 1, 0));
        break;
    case Spell::detection: reveal(); break;
    case Spell::home:
        teleportT = fps / 2;
        telBase = true;
        break;
    case Spell::beginning:
        teleportT = fps / 2;
        telCntr = true;
        break;
    case Spell::inflict:
        inflictT = fps / 2;
        inflict();
        break;
    case Spell::power: power(); break;
    }
}

}  // namespace

UseOutcome usescroll(std::vector<xitm> &list, std::size_t num) {
    const Scroll *row = nullptr;
    for (const Scroll &r : scrolls)
        if (list[num].nm == r.nm) row = &r;
    if (row == nullptr) return UseOutcome{};

    if (list[num].mana > pl.mana) return refuseuse("not enough mana");
    pl.mana -= list[num].mana;

    const bool improved = row->improves && stats.int_ > 1;  // read before power raises it
    if (!row->soundlast) playfx(row->sound);
    if (row->marker == Marker::first) usemarker("scrollfx", 186);
    admsg(row->txt, YELLOW);
    cast(row->spell);
    if (row->marker == Marker::last) usemarker("scrollfx", 186);
    if (row->soundlast) playfx(row->sound);
    if (improved) admsg("spell improved > intelligence", MAGENTA);
    return UseOutcome{true, true, false};
}

}  // namespace game
