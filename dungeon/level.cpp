// The level transition: settle the level being left, advance the sequence, build the next level.
#include <algorithm>
#include <string>

#include "dungeon/build_util.h"
#include "shell/game.h"

namespace game {

namespace {

constexpr int64_t kLevelRebuilds = 1000;

void growMushroomPatch() {
    for (size_t i = 0; i < base.nm.size() && i < base.unlock.size(); i++)
        if (base.nm[i] == "mushroom patch" && base.unlock[i] && mushroomTimer < mushroomTimerMax) mushroomTimer++;
}

// The hero's own items still in the level's first chest (the game's are marked and stay).
int64_t heroChestItems() {
    const x1scr* lev = curLevel();
    if (lev == nullptr || lev->chst.empty()) return 0;
    int64_t n = 0;
    for (const xitm& it : lev->chst[0].itm) n += !it.nm.empty() && !it.noChestMove ? 1 : 0;
    return n;
}

// The items the hero left in the level's first chest go to the store room; the ones the game
// put there stay with the level. Returns true when anything moved.
bool chestToStore() {
    x1scr* lev = curLevel();
    if (lev == nullptr || lev->chst.empty()) return false;
    std::vector<xitm>& slots = lev->chst[0].itm;
    bool moved = false;
    for (size_t s = 0; s < slots.size(); s++) {
        if (slots[s].nm.empty() || slots[s].noChestMove) continue;
        size_t same = storeItm.size(), empty = storeItm.size();
        for (size_t k = 0; k < storeItm.size(); k++) {
            if (same == storeItm.size() && !storeItm[k].nm.empty() && storeItm[k].nm == slots[s].nm) same = k;
            if (empty == storeItm.size() && storeItm[k].nm.empty()) empty = k;
        }
        if (same < storeItm.size()) {
            storeItm[same].numof += slots[s].numof;
        } else if (empty < storeItm.size()) {
            storeItm[empty] = slots[s];
        } else {
            continue;  // no room in the store: it stays in the chest and ends with the level
        }
        slots[s] = xitm{};
        moved = true;
    }
    return moved;
}

}  // namespace

std::string chestdepositrefusal(const xitm& it) {
    if (!storeunlocked) return "no store room yet";
    auto instore = [](const std::string& nm) {
        for (const xitm& s : storeItm)
            if (!s.nm.empty() && s.nm == nm) return true;
        return false;
    };
    if (instore(it.nm)) return "";  // it joins its stack there
    // Store slots still free once the chest's own items have gone in, each new name taking one.
    std::int64_t free = 0;
    for (const xitm& s : storeItm)
        if (s.nm.empty()) free++;
    const x1scr* lev = curLevel();
    if (lev != nullptr && !lev->chst.empty()) {
        std::vector<std::string> taken;
        for (const xitm& c : lev->chst[0].itm) {
            if (c.nm.empty() || c.noChestMove || instore(c.nm)) continue;
            if (std::find(taken.begin(), taken.end(), c.nm) != taken.end()) continue;
            taken.push_back(c.nm);
            free--;
        }
        if (std::find(taken.begin(), taken.end(), it.nm) != taken.end()) return "";
    }
    return free > 0 ? "" : "store room full";
}

namespace {

// A companion keeps its size and is centred on the anchor.
void centreCompanion(xenm& c) {
    c.cnt = cnt;
    c.rec.x = cnt.x - c.rec.width / 2;
    c.rec.y = cnt.y - c.rec.height / 2;
}

void placeBat() {
    centreCompanion(batcomp);
    batcomp.moveChangeT = fps * 3;
}

float ranCompanionStep() {
    float v = rF32(-4, 4);
    for (int k = 0; k < 100 && getabs(v) <= 4.0f / 3.0f; k++) v = rF32(-4, 4);
    return v;
}

void leaveBossLevel() {
    changemusic(musicNumPrev);
    bosson = false;
    bosslevon = false;
    pl.hp = pl.hpmax;
    pl.mana = pl.manamax;
    baseon = true;
    pause = true;
    saveT = fps * 2;
    if (vineRing)
        for (size_t i = 0; i < pl.art.size(); i++)
            if (pl.art[i].nm == "ring of vine") pl.art[i].off = false;
    if (batty) placeBat();
    if (rollo) centreCompanion(rollocomp);
}

// Rooms to exit stairs of a numbered level. False when the stairs found no place; the level
// is then built again from scratch by the caller.
bool buildNumberedLevel() {
    levels.clear();
    x1scr lev{};
    makelevelrooms(lev);
    makeleveltiles(lev);
    makeinnerbloksetc(lev);
    makeswitches(lev);
    makechest(lev);
    makeitems(lev);
    cleardoorblocks(lev);
    levels.push_back(std::move(lev));

    makeenemies();
    makenemcollisrecs();
    makebgi();
    makerocks();
    makemushroomsink();
    return makeexit();
}

}  // namespace

void makelevel() {
    // 1. The camp's mushroom patch grows one level.
    growMushroomPatch();

    // 2. What the hero left in the first chest goes to the store room, which is then saved.
    // The boss level's reward chest counts too: what the hero put in it is his.
    bool chestMoved = false;
    if ((levNumDis > 0 || bosson) && storeunlocked) {
        chestMoved = chestToStore();
        savestore();
        saveT = fps * 2;
    }
    // Whatever could not go (no store room yet, or no room in it) ends with the level: say so
    // rather than let it vanish unnoticed.
    const int64_t leftBehind = levNumDis > 0 || bosson ? heroChestItems() : 0;

    // 3. The game's mark on items only holds for the level they were found in.
    for (size_t i = 0; i < pl.invn.size(); i++) pl.invn[i].noChestMove = false;

    // 4. Clearing bonus.
    if (levNumDis > 0 && curLevel() != nullptr && curLevel()->enNum == 0 && !bosson) {
        pl.xp += 100;
        xpadded = true;
    }

    // 5. Nothing of the old level survives.
    levels.clear();
    projPL.clear();
    projEn.clear();
    fx.clear();
    lightningEnm.clear();

    // 6. Leaving the boss level: back to the camp.
    if (levNumDis == 0 && bosson) leaveBossLevel();

    // 7. The level counter; the treasure room keeps the number of the level it replaces.
    if (!treasureroom) {
        if (levNumDis == 10) {
            bossKeyChanged = false;
            bosson = true;
            bosslevon = true;
        }
        levNumDis++;
    }

    // 8. Clean slate.
    msg.clear();
    pl.freezeT = 0;
    pl.burnT = 0;
    pl.poisonT = 0;
    pl.atkT = 0;
    pl.enCollisT = 0;
    pl.dampT = 0;
    pl.pushT = 0;
    msgT = 0;
    teleportT = 0;
    // A teleport cut short by the stairs is gone with its destination, or a later teleport
    // would carry it out as well (a spent scroll of home sending the next one to the camp).
    telBase = false;
    telCntr = false;
    toptxT = 0;
    // An open chest of the old level must not hold the hero's slots or his attack.
    inchest = false;
    inchestslot = false;
    // Said after the slate is wiped, or the hero would never see it.
    if (chestMoved) admsg("chest items moved to store room", MAGENTA);
    if (leftBehind > 0)
        admsg(std::to_string(leftBehind) + (storeunlocked ? " chest items lost: store room full" : " chest items lost: no store room yet"),
              ORANGE);

    // 9. The build.
    if (bosslevon) {
        makebosslev();
        makeboss();
    } else if (treasureroom) {
        maketreasureroom();
    } else {
        floortile = pickany(floortiles);
        walltile = pickany(walltiles);
        admsg("", WHITE);
        admsg("entering level " + std::to_string(levNumDis), WHITE);
        admsg(pickany(welcome), WHITE);
        if (xpadded) {
            admsg("+100 xp cleared all enemies", GREEN);
            xpadded = false;
        }
        // A level whose stairs found no place is built again; the steps above are not repeated.
        // The bound only matters for a level area too small to hold a second room.
        for (int64_t tries = 0; tries < kLevelRebuilds && !buildNumberedLevel(); tries++) {
        }
    }

    // 10. The level clock.
    levT = 0;
    levMins = 0;
    levSecs = 0;

    // 11. Weapon crate, from level 4 on (the boss level, still numbered 11 here, included).
    // A hero boxed in gets no crate, and no crate sound either.
    if (levNumDis > 3 && !treasureroom && roll12() > 8 && curLevel() != nullptr && makeweaponcrate()) playfx(117);

    // 12. Boss level: boss music, the level track kept for the way back.
    if (bosson) {
        levNumDis = 0;
        musicNumPrev = currentMusic;
        changemusic(musicboss);
    }

    // 13. Random level track when the music option asks for it.
    if (!bosson && dispMusic == 0) changemusic(leveltrack());

    // 14. A moment of protection; cursors to the anchor.
    pl.hpT = fps * 3;
    cursorV2 = cnt;
    gameCursor = cnt;

    // 15. Companions.
    if (batty) placeBat();
    if (rollo) {
        rollocomp.img = entryor(anm, 153).rec;
        rollocomp.cnt = cnt;
        rollocomp.rec = Rectangle{cnt.x - b / 4, cnt.y - b / 4, b / 2, b / 2};
        rollocomp.spd = 4;
        rollocomp.dirX = ranCompanionStep();
        rollocomp.dirY = ranCompanionStep();
        rollocomp.atkT = fps * 3;
    }
}

}  // namespace game
