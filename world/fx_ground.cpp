// Effects lying on the floor, handled by the ground pass. So far the lit bomb; the puddles,
// flames, eggs and geysers come with their own work.
#include "shell/game.h"

namespace game {

namespace {

constexpr Vector2 kNoOrigin{0, 0};
constexpr std::size_t kFuseStrip = 105, kBlastStrip = 106;

// A lit bomb: its fuse sparks, and when the fuse is out it becomes a blast of the upper pass,
// which the upper pass of this same frame already handles.
void fxbomb(std::size_t i) {
    const Rectangle r = fx[i].rec;
    if (kFuseStrip < anm.size()) {
        // The fuse strip is shared: every bomb handled moves it on.
        DrawTexturePro(imgs, anm[kFuseStrip].rec, Rectangle{r.x - b / 4, r.y - r.height / 2 - b / 4, r.width + b / 2, r.height + b / 2},
                       kNoOrigin, 0, WHITE);
        if (frames % 4 == 0) animfwd(anm[kFuseStrip].rec.x, anm[kFuseStrip]);
    }
    DrawTexturePro(imgs, fx[i].img, shrec(r, 5), kNoOrigin, 0, shcol());
    DrawTexturePro(imgs, fx[i].img, r, kNoOrigin, 0, WHITE);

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

}  // namespace

void fxgroundkind(std::size_t i) {
    if (fx[i].nm == "bomb") fxbomb(i);
}

}  // namespace game
