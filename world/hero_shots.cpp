// The hero's shots in the world pass: their flight update, then every shot in view drawn in its
// kind's look, with its frame steps, extra turns and the trails of rockets and fireworks.
#include "shell/game.h"

namespace game {

namespace {

enum class Tint {
    colAtFd,      // the shot's own colour at its alpha
    white,        // plain white
    whiteAlpha,   // white at a fresh random alpha in [a0, a1)
    orangeAlpha,  // raylib orange at a fresh random alpha in [a0, a1)
    randomCol,    // one fresh random colour, opaque (the glow reuses it)
    randomYellow, // one fresh random yellow, opaque
};

struct Look {
    const char *nm;
    float shadow;
    Tint body;
    float a0, a1;   // body alpha bounds
    float glowJ;    // 0: no glow
    Tint glow;
    float g0, g1;   // glow alpha bounds
    int strip;      // -1: no frame step
    int every;
    float turn;     // extra turn per frame
    bool turnRospd; // the extra turn is the shot's own spin
};

constexpr Look looks[] = {
    {"rolloProj", 12, Tint::whiteAlpha, 0.2f, 0.5f, 7, Tint::whiteAlpha, 0.05f, 0.2f, 155, 2, 4, false},
    {"battyProj", 3, Tint::randomCol, 0, 0, 12, Tint::randomCol, 0.05f, 0.2f, 147, 2, 0, false},
    {"pigProj", 12, Tint::whiteAlpha, 0.4f, 0.7f, 0, Tint::white, 0, 0, 135, 3, 0, false},
    {"mrfrisbeeProj", 12, Tint::randomYellow, 0, 0, 0, Tint::white, 0, 0, 116, 2, 4, false},
    {"fartfire", 12, Tint::whiteAlpha, 0.5f, 0.7f, 5, Tint::whiteAlpha, 0.1f, 0.3f, -1, 1, 0, false},
    {"mustard", 12, Tint::orangeAlpha, 0.4f, 0.7f, 0, Tint::white, 0, 0, -1, 1, 0, false},
    {"popcornProj", 0, Tint::white, 0, 0, 0, Tint::white, 0, 0, -1, 1, 0, true},
    {"ladybugproj", 12, Tint::colAtFd, 0, 0, 0, Tint::white, 0, 0, 97, 3, 4, false},
    {"frogProj", 5, Tint::colAtFd, 0, 0, 0, Tint::white, 0, 0, -1, 1, 0, false},
};

constexpr Look defaultLook{"", 12, Tint::colAtFd, 0, 0, 0, Tint::white, 0, 0, -1, 1, 0, false};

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
        case Tint::orangeAlpha: return Fade(ORANGE, rF32(a0, a1));
        case Tint::randomCol:
        case Tint::randomYellow: return a1 > 0 ? Fade(fresh, rF32(a0, a1)) : fresh;
    }
    return WHITE;
}

Rectangle shadowed(Rectangle d, float s) { return Rectangle{d.x - s, d.y + s, d.width, d.height}; }

void stepstrip(float &x, int k) {
    if (k >= 0 && static_cast<std::size_t>(k) < anm.size()) animfwd(x, anm[static_cast<std::size_t>(k)]);
}

// Shadow, body and glow, all turned by ro about the centre of rec.
void drawstandard(const xweap &p, const Look &l) {
    const Rectangle d = drec(p.rec);
    const Vector2 o = orgn(p.rec);
    Color fresh = WHITE;
    if (l.body == Tint::randomCol) fresh = ranCol();
    if (l.body == Tint::randomYellow) fresh = ranYellow();
    DrawTexturePro(imgs, p.img, shadowed(d, l.shadow), o, p.ro, shcol());
    DrawTexturePro(imgs, p.img, d, o, p.ro, tintof(l.body, l.a0, l.a1, p, fresh));
    if (l.glowJ > 0) DrawTexturePro(imgs, p.img, brec(d, l.glowJ), o, p.ro, tintof(l.glow, l.g0, l.g1, p, fresh));
}

// The chicken and the bees show the shared strip their item steps, unturned.
void drawcritter(const xweap &p, int rightStrip, int leftStrip, float s) {
    const int k = p.direc ? rightStrip : leftStrip;
    if (k < 0 || static_cast<std::size_t>(k) >= anm.size()) return;
    const Rectangle src = anm[static_cast<std::size_t>(k)].rec;
    DrawTexturePro(imgs, src, shrec(p.rec, s), Vector2{0, 0}, 0, shcol());
    DrawTexturePro(imgs, src, p.rec, Vector2{0, 0}, 0, WHITE);
}

void windowcleanerglows(const xweap &p) {
    const Rectangle d = drec(p.rec);
    const Vector2 o = orgn(p.rec);
    DrawTexturePro(imgs, p.img, brec(d, 10), o, p.ro, Fade(p.col, rF32(0.5f, 0.7f)));
    DrawTexturePro(imgs, p.img, brec(d, 20), o, p.ro, Fade(p.col, rF32(0.2f, 0.5f)));
}

// Where a firework's trail goes: one width behind it, by its flight angle.
Vector2 fireworktrail(float ro, float w) {
    struct Row {
        float ro, dx, dy;
    };
    static constexpr Row rows[] = {{45, -1, 0},  {-135, 1, 0}, {135, 0, -1}, {-45, 0, 1},
                                   {90, -1, -1}, {180, 1, -1}, {270, 1, 1},  {0, -1, 1}};
    for (const Row &r : rows)
        if (ro == r.ro) return Vector2{r.dx * w, r.dy * w};
    return Vector2{0, 0};
}

void drawtrail(xweap &p, float turn) {
    DrawTexturePro(imgs, p.rec2, drec(p.rec3), orgn(p.rec3), p.ro - turn, WHITE);
    stepstrip(p.rec2.x, 201);
}

// The chicken and the bees live as long as the item that made them, on screen or off.
bool itemrunout(const xweap &p) {
    return (p.nm == "chickenProj" && eggsT == 0) || (p.nm == "beeProj" && honeycombT == 0);
}

}  // namespace

void drawHeroShots() {
    if (projPL.empty()) return;
    upprojPL();
    for (std::size_t i = 0; i < projPL.size(); i++) {
        xweap &p = projPL[i];
        if (p.off) continue;
        if (!CheckCollisionRecs(p.rec, drawRec)) {
            if (itemrunout(p)) p.off = true;
            continue;
        }
        if (p.nm == "chickenProj" || p.nm == "beeProj") {
            if (p.nm == "chickenProj") drawcritter(p, 103, 102, 5);
            else drawcritter(p, 101, 100, 12);
            if (itemrunout(p)) p.off = true;
            continue;
        }
        const Look &l = lookof(p.nm);
        drawstandard(p, l);
        if (l.strip >= 0 && frames % l.every == 0) stepstrip(p.img.x, l.strip);
        if (l.turnRospd) p.ro += p.rospd;
        else p.ro += l.turn;
        if (&l != &defaultLook) continue;
        if (p.nm == "window cleaner") {
            windowcleanerglows(p);
        } else if (p.nm == "firework") {
            const Vector2 back = fireworktrail(p.ro, p.rec.width);
            p.rec3 = Rectangle{p.rec.x + back.x, p.rec.y + back.y, p.rec.width, p.rec.height};
            drawtrail(p, 225);
        } else if (p.nm == "rocket") {
            drawtrail(p, 270);
        }
    }
}

}  // namespace game
