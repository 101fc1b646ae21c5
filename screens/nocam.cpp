// The screen-space pass: everything fixed to the screen, drawn into the render texture after
// the world. It alone decides which whole-screen state and which panel show, and when the boss
// banner, the slot bars and the HUD appear; it draws the save icon or the hover text, the
// sprite cursor, the pixel noise and the scan lines.
#include "shell/game.h"

namespace game {

bool intro = false;
bool startScreen = false;
bool gameover = false;
bool endgame = false;
bool options = false;
bool exit = false;
bool credits = false;
bool helpon = false;
bool charscr = false;
bool loadon = false;
std::string toptx;
std::int32_t toptxT = 0;
std::int32_t saveT = 0;
std::int32_t clickT = 0;
float curRo = 0;

namespace {

constexpr std::size_t saveanim = 198;  // anm: the save icon
constexpr std::size_t cursorspr = 7;   // etc: the cursor

void screenframe() {
    const Rectangle bars[4] = {
        {0, 0, scrWF32, 3}, {0, scrHF32 - 3, scrWF32, 3}, {0, 0, 3, scrHF32}, {scrWF32 - 3, 0, 3, scrHF32}};
    for (const Rectangle &r : bars) DrawRectangleRec(r, BLACK);
}

// The save icon while saveT runs, else the hover text while toptxT runs outside the panels.
void saveortoptext() {
    if (saveT > 0) {
        if (anm.size() > saveanim) {
            xanim &s = anm[saveanim];
            const float side = med ? b2 : b3;
            const Rectangle r{scrWF32 / 2 - side / 2, b, side, side};
            DrawTexturePro(imgs, s.rec, Rectangle{r.x - 12, r.y + 12, side, side}, Vector2{}, 0, shcol());
            DrawTexturePro(imgs, s.rec, r, Vector2{}, 0, WHITE);
            if (frames % 5 == 0) animfwd(s.rec.x, s);
        }
        saveT -= 1;
    } else if (toptxT > 0 && !options && !charscr) {
        const int size = med ? tx2 : xxl ? tx6 : tx3;
        const int w = MeasureText(toptx.c_str(), size);
        const int x = static_cast<int>(scrWF32 / 2) - w / 2;
        const int y = static_cast<int>(b / 4);
        DrawRectangle(x - 8, y - 4, w + 16, size + 8, Fade(BLACK, 0.7f));
        DrawText(toptx.c_str(), x - 2, y + 2, size, BLACK);
        DrawText(toptx.c_str(), x, y, size, WHITE);
    }
}

void spritecursor() {
    const float s = med ? b : 1.5f * b;
    const Rectangle src = etc.size() > cursorspr ? etc[cursorspr] : Rectangle{};
    const Vector2 o{s / 2, s / 2};
    DrawTexturePro(imgs, src, Rectangle{cursorV2.x - 17, cursorV2.y + 17, s, s}, o, curRo, shcol());
    DrawTexturePro(imgs, src, Rectangle{cursorV2.x, cursorV2.y, s, s}, o, curRo, ranCol());
    curRo += 1;
}

void pixelnoise() {
    float lo = 1, hi = 3;  // lrg and xl
    if (med) hi = 2;
    if (xxl) lo = 3, hi = 7;
    for (int i = 0; i < 150; i++) {
        const float side = rF32(lo, hi);
        const float x = rF32(0, scrWF32);
        const float y = rF32(0, scrHF32);
        DrawRectangleRec(Rectangle{x, y, side, side}, BLACK);
    }
}

void scanlinesdraw() {
    const float alpha = xxl ? 0.45f : xl ? 0.55f : 0.15f;
    const Color c = Fade(BLACK, alpha);
    const bool step = frames % 3 == 0;
    for (std::size_t i = 0; i < scan.size(); i++) {
        Vector2 &p = scan[i];
        DrawLineV(p, Vector2{p.x + scrWF32, p.y}, c);
        if (step) {
            p.y += 1;
            if (p.y > 2 * scanlineSpc + scrHF32) p.y = 1 - scanlineSpc;
        }
    }
}

}  // namespace

void drawnocam() {
    // 1. the whole-screen state, first match
    if (intro) drawIntro();
    else if (startScreen) drawStartScreen();
    else if (gameover) drawgameover();
    else if (endgame) drawendgame();

    // 2. over it, under everything else
    screenframe();

    // 3. the panel, chosen on its own: a state and a panel can show together
    if (charscr) drawcharscr();
    else if (helpon) drawhelp();
    else if (options) drawOptions();
    else if (baseon) drawBase();

    // 4. paused or not, but not over the run's end screens
    if (bosson && !gameover && !endgame && !credits) drawbossbanner();

    // 5. the slot bars also show over the character screen
    if ((!pause || charscr) && !gameover) {
        drawquickslots();
        drawweapslots();
    }

    // 6. the HUD block, in play only
    if (!pause && !gameover) {
        draweffecticons();
        drawhearts();
        if (!pl.art.empty()) drawartifacts();
        saveortoptext();
        drawtvcaption();
    }

    // 7-10. the cursor and the overlays
    HideCursor();
    if (!intro) spritecursor();
    if (pixels && !baseon) pixelnoise();
    if (scanlines) scanlinesdraw();
}

}  // namespace game
