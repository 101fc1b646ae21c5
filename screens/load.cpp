// The load dialog inside the options: three slot bars; a click on one that holds a save starts
// a new run with that slot's store room, and later saves go to that slot.
#include "shell/game.h"

namespace game {

// Frames left to show the "slot is empty" notice. A click on an empty bar sets it to 2 * fps, and
// each drawload call takes one off.
std::int32_t loadtxT = 0;

namespace {

const Color darkred{139, 0, 0, 255};
const Color pinkred{255, 0, 130, 255};

// A null flag from saveflag counts as an empty slot, so a slot number it does not know reads
// "empty" and cannot be loaded.
bool holds(std::int64_t slot) {
    const bool *f = saveflag(slot);
    return f != nullptr && *f;
}

int centredx(const char *text, int size) { return static_cast<int>(cnt.x) - MeasureText(text, size) / 2; }

// A new run on the chosen slot, with the slot's items as the whole store room.
void loadslot() {
    // currentSave is set first so that later saves go to this slot. storeItm is emptied after
    // reset(), so any cells past the end of the save list stay empty.
    currentSave = selSave;
    reset();
    for (xitm &s : storeItm) s = xitm{};
    if (const std::vector<xitm> *list = savelist(selSave)) {
        // Copies only as many items as both containers hold; saved items beyond storeItm's size
        // are dropped.
        for (std::size_t i = 0; i < list->size() && i < storeItm.size(); i++) storeItm[i] = (*list)[i];
    }
    storeunlocked = true;
    // The store room is found by its name. nm and unlock are walked together, only as far as the
    // shorter of the two.
    for (std::size_t k = 0; k < base.nm.size() && k < base.unlock.size(); k++)
        if (base.nm[k] == "store room") base.unlock[k] = true;
    options = false;
    baseon = true;
    savenum = 0;
    // selSave goes back to 0, which stops drawload from calling loadslot again on the next frame.
    selSave = 0;
    // loadedT counts frames, so 2 * fps is two seconds at the target frame rate.
    loadedT = 2 * fps;
    loadon = false;
}

}  // namespace

void drawload() {
    DrawRectangleRec(optionsRec, Fade(YELLOW, 0.9f));

    const char *title = "load save";
    const int titlex = centredx(title, tx7);
    DrawText(title, titlex - 5, tx7 + 5, tx7, darkred);
    DrawText(title, titlex - 2, tx7 + 2, tx7, WHITE);
    DrawText(title, titlex, tx7, tx7, BLACK);

    static const char *const names[3] = {"one", "two", "three"};
    int lasty = 0;
    for (int k = 1; k <= 3; k++) {
        // Bar k's top is b5 + (k - 1) * (b2 + b / 2): bar 1 at b5, bar 2 one bar height plus half
        // a b lower.
        const Rectangle bar{cnt.x - b8 / 2, b5 + static_cast<float>(k - 1) * (b2 + b / 2), b8, b2};
        // Slots are numbered 1 to 3, while savenum is 0-based (k - 1).
        const char *text = holds(k) ? names[k - 1] : "empty";
        const int x = centredx(text, tx4);
        const int y = static_cast<int>(bar.y + b2 / 2) - tx4 / 2;
        // After the loop this holds the text line of bar three; the empty notice is drawn b2 below
        // it.
        lasty = y;
        if (savenum == k - 1) {
            DrawRectangleRec(bar, BLACK);
            DrawRectangleRec(bar, Fade(MAGENTA, fadeblinkF));
            DrawText(text, x - 4, y + 4, tx4, pinkred);
            DrawText(text, x - 2, y + 2, tx4, BLACK);
            DrawText(text, x, y, tx4, WHITE);
        } else {
            DrawRectangleRec(bar, BLUE);
            DrawText(text, x - 1, y + 1, tx4, BLACK);
            DrawText(text, x, y, tx4, BLACK);
        }
        DrawRectangleLinesEx(bar, 4, BLACK);
        // Hovering moves the highlight. A click on a held slot only sets selSave; the load happens
        // after the loop, in this same frame.
        if (CheckCollisionPointRec(cursorV2camInven, bar)) {
            savenum = k - 1;
            if (inpL) {
                if (holds(k)) selSave = k;
                else loadtxT = 2 * fps;
            }
        }
    }

    if (loadtxT > 0) {
        loadtxT -= 1;
        const char *empty = "slot is empty";
        const int x = centredx(empty, tx4);
        const int y = lasty + static_cast<int>(b2);
        DrawText(empty, x - 1, y + 1, tx4, BLACK);
        DrawText(empty, x, y, tx4, BLACK);
    }

    // The return skips the close box on the frame a slot loads, because loadslot has already
    // closed the options.
    if (selSave != 0) {
        loadslot();
        return;
    }

    // Closing only clears loadon, so the next frame drawOptions shows the options panel again.
    if (closebox()) {
        playfx(41);
        loadon = false;
    }
}

}  // namespace game
