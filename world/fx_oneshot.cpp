// Bursts that play their strip once, flickering, then end: the bosses' deaths, the flashes of a
// potion, a scroll, the weapon crate, a switch, a summoned item and a landmine, the frying pan's
// shock (which stuns) and the iceman's change of phase (which freezes the hero). And the ice
// crystal, which spins and grows around the hero, freezing what it touches.
#include <array>
#include <string_view>

#include "world/fx_shared.h"

namespace game {

namespace {

enum class Act : std::uint8_t { none, stun, freezehero };

struct OneShot {
    std::string_view nm;
    Tint col;
    float alo, ahi;  // the body's alpha, drawn afresh every frame
    std::int64_t period;
    std::size_t strip;
    Act act;
    bool bossDeath;  // a jittered second copy
    float shadow;
};

constexpr std::array kOneShots{
    OneShot{"icedthfx", Tint::blue, 0.2f, 0.5f, 2, 189, Act::none, true, 20},
    OneShot{"frisbeedthfx", Tint::yellow, 0.2f, 0.5f, 2, 190, Act::none, true, 20},
    OneShot{"spinnadthfx", Tint::any, 0.5f, 0.7f, 2, 191, Act::none, true, 20},
    OneShot{"spzmandthfx", Tint::any, 0.5f, 0.7f, 2, 192, Act::none, true, 20},
    OneShot{"pyrodthfx", Tint::orange, 0.5f, 0.7f, 2, 193, Act::none, true, 20},
    OneShot{"zombodthfx", Tint::green, 0.5f, 0.7f, 2, 194, Act::none, true, 20},
    OneShot{"battydthfx", Tint::red, 0.5f, 0.7f, 2, 195, Act::none, true, 20},
    OneShot{"musheedthfx", Tint::red, 0.5f, 0.7f, 2, 196, Act::none, true, 20},
    OneShot{"rollodthfx", Tint::yellow, 0.2f, 0.5f, 2, 197, Act::none, true, 20},
    OneShot{"potionfx", Tint::any, 0.5f, 0.7f, 3, 188, Act::none, false, 20},
    OneShot{"scrollfx", Tint::any, 0.5f, 0.7f, 3, 186, Act::none, false, 20},
    OneShot{"weaponcrate", Tint::orange, 0.4f, 0.7f, 5, 181, Act::none, false, 20},
    OneShot{"switchfx", Tint::any, 0.3f, 0.5f, 3, 180, Act::none, false, 20},
    OneShot{"summonitem", Tint::white, 0.4f, 0.7f, 4, 108, Act::none, false, 5},
    OneShot{"landmineExplod", Tint::white, 0.4f, 0.7f, 3, 57, Act::none, false, 20},
    OneShot{"fryingShock", Tint::any, 0.2f, 0.4f, 3, 178, Act::stun, false, 20},
    OneShot{"icemanchange", Tint::white, 0.2f, 0.5f, 3, 109, Act::freezehero, false, 20},
};

// The frying pan's shock stuns what it covers and is not stunned yet; it does no damage.
void shockstun(Rectangle area) {
    for (std::size_t e = 0; e < fxenemycount(); e++) {
        xenm &en = *fxenemy(e);
        if (en.nodmg || !CheckCollisionRecs(en.crec, area)) continue;
        fxstunidle(en);
    }
}

// The iceman's change freezes the hero in it, unless salt runs; with salt the game says so,
// once a second, wherever the hero stands.
void freezehero(Rectangle area) {
    if (CheckCollisionRecs(pl.rec, area) && pl.freezeT == 0 && saltT == 0) {
        pl.freezeT = fps * 2;
    } else if (saltT > 0 && msgT == 0) {
        admsg("salt saves freeze", GREEN);
        msgT = fps;
    }
}

void fxoneshot(std::size_t i, const OneShot &k) {
    {
        const xfx &f = fx[i];
        const Color c = tintcol(k.col);
        fxshadow(f.img, f.rec, k.shadow);
        fxdraw(f.img, f.rec, Fade(c, rF32(k.alo, k.ahi)));
        if (k.bossDeath) fxdraw(f.img, brec(f.rec, 7), Fade(c, rF32(0.1f, 0.25f)));
    }
    if (!fxstripstep(i, k.strip, k.period, StripMode::once)) fx[i].off = true;
    if (k.act == Act::stun) shockstun(fx[i].rec);
    if (k.act == Act::freezehero) freezehero(fx[i].rec);
}

// The ice crystal grows four pixels on every side every third frame until ten blocks wide.
void fxicecrystal(std::size_t i) {
    xfx &f = fx[i];
    fxshadowturned(f.img, f.rec, f.ro, 20);
    fxdrawturned(f.img, f.rec, f.ro, Fade(ranBlue(), rF32(0.1f, 0.2f)));
    f.ro += 12;
    if (frames % 3 == 0) {
        if (f.rec.width < b10) f.rec = Rectangle{f.rec.x - 4, f.rec.y - 4, f.rec.width + 8, f.rec.height + 8};
        else f.off = true;
    }
    for (std::size_t e = 0; e < fxenemycount(); e++) {
        xenm &en = *fxenemy(e);
        if (en.nodmg || en.freezeT != 0 || !CheckCollisionRecs(en.crec, f.rec)) continue;
        en.freezeT = fps * 3;
    }
}

}  // namespace

void fxoneshotkind(std::size_t i) {
    const std::string &nm = fx[i].nm;
    if (nm == "icecrystal") return fxicecrystal(i);
    for (const OneShot &k : kOneShots)
        if (k.nm == nm) return fxoneshot(i, k);
}

}  // namespace game
