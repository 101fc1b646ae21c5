// What an enemy leaves behind when it dies, whoever killed it: one enemy fewer to clear, the
// artifacts' kill bonuses, the kind's own parting shot, a splatter of droplets in its colour and
// a death sound. The killer gives the xp and retires the enemy.
#include <string_view>

#include "shell/game.h"

namespace game {

std::int64_t frisbeecount = 0;
std::int64_t purpleraincount = 0;
std::int64_t teslacount = 0;

namespace {

Rectangle square(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }
Rectangle grown(Rectangle r, float by) { return Rectangle{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
Rectangle centredon(Rectangle r, Vector2 c) { return Rectangle{c.x - r.width / 2, c.y - r.height / 2, r.width, r.height}; }

// A chance of n sixths or twelfths: never when n is 0, always from 6 (or 12) up.
bool sixths(std::int64_t n) { return n > 0 && roll6() <= n; }
bool twelfths(std::int64_t n) { return n > 0 && roll12() <= n; }

// Counts one death towards an artifact's effect; true on the death that sets it off.
bool counts(bool owned, std::int64_t &count, std::int64_t firesAt) {
    if (!owned) return false;
    if (count == firesAt) {
        count = 0;
        return true;
    }
    count += 1;
    return false;
}

void mugging(Vector2 at) {
    if (!sixths(mugnum) || itmlist.size() <= 43) return;
    xitm scrap = itmlist[43];
    scrap.rec = centredon(scrap.rec, at);
    curLevel()->itm.push_back(scrap);
}

void disc() {
    frisbeeT = 10 * fps;
    xfx f{};
    f.nm = "frisbee";
    f.rec = grown(pl.rec, b);
    f.crec = grown(f.rec, -f.rec.width / 8);
    f.spd = 5;
    for (int k = 0; k < 100; k++) {
        f.dirX = rF32(-5, 5);
        f.dirY = rF32(-5, 5);
        if (getabs(f.dirX) > 2 || getabs(f.dirY) > 2) break;
    }
    f.cnt = makecnt(f.rec);
    f.img = firstframe(93);
    fx.push_back(f);
}

void rain() {
    purplerainT = fps;
    xfx f{};
    f.nm = "purplerain";
    for (int k = 0; k < 100 && f.recs2.size() < 20; k++) {
        const Vector2 q{pl.cnt.x + rF32(-b5, b5), pl.cnt.y + rF32(-b5, b5)};
        if (checkV2inRooms(q)) f.recs2.push_back(square(q, b2));
    }
    f.img = firstframe(92);
    fx.push_back(f);
}

void teslafield() {
    teslaT = fps;
    xfx f{};
    f.nm = "tesla";
    f.rec = grown(pl.rec, b5);
    f.img = firstframe(91);
    fx.push_back(f);
}

// ---- the kinds' own parting shots ----

struct SpikeDir {
    float ro, dx, dy;  // in units of the spike's speed
};
constexpr SpikeDir kSpikes[8] = {{90, 1, 0},  {270, -1, 0}, {0, 0, -1},    {180, 0, 1},
                                 {45, 1, -1}, {135, 1, 1},  {-45, -1, -1}, {-135, -1, 1}};

void spikes(Vector2 at, const char *nm, Color col, int n) {
    for (int k = 0; k < n; k++) {
        xweap s{};
        s.nm = nm;
        s.dmg = 1;
        s.img = etcrec(30);
        s.rec = s.crec = square(at, be3);
        s.fd = 1;
        s.col = col;
        s.spd = b / 8;
        s.ro = kSpikes[k].ro;
        s.dirX = kSpikes[k].dx * s.spd;
        s.dirY = kSpikes[k].dy * s.spd;
        projEn.push_back(s);
    }
}

void balloonpop(Vector2 at) {
    playfx(94);
    xfx f{};
    f.nm = "balloonexplode";
    f.T = fps / 4;
    f.img = firstframe(57);
    f.rec = square(at, b8);
    fx.push_back(f);
}

// A burning patch standing on p; every patch remembers where the bomb died.
xenm firepatch(Vector2 p, Vector2 died) {
    xenm e{};
    e.nm = "fire";
    e.stat = true;
    e.nodmg = true;
    e.hp = e.hpmax = 100;
    e.img = firstframe(55);
    e.rec = Rectangle{p.x - b, p.y - b2, b2, b2};
    e.crec = Rectangle{e.rec.x + b2 / 3, e.rec.y + b, b2 / 3, b};
    e.cnt = died;
    return e;
}

// One patch where the bomb died, then up to 4-7 more around it on free floor. A level without
// a chest has nothing to keep clear (the chest query answers "free" there).
void firepatches(Vector2 at) {
    playfx(104);
    curLevel()->enm.push_back(firepatch(at, at));
    const std::int64_t more = rInt(4, 8);
    std::int64_t placed = 0;
    for (int k = 0; k < 100 && placed < more; k++) {
        const Vector2 p{at.x + rF32(-b3, b3), at.y + rF32(-b3, b3)};
        if (!checkV2Walls(p) || !checkV2inRooms(p) || !checkV2water(p) || !checkV2chest(p)) continue;
        curLevel()->enm.push_back(firepatch(p, at));
        placed += 1;
    }
}

// ---- the splatter ----

enum class Splash : std::uint8_t { red, black, green, grey, blue, orange, pink };
struct SplashKind {
    std::string_view nm;
    Splash col;
};
constexpr SplashKind kSplashes[] = {
    {"bird", Splash::black},        {"blackdot", Splash::black},   {"bush", Splash::green},
    {"greenpig", Splash::green},    {"crocodile", Splash::green},  {"greenplant", Splash::green},
    {"ghost", Splash::grey},        {"skeleton", Splash::grey},    {"robot", Splash::blue},
    {"bluespike", Splash::blue},    {"carrot", Splash::orange},    {"orange", Splash::orange},
    {"redbomb", Splash::orange},    {"flamehead", Splash::orange}, {"pinkcart", Splash::pink},
};

Splash splashof(const std::string &nm) {
    for (const SplashKind &k : kSplashes)
        if (k.nm == nm) return k.col;
    return Splash::red;
}

Color droplet(Splash s) {
    switch (s) {
        case Splash::black: return BLACK;
        case Splash::green: return ranGreen();
        case Splash::grey: return ranGrey();
        case Splash::blue: return ranBlue();
        case Splash::orange: return ranOrange();
        case Splash::pink: return ranPink();
        case Splash::red: break;
    }
    return ranRed();
}

void splatter(Vector2 at, const std::string &nm) {
    const Splash s = splashof(nm);
    xfx f{};
    f.nm = "enm";
    f.T = fps;
    const std::int64_t n = rInt(40, 55);
    for (std::int64_t k = 0; k < n; k++) {
        xcirc c{};
        c.cnt = at;
        c.rad = rF32(b / 8, b / 2);
        c.col = droplet(s);
        c.fd = rF32(0.5f, 0.8f);
        c.spd = b / 2;
        for (int t = 0; t < 100; t++) {
            c.dirX = rF32(-c.spd, c.spd);
            c.dirY = rF32(-c.spd, c.spd);
            if (getabs(c.dirX) > 0.5f && getabs(c.dirY) > 0.5f) break;
        }
        f.circs.push_back(c);
    }
    fx.push_back(f);
}

void gascan(Vector2 at) {
    if (!sixths(gascannum)) return;
    xfx f{};
    f.nm = "gascanExplode";
    f.rec = square(at, b7);
    f.img = firstframe(57);
    fx.push_back(f);
}

}  // namespace

void makeEnDeathFx(std::int64_t enNum) {
    x1scr *lev = curLevel();
    if (lev == nullptr || enNum < 0 || static_cast<std::size_t>(enNum) >= lev->enm.size()) return;
    // Copies: the steps below append to the same enemy list.
    const Vector2 at = lev->enm[static_cast<std::size_t>(enNum)].cnt;
    const std::string nm = lev->enm[static_cast<std::size_t>(enNum)].nm;

    // Burning patches were never counted among the enemies left, so their end changes nothing.
    if (nm != "fire") lev->enNum -= 1;
    mugging(at);
    if (counts(frisbee, frisbeecount, 6)) disc();
    if (counts(purplerain, purpleraincount, 3)) rain();
    if (counts(tesla, teslacount, 4)) teslafield();
    if (deathbottlenum > 0) pl.xp += 3 * deathbottlenum;
    if (twelfths(garlicnum) && pl.hp < pl.hpmax) {
        pl.hp += 1;
        admsg("garlic +1 hp", GREEN);
    }

    if (nm == "redeye") spikes(at, "redspikeproj", ranRed(), 8);
    else if (nm == "bluespike") spikes(at, "bluespikeproj", SKYBLUE, 4);
    else if (nm == "balloon") balloonpop(at);
    else if (nm == "redbomb") firepatches(at);

    if (nm != "balloon") splatter(at, nm);
    gascan(at);
    playfx(pickfxEnemyDeath());
}

void enmleaves(std::int64_t enNum) {
    x1scr *lev = curLevel();
    if (lev == nullptr || enNum < 0 || static_cast<std::size_t>(enNum) >= lev->enm.size()) return;
    xenm &e = lev->enm[static_cast<std::size_t>(enNum)];
    if (e.off) return;  // counted out already
    e.off = true;
    if (lev->enNum > 0) lev->enNum -= 1;
}

}  // namespace game
