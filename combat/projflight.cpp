// The flight of every hero-side projectile: enemy tests, motion by kind, wall bounces and end
// puffs, crate damage, the sweep and the poison-gas count.
#include <algorithm>

#include "shell/game.h"

namespace game {

// Recounted at the end of every `upprojPL` pass, after retired shots are erased, so it holds the
// live poison-gas clouds only.
std::int64_t poisongasCount = 0;

namespace {

// A bouncing raspberry splits only while the whole hero projectile list has fewer than this many
// entries.
constexpr std::size_t raspberryCap = 50;

// Animation strips are looked up by index into `anm`. For a missing index, `striprec` gives an
// empty rectangle and the two steppers leave the frame unchanged.
bool hasstrip(int k) { return k >= 0 && static_cast<std::size_t>(k) < anm.size(); }
Rectangle striprec(int k) { return hasstrip(k) ? anm[static_cast<std::size_t>(k)].rec : Rectangle{}; }
void stepfwd(float &x, int k) {
    if (hasstrip(k)) animfwd(x, anm[static_cast<std::size_t>(k)]);
}
void stepback(float &x, int k) {
    if (hasstrip(k)) animback(x, anm[static_cast<std::size_t>(k)]);
}

Rectangle moved(Rectangle r, float dx, float dy) { return Rectangle{r.x + dx, r.y + dy, r.width, r.height}; }
Rectangle grown(Rectangle r, float by) { return Rectangle{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
Rectangle centredon(Rectangle r, Vector2 c) { return Rectangle{c.x - r.width / 2, c.y - r.height / 2, r.width, r.height}; }

void addfx(const std::string &nm, Rectangle img, Rectangle rec) {
    xfx f{};
    f.nm = nm;
    f.img = img;
    f.rec = rec;
    fx.push_back(f);
}

// ---- kind preambles ----

// The body grows about its centre by a pixel a frame until it is `upto` wide.
void growto(xweap &p, float upto) {
    // Growing by half a pixel on each side widens the body by one pixel a frame about a fixed
    // centre. It stops at the first width not below `upto`, so a body starting narrower ends
    // between `upto` and `upto` + 1.
    if (p.rec.width >= upto) return;
    p.rec = grown(p.rec, 0.5f);
    p.cnt = makecnt(p.rec);
}

void lighterflame(xweap &p) {
    // No flames while the shot overlaps the hero's `carec`, and the timer pauses then too. Outside
    // it, each time `T` drops below 1 a flame is left behind and `T` restarts at fps / 3, so about
    // three flames a second.
    if (CheckCollisionRecs(p.rec, pl.carec)) return;
    p.T -= 1;
    if (p.T >= 1) return;
    p.T = fps / 3;
    xfx f{};
    f.nm = "flamingoflame";
    f.fade = 0.8f;
    f.img = striprec(98);
    f.rec = grown(p.rec, bq);
    f.crec = Rectangle{f.rec.x + f.rec.width / 8, f.rec.y + f.rec.height / 8, f.rec.width * 3 / 4,
                       f.rec.height * 3 / 4};
    f.T = 3 * fps;
    f.below = true;
    fx.push_back(f);
}

// Per-name extras run before the motion. The window cleaner advances its strip every fourth frame
// and the fartfire every fifth; the window cleaner, mustard and pineapple also swell to their own
// widths.
void preamble(xweap &p) {
    if (p.nm == "window cleaner") {
        if (frames % 4 == 0) stepfwd(p.img.x, 177);
        growto(p, b2);
    } else if (p.nm == "fartfire") {
        if (frames % 5 == 0) stepfwd(p.img.x, 185);
    } else if (p.nm == "lighter") {
        lighterflame(p);
    } else if (p.nm == "mustard") {
        growto(p, 1.5f * b);
    } else if (p.nm == "pineapple") {
        growto(p, 2.5f * b);
    }
}

// ---- kinds with motion of their own ----

bool inrooms(Vector2 v) { return checkV2inRooms(v); }

// Each axis is drawn independently from [-spd, spd], so the new heading can be nearly still.
void newdirection(xweap &p) {
    p.dirX = rF32(-p.spd, p.spd);
    p.dirY = rF32(-p.spd, p.spd);
}

// The room test looks one step ahead without `delta`, but the move adds `delta` to both axes.
// Leaving the rooms ends the rocket with a sound and an explosion effect grown by `b10` on every
// side.
void rocket(xweap &p) {
    if (inrooms(Vector2{p.cnt.x + p.dirX, p.cnt.y + p.dirY})) {
        p.rec = moved(p.rec, p.dirX + delta, p.dirY + delta);
        p.rec3 = moved(p.rec3, p.dirX + delta, p.dirY + delta);
        p.cnt = makecnt(p.rec);
        return;
    }
    playfx(94);
    p.off = true;
    addfx("bombExplode", striprec(106), grown(p.rec, b10));
}

// When blocked, the bee stays put and picks a random heading. It also picks a new one every half
// second regardless. It faces right when its x step is positive.
void bee(xweap &p) {
    const Vector2 next{p.cnt.x + p.dirX, p.cnt.y + p.dirY};
    if (inrooms(next)) {
        p.cnt = next;
        p.rec = centredon(p.rec, p.cnt);
        p.crec = p.rec;
    } else {
        newdirection(p);
    }
    p.moveT -= 1;
    if (p.moveT == 0) {
        p.moveT = fps / 2;
        newdirection(p);
    }
    p.direc = p.dirX > 0;
}

void poisongas(xweap &p) {
    p.T -= 1;
    // The rectangle is rebuilt from the centre each frame, and the hit box is its middle half.
    if (p.T < 1) p.off = true;  // it still drifts this frame
    const Vector2 next{p.cnt.x + p.dirX, p.cnt.y + p.dirY};
    if (inrooms(next)) {
        p.cnt = next;
        p.rec = centredon(p.rec, p.cnt);
        p.crec = Rectangle{p.rec.x + p.rec.width / 4, p.rec.y + p.rec.height / 4, p.rec.width / 2, p.rec.height / 2};
    } else {
        newdirection(p);
    }
}

// The chicken moves only if the whole moved box clears both walls and solids. Every two seconds it
// turns and drops an egg effect, shrunk by `bq`, that lasts three seconds.
void chicken(xweap &p) {
    const Rectangle to = moved(p.rec, p.dirX, p.dirY);
    if (checkRecWalls(to) && checkRecSolid(to)) p.rec = to;
    else newdirection(p);
    p.moveT -= 1;
    if (p.moveT == 0) {
        p.moveT = 2 * fps;
        newdirection(p);
        xfx egg{};
        egg.nm = "chickenEgg";
        if (etc.size() > 130) egg.img = etc[130];
        egg.rec = grown(p.rec, -bq);
        egg.below = true;
        egg.T = 3 * fps;
        fx.push_back(egg);
    }
    p.direc = p.dirX > 0;
}

void frogrest(xweap &p) {
    p.moveT = fps;
    p.dirX = 0;
    p.dirY = 0;
    // The resting strip follows `lr`: 79 when facing left, 78 otherwise.
    p.img = striprec(p.lr ? 79 : 78);
}

// The frog alternates a second of rest with a second of hopping along one randomly chosen axis at
// full speed. A vertical hop leaves dirX at 0, so `lr` becomes true and the left strips are used.
// On expiry it leaves a ten-second exit effect but still moves this frame.
void frog(xweap &p) {
    p.T -= 1;
    if (p.T < 1) {
        xfx f{};
        f.nm = "frogexit";
        f.rec = p.rec;
        f.img = striprec(82);
        f.T = 10 * fps;
        fx.push_back(f);
        p.off = true;
    }
    p.moveT -= 1;
    if (p.moveT <= 0) {
        if (p.dirX != 0 || p.dirY != 0) {
            frogrest(p);
        } else {
            p.moveT = fps;
            if (flipcoin()) {
                p.dirX = flipcoin() ? -p.spd : p.spd;
            } else {
                p.dirY = flipcoin() ? -p.spd : p.spd;
            }
            p.lr = !(p.dirX > 0);
            p.img = striprec(p.lr ? 81 : 80);
        }
    }
    if (frames % 4 == 0) {
        const bool hopping = p.dirX != 0 || p.dirY != 0;
        const int strip = hopping ? (p.lr ? 81 : 80) : (p.lr ? 79 : 78);
        // Left-facing strips are played backwards.
        if (p.lr) stepback(p.img.x, strip);
        else stepfwd(p.img.x, strip);
    }
    const Rectangle to = moved(p.crec, p.dirX, p.dirY);
    // The wall test uses the hit box, which after a move is rebuilt as the body's middle half
    // shrunk by 2 more pixels on each side. A blocked hop ends in rest at once.
    if (checkRecWalls(to) && checkRecSolid(to)) {
        p.rec = moved(p.rec, p.dirX, p.dirY);
        p.crec = Rectangle{p.rec.x + p.rec.width / 4 + 2, p.rec.y + p.rec.height / 4 + 2, p.rec.width / 2 - 4,
                           p.rec.height / 2 - 4};
    } else {
        frogrest(p);
    }
}

// ---- the ordinary flight ----

struct EndPuff {
    const char *shot;
    const char *puff;
    // Both x and y move back by `back` times the width. With back 1 and scale 3, a 10-wide box at
    // x 100 becomes x 90, 30 wide: its centre stays at 105. Chilli's 0.25 and 1.5 likewise keep it
    // centred.
    float back;   // the puff's box moved back by this many widths ...
    float scale;  // ... and this many times as large
};

constexpr EndPuff endPuffs[] = {
    {"chilli", "redWeapEnd", 0.25f, 1.5f},
    {"raspberry", "redWeapEnd", 1, 3},
    {"ladybugproj", "redWeapEnd", 0, 1},
    {"mint ice cream", "greenWeapEnd", 0, 1},
    {"fork", "blueWeapEnd", 0, 1},
    {"window cleaner", "blueWeapEnd", 0, 1},
    {"emoji", "orangeWeapEnd", 0, 1},
    {"mustard", "orangeWeapEnd", 0, 1},
    {"bunch of carrots", "orangeWeapEnd", 0, 1},
    {"lighter", "greyWeapEnd", 0, 1},
    {"hot soup", "greyWeapEnd", 0, 1},
    {"battyProj", "greyWeapEnd", 0, 1},
    {"popcornProj", "greyWeapEnd", 0, 1},
    {"drawing pin", "greyWeapEnd", 0, 1},
    {"frying pan", "greyWeapEnd", 0, 1},
    {"kitchen knife", "greyWeapEnd", 0, 1},
    {"guitar", "yellowWeapEnd", 0, 1},
    {"pineapple", "yellowWeapEnd", 0, 1},
    {"rolloProj", "yellowWeapEnd", 0, 1},
    {"rubber duck", "yellowWeapEnd", 0, 1},
    {"french fries", "yellowWeapEnd", 0, 1},
    {"magnifying glass", "brownWeapEnd", 0, 1},
    {"rolling pin", "brownWeapEnd", 0, 1},
};

// The first row whose shot name matches wins. A shot with no row leaves no puff.
void endpuff(const xweap &p) {
    for (const EndPuff &e : endPuffs) {
        if (p.nm != e.shot) continue;
        Rectangle r = p.rec;
        r.x -= r.width * e.back;
        r.y -= r.width * e.back;
        r.width *= e.scale;
        r.height *= e.scale;
        addfx(e.puff, striprec(179), r);
        return;
    }
}

bool turnsonbounce(const std::string &nm) {
    return nm == "bunch of carrots" || nm == "drawing pin" || nm == "fork" || nm == "french fries";
}

// Keeps the sign of `d` with a magnitude between spd / 4 and spd. A `d` of exactly 0 comes out
// negative.
float duckspeed(float d, float spd) { return d > 0 ? rF32(spd / 4, spd) : rF32(-spd, -spd / 4); }

void step(xweap &p) {
    // `delta` is added to both axes. The hit box is reset to the body, except for the fartfire,
    // whose box is inset by `be`.
    p.rec = moved(p.rec, p.dirX + delta, p.dirY + delta);
    p.crec = p.rec;
    if (p.nm == "fartfire") p.crec = grown(p.crec, -be);
}

void hitcrate(const xweap &p, std::int64_t num) {
    x1scr *l = curLevel();
    // `num` is the tile index from the solid test. Only tiles named "crate" take damage.
    if (l == nullptr || num < 0 || static_cast<std::size_t>(num) >= l->etc.size()) return;
    xtile &c = l->etc[static_cast<std::size_t>(num)];
    if (c.nm != "crate") return;
    if (drillon) {
        c.hp = 0;
        if (p.firework) c.firework = true;
    } else if (c.hpT == 0) {
        if (p.firework) c.firework = true;
        c.hpT = fps / 10;
        c.hp -= stats.str + p.dmg - 1;
    }
}

// The ordinary flight of one shot. A raspberry that bounces hands back its split-off copy in
// `split` (hasSplit set); the caller appends it once it no longer uses the shot.
void ordinary(xweap &p, xweap &split, bool &hasSplit) {
    // A bounce reverses both axes rather than reflecting off the wall. A wall bounce still steps
    // this frame; a crate bounce reverses without stepping, and a shot out of bounces there ends
    // without a puff.
    if (!checkRecMoveWalls(p.crec, p.dirX, p.dirY)) {
        if (p.bounce <= 0) {
            endpuff(p);
            p.off = true;
            return;
        }
        p.bounce -= 1;
        p.dirX = -p.dirX;
        p.dirY = -p.dirY;
        if (turnsonbounce(p.nm)) p.ro += 180;
        if (p.nm == "rubber duck") {
            p.dirY = duckspeed(p.dirY, p.spd);
            p.dirX = duckspeed(p.dirX, p.spd);
        }
        if (p.nm == "raspberry" && projPL.size() < raspberryCap) {
            // The copy is taken after the reversal and the bounce count's decrease but before the
            // step, so it starts from the pre-step position with one bounce fewer.
            split = p;
            split.dirX += rF32(-2, 2);
            split.dirY += rF32(-2, 2);
            hasSplit = true;
        }
        step(p);
    } else {
        const auto [free, tile] = checkRecEtcSolid(moved(p.crec, p.dirX, p.dirY));
        if (free) {
            step(p);
        } else {
            hitcrate(p, tile);
            if (p.bounce <= 0) {
                p.off = true;
                return;
            }
            p.bounce -= 1;
            p.dirX = -p.dirX;
            p.dirY = -p.dirY;
        }
    }
    // Only shots still flying reach this, so a retired shot keeps its last angle.
    p.ro += p.rospd;
}

// The rooms' bounding box with their wall ring: no shot outlives leaving it. A shot whose
// position is no number at all fails the test too.
Rectangle levelarea() {
    const x1scr *l = curLevel();
    // With no level or no rooms, the empty area turns the out-of-area guard off.
    if (l == nullptr || l->recs.empty()) return Rectangle{};
    float x0 = l->recs[0].x, y0 = l->recs[0].y, x1 = x0 + l->recs[0].width, y1 = y0 + l->recs[0].height;
    for (const Rectangle &r : l->recs) {
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.width);
        y1 = std::max(y1, r.y + r.height);
    }
    return Rectangle{x0 - b, y0 - b, x1 - x0 + b2, y1 - y0 + b2};
}

bool inside(Rectangle r, Rectangle area) {
    const Vector2 c = makecnt(r);
    return c.x >= area.x && c.x <= area.x + area.width && c.y >= area.y && c.y <= area.y + area.height;
}

}  // namespace

// An index loop is used because hits can append splits, splinters and clouds. `projPL.size()` is
// re-read every pass, so these newcomers fly this same frame.
void upprojPL() {
    const Rectangle area = levelarea();
    const bool guard = area.width > 0;
    for (std::size_t i = 0; i < projPL.size(); i++) {
        // 1. enemies: a shot retired by one hit still hits every further enemy it overlaps
        for (std::size_t j = 0; curLevel() != nullptr && j < curLevel()->enm.size(); j++) {
            const xenm &e = curLevel()->enm[j];
            // Enemies still in their hurt timer and shots still in their hit pause are skipped.
            if (e.off || e.hpT != 0 || projPL[i].collisT != 0) continue;
            if (!CheckCollisionRecs(projPL[i].crec, e.crec)) continue;
            projEnmCollis(static_cast<std::int64_t>(i), static_cast<std::int64_t>(j));
        }
        // Retired shots stay in the list until the final erase, so every index handed to
        // `projEnmCollis` during the loop stays valid.
        if (projPL[i].off) continue;

        // The reference is taken only after the enemy tests, because those can append to `projPL`
        // and move its elements.
        xweap &p = projPL[i];
        if (p.collisT > 0) p.collisT -= 1;
        preamble(p);

        xweap split{};
        bool hasSplit = false;
        if (p.nm == "rocket") rocket(p);
        else if (p.nm == "beeProj") bee(p);
        else if (p.nm == "frogProj") frog(p);
        else if (p.nm == "poisongas") poisongas(p);
        else if (p.nm == "chickenProj") chicken(p);
        else ordinary(p, split, hasSplit);

        if (guard && !inside(p.rec, area)) p.off = true;
        if (hasSplit) projPL.push_back(split);  // p is not used after this append
    }
    // Removal happens in one pass after the loop for the same index stability.
    std::erase_if(projPL, [](const xweap &p) { return p.off; });
    poisongasCount = std::count_if(projPL.begin(), projPL.end(), [](const xweap &p) { return p.nm == "poisongas"; });
}

}  // namespace game
