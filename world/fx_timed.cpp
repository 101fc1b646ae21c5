// Areas that live while a timer of the items runs: the roaming disc, the purple rain and the
// tesla field (kill bonuses of artifacts) and the tornado of the quail egg. All of a kind end
// together on the first frame their shared timer is found at 0.
#include <array>
#include <string_view>

#include "world/fx_shared.h"

namespace game {

namespace {

enum class Hitbox : std::uint8_t { none, disc, middle };

struct Timed {
    std::string_view nm;
    std::size_t strip;
    std::int64_t period;
    std::int32_t *timer;
    Tint col;
    float alo, ahi;
    bool turned;      // drawn turned by ro, which grows by 8 a frame
    Hitbox hitbox;    // the roaming kinds rebuild it after each move
    float threshold;  // a new direction needs one component larger than this
};

const std::array kTimed{
    Timed{"tesla", 91, 4, &teslaT, Tint::white, 0.1f, 0.3f, false, Hitbox::none, 0},
    Timed{"frisbee", 93, 4, &frisbeeT, Tint::any, 0.7f, 0.9f, true, Hitbox::disc, 2},
    Timed{"purplerain", 92, 3, &purplerainT, Tint::white, 0.5f, 0.7f, false, Hitbox::none, 0},
    Timed{"tornado", 90, 4, &quailT, Tint::white, 0.2f, 0.4f, false, Hitbox::middle, 1},
};

Rectangle hitboxof(Rectangle r, Hitbox h) {
    switch (h) {
        case Hitbox::disc: {
            const float w = r.width * 3 / 4;
            return Rectangle{r.x + r.width / 8, r.y + r.width / 8, w, r.height - w / 4};
        }
        case Hitbox::middle: return Rectangle{r.x + r.width / 4, r.y, r.width / 2, r.height};
        case Hitbox::none: break;
    }
    return r;
}

// One step of a roaming kind: on to the next centre unless it lies in a wall; a blocked one
// stays and draws a new direction.
void roam(xfx &f, const Timed &k) {
    const Vector2 next{f.cnt.x + f.dirX, f.cnt.y + f.dirY};
    if (checkV2Walls(next)) {
        f.cnt = next;
        f.rec.x = f.cnt.x - f.rec.width / 2;
        f.rec.y = f.cnt.y - f.rec.height / 2;
        f.crec = hitboxof(f.rec, k.hitbox);
        return;
    }
    for (int tries = 0; tries < 100; tries++) {
        f.dirX = rF32(-f.spd, f.spd);
        f.dirY = rF32(-f.spd, f.spd);
        if (getabs(f.dirX) > k.threshold || getabs(f.dirY) > k.threshold) break;
    }
}

void fxrain(std::size_t i) {
    for (std::size_t d = 0; d < fx[i].recs2.size(); d++) {
        const Rectangle drop = fx[i].recs2[d];
        fxshadow(fx[i].img, drop, 5);
        fxdraw(fx[i].img, drop, Fade(WHITE, rF32(0.5f, 0.7f)));
        for (std::size_t e = 0; e < fxenemycount(); e++)
            if (CheckCollisionRecs(fxenemy(e)->crec, drop)) fxhitstun(e, 1, fps, true);
    }
}

void fxtimed(std::size_t i, const Timed &k) {
    if (k.nm == "purplerain") {
        fxrain(i);
    } else {
        const xfx &f = fx[i];
        const Color c = Fade(tintcol(k.col), rF32(k.alo, k.ahi));
        if (k.turned) {
            fxshadowturned(f.img, f.rec, f.ro, 18);
            fxdrawturned(f.img, f.rec, f.ro, c);
        } else {
            fxshadow(f.img, f.rec, 18);
            fxdraw(f.img, f.rec, c);
        }
    }
    fxstripstep(i, k.strip, k.period, StripMode::loop);
    if (k.turned) fx[i].ro += 8;
    if (*k.timer == 0) fx[i].off = true;
    if (k.hitbox != Hitbox::none) roam(fx[i], k);

    if (k.nm == "purplerain") return;
    // The field covers rec; the roaming kinds their hit box. A kill may append to fx and to
    // the enemies, so both are found again by index at every step.
    for (std::size_t e = 0; e < fxenemycount(); e++) {
        const Rectangle area = k.hitbox == Hitbox::none ? fx[i].rec : fx[i].crec;
        if (fxenemy(e)->nodmg || !CheckCollisionRecs(fxenemy(e)->crec, area)) continue;
        if (k.nm == "tesla") {
            fxstunidle(*fxenemy(e));
            fxhitstun(e, 1, fps * 2, true);
        } else if (k.nm == "frisbee") {
            fxhitstun(e, 1, fps * 2, true);
            if (xenm *en = fxenemy(e)) fxstunidle(*en);
        } else {
            fxstunidle(*fxenemy(e));  // the tornado only stuns
        }
    }
}

}  // namespace

void fxtimedkind(std::size_t i) {
    for (const Timed &k : kTimed)
        if (k.nm == fx[i].nm) return fxtimed(i, k);
}

}  // namespace game
