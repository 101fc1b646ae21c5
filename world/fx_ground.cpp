// Effects lying on the floor, handled by the ground pass: the lit bomb and the chicken egg with
// their fuses, the puddles that fade away, the geyser and the boss's flash that play a strip
// once, and the flamingo flames. None of them hurts: the puddles and flames set an enemy's
// status timers, the bomb and the egg turn into blasts of the upper pass.
#include <array>
#include <string_view>

#include "world/fx_shared.h"

namespace game {

namespace {

constexpr std::size_t kFuseStrip = 105, kBlastStrip = 106, kEggBlastStrip = 104;

// The status a puddle sets on an enemy standing in it.
enum class Status : std::uint8_t { none, poison, burn, freeze, oil };

std::int32_t *statustimer(xenm &e, Status s) {
    switch (s) {
        case Status::poison: return &e.poisonT;
        case Status::burn: return &e.burnT;
        case Status::freeze: return &e.freezeT;
        case Status::oil: return &e.oilT;
        case Status::none: break;
    }
    return nullptr;
}

// An alpha: the effect's own fade, or a random one drawn every frame from [lo, hi).
struct Alpha {
    float lo, hi;
    bool ownFade;
};
constexpr Alpha kFade{0, 0, true};
constexpr Alpha fixedA(float a) { return Alpha{a, a, false}; }
constexpr Alpha randA(float lo, float hi) { return Alpha{lo, hi, false}; }

float alphaof(const Alpha &a, const xfx &f) {
    if (a.ownFade) return f.fade;
    return a.lo == a.hi ? a.lo : rF32(a.lo, a.hi);
}

struct GroundKind {
    std::string_view nm;
    float shadow;
    Tint body;
    Alpha bodyA;
    bool jitter;  // a second, jittered copy within jitterK
    float jitterK;
    Tint jit;
    Alpha jitA;
    float fadeRate;  // puddle fading per frame; 0: does not fade
    std::size_t strip;  // 0: no strip
    std::int64_t period;
    StripMode mode;
    Status status;
    std::int32_t statusT;
    bool areaIsRec;  // the status area: rec rather than crec
    std::string_view hover;
};

constexpr std::int32_t k3s = fps * 3, k5s = fps * 5;

constexpr std::array kGround{
    GroundKind{"toxic", 5, Tint::green, kFade, true, 4, Tint::green, fixedA(0.1f), 0.005f, 0, 0, StripMode::once,
               Status::poison, k3s, false, ""},
    GroundKind{"hotsoup", 5, Tint::soup, kFade, true, 4, Tint::soup, randA(0.05f, 0.15f), 0.005f, 0, 0,
               StripMode::once, Status::burn, k3s, false, "hot soup"},
    GroundKind{"icecream", 5, Tint::blue, randA(0.1f, 0.3f), true, 4, Tint::blue, randA(0.05f, 0.15f), 0.005f, 0, 0,
               StripMode::once, Status::freeze, k3s, false, "ice cream sludge"},
    GroundKind{"frenchfries", 5, Tint::black, kFade, true, 4, Tint::blue, randA(0.05f, 0.15f), 0.005f, 0, 0,
               StripMode::once, Status::oil, k5s, false, "oil slick"},
    GroundKind{"sludgegeyser", 5, Tint::white, randA(0.5f, 0.7f), true, 5, Tint::white, randA(0.3f, 0.5f), 0, 203, 5,
               StripMode::once, Status::poison, k3s, true, ""},
    GroundKind{"flamingoflame", 5, Tint::white, kFade, true, 4, Tint::white, fixedA(0.2f), 0, 98, 4, StripMode::loop,
               Status::none, 0, false, ""},
    GroundKind{"birdegg", 4, Tint::white, kFade, false, 0, Tint::white, kFade, 0.007f, 0, 0, StripMode::once,
               Status::none, 0, false, ""},
    GroundKind{"mrfrisbeenear", 20, Tint::yellow, randA(0.4f, 0.7f), false, 0, Tint::white, kFade, 0, 117, 3,
               StripMode::once, Status::none, 0, false, ""},
};

// The puddle status: a flying enemy is not touched (and says so, throttled); any other enemy
// gets the status unless it already runs.
void puddlestatus(Rectangle area, Status s, std::int32_t d) {
    for (std::size_t e = 0; e < fxenemycount(); e++) {
        xenm &en = *fxenemy(e);
        if (en.nodmg || !CheckCollisionRecs(en.crec, area)) continue;
        if (en.fly) {
            if (msgT == 0) {
                admsg("immune > enemy is flying", YELLOW);
                msgT = fps;
            }
            continue;
        }
        std::int32_t *t = statustimer(en, s);
        if (t != nullptr && *t == 0) *t = d;
    }
}

// Flames burn what walks through them, the flying too; their own list of the fire-proof.
void flameburn(Rectangle area) {
    for (std::size_t e = 0; e < fxenemycount(); e++) {
        xenm &en = *fxenemy(e);
        if (!CheckCollisionRecs(en.crec, area) || en.nodmg || en.burnT != 0) continue;
        if (en.nm == "flamehead" || en.nm == "yellowdino" || en.nm == "ghost" || en.nm == "fly" ||
            en.nm == "reddevil") {
            if (msgT == 0) {
                admsg("immune to burn", YELLOW);
                msgT = fps;
            }
            continue;
        }
        en.burnT = fps * 3;
    }
}

void fxpuddle(std::size_t i, const GroundKind &k) {
    {
        const xfx &f = fx[i];
        fxshadow(f.img, f.rec, k.shadow);
        fxdraw(f.img, f.rec, Fade(tintcol(k.body), alphaof(k.bodyA, f)));
        if (k.jitter) fxdraw(f.img, brec(f.rec, k.jitterK), Fade(tintcol(k.jit), alphaof(k.jitA, f)));
    }
    xfx &f = fx[i];
    if (k.strip != 0 && !fxstripstep(i, k.strip, k.period, k.mode)) f.off = true;
    if (k.fadeRate > 0) {
        f.fade -= k.fadeRate;
        if (f.fade <= 0) f.off = true;
    }
    if (k.nm == "flamingoflame") {
        f.T -= 1;
        if (f.T < fps) f.fade -= 0.05f;
        if (f.T == 0) f.off = true;
        flameburn(f.crec);
    }
    if (k.status != Status::none) puddlestatus(k.areaIsRec ? f.rec : f.crec, k.status, k.statusT);
    if (!k.hover.empty() && CheckCollisionPointRec(cursorV2cam, f.rec)) {
        toptx = std::string(k.hover);
        toptxT = fps;
    }
}

// A lit bomb: its fuse sparks, and when the fuse is out it becomes a blast of the upper pass,
// which the upper pass of this same frame already handles.
void fxbomb(std::size_t i) {
    const Rectangle r = fx[i].rec;
    if (kFuseStrip < anm.size()) {
        // The fuse strip is shared: every bomb handled moves it on.
        fxdraw(anm[kFuseStrip].rec, Rectangle{r.x - b / 4, r.y - r.height / 2 - b / 4, r.width + b / 2, r.height + b / 2},
               WHITE);
        if (frames % 4 == 0) animfwd(anm[kFuseStrip].rec.x, anm[kFuseStrip]);
    }
    fxshadow(fx[i].img, r, 5);
    fxdraw(fx[i].img, r, WHITE);

    fx[i].T -= 1;
    if (fx[i].T != 0) return;
    playfx(94);
    xfx blast{};
    blast.nm = "bombExplode";
    blast.img = kBlastStrip < anm.size() ? anm[kBlastStrip].rec : Rectangle{};
    blast.rec = Rectangle{r.x - b10, r.y - b10, r.width + 2 * b10, r.height + 2 * b10};
    fx.push_back(std::move(blast));
    fx[i].off = true;  // by index again: the append may have moved the list
}

// A chicken's egg: flickers until its fuse is out, then bursts on the upper layer.
void fxchickenegg(std::size_t i) {
    const Rectangle r = fx[i].rec;
    fxshadow(fx[i].img, r, 5);
    fxdraw(fx[i].img, r, Fade(WHITE, rF32(0.4f, 0.7f)));
    fx[i].T -= 1;
    if (fx[i].T != 0) return;
    xfx blast{};
    blast.nm = "chickenExplode";
    blast.img = kEggBlastStrip < anm.size() ? anm[kEggBlastStrip].rec : Rectangle{};
    blast.rec = Rectangle{r.x - b5, r.y - b8, r.width + b10, r.height + b10};
    blast.crec = Rectangle{blast.rec.x + b2, blast.rec.y + b2, blast.rec.width - b4, blast.rec.height - b4};
    fx.push_back(std::move(blast));
    fx[i].off = true;
}

}  // namespace

void fxgroundkind(std::size_t i) {
    const std::string &nm = fx[i].nm;
    if (nm == "bomb") return fxbomb(i);
    if (nm == "chickenEgg") return fxchickenegg(i);
    for (const GroundKind &k : kGround)
        if (k.nm == nm) return fxpuddle(i, k);
}

}  // namespace game
