// The enemies' shots in the world pass. Low on the floor, right after the walls: the burning
// patches, the slime trail and the mines, which fade, poison, blink and blow up here. High up,
// after the lightning: every flying shot, after its flight update, in its kind's look.
#include "shell/game.h"

namespace game {

namespace {

Rectangle shadowed(Rectangle d, float s) { return Rectangle{d.x - s, d.y + s, d.width, d.height}; }

void stepstrip(float &x, int k) {
    if (k >= 0 && static_cast<std::size_t>(k) < anm.size()) animfwd(x, anm[static_cast<std::size_t>(k)]);
}

// Shadow and body, turned by ro about the centre of rec; optionally a glow jittered by j.
void drawturned(const xweap &p, float shadow, Color body) {
    const Rectangle d = drec(p.rec);
    DrawTexturePro(imgs, p.img, shadowed(d, shadow), orgn(p.rec), p.ro, shcol());
    DrawTexturePro(imgs, p.img, d, orgn(p.rec), p.ro, body);
}
void drawglow(const xweap &p, float j, Color tint) {
    DrawTexturePro(imgs, p.img, brec(drec(p.rec), j), orgn(p.rec), p.ro, tint);
}

// ---- the ground layer ----

void fadeout(xweap &p, float by) {
    p.fd -= by;
    if (p.fd <= 0) p.off = true;
}

// A mine blinks its light and blows up under the hero: a blast, a contact hit and a burn.
void mine(std::size_t i) {
    xweap &m = projEn[i];
    if (frames % 10 == 0) m.onoff = !m.onoff;
    if (m.onoff) {
        const Vector2 light{m.cnt.x, m.cnt.y - 2};
        DrawCircleV(light, 1, RED);
        DrawCircleGradient(static_cast<int>(light.x), static_cast<int>(light.y), 8, Color{139, 0, 0, 255}, BLANK);
    }
    if (!CheckCollisionRecs(pl.crec, m.crec)) return;
    xfx blast{};
    blast.nm = "landmineExplod";
    if (anm.size() > 57) blast.img = anm[57].rec;
    blast.cnt = pl.cnt;
    blast.rec = Rectangle{pl.cnt.x - b5 / 2, pl.cnt.y - b5 / 2, b5, b5};
    blast.crec = Rectangle{blast.rec.x + b5 / 8, blast.rec.y + b5 / 8, 3 * b5 / 4, 3 * b5 / 4};
    fx.push_back(blast);
    hitPL(1);
    if (pl.burnT == 0) {
        pl.burnT = 3 * fps;
        if (msgT == 0) admsg("burning...", ORANGE);
    }
    // The hit may have ended the run and emptied the list.
    if (i < projEn.size()) projEn[i].off = true;
}

void groundshot(std::size_t i) {
    xweap &p = projEn[i];
    if (p.nm == "reddevilFlame") {
        const Color c = ranOrange();
        drawturned(p, 3, Fade(c, p.fd));
        drawglow(p, 3, Fade(c, rF32(0.5f, 0.25f)));
        fadeout(p, 0.005f);
        if (frames % 4 == 0) stepstrip(p.img.x, 169);
    } else if (p.nm == "yellowdinobull") {
        drawturned(p, 4, Fade(p.col, p.fd));
        if (frames % 4 == 0) stepstrip(p.img.x, 62);
        fadeout(p, 0.01f);
    } else if (p.nm == "zomboSlime") {
        drawturned(p, 3, Fade(ranGreen(), p.fd));
        fadeout(p, 0.003f);
        if (CheckCollisionRecs(pl.rec, p.rec) && pl.poisonT == 0) pl.poisonT = 3 * fps;
    } else if (p.nm == "mushLand") {
        drawturned(p, 5, WHITE);
        mine(i);
    }
}

// ---- the upper layer ----

enum class Tint {
    colAtFd,       // the shot's own colour at its alpha
    white,         // plain white
    whiteAlpha,    // white at a fresh random alpha in [a0, a1)
    whiteFixed,    // white at alpha a0
    colAlpha,      // the shot's own colour at a fresh random alpha in [a0, a1)
    randomCol,     // one fresh random colour, opaque (the glows reuse it)
    randomYellow,  // one fresh random yellow, opaque
};

struct Look {
    const char *nm;
    float shadow;
    Tint body;
    float a0, a1;     // body alpha
    float glow1, glow2;  // glow jitters, 0 for none
    Tint glow;
    float g0, g1;     // glow alpha
    int strip;        // -1: no frame step
    int every;
    float turn;       // extra turn per frame
    bool turnRospd;   // the extra turn is the shot's own spin
};

constexpr Look looks[] = {
    {"bushProj", 12, Tint::white, 0, 0, 0, 0, Tint::white, 0, 0, 173, 3, 0, true},
    {"birdProj", 12, Tint::white, 0, 0, 0, 0, Tint::white, 0, 0, -1, 1, 0, true},
    {"greenpigProj", 12, Tint::white, 0, 0, 0, 0, Tint::white, 0, 0, 132, 3, 0, false},
    {"rolloProj", 12, Tint::whiteAlpha, 0.2f, 0.5f, 7, 0, Tint::whiteAlpha, 0.05f, 0.2f, 155, 2, 4, false},
    {"mushbossProj", 12, Tint::whiteAlpha, 0.4f, 0.7f, 0, 0, Tint::white, 0, 0, 152, 2, 0, false},
    {"battyProj", 3, Tint::randomCol, 0, 0, 12, 0, Tint::randomCol, 0.05f, 0.2f, 147, 2, 0, false},
    {"zomboProj", 12, Tint::whiteAlpha, 0.2f, 0.5f, 4, 0, Tint::whiteAlpha, 0.05f, 0.2f, 140, 3, 4, false},
    {"pigProj", 12, Tint::whiteAlpha, 0.4f, 0.7f, 0, 0, Tint::white, 0, 0, 135, 3, 0, false},
    {"spacemanProj", 12, Tint::whiteAlpha, 0.4f, 0.7f, 4, 0, Tint::whiteAlpha, 0.1f, 0.3f, 131, 3, 4, false},
    {"spinnaProj", 12, Tint::whiteAlpha, 0.4f, 0.7f, 12, 24, Tint::whiteAlpha, 0.1f, 0.3f, 123, 1, 0, false},
    {"mrfrisbeeProj", 12, Tint::randomYellow, 0, 0, 0, 0, Tint::white, 0, 0, 116, 2, 4, false},
    {"icemanProj", 12, Tint::whiteFixed, 0.5f, 0, 0, 0, Tint::white, 0, 0, -1, 1, 0, false},
    {"redblobbull", 12, Tint::colAtFd, 0, 0, 0, 0, Tint::white, 0, 0, 71, 5, 0, false},
    {"greenplantbull", 12, Tint::colAtFd, 0, 0, 0, 0, Tint::white, 0, 0, 61, 2, 0, false},
    {"pinkcartbull", 12, Tint::colAlpha, 0.4f, 0.7f, 0, 0, Tint::white, 0, 0, 60, 3, 0, false},
    {"redantbull", 12, Tint::colAtFd, 0, 0, 0, 0, Tint::white, 0, 0, 56, 3, 0, false},
};

// Bones, darts, spikes and every other shot: its own colour at its alpha, nothing more.
constexpr Look defaultLook{"", 12, Tint::colAtFd, 0, 0, 0, 0, Tint::white, 0, 0, -1, 1, 0, false};

const Look &lookof(const std::string &nm) {
    for (const Look &l : looks)
        if (nm == l.nm) return l;
    return defaultLook;
}

Color tintof(Tint t, float a0, float a1, const xweap &p, Color fresh) {
    switch (t) {
        case Tint::colAtFd: return Fade(p.col, p.fd);
        case Tint::white: return WHITE;
        case Tint::whiteAlpha: return Fade(WHITE, rF32(a0, a1));
        case Tint::whiteFixed: return Fade(WHITE, a0);
        case Tint::colAlpha: return Fade(p.col, rF32(a0, a1));
        case Tint::randomCol:
        case Tint::randomYellow: return a1 > 0 ? Fade(fresh, rF32(a0, a1)) : fresh;
    }
    return WHITE;
}

// The whirl of the spinning boss stays upright: it is drawn straight into rec.
void drawupright(const xweap &p, const Look &l) {
    const Vector2 o{0, 0};
    DrawTexturePro(imgs, p.img, shadowed(p.rec, l.shadow), o, 0, shcol());
    DrawTexturePro(imgs, p.img, p.rec, o, 0, tintof(l.body, l.a0, l.a1, p, WHITE));
    for (float j : {l.glow1, l.glow2})
        if (j > 0) DrawTexturePro(imgs, p.img, brec(p.rec, j), o, 0, tintof(l.glow, l.g0, l.g1, p, WHITE));
}

void drawlook(const xweap &p, const Look &l) {
    Color fresh = WHITE;
    if (l.body == Tint::randomCol) fresh = ranCol();
    if (l.body == Tint::randomYellow) fresh = ranYellow();
    drawturned(p, l.shadow, tintof(l.body, l.a0, l.a1, p, fresh));
    for (float j : {l.glow1, l.glow2})
        if (j > 0) drawglow(p, j, tintof(l.glow, l.g0, l.g1, p, fresh));
}

// The slime bubble swells by 8 pixels about its centre on each of its frame steps; it only
// hurts with its middle half.
void grow(xweap &p) {
    p.rec = Rectangle{p.rec.x - 4, p.rec.y - 4, p.rec.width + 8, p.rec.height + 8};
    p.crec = Rectangle{p.rec.x + p.rec.width / 4, p.rec.y + p.rec.height / 4, p.rec.width / 2, p.rec.height / 2};
}

void uppershot(xweap &p) {
    const Look &l = lookof(p.nm);
    if (p.nm == "spinnaProj") drawupright(p, l);
    else drawlook(p, l);
    if (l.strip >= 0 && frames % l.every == 0) {
        stepstrip(p.img.x, l.strip);
        if (p.nm == "zomboProj") grow(p);
    }
    p.ro += l.turnRospd ? p.rospd : l.turn;
    if (p.nm == "greenpigProj" && CheckCollisionRecs(pl.crec, p.crec) && pl.poisonT == 0) {
        admsg("poisoned...", GREEN);
        pl.poisonT += 3 * fps;
    }
}

}  // namespace

// No culling here: patches age and mines wait for the hero wherever they lie.
void drawenprojground() {
    for (std::size_t i = 0; i < projEn.size(); i++) {
        if (projEn[i].off || !projEn[i].below) continue;
        groundshot(i);
    }
}

void drawenemyshots() {
    if (projEn.empty()) return;
    upprojEn();
    for (std::size_t i = 0; i < projEn.size(); i++) {
        xweap &p = projEn[i];
        if (!CheckCollisionRecs(p.rec, drawRec)) continue;
        if (p.off || p.below) continue;
        uppershot(p);
    }
}

}  // namespace game
