// The timer pass: once a frame, in every state of the game. The blink and the click cool-down
// run always; everything else only while the world runs, so no boon wears off and no device
// fires in the camp or behind a menu.
#include <iterator>

#include "inventory/devices.h"
#include "shell/game.h"

namespace game {

namespace {

// Regeneration and the shared picture strips follow the global frame counter, not the boon.
constexpr std::int64_t regenevery = 300;

void regenerate(std::int64_t &value, std::int64_t max) {
    if (frames % regenevery == 0 && value < max) value += 1;
}

void stepstrip(std::size_t k, bool forward) {
    if (k >= anm.size()) return;
    if (forward) animfwd(anm[k].rec.x, anm[k]);
    else animback(anm[k].rec.x, anm[k]);
}

// One countdown of the pass. The end action runs on the pass that reads `endat` (and leaves
// one less): a timer that ends at 2 still reads 1 for a frame after its action. `each` runs on
// every pass that counts the timer down, with the value left.
struct Countdown {
    std::int32_t *t;                // nullptr: the row of the devices without a timer
    void (*atend)();                // nullptr: nothing happens at the end
    std::int32_t endat;
    void (*each)(std::int32_t left);  // nullptr: nothing on the way
};

void fartstep(std::int32_t left) {
    if (left % 30 == 0) fart();
    if (left == 1) admsg("flatulence ended", YELLOW);
}

void knivesandsludge(std::int32_t) {
    if (frames % (fps * 3) != 0) return;
    if (throwingknifenum > 0) throwknives();
    if (toxic) toxicsludge();
}

// In the order of the pass; each row is handled completely before the next.
const Countdown countdowns[] = {
    {&landmineT, droplandmine, 2, nullptr},
    {&pyroballT, firepyroball, 2, nullptr},
    {&spinnaT, startspin, 2, nullptr},
    {&mrfrisbeeT, throwdiscs, 2, nullptr},
    {&icecrystalT, dropicecrystal, 2, nullptr},
    {&fartT, nullptr, 2, fartstep},
    {&saltT, [] { admsg("salt ended", YELLOW); }, 2, nullptr},
    {&bootsT, [] { admsg("no more boots", YELLOW); }, 2, nullptr},
    {&psychedelicsT, [] { admsg("back to dull gray", YELLOW); }, 2, nullptr},
    {&gasmaskT, gasmaskcloud, 2, nullptr},
    {&eggsT, nullptr, 2,
     [](std::int32_t) {
         if (frames % 2 != 0) return;
         stepstrip(103, true);
         stepstrip(102, false);
     }},
    {&honeycombT, nullptr, 2,
     [](std::int32_t) {
         if (frames % 3 != 0) return;
         stepstrip(101, true);
         stepstrip(100, true);
     }},
    {&lollipopT, nullptr, 2, [](std::int32_t) { regenerate(pl.mana, pl.manamax); }},
    {&orangeT, nullptr, 2, [](std::int32_t) { regenerate(pl.hp, pl.hpmax); }},
    {&tvT, nullptr, 2, nullptr},
    {&flamingoT, flamingoflame, 1, nullptr},  // the flame comes on the step to 0
    {&cloakT, nullptr, 2, nullptr},
    {&beetrootT, nullptr, 2, nullptr},
    {nullptr, nullptr, 0, knivesandsludge},
    {&frisbeeT, nullptr, 2, nullptr},
    {&purplerainT, nullptr, 2, nullptr},
    {&teslaT, nullptr, 2, nullptr},
    {&quailT, nullptr, 2, nullptr},
    {&beartrapT, dropbeartrap, 2, nullptr},
    {&reviveT, nullptr, 2, nullptr},
    {&steroidsT, [] { stats.str = stats.str2; }, 2, nullptr},
    {&powerT,
     [] {
         stats.dex = stats.dex2;
         stats.int_ = stats.int2;
         stats.luk = stats.luk2;
         stats.per = stats.per2;
         stats.str = stats.str2;
     },
     2, nullptr},
    {&inflictT, nullptr, 2, nullptr},
    {&teleportT, teleportend, 2, nullptr},
    {&intangibleT, intangibleend, 2, nullptr},
    {&icelollyT, nullptr, 2, nullptr},
    {&bloodT, nullptr, 2, nullptr},
    {&gasT, nullptr, 2, nullptr},
    {&icecreamT, nullptr, 2, nullptr},
    {&sodaT, nullptr, 2, nullptr},
    {&msgT, nullptr, 2, nullptr},
    {&turtleT, nullptr, 2, nullptr},
    {&pistolT, nullptr, 2, nullptr},
    {&slugT, nullptr, 2, nullptr},
    {&watchT, nullptr, 2, nullptr},
    {&toptxT, nullptr, 2, nullptr},
};

}  // namespace

void timers() {
    if (frames % 15 == 0) onoff15 = !onoff15;
    if (clickT > 0) clickT -= 1;
    if (pause) return;

    for (const Countdown &c : countdowns) {
        if (c.t == nullptr) {
            c.each(0);
            continue;
        }
        const std::int32_t read = *c.t;
        if (read <= 0) continue;
        *c.t = read - 1;
        if (c.each != nullptr) c.each(read - 1);
        if (c.atend != nullptr && read == c.endat) c.atend();
    }
}

}  // namespace game
