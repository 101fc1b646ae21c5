// The exit stairs: a blinking "exit" label, a two-second wait with a "2", "1" countdown while the
// hero stands on them, then the level change. The treasure room's stairs lead back to the camp.
#include "shell/game.h"
#include "world/devices.h"

namespace game {

std::int32_t exitPauseT = 0;

namespace {

constexpr Vector2 kNoOrigin{0, 0};

// The countdown digit over a device: "2" while more than a second is left, "1" in the last one.
void drawdigit(const char *txt, int x, int y) {
    DrawText(txt, x - 2, y + 2, tx2, BLACK);
    DrawText(txt, x, y, tx2, YELLOW);
}

void rearmvine() {
    if (!vineRing) return;
    for (std::size_t i = 0; i < pl.art.size(); i++)
        if (pl.art[i].nm == "ring of vine") pl.art[i].off = false;
}

void centreon(xenm &c, Vector2 p) {
    c.cnt = p;
    c.rec.x = p.x - c.rec.width / 2;
    c.rec.y = p.y - c.rec.height / 2;
}

}  // namespace

void exitlevel() {
    playfx(pickfxStairs());
    // The next level is laid out around the hero, so he goes to the anchor first.
    herotoanchor();

    const bool fromTreasure = treasureroom;
    if (fromTreasure) {
        treasureroom = false;
        pause = true;
        baseon = true;
        changemusic(musiccamp);
        rearmvine();
        if (batty) {
            centreon(batcomp, cnt);
            batcomp.moveChangeT = fps * 3;
        }
        if (rollo) centreon(rollocomp, cnt);
    }
    makelevel();
    // The level built next may start a level track; the hero is in the camp, where the camp's
    // own track plays.
    if (fromTreasure && currentMusic != musiccamp) changemusic(musiccamp);
}

bool drawstairs(std::size_t i) {
    const xtile t = curLevel()->etc[i];
    DrawTexturePro(imgs, t.img, shrec(t.rec, 5), kNoOrigin, 0, shcol());
    DrawTexturePro(imgs, t.img, t.rec, kNoOrigin, 0, WHITE);

    const int left = static_cast<int>(t.rec.x), top = static_cast<int>(t.rec.y);
    const int w = static_cast<int>(t.rec.width), h = static_cast<int>(t.rec.height);
    const int x0 = left + w / 2 - MeasureText("exit", tx2) / 2;
    const int y0 = top + h - tx2;
    DrawText("exit", x0, y0 + 1, tx2, BLACK);
    DrawText("exit", x0 + 2, y0 - 1, tx2, ranCol());

    if (!CheckCollisionRecs(pl.crec, t.rec)) {
        exitPauseT = fps * 2;
        return false;
    }
    exitPauseT -= 1;
    const int cx = static_cast<int>(t.rec.x + t.rec.width / 2) - tx / 4;
    const int cy = top - tx2;
    if (exitPauseT > fps) drawdigit("2", cx, cy);
    else if (exitPauseT >= 1) drawdigit("1", cx, cy);
    if (exitPauseT != 0) return false;
    exitlevel();
    return true;
}

}  // namespace game
