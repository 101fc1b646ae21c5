// Effects that mostly show that something just happened: a dying enemy's spray of droplets, a
// broken crate's debris, the hero's blood, the thorns' flash, a bear trap snapping, a frog's
// exit puff, and the blasts of a gas can (which sets enemies burning) and of a balloon (which
// burns the hero).
#include <array>
#include <string_view>

#include "world/fx_shared.h"

namespace game {

namespace {

constexpr std::size_t kBlastStrip = 57;

// The splatter of a death: every droplet drawn, faded and moved each frame, all of them
// together for the effect's T + 1 frames.
void fxsplatter(std::size_t i) {
    xfx &f = fx[i];
    for (xcirc &c : f.circs) {
        // A droplet faded out still moves with the rest, but drawing it would show nothing:
        // after the first half second of a mass kill those are most of thousands.
        if (c.fd > 0) DrawCircleV(c.cnt, c.rad, Fade(c.col, c.fd));
        c.fd -= 0.03f;
        c.cnt.x += c.dirX;
        c.cnt.y += c.dirY;
    }
    if (f.T < 1) f.off = true;
    else f.T -= 1;
}

void fxdebris(std::size_t i) {
    xfx &f = fx[i];
    for (xrec &r : f.recs) {
        if (r.fd > 0) DrawRectangleRec(r.rec, Fade(r.col, r.fd));
        r.fd -= 0.03f;
        r.rec.x += r.dirX;
        r.rec.y += r.dirY;
    }
    if (f.T < 1) f.off = true;
    else f.T -= 1;
}

void fxplblood(std::size_t i) {
    xfx &f = fx[i];
    fxdraw(f.img, f.rec, Fade(f.col, f.fade));
    if (f.fade > 0) f.fade -= 0.02f;
    else f.off = true;
}

// The bursts that play their strip once at a fixed alpha.
struct Burst {
    std::string_view nm;
    float shadow;
    Tint col;
    float alpha;
    std::size_t strip;
    std::int64_t period;
    bool burns;  // the gas-can blast sets what it covers burning, nodmg or not
};

constexpr std::array kBursts{
    Burst{"thorns", 12, Tint::red, 0.4f, 89, 4, false},
    Burst{"beartrap", 12, Tint::white, 0.4f, 87, 6, false},
    Burst{"frogexit", 5, Tint::white, 0.7f, 82, 4, false},
    Burst{"gascanExplode", 5, Tint::white, 0.7f, kBlastStrip, 4, true},
};

void fxburst(std::size_t i, const Burst &k) {
    fxshadow(fx[i].img, fx[i].rec, k.shadow);
    fxdraw(fx[i].img, fx[i].rec, Fade(tintcol(k.col), k.alpha));
    if (!fxstripstep(i, k.strip, k.period, StripMode::once)) fx[i].off = true;
    if (!k.burns) return;
    const Rectangle area = fx[i].rec;
    for (std::size_t e = 0; e < fxenemycount(); e++)
        if (CheckCollisionRecs(fxenemy(e)->crec, area)) fxburn(e);
}

// What keeps the hero from catching fire in a balloon blast; one running guard names itself.
void balloonburn() {
    struct Guard {
        bool on;
        const char *saves;
    };
    const Guard guards[] = {
        {pl.dampT > 0, "damp saves burn"},
        {icelollyT > 0, "ice lolly saves burn"},
        {pl.resFireT > 0, "resist fire saves burn"},
    };
    int running = 0;
    const char *saves = nullptr;
    for (const Guard &g : guards) {
        if (!g.on) continue;
        running++;
        saves = g.saves;
    }
    if (running == 1) admsg(saves, GREEN);
    if (running >= 1) return;
    if (ovenglovenum >= 1 && ovenglovenum >= roll6()) {
        admsg("oven glove saves burn", GREEN);
        return;
    }
    admsg("burning...", ORANGE);
    pl.burnT += fps * 3;
}

// A balloon bursting into flame: it burns the hero standing in it and gives him a damage tick.
void fxballoon(std::size_t i) {
    fxshadow(fx[i].img, fx[i].rec, 5);
    fxdraw(fx[i].img, fx[i].rec, Fade(WHITE, 0.5f));
    fxstripstep(i, kBlastStrip, 4, StripMode::loop);
    if (fx[i].T < 1) fx[i].off = true;
    else fx[i].T -= 1;
    if (!CheckCollisionRecs(pl.crec, fx[i].rec) || pl.hpT != 0) return;
    // The tick comes first, while the hero's hit cool-down is still clear, so that it lands;
    // the cool-down after it keeps a second blast within the second from doing anything.
    hitPL(2);
    pl.hpT = fps;
    if (pl.burnT == 0) balloonburn();
}

}  // namespace

void fxotherkind(std::size_t i) {
    const std::string &nm = fx[i].nm;
    if (nm == "enm") return fxsplatter(i);
    if (nm == "desCrate") return fxdebris(i);
    if (nm == "plblood") return fxplblood(i);
    if (nm == "balloonexplode") return fxballoon(i);
    for (const Burst &k : kBursts)
        if (k.nm == nm) return fxburst(i, k);
}

}  // namespace game
