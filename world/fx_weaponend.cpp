// Where a shot ends: a short burst in the shot's colour. And the ring of fire, which grows from
// the enemy it struck and sets burning everything it reaches.
#include <array>
#include <string_view>

#include "world/fx_shared.h"

namespace game {

namespace {

constexpr std::size_t kEndStrip = 179, kRingStrip = 202;

struct WeapEnd {
    std::string_view nm;
    Tint col;
};

constexpr std::array kWeapEnds{
    WeapEnd{"redWeapEnd", Tint::red},       WeapEnd{"greenWeapEnd", Tint::green},
    WeapEnd{"brownWeapEnd", Tint::brown},   WeapEnd{"blueWeapEnd", Tint::blue},
    WeapEnd{"orangeWeapEnd", Tint::orange}, WeapEnd{"greyWeapEnd", Tint::grey},
    WeapEnd{"pinkWeapEnd", Tint::pink},     WeapEnd{"yellowWeapEnd", Tint::yellow},
};

void fxweapend(std::size_t i, Tint col) {
    fxshadow(fx[i].img, fx[i].rec, 20);
    fxdraw(fx[i].img, fx[i].rec, Fade(tintcol(col), rF32(0.3f, 0.5f)));
    if (!fxstripstep(i, kEndStrip, 3, StripMode::once)) fx[i].off = true;
}

// The ring grows five pixels on every side every other frame until it is twenty blocks wide,
// and sets burning every enemy it touches on every frame of its life, the last one too.
void fxringoffire(std::size_t i) {
    {
        const xfx &f = fx[i];
        fxshadowturned(f.img, f.rec, f.ro, 20);
        fxdrawturned(f.img, f.rec, f.ro, Fade(WHITE, rF32(0.5f, 0.7f)));
        const Rectangle d = drec(f.rec);
        DrawTexturePro(imgs, f.img, brec(d, 5), orgn(f.rec), f.ro, Fade(WHITE, rF32(0.3f, 0.5f)));
        DrawTexturePro(imgs, f.img, brec(d, 12), orgn(f.rec), f.ro, Fade(WHITE, rF32(0.1f, 0.3f)));
    }
    xfx &f = fx[i];
    if (frames % 2 == 0) {
        stripstep(f.img.x, kRingStrip, StripMode::hold);
        if (f.rec.width < 2 * b10) f.rec = Rectangle{f.rec.x - 5, f.rec.y - 5, f.rec.width + 10, f.rec.height + 10};
        else f.off = true;
    }
    const Rectangle area = f.rec;
    for (std::size_t e = 0; e < fxenemycount(); e++) {
        const xenm &en = *fxenemy(e);
        if (en.nodmg || !CheckCollisionRecs(en.crec, area)) continue;
        fxburn(e);
    }
}

}  // namespace

void fxweaponendkind(std::size_t i) {
    const std::string &nm = fx[i].nm;
    if (nm == "ringoffire") return fxringoffire(i);
    for (const WeapEnd &k : kWeapEnds)
        if (k.nm == nm) return fxweapend(i, k.col);
}

}  // namespace game
