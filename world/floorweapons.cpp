// Weapons on the floor and the weapon crate. Walking over a weapon takes it into the second hand,
// else the first, else the first free place of the backpack; with all of them full the second
// hand's weapon is dropped beside the hero so the new one can be taken on a later frame. The
// weapon crate opens at a touch and leaves its weapon on the floor.
#include "shell/game.h"

namespace game {

namespace {

constexpr Vector2 kNoOrigin{0, 0};
constexpr std::size_t kCrateBurstStrip = 181;
constexpr int kTakeSound = 119, kCrateSound = 118;

// A fresh catalogue weapon, as the weapon crate releases it.
xweap catalogueweapon(std::int64_t k) {
    if (k < 0 || static_cast<std::size_t>(k) >= weap.size()) return xweap{};
    return weap[static_cast<std::size_t>(k)];
}

// What the hero takes from the floor: the floor record itself, so that ore spent on it in the
// weapon shed is not lost by dropping it, with only what belongs to the floor put back as a
// weapon in hand has it: its place and rectangles, its pickup delay, and the taken mark.
xweap weaponinhand(const xweap &floor) {
    xweap w = floor;
    const xweap fresh = catalogueweapon(floor.weapListNum);
    w.cnt = fresh.cnt;
    w.rec = fresh.rec;
    w.crec = fresh.crec;
    w.carec = fresh.carec;
    w.rec2 = fresh.rec2;
    w.rec3 = fresh.rec3;
    w.dropT = fresh.dropT;
    w.off = false;
    return w;
}

// Weapon i of the floor goes to the hero if he has a free hand or backpack place.
void takeweapon(std::size_t i) {
    const xweap w = weaponinhand(curLevel()->weaps[i]);
    xweap *into = nullptr;
    bool backpack = false;
    if (pl.wp2.nm.empty()) {
        into = &pl.wp2;
    } else if (pl.wp1.nm.empty()) {
        into = &pl.wp1;
    } else {
        for (xweap &slot : pl.weaps)
            if (slot.nm.empty()) {
                into = &slot;
                backpack = true;
                break;
            }
    }
    if (into == nullptr) {
        // The weapon stays; the freed hand takes it on a later frame. Standing on it with no
        // free cell around, the lack of space is told once per message cool-down, not every frame.
        if (msgT == 0 || weapondropfree()) {
            dropweap(0, 1);
            if (!pl.wp2.nm.empty()) msgT = fps;
        }
        return;
    }
    playfx(kTakeSound);
    *into = w;
    curLevel()->weaps[i].off = true;
    if (backpack && msgT == 0) {
        admsg("collected " + w.nm, GREEN);
        msgT = fps;
    }
}

void drawweaponcrate(x1scr &lev) {
    xweapcrate &wc = lev.weapcrate;
    if (!wc.on) return;
    const xtile &body = wc.i;
    DrawTexturePro(imgs, body.img, shrec(body.rec, 5), kNoOrigin, 0, shcol());
    DrawTexturePro(imgs, body.img, body.rec, kNoOrigin, 0, WHITE);
    if (!CheckCollisionRecs(pl.crec, body.crec)) return;

    xfx burst{};
    burst.nm = "weaponcrate";
    burst.img = kCrateBurstStrip < anm.size() ? anm[kCrateBurstStrip].rec : Rectangle{};
    burst.rec = Rectangle{body.rec.x - b2, body.rec.y - b4, body.rec.width + b4, body.rec.height + b4};
    fx.push_back(std::move(burst));

    xweap w = catalogueweapon(wc.weapnum);
    w.weapListNum = wc.weapnum;
    w.dropT = fps;
    const Vector2 c = makecnt(body.rec);
    w.rec = Rectangle{c.x - w.rec.width / 2, c.y - w.rec.height / 2, w.rec.width, w.rec.height};
    if (w.nm == "raspberry") w.rec = Rectangle{w.rec.x - be, w.rec.y - be, w.rec.width + bq, w.rec.height + bq};
    playfx(kCrateSound);
    lev.weaps.push_back(std::move(w));
    wc.on = false;
}

}  // namespace

void drawfloorweapons() {
    if (curLevel() == nullptr) return;
    // Drawn in view or not; taken ones stay in the list, retired, until the level goes.
    for (std::size_t i = 0; curLevel() != nullptr && i < curLevel()->weaps.size(); i++) {
        xweap &w = curLevel()->weaps[i];
        if (w.off) continue;
        if (w.dropT > 0) w.dropT -= 1;
        DrawTexturePro(imgs, w.img, shrec(w.rec, 4), kNoOrigin, 0, shcol());
        DrawTexturePro(imgs, w.img, w.rec, kNoOrigin, 0, WHITE);
        if (CheckCollisionPointRec(cursorV2cam, w.rec)) {
            toptx = w.nm;
            toptxT = fps;
        }
        if (CheckCollisionRecs(pl.crec, w.rec) && w.dropT == 0) takeweapon(i);
    }
    if (curLevel() != nullptr) drawweaponcrate(*curLevel());
}

}  // namespace game
