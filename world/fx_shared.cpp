// Drawing, strip stepping, stuns and enemy look-ups that the effect kinds share.
#include "world/fx_shared.h"

namespace game {

namespace {
constexpr Vector2 kNoOrigin{0, 0};
}

// An out-of-range strip steps nothing and reports the effect still playing. In hold mode x moves
// one cell width per call and wraps only after passing the strip's span: with X 0, W 32 and 4
// frames, x goes 32, 64, 96, 128, then back to 0.
bool stripstep(float &x, std::size_t strip, StripMode mode) {
    if (strip >= anm.size()) return true;
    const xanim &s = anm[strip];
    switch (mode) {
        case StripMode::once: return animonce(x, s);
        case StripMode::loop: animfwd(x, s); return true;
        case StripMode::hold:
            if (x < s.X + s.W * s.frames) x += s.W;
            else x = s.X;
            return true;
    }
    return true;
}

bool fxstripstep(std::size_t i, std::size_t strip, std::int64_t period, StripMode mode) {
    // A period below 1, or a frame that is not a multiple of it, steps nothing and returns true,
    // so the effect stays on. With period 3, steps fall on frames 0, 3, 6 and so on.
    if (period < 1 || frames % period != 0) return true;
    return stripstep(fx[i].img.x, strip, mode);
}

Color tintcol(Tint t) {
    switch (t) {
        case Tint::white: return WHITE;
        case Tint::black: return BLACK;
        case Tint::soup: return Color{139, 0, 0, 255};
        case Tint::red: return ranRed();
        case Tint::green: return ranGreen();
        case Tint::blue: return ranBlue();
        case Tint::yellow: return ranYellow();
        case Tint::orange: return ranOrange();
        case Tint::brown: return ranBrown();
        case Tint::grey: return ranGrey();
        case Tint::pink: return ranPink();
        case Tint::any: return ranCol();
    }
    return WHITE;
}

void fxdraw(Rectangle img, Rectangle at, Color c) { DrawTexturePro(imgs, img, at, kNoOrigin, 0, c); }

void fxshadow(Rectangle img, Rectangle at, float k) { DrawTexturePro(imgs, img, shrec(at, k), kNoOrigin, 0, shcol()); }

void fxdrawturned(Rectangle img, Rectangle at, float ro, Color c) {
    DrawTexturePro(imgs, img, drec(at), orgn(at), ro, c);
}

void fxshadowturned(Rectangle img, Rectangle at, float ro, float k) {
    Rectangle d = drec(at);
    d.x -= k;
    d.y += k;
    DrawTexturePro(imgs, img, d, orgn(at), ro, shcol());
}

// Overwrites any stun already running and records the centre's current y.
void fxstun(xenm &e, std::int32_t t) {
    e.stunT = t;
    e.stunF = 0.9f;
    e.stunY = e.cnt.y;
    e.stunSiz = b / 4;
}

void fxstunidle(xenm &e) {
    // Only an unstunned enemy gets a stun, so an effect touching it every frame does not keep
    // renewing it.
    if (e.stunT == 0) fxstun(e, fps * 2);
}

bool hitstuns(const std::string &nm) { return nm == "crocodile" || nm == "redantenna"; }

FxHit fxhitstun(std::size_t e, std::int64_t n, std::int32_t stunT, bool killStuns) {
    // The hit's outcome is read before the lookup, because a killed enemy stays at index e.
    const FxHit h = fxhit(e, n);
    // A kill may have appended enemies: the enemy is found again by index.
    xenm *en = fxenemy(e);
    if (en != nullptr && hitstuns(en->nm) && (h == FxHit::survived || (killStuns && h == FxHit::killed)))
        fxstun(*en, stunT);
    return h;
}

xenm *fxenemy(std::size_t e) {
    x1scr *lev = curLevel();
    // Null when there is no level or e is past the end of its enemies.
    if (lev == nullptr || e >= lev->enm.size()) return nullptr;
    return &lev->enm[e];
}

std::size_t fxenemycount() {
    const x1scr *lev = curLevel();
    // Zero with no level, so the effect loops skip their enemy pass.
    return lev == nullptr ? 0 : lev->enm.size();
}

}  // namespace game
