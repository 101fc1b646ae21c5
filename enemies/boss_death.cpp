// The boss's death: its burst, the rewards, the way out, and the boss key it wins.
#include <string_view>

#include "shell/game.h"

namespace game {

namespace {

// The burst each kind leaves where it fell, by bossnum 1 to 9.
struct DeathBurst {
    std::string_view nm;
    float side;
    std::size_t strip;
};

constexpr DeathBurst kBursts[9] = {
    {"icedthfx", b7, 189},    {"frisbeedthfx", b9, 190}, {"spinnadthfx", b7, 191},
    {"spzmandthfx", b7, 192}, {"pyrodthfx", b9, 193},    {"zombodthfx", b7, 194},
    {"battydthfx", b7, 195},  {"musheedthfx", b7, 196},  {"rollodthfx", b6, 197},
};

// The fifth slot's prize, by a draw of 0 to 9.
constexpr std::size_t kPrizes[10] = {82, 85, 70, 72, 35, 36, 69, 52, 68, 67};

// The boss keys in the order they are won, with their camp objects.
struct KeySlot {
    bool *key;
    std::string_view object;
};
const KeySlot kKeys[3] = {{&bosskey1, "boss key 1"}, {&bosskey2, "boss key 2"}, {&bosskey3, "boss key 3"}};

bool validkind() { return bossnum >= 1 && bossnum <= 9; }

xitm catalogued(std::size_t k) { return k < itmlist.size() ? itmlist[k] : xitm{}; }

Rectangle square(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }

void burst(Vector2 at) {
    if (!validkind()) return;
    const DeathBurst &d = kBursts[bossnum - 1];
    xfx f{};
    f.nm = std::string(d.nm);
    if (d.strip < anm.size()) f.img = anm[d.strip].rec;
    f.cnt = at;
    f.rec = square(at, d.side);
    fx.push_back(std::move(f));
}

void stairs(x1scr &lev) {
    if (lev.recs.empty()) return;
    xtile t{};
    t.nm = "stairs";
    if (etc.size() > 147) t.img = etc[147];
    t.rec = square(makecnt(lev.recs[0]), b);
    lev.etc.push_back(std::move(t));
}

// Five slots: the boss's own item, a pearl, a hundred gold or platinum, a weapon case or a
// backpack, and one prize. The game put them there, so they never move to the store room.
xchst rewardchest() {
    xchst c{};
    c.slots = 5;
    c.itm.assign(5, xitm{});
    if (validkind()) c.itm[0] = catalogued(static_cast<std::size_t>(121 + bossnum));
    c.itm[1] = catalogued(83);
    c.itm[2] = catalogued(flipcoin() ? 38 : 42);
    c.itm[2].numof = 100;
    c.itm[3] = catalogued(flipcoin() ? 120 : 31);
    c.itm[4] = catalogued(kPrizes[rInt(0, 10)]);
    for (xitm &it : c.itm) it.noChestMove = true;
    if (anm.size() > 4) c.img = anm[4].rec;
    c.rec = square(Vector2{cnt.x, cnt.y + b2}, b2);
    c.cnt = makecnt(c.rec);
    const float W = c.rec.width, H = c.rec.height;
    c.crec = Rectangle{c.rec.x + W / 4, c.rec.y + H / 2 - 4, W / 2, H * 4 / 9};
    return c;
}

void deathstep() {
    x1scr &lev = *curLevel();
    const xenm &e0 = lev.enm[0];
    burst(e0.cnt);
    pl.xp += e0.xp;
    pl.hp = pl.hpmax;
    pl.mana = pl.manamax;
    // The option's memory prevMusic is left alone: the options panel changes the music only
    // when the player changes the option.
    changemusic(musictreasure);
    if (audfx.size() > 122 && !IsSoundPlaying(audfx[122])) PlaySound(audfx[122]);
    stairs(lev);
    lev.chst.push_back(rewardchest());
    bosskillist.push_back(bossnum);
    lev.enm[0].off = true;
    // The fallen boss no longer stands in the hero's way: its last box would otherwise block him
    // from the stairs laid at the hall's centre.
    boss.crec = Rectangle{};
    rem(remkindenm);
}

void keystep() {
    if (bossKeyChanged) return;
    bossKeyChanged = true;
    for (std::size_t k = 0; k < 3; k++) {
        if (*kKeys[k].key) continue;
        *kKeys[k].key = true;
        for (std::size_t i = 0; i < base.nm.size() && i < base.unlock.size(); i++)
            if (base.nm[i] == kKeys[k].object) base.unlock[i] = true;
        if (k == 2) {
            pause = true;
            bosson = false;
            endgame = true;
        }
        return;
    }
}

}  // namespace

void bossdeath() {
    x1scr *lev = curLevel();
    if (lev == nullptr || lev->enm.empty()) return;
    // A boss that falls while the hero's own death plays out wins him nothing: the run is over.
    if (pl.gameover || gameover) return;
    if (!lev->enm[0].off) deathstep();
    keystep();
}

}  // namespace game
