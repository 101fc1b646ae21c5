// The end of the game: after the third boss key a first picture fades in and out, then the end
// picture with its three story lines; a click opens the credits, and a click on those saves the
// store room and quits. The credits can also be opened from the options, and then a click only
// closes them.
#include "shell/game.h"

namespace game {

bool end1 = false;
bool end2 = false;
float endfd = 0;
float endfd2 = 0;
bool endgameclose = false;
const Rectangle endtextureRec{0, 0, 800, 800};

const std::vector<std::string> creditlist = {
    "mossy pixelworks", "tin lantern",     "gale harrow",      "old quarry sounds", "bramble & co",
    "nib fennick",      "cellar echo",     "marrow tiles",     "odd socks audio",   "wren tallow",
    "puddle jump fx",   "rustbucket",      "hollow reed",      "fig and thistle",   "crumb",
    "loam studio",      "patchwork owl",   "drizzle",          "copper kettle",     "mellow fungus",
    "brine",            "tawny sprites",   "velvet anvil",     "pell mell",         "skerry",
    "quill & rook",     "smudge",          "larder lights",    "gristle beats",     "nettle",
    "cobble",           "fathom",          "button moon",      "turnip parade",     "soot",
    "lichen",           "grub street fx",  "ember hollow",     "dewpoint",          "knotwood",
    "saltmarsh",        "tallow wick",     "pumice",           "hob and nail",      "sprocket",
    "murk",             "cinder",          "wobble synth",     "parsnip",           "gull cry",
    "tin lantern",
};

namespace {

constexpr std::size_t endpicture = 212;  // etc: the first end-game picture

const char *const storylines[3] = {
    "the last known picture of mr pombert, taken from a passing hang glider.",
    "he had escaped the dungeon only to find himself on a desert island and",
    "is preparing to dive in and swim home - good luck mr pombert!",
};

void storyline(const char *text, int y, Color fade) {
    const int x = static_cast<int>(cnt.x) - MeasureText(text, tx3) / 2;
    DrawText(text, x - 2, y + 2, tx3, Fade(MAGENTA, fade.a / 255.0f));
    DrawText(text, x - 1, y + 1, tx3, Fade(BLACK, fade.a / 255.0f));
    DrawText(text, x, y, tx3, fade);
}

}  // namespace

void drawendgame() {
    // The first picture: in over about 100 frames, out over about 250.
    if (!end1) {
        if (endfd < 1) endfd += 0.01f;
        else end1 = true;
    } else {
        if (endfd > 0) endfd -= 0.004f;
        else end2 = true;
    }

    if (!end2) {
        const Rectangle src = etc.size() > endpicture ? etc[endpicture] : Rectangle{};
        const float scale = med ? 1.4f : 2.0f;
        const float w = src.width * scale, h = src.height * scale;
        DrawTexturePro(imgs, src, Rectangle{cnt.x - w / 2, cnt.y - h / 2, w, h}, Vector2{}, 0, Fade(MAGENTA, endfd));
        return;
    }

    BeginMode2D(camEnd);
    DrawTexturePro(endimg, endtextureRec, endRec, Vector2{}, 0, Fade(WHITE, endfd2));
    const int y0 = static_cast<int>(b / 2) + static_cast<int>(endRec.y) + static_cast<int>(endRec.height);
    for (int k = 0; k < 3; k++) storyline(storylines[k], y0 + k * (tx3 + tx3 / 4), Fade(WHITE, endfd2));
    if (endfd2 < 0.7f) {
        endfd2 += 0.01f;
    } else if (inpL || inpR) {
        // The credits that follow must not take this same click as their own.
        clickT = fps;
        pause = true;
        endgame = false;
        endgameclose = true;
        options = true;
        credits = true;
    }
    EndMode2D();
}

void drawcredits() {
    const char *heading = "thanks to all these people...";
    const int hx = static_cast<int>(cnt.x) - MeasureText(heading, tx5) / 2;
    DrawText(heading, hx - 4, tx4 + 4, tx5, YELLOW);
    DrawText(heading, hx - 2, tx4 + 2, tx5, BLACK);
    DrawText(heading, hx, tx4, tx5, MAGENTA);

    const int left = static_cast<int>(storeRec.x);
    const int right = static_cast<int>(storeRec.x + storeRec.width);
    int x = left;
    int y = tx4 + tx7;
    for (const std::string &name : creditlist) {
        const int w = MeasureText(name.c_str(), tx3);
        if (right < x + w) {
            x = left;
            y += tx3 + tx3 / 3;
        }
        DrawText(name.c_str(), x - 2, y + 2, tx3, MAGENTA);
        DrawText(name.c_str(), x - 1, y + 1, tx3, BLACK);
        DrawText(name.c_str(), x, y, tx3, WHITE);
        x += w + 2 * tx3;
    }

    if ((inpL || inpR) && clickT == 0) {
        if (!endgameclose) credits = false;
        else quitgame();
    }
}

}  // namespace game
