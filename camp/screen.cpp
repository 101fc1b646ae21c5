// The camp as the player sees it: the open building's screen, or the camp view under camBase
// with the mouse, the objects, the departure, the companions, the camp hero and the pigeon,
// then the scrap counter and the hover text on the screen.
#include <cmath>

#include "shell/game.h"

namespace game {

namespace {

// A pointer into anm, or nullptr past its end, so every animation step below is skipped rather
// than read out of range.
xanim *stripat(std::size_t k) { return k < anm.size() ? &anm[k] : nullptr; }

void stepfwd(Rectangle &img, std::size_t k) {
    if (const xanim *s = stripat(k)) animfwd(img.x, *s);
}
void stepback(Rectangle &img, std::size_t k) {
    if (const xanim *s = stripat(k)) animback(img.x, *s);
}

Rectangle etcsprite(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }

// Shadows fall down and to the left by d.
Rectangle shadowed(Rectangle r, float d) { return Rectangle{r.x - d, r.y + d, r.width, r.height}; }

void drawsprite(Rectangle src, Rectangle dst, Color c) { DrawTexturePro(imgs, src, dst, Vector2{}, 0, c); }

void drawground() {
    for (std::size_t i = 0; i < baseBG.size(); i++) drawsprite(baseBG[i].img, baseBG[i].rec, Fade(WHITE, 0.9f));
}

void drawmouse() {
    const xenm &m = base.mouse;
    drawsprite(m.img, shadowed(m.rec, 2), shcol());
    drawsprite(m.img, m.rec, WHITE);
}

// The mouse walks until an obstacle or the border is in its way, then picks a new direction.
void movemouse() {
    xenm &m = base.mouse;
    if (checkmovemouse()) {
        m.rec.x += m.dirX;
        m.rec.y += m.dirY;
        m.crec = m.rec;
    } else {
        m.dirX = rF32(-m.spd, m.spd);
        m.dirY = rF32(-m.spd, m.spd);
    }
    // Our mouse sheet has one row, the same look whichever way it runs, so the row is kept.
    if (frames % 4 == 0) stepfwd(m.img, m.onoff ? 183 : 182);
}

// The hover text of an unlocked object.
std::string hovertext(std::size_t i) {
    // For example a level 2 weapon shed reads "weapon shed > level 2 > 20 scrap to upgrade"; level
    // 3 gets no price, as campclicks upgrades only from 1 or 2.
    const std::string &n = base.nm[i];
    std::string t = n;
    if (n == "weapon stand") t = weapstandon ? n + " > 1 random weapon change per run" : "unavailable till next run";
    if (n == "to the dungeon" && treasureroom) t = "the treasure room awaits";
    const std::int64_t lev = base.lev[i];
    if (lev > 0) t += " > level " + std::to_string(lev);
    if (lev == 1 || lev == 2) t += " > " + std::to_string(upgradeprice(i)) + " scrap to upgrade";
    return t;
}

// A black pass under a blinking white, or red once used this run; the held weapon turns 4 degrees
// a frame about its own centre, since the origin is half its side.
void drawweaponstand(std::size_t i) {
    const Rectangle r = base.rec[i];
    drawsprite(base.img[i], r, BLACK);
    drawsprite(base.img[i], r, Fade(weapstandon ? WHITE : ranRed(), fadeblinkF2));
    const float s = b / 4 + b;
    const Rectangle d{r.x + r.width / 2, r.y + r.height / 2 + b / 2, s, s};
    const Vector2 o{s / 2, s / 2};
    DrawTexturePro(imgs, pl.wp1.img, Rectangle{d.x - 5, d.y + 5, s, s}, o, weapstandro, shcol());
    DrawTexturePro(imgs, pl.wp1.img, d, o, weapstandro, WHITE);
    weapstandro += 4;
}

bool bosskeyheld(const std::string &n) {
    return (n == "boss key 1" && bosskey1) || (n == "boss key 2" && bosskey2) || (n == "boss key 3" && bosskey3);
}
// Matches by the prefix only.
bool isbosskey(const std::string &n) { return n.rfind("boss key ", 0) == 0; }

// Three pip slots, lit up to the object's level and raised for the patch and the shed.
void drawpips(std::size_t i) {
    const float s = 3 * b / 4;
    const Rectangle r = base.rec[i];
    float x = r.x, y = r.y;
    if (base.nm[i] == "mushroom patch") y -= s;
    if (base.nm[i] == "weapon shed") y -= s / 3;
    const Rectangle pip = etcsprite(181);
    for (std::int64_t j = 1; j <= 3; j++) {
        drawsprite(pip, Rectangle{x - 2, y - 2, s + 4, s + 4}, Fade(BLACK, 0.7f));
        if (base.lev[i] >= j) drawsprite(pip, Rectangle{x, y, s, s}, WHITE);
        x += s + 4;
    }
}

void unlockedobject(std::size_t i) {
    const std::string n = base.nm[i];
    const Rectangle r = base.rec[i];
    // While exiting nothing is drawn, yet hover text and clicks still run.
    if (!exiting) {
        drawsprite(base.img[i], shadowed(r, 4), shcol());
        if (n == "mushroom patch" && mushroomsripe()) {
            // The ripe patch takes a new random colour every tenth frame.
            if (frames % 10 == 0) mushCol = ranCol();
            drawsprite(base.img[i], r, mushCol);
        } else if (bosskeyheld(n)) {
            drawsprite(base.img[i], r, WHITE);
            drawsprite(base.img[i], r, Fade(ORANGE, fadeblinkF2));
        } else if (n == "weapon stand") {
            drawweaponstand(i);
        } else {
            drawsprite(base.img[i], r, Fade(WHITE, base.fd[i]));
            if (base.fd[i] < 1) base.fd[i] += 0.02f;
        }
    }
    if (CheckCollisionPointRec(cursorV2Base, r)) {
        toptx = hovertext(i);
        toptxT = fps;
    }
    if (n == "mushroom patch" && !exiting) mushroombar(i);
    if (n == "to the dungeon" && treasureroom && !exiting) {
        if (xanim *s = stripat(187)) {
            const float w = 3 * b / 2;
            drawsprite(s->rec, Rectangle{r.x + r.width / 2 - 3 * w / 4, r.y - w / 4, w, w}, WHITE);
            if (frames % 5 == 0) animfwd(s->rec.x, *s);
        }
    }
    // Objects at level 0 show no pips.
    if (base.lev[i] > 0 && !exiting) drawpips(i);
    if (n == "campfire" && frames % 6 == 0) stepfwd(base.img[i], 72);
    campclicks(i);
}

// Locked boss keys show dark red with no padlock; other objects are darkened under the padlock
// sprite, smaller on the weapon stand.
void lockedobject(std::size_t i) {
    const std::string &n = base.nm[i];
    const Rectangle r = base.rec[i];
    if (!exiting) {
        if (isbosskey(n)) {
            drawsprite(base.img[i], shadowed(r, 4), shcol());
            drawsprite(base.img[i], r, Color{139, 0, 0, 255});
        } else {
            drawsprite(base.img[i], r, Fade(BLACK, 0.8f));
            const float s = (n == "weapon stand" ? b / 4 : 3 * b / 4) + b;
            const Rectangle l{r.x + r.width / 2 - s / 2, r.y + r.height / 2 - s / 2, s, s};
            drawsprite(etcsprite(46), shadowed(Rectangle{l.x, l.y, s, s}, 3), Fade(BLACK, 0.7f));
            drawsprite(etcsprite(46), l, WHITE);
        }
    }
    // Hovering a locked boss key only names it, without an unlock price.
    if (CheckCollisionPointRec(cursorV2Base, r) && isbosskey(n)) {
        toptx = n;
        toptxT = fps;
    } else {
        campclicks(i);
    }
}

// Draws in table order and only then tests entry; once the departure has begun, no object can be
// entered.
void objectpass() {
    for (std::size_t i = 0; i < base.nm.size(); i++) {
        if (base.unlock[i]) unlockedobject(i);
        else lockedobject(i);
        if (!exitcollis && CheckCollisionRecs(pl2.crec, base.carec[i])) campentry(i);
    }
}

void drawrollo() {
    xenm &c = rollocomp;
    Rectangle R{c.rec.x - 4, c.rec.y - 4, c.rec.width + 8, c.rec.height + 8};
    drawsprite(c.img, shadowed(R, 5), shcol());
    Rectangle prev = R;
    // Four trailing copies, each 7/8 the size of the last and recentred, step back against the
    // companion's motion by twice its direction and fade from 0.2 to 0.05; a 64-wide R gives 56,
    // 49, about 42.9 and about 37.5.
    const float fades[4] = {0.2f, 0.15f, 0.1f, 0.05f};
    for (float f : fades) {
        Rectangle t{prev.x - 2 * c.dirX, prev.y - 2 * c.dirY, prev.width * 7 / 8, prev.height * 7 / 8};
        t.x += prev.width / 16;
        t.y += prev.height / 16;
        drawsprite(c.img, t, Fade(WHITE, f));
        prev = t;
    }
    drawsprite(c.img, R, WHITE);
    if (frames % 2 == 0) {
        if (c.lr) stepback(c.img, 154);
        else stepfwd(c.img, 153);
    }
}

void drawbat() {
    xenm &c = batcomp;
    const Rectangle R{c.rec.x - 7, c.rec.y - 7, c.rec.width + 14, c.rec.height + 14};
    drawsprite(c.img, shadowed(R, 20), shcol());
    drawsprite(c.img, R, WHITE);
    if (frames % 2 == 0) {
        if (c.lr) stepback(c.img, 142);
        else stepfwd(c.img, 141);
    }
}

void drawcamphero() {
    const Rectangle r = pl2.rec;
    const Rectangle d{r.x - b / 8, r.y - b / 5, r.width + b / 4, r.height + b / 4};
    const std::size_t k = static_cast<std::size_t>(pl2.aninum);
    // aninum picks the strip set by campmovehero; an index past pl2.anim gives an empty source
    // rectangle.
    const Rectangle src = k < pl2.anim.size() ? pl2.anim[k].rec : Rectangle{};
    drawsprite(src, shadowed(d, 3), shcol());
    drawsprite(src, d, WHITE);
}

// "loaded", "not enough scrap" and the new-weapon text share one place under the centre.
void camptexts() {
    auto show = [](std::int32_t &t, const std::string &txt) {
        if (t <= 0) return;
        const int x = static_cast<int>(cnt.x) - MeasureText(txt.c_str(), tx5) / 2;
        const int y = static_cast<int>(cnt.y) + static_cast<int>(pl.rec.height) - tx5 / 8;
        DrawText(txt.c_str(), x, y, tx5, Fade(ranCol(), 0.2f));
        t--;
    };
    show(loadedT, "loaded");
    show(notenoughscrapT, "not enough scrap");
    show(weapchangedT, pl.wp1.nm + " > new weapon");
}

void pigeon() {
    xtile &p = base.pigeon;
    // While pigeonT counts down, reaching 2 toggles pigeonoff; a hidden pigeon neither draws nor
    // moves.
    if (base.pigeonT > 0) {
        if (base.pigeonT == 2) base.pigeonoff = !base.pigeonoff;
        base.pigeonT--;
    }
    if (base.pigeonoff) return;
    drawsprite(p.img, shadowed(p.rec, 20), shcol());
    drawsprite(p.img, p.rec, WHITE);
    if (frames % 4 == 0) {
        if (p.dirX < 0) {
            stepback(p.img, 74);
        } else if (const xanim *s = stripat(73)) {
            animfwd(p.img.x, *s);
            // When the forward strip returns to its first cell, a 5 to 11 second countdown starts,
            // after which the pigeon toggles hidden or shown.
            if (p.img.x == s->X) base.pigeonT = rI32(5, 11) * fps;
        }
    }
    p.rec.x += p.dirX;
    const Rectangle &B = baseBordRec;
    // Past the right edge by its width it turns, takes a new height in the upper half, and hides.
    if (p.rec.x > B.x + B.width + p.rec.width) {
        p.dirX = -p.dirX;
        p.rec.y = rF32(B.y + b / 4, B.y + B.height / 2);
        base.pigeonoff = true;
    }
    // Past the left edge by twice its width it turns right and hides until the new countdown
    // toggles it back.
    if (p.rec.x < B.x - 2 * p.rec.width) {
        p.dirX = std::fabs(p.dirX);
        p.rec.y = rF32(B.y + b / 4, B.y + B.height / 2);
        base.pigeonoff = true;
        base.pigeonT = rI32(5, 11) * fps;
    }
}

void scrapcounter() {
    float s = b / 4 + b;
    int size = tx4;
    if (med) s = 3 * b / 4, size = tx2;
    // xxl is tested last, so it wins over med.
    if (xxl) s = 2 * b, size = tx8;
    const Rectangle r{4, 4, s, s};
    DrawRectangleRec(r, BLACK);
    drawsprite(etcsprite(55), r, WHITE);
    DrawText(std::to_string(scrapNum).c_str(), static_cast<int>(4 + s) + size / 3, 6, size, BLACK);
    // Either cursor over the counter shows its hint.
    if (CheckCollisionPointRec(gameCursor, r) || CheckCollisionPointRec(cursorV2, r)) {
        toptx = "scrap available to unlock";
        toptxT = 2 * fps;
    }
}

void hoverbox() {
    if (toptxT <= 0) return;
    const int size = med ? tx2 : xxl ? tx6 : tx3;
    const int w = MeasureText(toptx.c_str(), size);
    // Centred across the screen near its top, with a black copy 2 left and 2 down as its shadow.
    const int x = static_cast<int>(scrWF32 / 2) - w / 2;
    const int y = static_cast<int>(b / 4);
    DrawRectangle(x - 8, y - 4, w + 16, size + 8, Fade(BLACK, 0.7f));
    DrawText(toptx.c_str(), x - 2, y + 2, size, BLACK);
    DrawText(toptx.c_str(), x, y, size, WHITE);
    // Hovering keeps resetting toptxT, so the text lingers that many frames after the cursor
    // leaves.
    toptxT--;
}

void campview() {
    if (mushPause > 0) mushPause--;
    // Recounted before objectpass, so campclicks weighs prices against the scrap owned this frame.
    scrapNum = countscrap();
    BeginMode2D(camBase);
    if (!exiting) {
        drawground();
        drawmouse();
    }
    movemouse();
    objectpass();
    // After the objects, so the portal draws over the camp.
    if (exitcollis) campdeparture();
    campeffects();
    if (rollo && !exiting) drawrollo();
    if (!exiting) {
        drawcamphero();
        camptexts();
        if (batty) drawbat();
        pigeon();
    }
    // Movement comes after the hero is drawn, so a step shows on the next frame.
    campmovehero();
    EndMode2D();
    // The departure hides the screen-space counter and hover text.
    if (exiting) return;
    scrapcounter();
    hoverbox();
}

}  // namespace

void drawBase() {
    if (base.nm.empty()) return;  // the camp has not been built yet
    // At most one building screen shows, in this order of precedence: book, weapon shed, store
    // room, apothecary.
    if (bookon) drawBook();
    else if (weaponshedon) drawWeaponShed();
    else if (storeon) drawStore();
    else if (apothercaryon) drawApoth();
    else campview();
}

}  // namespace game
