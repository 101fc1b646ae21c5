// The scene base: floors, floor and wall decorations, flowers and walls. Everything is culled
// against drawRec; the black square under each tile keeps the faint tile pictures on black.
#include "shell/game.h"

namespace game {

namespace {

constexpr Vector2 kNoOrigin{0, 0};

// A floor or wall tile's tint: its own colour, or its random one under "psychedelics".
Color tiletint(const xtile &t) { return psychedelicsT > 0 ? t.col2 : t.color; }

}  // namespace

void drawfloors() {
    const x1scr *lev = curLevel();
    if (lev == nullptr) return;
    for (std::size_t i = 0; i < lev->floors.size(); i++) {
        const xtile &t = lev->floors[i];
        if (!CheckCollisionRecs(t.rec, drawRec)) continue;
        DrawRectangleRec(t.rec, BLACK);
        DrawTexturePro(imgs, floortile, t.rec, kNoOrigin, 0, Fade(tiletint(t), t.fade));
    }
}

void drawbgi() {
    const x1scr *lev = curLevel();
    if (lev == nullptr) return;
    for (std::size_t i = 0; i < lev->bgi.size(); i++) {
        const xbgi &d = lev->bgi[i];
        if (!CheckCollisionRecs(d.rec, drawRec)) continue;
        DrawTexturePro(imgs, d.img, shrec(d.rec, 12), kNoOrigin, 0, shcol());
        DrawTexturePro(imgs, d.img, d.rec, kNoOrigin, 0, DARKGRAY);
    }
}

void drawbgi2() {
    const x1scr *lev = curLevel();
    if (lev == nullptr) return;
    for (std::size_t i = 0; i < lev->bgi2.size(); i++) {
        const xbgi &d = lev->bgi2[i];
        if (!CheckCollisionRecs(d.rec, drawRec)) continue;
        DrawTexturePro(imgs, d.img, drec(shrec(d.rec, 12)), orgn(d.rec), d.ro, shcol());
        DrawTexturePro(imgs, d.img, drec(d.rec), orgn(d.rec), d.ro, Fade(DARKGRAY, 0.7f));
    }
}

void drawflowers() {
    const x1scr *lev = curLevel();
    if (lev == nullptr) return;
    for (std::size_t i = 0; i < lev->flowers.size(); i++) {
        const xbgi &f = lev->flowers[i];
        if (!CheckCollisionRecs(f.rec, drawRec)) continue;
        DrawTexturePro(imgs, f.img, shrec(f.rec, 5), kNoOrigin, 0, shcol());
        DrawTexturePro(imgs, f.img, f.rec, kNoOrigin, 0, Fade(WHITE, 0.7f));
    }
}

void drawwalls() {
    const x1scr *lev = curLevel();
    if (lev == nullptr) return;
    for (std::size_t i = 0; i < lev->walls.size(); i++) {
        const xtile &t = lev->walls[i];
        // Moving blocks have a layer of their own.
        if (t.dirX != 0 || t.dirY != 0) continue;
        if (!CheckCollisionRecs(t.rec, drawRec)) continue;
        const Color c = tiletint(t);
        DrawRectangleRec(t.rec, BLACK);
        DrawTexturePro(imgs, walltile, t.rec, kNoOrigin, 0, Fade(c, t.fade));
        DrawTexturePro(imgs, walltile, blrec(t.rec, 0.2f), kNoOrigin, 0, Fade(c, 0.3f));
    }
}

}  // namespace game
