// The seven items that put something into the world, always on the hero's own spot: a bomb, two
// turrets, a rain of beetroots, a swarm of bees, a tornado and a fighting chicken. The four that
// live on a timer are refused while it runs.
#include <cmath>

#include "inventory/usecases.h"
#include "shell/game.h"

namespace game {

namespace {

enum class Spawn { bomb, ladybug, popcorn, beetroot, bees, tornado, chicken };

struct Spawner {
    const char *nm;
    Spawn what;
    int sound;
    std::int32_t *timer;  // refused while it runs and started with len; nullptr: none
    std::int32_t len;
    const char *txt;      // in Yellow; nullptr: none
};

const Spawner spawners[] = {
    {"bomb", Spawn::bomb, 93, nullptr, 0, nullptr},
    {"ladybug", Spawn::ladybug, 84, nullptr, 0, nullptr},
    {"popcorn", Spawn::popcorn, 87, nullptr, 0, nullptr},
    {"beetroot", Spawn::beetroot, 83, &beetrootT, fps * 3, nullptr},
    {"honeycomb", Spawn::bees, 91, &honeycombT, fps * 60, "buzzy bees"},
    {"quail egg", Spawn::tornado, 82, &quailT, fps * 30, "a blustery day"},
    {"fried eggs", Spawn::chicken, 92, &eggsT, fps * 60, "chicky boom boom"},
};

constexpr int beetrootspots = 20;
constexpr int beetroottries = 100;
constexpr int beecount = 20;
constexpr int tornadotries = 100;

Rectangle square(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }
Rectangle striprec(std::size_t k) { return k < anm.size() ? anm[k].rec : Rectangle{}; }
Rectangle sprite(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }

void bomb() {
    xfx f{};
    f.nm = "bomb";
    f.img = sprite(123);
    f.rec = pl.rec;
    f.T = fps * 3;  // the fuse
    f.below = true;
    fx.push_back(f);
}

// Placed whatever it stands on; it aims up and to the right until the world pass turns it.
void turret(const char *nm, std::size_t img) {
    x1scr *lev = curLevel();
    if (lev == nullptr) return;
    xtile t{};
    t.nm = nm;
    t.img = sprite(img);
    t.rec = square(pl.cnt, bq3);
    t.cnt = pl.cnt;
    t.v2 = Vector2{t.cnt.x + b, t.cnt.y - b};
    t.moveT = fps;
    lev->etc.push_back(t);
}

// Up to twenty spots within ten blocks that lie in a room, each falling from one level-area
// height above where it lands. The rain is appended even with no spot found.
void beetroot() {
    xfx f{};
    f.nm = "beetroot";
    f.img = sprite(104);
    int wanted = beetrootspots;
    for (int tries = 0; tries < beetroottries && wanted > 0; tries++) {
        const Vector2 p{pl.cnt.x + rF32(-b10, b10), pl.cnt.y + rF32(-b10, b10)};
        if (!checkV2inRooms(p)) continue;
        f.v2.push_back(p);
        f.recs2.push_back(square(p, b4));
        f.v22.push_back(Vector2{p.x, p.y - inRec.height});
        f.onoff.push_back(false);
        wanted -= 1;
    }
    fx.push_back(f);
}

// Twenty bees, all setting off the same way.
void bees() {
    xweap p{};
    p.nm = "beeProj";
    p.moveT = fps / 2;
    p.rec = square(pl.cnt, b / 2);
    p.crec = p.rec;
    p.cnt = pl.cnt;
    p.img = striprec(100);
    p.fd = 1;
    p.col = WHITE;
    p.dmg = 5;
    p.spd = 2;
    p.dirX = rF32(-2, 2);
    p.dirY = rF32(-2, 2);
    for (int i = 0; i < beecount; i++) projPL.push_back(p);
}

// A direction with at least one axis faster than 1, unless every draw was too slow.
void tornado() {
    xfx f{};
    f.nm = "tornado";
    f.img = striprec(90);
    f.rec = Rectangle{pl.rec.x - b, pl.rec.y - b, pl.rec.width + b2, pl.rec.height + b2};
    f.crec = Rectangle{f.rec.x + f.rec.width / 4, f.rec.y, f.rec.width / 2, f.rec.height};
    f.spd = 3;
    for (int i = 0; i < tornadotries; i++) {
        f.dirX = rF32(-3, 3);
        f.dirY = rF32(-3, 3);
        if (std::fabs(f.dirX) > 1 || std::fabs(f.dirY) > 1) break;
    }
    f.cnt = makecnt(f.rec);
    fx.push_back(f);
}

// A harmless chicken that wanders and lays eggs.
void chicken() {
    xweap p{};
    p.nm = "chickenProj";
    p.moveT = fps * 2;
    p.rec = square(pl.cnt, b);
    p.crec = p.rec;
    p.cnt = pl.cnt;
    p.img = striprec(102);
    p.fd = 1;
    p.col = WHITE;
    p.dmg = 0;
    p.spd = 2;
    p.dirX = rF32(-2, 2);
    p.dirY = rF32(-2, 2);
    projPL.push_back(p);
}

void spawn(Spawn what) {
    switch (what) {
    case Spawn::bomb: bomb(); break;
    case Spawn::ladybug: turret("ladybugturret", 112); break;
    case Spawn::popcorn: turret("popcornturret", 122); break;
    case Spawn::beetroot: beetroot(); break;
    case Spawn::bees: bees(); break;
    case Spawn::tornado: tornado(); break;
    case Spawn::chicken: chicken(); break;
    }
}

}  // namespace

UseOutcome usespawn(std::vector<xitm> &list, std::size_t num) {
    const Spawner *row = nullptr;
    for (const Spawner &r : spawners)
        if (list[num].nm == r.nm) row = &r;
    if (row == nullptr) return UseOutcome{};

    if (row->timer != nullptr && *row->timer != 0) return refuseuse("currently active");
    playfx(row->sound);
    if (row->timer != nullptr) *row->timer = row->len;
    if (row->txt != nullptr) admsg(row->txt, YELLOW);
    spawn(row->what);
    return UseOutcome{true, true, false};
}

}  // namespace game
