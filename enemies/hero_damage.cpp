// Damage to the hero from enemies, their shots and their ground effects: the protections that
// absorb a hit, the damage itself with its sound, message and blood, the artifacts that strike
// back (ring of thorns, cloak of sparks), the ring of vine's rescue at 1 hp, and death with the
// revivals of the medikit and the zombie head.
#include <string>

#include "shell/game.h"

namespace game {

namespace {

constexpr std::int64_t kHurtSound = 14;
constexpr std::int64_t kDeathSound = 123;
constexpr std::size_t kSparksStrip = 96;
constexpr std::size_t kThornsStrip = 89;
constexpr int kSparkTries = 100;
constexpr std::size_t kSparkMax = 10;

Rectangle grownby(Rectangle r, float d) { return Rectangle{r.x - d, r.y - d, r.width + 2 * d, r.height + 2 * d}; }

Rectangle squareat(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }

// The first picture of an atlas strip, whatever cell a shared strip shows now.
// A message that waits for the throttle and then holds it for a second.
void throttled(const std::string &txt, Color col) {
    if (msgT != 0) return;
    admsg(txt, col);
    msgT = fps;
}

// The protections, first match wins. True when the hit is absorbed: the damage, thorns and
// sparks are all skipped.
bool absorbed() {
    if (vineon) {
        throttled("vine saves dmg", GREEN);
        return true;
    }
    if (turtleT > 0) {
        throttled("turtle shell saves dmg", GREEN);
        return true;
    }
    if (pl.armorT > 0) {
        throttled("armor shield saves dmg", GREEN);
        return true;
    }
    if (shrimpnum > 0) {
        // A shell breaks and opens a window; the hits inside the window cost nothing more.
        if (pl.hpT == 0) {
            shrimpnum -= 1;
            pl.hpT = 2 * fps;
            admsg("shrimp shell saves dmg", GREEN);
        }
        return true;
    }
    return false;
}

// The hurt sound plays only when a hit takes hp below what the last hit left; a heal in between
// does not count.
void hurtsound() {
    if (pl.hp < prevplayHP) {
        playfx(kHurtSound);
        prevplayHP = pl.hp;
    } else if (pl.hp > prevplayHP) {
        prevplayHP = pl.hp;
    }
}

void blood() {
    xfx f{};
    f.nm = "plblood";
    if (!splat.empty()) f.img = splat[static_cast<std::size_t>(rInt(0, static_cast<std::int64_t>(splat.size())))];
    f.rec = grownby(pl.rec, b);
    f.col = ranRed();
    f.fade = 0.8f;
    fx.push_back(f);
}

// Up to ten sparks at random points within spread of the hero that lie inside a room.
void cloaksparks(float spread) {
    cloakT = fps / 2;
    xfx f{};
    f.nm = "cloaksparks";
    f.img = firstframe(kSparksStrip);
    for (int t = 0; t < kSparkTries && f.recs2.size() < kSparkMax; t++) {
        const Vector2 p{pl.cnt.x + rF32(-spread, spread), pl.cnt.y + rF32(-spread, spread)};
        if (!checkV2inRooms(p)) continue;
        f.recs2.push_back(squareat(p, b2));
        f.crecs.push_back(squareat(p, b2 / 3));
    }
    fx.push_back(f);
}

// The first unspent "ring of vine" slot, looked up when it is needed: the artifact bar's index
// of it is only refreshed when the bar is drawn, after the world pass, so a ring picked up in
// this very frame would be missed and some other slot spent in its place.
std::size_t vineslot() {
    for (std::size_t k = 0; k < pl.art.size(); k++)
        if (pl.art[k].nm == "ring of vine" && !pl.art[k].off) return k;
    return pl.art.size();
}

// Whatever took the hit, a hero left with exactly 1 hp and an unspent ring of vine is carried
// off by the vine (the hero update moves him and heals him at the end).
void vinerescue() {
    if (pl.hp != 1 || !vineRing) return;
    const std::size_t k = vineslot();
    if (k >= pl.art.size()) return;
    admsg("just in the nick of vine", GREEN);
    pl.burnT = pl.freezeT = pl.poisonT = pl.dampT = 0;
    pl.aninum = 0;
    pl.art[k].off = true;
    vineon = true;
}

void endofhit() {
    vinerescue();
    if (pl.hp < 1) playerDeath();
}

void spendart(const std::string &nm, bool all) {
    for (xitm &a : pl.art) {
        if (a.nm != nm || a.off) continue;
        a.off = true;
        if (!all) return;
    }
}

// Back at the anchor with the status timers cleared; the hit's window stays open.
void revive() {
    pl.burnT = pl.poisonT = pl.freezeT = pl.dampT = 0;
    herotoanchor();
    reviveT = fps / 2;
}

}  // namespace

void burnrule() {
    const int running = (pl.dampT != 0) + (icelollyT != 0) + (pl.resFireT != 0);
    if (running > 0) {
        if (running > 1) return;
        if (pl.dampT != 0) admsg("damp saves burn", GREEN);
        else if (icelollyT != 0) admsg("ice lolly saves burn", GREEN);
        else admsg("resist fire saves burn", GREEN);
        return;
    }
    if (ovenglovenum > 0 && ovenglovenum >= roll6()) {
        admsg("oven glove saves burn", GREEN);
        return;
    }
    admsg("burning...", ORANGE);
    pl.burnT += 3 * fps;
}

void hitPL(std::int64_t num) {
    if (!absorbed()) {
        if (num == 1 && pl.hpT == 0 && pl.hp > 0) {
            pl.hp -= 1;
            hurtsound();
            pl.hpT = 2 * fps;
            admsg("-1 dmg", RED);
            blood();
        } else if (num == 2 && pl.hp > 0 && pl.hpT == 0) {
            pl.hpT = fps;
            pl.hp -= 1;
            admsg("-1 dmg", RED);
            hurtsound();
        }
        // The artifacts strike back on every call that got past the protections, hurt or not.
        if (thornson) thorns();
        if (cloak && cloakT == 0) cloaksparks(b5);
    }
    endofhit();
}

void hitPLEnProj(std::int64_t num) {
    if (num < 0 || static_cast<std::size_t>(num) >= projEn.size()) return;
    if (!absorbed() && pl.hpT == 0) {
        // Copied: thorns may kill, and a death may change the shot list.
        const std::string nm = projEn[static_cast<std::size_t>(num)].nm;
        const std::int64_t dmg = projEn[static_cast<std::size_t>(num)].dmg;
        if (pl.hp > 0) {
            pl.hp -= dmg;
            hurtsound();
            pl.hpT = 2 * fps;
            admsg("-" + std::to_string(dmg) + " dmg", RED);
            if (nm == "icemanProj" && pl.freezeT == 0 && saltT == 0) {
                pl.freezeT = 2 * fps;
                admsg("frozen", RED);
            } else if (saltT > 0) {
                throttled("salt saves freeze", GREEN);
            }
            if ((nm == "yellowdinobull" || nm == "reddevilFlame") && pl.burnT == 0) burnrule();
            if (nm == "dart") pl.poisonT += 3 * fps;
            blood();
        }
        if (thornson) thorns();
        if (cloak && cloakT == 0) cloaksparks(b8);
    }
    endofhit();
}

void thorns() {
    const Rectangle area = squareat(pl.cnt, b8);
    for (std::size_t i = 0;; i++) {
        x1scr *lev = curLevel();
        if (lev == nullptr || i >= lev->enm.size()) return;
        {
            xenm &e = lev->enm[i];
            if (!CheckCollisionRecs(e.crec, area) || e.hpT != 0 || e.nodmg) continue;
            e.hp -= 1;
            if (msgT == 0) {
                admsg("ouch... thorns", RED);
                msgT = fps;
                xfx f{};
                f.nm = "thorns";
                f.img = firstframe(kThornsStrip);
                f.rec = grownby(pl.rec, b4);
                fx.push_back(f);
            }
            if (e.hp >= 1 || e.off || bosson) {
                e.hpT = fps;
                e.hpY = bosson ? b : bq3;
                e.hpY2 = bosson ? b / 2 : 0;
                continue;
            }
            pl.xp += e.xp;
        }
        // The death effects may append to the list: the enemy is found again by its index.
        makeEnDeathFx(static_cast<std::int64_t>(i));
        lev = curLevel();
        if (lev != nullptr && i < lev->enm.size()) lev->enm[i].off = true;
    }
}

void playerDeath() {
    if (medikiton) {
        revive();
        medikiton = false;
        pl.hp = pl.hpmax;
        spendart("medikit", false);
        admsg("revived by medikit", GREEN);
        return;
    }
    if (zombienum > 0) {
        revive();
        pl.hpmax -= 1;
        pl.hp = pl.hpmax;
        zombienum -= 1;
        if (zombienum == 0) spendart("zombie head", true);
        admsg("revived by zombie head", GREEN);
        return;
    }
    playfx(kDeathSound);
    pl.gameover = true;
    gameoverRec = Rectangle{cnt.x - b2, cnt.y - b2, b4, b4};
    gameoverfd = 0;
    gameoverRo = 0;
    gameoverreset = false;
    gameover = true;
}

}  // namespace game
