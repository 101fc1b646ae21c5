// The per-frame boss fight: keeps the boss record and enemy 0 in step and runs its kind's block.
#include "enemies/boss.h"
#include "shell/game.h"

namespace game {

namespace {

// The blocks by bossnum, 1 to 9.
constexpr void (*kBlocks[9])() = {bossiceman, bossfrisbee, bossspinna, bossspzman, bosspyropig,
                                  bosszombo,  bossbatty,   bossmushee, bossrollo};

}  // namespace

void upboss() {
    if (curLevel() == nullptr || curLevel()->enm.empty()) return;
    if (curLevel()->enm[0].hp <= 0) {
        bossdeath();
        return;
    }
    // While the boss lives its level's shots get a second update every frame.
    upprojEn();
    const xenm &e0 = curLevel()->enm[0];
    boss.hp = e0.hp;
    boss.hpT = e0.hpT;
    if (bossnum >= 1 && bossnum <= 9) kBlocks[bossnum - 1]();
}

}  // namespace game
