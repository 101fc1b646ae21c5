// What every enemy kind looks like: the tint of its body by kind and state, and how its frame
// walks along its strips.
#include <algorithm>

#include "shell/game.h"
#include "world/enemy_looks.h"

namespace game {

namespace {

// ---- bodies ----

enum class Group { ghost, floater, blackdot, other };

struct BodyLook {
    float shadow;
    bool oilChills;  // oil gives the cold look too
    bool hitAnyCol;  // hit look in any colour (else pink)
};

constexpr BodyLook bodylooks[] = {
    {12, false, true},  // ghost
    {12, false, true},  // floater
    {4, true, true},    // blackdot
    {5, true, false},   // other
};

Group groupof(const std::string &nm) {
    if (nm == "ghost") return Group::ghost;
    if (nm == "fly" || nm == "balloon" || nm == "greenpig" || nm == "flamehead") return Group::floater;
    if (nm == "blackdot") return Group::blackdot;
    return Group::other;
}

// ---- frame steps ----

// What, besides walking, can change a kind's frame.
enum class Extra {
    none,
    idleStrip,  // while standing: forward steps on the idle strip every 12 frames
    hitFrame,   // while hit: the hit frame of the facing side, no step
    balloon,    // its own, ever-changing pace
    crocodile,  // hit frames, a faster charge on its own strips, and the walking row
    pinkcart,   // idle strip entered at its first frame
    bush,       // shows the plain-bush sprite while disguised
};

struct Pace {
    const char *nm;
    int pace;
    int right;
    int left;  // -1: forward steps whichever way it faces
    Extra extra;
    int idle;  // the idle strip of idleStrip and pinkcart
};

constexpr Pace paces[] = {
    {"bluespike", 6, 23, 24, Extra::idleStrip, 25},
    {"redeye", 6, 26, 27, Extra::idleStrip, 28},
    {"redbomb", 6, 29, 30, Extra::idleStrip, 31},
    {"ghost", 6, 32, 33, Extra::none, -1},
    {"redantenna", 6, 34, 35, Extra::hitFrame, -1},
    {"balloon", 0, 36, 37, Extra::balloon, -1},
    {"crocodile", 6, 38, 39, Extra::crocodile, -1},
    {"pinkcart", 4, 40, 41, Extra::pinkcart, 42},
    {"greenplant", 4, 43, 44, Extra::idleStrip, 45},
    {"yellowdino", 4, 46, 47, Extra::none, -1},
    {"blackdot", 5, 49, 50, Extra::none, -1},
    {"worm", 12, 51, 52, Extra::none, -1},
    {"fly", 4, 53, 54, Extra::none, -1},
    {"fire", 3, 55, -1, Extra::none, -1},
    {"flamehead", 3, 63, 64, Extra::none, -1},
    {"orange", 3, 65, 66, Extra::none, -1},
    {"skeleton", 4, 67, 68, Extra::none, -1},
    {"redblob", 4, 69, 70, Extra::none, -1},
    {"carrot", 6, 156, 157, Extra::none, -1},
    {"greenpig", 5, 158, 159, Extra::none, -1},
    {"robot", 3, 160, 161, Extra::none, -1},
    {"reddevil", 5, 162, 163, Extra::none, -1},
    {"bird", 5, 164, 165, Extra::none, -1},
    {"jersey", 4, 166, 167, Extra::none, -1},
    {"bush", 5, 170, 171, Extra::bush, -1},
    {"spike", 2, 184, -1, Extra::none, -1},
};

constexpr int kCrocChargeR = 58, kCrocChargeL = 59, kIdlePace = 12, kCrocChargePace = 2;
constexpr std::size_t kPlainBush = 151;

const xanim *strip(int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= anm.size()) return nullptr;
    return &anm[static_cast<std::size_t>(k)];
}

bool onpace(std::int64_t pace) { return frames % std::max<std::int64_t>(pace, 1) == 0; }

// One walking step on the strip of the way the enemy faces.
void walkstep(xenm &e, int right, int left) {
    if (e.lr && left >= 0) {
        if (const xanim *s = strip(left)) animback(e.img.x, *s);
    } else if (const xanim *s = strip(right)) {
        animfwd(e.img.x, *s);
    }
}

}  // namespace

void drawenemybody(const xenm &e) {
    const Group g = groupof(e.nm);
    const BodyLook &l = bodylooks[static_cast<int>(g)];
    Color tint = WHITE;
    if (icecreamT >= 1 || e.freezeT >= 1 || (l.oilChills && e.oilT >= 1)) tint = ranCyan();
    else if (e.hpT >= 1) tint = l.hitAnyCol ? ranCol() : ranPink();
    if (g == Group::ghost) tint = Fade(tint, rF32(0.2f, 0.5f));
    DrawTexturePro(imgs, e.img, shrec(e.rec, l.shadow), Vector2{0, 0}, 0, shcol());
    DrawTexturePro(imgs, e.img, e.rec, Vector2{0, 0}, 0, tint);
}

void stepenemyframe(xenm &e) {
    const Pace *p = nullptr;
    for (const Pace &row : paces)
        if (e.nm == row.nm) p = &row;
    if (p == nullptr) return;

    switch (p->extra) {
        case Extra::bush:
            if (e.idl) {
                if (kPlainBush < etc.size()) e.img = etc[kPlainBush];
                return;
            }
            break;
        case Extra::hitFrame:
            if (e.hpT >= 1) {
                e.img = e.lr ? e.hitImgL : e.hitImgR;
                return;
            }
            break;
        case Extra::idleStrip:
            if (e.idlon) {
                if (onpace(kIdlePace))
                    if (const xanim *s = strip(p->idle)) animfwd(e.img.x, *s);
                return;
            }
            break;
        case Extra::pinkcart:
            if (e.idlon) {
                const xanim *s = strip(p->idle);
                if (s == nullptr) return;
                e.img.x = std::max(e.img.x, s->X);
                if (onpace(kIdlePace)) animfwd(e.img.x, *s);
                return;
            }
            break;
        case Extra::balloon:
            // A balloon bobs at a pace it draws again after every step.
            if (onpace(e.animFrameT)) {
                walkstep(e, p->right, p->left);
                e.animFrameT = rI32(12, 25);
            }
            return;
        case Extra::crocodile:
            if (e.hpT >= 1) {
                e.img = e.lr ? e.hitImgL : e.hitImgR;
                return;
            }
            if (e.fast) {
                if (onpace(kCrocChargePace)) walkstep(e, kCrocChargeR, kCrocChargeL);
                return;
            }
            if (onpace(p->pace)) {
                // Back from a charge or a hit, the walk goes on on its own row.
                if (const xanim *s = strip(e.lr ? p->left : p->right)) e.img.y = s->rec.y;
                walkstep(e, p->right, p->left);
            }
            return;
        case Extra::none: break;
    }
    if (onpace(p->pace)) walkstep(e, p->right, p->left);
}

}  // namespace game
