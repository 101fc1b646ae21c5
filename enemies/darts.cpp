// The dart trap of a pressed dart switch: a row of three darts from one edge of its room.
#include "shell/game.h"

namespace game {

namespace {

struct DartSide {
    bool vertical;  // flies along y; the row spreads along x
    float dir;      // sign of the flight
    float ro;
};

// By side: 1 from the top edge, 2 from the right, 3 from the bottom, 4 from the left.
constexpr DartSide kSides[4] = {
    {true, 1, 135},
    {false, -1, -135},
    {true, -1, -45},
    {false, 1, 45},
};

}  // namespace

void makedarts(const xtile &sw) {
    x1scr *lev = curLevel();
    if (lev == nullptr || sw.room < 0 || static_cast<std::size_t>(sw.room) >= lev->recs.size()) return;
    const Rectangle R = lev->recs[static_cast<std::size_t>(sw.room)];
    const Vector2 c = sw.cnt;
    const std::int64_t side = rInt(1, 5);
    const DartSide &d = kSides[side - 1];

    xweap dart{};
    dart.nm = "dart";
    if (etc.size() > 138) dart.img = etc[138];
    dart.dmg = 1;
    dart.col = WHITE;
    dart.fd = 1;
    dart.ro = d.ro;
    const float half = b / 2;
    switch (side) {
        case 1: dart.rec = Rectangle{c.x - b / 4, R.y, half, half}; break;
        case 2: dart.rec = Rectangle{R.x + R.width - half, c.y - b / 4, half, half}; break;
        case 3: dart.rec = Rectangle{c.x - b / 4, R.y + R.height - half, half, half}; break;
        default: dart.rec = Rectangle{R.x, c.y - b / 4, half, half}; break;
    }
    if (d.vertical) dart.dirY = d.dir * b / 4;
    else dart.dirX = d.dir * b / 4;
    dart.crec = dart.rec;

    for (const float off : {0.0f, -half, half}) {
        xweap s = dart;
        if (d.vertical) s.rec.x += off;
        else s.rec.y += off;
        s.crec = s.rec;
        projEn.push_back(std::move(s));
    }
}

}  // namespace game
