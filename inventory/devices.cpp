// The periodic devices of the artifacts, the boss items and the fart gas. The timer pass fires
// each on its timer's end step (the knives and the sludge on every third second of the frame
// counter); a device reloads its own timer. What they leave behind is moved, drawn and applied by
// the world pass and the hero's projectile update, by name.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "inventory/devices.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr std::int64_t maxclouds = 10;  // a gas mask adds no cloud while more float about
constexpr std::int64_t maxknives = 8;

Rectangle square(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }
Rectangle grown(Rectangle r, float by) { return Rectangle{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
// The middle half of a rectangle.
Rectangle middlehalf(Rectangle r) {
    return Rectangle{r.x + r.width / 4, r.y + r.height / 4, r.width / 2, r.height / 2};
}
// Moved in by an eighth and shortened by a quarter on each axis.
Rectangle inner(Rectangle r) {
    return Rectangle{r.x + r.width / 8, r.y + r.height / 8, r.width * 3 / 4, r.height * 3 / 4};
}
// A tile dropped under the hero, unless its rectangle meets one of its own kind already there.
void droptile(const xtile &t) {
    x1scr *lev = curLevel();
    if (lev == nullptr) return;
    for (const xtile &o : lev->etc)
        if (o.nm == t.nm && CheckCollisionRecs(o.rec, t.rec)) return;
    lev->etc.push_back(t);
}

// A spin of 2 to 4 degrees a frame, either way.
float cloudspin() {
    const float spin = 2 + 2 * rF32(0, 1);
    return flipcoin() ? -spin : spin;
}

// The second and third disc: a coin decides whether dirX changes at all, a second one how.
void discturn(xweap &d) {
    if (!flipcoin()) return;
    if (flipcoin()) d.dirX = 2;
    else d.dirX -= 2;
}

struct Knife {
    float dx, dy;  // in units of the throw speed
    float ro;
};
constexpr Knife knives[maxknives] = {
    {0, -1, -45}, {0, 1, 135}, {1, 0, 45},   {-1, 0, -135},
    {1, -1, 0},   {-1, 1, 180}, {1, 1, 90}, {-1, -1, 270},
};

}  // namespace

std::int32_t gasmaskperiod() { return fps * 8 - fps * static_cast<std::int32_t>(gasmasknum); }

std::int32_t flamingoperiod() {
    if (flamingonum < 1) return 0;
    return static_cast<std::int32_t>((fps + fps / 2) / flamingonum);
}

std::int32_t beartrapperiod() { return (12 - 2 * static_cast<std::int32_t>(beartrapnum)) * fps; }

void droplandmine() {
    xtile t{};
    t.nm = "landmine";
    t.img = etcrec(150);
    t.rec = square(pl.cnt, b / 2);
    t.crec = t.rec;
    t.cnt = makecnt(t.rec);
    droptile(t);
    landmineT = fps * 7;
}

void firepyroball() {
    xweap p{};
    p.nm = "pigProj";
    p.dmg = 2;
    p.spd = 4;
    p.rec = square(makecnt(pl.rec), 1.5f * b);
    p.crec = middlehalf(p.rec);
    p.img = firstframe(135);
    struct Ball {
        float dirX, dirY, ro;
    };
    constexpr Ball ring[] = {{0, -4, 180}, {0, 4, 0},     {4, 0, -90},  {-4, 0, 90},
                             {4, 4, -45},  {4, -4, -135}, {-4, 4, 45}, {-4, -4, 135}};
    for (const Ball &r : ring) {
        p.dirX = r.dirX;
        p.dirY = r.dirY;
        p.ro = r.ro;
        projPL.push_back(p);
    }
    pyroballT = fps * 7;
}

// The world pass runs the spin and sets spinnaT again when it ends.
void startspin() {
    spinnaT2 = fps * 3;
    pl.bosseffectrec = firstframe(123);
}

void throwdiscs() {
    xweap d{};
    d.nm = "mrfrisbeeProj";
    d.img = firstframe(116);
    d.dmg = 2;
    d.bounce = 12;
    d.spd = 8;
    d.rec = square(pl.cnt, b);
    d.crec = d.rec;
    d.WOrig = b;
    d.fd = 1;
    d.col = WHITE;
    // The first disc always sets off to the left and a little up; the walls send it on.
    d.dirX = -d.spd;
    d.dirY = -d.spd / 4;
    projPL.push_back(d);
    if (roll6() > 2) {
        d.dirY = 8;
        discturn(d);
        projPL.push_back(d);
    }
    if (roll6() > 2) {
        d.dirY = -8;
        discturn(d);
        projPL.push_back(d);
    }
    mrfrisbeeT = fps * 7;
}

void dropicecrystal() {
    xfx f{};
    f.nm = "icecrystal";
    f.cnt = pl.cnt;
    f.rec = square(pl.cnt, b3);
    f.img = etcrec(201);
    fx.push_back(f);
    icecrystalT = fps * 5;
}

void fart() {
    playfx(pickfxFart());
    xweap p{};
    p.nm = "fartfire";
    p.dmg = 1;
    p.col = WHITE;
    p.fd = 1;
    p.spd = 4;
    p.ro = angl2points(pl.cnt, cursorV2cam) + 180;
    const float dx = absdiff(pl.cnt.x, cursorV2cam.x);
    const float dy = absdiff(pl.cnt.y, cursorV2cam.y);
    if (dx == 0 && dy == 0) {
        // The cursor on the hero gives no "away": the gas leaves behind him.
        p.dirX = pl.direc ? 4 : -4;
        p.dirY = 0;
        p.ro = p.dirX > 0 ? 0 : 180;
    } else {
        if (dx > dy) {
            p.dirX = 4;
            p.dirY = dy / (dx / 4);
        } else {
            p.dirY = 4;
            p.dirX = dx / (dy / 4);
        }
        if (pl.cnt.x > cursorV2cam.x) p.dirX = -p.dirX;
        if (pl.cnt.y > cursorV2cam.y) p.dirY = -p.dirY;
        p.dirX = -p.dirX;
        p.dirY = -p.dirY;
    }
    p.rec = square(pl.cnt, bq3);
    p.crec = Rectangle{p.rec.x + b / 4, p.rec.y + b / 4, bq3 - b / 2, bq3 - b / 2};
    p.img = firstframe(185);
    projPL.push_back(p);
}

void gasmaskcloud() {
    if (poisongasCount <= maxclouds) {
        xweap p{};
        p.T = fps * 30;
        p.rec = square(pl.cnt, b4);
        p.crec = middlehalf(p.rec);
        p.img = firstframe(76);
        p.cnt = makecnt(p.rec);
        p.fd = 1;
        p.col = WHITE;
        p.rospd = cloudspin();
        p.dmg = 1;
        p.spd = 4;
        p.dirX = 8 * rF32(0, 1) - 4;
        p.dirY = 8 * rF32(0, 1) - 4;
        p.nm = "poisongas";
        projPL.push_back(p);
    }
    gasmaskT = gasmaskperiod();
}

// A standing hero leaves no flame, but the rhythm goes on.
void flamingoflame() {
    if (pl.aninum != 0 && pl.aninum != 1) {
        xfx f{};
        f.nm = "flamingoflame";
        f.fade = 0.8f;
        f.img = firstframe(98);
        f.rec = grown(pl.rec, b / 4);
        f.crec = inner(f.rec);
        f.T = fps * 3;
        f.below = true;
        fx.push_back(f);
    }
    flamingoT = flamingoperiod();
}

void throwknives() {
    xweap k{};
    k.dmg = 1;
    k.img = etcrec(103);
    k.rec = square(pl.cnt, b / 2);
    k.crec = k.rec;
    k.fd = 1;
    k.col = WHITE;
    const float s = pl.spd + 2;
    const std::int64_t n = std::min(throwingknifenum, maxknives);
    for (std::int64_t i = 0; i < n; i++) {
        k.dirX = knives[i].dx * s;
        k.dirY = knives[i].dy * s;
        k.ro = knives[i].ro;
        projPL.push_back(k);
    }
}

void toxicsludge() {
    xfx f{};
    f.nm = "toxic";
    if (!splat.empty()) f.img = splat[static_cast<std::size_t>(rInt(0, static_cast<std::int64_t>(splat.size())))];
    f.rec = grown(pl.rec, b);
    f.crec = inner(f.rec);
    f.fade = 0.7f;
    f.below = true;
    fx.push_back(f);
}

void dropbeartrap() {
    xtile t{};
    t.nm = "beartrap";
    t.img = firstframe(86);
    t.rec = square(pl.cnt, bq + b);
    t.crec = Rectangle{t.rec.x + 8, t.rec.y + 12, t.rec.width - 16, t.rec.width / 2};
    t.cnt = makecnt(t.rec);
    droptile(t);
    beartrapT = beartrapperiod();
}

}  // namespace game
