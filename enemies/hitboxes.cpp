// A walking enemy's body and hit box follow its centre, and the aware kinds steer by the hero:
// pursuers head for him, the robot follows, the bush flees, the carrot rushes and blows up on
// him, the crocodile charges sideways.
#include <cmath>

#include "shell/game.h"

namespace game {

namespace {

constexpr std::size_t kCrocCharge = 58;
constexpr std::size_t kMineBlast = 57;
constexpr std::int64_t kAimEvery = 15;  // pursuers re-aim on frames divisible by this

xenm &en(std::size_t e) { return curLevel()->enm[e]; }

Rectangle grownby(Rectangle r, float d) { return Rectangle{r.x - d, r.y - d, r.width + 2 * d, r.height + 2 * d}; }

bool heroinside(const xenm &m) { return CheckCollisionRecs(pl.crec, m.carec); }
bool herovisible() { return pl.invisT == 0; }

// Straight for the hero's centre, full speed on the longer axis, on the aiming frames only.
// Standing on his very centre there is no direction to take: the course stays as it was.
// True when it aimed.
bool pursue(xenm &m) {
    if (frames % kAimEvery != 0) return false;
    const float dx = absdiff(m.cnt.x, pl.cnt.x), dy = absdiff(m.cnt.y, pl.cnt.y);
    if (dx == 0 && dy == 0) return false;
    if (dx > dy) {
        m.dirX = m.spd;
        m.dirY = dy / (dx / m.spd);
    } else {
        m.dirY = m.spd;
        m.dirX = dx / (dy / m.spd);
    }
    if (m.cnt.x > pl.cnt.x) m.dirX = -m.dirX;
    if (m.cnt.y > pl.cnt.y) m.dirY = -m.dirY;
    return true;
}

// The carrot goes up like a landmine, hurting and burning the hero, and is gone without a death
// (no xp, no drops). It still leaves the count of enemies left, or the level could never be
// cleared for its bonus.
void carrotblast(std::size_t e) {
    {
        xenm &m = en(e);
        xfx f{};
        f.nm = "landmineExplod";
        if (kMineBlast < anm.size()) {
            f.img = anm[kMineBlast].rec;
            f.img.x = anm[kMineBlast].X;
        }
        f.cnt = m.cnt;
        f.rec = Rectangle{m.cnt.x - b7 / 2, m.cnt.y - b7 / 2, b7, b7};
        f.crec = Rectangle{f.rec.x + b7 / 8, f.rec.y + b7 / 8, b7 - b7 / 4, b7 - b7 / 4};
        fx.push_back(f);
    }
    enmleaves(static_cast<std::int64_t>(e));
    if (pl.hpT == 0) hitPL(1);
    if (pl.burnT == 0) pl.burnT = 3 * fps;
}

void crocodile(xenm &m) {
    if (heroinside(m) && herovisible() && !m.fast) {
        m.fast = true;
        if (kCrocCharge < anm.size() && m.img.x < anm[kCrocCharge].X) m.img.x = anm[kCrocCharge].X;
        m.lr = m.cnt.x > pl.cnt.x;
        m.dirX = (m.lr ? -2 : 2) * m.spd;
    }
    m.carec = Rectangle{m.crec.x - b4, m.crec.y, m.crec.width + b8, m.crec.height};
}

}  // namespace

void enmhitbox(std::size_t e) {
    xenm &m = en(e);
    m.rec.x = m.cnt.x - m.rec.width / 2;
    m.rec.y = m.cnt.y - m.rec.height / 2;
    // The level builder's table of hit boxes by kind; the awareness area is this step's own.
    const Rectangle aware = m.carec;
    enemyhitbox(m);
    m.carec = aware;
}

void enmaware(std::size_t e) {
    enmhitbox(e);
    xenm &m = en(e);
    const std::string &nm = m.nm;
    if (nm == "ghost" || nm == "fly" || nm == "flamehead" || nm == "orange") {
        m.carec = grownby(m.rec, b3);
        if (heroinside(m) && herovisible()) pursue(m);
    } else if (nm == "bird") {
        if (m.follow) pursue(m);
    } else if (nm == "robot") {
        m.carec = grownby(m.crec, b5);
        m.follow = heroinside(m) && herovisible() && pl.freezeT == 0;
        if (m.follow) pursue(m);
    } else if (nm == "bush") {
        m.carec = grownby(m.rec, b4);
        if (heroinside(m) && herovisible()) {
            m.idl = false;
            if (pursue(m)) {
                m.dirX = -m.dirX;
                m.dirY = -m.dirY;
            }
        } else {
            m.idl = true;
            m.dirX = m.dirY = 0;
        }
    } else if (nm == "carrot") {
        m.carec = grownby(m.rec, b4);
        if (heroinside(m) && herovisible()) {
            m.spd = 4;
            pursue(m);
            if (CheckCollisionRecs(pl.crec, m.crec)) carrotblast(e);
        } else {
            m.spd = 2;
        }
    } else if (nm == "crocodile") {
        crocodile(m);
    }
}

}  // namespace game
