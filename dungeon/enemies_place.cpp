// Enemies of a numbered level: how many, which kinds, their start values and hit points, and
// the hit boxes and awareness areas they start with.
#include <string>

#include "shell/game.h"

namespace game {

namespace {

constexpr int64_t kEnemyAttempts = 500;  // placement attempts per level, placed or not
constexpr int64_t kRedraws = 100;        // redraws of a start motion that is too slow

// The kinds in the order the level number opens them up: position k -> index in enmlist.
constexpr int64_t kKindOrder[25] = {0,  1,  11, 13, 2,  4,  5,  12, 14, 9,  3,  6,  7,
                                    8,  10, 15, 16, 17, 20, 21, 22, 24, 19, 23, 18};

// How many enemies a level wants before the boss keys add theirs.
int64_t enemyBase(int64_t levnum) {
    if (levnum >= 1 && levnum <= 3) return 10;
    if (levnum >= 4 && levnum <= 6) return 15;
    if (levnum >= 7 && levnum <= 9) return 20;
    if (levnum == 10) return 30;
    return 10;
}

// How many leading positions of the kind order a level may draw from.
int64_t kindCount(int64_t levnum) {
    const bool key = bosskey1 || bosskey2;
    switch (levnum) {
        case 1: return key ? 4 : 3;
        case 2: return key ? 6 : 5;
        case 3: return key ? 7 : 6;
        case 4: return key ? 11 : 9;
        case 5: return key ? 13 : 12;
        case 6: return key ? 15 : 13;
        case 7: return key ? 17 : 15;
        case 8: return key ? 19 : 17;
        case 9: return bosskey2 ? 25 : (bosskey1 ? 23 : 20);
        case 10: return bosskey2 ? 25 : (bosskey1 ? 24 : 21);
        default: return 1;
    }
}

// Extra hit points every enemy gets from the hero's best weapon and from his strength.
int64_t weaponBonus(int64_t dmg) {
    if (dmg == 3) return 1;
    if (dmg == 4 || dmg == 5) return 2;
    if (dmg == 6 || dmg == 7) return 4;
    if (dmg >= 8 && dmg <= 12) return 7;
    return 0;
}

int64_t strengthBonus(int64_t str) {
    switch (str) {
        case 2: return 1;
        case 3: return 2;
        case 4: return 4;
        case 5: return 5;
        default: return 0;
    }
}

// A value in [-spd, spd), drawn again while its size is not above `least` (the last draw stays).
float quickEnough(float spd, float least) {
    float v = rF32(-spd, spd);
    for (int64_t n = 1; n < kRedraws && getabs(v) <= least; n++) v = rF32(-spd, spd);
    return v;
}

void bothWays(xenm& e) {
    e.dirX = rF32(-e.spd, e.spd);
    e.dirY = rF32(-e.spd, e.spd);
}

// The start values of the kind at position k of the kind order.
void startValues(xenm& e, int64_t k) {
    switch (k) {
        case 2:  // worm: crawls sideways
            e.dirX = quickEnough(e.spd, e.spd / 2);
            break;
        case 5:  // redantenna
            e.dirX = quickEnough(e.spd, 0.4f);
            e.atkT = fps * rI32(1, 5);
            break;
        case 11:  // crocodile
            e.dirX = rF32(-e.spd, e.spd);
            break;
        case 12:  // pinkcart
            bothWays(e);
            e.atkT = fps * rI32(1, 3);
            break;
        case 13:  // greenplant
            bothWays(e);
            e.moveChangeT = fps * rI32(2, 5);
            e.atkT = fps / 4;
            break;
        case 14:  // blackdot
            e.numMax = rInt(4, 11);
            e.atkT = fps;
            bothWays(e);
            break;
        case 19:  // bush: starts disguised
            e.idl = true;
            e.moveChangeT = fps * 2;
            break;
        case 18: case 20: case 21: case 23: case 24:  // reddevil, bird, spike, jersey, robot
            break;
        default:
            bothWays(e);
            break;
    }
}

Rectangle grown(Rectangle r, float g) { return Rectangle{r.x - g, r.y - g, r.width + 2 * g, r.height + 2 * g}; }

}  // namespace

void makeenemies() {
    x1scr* lev = curLevel();
    if (lev == nullptr) return;
    if (enmlist.size() < 25) return;  // the catalogue is built at start-up, before any level

    int64_t wanted = enemyBase(levNumDis) + rInt(0, 6);
    if (bosskey2) wanted += rInt(1, 4);
    if (bosskey3) wanted += rInt(1, 4);
    const int64_t K = kindCount(levNumDis);
    const int64_t bonus = weaponBonus(maxWeapDmg) + strengthBonus(stats.str);

    int64_t placed = 0;
    for (int64_t a = 0; a < kEnemyAttempts && placed < wanted; a++) {
        const int64_t k = rInt(0, K);
        xenm e = enmlist[static_cast<size_t>(kKindOrder[k])];
        startValues(e, k);
        e.hpmax += bonus;
        e.hp = e.hpmax;
        const auto [spot, found] = findranrecpos(e.rec);
        if (!found) continue;
        e.rec = spot;
        e.cnt = makecnt(spot);
        lev->enm.push_back(std::move(e));
        lev->enNum++;
        placed++;
    }
}

void enemyhitbox(xenm& e) {
    const float X = e.rec.x, Y = e.rec.y, W = e.rec.width, H = e.rec.height;
    const std::string& n = e.nm;
    e.crec = e.rec;
    if (n == "bluespike" || n == "ghost") {
        e.crec = Rectangle{X + W / 8, Y + H / 8, 3 * W / 4, 3 * H / 4};
        if (n == "ghost") e.carec = grown(e.rec, b3);
    } else if (n == "redeye" || n == "redbomb") {
        e.crec = Rectangle{X, Y + H / 4, W, 3 * H / 4};
    } else if (n == "redantenna") {
        e.crec = Rectangle{X + W / 6, Y + H / 3, 2 * W / 3, 2 * H / 3};
    } else if (n == "balloon") {
        e.crec = Rectangle{X + W / 4, Y + 4, W / 2, H / 2};
    } else if (n == "crocodile") {
        e.crec = Rectangle{X, Y + 7 * H / 12, W, 5 * H / 12};
        e.carec = Rectangle{e.crec.x - b4, e.crec.y, e.crec.width + 2 * b4, e.crec.height};
    } else if (n == "pinkcart" || n == "redblob") {
        e.crec = Rectangle{X + W / 4, Y + H / 2, W / 2, H / 2};
    } else if (n == "greenplant") {
        e.crec = Rectangle{X + W / 3, Y + 2 * H / 3, W / 3, H / 3};
    } else if (n == "yellowdino") {
        e.crec = Rectangle{X + W / 8, Y + H / 3, 3 * W / 4, 2 * H / 3};
    } else if (n == "worm") {
        e.crec = Rectangle{X, Y + 3 * H / 4, W, H / 4};
    } else if (n == "fly") {
        e.crec = Rectangle{X + W / 4, Y + H / 4, W / 2, H / 2};
        e.carec = grown(e.rec, b3);
    } else if (n == "flamehead") {
        e.crec = Rectangle{X + W / 4, Y, W / 2, H};
        e.carec = grown(e.rec, b3);
    } else if (n == "orange") {
        e.crec = Rectangle{X + W / 4, Y + H / 3, W / 2, H / 2};
        e.carec = grown(e.rec, b3);
    } else if (n == "skeleton") {
        e.crec = Rectangle{X + W / 4, Y, W / 2, 7 * H / 8};
    } else if (n == "carrot") {
        e.crec = Rectangle{X + W / 8, Y, 3 * W / 4, H};
        e.carec = grown(e.rec, b4);
    } else if (n == "robot") {
        e.crec = Rectangle{X + W / 4, Y + H / 2, W / 2, H / 2};
        e.carec = grown(e.crec, b5);
    } else if (n == "greenpig") {
        // The vertical offsets of the pig, the bush, the bird and the jersey go by the width.
        e.crec = Rectangle{X + W / 3, Y + W / 3 + 4, W / 3, H / 3};
    } else if (n == "bush") {
        e.crec = Rectangle{X + W / 4, Y + W / 4, W / 2, 3 * H / 4};
        e.carec = grown(e.rec, b4);
    } else if (n == "bird") {
        e.crec = Rectangle{X + W / 8, Y + W / 8, 3 * W / 4, 3 * H / 4};
    } else if (n == "jersey") {
        e.crec = Rectangle{X + W / 4, Y + W / 2, W / 2, H / 2};
    }
    // "blackdot", "reddevil", "spike" and unknown kinds are hit over their whole body.
}

void makenemcollisrecs() {
    x1scr* lev = curLevel();
    if (lev == nullptr) return;
    for (size_t i = 0; i < lev->enm.size(); i++) enemyhitbox(lev->enm[i]);
}

}  // namespace game
