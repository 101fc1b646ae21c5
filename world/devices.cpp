// The devices over the walls: the light-bulb circle that stuns enemies around the hero, the
// teleporter that takes him home for a crystal, bear traps closing and landmines blinking.
#include "shell/game.h"
#include "world/devices.h"

namespace game {

std::int32_t teleportPauseT = 0;
bool teleporting = false;

namespace {

constexpr Vector2 kNoOrigin{0, 0};
constexpr std::size_t kTeleporterStrip = 88, kBearStrip = 86;

void drawshadowed(const xtile &t, float shadow) {
    DrawTexturePro(imgs, t.img, shrec(t.rec, shadow), kNoOrigin, 0, shcol());
    DrawTexturePro(imgs, t.img, t.rec, kNoOrigin, 0, WHITE);
}

void hover(Rectangle area, const char *name) {
    if (!CheckCollisionPointRec(cursorV2cam, area)) return;
    toptx = name;
    toptxT = fps;
}

// One inventory slot holding crystals, while the hero stands on the teleporter.
void crystalslot(std::size_t s, Rectangle pad) {
    teleporting = true;
    const int x = static_cast<int>(pad.x + pad.width / 2) - tx / 4;
    const int y = static_cast<int>(pad.y);
    const char *digit = teleportPauseT > fps ? "2" : (teleportPauseT >= 1 && teleportPauseT < fps ? "1" : nullptr);
    if (digit != nullptr) {
        DrawText(digit, x - 2, y + 2, tx2, BLACK);
        DrawText(digit, x, y, tx2, YELLOW);
    }
    teleportPauseT -= 1;
    if (teleportPauseT != 0) return;
    playfx(45);
    if (teleportT != 0) return;  // a teleport is already under way
    teleportT = fps / 2;
    telBase = true;
    admsg("bye bye", MAGENTA);
    xitm &slot = pl.invn[s];
    if (slot.numof <= 1) slot = xitm{};
    else slot.numof -= 1;
}

}  // namespace

void drawlightbulb() {
    if (lightbulbnum < 1 || pl.gameover) return;
    const float r = static_cast<float>(lightbulbnum) * b / 3 + b2;
    DrawCircleGradient(static_cast<int>(pl.cnt.x), static_cast<int>(pl.cnt.y), r, Fade(SKYBLUE, rF32(0.3f, 0.5f)),
                       BLANK);
    x1scr *lev = curLevel();
    if (lev == nullptr) return;
    for (std::size_t e = 0; e < lev->enm.size(); e++) {
        xenm &en = lev->enm[e];
        if (!CheckCollisionPointCircle(en.cnt, pl.cnt, r * 3 / 4) || en.stunT != 0) continue;
        en.stunT = fps * 2;
        en.stunF = 0.9f;
        en.stunY = en.cnt.y;
        en.stunSiz = b / 4;
    }
}

void drawteleporter(std::size_t i) {
    xtile &t = curLevel()->etc[i];
    drawshadowed(t, 12);
    if (frames % 4 == 0 && kTeleporterStrip < anm.size()) animfwd(t.img.x, anm[kTeleporterStrip]);
    hover(t.crec, "teleporter");
    if (!CheckCollisionRecs(pl.crec, t.crec)) {
        teleportPauseT = fps * 2;
        teleporting = false;
        return;
    }
    // Every slot of crystals counts the wait down once: two stacks halve it.
    for (std::size_t s = 0; s < pl.invn.size(); s++)
        if (pl.invn[s].nm == "teleporter crystal") crystalslot(s, t.crec);
    if (!teleporting && msgT == 0) {
        admsg("no teleporter crystal", RED);
        msgT = fps;
    }
}

void drawbeartrap(std::size_t i) {
    xtile &t = curLevel()->etc[i];
    drawshadowed(t, 3);
    if (t.onoff && kBearStrip < anm.size()) {
        const xanim &s = anm[kBearStrip];
        if (t.img.x < s.X + s.W * s.frames) {
            if (frames % 4 == 0) t.img.x += s.W;
        } else {
            t.off = true;  // shut: shown closed for this one frame, then swept
        }
    }
    hover(t.crec, "bear trap");
}

void drawlandmine(std::size_t i) {
    xtile &t = curLevel()->etc[i];
    drawshadowed(t, 3);
    hover(t.crec, "landmine");
    if (frames % 10 == 0) t.onoff = !t.onoff;
    if (!t.onoff) return;
    const Vector2 dot{t.cnt.x, t.cnt.y - 2};
    DrawCircleV(dot, 1, RED);
    DrawCircleGradient(static_cast<int>(dot.x), static_cast<int>(dot.y), 8, Color{139, 0, 0, 255}, BLANK);
}

}  // namespace game
