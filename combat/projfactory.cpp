// The projectile factory: one attack of the hero turned into his weapon's shots, with the
// mirror and twin copies, the firing specials and the weapon's sound.
#include "shell/game.h"

namespace game {

namespace {

enum class Group { single, carrots, fork, guitar, mustard };
enum class Pic { weapon, etcPic, anmPic, splatPic };
enum class Turn { weapon, angleMinus90, anglePlus45, guitar };
enum class CopyTurn { none, pointed, flipped };  // how a mirror or twin copy turns its picture

struct WeapRow {
    const char *nm;
    Group group;
    float grow;      // pixels added on every side of the body
    Pic pic;
    int picNum;      // etc or anm index of the picture
    Turn turn;
    CopyTurn copyTurn;
    std::int64_t bounceBonus;
    std::int64_t sound;  // audfx index
};

constexpr WeapRow weapRows[] = {
    {"kitchen knife", Group::single, 0, Pic::weapon, 0, Turn::weapon, CopyTurn::none, 0, 0},
    {"bunch of carrots", Group::carrots, 2, Pic::etcPic, 155, Turn::angleMinus90, CopyTurn::flipped, 0, 20},
    {"window cleaner", Group::single, 0, Pic::anmPic, 177, Turn::weapon, CopyTurn::none, 0, 21},
    {"rubber duck", Group::single, 4, Pic::weapon, 0, Turn::weapon, CopyTurn::none, 3, 22},
    {"frying pan", Group::single, 10, Pic::weapon, 0, Turn::weapon, CopyTurn::none, 0, 23},
    {"rolling pin", Group::single, 4, Pic::weapon, 0, Turn::weapon, CopyTurn::none, 0, 24},
    {"mustard", Group::mustard, 4, Pic::splatPic, 0, Turn::weapon, CopyTurn::flipped, 0, 25},
    {"mint ice cream", Group::single, 4, Pic::weapon, 0, Turn::weapon, CopyTurn::none, 0, 26},
    {"lighter", Group::single, 4, Pic::weapon, 0, Turn::weapon, CopyTurn::none, 0, 27},
    {"magnifying glass", Group::single, 0, Pic::weapon, 0, Turn::weapon, CopyTurn::none, 0, 28},
    {"raspberry", Group::single, 0, Pic::weapon, 0, Turn::weapon, CopyTurn::none, 4, 29},
    {"pineapple", Group::single, 4, Pic::etcPic, 169, Turn::weapon, CopyTurn::none, 3, 31},
    {"fork", Group::fork, 4, Pic::weapon, 0, Turn::anglePlus45, CopyTurn::pointed, 0, 32},
    {"chilli", Group::single, 4, Pic::weapon, 0, Turn::weapon, CopyTurn::none, 0, 33},
    {"emoji", Group::single, 0, Pic::weapon, 0, Turn::weapon, CopyTurn::none, 3, 34},
    {"french fries", Group::single, 0, Pic::etcPic, 178, Turn::angleMinus90, CopyTurn::pointed, 0, 35},
    {"hot soup", Group::single, 4, Pic::weapon, 0, Turn::weapon, CopyTurn::none, 0, 36},
    {"guitar", Group::guitar, 2, Pic::etcPic, 175, Turn::guitar, CopyTurn::none, 0, 37},
    {"drawing pin", Group::single, 0, Pic::weapon, 0, Turn::anglePlus45, CopyTurn::pointed, 0, 38},
};

const WeapRow *findrow(const std::string &nm) {
    for (const WeapRow &r : weapRows)
        if (nm == r.nm) return &r;
    return nullptr;
}

// Aiming at a point splits the speed by axis: the longer axis gets the full speed, the other
// its share. A point on the origin itself has no direction: the shot takes the hero's facing.
Vector2 aimsplit(Vector2 from, Vector2 to, float spd) {
    const float dx = absdiff(from.x, to.x), dy = absdiff(from.y, to.y);
    if (dx == 0 && dy == 0) return Vector2{pl.direc ? -spd : spd, 0};
    Vector2 d{};
    if (dx > dy) {
        d.x = spd;
        d.y = dy / (dx / spd);
    } else {
        d.y = spd;
        d.x = dx / (dy / spd);
    }
    if (from.x > to.x) d.x = -d.x;
    if (from.y > to.y) d.y = -d.y;
    return d;
}

// The angle from the origin to a point, the facing's angle for the origin itself.
float aimangle(Vector2 from, Vector2 to) {
    if (from.x == to.x && from.y == to.y) return pl.direc ? 180.0f : 0.0f;
    return angl2points(from, to);
}

Rectangle centred(Rectangle r, Vector2 c) { return Rectangle{c.x - r.width / 2, c.y - r.height / 2, r.width, r.height}; }

Rectangle randomsplat() {
    if (splat.empty()) return Rectangle{};
    return splat[static_cast<std::size_t>(rInt(0, static_cast<std::int64_t>(splat.size())))];
}

xweap mirrored(xweap p, const WeapRow &row) {
    p.dirX = -p.dirX;
    p.rec.x += pl.direc ? pl.rec.width : -pl.rec.width;
    if (row.copyTurn == CopyTurn::pointed) p.ro = mirrorAngl(p.ro) + 90;
    else if (row.copyTurn == CopyTurn::flipped) p.ro = -p.ro;
    return p;
}

xweap twinned(xweap p, const WeapRow &row) {
    p.dirX = -p.dirX;
    p.dirY = -p.dirY;
    if (row.copyTurn != CopyTurn::none) p.ro += 180;
    return p;
}

// The fork's prong group: the prong, then one W/2 across the flight to one side and one W
// across to the other. Returns the last prong appended.
xweap forkgroup(xweap p) {
    projPL.push_back(p);
    const float w = p.rec.width;
    const bool acrossX = getabs(p.dirY) > getabs(p.dirX);
    for (float shift : {-w / 2, w}) {
        if (acrossX) p.rec.x += shift;
        else p.rec.y += shift;
        projPL.push_back(p);
    }
    return p;
}

// The guitar's line of four notes, each four steps ahead of the one before.
void guitargroup(xweap p) {
    projPL.push_back(p);
    for (int k = 0; k < 3; k++) {
        p.rec.x += 4 * p.dirX;
        p.rec.y += 4 * p.dirY;
        projPL.push_back(p);
    }
}

// The mirror and twin copies of one shot (or of a whole group, built from its first shot).
void copies(const xweap &s, const WeapRow &row) {
    if (!mirror && !twin) return;
    if (row.group == Group::fork) {
        if (mirror && twin) {
            const xweap last = forkgroup(mirrored(s, row));
            forkgroup(twinned(last, row));
            forkgroup(twinned(s, row));
        } else {
            forkgroup(mirror ? mirrored(s, row) : twinned(s, row));
        }
        return;
    }
    if (row.group == Group::guitar) {
        if (mirror) guitargroup(mirrored(s, row));
        if (mirror && twin) guitargroup(twinned(mirrored(s, row), row));
        if (twin) guitargroup(twinned(s, row));
        return;
    }
    if (mirror) projPL.push_back(mirrored(s, row));
    if (mirror && twin) projPL.push_back(twinned(mirrored(s, row), row));
    if (twin) projPL.push_back(twinned(s, row));
}

void setflags(xweap &p, const xweap &w) {
    struct Flag {
        std::int64_t code;
        bool xweap::*flag;
    };
    static constexpr Flag flags[] = {
        {specfireworks, &xweap::firework}, {specturret, &xweap::turret},     {specbomb, &xweap::bomb},
        {specpotion, &xweap::potion},      {specdoublexp, &xweap::xp},       {specringoffire, &xweap::ringoffire},
        {specsludgegeyser, &xweap::sludgegeyser},
    };
    for (const Flag &f : flags)
        if (w.spec1 == f.code || w.spec2 == f.code) p.*f.flag = true;
    // One roll for the attack, whichever code or both codes carry it.
    if ((w.spec1 == speclightning || w.spec2 == speclightning) && rInt(1, 7) > 4) p.lightning = true;
}

void firespecials(std::int64_t num, const xweap &w) {
    const std::int64_t codes[2] = {w.spec1, w.spec2};
    for (std::int64_t k = 0; k < 2; k++) {
        if (codes[k] == specarrows && rInt(1, 13) > 9) makeplProjSpecial(num, k + 1);
        else if (codes[k] == specrocket && rInt(1, 13) > 10) makeplProjSpecial(num, k + 1);
    }
}

}  // namespace

void makeplproj(std::int64_t num) {
    const xweap w = num == 1 ? pl.wp1 : pl.wp2;
    const WeapRow *found = findrow(w.nm);
    if (found == nullptr) return;  // an empty slot or a name that fires nothing
    const WeapRow &row = *found;

    xweap p = w;
    setflags(p, w);
    const Vector2 d = aimsplit(atkCNT, atkV2, p.spd);
    p.dirX = d.x;
    p.dirY = d.y;
    p.rec = centred(w.rec, atkCNT);
    p.crec = p.rec;
    p.bounce = w.bounce + basketballnum + row.bounceBonus;
    p.rec = Rectangle{p.rec.x - row.grow, p.rec.y - row.grow, p.rec.width + 2 * row.grow, p.rec.height + 2 * row.grow};

    if (row.pic == Pic::etcPic && row.picNum < static_cast<int>(etc.size())) p.img = etc[row.picNum];
    if (row.pic == Pic::anmPic && row.picNum < static_cast<int>(anm.size())) p.img = anm[row.picNum].rec;
    if (row.pic == Pic::splatPic) p.img = randomsplat();

    const float angle = aimangle(atkCNT, atkV2);
    switch (row.turn) {
        case Turn::angleMinus90: p.ro = angle - 90; break;
        case Turn::anglePlus45: p.ro = angle + 45; break;
        case Turn::guitar: p.ro = pl.direc ? angle + 180 : angle; break;
        case Turn::weapon: break;
    }

    switch (row.group) {
        case Group::single:
            projPL.push_back(p);
            copies(p, row);
            break;
        case Group::fork: {
            projPL.push_back(p);
            copies(p, row);
            const bool acrossX = getabs(p.dirY) > getabs(p.dirX);
            xweap prong = p;
            for (float shift : {-p.rec.width / 2, p.rec.width}) {
                if (acrossX) prong.rec.x += shift;
                else prong.rec.y += shift;
                projPL.push_back(prong);
            }
            break;
        }
        case Group::guitar: {
            projPL.push_back(p);
            copies(p, row);
            xweap note = p;
            for (int k = 0; k < 3; k++) {
                note.rec.x += 4 * note.dirX;
                note.rec.y += 4 * note.dirY;
                projPL.push_back(note);
            }
            break;
        }
        case Group::mustard: {
            projPL.push_back(p);
            copies(p, row);
            for (int k = 0; k < 2; k++) {
                xweap blob = p;
                const float a = rF32(-4, 4);
                blob.rec = Rectangle{blob.rec.x - a, blob.rec.y - a, blob.rec.width + 2 * a, blob.rec.height + 2 * a};
                blob.dirX += rF32(-2, 2);
                blob.dirY += rF32(-2, 2);
                blob.img = randomsplat();
                projPL.push_back(blob);
                copies(blob, row);
            }
            break;
        }
        case Group::carrots: {
            projPL.push_back(p);
            copies(p, row);
            for (float sign : {1.0f, -1.0f}) {
                xweap carrot = p;
                const float u = rF32(20, 41);
                const float v = rF32(20, 41);
                const Vector2 target{atkV2.x + sign * u, atkV2.y + sign * v};
                const Vector2 dd = aimsplit(atkCNT, target, carrot.spd);
                carrot.dirX = dd.x;
                carrot.dirY = dd.y;
                carrot.ro = aimangle(atkCNT, target) - 90;
                carrot.rec = centred(carrot.rec, atkCNT);
                projPL.push_back(carrot);
                copies(carrot, row);
            }
            break;
        }
    }

    firespecials(num, w);
    playfx(row.sound);
}

}  // namespace game
