// Flame and spike traps. A resting trap fires once when the hero steps in: it plays its strip
// forward, hurts or burns him unless something protects him, plays back and is ready again.
#include "shell/game.h"
#include "world/devices.h"

namespace game {

namespace {

constexpr std::size_t kSpikeStrip = 1, kFlameStrip = 2;

float stripX(std::size_t k) { return k < anm.size() ? anm[k].X : 0; }

void drawtrap(const xtile &t) { DrawTexturePro(imgs, t.img, t.rec, Vector2{0, 0}, 0, Fade(t.color, t.fade)); }

// The protections that keep a hero from catching fire, in the order their messages are chosen.
// With two of them running he is spared all the same, under the first one's name.
const char *burnsaver() {
    if (pl.dampT > 0) return "damp saves burn";
    if (icelollyT > 0) return "ice lolly saves burn";
    if (pl.resFireT > 0) return "resist fire saves burn";
    return nullptr;
}

void flamefires() {
    playfx(13);
    if (bootsT > 0) {
        admsg("boots save trap damage", GREEN);
        return;
    }
    if (pl.burnT != 0) {
        if (pl.hpT == 0) hitPL(2);
        return;
    }
    if (const char *saved = burnsaver()) {
        admsg(saved, GREEN);
        return;
    }
    if (ovenglovenum > 0 && ovenglovenum >= roll6()) {
        admsg("oven glove saves burn", GREEN);
        return;
    }
    admsg("burning...", ORANGE);
    pl.burnT += fps * 3;
}

void spikesfire() {
    playfx(12);
    if (feather) {
        if (msgT == 0) {
            admsg("immune spikes > feather cushions", WHITE);
            msgT = fps;
        }
        return;
    }
    if (bootsT > 0) {
        admsg("boots save trap damage", BLUE);
        return;
    }
    pl.enCollisT = fps;
    if (stats.dex >= 2 && stats.dex >= roll12()) {
        if (msgT == 0) {
            admsg("dodged > dexterity", MAGENTA);
            msgT = fps;
        }
        return;
    }
    if (pl.hpT == 0) hitPL(1);
}

}  // namespace

void trapstep(xtile &t, std::size_t k) {
    if (k >= anm.size()) return;
    const xanim &s = anm[k];
    const float end = s.X + s.W * s.frames;
    if (t.onoff && t.img.x < end) {
        t.img.x += s.W;
        if (t.img.x >= end) t.onoff = false;
    }
    if (!t.onoff && t.img.x > s.X) t.img.x -= s.W;
}

void drawflametrap(std::size_t i) {
    drawtrap(curLevel()->etc[i]);
    {
        xtile &t = curLevel()->etc[i];
        if (CheckCollisionRecs(pl.crec, t.rec2) && !t.onoff && t.img.x == stripX(kFlameStrip) && tvT == 0) {
            t.onoff = true;
            flamefires();
        }
    }
    if (frames % 3 == 0) trapstep(curLevel()->etc[i], kFlameStrip);
}

void drawspiketrap(std::size_t i) {
    drawtrap(curLevel()->etc[i]);
    {
        xtile &t = curLevel()->etc[i];
        if (CheckCollisionRecs(pl.crec, t.rec) && !t.onoff && t.img.x == stripX(kSpikeStrip) && pl.enCollisT == 0 &&
            tvT == 0) {
            t.onoff = true;
            spikesfire();
        }
    }
    if (frames % 3 == 0) trapstep(curLevel()->etc[i], kSpikeStrip);
}

}  // namespace game
