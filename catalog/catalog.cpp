// Catalogue state, the weapon and enemy catalogues, the pools, the recipe lists and the hero.
#include "catalog/catalog.h"

#include <string>

#include "shell/game.h"

namespace game {

// Built once by makeweaponsINTIIAL; each entry's weapListNum is its index here.
std::vector<xweap> weap;
// Potions are copied from its first 18 entries and scrolls from entries 18 to 25; crateitm is
// filtered from it.
std::vector<xitm> itmlist;
std::vector<xitm> invisItm;
std::int64_t crateItmLen = 0;
// Rebuilt by upunlocks from itmlist's unlocked, crate-allowed entries, in itmlist order.
std::vector<xitm> crateitm;
std::vector<xenm> enmlist;
std::vector<xitm> potionList;
std::vector<xitm> scrollList;
xstats stats;

// The dungeon hero; pl2 is the camp copy that makeplayer makes from it.
xplayer pl;
xplayer pl2;
// makeplayer sets it to the starting hp of 7.
std::int64_t prevplayHP = 0;

namespace {

// Size of kWeapons and the count of weapons makeweaponsINTIIAL appends.
constexpr int kWeaponCount = 19;

// dmg fills both dmg and origDMG; size is both sides of the record's rec; pic indexes etc through
// sprite; des fills des to des6.
struct WeaponRow {
    const char* nm;
    std::int64_t dmg;
    float spd;
    float rospd;
    float size;
    int pic;  // etc index
    const char* des[6];
};

// Firing sounds belong to the projectile factory; this table holds what the record carries.
const WeaponRow kWeapons[kWeaponCount] = {
    {"kitchen knife", 1, 4, 8, b / 2, 8,
     {"ye olde trusty knife", "what better way to start any adventure than",
      "a trusty old kitchen knife? perhaps not the", "most formidable of choices though serves",
      "the purpose of hacking all the dungeon baddies", "into little pieces, like chopping onions"}},
    {"bunch of carrots", 1, 5, 0, b / 2, 154,
     {"3x projectiles", "vitamins are your friends unless, of course,",
      "you happen to be a dungeon baddie and mr", "pombert is wielding a bunch of carrots.",
      "all the minions in the dungeon cringe at the",
      "sight though at least it's not brussels sprouts"}},
    {"window cleaner", 1, 6, 0, b / 2, 156,
     {"projectiles increase in size", "what could be better than lovely shiny, clean",
      "windows? well, a shiny, clean dungeon would", "be one thing, a few less baddies to terrorise",
      "poor mr pombert is always a good thing. don't",
      "ponder the logistics of deadly window cleaner"}},
    {"rubber duck", 1, 4, 5, b / 2, 157,
     {"bounce & squeak", "remember when you were younger and bathing",
      "was a favourite past time? well, that has", "absolutely nothing to do with this game.",
      "anyway, apart from the sometimes annoying", "squeak the rubber duck is a great weapon"}},
    {"frying pan", 2, 4, 5, b / 2, 158,
     {"collision shock wave", "there are a lot of kitchen implements in",
      "this game and the frying pan is perhaps", "one of the more useful ones. whilst a",
      "slightly slower pojectile, on enemy kill", "it releases a shockwave that stuns"}},
    {"rolling pin", 1, 5, 7, b / 2, 159,
     {"collision > splinter projectiles", "making cookies, rolling pizzas, the",
      "trusty rolling pin has many uses and", "so why not use it to slay baddies in",
      "the dungeon? even better, as it is", "wood, it splinters on enemy kill"}},
    {"mustard", 1, 5, 7, b / 2, 160,
     {"projectiles increase in size", "more kitchen mayhem in this rpg",
      "roguelike dungeon crawler. mustard", "is an erratic weapon, shooting 3",
      "projectiles, generally in slightly", "random directions with spread"}},
    {"mint ice cream", 1, 5, 4, b / 2, 163,
     {"puddle of freeze", "what could be better than a mint", "ice cream cone on a hot summer's",
      "day or even on a gloomy, dingy", "and dank day in the dungeon?",
      "freezing sludge on enemy kill"}},
    {"lighter", 1, 5, 4, b / 2, 164,
     {"burning trail", "not to be tried at home, the metal", "lighter is a bit of a double-edged",
      "sword, not only  inflicting damage", "on impact but also leaving a trail",
      "of fire in its path"}},
    {"magnifying glass", 2, 4, 4, b / 2, 165,
     {"enemies increase in size", "officially the stupidest weapon", "in mr pombert cellar romp",
      "the magnifying glass has a higher", "damage and also increases enemy size",
      "on hit, making aiming easier"}},
    {"raspberry", 1, 5, 10, b / 6, 166,
     {"bounce & split", "sometimes smaller can be better and",
      "the raspberry is an excellent example", "of this. on bounce, the projectile",
      "duplicates and pretty soon the room", "is filled with deadly berries"}},
    {"pineapple", 2, 3, 3, b / 2, 168,
     {"increases in size", "should people be allowed to use", "pineapple on pizza? well, if it",
      "was illegal it would be pretty", "difficult to police so if you want",
      "to then just go ahead and do it"}},
    {"fork", 1, 7, 0, b / 2, 170,
     {"multiple fast projectiles", "much like the prongs of a fork",
      "this projectile offers a 3 pronged", "accurate attack meaning that if one",
      "projectile strikes the remaining", "two carry on going"}},
    {"chilli", 1, 5, 7, b / 2, 171,
     {"burn on hit", "a chilli is a strange thing, on", "occasion, when cooking, you can add",
      "10 to a dish and still find it fairly", "mild. then, another day, you add just",
      "1 and it burns like fire"}},
    {"emoji", 1, 10, 5, b / 2, 172,
     {"fast bounce", "happiness is something that is often",
      "expressed using emojis when chatting", "and has become almost a part of our",
      "digital language. in this game they", "are, however, used to kill baddies"}},
    {"french fries", 1, 8, 0, b / 2, 173,
     {"oil slick", "ever been attacked in the dark of the", "night by someone wielding a box of",
      "french fries? probably not, though if", "you are then maybe just laugh as it is",
      "very silly and the person will go away"}},
    {"hot soup", 1, 5, 4, b / 2, 174,
     {"puddle of hot soup burns", "the logistics of mr pombert running",
      "around the dungeon carrying a ladle", "of hot soup is something that you",
      "may ponder on long, boring nights", "and if you work it out, good for you"}},
    {"guitar", 1, 5, 0, b / 2, 176,
     {"multiple fast projectiles", "a musical interlude is a great way to",
      "break the mundanity of playing endlessly", "and what better way to liven things up",
      "then by playing a bit of guitar and also", "killing dungoeon nasties"}},
    {"drawing pin", 1, 7, 0, b / 2, 177,
     {"enemies freeze in place", "great if you are wanting to stop enemies",
      "in their tracks, this weapon will freeze", "enemies in place on hit. so, if you have",
      "a wave of dungeon nasties on the way then", "nail them to floor with drawing pins"}},
};

// Index into anm with no bounds check; k must name an existing animation.
Rectangle strip(int k) { return anm[static_cast<std::size_t>(k)].rec; }
// Index into etc with no bounds check; k must name an existing sprite.
Rectangle sprite(int k) { return etc[static_cast<std::size_t>(k)]; }

// fps times a whole number of seconds drawn from lo to hi inclusive.
std::int32_t secondsBetween(std::int64_t lo, std::int64_t hi) {
    // rInt's upper bound is passed as hi + 1 so that hi itself can be drawn. For example, (5, 8)
    // at 60 fps gives 300, 360, 420 or 480.
    return static_cast<std::int32_t>(fps * rInt(lo, hi + 1));
}

}  // namespace

// Codes 1 to 11 are the specials upWeapon draws; 0 and any other value give an empty string, so a
// weapon with no special adds nothing to the upgrade text.
std::string specShedText(std::int64_t code) {
    static const char* const kTexts[12] = {
        "",          " +chain lightning", " +arrow wall",  " +crate fireworks",
        " +turret drop", " +bomb drop",   " +rocket",      " +attack speed",
        " +potion drop", " +double xp",   " +ring of fire", " +slude geysers"};
    return code >= 1 && code <= 11 ? kTexts[code] : "";
}

// Shorter labels for the same codes 1 to 11; any other code gives an empty string.
std::string specInfoText(std::int64_t code) {
    static const char* const kTexts[12] = {
        "",         " +lightning", " +arrows",     " +fireworks",
        " +turret", " +bomb",      " +rocket",     " +attack speed",
        " +potion", " +double xp", " +ring of fire", " +sludge geyser"};
    return code >= 1 && code <= 11 ? kTexts[code] : "";
}

void makeweaponsINTIIAL() {
    // A second call keeps the existing list instead of appending 19 more.
    if (!weap.empty()) return;  // built once per process
    // One record is reused for every row: col, fd and level stay common, and every field a row
    // sets is overwritten before each push_back.
    xweap w{};
    w.col = WHITE;
    w.fd = 1;
    w.level = 1;
    for (int i = 0; i < kWeaponCount; i++) {
        const WeaponRow& r = kWeapons[i];
        w.nm = r.nm;
        w.weapListNum = i;
        w.img = sprite(r.pic);
        w.rec = Rectangle{0, 0, r.size, r.size};
        w.dmg = r.dmg;
        // upWeapon computes damage from origDMG, so upgrades replace the bonus instead of piling
        // it on.
        w.origDMG = r.dmg;
        w.spd = r.spd;
        w.rospd = r.rospd;
        // The six description lines map to des through des6; des7 is built from the damage, for
        // example "dmg > 2" for the frying pan.
        w.des = r.des[0];
        w.des2 = r.des[1];
        w.des3 = r.des[2];
        w.des4 = r.des[3];
        w.des5 = r.des[4];
        w.des6 = r.des[5];
        w.des7 = "dmg > " + std::to_string(r.dmg);
        weap.push_back(w);
    }
}

void makeenemiesINITIAL() {
    // The guard keeps the first run's random timers and directions for the rest of the process.
    if (!enmlist.empty()) return;  // random values are drawn once per process
    // Sides are named after their size; s40 and s36 are fixed values, the others come from layout
    // units.
    const float s24 = bq3, s32 = b, s48 = b + b / 2, s40 = 40, s16 = b / 2, s20 = be5, s64 = b2,
                s28 = be7, s36 = 36;
    // add returns an index instead of a reference because a later push_back can reallocate enmlist
    // and leave an old reference dangling; hp also fills hpmax, and rec sits at the origin.
    auto add = [](const char* nm, const char* nm2, std::int64_t xp, std::int64_t hp, float side,
                  Rectangle crec, Rectangle img, float spd) {
        xenm e{};
        e.nm = nm;
        e.nm2 = nm2;
        e.xp = xp;
        e.hp = hp;
        e.hpmax = hp;
        e.rec = Rectangle{0, 0, side, side};
        e.crec = crec;
        e.img = img;
        e.spd = spd;
        enmlist.push_back(e);
        return enmlist.size() - 1;
    };
    // Looks the enemy up again each time, which stays valid across the reallocations.
    auto at = [](std::size_t i) -> xenm& { return enmlist[i]; };

    std::size_t i;
    i = add("bluespike", "blue dude", 4, 2, s24, {3, 3, 18, 18}, strip(23), b / 16);
    at(i).idl = true;
    // Idle time is drawn once for the catalogue entry, a whole number of seconds from 5 to 8.
    at(i).idleT = secondsBetween(5, 8);

    i = add("redeye", "red dude", 4, 2, s24, {0, 6, 24, 18}, strip(26), b / 16);
    at(i).idl = true;
    at(i).idleT = secondsBetween(5, 8);

    i = add("redbomb", "another red dude", 5, 2, s24, {0, 0, 24, 24}, strip(29), b / 16);
    at(i).idl = true;
    at(i).idleT = secondsBetween(5, 8);

    i = add("ghost", "kasper", 10, 5, s32, {4, 4, 24, 24}, strip(32), b / 12);
    at(i).fly = true;
    at(i).hitImgR = {943, 65, 18, 18};
    at(i).hitImgL = {961, 65, 18, 18};

    i = add("redantenna", "yet another red dude", 8, 5, s32, {b / 6, b / 3, 2 * b / 3, 2 * b / 3},
            strip(34), b / 14);
    at(i).moveChangeT = secondsBetween(1, 3);
    at(i).atkT = secondsBetween(1, 4);
    at(i).hitImgR = {955, 84, 22, 22};
    at(i).hitImgL = {977, 84, 22, 22};

    i = add("balloon", "i lost my balloon", 2, 1, s48, {12, 4, 24, 24}, strip(36), b / 24);
    at(i).fly = true;
    // A frame count from rI32, not whole seconds like the other timers.
    at(i).animFrameT = rI32(10, 25);
    at(i).hitImgR = {955, 84, 22, 22};
    at(i).hitImgL = {977, 84, 22, 22};

    i = add("crocodile", "dundee", 12, 5, s48, {0, 28, 48, 20}, strip(38), b / 20);
    at(i).hitImgR = {1237, 301, 32, 32};
    at(i).hitImgL = {1652, 301, 32, 32};

    i = add("pinkcart", "random pink dude", 12, 5, s48, {12, 24, 24, 24}, strip(40), b / 20);
    at(i).idl = true;
    at(i).idleT = secondsBetween(5, 8);
    at(i).atkT = secondsBetween(1, 2);

    i = add("greenplant", "mutant basil plant", 10, 5, s40,
            {40.0f / 3, 80.0f / 3, 40.0f / 3, 40.0f / 3}, strip(43), b / 14);
    at(i).idl = true;
    at(i).idleT = secondsBetween(5, 8);
    at(i).moveChangeT = secondsBetween(2, 4);

    i = add("yellowdino", "tera-giga-flopo-saurus", 12, 7, s40, {5, 40.0f / 3, 30, 80.0f / 3},
            strip(46), b / 16);
    at(i).moveChangeT = secondsBetween(2, 3);
    at(i).atkT = secondsBetween(1, 4);

    i = add("blackdot", "ink smudge", 2, 3, s16, {0, 0, 16, 16}, strip(49), b / 16);
    at(i).hitImgR = {1413, 19, 12, 12};
    at(i).hitImgL = {1425, 19, 12, 12};

    // The index is unused because the worm needs nothing beyond add.
    add("worm", "jim", 4, 2, s32, {0, 24, 32, 8}, strip(51), 0.7f);

    i = add("fly", "the", 7, 3, s20, {2.5f, 2.5f, 15, 15}, strip(53), b / 20);
    at(i).fly = true;

    i = add("flamehead", "light my fire", 4, 2, s32, {0, 0, 32, 32}, strip(63), b / 20);
    at(i).fly = true;

    add("orange", "eat fruit everyday", 7, 2, s32, {0, 0, 32, 32}, strip(65), b / 12);

    i = add("skeleton", "ubiquitous dungeon fiend", 12, 8, s32, {0, 0, 32, 32}, strip(67), b / 16);
    at(i).atkT = secondsBetween(1, 4);

    i = add("redblob", "too many red dudes in this game", 10, 5, s32, {0, 0, 32, 32}, strip(69),
            b / 30);
    at(i).moveChangeT = secondsBetween(1, 2);
    at(i).atkT = secondsBetween(1, 4);

    i = add("carrot", "also eat vegetables everyday", 5, 3, s24, {0, 0, 24, 24}, strip(156), 2);
    // The carrot's carec starts b above and to the left of the sprite and is widened by b2 each
    // way.
    at(i).carec = {-b, -b, s24 + b2, s24 + b2};

    i = add("robot", "stand back", 15, 8, s32, {8, 16, 16, 32}, strip(160), 1);
    at(i).moveChangeT = secondsBetween(1, 2);
    // Attack time of one second plus up to two more seconds' worth of frames.
    at(i).atkT = fps + rI32(0, 2 * fps);

    i = add("greenpig", "pigs might fly", 12, 5, s64, {16, 32, 32, 64}, strip(158), 2);
    at(i).fly = true;
    at(i).moveChangeT = secondsBetween(1, 2);
    at(i).atkT = 2 * fps;

    i = add("reddevil", "smoking hot", 15, 5, s28, {7, 14, 14, 28}, strip(162), 5);
    // dirX is 5 with a random sign; dirY is 5/(2+7r) for r drawn from 0 to 1, about 0.56 to 2.5 in
    // size, also with a random sign.
    at(i).dirX = 5;
    if (flipcoin()) at(i).dirX = -at(i).dirX;
    at(i).dirY = 5 / (2 + 7 * rF32(0, 1));
    if (flipcoin()) at(i).dirY = -at(i).dirY;
    at(i).atkT = fps / 2;

    // The bush uses a single etc sprite rather than an animation strip.
    add("bush", "hide n seek", 15, 5, s32, {8, 16, 16, 32}, sprite(151), 4);

    i = add("bird", "humpty dumpty", 15, 4, s32, {8, 16, 16, 32}, strip(164), 2);
    at(i).fly = true;
    at(i).moveChangeT = 2 * fps;
    at(i).dirX = rF32(-2, 2);
    at(i).dirY = rF32(-2, 2);

    i = add("jersey", "originally from scotland", 15, 8, s36, {9, 18, 18, 36}, strip(166), 3);
    at(i).moveChangeT = 2 * fps;
    at(i).dirX = rF32(-3, 3);
    at(i).dirY = rF32(-3, 3);
    at(i).atkT = 2 * fps;

    // The spike has 99 hp and gives 100 xp, far above any other enemy here.
    i = add("spike", "mr pombert mince machine", 100, 99, s48, {0, 0, 48, 48}, strip(184), 2);
    at(i).moveChangeT = 2 * fps;
    at(i).dirX = rF32(-2, 2);
    at(i).dirY = rF32(-2, 2);
}

void upunlocks() {
    // Cleared first so repeated calls don't duplicate entries.
    crateitm.clear();
    for (std::size_t i = 0; i < itmlist.size(); i++) {
        if (itmlist[i].unlok && !itmlist[i].nocrate) crateitm.push_back(itmlist[i]);
    }
}

void makePotionList() {
    // Mushroom counts: amethyst, zircon, topaz, rubelite, jade, larimar.
    static const std::int64_t kRecipes[18][6] = {
        {30, 0, 30, 30, 0, 0},    {0, 0, 20, 20, 0, 0},     {0, 0, 10, 10, 0, 0},
        {0, 30, 0, 0, 30, 30},    {0, 0, 0, 0, 20, 20},     {0, 0, 0, 0, 10, 10},
        {0, 30, 0, 30, 30, 0},    {0, 20, 0, 20, 20, 0},    {0, 15, 0, 0, 15, 0},
        {0, 30, 0, 0, 30, 30},    {0, 20, 0, 0, 20, 20},    {0, 15, 0, 0, 0, 15},
        {30, 0, 30, 30, 0, 30},   {20, 0, 0, 20, 0, 20},    {15, 0, 0, 15, 0, 15},
        {30, 30, 30, 30, 30, 30}, {0, 20, 20, 20, 20, 20},  {0, 0, 15, 15, 15, 15},
    };
    potionList.clear();
    // Potion i is itmlist[i] with recipe row i; for example, row 0 costs 30 amethyst, 30 topaz and
    // 30 rubelite. The loop stops early if itmlist is shorter.
    for (std::size_t i = 0; i < 18 && i < itmlist.size(); i++) {
        xitm it = itmlist[i];
        it.costPotion.assign(kRecipes[i], kRecipes[i] + 6);
        potionList.push_back(it);
    }
}

void makeScrollList() {
    // Scroll paper, scroll ink.
    static const std::int64_t kRecipes[8][2] = {
        {15, 15}, {20, 20}, {10, 10}, {15, 15}, {15, 15}, {10, 10}, {25, 25}, {40, 40},
    };
    scrollList.clear();
    // Scroll i is itmlist[18 + i]; each needs equal paper and ink, for example 40 and 40 for the
    // last one.
    for (std::size_t i = 0; i < 8 && 18 + i < itmlist.size(); i++) {
        xitm it = itmlist[18 + i];
        it.costScroll.assign(kRecipes[i], kRecipes[i] + 2);
        scrollList.push_back(it);
    }
}

void makeplayer() {
    // A new hero always starts from a cleared record: nothing of a previous run survives in
    // him, and his strips and slots are never appended twice.
    pl = xplayer{};

    // Weapon limit of 4, matching the weap slot codes 2 to 5 used by shedweapon.
    pl.weapmax = 4;
    pl.cnt = cnt;

    // The body is three quarters of b, centred on cnt; crec trims 4 from each side, carec adds b/2
    // all round, and perrec another b/2.
    const float side = b - b / 4;
    pl.rec = Rectangle{pl.cnt.x - side / 2, pl.cnt.y - side / 2, side, side};
    pl.crec = Rectangle{pl.rec.x + 4, pl.rec.y, side - 8, side};
    pl.carec = Rectangle{pl.rec.x - b / 2, pl.rec.y - b / 2, side + b, side + b};
    pl.perrec = Rectangle{pl.carec.x - b / 2, pl.carec.y - b / 2, pl.carec.width + b,
                          pl.carec.height + b};

    pl.spd = 7;
    pl.spd2 = 7;
    pl.spdmax = 12;
    pl.hpmax = 7;
    pl.hp = 7;
    prevplayHP = 7;
    pl.manamax = 3;
    pl.mana = 3;

    // Standing, walking and attacking strips; the left-facing ones start at their rightmost cell.
    struct StripRow {
        float frames;
        float x;
    };
    // Each strip is 32 pixels square at y 118 with its first cell at x; three have 3 frames and
    // six have 5.
    static const StripRow kStrips[9] = {{3, 0},   {3, 224},  {5, 256},  {5, 608}, {3, 640},
                                        {5, 768}, {5, 1120}, {5, 1152}, {5, 1504}};
    for (const StripRow& s : kStrips) {
        xanim a{};
        a.frames = s.frames;
        a.H = 0;
        a.W = 32;
        a.X = s.x;
        a.YT = 0;
        a.rec = Rectangle{s.x, 118, 32, 32};
        pl.anim.push_back(a);
    }

    // 4 quick and 18 inventory slots, all empty; these counts set the store room's upper grid
    // rows.
    pl.quik.assign(4, xitm{});
    pl.invn.assign(18, xitm{});

    // The critical-hit level is left as it is: only artifacts raise it.
    stats.dex = 1;
    stats.int_ = 1;
    stats.luk = 1;
    stats.per = 1;
    stats.str = 1;
    stats.dex2 = 1;
    stats.int2 = 1;
    stats.luk2 = 1;
    stats.per2 = 1;
    stats.str2 = 1;
    // Secondary crit value starts at 6, unlike the other secondary stats at 1.
    stats.crit2 = 6;

    // The camp hero: the same hero without a weapon, drawn larger.
    pl2 = pl;
    // The camp hero is enlarged by b/4 on every side, and its crec is rebuilt from the new rec.
    pl2.rec = Rectangle{pl2.rec.x - b / 4, pl2.rec.y - b / 4, pl2.rec.width + b / 2,
                        pl2.rec.height + b / 2};
    pl2.crec = Rectangle{pl2.rec.x + 4, pl2.rec.y, pl2.rec.width - 8, pl2.rec.height};

    // Given the kitchen knife, weap[0], only if the catalogue is already built; pl2 was copied
    // before this, so it stays without a weapon.
    if (!weap.empty()) pl.wp1 = weap[0];
}

}  // namespace game
