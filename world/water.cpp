// Water pools: a puddle with a shimmering surface. Walking in makes the hero damp for two
// seconds, unless the umbrella keeps him dry; with the toaster each wetting sends out a shock.
#include "shell/game.h"
#include "world/devices.h"

namespace game {

namespace {

constexpr std::size_t kSurfaceStrip = 0, kShockStrip = 99;

void shockwave() {
    xfx f{};
    f.nm = "shockwave";
    f.img = kShockStrip < anm.size() ? anm[kShockStrip].rec : Rectangle{};
    f.rec = Rectangle{pl.rec.x - b5, pl.rec.y - b5, pl.rec.width + 2 * b5, pl.rec.height + 2 * b5};
    fx.push_back(std::move(f));
}

void wet() {
    if (!umbrella) {
        pl.dampT = fps * 2;
        admsg("damp...", BLUE);
        playfx(6);
        if (toaster) shockwave();
        return;
    }
    if (msgT != 0) return;
    msgT = fps * 2;
    admsg("umbrella saves damp", GREEN);
    if (toaster) shockwave();
}

}  // namespace

void drawwater(std::size_t i) {
    xtile &t = curLevel()->etc[i];
    DrawTexturePro(imgs, t.img2, t.rec2, Vector2{0, 0}, 0, Fade(t.color, t.fade));
    const float in = b / 8;
    const Rectangle surface{t.rec.x + in, t.rec.y + in, t.rec.width - 2 * in, t.rec.height - 2 * in};
    DrawTexturePro(imgs, t.img, surface, Vector2{0, 0}, 0, Fade(SKYBLUE, rF32(0.2f, 0.7f)));
    if (frames % 3 == 0 && kSurfaceStrip < anm.size()) animfwd(t.img.x, anm[kSurfaceStrip]);

    if (CheckCollisionRecs(pl.crec, t.rec) && pl.dampT == 0) wet();  // appends to fx only
    if (CheckCollisionPointRec(cursorV2cam, t.rec2)) {
        toptx = "a puddle";
        toptxT = fps;
    }
}

}  // namespace game
