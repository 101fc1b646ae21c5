// The two companions in a level: the rolling companion low among the floor things, the bat
// high over the hero. Their movement belongs to the hero's side; here they are drawn and their
// frames move on.
#include "shell/game.h"

namespace game {

namespace {

constexpr Vector2 kNoOrigin{0, 0};
constexpr std::size_t kRolloRight = 153, kRolloLeft = 154, kBatRight = 141, kBatLeft = 142;

// On even frames the frame moves along the strip of the way the companion goes. Both strips
// of a pair share one atlas row, so after a turn the next step lands on the new strip's first
// frame.
void stepcompanion(xenm &c, std::size_t right, std::size_t left) {
    if (frames % 2 != 0 || right >= anm.size() || left >= anm.size()) return;
    if (c.lr) animback(c.img.x, anm[left]);
    else animfwd(c.img.x, anm[right]);
}

}  // namespace

// A fading trail of four ever smaller copies follows the rolling companion.
void drawrollo() {
    if (!rollo) return;
    xenm &c = rollocomp;
    DrawTexturePro(imgs, c.img, shrec(c.rec, 5), kNoOrigin, 0, shcol());
    static constexpr float kTrailFade[4] = {0.2f, 0.15f, 0.1f, 0.05f};
    Rectangle r = c.rec;
    for (float fd : kTrailFade) {
        r = Rectangle{r.x - 2 * c.dirX + r.width / 16, r.y - 2 * c.dirY + r.height / 16, r.width * 7 / 8,
                      r.height * 7 / 8};
        DrawTexturePro(imgs, c.img, r, kNoOrigin, 0, Fade(WHITE, fd));
    }
    DrawTexturePro(imgs, c.img, c.rec, kNoOrigin, 0, WHITE);
    stepcompanion(c, kRolloRight, kRolloLeft);
}

void drawbatty() {
    if (!batty) return;
    xenm &c = batcomp;
    DrawTexturePro(imgs, c.img, shrec(c.rec, 12), kNoOrigin, 0, shcol());
    DrawTexturePro(imgs, c.img, c.rec, kNoOrigin, 0, WHITE);
    stepcompanion(c, kBatRight, kBatLeft);
}

}  // namespace game
