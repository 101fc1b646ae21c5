// A broken crate: its loot on the floor by crate kind, a burst of debris, the breaking sound, and
// eight fireworks from a firework crate.
#include "shell/game.h"

namespace game {

namespace {

// Compares all four fields exactly, since Rectangle has no equality of its own; both the crate
// picture match and the check against blankRec from finddropside depend on it.
bool samerec(Rectangle a, Rectangle c) {
    return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height;
}

// The crate kind by its picture: 1 and 3 are loot crates, 2 and 4 scrap crates, 0 none of them.
std::int64_t cratekind(const xtile &t) {
    // Only etc entries 1 to 4 are tried, and the loop stops at the end of etc, so a short table
    // yields kind 0 and no loot at all.
    for (std::size_t k = 1; k <= 4 && k < etc.size(); k++)
        if (samerec(t.img, etc[k])) return static_cast<std::int64_t>(k);
    return 0;
}

// For example, a rectangle 32 wide centred on x 100 gets x 84.
void centreon(Rectangle &rec, Vector2 c) {
    rec.x = c.x - rec.width / 2;
    rec.y = c.y - rec.height / 2;
}

void putonfloor(xitm it) { curLevel()->itm.push_back(std::move(it)); }

void scrapat(Vector2 c) {
    // Entry 43 of itmlist is the scrap record; with 43 or fewer entries nothing drops.
    if (itmlist.size() <= 43) return;
    xitm s = itmlist[43];
    s.numof = 1;
    centreon(s.rec, c);
    putonfloor(s);
}

// Every caller must see crateitm non-empty first, as lootcrate does.
xitm poolpick() { return crateitm[static_cast<std::size_t>(rInt(0, static_cast<std::int64_t>(crateitm.size())))]; }

// Ores lie as a stack of 10 to 20.
void orestack(xitm &it) {
    static const char *const ores[] = {"lead", "bronze", "silver", "gold", "platinum"};
    for (const char *ore : ores)
        if (it.nm == ore) it.numof = 10 + rInt(0, 11);
}

void scrapcrate(Vector2 c, bool sure) {
    if (sure) scrapat(c);
    // Kind 4 always drops one scrap; both kinds add one more on a roll above 3, and one more when
    // the roll is at most toiletpapernum.
    if (roll6() > 3) scrapat(c);
    if (toiletpapernum > 0 && toiletpapernum >= roll6()) scrapat(c);
}

void lootcrate(Vector2 c) {
    if (crateitm.empty()) return;
    xitm it = poolpick();
    orestack(it);
    centreon(it.rec, c);
    putonfloor(it);
    // A luck of 2 or more gives a second item when the roll is at most luk; it goes beside the
    // first, and is lost if finddropside finds no free side.
    if (stats.luk > 1 && stats.luk >= roll6()) {
        xitm extra = poolpick();
        centreon(extra.rec, c);
        const Rectangle spot = finddropside(extra.rec, 1);
        if (samerec(spot, blankRec)) return;
        extra.rec = spot;
        orestack(extra);
        putonfloor(extra);
    }
}

Color debriscolour(std::int64_t kind) {
    switch (kind) {
        case 1: return ranPink();
        case 3: return ranCyan();
        case 2:
        case 4: return ranBrown();
        // Kind 0 debris is fully transparent.
        default: return Color{0, 0, 0, 0};
    }
}

struct Firework {
    float dirX, dirY, ro;
};
// Each firework moves 5 along an axis or a diagonal, and ro is its rotation for that heading.
constexpr Firework fireworks[8] = {{5, 0, 45},  {-5, 0, -135}, {0, 5, 135},   {0, -5, -45},
                                   {5, 5, 90}, {-5, 5, 180},  {-5, -5, 270}, {5, -5, 0}};

}  // namespace

void destroycrate(std::int64_t num) {
    x1scr *lev = curLevel();
    if (lev == nullptr || num < 0 || num >= static_cast<std::int64_t>(lev->etc.size())) return;
    const xtile crate = lev->etc[static_cast<std::size_t>(num)];
    const Vector2 c = crate.cnt;
    // A copy, taken before any loot is placed; the caller retires the crate afterwards.
    const std::int64_t kind = cratekind(crate);

    if (kind == 2) scrapcrate(c, false);
    else if (kind == 4) scrapcrate(c, true);
    else if (kind == 1 || kind == 3) lootcrate(c);

    xfx d{};
    d.nm = "desCrate";
    d.T = fps / 2;
    // 40 to 50 square pieces, each b/8 to b/2 wide and starting on the centre, scatter in random
    // directions and fade over half a second.
    const std::int64_t pieces = 40 + rInt(0, 11);
    for (std::int64_t k = 0; k < pieces; k++) {
        xrec r{};
        const float s = rF32(b / 8, b / 2);
        r.rec = Rectangle{c.x - s / 2, c.y - s / 2, s, s};
        r.col = debriscolour(kind);
        r.fd = rF32(0.3f, 0.7f);
        r.dirX = rF32(-b / 2, b / 2);
        r.dirY = rF32(-b / 2, b / 2);
        r.spd = b / 2;
        d.recs.push_back(r);
    }
    fx.push_back(std::move(d));
    playfx(2);

    if (!crate.firework) return;
    playfx(109);
    for (const Firework &f : fireworks) {
        xweap w{};
        w.nm = "firework";
        // The picture and animation are set only where etc and anm are long enough.
        if (etc.size() > 210) w.img = etc[210];
        if (anm.size() > 201) w.rec2 = anm[201].rec;
        w.col = WHITE;
        w.fd = 1;
        w.cnt = c;
        w.rec = Rectangle{c.x - b / 4, c.y - b / 4, b / 2, b / 2};
        w.dirX = f.dirX;
        w.dirY = f.dirY;
        w.ro = f.ro;
        projPL.push_back(w);
    }
}

}  // namespace game
