// Explosions of the upper pass: the bomb's blast, the hatched egg's burst, the toaster's shock
// wave, the belt's lash and the beetroots' blasts, each playing its strip once and acting on
// the enemies it covers; the cloak's sparks; and the falling beetroots themselves.
#include <array>
#include <string_view>

#include "world/fx_shared.h"

namespace game {

namespace {

constexpr std::size_t kSparkStrip = 96, kBeetBlastStrip = 95;

// What a blast does to an enemy it covers.
enum class Blast : std::uint8_t {
    bleed,      // hit 1; a hurt enemy bleeds
    burnAlive,  // hit 3; a survivor burns
    burnAll,    // hit 1; then, hurt or not, burning
    stunFirst,  // stun unless stunned; then the hit
};

struct Explosion {
    std::string_view nm;
    float shadow;
    Tint col;
    float alo, ahi;  // equal: a fixed alpha
    std::int64_t period;
    std::size_t strip;
    bool areaIsCrec;
    Blast act;
    std::int64_t dmg;
    bool endsWithBeetroot;  // no blast outlives the beetroot item
};

constexpr std::array kExplosions{
    Explosion{"belt", 5, Tint::white, 1, 1, 4, 94, false, Blast::bleed, 1, false},
    Explosion{"bombExplode", 12, Tint::orange, 0.4f, 0.7f, 2, 106, false, Blast::burnAlive, 3, false},
    Explosion{"chickenExplode", 12, Tint::white, 0.2f, 0.5f, 4, 104, true, Blast::burnAll, 1, false},
    Explosion{"shockwave", 12, Tint::white, 0.2f, 0.5f, 4, 99, false, Blast::stunFirst, 1, false},
    Explosion{"beetrootExplode", 12, Tint::red, 0.4f, 0.7f, 4, kBeetBlastStrip, false, Blast::stunFirst, 3, true},
};

void bleed(std::size_t e) {
    xenm *en = fxenemy(e);
    if (en == nullptr) return;
    if (en->nm == "flamehead" || en->nm == "skeleton" || en->nm == "ghost" || en->nm == "robot") {
        if (msgT == 0) {
            admsg("immune to bleed", YELLOW);
            msgT = fps;
        }
        return;
    }
    en->bleed += 1;
    en->bleedT = fps * 2;
}

// One enemy under a blast. The hit may kill and so append enemies and effects.
void blastenemy(std::size_t e, const Explosion &k) {
    switch (k.act) {
        case Blast::bleed:
            if (fxhitstun(e, k.dmg, fps * 2, true) != FxHit::spared) bleed(e);
            break;
        case Blast::burnAlive:
            if (fxhitstun(e, k.dmg, fps * 2, false) == FxHit::survived) fxburn(e);
            break;
        case Blast::burnAll:
            fxhitstun(e, k.dmg, fps * 2, true);
            fxburn(e);
            break;
        case Blast::stunFirst:
            fxstunidle(*fxenemy(e));
            fxhitstun(e, k.dmg, fps * 2, true);
            break;
    }
}

void fxexplosion(std::size_t i, const Explosion &k) {
    {
        const xfx &f = fx[i];
        fxshadow(f.img, f.rec, k.shadow);
        const float a = k.alo == k.ahi ? k.alo : rF32(k.alo, k.ahi);
        fxdraw(f.img, f.rec, Fade(tintcol(k.col), a));
    }
    if (!fxstripstep(i, k.strip, k.period, StripMode::once)) fx[i].off = true;
    // The blast acts on the frame it ends, too; everything by index again at every step.
    for (std::size_t e = 0; e < fxenemycount(); e++) {
        const Rectangle area = k.areaIsCrec ? fx[i].crec : fx[i].rec;
        const xenm &en = *fxenemy(e);
        if (en.nodmg || !CheckCollisionRecs(en.crec, area)) continue;
        blastenemy(e, k);
    }
    if (k.endsWithBeetroot && beetrootT == 0) fx[i].off = true;
}

// The cloak's sparks: each its own hit area; they last as long as the cloak's timer.
void fxcloaksparks(std::size_t i) {
    for (std::size_t s = 0; s < fx[i].recs2.size(); s++) {
        const Rectangle spark = fx[i].recs2[s];
        const Rectangle area = s < fx[i].crecs.size() ? fx[i].crecs[s] : spark;
        fxshadow(fx[i].img, spark, 0);
        fxdraw(fx[i].img, spark, Fade(WHITE, rF32(0.2f, 0.4f)));
        for (std::size_t e = 0; e < fxenemycount(); e++)
            if (CheckCollisionRecs(fxenemy(e)->crec, area)) fxhitstun(e, 1, fps, true);
    }
    fxstripstep(i, kSparkStrip, 4, StripMode::loop);
    if (cloakT == 0) fx[i].off = true;
}

// The beetroots fall half a block a frame to their landing points; each that lands makes one
// blast, handled by this same pass later in the frame.
void fxbeetroot(std::size_t i) {
    for (std::size_t r = 0; r < fx[i].v2.size() && r < fx[i].v22.size(); r++) {
        xfx &f = fx[i];
        if (f.v22[r].y < f.v2[r].y) {
            const Rectangle at{f.v22[r].x - bq3 / 2, f.v22[r].y - bq3 / 2, bq3, bq3};
            fxshadow(f.img, at, 12);
            fxdraw(f.img, at, WHITE);
            f.v22[r].y += b / 2;
            continue;
        }
        if (r >= f.onoff.size() || f.onoff[r]) continue;
        f.onoff[r] = true;
        xfx blast{};
        blast.nm = "beetrootExplode";
        blast.img = kBeetBlastStrip < anm.size() ? anm[kBeetBlastStrip].rec : Rectangle{};
        blast.rec = r < f.recs2.size() ? f.recs2[r] : Rectangle{f.v2[r].x - b2, f.v2[r].y - b2, b4, b4};
        fx.push_back(std::move(blast));  // f is not used again: the list may have moved
    }
    if (beetrootT == 0) fx[i].off = true;
}

}  // namespace

void fxexplosionkind(std::size_t i) {
    const std::string &nm = fx[i].nm;
    if (nm == "cloaksparks") return fxcloaksparks(i);
    if (nm == "beetroot") return fxbeetroot(i);
    for (const Explosion &k : kExplosions)
        if (k.nm == nm) return fxexplosion(i, k);
}

}  // namespace game
