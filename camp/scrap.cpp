// Scrap, the camp's currency: counting it, paying with it (the store room first), unlocking and
// upgrading camp objects, the once-a-run weapon stand, and the short effect marking each purchase.
#include "shell/game.h"

namespace game {

namespace {

constexpr std::size_t unlockstrip = 199;
constexpr std::size_t upgradestrip = 200;

void addeffect(std::vector<Rectangle> &recs, std::vector<Rectangle> &cells, Rectangle place, std::size_t k) {
    recs.push_back(place);
    cells.push_back(k < anm.size() ? anm[k].rec : Rectangle{});
}

// Same weapon record: the fields a held weapon can differ from its catalogue entry by.
bool sameweapon(const xweap &a, const xweap &w) {
    return a.nm == w.nm && a.weapListNum == w.weapListNum && a.level == w.level && a.dmg == w.dmg &&
           a.origDMG == w.origDMG && a.spec1 == w.spec1 && a.spec2 == w.spec2 && a.num == w.num &&
           a.bounce == w.bounce && a.spd == w.spd && a.des7 == w.des7 && a.lightning == w.lightning &&
           a.firework == w.firework && a.turret == w.turret && a.bomb == w.bomb && a.potion == w.potion &&
           a.xp == w.xp && a.ringoffire == w.ringoffire && a.sludgegeyser == w.sludgegeyser;
}

bool clicked() { return inpL; }

void refuse() {
    notenoughscrapT = 2 * fps;
    playfx(43);
}

void weaponstand(std::size_t i) {
    if (!weapstandon || !clicked() || weap.empty()) return;
    playfx(123 + rInt(1, 6));
    weapchangedT = 2 * fps;
    const std::int64_t n = static_cast<std::int64_t>(weap.size());
    xweap w = weap[static_cast<std::size_t>(rInt(0, n))];
    // A catalogue of one weapon the hero already holds has nothing else to give.
    for (int tries = 0; sameweapon(w, pl.wp1) && tries < 1000; tries++) w = weap[static_cast<std::size_t>(rInt(0, n))];
    pl.wp1 = w;
    weapstandon = false;
    addeffect(campfxrecs2, campfximgrecs2, base.rec[i], upgradestrip);
}

// One list pair of effects: draw and advance each, then drop the last one that has finished.
void runeffects(std::vector<Rectangle> &recs, std::vector<Rectangle> &cells, std::size_t k) {
    if (recs.empty() || k >= anm.size()) return;
    const xanim &s = anm[k];
    std::int64_t finished = -1;
    for (std::size_t j = 0; j < recs.size() && j < cells.size(); j++) {
        const Rectangle p = recs[j];
        DrawTexturePro(imgs, cells[j], Rectangle{p.x - 30, p.y + 30, p.width, p.height}, Vector2{}, 0, shcol());
        DrawTexturePro(imgs, cells[j], p, Vector2{}, 0, WHITE);
        DrawTexturePro(imgs, cells[j], brec(p, 7), Vector2{}, 0, Fade(WHITE, rF32(0.3f, 0.5f)));
        DrawTexturePro(imgs, cells[j], brec(p, 12), Vector2{}, 0, Fade(WHITE, rF32(0.1f, 0.3f)));
        if (frames % 3 == 0) {
            if (cells[j].x < s.X + s.frames * s.W) cells[j].x += s.W;
            else finished = static_cast<std::int64_t>(j);
        }
    }
    if (finished >= 0) {
        recs.erase(recs.begin() + finished);
        cells.erase(cells.begin() + finished);
    }
}

}  // namespace

// Scrap is held and spent like the buildings' ore: store room first, then the inventory.
std::int64_t countscrap() { return ownedcount("scrap"); }

void payscrap(std::int64_t n) { takeowned("scrap", n); }

// One price for a building's next level, the one the hover text offers and the one charged.
std::int64_t upgradeprice(std::size_t) { return 20; }

void campclicks(std::size_t i) {
    if (!CheckCollisionPointRec(cursorV2Base, base.rec[i])) return;
    const std::string &n = base.nm[i];
    if (!base.unlock[i]) {
        if (n.rfind("boss key ", 0) == 0) return;
        toptx = std::to_string(base.cost[i]) + " scrap to unlock ";
        toptxT = fps;
        if (!clicked()) return;
        if (scrapNum < base.cost[i]) {
            refuse();
            return;
        }
        playfx(46);
        base.unlock[i] = true;
        if (n == "store room") storeunlocked = true;
        payscrap(base.cost[i]);
        scrapNum -= base.cost[i];
        addeffect(campfxrecs, campfximgrecs, base.rec[i], unlockstrip);
        return;
    }
    if (n == "weapon stand") {
        weaponstand(i);
        return;
    }
    if ((base.lev[i] == 1 || base.lev[i] == 2) && clicked()) {
        const std::int64_t price = upgradeprice(i);
        if (scrapNum < price) {
            refuse();
            return;
        }
        playfx(47);
        base.lev[i] += 1;
        payscrap(price);
        scrapNum -= price;
        addeffect(campfxrecs2, campfximgrecs2, base.rec[i], upgradestrip);
    }
}

void campeffects() {
    runeffects(campfxrecs, campfximgrecs, unlockstrip);
    runeffects(campfxrecs2, campfximgrecs2, upgradestrip);
}

}  // namespace game
