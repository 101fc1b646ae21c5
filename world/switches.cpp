// Floor switches and rocks. A switch at rest clicks down under the hero and acts by its kind:
// darts, ghosts, black dots, a timed boon, a teleporter crystal or a stack of ore. Kinds 1 to 4
// come back up after their countdown; the crystal and ore switches stay down for good.
#include <array>

#include "shell/game.h"
#include "world/devices.h"

namespace game {

namespace {

constexpr Vector2 kNoOrigin{0, 0};

// Switch kinds, the values of a switch tile's numType.
constexpr std::int64_t switchdarts = 1, switchghosts = 2, switchblackdots = 3, switchboon = 4, switchcrystal = 5,
                       switchore = 6;

constexpr std::size_t kGhost = 3, kBlackdot = 10;  // enemy catalogue entries
constexpr std::size_t kCrystalItem = 104;           // "teleporter crystal"
constexpr std::size_t kOreItem = 37;                // ore kinds are entries 38 to 42
constexpr std::size_t kGhostCap = 70;               // enemy records, live or not yet swept
constexpr std::int64_t kBlackdotCap = 50;           // live black dots
constexpr int kBoonTries = 100;

Rectangle stripcell(std::size_t k) { return k < anm.size() ? anm[k].rec : Rectangle{}; }
Rectangle etcsprite(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }
Rectangle grown(Rectangle r, float d) { return Rectangle{r.x - d, r.y - d, r.width + 2 * d, r.height + 2 * d}; }

bool samerec(Rectangle a, Rectangle c) {
    return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height;
}

// The pressed and rest pictures are neighbours in the atlas: 132/133 and 134/135.
void showpressed(xtile &t, bool pressed) {
    for (std::size_t rest : {std::size_t{132}, std::size_t{134}}) {
        const Rectangle from = etcsprite(pressed ? rest : rest + 1);
        if (samerec(t.img, from)) {
            t.img = etcsprite(pressed ? rest + 1 : rest);
            return;
        }
    }
}

// ---- the boons of the boon switch ----
struct Boon {
    std::int32_t *timer;  // null: always free (the teleport to the level centre)
    std::int64_t sound;   // -1: silent
    const char *text;     // null: no message
    std::int32_t length;
};

const std::array<Boon, 8> &boons() {
    static const std::array<Boon, 8> table{{
        {&lollipopT, 90, "mana regeneration", fps * 30},
        {&tvT, 89, "paused", fps * 10},
        {&orangeT, 88, "health regeneration", fps * 30},
        {&steroidsT, 75, "the action hero is back", fps * 30},
        {nullptr, -1, nullptr, fps / 2},
        {&gasT, 16, "burn baby burn", fps * 30},
        {&pistolT, 78, "attack, attack, attack!", fps * 30},
        {&slugT, 16, "run like the wind", fps * 30},
    }};
    return table;
}

void grantboon(std::size_t k) {
    const Boon &bn = boons()[k];
    if (bn.sound >= 0) playfx(bn.sound);
    if (bn.text != nullptr) admsg(bn.text, YELLOW);
    if (bn.timer == nullptr) {
        teleportT = bn.length;
        telCntr = true;
        return;
    }
    *bn.timer = bn.length;
    if (bn.timer == &steroidsT) {
        stats.str2 = stats.str;
        stats.str = 5;
    }
}

void boonswitch(Rectangle plate) {
    for (int tries = 0; tries < kBoonTries; tries++) {
        const std::size_t k = static_cast<std::size_t>(rInt(1, 9) - 1);
        const Boon &bn = boons()[k];
        if (bn.timer != nullptr && *bn.timer != 0) continue;
        grantboon(k);
        xfx f{};
        f.nm = "switchfx";
        f.img = stripcell(180);
        f.rec = grown(plate, b2);
        fx.push_back(std::move(f));
        return;
    }
}

// ---- enemies let loose in the switch's room ----
void placespawn(xenm &e, Rectangle room) {
    e.cnt = findRanCntinRoom(room);
    e.rec.x = e.cnt.x - e.rec.width / 2;
    e.rec.y = e.cnt.y - e.rec.height / 2;
}

void addspawn(xenm e) {
    x1scr *lev = curLevel();
    lev->enm.push_back(std::move(e));
    lev->enNum += 1;
}

void ghosts(Rectangle room) {
    if (curLevel()->enm.size() >= kGhostCap || enmlist.size() <= kGhost) return;
    for (int n = 0; n < 3; n++) {
        playfx(116);
        xenm e = enmlist[kGhost];
        placespawn(e, room);
        e.dirX = rF32(-e.spd, e.spd);
        e.dirY = rF32(-e.spd, e.spd);
        const Rectangle r = e.rec;
        e.crec = Rectangle{r.x + r.width / 8, r.y + r.height / 8, r.width * 3 / 4, r.height * 3 / 4};
        e.carec = grown(r, b3);
        addspawn(std::move(e));
    }
}

void blackdots(Rectangle room) {
    if (blackdotCount >= kBlackdotCap || enmlist.size() <= kBlackdot) return;
    playfx(116);
    for (int n = 0; n < 3; n++) {
        xenm e = enmlist[kBlackdot];
        e.numMax = rInt(4, 11);
        e.atkT = fps;
        placespawn(e, room);
        e.crec = e.rec;
        e.dirX = rF32(-e.spd, e.spd);
        e.dirY = rF32(-e.spd, e.spd);
        addspawn(std::move(e));
    }
}

// ---- an item dropped beside the hero ----
void dropbeside(xitm it) {
    const Vector2 p = pl.cnt;
    const float w = pl.rec.width;
    const std::array<Vector2, 8> spots{{
        {p.x - w, p.y}, {p.x - w, p.y - w}, {p.x, p.y - w}, {p.x + w, p.y - w},
        {p.x + w, p.y}, {p.x + w, p.y + w}, {p.x, p.y + w}, {p.x - w, p.y + w},
    }};
    for (const Vector2 &s : spots) {
        if (!checkV2Walls(s)) continue;
        it.cnt = s;
        it.rec.x = s.x - it.rec.width / 2;
        it.rec.y = s.y - it.rec.height / 2;
        xfx f{};
        f.nm = "summonitem";
        f.img = stripcell(108);
        f.rec = grown(it.rec, b);
        curLevel()->itm.push_back(std::move(it));
        fx.push_back(std::move(f));
        return;
    }
    admsg("nothing... sorry", YELLOW);
}

void act(std::size_t i) {
    const xtile sw = curLevel()->etc[i];
    const x1scr *lev = curLevel();
    const bool hasroom = sw.room >= 0 && static_cast<std::size_t>(sw.room) < lev->recs.size();
    const Rectangle room = hasroom ? lev->recs[static_cast<std::size_t>(sw.room)] : Rectangle{};
    switch (sw.numType) {
        case switchdarts:
            playfx(115);
            makedarts(sw);
            break;
        case switchghosts:
            if (hasroom) ghosts(room);
            break;
        case switchblackdots:
            if (hasroom) blackdots(room);
            break;
        case switchboon: boonswitch(sw.rec); break;
        case switchcrystal:
            playfx(114);
            if (itmlist.size() > kCrystalItem) dropbeside(itmlist[kCrystalItem]);
            break;
        case switchore: {
            playfx(114);
            const std::size_t k = kOreItem + static_cast<std::size_t>(rInt(1, 6));
            if (itmlist.size() <= k) break;
            xitm ore = itmlist[k];
            ore.numof = 10;
            dropbeside(std::move(ore));
            break;
        }
        default: break;
    }
}

}  // namespace

void drawrock(std::size_t i) {
    const xtile &t = curLevel()->etc[i];
    DrawTexturePro(imgs, t.img, shrec(t.rec, 5), kNoOrigin, 0, shcol());
    DrawTexturePro(imgs, t.img, t.rec, kNoOrigin, 0, WHITE);
}

void drawswitch(std::size_t i) {
    {
        const xtile &t = curLevel()->etc[i];
        DrawTexturePro(imgs, t.img, shrec(t.rec, 3), kNoOrigin, 0, shcol());
        DrawTexturePro(imgs, t.img, t.rec, kNoOrigin, 0, WHITE);
    }
    {
        xtile &t = curLevel()->etc[i];
        if (CheckCollisionRecs(pl.crec, t.rec) && !t.onoff) {
            playfx(4);
            t.onoff = true;
            showpressed(t, true);
            act(i);  // may append enemies, items and effects, never object tiles
        }
    }
    xtile &t = curLevel()->etc[i];
    if (!t.onoff) return;
    t.T -= 1;
    if (t.T != 0) return;
    // Only kinds 1 to 4 come back up; the crystal and ore switches stay down for the level.
    if (t.numType >= switchdarts && t.numType <= switchblackdots) t.T = fps * 3;
    else if (t.numType == switchboon) t.T = fps * 30;
    else return;
    showpressed(t, false);
    t.onoff = false;
}

}  // namespace game
