// The flight of enemy and boss shots: the hero with his dodge, growth and homing, walls with
// bounces and end puffs, crates, the level area, and the sweep.
#include <algorithm>
#include <string_view>

#include "shell/game.h"

namespace game {

namespace {

// How a kind meets a wall: bounces while it has bounces left, then ends with its puff ("" for
// none). A kind not listed ends without a puff.
enum class Bounce : std::uint8_t { none, reverse, mushee, frisbee };

struct WallRule {
    std::string_view nm;
    Bounce bounce;
    std::string_view puff;
};

constexpr WallRule kWallRules[] = {
    {"bushProj", Bounce::none, "redWeapEnd"},
    {"birdProj", Bounce::reverse, "greyWeapEnd"},
    {"greenpigProj", Bounce::reverse, "greenWeapEnd"},
    {"redblobbull", Bounce::none, "redWeapEnd"},
    {"greenplantbull", Bounce::none, "greenWeapEnd"},
    {"pinkcartbull", Bounce::none, "pinkWeapEnd"},
    {"redantbull", Bounce::none, "redWeapEnd"},
    {"bonebull", Bounce::reverse, "greyWeapEnd"},
    {"icemanProj", Bounce::none, "blueWeapEnd"},
    {"mrfrisbeeProj", Bounce::frisbee, "yellowWeapEnd"},
    {"spinnaProj", Bounce::reverse, "blueWeapEnd"},
    {"spacemanProj", Bounce::none, "greenWeapEnd"},
    {"pigProj", Bounce::none, "orangeWeapEnd"},
    {"zomboProj", Bounce::none, "greenWeapEnd"},
    {"battyProj", Bounce::none, "greyWeapEnd"},
    {"mushbossProj", Bounce::mushee, "redWeapEnd"},
    {"rolloProj", Bounce::none, "yellowWeapEnd"},
    {"redspikeproj", Bounce::none, "redWeapEnd"},
    {"bluespikeproj", Bounce::none, "blueWeapEnd"},
};

constexpr WallRule kNoRule{"", Bounce::none, ""};

const WallRule &wallrule(const std::string &nm) {
    for (const WallRule &r : kWallRules)
        if (r.nm == nm) return r;
    return kNoRule;
}

Rectangle moved(Rectangle r, float dx, float dy) { return Rectangle{r.x + dx, r.y + dy, r.width, r.height}; }

// The level area the shots live in: inRec, grown to take in every room of the current level with
// its wall ring. A numbered level lies inside inRec, so there it is inRec itself; the boss level's
// outer side rooms may reach beyond it, and shots there must not end early.
Rectangle shotarea() {
    Rectangle a = inRec;
    const x1scr *l = curLevel();
    if (l == nullptr) return a;
    float x0 = a.x, y0 = a.y, x1 = a.x + a.width, y1 = a.y + a.height;
    for (const Rectangle &r : l->recs) {
        x0 = std::min(x0, r.x - b);
        y0 = std::min(y0, r.y - b);
        x1 = std::max(x1, r.x + r.width + b);
        y1 = std::max(y1, r.y + r.height + b);
    }
    return Rectangle{x0, y0, x1 - x0, y1 - y0};
}

Rectangle anmframe(std::size_t k) { return k < anm.size() ? anm[k].rec : Rectangle{}; }

void puff(std::string_view nm, Rectangle rec) {
    if (nm.empty()) return;
    xfx f{};
    f.nm = std::string(nm);
    f.img = anmframe(179);
    f.rec = rec;
    fx.push_back(std::move(f));
}

void birdegg(float side) {
    xfx f{};
    f.nm = "birdegg";
    if (etc.size() > 153) f.img = etc[153];
    f.cnt = pl.cnt;
    f.rec = Rectangle{pl.cnt.x - side / 2, pl.cnt.y - side / 2, side, side};
    f.fade = 1;
    f.col = WHITE;
    f.below = true;
    fx.push_back(std::move(f));
}

// The hero test: a shot that touches him while he may be hurt hits or is dodged, and is gone
// either way. Only the first such shot of an update counts: it opens enCollisT.
void herotest(std::size_t i) {
    if (!CheckCollisionRecs(projEn[i].crec, pl.crec) || pl.hpT != 0 || pl.enCollisT != 0) return;
    pl.enCollisT = fps;
    bool hit = true;
    bool rolled = false;
    if (stats.dex >= 2) {
        rolled = true;
        if (stats.dex >= roll12()) {
            hit = false;
            if (msgT == 0) {
                admsg("dodged > dexterity", GREEN);
                msgT = fps;
            }
        }
    }
    if (hit) {
        const bool bird = projEn[i].nm == "birdProj";
        // The hit may start the hero's death and its retaliation, which can add shots: the shot is
        // found again by its index afterwards.
        hitPLEnProj(static_cast<std::int64_t>(i));
        if (bird) {
            birdegg(rolled ? bq3 : b4);
            if (rolled) admsg("easter egg", YELLOW);
        }
    }
    if (i < projEn.size()) projEn[i].off = true;
}

void grow(xweap &s) {
    if (s.rec.width < b3) {
        s.rec.width += 0.2f;
        s.rec.x -= 0.1f;
    }
    if (s.rec.height < b3) {
        s.rec.height += 0.2f;
        s.rec.y -= 0.1f;
    }
    s.crec = s.rec;
    if (s.nm == "rolloProj") {
        s.crec.x += s.crec.width / 8;
        s.crec.y += s.crec.height / 8;
        s.crec.width -= s.crec.width / 4;
        s.crec.height -= s.crec.height / 4;
    }
}

// A new direction away from the wall on each axis, from the boss's speed.
float awayfrom(float d) {
    const float s = boss.spd;
    return d > 0 ? rF32(-s, -s / 4) : rF32(s / 4, s);
}

// Walls and solid object tiles in the way of the next step. False when the shot ended here;
// move is cleared when the shot stays put this update.
bool obstacles(xweap &s, bool &move) {
    const WallRule &w = wallrule(s.nm);
    if (!checkRecMoveWalls(s.crec, s.dirX, s.dirY)) {
        if (w.bounce != Bounce::none && s.bounce > 0) {
            s.bounce -= 1;
            switch (w.bounce) {
                case Bounce::reverse:
                    s.dirX = -s.dirX;
                    s.dirY = -s.dirY;
                    break;
                case Bounce::mushee:
                    s.dirX = awayfrom(s.dirX);
                    s.dirY = awayfrom(s.dirY);
                    break;
                case Bounce::frisbee:
                    if (flipcoin()) s.dirX = -s.dirX;
                    if (flipcoin()) s.dirY = -s.dirY;
                    break;
                case Bounce::none: break;
            }
            return true;
        }
        puff(w.puff, s.rec);
        s.off = true;
        return false;
    }
    const auto [free, k] = checkRecEtcSolid(moved(s.crec, s.dirX, s.dirY));
    if (free) return true;
    if (s.nm == "bonebull" && s.bounce > 0) {
        s.dirX = -s.dirX;
        s.dirY = -s.dirY;
        s.bounce -= 1;
        move = false;
        return true;
    }
    // Crates are chipped at most once per cool-down, however many shots reach them.
    x1scr *lev = curLevel();
    if (k >= 0 && static_cast<std::size_t>(k) < lev->etc.size()) {
        xtile &t = lev->etc[static_cast<std::size_t>(k)];
        if (t.nm == "crate" && t.hpT == 0) {
            t.hpT = fps / 10;
            t.hp -= 1;
        }
    }
    s.off = true;
    return false;
}

}  // namespace

void upprojEn() {
    if (curLevel() == nullptr) return;
    const Rectangle area = shotarea();
    bool swept = false;
    for (std::size_t i = 0; i < projEn.size(); i++) {
        if (projEn[i].off) {
            swept = true;
            continue;
        }
        if (!CheckCollisionRecs(projEn[i].rec, area)) projEn[i].off = true;
        herotest(i);
        if (i >= projEn.size() || projEn[i].off) {
            swept = true;
            continue;
        }

        xweap &s = projEn[i];
        if (s.nm == "rolloProj" || s.nm == "redblobbull") grow(s);
        else if (s.nm == "pinkcartbull") {
            const Vector2 v = findSpdXY(s.cnt, pl.cnt, s.spd);
            s.dirX = v.x;
            s.dirY = v.y;
        }

        bool move = true;
        if (!obstacles(s, move)) {
            swept = true;
            continue;
        }
        if (move && !s.below) {
            s.rec.x += s.dirX + delta;
            s.crec.x += s.dirX + delta;
            s.rec.y += s.dirY + delta;
            s.crec.y += s.dirY + delta;
        }
        s.ro += s.rospd;
    }
    if (swept) std::erase_if(projEn, [](const xweap &s) { return s.off; });
}

}  // namespace game
