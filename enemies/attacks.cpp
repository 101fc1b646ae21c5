// The attacks of the ordinary enemy kinds: volleys on the frame counter and attack countdowns.
#include <string_view>

#include "shell/game.h"

namespace game {

namespace {

// How a kind's shot looks and flies when it leaves the enemy.
struct ShotKind {
    std::string_view nm;
    float side;
    float spd;        // 0 with aimed false: a patch at the enemy's feet, or a fixed volley
    bool aimed;       // velocity towards the hero at spd
    bool ground;      // lies under the other things and does not move
    std::int64_t bounce;
    float rospd;
    std::int64_t dmg;
    int strip;        // first frame of this anm strip, or -1
    int sprite;       // etc sprite when strip is -1
    float fd;
};

constexpr ShotKind kShots[] = {
    {"bushProj", b, 4, true, false, 2, 5, 1, 173, -1, 1},
    {"greenpigProj", be3, 4, false, false, 1, 0, 1, 132, -1, 1},
    {"birdProj", b / 2, 4, true, false, 2, 5, 1, -1, 152, 1},
    {"redblobbull", b / 2, b / 20, true, false, 0, 8, 1, 71, -1, 1},
    {"bonebull", b / 2, b / 20, true, false, 3, 8, 1, -1, 31, 1},
    {"greenplantbull", be5, b / 20, true, false, 0, 0, 1, 61, -1, 1},
    {"pinkcartbull", b, b / 12, true, false, 0, 0, 1, 60, -1, 0.7f},
    {"redantbull", be3, b / 24, true, false, 0, 0, 1, 56, -1, 1},
    {"reddevilFlame", b, 0, false, true, 0, 0, 0, 169, -1, 1},
    {"yellowdinobull", b2, 0, false, true, 0, 0, 1, 62, -1, 1},
};

const ShotKind *shotkind(std::string_view nm) {
    for (const ShotKind &k : kShots)
        if (k.nm == nm) return &k;
    return nullptr;
}

Rectangle picture(const ShotKind &k) {
    if (k.strip >= 0) {
        if (static_cast<std::size_t>(k.strip) < anm.size()) return anm[static_cast<std::size_t>(k.strip)].rec;
    } else if (k.sprite >= 0 && static_cast<std::size_t>(k.sprite) < etc.size()) {
        return etc[static_cast<std::size_t>(k.sprite)];
    }
    return Rectangle{};
}

// One shot of the kind from an enemy centred on c, appended to projEn.
void fire(std::string_view nm, Vector2 c, Vector2 dir = Vector2{0, 0}) {
    const ShotKind *k = shotkind(nm);
    if (k == nullptr) return;
    xweap s{};
    s.nm = std::string(k->nm);
    s.img = picture(*k);
    s.rec = Rectangle{c.x - k->side / 2, c.y - k->side / 2, k->side, k->side};
    s.crec = s.rec;
    if (k->ground) s.crec = Rectangle{s.rec.x, c.y, s.rec.width, s.rec.height / 2};
    s.col = WHITE;
    s.fd = k->fd;
    s.spd = k->spd;
    if (k->aimed) {
        const Vector2 v = findSpdXY(c, pl.cnt, k->spd);
        s.dirX = v.x;
        s.dirY = v.y;
    } else {
        s.dirX = dir.x;
        s.dirY = dir.y;
    }
    s.dmg = k->dmg;
    s.bounce = k->bounce;
    s.rospd = k->rospd;
    s.below = k->ground;
    // The homing kind keeps its launch point: it steers along the line from there to the hero.
    if (s.nm == "pinkcartbull") s.cnt = makecnt(s.rec);
    projEn.push_back(std::move(s));
}

// Four shots along the axes or along the diagonals, never mixed.
void greenpigvolley(Vector2 c) {
    static constexpr Vector2 kAxes[4] = {{4, 0}, {-4, 0}, {0, 4}, {0, -4}};
    static constexpr Vector2 kDiagonals[4] = {{4, 4}, {4, -4}, {-4, 4}, {-4, -4}};
    const Vector2 *dirs = flipcoin() ? kAxes : kDiagonals;
    for (int i = 0; i < 4; i++) fire("greenpigProj", c, dirs[i]);
}

// A blackdot's copy of itself, when the cap and its own count allow. True when it copied.
bool copyblackdot(std::size_t e) {
    x1scr *lev = curLevel();
    if (lev->enm[e].numMax < 1 || blackdotCount >= 50 || enmlist.size() <= 10) return false;
    lev->enm[e].numMax -= 1;
    xenm c = enmlist[10];
    if (roll6() == 6) {
        c.numMax = rInt(2, 5);
        c.atkT = 2 * fps;
    }
    c.cnt = lev->enm[e].cnt;
    c.rec.x = c.cnt.x - c.rec.width / 2;
    c.rec.y = c.cnt.y - c.rec.height / 2;
    c.crec = c.rec;
    c.dirX = rF32(-c.spd, c.spd);
    c.dirY = rF32(-c.spd, c.spd);
    lev->enm.push_back(std::move(c));
    lev->enNum += 1;
    return true;
}

// What a kind does when its countdown reaches 1 and what it re-arms the countdown to; 0 leaves
// it to fall to 0 for good.
enum class Act : std::uint8_t { flip, light, shoot, feet, copy };

struct AttackKind {
    std::string_view nm;
    Act act;
    std::string_view shot;
    std::int32_t rearm;  // -1: one or two seconds, drawn at each shot
};

constexpr AttackKind kAttacks[] = {
    {"jersey", Act::flip, "", 2 * fps},
    {"reddevil", Act::feet, "reddevilFlame", fps / 2},
    {"greenpig", Act::flip, "", 2 * fps},
    {"robot", Act::light, "", 0},
    {"redblob", Act::shoot, "redblobbull", 2 * fps},
    {"skeleton", Act::shoot, "bonebull", 2 * fps},
    {"blackdot", Act::copy, "", 2 * fps},
    {"yellowdino", Act::feet, "yellowdinobull", fps},
    {"greenplant", Act::shoot, "greenplantbull", fps / 4},
    {"pinkcart", Act::shoot, "pinkcartbull", -1},
    {"redantenna", Act::shoot, "redantbull", fps},
};

}  // namespace

void enmvolleys(std::size_t e) {
    if (frames % 30 != 0) return;
    x1scr *lev = curLevel();
    if (lev == nullptr || e >= lev->enm.size()) return;
    const xenm &en = lev->enm[e];
    const Vector2 c = en.cnt;
    if (en.nm == "bush" && !en.idl) fire("bushProj", c);
    else if (en.nm == "greenpig" && en.onoff) greenpigvolley(c);
    else if (en.nm == "bird" && en.follow) fire("birdProj", c);
}

void enmattack(std::size_t e) {
    x1scr *lev = curLevel();
    if (lev == nullptr || e >= lev->enm.size()) return;
    xenm &en = lev->enm[e];
    if (en.atkT <= 0) return;
    en.atkT -= 1;
    if (en.atkT != 1 || en.stunT != 0) return;

    const AttackKind *k = nullptr;
    for (const AttackKind &a : kAttacks)
        if (a.nm == en.nm) k = &a;
    if (k == nullptr) return;

    std::int32_t rearm = k->rearm;
    switch (k->act) {
        case Act::flip: en.onoff = !en.onoff; break;
        case Act::light: en.onoff = true; break;
        case Act::shoot:
        case Act::feet: fire(k->shot, en.cnt); break;
        case Act::copy:
            // The copy is appended to the list: en is not used past this point.
            if (!copyblackdot(e)) rearm = 0;
            break;
    }
    if (rearm < 0) rearm = rI32(1, 3) * fps;
    if (rearm > 0) curLevel()->enm[e].atkT = rearm;
}

}  // namespace game
