// Explosions of the upper pass. So far the bomb's blast; the egg, the shock wave, the cloak
// sparks, the belt and the beetroots come with their own work.
#include "shell/game.h"

namespace game {

namespace {

constexpr Vector2 kNoOrigin{0, 0};
constexpr std::size_t kBlastStrip = 106;

bool stunnedbyblasts(const std::string &nm) { return nm == "crocodile" || nm == "redantenna"; }

// The bomb's blast: plays its strip once, two frames a step, and hurts every enemy it covers by
// 3; one that survives burns, and a crocodile or red antenna is stunned as well.
void fxbombexplode(std::size_t i) {
    const Rectangle r = fx[i].rec;
    DrawTexturePro(imgs, fx[i].img, shrec(r, 12), kNoOrigin, 0, shcol());
    DrawTexturePro(imgs, fx[i].img, r, kNoOrigin, 0, Fade(ranOrange(), rF32(0.4f, 0.7f)));
    if (frames % 2 == 0 && kBlastStrip < anm.size() && !animonce(fx[i].img.x, anm[kBlastStrip])) fx[i].off = true;

    // The blast acts on the frame it ends, too. A kill may append enemies and effects, so
    // everything is looked up again by index at every step.
    for (std::size_t e = 0; curLevel() != nullptr && e < curLevel()->enm.size(); e++) {
        if (curLevel()->enm[e].nodmg || !CheckCollisionRecs(curLevel()->enm[e].crec, r)) continue;
        if (fxhit(e, 3) != FxHit::survived) continue;
        fxburn(e);
        xenm &en = curLevel()->enm[e];
        if (stunnedbyblasts(en.nm)) {
            en.stunT = fps * 2;
            en.stunF = 0.9f;
            en.stunY = en.cnt.y;
            en.stunSiz = b / 4;
        }
    }
}

}  // namespace

void fxexplosionkind(std::size_t i) {
    if (fx[i].nm == "bombExplode") fxbombexplode(i);
}

}  // namespace game
