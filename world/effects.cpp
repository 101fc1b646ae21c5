// The effect list and its two passes: the ground pass under almost everything, the upper pass
// over the enemies and shots. The kinds' own behaviours live with their families; this file
// holds the loops, the sweep after them, and the hit and burn rules the damaging kinds share.
#include <array>
#include <string_view>

#include "shell/game.h"

namespace game {

std::vector<xfx> fx;

namespace {

struct FxKind {
    std::string_view nm;
    FxGroup group;
};

// Every effect kind and the loop that handles it. A name missing here has no behaviour and
// expires by age.
constexpr std::array kFxKinds{
    // lying on the floor: drawn in the ground pass
    FxKind{"bomb", FxGroup::ground}, FxKind{"chickenEgg", FxGroup::ground}, FxKind{"toxic", FxGroup::ground},
    FxKind{"hotsoup", FxGroup::ground}, FxKind{"icecream", FxGroup::ground}, FxKind{"frenchfries", FxGroup::ground},
    FxKind{"sludgegeyser", FxGroup::ground}, FxKind{"flamingoflame", FxGroup::ground},
    FxKind{"birdegg", FxGroup::ground}, FxKind{"mrfrisbeenear", FxGroup::ground},
    // where a shot ends, and the ring of fire
    FxKind{"redWeapEnd", FxGroup::weaponEnd}, FxKind{"greenWeapEnd", FxGroup::weaponEnd},
    FxKind{"brownWeapEnd", FxGroup::weaponEnd}, FxKind{"blueWeapEnd", FxGroup::weaponEnd},
    FxKind{"orangeWeapEnd", FxGroup::weaponEnd}, FxKind{"greyWeapEnd", FxGroup::weaponEnd},
    FxKind{"yellowWeapEnd", FxGroup::weaponEnd}, FxKind{"pinkWeapEnd", FxGroup::weaponEnd},
    FxKind{"ringoffire", FxGroup::weaponEnd},
    // splatters, debris and small bursts
    FxKind{"thorns", FxGroup::other}, FxKind{"beartrap", FxGroup::other}, FxKind{"frogexit", FxGroup::other},
    FxKind{"enm", FxGroup::other}, FxKind{"desCrate", FxGroup::other}, FxKind{"plblood", FxGroup::other},
    FxKind{"gascanExplode", FxGroup::other}, FxKind{"balloonexplode", FxGroup::other},
    // boss deaths and one-shot flashes
    FxKind{"icecrystal", FxGroup::oneShot}, FxKind{"icedthfx", FxGroup::oneShot},
    FxKind{"frisbeedthfx", FxGroup::oneShot}, FxKind{"spinnadthfx", FxGroup::oneShot},
    FxKind{"spzmandthfx", FxGroup::oneShot}, FxKind{"pyrodthfx", FxGroup::oneShot},
    FxKind{"zombodthfx", FxGroup::oneShot}, FxKind{"battydthfx", FxGroup::oneShot},
    FxKind{"musheedthfx", FxGroup::oneShot}, FxKind{"rollodthfx", FxGroup::oneShot},
    FxKind{"icemanchange", FxGroup::oneShot}, FxKind{"potionfx", FxGroup::oneShot},
    FxKind{"scrollfx", FxGroup::oneShot}, FxKind{"weaponcrate", FxGroup::oneShot},
    FxKind{"switchfx", FxGroup::oneShot}, FxKind{"summonitem", FxGroup::oneShot},
    FxKind{"fryingShock", FxGroup::oneShot}, FxKind{"landmineExplod", FxGroup::oneShot},
    // areas that live while their timer runs
    FxKind{"frisbee", FxGroup::timedArea}, FxKind{"purplerain", FxGroup::timedArea},
    FxKind{"tesla", FxGroup::timedArea}, FxKind{"tornado", FxGroup::timedArea},
    // explosions
    FxKind{"bombExplode", FxGroup::explosion}, FxKind{"chickenExplode", FxGroup::explosion},
    FxKind{"shockwave", FxGroup::explosion}, FxKind{"cloaksparks", FxGroup::explosion},
    FxKind{"beetroot", FxGroup::explosion}, FxKind{"beetrootExplode", FxGroup::explosion},
    FxKind{"belt", FxGroup::explosion},
    // The pineapple hit leaves a record nothing draws or ends; left alone it would sit in the list
    // for a minute and keep every dead enemy from being swept. It is dropped the first time a
    // pass meets it.
    FxKind{"pineapple", FxGroup::dropNow},
};

// One effect of one pass. Returns true when this pass switched it off.
bool runfx(std::size_t i, bool groundPass) {
    const FxGroup g = fxgroup(fx[i].nm);
    switch (g) {
        case FxGroup::dropNow: fx[i].off = true; break;
        case FxGroup::ground:
            if (groundPass) fxgroundkind(i);
            break;
        case FxGroup::weaponEnd:
            if (!groundPass) fxweaponendkind(i);
            break;
        case FxGroup::oneShot:
            if (!groundPass) fxoneshotkind(i);
            break;
        case FxGroup::explosion:
            if (!groundPass) fxexplosionkind(i);
            break;
        case FxGroup::timedArea:
            if (!groundPass) fxtimedkind(i);
            break;
        case FxGroup::other:
            if (!groundPass) fxotherkind(i);
            break;
        case FxGroup::none: break;
    }
    return i < fx.size() && fx[i].off;
}

// One pass over the effects of one layer. The length is read again at every step, so an effect
// appended meanwhile (a bomb's blast, a kill's splatter) is met by this same pass if it belongs
// to it. Retired effects are swept once, after the loop, if this pass retired any.
void fxpass(bool groundPass) {
    if (fx.empty()) return;
    bool retired = false;
    for (std::size_t i = 0; i < fx.size(); i++) {
        if (fx[i].off || fx[i].below != groundPass) continue;
        if (runfx(i, groundPass)) retired = true;
    }
    if (retired) rem(remkindfx);
}

bool fireimmune(const std::string &nm) {
    return nm == "flamehead" || nm == "ghost" || nm == "yellowdino" || nm == "reddevil";
}

}  // namespace

FxGroup fxgroup(const std::string &nm) {
    for (const FxKind &k : kFxKinds)
        if (k.nm == nm) return k.group;
    return FxGroup::none;
}

void upfxground() { fxpass(true); }
void upfxupper() { fxpass(false); }

FxHit fxhit(std::size_t e, std::int64_t n) {
    x1scr *lev = curLevel();
    if (lev == nullptr || e >= lev->enm.size()) return FxHit::spared;
    {
        xenm &en = lev->enm[e];
        if (en.nodmg || en.hpT != 0) return FxHit::spared;
        en.hp -= n;
        // On the boss level no effect kills: the boss's death belongs to the boss fight.
        if (en.hp >= 1 || en.off || bosson) {
            en.hpT = fps;
            en.hpY = bosson ? b : bq3;
            en.hpY2 = bosson ? b / 2 : 0;
            return FxHit::survived;
        }
        pl.xp += en.xp;
    }
    // The death may append enemies and effects: the enemy is found again by index afterwards.
    makeEnDeathFx(static_cast<std::int64_t>(e));
    lev = curLevel();
    if (lev != nullptr && e < lev->enm.size()) lev->enm[e].off = true;
    return FxHit::killed;
}

void fxburn(std::size_t e) {
    x1scr *lev = curLevel();
    if (lev == nullptr || e >= lev->enm.size()) return;
    xenm &en = lev->enm[e];
    if (fireimmune(en.nm)) {
        if (msgT == 0) {
            admsg("immune to burn", YELLOW);
            msgT = fps;
        }
        return;
    }
    if (en.burnT < 1) en.burnT = fps * 3;
}

}  // namespace game
