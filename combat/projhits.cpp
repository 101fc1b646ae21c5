// One hit of one of the hero's projectiles on one enemy: whether it hurts at all, the damage of
// strength and weapon, statuses and the artifacts' chances, the critical hit, what the weapon
// itself does on a hit, what becomes of the projectile, and then the hit's feedback or the kill.
#include "enemies/boss.h"
#include "shell/game.h"

namespace game {

namespace {

Rectangle square(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }
Rectangle grown(Rectangle r, float by) { return Rectangle{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
// The middle three quarters of a square: inset by an eighth of its side on every side.
Rectangle inset8(Rectangle r) {
    return Rectangle{r.x + r.width / 8, r.y + r.height / 8, r.width * 3 / 4, r.height * 3 / 4};
}

bool sixths(std::int64_t n) { return n > 0 && roll6() <= n; }

// Messages that a stream of hits would repeat every frame wait for the throttle.
void throttled(const char *txt, Color col) {
    if (msgT != 0) return;
    admsg(txt, col);
    msgT = fps;
}

bool isoneof(const std::string &nm, std::initializer_list<const char *> kinds) {
    for (const char *k : kinds)
        if (nm == k) return true;
    return false;
}

void stun(xenm &e) {
    e.stunT = fps;
    e.stunF = 0.9f;
    e.stunY = e.cnt.y;
    e.stunSiz = b / 4;
}

void burn(xenm &e) {
    if (isoneof(e.nm, {"flamehead", "yellowdino", "ghost", "reddevil"})) {
        throttled("immune to burn", YELLOW);
        return;
    }
    e.burnT = 3 * fps;
}

xenm &enemy(std::int64_t i) { return curLevel()->enm[static_cast<std::size_t>(i)]; }

// ---- the damage pipeline's pieces that append ----

// Two copies of the shot fly off in new directions; each copy keeps everything else it had.
void split(std::int64_t num) {
    for (int c = 0; c < 2; c++) {
        xweap cp = projPL[static_cast<std::size_t>(num)];
        bool found = false;
        for (int k = 0; k < 20; k++) {
            cp.dirX = rF32(-cp.spd, cp.spd);
            cp.dirY = rF32(-cp.spd, cp.spd);
            if (getabs(cp.dirX) > cp.spd / 2 || getabs(cp.dirY) > cp.spd / 2) {
                found = true;
                break;
            }
        }
        if (found) {
            const Vector2 from = makecnt(cp.rec);
            const float a = angl2points(from, Vector2{from.x + 5 * cp.dirX, from.y + 5 * cp.dirY});
            if (cp.nm == "bunch of carrots" || cp.nm == "french fries") cp.ro = a - 90;
            else if (cp.nm == "drawing pin" || cp.nm == "fork") cp.ro = a + 45;
        }
        cp.crec = cp.rec;
        cp.bounce += basketballnum;
        projPL.push_back(cp);
    }
}

void chilli(Rectangle shot) {
    const std::int64_t wanted = rInt(3, 7);
    std::int64_t placed = 0;
    const Vector2 c = makecnt(shot);
    for (int k = 0; k < 100 && placed < wanted; k++) {
        const Vector2 p{c.x + rF32(-b2, b2), c.y + rF32(-b2, b2)};
        if (!checkV2Walls(p) || !checkV2inRooms(p)) continue;
        playfx(120);
        xfx f{};
        f.nm = "flamingoflame";
        f.fade = 0.8f;
        f.img = firstframe(98);
        f.rec = square(p, 1.5f * b);
        f.crec = inset8(f.rec);
        f.T = 3 * fps;
        f.below = true;
        fx.push_back(f);
        placed += 1;
    }
}

// Ground patches of a splat picture: mint ice cream on a hit, hot soup and fries on a kill.
void patch(const char *nm, Vector2 at, float side, float fade) {
    xfx f{};
    f.nm = nm;
    if (!splat.empty()) f.img = splat[static_cast<std::size_t>(rInt(0, static_cast<std::int64_t>(splat.size())))];
    f.cnt = at;
    f.rec = square(at, side);
    f.crec = inset8(f.rec);
    f.fade = fade;
    f.below = true;
    fx.push_back(f);
}

void poisoncloud(Vector2 at) {
    xweap g{};
    g.nm = "poisongas";
    g.T = 5 * fps;
    g.rec = square(at, b4);
    g.crec = Rectangle{g.rec.x + b4 / 4, g.rec.y + b4 / 4, b4 / 2, b4 / 2};
    g.cnt = makecnt(g.rec);
    g.img = firstframe(76);
    g.fd = 1;
    g.col = WHITE;
    g.rospd = 2 + 2 * rF32(0, 1);
    if (flipcoin()) g.rospd = -g.rospd;
    g.dmg = 1;
    g.spd = 4;
    g.dirX = rF32(-4, 4);
    g.dirY = rF32(-4, 4);
    projPL.push_back(g);
}

// Step 3: everything a damaging hit does, in its order.
void damage(std::int64_t num, std::int64_t enNum) {
    const xweap p = projPL[static_cast<std::size_t>(num)];  // as it hit; appends move the list
    const std::int64_t dealt = stats.str + p.dmg - 1;
    enemy(enNum).hp -= dealt;
    if (p.nm != "splinter" && sixths(cleavernum)) split(num);
    xenm &e = enemy(enNum);  // the enemy list does not grow in this step
    if (p.nm == "drawing pin") e.freezeT += 2 * fps;
    if (p.nm == "fartfire" || p.nm == "pigProj") burn(e);
    if (p.nm == "magnifying glass" && !e.xl) {
        e.xl = true;
        const float w = e.rec.width * 1.5f, h = e.rec.height * 1.5f;
        e.rec = Rectangle{e.cnt.x - w / 2, e.cnt.y - h / 2, w, h};
    }
    if (p.nm == "chilli") chilli(p.rec);
    if (p.nm == "mint ice cream") patch("icecream", e.cnt, b5, 0.7f);
    if (e.stunT == 0 && sixths(tenderisernum)) stun(e);
    if (sixths(broccolinum)) poisoncloud(e.cnt);
    if (bloodT > 0) {
        if (isoneof(e.nm, {"flamehead", "skeleton", "ghost", "robot"})) {
            throttled("immune to bleed", YELLOW);
        } else {
            e.bleed += 1;
            e.bleedT = 2 * fps;
        }
    }
    if (gasT > 0) burn(e);
    if (sixths(stats.crit)) {
        e.hp -= dealt;
        throttled("critical hit x2 damage", MAGENTA);
    }
    if (isoneof(e.nm, {"crocodile", "redantenna"})) stun(e);
    if (e.nm == "spzman") bossspzmanhit();
}

// ---- step 4: what becomes of the projectile ----

struct Splinter {
    float ro, dirX, dirY;
};
constexpr Splinter kSplinters[8] = {{-90, 0, -7}, {90, 0, 7},  {0, 7, 0},     {180, -7, 0},
                                    {-45, 7, -7}, {45, 7, 7},  {-135, -7, -7}, {135, -7, 7}};

void splinters(Vector2 at) {
    for (const Splinter &s : kSplinters) {
        xweap w{};
        w.nm = "splinter";
        w.img = etcrec(162);
        w.dmg = 1;
        w.cnt = at;
        w.rec = w.crec = square(at, be3);
        w.fd = 1;
        w.col = WHITE;
        w.ro = s.ro;
        w.dirX = s.dirX;
        w.dirY = s.dirY;
        projPL.push_back(w);
    }
}

void duckturn(xweap &p) {
    p.collisT = fps / 8;
    for (int k = 0; k < 100; k++) {
        p.dirX = rF32(-p.spd, p.spd);
        p.dirY = rF32(-p.spd, p.spd);
        if (getabs(p.dirX) > p.spd / 2 && getabs(p.dirY) > p.spd / 2) break;
    }
}

void fate(std::int64_t num, std::int64_t enNum) {
    const std::string nm = projPL[static_cast<std::size_t>(num)].nm;
    if (nm == "frogProj" || nm == "chickenProj" || nm == "poisongas") return;
    if (nm == "rubber duck") {
        duckturn(projPL[static_cast<std::size_t>(num)]);
        return;
    }
    projPL[static_cast<std::size_t>(num)].off = true;
    const Rectangle shot = projPL[static_cast<std::size_t>(num)].rec;
    if (nm == "rolling pin") {
        splinters(enemy(enNum).cnt);
        stun(enemy(enNum));
    } else if (nm == "frying pan") {
        playfx(105);
        xfx f{};
        f.nm = "fryingShock";
        f.rec = grown(shot, b4);
        f.img = firstframe(178);
        fx.push_back(f);
    } else if (nm == "pineapple") {
        xfx f{};
        f.nm = "pineapple";
        f.img = firstframe(179);
        f.rec = shot;
        fx.push_back(f);
    }
}

// ---- step 5: the hit's feedback ----

void startlightning() {
    playfx(107);
    lightningEnm.clear();
    const Rectangle reach = square(pl.cnt, 2 * b10);
    const std::vector<xenm> &list = curLevel()->enm;
    for (std::size_t i = 0; i < list.size(); i++)
        if (CheckCollisionPointRec(list[i].cnt, reach)) lightningEnm.push_back(static_cast<std::int64_t>(i));
    lightningCount = fps / 3;
}

}  // namespace

void projEnmCollis(std::int64_t num, std::int64_t enNum) {
    const x1scr *lev = curLevel();
    if (lev == nullptr || num < 0 || enNum < 0 || static_cast<std::size_t>(num) >= projPL.size() ||
        static_cast<std::size_t>(enNum) >= lev->enm.size())
        return;
    if (enemy(enNum).nodmg) return;  // a fire patch: the shot passes through

    const std::string nm = projPL[static_cast<std::size_t>(num)].nm;
    bool frogOnFlyer = false;
    if (nm == "frogProj") {
        xenm &e = enemy(enNum);
        if (e.fly) {
            frogOnFlyer = true;
        } else {
            e.hp -= projPL[static_cast<std::size_t>(num)].dmg;
            if (isoneof(e.nm, {"crocodile", "redantenna"})) stun(e);
        }
    } else if (nm == "poisongas") {
        xenm &e = enemy(enNum);
        if (isoneof(e.nm, {"flamehead", "skeleton", "ghost"})) throttled("immune to poison", YELLOW);
        else if (e.poisonT == 0) e.poisonT = 3 * fps;
    } else if (enemy(enNum).nm == "bush" && enemy(enNum).idl) {
        throttled("immune - disguised as rock", YELLOW);
    } else {
        damage(num, enNum);
    }

    fate(num, enNum);

    xenm &e = enemy(enNum);
    if (e.hp > 0 || e.off || bosson) {
        playfx(8);
        if (!frogOnFlyer) {
            e.hpT = fps;
            e.hpY = bosson ? b : bq3;
            e.hpY2 = bosson ? b / 2 : 0;
        }
        if (projPL[static_cast<std::size_t>(num)].lightning && !bosson) startlightning();
        return;
    }
    killrewards(num, enNum);
}

}  // namespace game
