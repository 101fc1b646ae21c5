// The help pages over the options: the hints, then a picture of the controls, then a help
// picture; each click turns one page, and the last one closes the help.
#include "shell/game.h"

namespace game {

// While true, the controls picture shows; help2 takes over for the last page, and with both false
// the hints show.
bool help1 = false;
bool help2 = false;
// The source rectangle for both help pictures, which are taken as 720 pixels square.
const Rectangle helpimgrec{0, 0, 720, 720};

namespace {

const char *const hintlines[11] = {
    ">> storeroom unlocked > store in chests > level end moved to store",
    ">> switches spawn teleporter crystals > travel back to camp",
    ">> switches spawn other items > also spawn enemies & traps",
    ">> destroy crates > collect scrap > use to unlock at camp",
    ">> unlock storeroom with scrap > items stored > next run",
    ">> use xp earned > unlock book items > drop from crates",
    ">> unlock teleporter crystal & full hp potion good idea",
    ">> unlock drill early on > destroy crates quicker",
    ">> unlock weapon stand in camp after storeroom",
    ">> items > scrap in inventory > right click menu",
    ">> quick slots > these help a lot > use them",
};

// Fills the screen, then draws the picture as a square of screen height less b4, centred on cnt.
void picturepage(Color fill, Texture2D pic) {
    DrawRectangle(0, 0, scrW32, scrH32, fill);
    const float side = scrHF32 - b4;
    DrawTexturePro(pic, helpimgrec, Rectangle{cnt.x - side / 2, cnt.y - side / 2, side, side}, Vector2{}, 0, WHITE);
}

void hintline(const char *text, int y, int size) {
    const int x = static_cast<int>(cnt.x) - MeasureText(text, size) / 2;
    DrawText(text, x - 3, y + 3, size, MAGENTA);
    DrawText(text, x - 2, y + 2, size, BLACK);
    DrawText(text, x, y, size, YELLOW);
}

void hintspage() {
    DrawRectangle(0, 0, scrW32, scrH32, BLACK);
    drawbgpix();

    const bool small = med || lrg;
    const char *heading = "hints";
    const int hx = static_cast<int>(cnt.x) - MeasureText(heading, tx10) / 2;
    const int hy = small ? tx2 : tx10;
    DrawText(heading, hx - 2, hy + 2, tx10, BLACK);
    DrawText(heading, hx, hy, tx10, ranCol());

    // The text size steps up with the screen-size class; with none of med, lrg or xl set it is
    // tx6.
    const int S = med ? tx3 : lrg ? tx4 : xl ? tx5 : tx6;
    const int y0 = small ? tx10 + tx2 : tx4 + 2 * tx10;
    hintline("this game can be tricky so here are hints to get started...", y0, S);
    // The line step is one and a half text sizes: with S = 20, L = 30, the first hint sits 37
    // below y0 and each next one 30 lower.
    const int L = S + S / 2;
    for (int i = 0; i < 11; i++) hintline(hintlines[i], y0 + L + L / 4 + i * L, S);
}

}  // namespace

void drawhelp() {
    const bool click = inpL || inpR;
    // Pages are tested from the last back, so a click moves only one page each frame.
    if (help2) {
        picturepage(YELLOW, helpimg);
        // The last click clears both page flags and helpon, so the next opening starts at the
        // hints.
        if (click) help2 = help1 = helpon = false;
    } else if (help1) {
        picturepage(MAGENTA, controlsimg);
        if (click) {
            help2 = true;
            help1 = false;
        }
    } else {
        hintspage();
        if (click) help1 = true;
    }
}

}  // namespace game
