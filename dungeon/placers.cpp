// Switches, rocks, mushrooms and scroll materials, exit stairs and the weapon crate.
#include "dungeon/build_util.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr int64_t kSwitchAttempts = 100;
constexpr int64_t kTreasureSwitchAttempts = 500;
constexpr int64_t kRockTries = 100;
constexpr int64_t kFloorItemAttempts = 100;
constexpr int64_t kExitTries = 100;

// One switch attempt in room `room` of lev; appended when the place is free.
void trySwitch(x1scr& lev, int64_t room) {
    xtile t{};
    t.nm = "switch";
    t.color = WHITE;
    t.fade = 1;
    t.numType = rInt(1, 7);
    t.T = t.numType == 4 ? fps * 30 : fps * 3;  // the boon switch re-arms slowly
    t.img = entryor(etc, flipcoin() ? 132 : 134);
    const Rectangle r = lev.recs[static_cast<size_t>(room)];
    t.rec = Rectangle{r.x + b + b / 2 + rF32(0, r.width - b3 - b / 2), r.y + b + b / 2 + rF32(0, r.height - b3 - b / 2),
                      b / 2, b / 2};
    if (!checkaddtilerecInner(t.rec, lev) || !checkaddetc(t.rec, lev)) return;
    t.cnt = makecnt(t.rec);
    t.room = room;
    lev.etc.push_back(std::move(t));
}

// A floor item at a random free spot of level lev (the current one), if the spot is clear.
bool placeFloorItem(x1scr& lev, xitm it) {
    it.notquick = true;
    it.cnt = findRanCnt();
    it.rec = Rectangle{it.cnt.x - b / 4, it.cnt.y - b / 4, b / 2, b / 2};
    if (!checkRecWalls(it.rec) || !checkRecEtc(it.rec) || CheckCollisionRecs(it.rec, pl.rec)) return false;
    lev.itm.push_back(std::move(it));
    return true;
}

}  // namespace

void makeswitches(x1scr& lev) {
    if (lev.recs.empty()) return;
    const int64_t wanted = rInt(1, 5);
    const size_t start = lev.etc.size();
    for (int64_t a = 0; a < kSwitchAttempts && static_cast<int64_t>(lev.etc.size() - start) < wanted; a++)
        trySwitch(lev, ranroom(lev.recs));
}

void makeswitchesTreasureRoom(x1scr& lev, int64_t num2) {
    if (lev.recs.empty()) return;
    const int64_t wanted = num2 == 1 ? rInt(15, 21) : rInt(30, 41);
    const size_t start = lev.etc.size();
    for (int64_t a = 0; a < kTreasureSwitchAttempts && static_cast<int64_t>(lev.etc.size() - start) < wanted; a++) {
        int64_t room = ranroom(lev.recs);
        if (roll6() > 3) room = 0;  // the hall is favoured
        trySwitch(lev, room);
    }
}

void makerocks() {
    x1scr* lev = curLevel();
    if (lev == nullptr) return;
    for (size_t i = 0; i < lev->recs.size(); i++) {
        if (roll6() != 6) continue;
        const Rectangle r = lev->recs[i];
        for (int64_t t = 0; t < kRockTries; t++) {
            const float s = rF32(b * 7 / 8, b + b * 3 / 4);
            const Rectangle rec{r.x + b / 2 + rF32(0, r.width - s - b), r.y + b / 2 + rF32(0, r.height - s - b), s, s};
            if (!checkRecWalls(rec) || !checkRecEtc(rec) || CheckCollisionRecs(rec, pl.rec)) continue;
            xtile rock{};
            rock.nm = "rock";
            rock.img = pickany(rocksI);
            rock.rec = rec;
            rock.color = WHITE;
            rock.fade = 1;
            lev->etc.push_back(std::move(rock));
            break;
        }
    }
}

void makemushroomsink() {
    x1scr* lev = curLevel();
    if (lev == nullptr || itmlist.size() <= 112) return;
    const int64_t mushrooms = rInt(2, 8);
    int64_t placed = 0;
    for (int64_t a = 0; a < kFloorItemAttempts && placed < mushrooms; a++)
        if (placeFloorItem(*lev, itmlist[static_cast<size_t>(rInt(105, 111))])) placed++;
    const int64_t materials = rInt(1, 5);
    placed = 0;
    for (int64_t a = 0; a < kFloorItemAttempts && placed < materials; a++)
        if (placeFloorItem(*lev, itmlist[flipcoin() ? 111 : 112])) placed++;
}

bool makeexit() {
    // Never in room 0: a level that is only room 0 cannot hold the stairs.
    x1scr* lev = curLevel();
    if (lev == nullptr || lev->recs.size() < 2) return false;
    for (int64_t t = 0; t < kExitTries; t++) {
        const int64_t room = ranroom(lev->recs, 1);
        const Rectangle r = lev->recs[static_cast<size_t>(room)];
        const Rectangle rec{r.x + r.width / 2 - b / 2, r.y + r.height / 2 - b / 2, b, b};
        if (!checkRecWalls(rec) || !checkRecEtc(rec) || !checkRecChests(rec)) continue;
        exitRoomNum = room;
        xtile st{};
        st.nm = "stairs";
        st.img = entryor(etc, 147);
        st.rec = rec;
        lev->etc.push_back(std::move(st));
        return true;
    }
    return false;
}

bool makeweaponcrate() {
    x1scr* lev = curLevel();
    if (lev == nullptr) return false;
    xweapcrate wc{};
    wc.weapnum = weap.size() > 1 ? rInt(1, static_cast<int64_t>(weap.size())) : 1;  // never the kitchen knife
    wc.i.img = entryor(etc, 179);
    const Rectangle around{pl.rec.x - 10, pl.rec.y - 10, pl.rec.width + 20, pl.rec.height + 20};
    wc.i.rec = finddropside(around, 0);
    // Boxed in on every side: the finder gives the empty rectangle, and a crate there could
    // never be reached, so the level gets none.
    if (wc.i.rec.width <= 0 || wc.i.rec.height <= 0) return false;
    wc.i.crec = Rectangle{wc.i.rec.x, wc.i.rec.y + 8, wc.i.rec.width, wc.i.rec.height - 16};
    wc.on = true;
    lev->weapcrate = wc;
    return true;
}

}  // namespace game
