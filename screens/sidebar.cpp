// The unshaded pass on top of the frame: sidebar, minimap and the character screen's hints.
// Drawn after the bloom pass, so neither the shader nor the scan lines and noise touch them.
#include "shell/game.h"

namespace game {

float sideY = 0;

namespace {

constexpr std::int64_t sidemessages = 10;  // the most messages the sidebar shows

// Two digits below 100, as a clock shows them; a larger number as it stands.
std::string twodigits(std::int32_t n) {
    if (n >= 0 && n < 10) return "0" + std::to_string(n);
    return std::to_string(n);
}

// A line right-aligned t pixels from the right edge, under a shadow moved by (-sh, +sh).
void rightline(const std::string &txt, int y, int size, int t, int sh, Color col) {
    const int w = MeasureText(txt.c_str(), size);
    const int x = scrW32 - t - w;
    DrawText(txt.c_str(), x - sh, y + sh, size, BLACK);
    DrawText(txt.c_str(), x, y, size, col);
}

}  // namespace

std::string sideclock(std::int32_t mins, std::int32_t secs) { return twodigits(mins) + ":" + twodigits(secs); }

std::string sideenemies(std::int64_t left) {
    if (left < 1) return "cleared > +100xp @ end level";
    if (left == 1) return "1 enemy remains";
    return std::to_string(left) + " enemies remain";
}

std::string sidexp(std::int64_t xp) { return xp == 0 ? "zero xp" : std::to_string(xp) + " xp"; }

void drawsidebar() {
    const int t = med ? tx : xxl ? tx4 : tx2;
    int y = treasureroom ? 16 : bosson ? 150 : xl ? 200 : xxl ? 250 : 120;

    // Newest first; entry 0 never shows (the level builder puts an empty line there).
    std::int64_t shown = 0;
    for (std::int64_t i = static_cast<std::int64_t>(msg.size()) - 1; i > 0 && shown < sidemessages; i--, shown++) {
        const xmsg &m = msg[static_cast<std::size_t>(i)];
        rightline(m.txt, y, t, t, 1, m.col);
        y += t;
    }

    const bool numbered = !bosson && !treasureroom;
    const std::string clock = sideclock(levMins, levSecs);
    const std::string clockline = numbered ? "level " + std::to_string(levNumDis) + " >> " + clock : clock;
    rightline(clockline, y + t, t, t, 2, ranCol());

    const int p = y + tx + 2 * t;
    sideY = static_cast<float>(p) + b2 + b / 2;

    if (!bosson) {
        const x1scr *lev = curLevel();
        rightline(sideenemies(lev != nullptr ? lev->enNum : 0), p, t, t, 2, ranCol());
    }
    const int xy = bosson ? p + tx / 2 + 2 : p + tx / 2 + t + 2;
    rightline(sidexp(pl.xp), xy, 2 * t, t, 2, ranCol());
}

void drawminimap() {
    if (lrg) camMap.offset = Vector2{scrWF32 - scrWF32 / 8, 12};
    else if (med) camMap.offset = Vector2{scrWF32 - scrWF32 / 7.5f, 24};
    else if (xl) camMap.offset = Vector2{scrWF32 - scrWF32 / 7.5f, -b / 2};
    else camMap.offset = Vector2{scrWF32 - scrWF32 / 6.5f, -b3};

    const x1scr *lev = curLevel();
    if (lev == nullptr) return;
    BeginMode2D(camMap);
    for (std::size_t i = 0; i < lev->recs.size(); i++) {
        const std::int64_t k = static_cast<std::int64_t>(i);
        Color c = RED;
        // The hero's room wins over the pins, and the pins over a visited room.
        if (k == plroom) c = YELLOW;
        else if (mappin && k == exitRoomNum) c = MAGENTA;
        else if (chestpin && k == chestRoomNum) c = BLUE;
        else if (i < lev->inf.size() && lev->inf[i].vis) c = GREEN;
        DrawRectangleRec(lev->recs[i], Fade(c, 0.4f));
        DrawRectangleLinesEx(lev->recs[i], 8, c);
    }
    EndMode2D();
}

void drawinvhints() {
    const int t = xxl ? tx4 : tx2;
    const char *line1 = mouseoff ? "X inventory item menu" : "right click inventory item menu";
    const char *line2 = mouseoff ? "A move quick slot items" : "left click move quick slot items";
    DrawText(line1, tx, tx, t, WHITE);
    DrawText(line2, tx, tx + t + tx / 2, t, WHITE);
}

void drawnoRender() {
    const bool screenstate = intro || startScreen || gameover || endgame;
    if (!baseon && !options && !helpon && !screenstate) drawsidebar();
    if (!bosson && !treasureroom && !baseon && !options && !helpon && !screenstate) drawminimap();
    if (charscr) drawinvhints();
}

}  // namespace game
