// The parts the weapon shed and the apothecary draw alike, under camStrucs on storeRec: the
// orange panel, the close box in its top right corner, the message line in its top left corner,
// and the counter boxes of what the hero owns.
#include "shell/game.h"

namespace game {

namespace {

const Color darkred{139, 0, 0, 255};

int px(float v) { return static_cast<int>(v); }

}  // namespace

void strucpanel() {
    DrawRectangleRec(storeRec, BLACK);
    DrawRectangleRec(storeRec, Fade(ORANGE, 0.7f));
}

bool strucclosebox() {
    const float s = b2 - 32;
    const Rectangle r{storeRec.x + storeRec.width - b2 + 16, storeRec.y + bq + 16, s, s};
    const bool h = CheckCollisionPointRec(cursorV2Strucs, r);
    DrawRectangleRec(r, h ? darkred : BLACK);
    const Color cross = h ? BLACK : ORANGE;
    DrawLineEx(Vector2{r.x + 8, r.y + 8}, Vector2{r.x + s - 8, r.y + s - 8}, 4, cross);
    DrawLineEx(Vector2{r.x + s - 8, r.y + 8}, Vector2{r.x + 8, r.y + s - 8}, 4, cross);
    return h && inpL;
}

void strucmessage(const std::string &text) {
    const int x = px(storeRec.x), y = px(storeRec.y);
    DrawText(text.c_str(), x + 15, y + 17, tx3, BLACK);
    DrawText(text.c_str(), x + 16, y + 16, tx3, BLACK);
}

void strucounter(float x, float y, Rectangle icon, std::int64_t count, const char *label) {
    const Rectangle box{x, y, b2, b2};
    DrawRectangleRec(Rectangle{x - 4, y + 4, b2, b2}, BLACK);
    DrawRectangleRec(box, BLACK);
    DrawRectangleRec(box, Fade(DARKGRAY, 0.5f));
    DrawTexturePro(imgs, icon, Rectangle{x - 5, y + 5, b2, b2}, Vector2{}, 0, shcol());
    DrawTexturePro(imgs, icon, box, Vector2{}, 0, WHITE);
    const int X = px(x), Y = px(y), W = px(b2), H = px(b2);
    const std::string n = std::to_string(count);
    DrawText(n.c_str(), X + W + 11, Y + 9, tx5, BLACK);
    DrawText(n.c_str(), X + W + 12, Y + 8, tx5, BLACK);
    const int lx = X + W / 2 - MeasureText(label, tx3) / 2;
    DrawText(label, lx - 1, Y + H + 5, tx3, BLACK);
    DrawText(label, lx, Y + H + 4, tx3, BLACK);
}

bool strucbackbutton() { return IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT); }

}  // namespace game
