// How ordinary enemies change course, pause now and then, take their step and turn when their
// way is blocked.
#include <string_view>

#include "shell/game.h"

namespace game {

namespace {

constexpr int kRedraws = 100;
constexpr float kBrisk = 0.4f;  // a redrawn course component must be faster than this

xenm &en(std::size_t e) { return curLevel()->enm[e]; }

float ranspd(float spd) { return rF32(-spd, spd); }

void rancourse(xenm &m) {
    m.dirX = ranspd(m.spd);
    m.dirY = ranspd(m.spd);
}

// A random component, drawn again (100 draws at most) until it is brisk enough.
float briskspd(float spd) {
    float v = ranspd(spd);
    for (int n = 1; n < kRedraws && getabs(v) <= kBrisk; n++) v = ranspd(spd);
    return v;
}

bool isone(std::string_view nm, std::initializer_list<std::string_view> kinds) {
    for (std::string_view k : kinds)
        if (k == nm) return true;
    return false;
}

// The kinds that stand still for a while and then walk off on a new course.
bool idlekind(std::string_view nm) { return isone(nm, {"redeye", "redbomb", "pinkcart", "bluespike", "greenplant"}); }

// Turns when the next step is blocked, by kind group.
enum class Turn { none, devil, sideways, stand, back };

struct TurnRow {
    std::string_view nm;
    Turn turn;
};

constexpr TurnRow kTurns[] = {
    {"reddevil", Turn::devil},     {"worm", Turn::sideways},      {"crocodile", Turn::sideways},
    {"redantenna", Turn::sideways}, {"redeye", Turn::stand},      {"redbomb", Turn::stand},
    {"pinkcart", Turn::stand},     {"bluespike", Turn::stand},    {"greenplant", Turn::stand},
    {"fly", Turn::back},           {"bird", Turn::back},          {"bush", Turn::back},
    {"ghost", Turn::back},         {"robot", Turn::back},         {"spike", Turn::back},
    {"carrot", Turn::back},        {"jersey", Turn::back},        {"orange", Turn::back},
    {"balloon", Turn::back},       {"redblob", Turn::back},       {"blackdot", Turn::back},
    {"greenpig", Turn::back},      {"skeleton", Turn::back},      {"flamehead", Turn::back},
    {"yellowdino", Turn::back},
};

Turn turnof(std::string_view nm) {
    for (const TurnRow &r : kTurns)
        if (r.nm == nm) return r.turn;
    return Turn::none;
}

void turn(xenm &m) {
    switch (turnof(m.nm)) {
        case Turn::devil: {
            // Full speed on, or back, with equal chance; a slower vertical drift either way.
            m.dirX = m.dirX >= 0 ? -m.spd : m.spd;
            if (flipcoin()) m.dirX = -m.dirX;
            m.dirY = m.spd / rF32(2, 5);
            if (flipcoin()) m.dirY = -m.dirY;
            break;
        }
        case Turn::sideways:
            m.fast = false;
            m.dirX = briskspd(m.spd);
            break;
        case Turn::stand: {
            m.idlon = true;
            m.idleT = rI32(1, 3) * fps;
            float x = ranspd(m.spd), y = ranspd(m.spd);
            for (int n = 1; n < kRedraws && (getabs(x) <= kBrisk || getabs(y) <= kBrisk); n++) {
                x = ranspd(m.spd);
                y = ranspd(m.spd);
            }
            m.dirX = x;
            m.dirY = y;
            break;
        }
        case Turn::back:
            m.dirX = m.dirX > 0 ? rF32(-m.spd, 0) : rF32(0, m.spd);
            m.dirY = m.dirY > 0 ? rF32(-m.spd, 0) : rF32(0, m.spd);
            break;
        case Turn::none: break;
    }
}

}  // namespace

void enmcourse(std::size_t e) {
    xenm &m = en(e);
    if (m.moveChangeT > 0) {
        m.moveChangeT -= 1;
        return;
    }
    const std::string_view nm = m.nm;
    if (nm == "bird") {
        m.follow = !m.follow;
        m.moveChangeT = rI32(3, 8) * fps;
        if (!m.follow) rancourse(m);
    } else if (nm == "robot") {
        if (m.follow) return;
        m.moveChangeT = rI32(1, 2) * fps;
        rancourse(m);
    } else if (nm == "redblob") {
        m.moveChangeT = rI32(1, 2) * fps;
        rancourse(m);
    } else if (isone(nm, {"spike", "jersey", "greenplant", "yellowdino"})) {
        m.moveChangeT = rI32(2, 4) * fps;
        rancourse(m);
    } else if (nm == "redantenna") {
        // Along one axis only.
        m.moveChangeT = rI32(1, 4) * fps;
        m.dirX = m.dirY = 0;
        if (flipcoin()) m.dirX = briskspd(m.spd);
        else m.dirY = briskspd(m.spd);
    }
}

void enmidle(std::size_t e) {
    xenm &m = en(e);
    if (m.idleT > 0) {
        m.idleT -= 1;
        return;
    }
    m.idlon = !m.idlon;
    // Any other idling enemy (the hidden bush) keeps its countdown at 0 and stands every other frame.
    if (!idlekind(m.nm)) return;
    if (m.idlon) {
        m.idleT = rI32(1, 3) * fps;
    } else {
        rancourse(m);
        m.idleT = rI32(3, 5) * fps;
    }
}

bool enmstep(std::size_t e) {
    if (!checkMoveEnm(static_cast<std::int64_t>(e))) {
        turn(en(e));
        return false;
    }
    xenm &m = en(e);
    if (icecreamT == 0 && m.stunT == 0 && m.freezeT == 0) {
        const float k = watchT > 0 ? 0.5f : 1.0f;
        m.cnt.x += m.dirX * k + delta;
        m.cnt.y += m.dirY * k + delta;
    }
    return true;
}

}  // namespace game
