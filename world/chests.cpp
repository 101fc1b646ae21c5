// Chests open when the hero walks up to them and close when he walks away. Once the lid is up,
// a row of slots hangs under the chest, drawn last of all so that it covers the hero; a click on
// a slot takes its item.
#include "shell/game.h"

namespace game {

namespace {

constexpr Vector2 kNoOrigin{0, 0};
constexpr std::size_t kLidStrip = 4;
constexpr int kOpenSound = 3, kCloseSound = 5;
constexpr int kLidEvery = 6;  // frames per step of the lid

xanim lidstrip() { return kLidStrip < anm.size() ? anm[kLidStrip] : xanim{}; }

// The slots of chest ci, once its lid is fully up.
void drawslotrow(std::size_t ci) {
    const float s = xxl ? bq3 : be5;
    const xchst &c0 = curLevel()->chst[ci];
    const std::int64_t slots = c0.slots;
    const float w = static_cast<float>(slots) * (s + 2);
    const float x = c0.cnt.x - w / 2, y = c0.crec.y + c0.crec.height + 4;
    inchestslot = CheckCollisionPointRec(cursorV2cam, Rectangle{x, y, w, s});
    for (std::int64_t k = 0; k < slots; k++) {
        // The take may change the chest: look it up again for every slot.
        if (curLevel() == nullptr || ci >= curLevel()->chst.size()) return;
        const std::vector<xitm> &itm = curLevel()->chst[ci].itm;
        const std::size_t uk = static_cast<std::size_t>(k);
        const bool has = uk < itm.size() && !itm[uk].nm.empty();
        const Rectangle sq{x + static_cast<float>(k) * (s + 2), y, s, s};
        if (CheckCollisionPointRec(cursorV2cam, sq)) {
            DrawRectangleRec(sq, Fade(ranCol(), 0.7f));
            if (has) {
                toptx = itm[uk].nm;
                toptxT = fps;
                if (inpL && !itm[uk].off && clickT == 0) {
                    clickT = fps / 8;
                    collectfromchest(static_cast<std::int64_t>(ci), k);
                }
            }
        } else {
            DrawRectangleRec(sq, Fade(BLACK, 0.7f));
        }
        DrawRectangleLinesEx(sq, 1, WHITE);
        if (curLevel() == nullptr || ci >= curLevel()->chst.size()) return;
        const std::vector<xitm> &now = curLevel()->chst[ci].itm;
        if (uk < now.size() && !now[uk].nm.empty()) DrawTexturePro(imgs, now[uk].img, sq, kNoOrigin, 0, WHITE);
    }
}

}  // namespace

void drawchests() {
    x1scr *lev = curLevel();
    if (lev == nullptr) return;
    bool anyopen = false;
    for (std::size_t i = 0; i < lev->chst.size(); i++) {
        xchst &c = lev->chst[i];
        if (CheckCollisionRecs(c.rec, drawRec)) {
            DrawTexturePro(imgs, c.img, shrec(c.rec, 5), kNoOrigin, 0, shcol());
            DrawTexturePro(imgs, c.img, c.rec, kNoOrigin, 0, WHITE);
            if (CheckCollisionRecs(pl.carec, c.crec)) {
                if (!c.opn) {
                    c.opn = true;
                    if (msgT == 0) {
                        admsg("@end level items goto base", MAGENTA);
                        msgT = fps;
                    }
                }
                inchest = true;
            } else {
                c.opn = false;
                inchest = false;
            }
            if (CheckCollisionPointRec(cursorV2cam, c.rec)) {
                toptx = "chest";
                toptxT = fps;
            }
        }
        anyopen = anyopen || c.opn;
    }
    // Standing at a chest needs an open chest on this level: a flag left over from the level
    // before (or from a level without a chest) would send items into a chest that is not there.
    if (!anyopen) inchest = false;
}

void drawchestslots() {
    if (curLevel() == nullptr) return;
    // A level without a chest has no slot row under the cursor: the hero must be free to attack.
    if (curLevel()->chst.empty()) inchestslot = false;
    const xanim lid = lidstrip();
    const float end = lid.X + lid.W * lid.frames;
    for (std::size_t i = 0; curLevel() != nullptr && i < curLevel()->chst.size(); i++) {
        xchst &c = curLevel()->chst[i];
        if (c.opn) {
            if (!c.aud) {
                playfx(kOpenSound);
                c.aud = true;
            }
            if (c.img.x < end && frames % kLidEvery == 0) c.img.x += lid.W;
            if (c.img.x >= end) drawslotrow(i);
        } else {
            inchestslot = false;
            if (c.aud) {
                playfx(kCloseSound);
                c.aud = false;
            }
            if (c.img.x > lid.X && frames % kLidEvery == 0) c.img.x -= lid.W;
        }
    }
}

}  // namespace game
