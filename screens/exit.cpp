// The quit confirmation, and the one way the game ends itself: save the store room (once it
// is unlocked), stop the music and let the frame loop run out, after which the shell unloads
// everything, closes the window and returns 0.
#include "shell/game.h"

namespace game {

bool quitrequested = false;

void quitgame() {
    if (storeunlocked) savestore();
    if (currentMusic >= 0 && currentMusic < static_cast<std::int64_t>(music.size()))
        StopMusicStream(music[static_cast<std::size_t>(currentMusic)]);
    quitrequested = true;
}

namespace {

// One of the two answers: filled magenta under the cursor, else only its text in white.
bool answer(const char *text, Rectangle box) {
    const bool over = CheckCollisionPointRec(cursorV2camInven, box);
    const int x = static_cast<int>(box.x + b4 / 2) - MeasureText(text, tx4) / 2;
    const int y = static_cast<int>(box.y + box.height / 2) - tx4 / 2;
    if (over) {
        DrawRectangleRec(box, MAGENTA);
        DrawText(text, x - 1, y + 1, tx4, BLACK);
        DrawText(text, x, y, tx4, BLACK);
    } else {
        DrawText(text, x, y, tx4, WHITE);
    }
    DrawRectangleLinesEx(box, 4, ORANGE);
    return over && inpL;
}

}  // namespace

void drawexit() {
    DrawRectangleRec(optionsRec, BLACK);

    // The large squares of the intro, without the intro's doubling on the largest screens.
    const std::size_t pic = 192 + static_cast<std::size_t>(introbgimgnum);
    const Rectangle src = etc.size() > pic ? etc[pic] : Rectangle{};
    for (std::size_t i = 0; i < introbg.size(); i++) {
        xbgpix &q = introbg[i];
        const Rectangle dest{q.v2.x - q.siz / 2, q.v2.y - q.siz / 2, q.siz, q.siz};
        DrawTexturePro(imgs, src, dest, Vector2{q.siz / 2, q.siz / 2}, q.ro, Fade(q.col, q.fd));
        q.v2.x += q.dirX + delta;
        q.v2.y += q.dirY + delta;
        if (q.v2.x > scrWF32 + q.siz) q.v2.x = -q.siz;
        if (q.v2.y > scrHF32 + q.siz) q.v2.y = -q.siz;
        if (q.v2.x < -q.siz) q.v2.x = scrWF32 + q.siz;
        if (q.v2.y < -q.siz) q.v2.y = scrHF32 + q.siz;
        q.ro += 4;
    }

    const Vector2 c = GetScreenToWorld2D(Vector2{scrWF32 / 2, scrHF32 / 2}, camInven);
    DrawText(exitmsg.c_str(), static_cast<int>(c.x) - MeasureText(exitmsg.c_str(), tx5) / 2, static_cast<int>(c.y - b4),
             tx5, WHITE);

    const Rectangle yes{c.x - b4 - b / 2, c.y - b2, b4, static_cast<float>(tx3) + b};
    const Rectangle no{yes.x + b4 + b, yes.y, b4, yes.height};
    const bool quit = answer("yes", yes);
    const bool stay = answer("no", no);
    if (quit) {
        quitgame();
    } else if (stay) {
        playfx(44);
        exit = false;
    }

    const char *note = "progress is saved up to last camp";
    DrawText(note, static_cast<int>(c.x) - MeasureText(note, tx2) / 2, static_cast<int>(yes.y + yes.height + b / 2), tx2,
             WHITE);
}

}  // namespace game
