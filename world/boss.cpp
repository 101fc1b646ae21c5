// The boss on its level: drawn after every effect, under the hero. The fight itself keeps the
// record `boss` current; this only draws it.
#include "shell/game.h"

namespace game {

namespace {

constexpr Vector2 kNoOrigin{0, 0};

// The first kind's sheet for its state: idle, attacking, walking right, walking left.
const Texture2D &bosssheet(std::int64_t state) {
    switch (state) {
        case 1: return bossATK;
        case 2: return bossWALKR;
        case 3: return bossWALKL;
        default: return bossIDL;
    }
}

// Drop-shadow offset by kind; 0 for the ninth, which leaves a trail instead.
float bossshadow(std::int64_t kind) {
    if (kind == 9) return 0;
    return kind == 5 || kind == 7 ? 17.0f : 7.0f;
}

}  // namespace

void drawboss() {
    const x1scr *lev = curLevel();
    if (!bosson || lev == nullptr || lev->enm.empty() || lev->enm[0].off) return;

    // A hit flashes the boss in a new colour and alpha every frame.
    const Color tint = boss.hpT != 0 ? Fade(ranCol(), rF32(0.5f, 0.7f)) : WHITE;
    const Texture2D &tex = bossnum == 1 ? bosssheet(boss.state) : imgs;
    const Rectangle r = boss.rec;

    if (bossnum == 9) {
        // Four fading copies, each an eighth smaller and further back along the motion.
        static constexpr float kTrailFade[4] = {0.2f, 0.15f, 0.1f, 0.05f};
        Rectangle t = r;
        for (float fd : kTrailFade) {
            t = Rectangle{t.x - 2 * boss.dirX + t.width / 16, t.y - 2 * boss.dirY + t.height / 16,
                          t.width - t.width / 8, t.height - t.height / 8};
            DrawTexturePro(tex, boss.img, t, kNoOrigin, 0, Fade(WHITE, fd));
        }
    } else {
        const float off = bossshadow(bossnum);
        DrawTexturePro(tex, boss.img, shrec(r, off), kNoOrigin, 0, shcol());
    }
    DrawTexturePro(tex, boss.img, r, kNoOrigin, 0, tint);
}

}  // namespace game
