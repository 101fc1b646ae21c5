// Turrets fight for the hero wherever they stand: the popcorn turret throws a spray of bouncing
// popcorn upwards once a second, the ladybug turret turns and fires one shot a second along its
// turning aim line. Then the poison-gas clouds get their green, spinning look over the shots.
#include <cmath>

#include "shell/game.h"

namespace game {

namespace {

constexpr std::size_t kPopcornSprite = 131, kLadybugStrip = 97, kGasStrip = 76;
constexpr int kPopcornSound = 86, kLadybugSound = 85;
constexpr float kTurretSpin = 1.015f;        // degrees a frame of the ladybug's picture
constexpr float kDegToRad = 0.017453292f;

Rectangle square(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }

void drawturret(const xtile &t, const char *name) {
    DrawTexturePro(imgs, t.img, drec(shrec(t.rec, 5)), orgn(t.rec), t.ro, shcol());
    DrawTexturePro(imgs, t.img, drec(t.rec), orgn(t.rec), t.ro, WHITE);
    if (CheckCollisionPointRec(cursorV2cam, t.rec)) {
        toptx = name;
        toptxT = fps;
    }
}

// Counts the turret's shot timer down; true on the frame it runs out, when it starts again.
bool due(xtile &t) {
    t.moveT -= 1;
    if (t.moveT != 0) return false;
    t.moveT = fps;
    return true;
}

xweap shot(const char *nm, Rectangle img, Rectangle rec) {
    xweap s{};
    s.nm = nm;
    s.img = img;
    s.rec = s.crec = rec;
    s.col = WHITE;
    s.spd = 4;
    s.dmg = 1;
    s.fd = 1;
    return s;
}

// Three popcorn, then a fourth and a fifth on two coin flips; one spin and one bounce count for
// the whole volley, a fresh sideways drift for each.
void popcornvolley(const xtile &t) {
    xweap s = shot("popcornProj", kPopcornSprite < etc.size() ? etc[kPopcornSprite] : Rectangle{}, square(t.cnt, be3));
    s.rospd = rF32(5, 11);
    if (flipcoin()) s.rospd = -s.rospd;
    s.bounce = flipcoin() ? 3 : 2;
    s.dirY = -s.spd;
    const bool heard = CheckCollisionRecs(t.rec, drawRec);
    for (int k = 0; k < 3; k++) {
        s.dirX = rF32(-s.spd / 2, s.spd / 2);
        projPL.push_back(s);
    }
    if (heard) playfx(kPopcornSound);
    for (int k = 0; k < 2; k++) {
        if (!flipcoin()) continue;
        s.dirX = rF32(-s.spd / 2, s.spd / 2);
        projPL.push_back(s);
        if (heard) playfx(kPopcornSound);
    }
}

// Full speed along the longer axis of the aim, the share along the other, towards the aim point.
Vector2 aimstep(Vector2 from, Vector2 to, float spd) {
    const float dx = absdiff(from.x, to.x), dy = absdiff(from.y, to.y);
    Vector2 d{0, 0};
    if (dy < dx) {
        d = Vector2{spd, dy / (dx / spd)};
    } else if (dy > 0) {
        d = Vector2{dx / (dy / spd), spd};
    }
    if (from.x > to.x) d.x = -d.x;
    if (from.y > to.y) d.y = -d.y;
    return d;
}

void ladybugshot(const xtile &t) {
    if (CheckCollisionRecs(t.rec, drawRec)) playfx(kLadybugSound);
    xweap s = shot("ladybugproj", kLadybugStrip < anm.size() ? anm[kLadybugStrip].rec : Rectangle{},
                   square(t.cnt, b / 2));
    const Vector2 d = aimstep(t.cnt, t.v2, s.spd);
    s.dirX = d.x;
    s.dirY = d.y;
    s.bounce = flipcoin() ? 3 : 2;
    projPL.push_back(s);
}

// The aim point turns about the turret by angl, read as degrees and kept in radians; angl then
// grows by one. The step settles near 1.0178 degrees a frame, close to the picture's own turn.
void turnaim(xtile &t) {
    t.angl *= kDegToRad;
    const float c = std::cos(t.angl), s = std::sin(t.angl);
    const float x = t.v2.x - t.cnt.x, y = t.v2.y - t.cnt.y;
    t.v2 = Vector2{c * x - s * y + t.cnt.x, s * x + c * y + t.cnt.y};
    t.angl += 1;
    if (t.angl >= 360) t.angl = 0;
}

void drawpoisongas() {
    if (projPL.empty()) return;
    for (std::size_t i = 0; i < projPL.size(); i++) {
        xweap &p = projPL[i];
        if (p.nm != "poisongas" || !CheckCollisionRecs(p.rec, drawRec)) continue;
        DrawTexturePro(imgs, p.img, drec(shrec(p.rec, 12)), orgn(p.rec), p.ro, shcol());
        DrawTexturePro(imgs, p.img, drec(p.rec), orgn(p.rec), p.ro, Fade(ranGreen(), rF32(0.7f, 1.1f)));
        p.ro += p.rospd;
        if (frames % 4 == 0 && kGasStrip < anm.size()) animfwd(p.img.x, anm[kGasStrip]);
    }
}

}  // namespace

void drawturrets() {
    if (curLevel() == nullptr) return;
    // Turrets dropped by a kill during this pass start in the next frame.
    for (std::size_t i = 0; i < etcPassStart && i < curLevel()->etc.size(); i++) {
        xtile &t = curLevel()->etc[i];
        if (t.nm == "popcornturret") {
            drawturret(t, "popcorn turret");
            if (due(t)) popcornvolley(t);
        } else if (t.nm == "ladybugturret") {
            drawturret(t, "ladybug turret");
            t.ro += kTurretSpin;
            if (due(t)) ladybugshot(t);
            turnaim(t);
        }
    }
    drawpoisongas();
}

}  // namespace game
