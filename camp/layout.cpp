// The camp's fixed scene: fifteen objects, the border, the ground tiles, the pigeon and the mouse.
#include "shell/game.h"

namespace game {

namespace {

// One row of the table; makebase copies it into base's parallel vectors at the same index, with
// lev the starting level and cost the scrap campclicks asks to unlock.
struct campobject {
    const char *nm;
    bool fromstrip;       // the sprite is the first cell of an anm strip, else an etc sprite
    std::size_t sprite;
    bool unlock;
    std::int64_t cost;
    std::int64_t lev;
    // Starting opacity: unlockedobject adds 0.02 per frame below 1, so 0 fades in over 50 frames.
    float fd;
};

// In drawing order; later objects are drawn over earlier ones.
const campobject campobjects[] = {
    {"tent", false, 33, true, 0, 0, 1},
    {"book of unlock things", false, 180, true, 0, 0, 1},
    {"weapon stand", false, 213, false, 10, 0, 1},
    {"an attractive rocky outcrop", false, 39, true, 0, 0, 1},
    {"store room", false, 40, false, 10, 0, 0},
    {"to the dungeon", false, 41, true, 0, 0, 1},
    {"weapon shed", false, 44, false, 10, 1, 0},
    {"apothecary", false, 45, false, 10, 1, 0},
    {"campfire stone", false, 47, true, 0, 0, 1},
    {"campfire", true, 72, true, 0, 0, 1},
    {"a tree", false, 48, true, 0, 0, 1},
    {"mushroom patch", false, 49, false, 10, 1, 0},
    {"boss key 1", false, 189, false, 0, 0, 1},
    {"boss key 2", false, 189, false, 0, 0, 1},
    {"boss key 3", false, 189, false, 0, 0, 1},
};

// Enlarges r by g on every side, e.g. an 80-wide box grown by 5 becomes 90 wide at x - 5.
Rectangle grown(Rectangle r, float g) { return Rectangle{r.x - g, r.y - g, r.width + 2 * g, r.height + 2 * g}; }

// Out-of-range indexes give an empty rectangle instead of reading past the sheet.
Rectangle etcsprite(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }
Rectangle stripcell(std::size_t k) { return k < anm.size() ? anm[k].rec : Rectangle{}; }

// rec is where the sprite is drawn, crec goes to base.crec, and carec is the area objectpass tests
// against the hero to call campentry.
struct placed {
    Rectangle rec, crec, carec;
};

// Where object i stands, in camp coordinates.
placed place(std::size_t i) {
    // Every position is relative to baseBordRec, so makebase sets the border before calling this.
    const float X = baseBordRec.x, Y = baseBordRec.y, W = baseBordRec.width, H = baseBordRec.height;
    const float wide = asp1610 ? 1.0f : 0.0f;  // the 16:10 shifts apply only on such monitors
    const float keyx = X + W / 2 + 3 * b, keyy = Y + H - 200.0f / 3;
    float x = 0, y = 0;
    placed p{};
    // Captures x and y by reference, so each case sets them before building its box.
    auto box = [&](float w, float h) { return Rectangle{x, y, w, h}; };
    switch (i) {
        case 0:
            x = cnt.x - 80, y = Y;
            // The tent is centred on cnt and only its middle 80 by 80 collides.
            p.rec = box(160, 160), p.crec = Rectangle{x + 40, y + 40, 80, 80}, p.carec = p.crec;
            break;
        case 1:
            x = X + W * 9 / 16, y = Y + H / 4;
            p.rec = box(80, 80), p.crec = p.rec, p.carec = grown(p.rec, b / 4);
            break;
        case 2: {
            x = X + W * 6 / 16, y = Y + H / 4;
            // About 106.7 units square.
            const float s = 320.0f / 3;
            p.rec = box(s, s), p.crec = Rectangle{x + b / 4, y, s - b / 2, s}, p.carec = grown(p.crec, b / 4);
            break;
        }
        case 3:
            x = X + 16 + 80 * wide, y = Y + H - 96;
            p.rec = box(80, 80), p.crec = p.rec, p.carec = p.rec;
            break;
        case 4:
            x = X + 3 * b, y = Y + b / 4 + 30 * wide;
            p.rec = box(240, 240), p.crec = Rectangle{x, y + 60, 240, 160}, p.carec = grown(p.crec, b / 2);
            break;
        case 5:
            x = X + W - 1920.0f / 7 - 40 * wide, y = Y + H - 320;
            p.rec = box(240, 240), p.crec = Rectangle{x + 60, y + 60, 120, 180};
            p.carec = Rectangle{x + 45, y + 60, 150, 180};
            break;
        case 6:
            x = X + W / 12, y = Y + H / 2 - 2 * b + 20 * wide;
            p.rec = box(240, 240), p.crec = Rectangle{x + 60, y + b / 2, 120, 160}, p.carec = grown(p.crec, b / 2);
            break;
        case 7:
            x = X + W * 15 / 20, y = Y + H / 9;
            p.rec = box(240, 240), p.crec = Rectangle{x + 60, y + b / 2, 120, 210}, p.carec = grown(p.crec, b / 4);
            break;
        case 8:
            x = X + W / 3 + b / 4, y = Y + 3 * b - b / 8;
            p.rec = box(3 * b / 2, 3 * b / 2), p.crec = p.rec, p.carec = p.rec;
            break;
        case 9:
            x = X + W / 3 + 2, y = Y + b;
            p.rec = box(2 * b, 2 * b), p.crec = p.rec, p.carec = p.rec;
            break;
        case 10:
            x = X + W * 7 / 12, y = Y + b / 8;
            p.rec = box(5 * b, 5 * b), p.crec = Rectangle{x + 5 * b / 8, y + 5 * b / 8, 15 * b / 4, 15 * b / 4};
            p.carec = p.crec;
            break;
        case 11:
            x = X + W / 3, y = Y + H / 2 + 4 * b;
            p.rec = box(6 * b, 6 * b), p.crec = p.rec, p.carec = grown(p.rec, b / 4);
            break;
        default:  // the three boss keys side by side
            // Indexes 12, 13 and 14 sit 60 apart, leaving a gap of 10 between the 50-wide keys.
            x = keyx + 60.0f * static_cast<float>(i - 12), y = keyy;
            p.rec = box(50, 50), p.crec = p.rec, p.carec = p.rec;
            break;
    }
    return p;
}

}  // namespace

void makebase() {
    // The patch restarts empty, needing 12 grown levels to ripen.
    mushroomTimerMax = 12;
    mushroomTimer = 0;
    base = xbas{};
    baseBG.clear();

    xenm &m = base.mouse;
    // A coin flip picks strip 182 or 183 for the mouse; movemouse steps the same one.
    m.onoff = flipcoin();
    m.img = stripcell(m.onoff ? 183 : 182);
    const float ms = 5 * b / 8;
    m.rec = Rectangle{cnt.x - ms / 2, cnt.y - ms / 2, ms, ms};
    m.crec = m.rec;
    m.spd = 2;
    m.dirX = -rF32(-2, 2);
    m.dirY = -rF32(-2, 2);

    // 1280 by 720 centred on cnt; place reads it, so it must come before the object loop.
    baseBordRec = Rectangle{cnt.x - 640, cnt.y - 360, 1280, 720};

    // One entry per table row in each parallel vector; campobj finds an index by name.
    for (std::size_t i = 0; i < std::size(campobjects); i++) {
        const campobject &o = campobjects[i];
        const placed p = place(i);
        base.img.push_back(o.fromstrip ? stripcell(o.sprite) : etcsprite(o.sprite));
        base.rec.push_back(p.rec);
        base.crec.push_back(p.crec);
        base.carec.push_back(p.carec);
        base.nm.push_back(o.nm);
        base.unlock.push_back(o.unlock);
        base.cost.push_back(o.cost);
        base.lev.push_back(o.lev);
        base.fd.push_back(o.fd);
    }

    base.pigeon.img = stripcell(73);
    base.pigeon.dirX = 4;
    // The pigeon starts inside the top-left corner, flying right 4 per frame.
    base.pigeon.rec = Rectangle{baseBordRec.x + 4, baseBordRec.y + 4, b, b};
    base.pigeonT = 0;
    base.pigeonoff = false;

    const float X = baseBordRec.x, Y = baseBordRec.y, W = baseBordRec.width, H = baseBordRec.height;
    float x = X, y = Y;
    // Tiles of side 2b are laid row by row; a row wraps once the next tile would start at or past
    // the right edge, so the last tile of a row and the last row may overhang the border.
    while (y < Y + H) {
        xbgi t{};
        t.img = etcsprite(34);
        // Now and then the plain sprite 34 is swapped for one picked by rInt(35, 39).
        if (rInt(0, 6) == 5) t.img = etcsprite(static_cast<std::size_t>(rInt(35, 39)));
        t.rec = Rectangle{x, y, 2 * b, 2 * b};
        baseBG.push_back(t);
        if (x + 2 * b >= X + W) {
            x = X;
            y += 2 * b;
        } else {
            x += 2 * b;
        }
    }
}

// The index of the camp object named nm, or -1.
std::int64_t campobj(const std::string &nm) {
    // Returns the first match; the table's names are all distinct.
    for (std::size_t i = 0; i < base.nm.size(); i++)
        if (base.nm[i] == nm) return static_cast<std::int64_t>(i);
    return -1;
}

}  // namespace game
