// Leaving the camp: the portal plays over the camp, then the level waiting (or a treasure
// room, when a map was used) starts with its music, after the store room is saved.
#include "shell/game.h"

namespace game {

namespace {
constexpr std::size_t portalstrip = 204;
}

void campdeparture() {
    const xanim s = anm.size() > portalstrip ? anm[portalstrip] : xanim{};
    if (!exiting) {
        playfx(pickfxLeaveCamp());
        introAnim.x = s.X;
        exiting = true;
    }
    if (introAnim.x < s.X + s.frames * s.W) {
        const float w = xxl ? 4 * b10 : 2 * b10 + 5;
        const Rectangle r{cnt.x - w / 2, cnt.y - w / 2, w, w};
        DrawTexturePro(imgs, introAnim, r, Vector2{}, 0, Fade(WHITE, rF32(0.5f, 0.7f)));
        DrawTexturePro(imgs, introAnim, brec(r, 7), Vector2{}, 0, Fade(WHITE, rF32(0.3f, 0.5f)));
        DrawTexturePro(imgs, introAnim, brec(r, 12), Vector2{}, 0, Fade(WHITE, rF32(0.1f, 0.3f)));
        if (frames % 3 == 0) introAnim.x += s.W;
        return;
    }
    pl2.cnt = cnt;
    upplayerrec();
    if (treasureroom) makelevel();
    if (storeunlocked) savestore();
    baseon = false;
    game::pause = false;
    saveT = 2 * fps;
    changemusic(treasureroom ? musictreasure : leveltrack());
    introAnim.x = s.X;
    exitcollis = false;
}

}  // namespace game
