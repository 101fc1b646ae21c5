// The game over: the screen darkens over the dying level, a spinning picture grows from the
// centre until it is far larger than the screen, the run is reset once, and the camp shows
// while the cover fades away. No input is read: nothing skips it.
#include "shell/game.h"

namespace game {

Rectangle gameoverRec{};
float gameoverRo = 0;
float gameoverfd = 0;
bool gameoverreset = false;

namespace {

constexpr std::size_t gameoveranim = 205;  // anm: the spinning picture

}  // namespace

void drawgameover() {
    DrawRectangle(0, 0, scrW32, scrH32, Fade(BLACK, gameoverfd));
    // The level runs on under the darkening cover, then freezes.
    if (gameoverfd < 1 && !baseon) gameoverfd += 0.02f;
    else pause = true;

    gameoverRec.x = scrWF32 / 2 - gameoverRec.width / 2;
    gameoverRec.y = scrHF32 / 2 - gameoverRec.height / 2;

    if (!baseon) {
        const Vector2 half{gameoverRec.width / 2, gameoverRec.height / 2};
        const Rectangle dest{gameoverRec.x + half.x, gameoverRec.y + half.y, gameoverRec.width, gameoverRec.height};
        DrawTexturePro(imgs, gameoveranimRec, dest, half, gameoverRo, WHITE);
        gameoverRo += 12;
    }

    if (gameoverRec.y > -scrHF32 / 2) {
        if (frames % 2 == 0) {
            gameoverRec.x -= 24;
            gameoverRec.y -= 24;
            gameoverRec.width += 48;
            gameoverRec.height += 48;
        }
    } else {
        // The picture stays this large for the rest of the sequence: reset only the first time.
        if (!gameoverreset) {
            reset();
            gameoverreset = true;
        }
        baseon = true;
    }

    if (baseon) {
        if (gameoverfd > 0) gameoverfd -= 0.01f;
        else gameover = false;
    }

    if (anm.size() > gameoveranim) {
        const xanim &s = anm[gameoveranim];
        gameoveranimRec.x += s.W;
        if (gameoveranimRec.x > s.X + s.frames * s.W) gameoveranimRec.x = s.X;
    }
}

}  // namespace game
