// A kill by one of the hero's projectiles: the xp, the death effects, the enemy's retirement,
// the patch some weapons leave on the spot, and the drops the weapon's specials may give.
#include "shell/game.h"

namespace game {

namespace {

// A side-by-side square centred on c; the effects below place themselves with it.
Rectangle square(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }

// One chance in four, drawn only for a drop the shot carries.
bool drops(bool flag) { return flag && roll12() > 9; }

// Only "hot soup" (side b8) and "french fries" (side b7) leave a patch; any other shot returns
// here.
void weaponpatch(const std::string &shot, Vector2 at) {
    const char *nm = shot == "hot soup" ? "hotsoup" : shot == "french fries" ? "frenchfries" : nullptr;
    if (nm == nullptr) return;
    xfx f{};
    f.nm = nm;
    if (!splat.empty()) f.img = splat[static_cast<std::size_t>(rInt(0, static_cast<std::int64_t>(splat.size())))];
    f.cnt = at;
    f.rec = square(at, shot == "hot soup" ? b8 : b7);
    // The hit box is the middle three quarters of the patch, inset an eighth on each side: a side
    // of 80 gives an offset of 10 and a width of 60.
    f.crec = Rectangle{f.rec.x + f.rec.width / 8, f.rec.y + f.rec.height / 8, f.rec.width * 3 / 4,
                       f.rec.height * 3 / 4};
    f.fade = 1;
    f.below = true;
    fx.push_back(f);
}

void geysers() {
    playfx(113);
    const std::int64_t n = rInt(15, 21);
    // The geysers land at random spots from findRanCnt, not at the kill spot.
    for (std::int64_t k = 0; k < n; k++) {
        xfx f{};
        f.nm = "sludgegeyser";
        f.below = true;
        f.img = firstframe(203);
        f.rec = square(findRanCnt(), b3);
        fx.push_back(f);
    }
}

void ringoffire(Vector2 at) {
    playfx(112);
    xfx f{};
    f.nm = "ringoffire";
    f.rec = square(at, b2);
    f.img = firstframe(202);
    fx.push_back(f);
}

void potion(Vector2 at) {
    playfx(110);
    // The sound has already played, so a list shorter than 18 entries gives the sound but no item.
    if (itmlist.size() < 18) return;
    xitm p = itmlist[static_cast<std::size_t>(rInt(0, 18))];
    p.rec = square(at, p.rec.width);
    curLevel()->itm.push_back(p);
}

void bomb(Vector2 at) {
    playfx(110);
    xfx f{};
    f.nm = "bomb";
    f.img = etcrec(123);
    f.rec = square(at, bq3);
    f.T = 3 * fps;
    f.below = true;
    fx.push_back(f);
}

void turret(Vector2 at) {
    playfx(110);
    xtile t{};
    const bool ladybug = flipcoin();
    t.nm = ladybug ? "ladybugturret" : "popcornturret";
    t.img = etcrec(ladybug ? 112 : 122);
    t.rec = square(at, bq3);
    t.cnt = makecnt(t.rec);
    t.v2 = Vector2{t.cnt.x + b, t.cnt.y - b};
    t.moveT = fps;
    curLevel()->etc.push_back(t);
}

}  // namespace

void killrewards(std::int64_t num, std::int64_t enNum) {
    x1scr *lev = curLevel();
    // Boss fights and indices outside projPL or the level's enemies give no rewards.
    if (bosson || lev == nullptr || num < 0 || enNum < 0 || static_cast<std::size_t>(num) >= projPL.size() ||
        static_cast<std::size_t>(enNum) >= lev->enm.size())
        return;
    // Both are copied by value, so the effects below still see them after makeEnDeathFx may have
    // reallocated the enemy list.
    const xweap shot = projPL[static_cast<std::size_t>(num)];
    const xenm dying = lev->enm[static_cast<std::size_t>(enNum)];

    pl.xp += dying.xp;
    // A shot with the xp flag doubles the gain: an enemy worth 5 gives 10.
    if (shot.xp) pl.xp += dying.xp;
    makeEnDeathFx(enNum);
    curLevel()->enm[static_cast<std::size_t>(enNum)].off = true;  // the death may have grown the list

    weaponpatch(shot.nm, dying.cnt);
    // Each drop rolls on its own, so one kill can give several.
    if (drops(shot.sludgegeyser)) geysers();
    if (drops(shot.ringoffire)) ringoffire(dying.cnt);
    if (drops(shot.potion)) potion(dying.cnt);
    if (drops(shot.bomb)) bomb(dying.cnt);
    if (drops(shot.turret)) turret(dying.cnt);
}

}  // namespace game
