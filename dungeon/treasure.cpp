// The treasure room: a hall with small side rooms, one of eight challenges, a chest of items
// the hero has not unlocked yet, and the stairs back to the camp.
#include <initializer_list>
#include <string>

#include "dungeon/build_util.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr int64_t kTrapTries = 100;
constexpr int64_t kBlockTries = 100;
// A hall whose stairs find no place is laid out again. A handful of builds always suffices;
// the bound only keeps a broken layout from hanging the game.
constexpr int64_t kTreasureBuilds = 100;

constexpr int64_t kFirstTreasureItem = 27;  // items before this index never come from the chest
constexpr int64_t kOres[5] = {38, 39, 40, 41, 42};  // gold, silver, bronze, lead, platinum

// Enemy kinds of the challenges, by their index in enmlist.
constexpr int64_t kRedbomb = 2, kRedantenna = 4, kBalloon = 5, kFly = 12, kFlamehead = 13, kCarrot = 17,
                  kRobot = 18, kBush = 21, kSpike = 24;

bool oneOf(const std::string& nm, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (nm == n) return true;
    return false;
}

// n enemies of kind k, each centred on a free point of the hall or of a side room.
void addswarm(x1scr& lev, int64_t k, int64_t n) {
    if (k < 0 || static_cast<size_t>(k) >= enmlist.size()) return;
    for (int64_t i = 0; i < n; i++) {
        xenm e = enmlist[static_cast<size_t>(k)];
        e.dirX = rF32(-e.spd, e.spd);
        e.dirY = rF32(-e.spd, e.spd);
        if (k == kRedantenna) e.atkT = fps * rI32(1, 5);
        const Vector2 p = findRanCntLevTreasureRoom(lev);
        e.rec.x = p.x - e.rec.width / 2;
        e.rec.y = p.y - e.rec.height / 2;
        e.cnt = p;
        // The catalogue's boxes sit at the world origin; a swarm that stands still must still be
        // hit where it is drawn.
        enemyhitbox(e);
        lev.enm.push_back(std::move(e));
        lev.enNum++;
    }
}

void addtraps(x1scr& lev) {
    const int64_t target = rInt(10, 21);
    int64_t placed = 0;
    for (int64_t t = 0; t < kTrapTries && placed < target; t++) {
        int64_t room = ranroom(lev.recs);
        if (roll6() > 2) room = 0;
        const Rectangle r = lev.recs[static_cast<size_t>(room)];
        if (flipcoin() && addspecialetc(lev, specialtrap(r, false))) placed++;
        if (flipcoin() && addspecialetc(lev, specialtrap(r, true))) placed++;
    }
}

void addspikeblocks(x1scr& lev) {
    const Rectangle R0 = lev.recs[0];
    const int64_t target = rInt(3, 8);
    int64_t placed = 0;
    for (int64_t t = 0; t < kBlockTries && placed < target; t++) {
        const float f = rF32(b, b3);
        xtile k{};
        k.rec = Rectangle{R0.x + f + rF32(0, 1) * (R0.width - 3 * f), R0.y + f + rF32(0, 1) * (R0.height - 3 * f), f, f};
        k.img = walltile;
        k.color = WHITE;
        k.col2 = ranCol();
        k.fade = rF32(0.3f, 0.9f);
        k.spikes = true;
        const Rectangle spike{k.rec.x + f / 4, k.rec.y + f / 4, f / 2, f / 2};
        k.spikerecs = {spike, spike, spike, spike};
        if (!checkaddtilerecInner(k.rec, lev)) continue;
        k.spd = rF32(b / 12, b / 7);
        const float v = flipcoin() ? k.spd : -k.spd;
        if (flipcoin()) k.dirX = v;
        else k.dirY = v;
        lev.walls.push_back(std::move(k));
        placed++;
    }
}

// Four items the hero has not unlocked yet. When he has unlocked every one of them, the chest
// holds ore instead, so a treasure map is never wasted on an empty draw.
std::vector<xitm> treasureitems() {
    std::vector<int64_t> pool;
    for (size_t i = kFirstTreasureItem; i < itmlist.size(); i++)
        if (!itmlist[i].unlok && !itmlist[i].nocrate) pool.push_back(static_cast<int64_t>(i));
    if (pool.empty())
        for (int64_t k : kOres)
            if (static_cast<size_t>(k) < itmlist.size()) pool.push_back(k);
    std::vector<xitm> slots(4);
    if (pool.empty()) return slots;  // no catalogue at all: four empty slots
    for (size_t s = 0; s < slots.size(); s++) {
        xitm it = itmlist[static_cast<size_t>(pickany(pool))];
        if (oneOf(it.nm, {"gold", "silver", "platinum", "bronze", "lead"}))
            it.numof = rInt(40, 71);
        else if (oneOf(it.nm, {"beetroot", "honeycomb", "bomb", "soda", "jar of gas", "jar of blood", "pistol",
                               "popcorn", "ladybug"}))
            it.numof = rInt(1, 11);
        slots[s] = std::move(it);
    }
    return slots;
}

xchst treasurechest(Rectangle room) {
    xchst c{};
    c.slots = 4;
    if (anm.size() > 4) c.img = anm[4].rec;
    c.cnt = makecnt(room);
    c.rec = Rectangle{c.cnt.x - b, c.cnt.y - b, b2, b2};
    c.crec = Rectangle{c.rec.x + b2 / 4, c.rec.y + b - 4, b, b2 * 4 / 9};
    c.itm = treasureitems();
    return c;
}

// Steps 1 to 10 of the room: everything but the stairs. Leaves the room as the current level.
void buildtreasureroom(int64_t challenge) {
    floortile = pickany(floortiles);
    walltile = pickany(walltiles);
    x1scr lev{};
    SpecialLayout L{};
    L.hallW[0] = 20, L.hallW[1] = 28, L.hallH[0] = 15, L.hallH[1] = 22;
    L.capW[0] = 3, L.capW[1] = 5, L.capH[0] = 2, L.capH[1] = 4;
    L.flankW[0] = 2, L.flankW[1] = 4, L.flankH[0] = 3, L.flankH[1] = 5;
    makespecialrooms(lev, L);
    makespecialtiles(lev);
    placeherospecial(lev.recs[0]);

    if (challenge < 0 || challenge > 7) challenge = rInt(0, 8);
    switch (challenge) {
        case 0: addswarm(lev, kFlamehead, rInt(25, 36)); break;
        case 1: addswarm(lev, kBalloon, rInt(70, 91)); break;
        case 2:
            makeswitchesTreasureRoom(lev, 1);
            addswarm(lev, kCarrot, rInt(25, 36));
            break;
        case 3: addswarm(lev, kRedbomb, rInt(40, 61)); break;
        case 4:
            makeswitchesTreasureRoom(lev, 0);
            addswarm(lev, kFly, rInt(20, 31));
            break;
        case 5:
            makeswitchesTreasureRoom(lev, 0);
            addswarm(lev, kRedantenna, rInt(5, 9));
            break;
        case 6:
            makeswitchesTreasureRoom(lev, 0);
            addswarm(lev, kSpike, rInt(5, 9));
            addswarm(lev, kRobot, rInt(5, 9));
            addswarm(lev, kBush, rInt(5, 9));
            break;
        default:  // 7
            addtraps(lev);
            addspikeblocks(lev);
            addswarm(lev, kFlamehead, rInt(10, 16));
            break;
    }

    lev.chst.push_back(treasurechest(lev.recs.back()));
    levels.push_back(std::move(lev));
    makespecialdecor();
}

}  // namespace

void maketreasureroom(int64_t challenge) {
    // A room whose stairs find no place is thrown away and only the room is built again: the
    // rest of the level change has run once already, and the unseen chest of the thrown-away
    // room must not reach the store room.
    for (int64_t n = 0; n < kTreasureBuilds; n++) {
        levels.clear();
        buildtreasureroom(challenge);
        if (makeexit()) return;
    }
}

}  // namespace game
