// The passive attacks around the hero: the spin of the boss item, up to two ninja stars and up
// to two tea cups. Drawn, moved and applied in one step, before the hero is drawn over them.
#include <array>
#include <cmath>

#include "world/fx_shared.h"

namespace game {

namespace {

constexpr std::size_t kSpinStrip = 123, kStarSprite = 115, kCupSprite = 129;
constexpr float kDeg = 3.14159265358979f / 180;

// The hit of the spin and the stars: the effect hit, and a renewed stun of the two kinds that
// take one, after a survived hit only.
void orbithit(Rectangle box, std::int64_t n) {
    for (std::size_t e = 0; e < fxenemycount(); e++) {
        const xenm &en = *fxenemy(e);
        if (en.nodmg || en.hpT != 0 || !CheckCollisionRecs(en.crec, box)) continue;
        fxhitstun(e, n, fps * 2, false);
    }
}

Rectangle etcsprite(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }

// A small thing on a circle round the hero: its box, a half-block square centred there.
Rectangle orbitbox(float radius, float angl) {
    const Vector2 at{pl.cnt.x + radius * std::cos(angl * kDeg), pl.cnt.y + radius * std::sin(angl * kDeg)};
    return Rectangle{at.x - b / 4, at.y - b / 4, b / 2, b / 2};
}

// Drawn turned by pl.ro about the box's centre, with a shadow whose centre sits at the box's
// corner moved 12 left and 12 down.
void draworbiter(Rectangle img, Rectangle box) {
    const Vector2 o{box.width / 2, box.height / 2};
    DrawTexturePro(imgs, img, Rectangle{box.x - 12, box.y + 12, box.width, box.height}, o, pl.ro, shcol());
    DrawTexturePro(imgs, img, drec(box), orgn(box), pl.ro, WHITE);
}

void spin() {
    if (spinnaT2 < 1) return;
    spinnaT2 -= 1;
    const Rectangle box{pl.cnt.x - b5 / 2, pl.cnt.y - b5 / 2, b5, b5};
    const Rectangle img = pl.bosseffectrec;
    fxshadow(img, box, 12);
    fxdraw(img, box, Fade(WHITE, rF32(0.2f, 0.4f)));
    fxdraw(img, brec(box, 12), Fade(WHITE, rF32(0.05f, 0.1f)));
    fxdraw(img, brec(box, 24), Fade(WHITE, rF32(0.05f, 0.1f)));
    if (frames % 3 == 0) stripstep(pl.bosseffectrec.x, kSpinStrip, StripMode::loop);
    if (spinnaT2 == 1) spinnaT = fps * 7;
    orbithit(Rectangle{pl.cnt.x - b5 / 2, pl.cnt.y - b5 / 4, b5, b5 / 2}, 2);
}

// Stars and cups: what each of the two turns by, and how far out it circles.
struct Orbiter {
    std::int64_t *count;
    std::size_t sprite;
    float *angl1, *angl2;
    float r1, r2;
    float turn;  // the first turns clockwise by this, the second back
    float spin;  // pl.ro grows by this after each is drawn
};

void orbiters(const Orbiter &k, bool stars) {
    if (*k.count < 1) return;
    const Rectangle img = etcsprite(k.sprite);
    const Rectangle box1 = orbitbox(k.r1, *k.angl1);
    *k.angl1 += k.turn;
    draworbiter(img, box1);
    pl.ro += k.spin;
    Rectangle box2{};
    const bool two = *k.count == 2;
    if (two) {
        box2 = orbitbox(k.r2, *k.angl2);
        *k.angl2 -= k.turn;
        draworbiter(img, box2);
        pl.ro += k.spin;
    }
    // Each enemy in turn meets the first and then the second; a star's first hit starts the
    // enemy's cool-down, so the second does not hurt it in the same frame.
    for (std::size_t e = 0; e < fxenemycount(); e++) {
        for (int n = 0; n < (two ? 2 : 1); n++) {
            const Rectangle box = n == 0 ? box1 : box2;
            const xenm &en = *fxenemy(e);
            if (en.nodmg || !CheckCollisionRecs(en.crec, box)) continue;
            if (!stars) {
                fxstunidle(*fxenemy(e));
            } else {
                fxhitstun(e, 1, fps * 2, false);
            }
        }
    }
}

}  // namespace

void draworbits() {
    spin();
    orbiters(Orbiter{&ninjanum, kStarSprite, &pl.angl3, &pl.angl4, b3, b3, 4, 20}, true);
    orbiters(Orbiter{&teanum, kCupSprite, &pl.angl, &pl.angl2, b2, b4, 5, 10}, false);
}

}  // namespace game
