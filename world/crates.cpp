// Crates in the world pass: all their shadows first, then each crate with its hit flash, its
// breaking, its slide after a push, and the traps and fire patches that wear scrap crates down.
#include "shell/game.h"

namespace game {

namespace {

constexpr Vector2 kNoOrigin{0, 0};
constexpr std::size_t kSpikeStrip = 1, kFlameStrip = 2;

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }
Rectangle sprite(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }
float stripx(std::size_t k) { return k < anm.size() ? anm[k].X : -1.0f; }

bool incrateview(const xtile &t) { return t.nm == "crate" && CheckCollisionRecs(t.rec, drawRec); }

// Scrap crates show sprite 2 or 4; the others hold loot.
bool scrap(const xtile &t) { return same(t.img, sprite(2)) || same(t.img, sprite(4)); }

// A scrap crate out of its hit cool-down loses one hit point.
void wear(xtile &t) {
    if (!scrap(t) || t.hpT != 0) return;
    t.hpT = fps / 10;
    t.hp -= 1;
}

void drawcrate(const xtile &t) {
    DrawTexturePro(imgs, t.img, shrec(t.rec, 5), kNoOrigin, 0, shcol());
    if (t.hpT < 1) {
        DrawTexturePro(imgs, t.img, t.rec, kNoOrigin, 0, Fade(t.color, t.fade));
    } else {
        // The flash shows another sprite; the crate keeps its own picture (the hover reads it).
        const Rectangle flash = same(t.img, sprite(2)) ? sprite(6) : sprite(5);
        DrawTexturePro(imgs, flash, t.rec, kNoOrigin, 0, ranCol());
    }
    if (CheckCollisionPointRec(cursorV2cam, t.rec)) {
        toptx = scrap(t) ? "scrap crate" : "loot crate";
        toptxT = fps;
    }
}

// Traps under crate i start firing when at rest, and wear a scrap crate whether they fire or not.
void crateontraps(std::vector<xtile> &tiles, std::size_t i) {
    for (std::size_t j = 0; j < tiles.size(); j++) {
        xtile &trap = tiles[j];
        if (trap.nm != "flametrap" && trap.nm != "spiketrap") continue;
        const Rectangle r = tiles[i].rec;
        if (!CheckCollisionRecs(r, trap.rec)) continue;
        if (trap.nm == "flametrap" && CheckCollisionRecs(r, trap.rec2) && !trap.onoff &&
            trap.img.x == stripx(kFlameStrip))
            trap.onoff = true;
        if (!trap.onoff && trap.img.x == stripx(kSpikeStrip)) trap.onoff = true;
        wear(tiles[i]);
    }
}

void crateinfire(x1scr &lev, std::size_t i) {
    if (!fireson) return;
    for (std::size_t e = 0; e < lev.enm.size(); e++)
        if (lev.enm[e].nm == "fire" && CheckCollisionRecs(lev.etc[i].rec, lev.enm[e].crec)) wear(lev.etc[i]);
}

}  // namespace

void drawcrates() {
    if (curLevel() == nullptr) return;

    // Every crate's shadow goes under every crate.
    for (std::size_t i = 0; i < etcPassStart && i < curLevel()->etc.size(); i++) {
        const xtile &t = curLevel()->etc[i];
        if (!t.off && incrateview(t)) DrawTexturePro(imgs, t.img, shrec(t.rec, 5), kNoOrigin, 0, shcol());
    }

    // Tiles appended during this pass (a kill's turret, a bear trap) wait for the next frame.
    for (std::size_t i = 0; i < etcPassStart && i < curLevel()->etc.size(); i++) {
        x1scr &lev = *curLevel();
        if (!CheckCollisionRecs(lev.etc[i].rec, drawRec)) continue;
        if (lev.etc[i].off) {
            sweeptiles();  // the next tile moves into this index; the walk goes on past it all the same
            continue;
        }
        if (lev.etc[i].nm != "crate") continue;

        drawcrate(lev.etc[i]);
        if (lev.etc[i].hpT >= 1) lev.etc[i].hpT -= 1;
        if (lev.etc[i].hp < 1) {
            destroycrate(static_cast<std::int64_t>(i));
            curLevel()->etc[i].off = true;  // by index again: the loot may have changed the lists
        }
        upcrateslide(static_cast<std::int64_t>(i));
        crateontraps(curLevel()->etc, i);
        crateinfire(*curLevel(), i);
    }
}

}  // namespace game
