// The hero in the world pass: the revival or teleport animation, or the hero himself with the
// looks of what ails or protects him, and the stepping of his strips.
#include "shell/game.h"

namespace game {

namespace {

constexpr Vector2 kNoOrigin{0, 0};

// Shared strips and sprites of the hero's looks.
constexpr std::size_t kFlames = 3, kTurtle = 75, kArmour = 77, kTeleport = 83, kInflict = 84, kRevive = 85,
                      kBubbles = 174;
constexpr std::size_t kVineSprite = 128, kIceSprite = 149;

// The strip the mirror twin shows for each of the hero's: facings swapped, walking up kept.
constexpr std::size_t kMirrorOf[] = {1, 0, 3, 2, 4, 6, 5, 8, 7};

Rectangle anmframe(std::size_t k) { return k < anm.size() ? anm[k].rec : Rectangle{}; }
Rectangle etcsprite(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }

// Steps a shared strip forward every `period` frames; its frame carries over between showings.
void stepanm(std::size_t k, std::int64_t period) {
    if (k < anm.size() && frames % period == 0) animfwd(anm[k].rec.x, anm[k]);
}

// The current frame of one of the hero's own strips; a strip he lacks shows nothing.
Rectangle heroframe(std::size_t k) { return k < pl.anim.size() ? pl.anim[k].rec : Rectangle{}; }

// The strip shown now. A motion naming a strip the hero was not built with falls back to
// standing, so no index runs past his strips.
std::size_t shownstrip() {
    if (pl.aninum < 0 || static_cast<std::size_t>(pl.aninum) >= pl.anim.size()) return 0;
    return static_cast<std::size_t>(pl.aninum);
}

// A shared strip over a rectangle with a drop shadow 5 pixels left and down.
void overlay(std::size_t k, Rectangle r, Color tint) {
    DrawTexturePro(imgs, anmframe(k), shrec(r, 5), kNoOrigin, 0, shcol());
    DrawTexturePro(imgs, anmframe(k), r, kNoOrigin, 0, tint);
}

// The rescue vine: a column of half-block squares from just above the hero up to the top edge
// of the world.
void drawvine() {
    const float s = b / 2;
    const float x = pl.cnt.x - 5 * b / 16;
    for (float y = pl.crec.y - s; y > 0; y -= s)
        DrawTexturePro(imgs, etcsprite(kVineSprite), Rectangle{x, y, s, s}, kNoOrigin, 0, WHITE);
}

// The body's tint: the first state that holds wins.
Color bodytint() {
    if (pl.burnT >= 1) return ranOrange();
    if (pl.poisonT >= 1) return LIME;
    if (pl.hpT >= 1) return ranCol();
    if (pl.dampT >= 1) return ranCyan();
    if (pl.invisT >= 1) return Fade(WHITE, rF32(0.2f, 0.4f));
    return WHITE;
}

// Every strip of the hero moves on, shown or not.
void stepherostrips() {
    static constexpr struct {
        std::size_t strip;
        std::int64_t period;
        bool back;
    } kSteps[] = {{0, 7, false}, {1, 7, true},  {2, 3, false}, {3, 3, true}, {4, 3, false},
                  {5, 3, false}, {6, 3, true},  {7, 3, false}, {8, 3, true}};
    for (const auto &s : kSteps) {
        if (s.strip >= pl.anim.size() || frames % s.period != 0) continue;
        xanim &a = pl.anim[s.strip];
        if (s.back) animback(a.rec.x, a);
        else animfwd(a.rec.x, a);
    }
}

void drawherobody() {
    if (vineon) drawvine();

    // The sprite box: the 32-pixel frame around the 24-pixel body.
    const Rectangle box{pl.rec.x - b / 8, pl.rec.y - b / 5, pl.rec.width + b / 4, pl.rec.height + b / 4};
    const float x = box.x, y = box.y, w = box.width, h = box.height;
    const Rectangle around{x - b / 2, y - b / 2, w + b, h + b};

    if (inflictT >= 1) {
        overlay(kInflict, Rectangle{x - b, y - b - be5, w + b2, h + b2}, Fade(ranRed(), 0.7f));
        stepanm(kInflict, 6);
    }
    if (turtleT >= 1) {
        overlay(kTurtle, around, Fade(WHITE, 0.4f));
        stepanm(kTurtle, 6);
    }
    if (pl.armorT >= 1) {
        overlay(kArmour, around, Fade(WHITE, 0.4f));
        stepanm(kArmour, 6);
    }

    const Rectangle frame = heroframe(shownstrip());
    DrawTexturePro(imgs, frame, shrec(box, 3), kNoOrigin, 0, shcol());

    // Flames and bubbles sit over his head, a pixel toward the way he faces.
    const float topx = pl.cnt.x - w / 4 + (pl.direc ? 1.0f : -1.0f);
    if (pl.burnT >= 1) {
        DrawTexturePro(imgs, anmframe(kFlames), Rectangle{topx, y - h / 2 + 7, w / 2, h / 2}, kNoOrigin, 0,
                       Fade(WHITE, 0.2f));
        stepanm(kFlames, 5);
    }
    if (pl.poisonT >= 1) {
        DrawTexturePro(imgs, anmframe(kBubbles), Rectangle{topx, y - h / 2 + 2, w / 2, h / 2}, kNoOrigin, 0,
                       Fade(ranGreen(), 0.5f));
        stepanm(kBubbles, 3);
    }

    if (mirror) {
        const Rectangle twin{x + (pl.direc ? w / 2 : -w / 2), y, w, h};
        DrawTexturePro(imgs, heroframe(kMirrorOf[shownstrip()]), twin, kNoOrigin, 0, Fade(WHITE, 0.2f));
    }

    DrawTexturePro(imgs, frame, box, kNoOrigin, 0, bodytint());

    if (pl.freezeT >= 1) {
        DrawTexturePro(imgs, etcsprite(kIceSprite), around, kNoOrigin, 0, Fade(WHITE, rF32(0.1f, 0.2f)));
        const Rectangle shaken{around.x + rF32(-4, 4), around.y + rF32(-4, 4), around.width, around.height};
        DrawTexturePro(imgs, etcsprite(kIceSprite), shaken, kNoOrigin, 0, Fade(WHITE, rF32(0.05f, 0.1f)));
    }

    stepherostrips();
}

}  // namespace

void drawhero() {
    if (reviveT >= 1) {
        const Rectangle r{pl.rec.x - b2, pl.rec.y - b2, pl.rec.width + b4, pl.rec.height + b4};
        DrawTexturePro(imgs, anmframe(kRevive), r, kNoOrigin, 0, Fade(ranCol(), 0.7f));
        stepanm(kRevive, 6);
    } else if (teleportT >= 1) {
        const Rectangle r{pl.rec.x - b, pl.rec.y - b, pl.rec.width + b2, pl.rec.height + b2};
        DrawTexturePro(imgs, anmframe(kTeleport), r, kNoOrigin, 0, Fade(WHITE, 0.7f));
        stepanm(kTeleport, 6);
    } else {
        drawherobody();
    }
}

}  // namespace game
