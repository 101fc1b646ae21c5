// Moving blocks: wall tiles that slide to and fro and turn back at whatever stands in their way.
// A spiked block pushes four spike strips out of its sides and pulls them back in, for ever, and
// they hurt the hero wherever they stand.
#include <algorithm>

#include "shell/game.h"

namespace game {

namespace {

constexpr Vector2 kNoOrigin{0, 0};
enum Strip : std::size_t { top, right, bottom, left };

// One pixel a frame out of the block's sides, or back in; the top strip decides the turn.
void cyclespikes(xtile &k) {
    std::vector<Rectangle> &s = k.spikerecs;
    const Rectangle r = k.rec;
    if (k.onoff) {
        s[top].y += 1;
        s[right].x -= 1;
        s[bottom].y -= 1;
        s[left].x += 1;
        if (s[top].y >= r.y) {
            s[top].y = r.y;
            k.onoff = false;
        }
        s[right].x = std::max(s[right].x, r.x + r.width - s[right].width);
        s[bottom].y = std::max(s[bottom].y, r.y + r.height - s[bottom].height);
        s[left].x = std::min(s[left].x, r.x);
    } else {
        s[top].y -= 1;
        s[right].x += 1;
        s[bottom].y += 1;
        s[left].x -= 1;
        if (s[top].y <= r.y - s[top].height) {
            s[top].y = r.y - s[top].height;
            k.onoff = true;
        }
        s[right].x = std::min(s[right].x, r.x + r.width);
        s[bottom].y = std::min(s[bottom].y, r.y + r.height);
        s[left].x = std::max(s[left].x, r.x - s[left].width);
    }
}

// A spike strip meets the hero: once a second at most, through his contact cool-down.
void spikehit() {
    if (pl.enCollisT != 0) return;
    if (feather) {
        if (msgT == 0) {
            admsg("immune spikes > feather cushions", WHITE);
            msgT = fps;
        }
        return;
    }
    pl.enCollisT = fps;
    if (stats.dex >= 2 && roll12() <= stats.dex) {
        if (msgT == 0) {
            admsg("dodged > dexterity", MAGENTA);
            msgT = fps;
        }
        return;
    }
    if (pl.hpT == 0) hitPL(1);
}

// Block i by index at every strip: the hit may run the hero's death.
void drawspikes(std::size_t i) {
    const Rectangle pic = etc.empty() ? Rectangle{} : etc[0];
    for (std::size_t s = 0; s < 4; s++) {
        if (curLevel() == nullptr || i >= curLevel()->walls.size()) return;
        const xtile &k = curLevel()->walls[i];
        const Rectangle r = k.spikerecs[s];
        const float ro = 90.0f * static_cast<float>(s);
        DrawTexturePro(imgs, pic, drec(shrec(r, 7)), orgn(r), ro, shcol());
        DrawTexturePro(imgs, pic, drec(r), orgn(r), ro, psychedelicsT > 0 ? k.col2 : WHITE);
        if (CheckCollisionRecs(pl.crec, r)) spikehit();
    }
}

// One axis of the step: the block moves on, strips and all, or turns back and stands this frame.
void stepaxis(std::size_t i, bool xaxis) {
    xtile &k = curLevel()->walls[i];
    float &d = xaxis ? k.dirX : k.dirY;
    if (d == 0) return;
    if (!checkmoveblok(xtile(k), static_cast<std::int64_t>(i))) {
        d = -d;
        return;
    }
    const float step = d + delta;
    (xaxis ? k.rec.x : k.rec.y) += step;
    for (Rectangle &s : k.spikerecs) (xaxis ? s.x : s.y) += step;
}

}  // namespace

void drawmovingblocks() {
    if (curLevel() == nullptr) return;
    for (std::size_t i = 0; curLevel() != nullptr && i < curLevel()->walls.size(); i++) {
        if (curLevel()->walls[i].dirX == 0 && curLevel()->walls[i].dirY == 0) continue;
        {
            xtile &k = curLevel()->walls[i];
            DrawTexturePro(imgs, walltile, shrec(k.rec, 4), kNoOrigin, 0, shcol());
            if (k.spikes && k.spikerecs.size() == 4) {
                cyclespikes(k);
                drawspikes(i);
            }
        }
        if (curLevel() == nullptr || i >= curLevel()->walls.size()) return;
        xtile &k = curLevel()->walls[i];
        DrawRectangleRec(k.rec, BLACK);
        DrawTexturePro(imgs, walltile, k.rec, kNoOrigin, 0, Fade(psychedelicsT > 0 ? k.col2 : k.color, k.fade));
        DrawTexturePro(imgs, walltile, blrec(k.rec, 0.2f), kNoOrigin, 0, Fade(k.color, 0.3f));
        if (tvT == 0) {
            stepaxis(i, true);
            stepaxis(i, false);
        }
    }
}

}  // namespace game
