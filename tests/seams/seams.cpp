// Test seams: see seams.h.
#include "tests/seams/seams.h"

#include <iterator>
#include <string>
#include <vector>

#include "platform/rltest.h"

namespace seams {

using namespace game;

namespace {

// Returns an empty rectangle when k is past the end of etc, so a fixture built with fewer images
// loaded gets a zero-sized image instead of an out-of-range read; etcor(147) with only 100 entries
// gives {0, 0, 0, 0}.
Rectangle etcor(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }
// Same guard for anm, giving the entry's rec; anmor(169) on a shorter table yields an empty
// rectangle.
Rectangle anmor(std::size_t k) { return k < anm.size() ? anm[k].rec : Rectangle{}; }

// The tables makeimgs appends to, emptied so that a second start-up in one process starts clean.
void emptytables() {
    // Without this, each start-up in the same process would append another copy to these tables,
    // and worldhash, which hashes anm, would differ between the first run and later ones.
    etc.clear();
    rocksI.clear();
    flowers.clear();
    bgilist.clear();
    bgilist2.clear();
    floortiles.clear();
    walltiles.clear();
    splat.clear();
    raylibAnim.clear();
    anm.clear();
}

// The run as a new process has it before start-up builds level 1.
void freshrun() {
    // Levels are dropped and every run flag, timer and list is reset, so a test that follows
    // another in the same process starts from the same state whatever the earlier test left.
    levels.clear();
    levNumDis = 0;
    bosson = bosslevon = treasureroom = xpadded = false;
    storeunlocked = false;
    baseon = exiting = false;
    rollo = batty = mirror = vineon = false;
    bosskillist.clear();
    fx.clear();
    projPL.clear();
    projEn.clear();
    lightningEnm.clear();
    msg.clear();
    msgT = 0;
    reviveT = teleportT = inflictT = turtleT = psychedelicsT = 0;
    frames = 0;
    // game::exit is written out so the name is not taken for the standard library's exit function.
    options = game::exit = credits = intro = startScreen = endgame = gameover = helpon = charscr = false;
}

// Everything a level change leaves behind, then the change itself from the level before num.
// The hero goes to the anchor first, as the stairs take him there: left where the last scene had
// him, he could stand outside every room of the new level.
void changeto(std::int64_t before, bool toTreasure) {
    // Boss flags are cleared and levNumDis holds the level being left; buildlevel passes num - 1
    // to get level num.
    bosson = bosslevon = false;
    treasureroom = toTreasure;
    levNumDis = before;
    herotoanchor();
    makelevel();
    // Cleared after makelevel, so the test starts with the level running whatever the build left
    // in these flags.
    pause = false;
    baseon = false;
}

// A named object tile whose collision box starts equal to its drawn box and whose centre comes
// from makecnt; unset fields stay zero from value-initialization.
xtile tile(const char *nm, Rectangle img, Rectangle rec) {
    xtile t{};
    t.nm = nm;
    t.img = img;
    t.rec = rec;
    t.crec = rec;
    t.cnt = makecnt(rec);
    t.color = WHITE;
    t.col2 = ranCol();
    t.fade = 1;
    return t;
}

// An unnamed square of side b at (x, y); the caller picks fade: 0.06 for floors, 0.6 for walls,
// 0.8 for the moving block.
xtile groundtile(float x, float y, float fade) {
    xtile t{};
    t.rec = Rectangle{x, y, b, b};
    t.color = WHITE;
    t.col2 = ranCol();
    t.fade = fade;
    return t;
}

// A decoration with the given image, place and rotation, drawn at full fd.
xbgi deco(Rectangle img, Rectangle rec, float ro) {
    xbgi d{};
    d.img = img;
    d.rec = rec;
    d.ro = ro;
    d.fd = 1;
    return d;
}

// ---- hashing ----
struct Hash {
    // Each byte is XORed into h and h is then multiplied, so the result depends on byte order:
    // hashing the same values in another order gives another value. Floats go in as raw bytes, so
    // any drift in a position changes the hash.
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void *p, std::size_t n) {
        const unsigned char *c = static_cast<const unsigned char *>(p);
        for (std::size_t i = 0; i < n; i++) {
            h ^= c[i];
            h *= 1099511628211ull;
        }
    }
    void operator()(float v) { bytes(&v, sizeof v); }
    void operator()(std::int64_t v) { bytes(&v, sizeof v); }
    void operator()(std::int32_t v) { bytes(&v, sizeof v); }
    void operator()(bool v) { bytes(&v, sizeof v); }
    // The length goes in first, so "ab" then "c" hashes differently from "a" then "bc".
    void operator()(const std::string &s) { (*this)(static_cast<std::int64_t>(s.size())), bytes(s.data(), s.size()); }
    void operator()(Rectangle r) { (*this)(r.x), (*this)(r.y), (*this)(r.width), (*this)(r.height); }
    void operator()(Vector2 v) { (*this)(v.x), (*this)(v.y); }
    void operator()(Color c) { bytes(&c, sizeof c); }
    void operator()(const xanim &a) { (*this)(a.rec), (*this)(a.X), (*this)(a.W), (*this)(a.frames); }
    // Only the listed fields count: spd, spikes and spikerecs, which buildfixture sets on the
    // moving block, do not reach the hash.
    void operator()(const xtile &t) {
        (*this)(t.nm), (*this)(t.img), (*this)(t.img2), (*this)(t.rec), (*this)(t.rec2), (*this)(t.crec);
        (*this)(t.color), (*this)(t.col2), (*this)(t.dirX), (*this)(t.dirY), (*this)(t.fade), (*this)(t.ro);
        (*this)(t.off), (*this)(t.onoff), (*this)(t.solid), (*this)(t.hp), (*this)(t.hpT), (*this)(t.moveT), (*this)(t.T);
        (*this)(t.cnt), (*this)(t.v2), (*this)(t.angl);
    }
    void operator()(const xbgi &d) { (*this)(d.img), (*this)(d.rec), (*this)(d.ro), (*this)(d.fd); }
    void operator()(const xitm &i) {
        (*this)(i.nm), (*this)(i.rec), (*this)(i.img), (*this)(i.cnt), (*this)(i.off), (*this)(i.invis), (*this)(i.numof);
        (*this)(i.dropT);
    }
    void operator()(const xweap &w) {
        (*this)(w.nm), (*this)(w.rec), (*this)(w.crec), (*this)(w.img), (*this)(w.cnt), (*this)(w.off), (*this)(w.ro);
        (*this)(w.fd), (*this)(w.dirX), (*this)(w.dirY), (*this)(w.T), (*this)(w.dropT), (*this)(w.rec2), (*this)(w.rec3);
    }
    void operator()(const xenm &e) {
        (*this)(e.nm), (*this)(e.cnt), (*this)(e.rec), (*this)(e.crec), (*this)(e.img), (*this)(e.hp), (*this)(e.off);
        (*this)(e.hpT), (*this)(e.hpY), (*this)(e.hpY2), (*this)(e.burnT), (*this)(e.stunT), (*this)(e.dirX);
        (*this)(e.dirY), (*this)(e.lr), (*this)(e.state), (*this)(e.animFrameT);
    }
    // Items are hashed in slot order, empty slots included; slots and crec are not hashed.
    void operator()(const xchst &c) {
        (*this)(c.rec), (*this)(c.img), (*this)(c.opn), (*this)(c.aud);
        for (const xitm &i : c.itm) (*this)(i);
    }
    void operator()(const xfx &f) {
        (*this)(f.nm), (*this)(f.img), (*this)(f.rec), (*this)(f.crec), (*this)(f.col), (*this)(f.off), (*this)(f.below);
        (*this)(f.T), (*this)(f.clearT), (*this)(f.cnt), (*this)(f.fade), (*this)(f.dirX), (*this)(f.dirY), (*this)(f.ro);
        for (const xcirc &c : f.circs) (*this)(c.cnt), (*this)(c.fd);
        for (const xrec &r : f.recs) (*this)(r.rec), (*this)(r.fd);
        for (const Rectangle &r : f.recs2) (*this)(r);
    }
    void operator()(const xplayer &p) {
        (*this)(p.cnt), (*this)(p.rec), (*this)(p.crec), (*this)(p.carec), (*this)(p.perrec), (*this)(p.aninum);
        (*this)(p.direc), (*this)(p.hp), (*this)(p.xp), (*this)(p.mana), (*this)(p.hpT), (*this)(p.burnT);
        (*this)(p.poisonT), (*this)(p.freezeT), (*this)(p.dampT), (*this)(p.enCollisT), (*this)(p.gameover);
        (*this)(p.angl), (*this)(p.angl2), (*this)(p.angl3), (*this)(p.angl4), (*this)(p.ro), (*this)(p.bosseffectrec);
        for (const xanim &a : p.anim) (*this)(a);
    }
    // Size first, then each element through its own overload, so vectors of structs and of
    // rectangles share this one path and two lists that differ only in length still differ.
    template <class T>
    void operator()(const std::vector<T> &v) {
        (*this)(static_cast<std::int64_t>(v.size()));
        for (const T &x : v) (*this)(x);
    }
};

}  // namespace

// Test hooks are set before start-up so the first frame already runs headless or windowed, sized
// and at a fixed step.
void start(int width, int height, bool headless, std::uint64_t seed) {
    rltest::SetHeadless(headless);
    rltest::SetScreenSize(width, height);
    rltest::ReleaseAllInput();
    rltest::SetFixedFrameTime(1.0f / 60.0f);
    // In a window too, every frame steps the game by a sixtieth of a second: the game adds the
    // frame's duration to its moves, and on a busy machine the enemies and shots would be
    // elsewhere, and with them every random draw after (which shot carries the lightning,
    // whether a chain comes in time).
    rltest::SetFixedFrameTimeInWindow(true);
    // Tables and run state are emptied before seeding, and seeding comes before startup, so every
    // draw start-up makes follows from seed: the same seed builds the same world.
    emptytables();
    freshrun();
    seedRandom(seed);
    startup();
    // Cleared after startup so the test lands in play rather than on the intro.
    intro = false;
    pause = false;
}

void stop() {
    // shutdown runs only when a window is open; the input release and the in-window fixed step
    // switched on by start are undone either way.
    if (IsWindowReady()) shutdown();
    rltest::ReleaseAllInput();
    rltest::SetFixedFrameTimeInWindow(false);
}

// Builds ordinary level num by changing from num - 1, outside any treasure room.
void buildlevel(std::int64_t num) { changeto(num - 1, false); }

// Works for kinds 1 to 9: kind 4 leaves bosskillist as {1, 2, 3, 5, 6, 7, 8, 9} for the change,
// then the list the run had is put back.
void buildbosslevel(std::int64_t kind) {
    // Every other kind counts as beaten in this run, so the boss drawn is the one asked for.
    const std::vector<std::int64_t> kept = bosskillist;
    bosskillist.clear();
    for (std::int64_t k = 1; k <= 9; k++)
        if (k != kind) bosskillist.push_back(k);
    changeto(10, false);
    bosskillist = kept;
}

// Both builds use the random source, so the draws of the first build are spent before
// maketreasureroom runs.
void buildtreasureroom(std::int64_t challenge, std::int64_t num) {
    // The level change draws its own challenge; the room is then built again with the one asked for.
    changeto(num, true);
    // Effects from the first build are dropped so only those of the requested challenge remain.
    fx.clear();
    maketreasureroom(challenge);
}

// Builds a fixed scene by hand instead of through makelevel: a hall R0 around the screen centre
// and a far room R1 holding one of each scene-base thing out of view, then a boss, one enemy,
// shots, effects and both companions.
void buildfixture() {
    levels.clear();
    fx.clear();
    projEn.clear();
    projPL.clear();
    lightningEnm.clear();
    bosson = bosslevon = treasureroom = false;
    baseon = false;
    pause = false;

    x1scr lev{};
    // R0 is 20 by 12 tiles centred on cnt, from cnt.x - 10b to cnt.x + 10b across.
    const Rectangle R0{cnt.x - 10 * b, cnt.y - 6 * b, 20 * b, 12 * b};
    const Rectangle R1{cnt.x + kFarAway, cnt.y, 4 * b, 4 * b};
    lev.recs = {R0, R1};
    lev.inf.assign(2, xinf{});
    lev.dbg.assign(2, xdbg{});
    // Falls back to empty rectangles when the tile tables are empty.
    floortile = floortiles.empty() ? Rectangle{} : floortiles[0];
    walltile = walltiles.empty() ? Rectangle{} : walltiles[0];

    // The hall: floors, a ring of walls, one moving block.
    for (float y = R0.y; y < R0.y + R0.height; y += b)
        for (float x = R0.x; x < R0.x + R0.width; x += b) lev.floors.push_back(groundtile(x, y, 0.06f));
    // The limit R0.x + R0.width + b/2 makes the last x equal R0.x + R0.width despite float steps:
    // 22 tiles per row, covering both corners; the side columns add 12 each.
    for (float x = R0.x - b; x < R0.x + R0.width + b / 2; x += b) {
        lev.walls.push_back(groundtile(x, R0.y - b, 0.6f));
        lev.walls.push_back(groundtile(x, R0.y + R0.height, 0.6f));
    }
    for (float y = R0.y; y < R0.y + R0.height; y += b) {
        lev.walls.push_back(groundtile(R0.x - b, y, 0.6f));
        lev.walls.push_back(groundtile(R0.x + R0.width, y, 0.6f));
    }
    // The block starts at column 2, row 9 of the hall, moving right at speed 1 with spikes.
    xtile mover = groundtile(R0.x + 2 * b, R0.y + 9 * b, 0.8f);
    mover.spd = 1;
    mover.dirX = 1;
    mover.spikes = true;
    // Four identical spike boxes, each a half-tile square centred in the block.
    mover.spikerecs.assign(4, Rectangle{mover.rec.x + b / 4, mover.rec.y + b / 4, b / 2, b / 2});
    lev.walls.push_back(mover);

    // The far room: one of each scene-base thing, all out of view.
    lev.floors.push_back(groundtile(R1.x, R1.y, 0.06f));
    lev.walls.push_back(groundtile(R1.x - b, R1.y, 0.6f));
    // bgilist is indexed at 4 only when it has more than four entries.
    const Rectangle floordeco = bgilist.size() > 4 ? bgilist[4].img : Rectangle{};
    const Rectangle walldeco = bgilist2.empty() ? Rectangle{} : bgilist2[0].img;
    const Rectangle flower = flowers.empty() ? Rectangle{} : flowers[0];
    lev.bgi.push_back(deco(floordeco, Rectangle{R1.x + b, R1.y + b, 50, 50}, 0));
    lev.bgi2.push_back(deco(walldeco, Rectangle{R1.x - b, R1.y + 4, 40, 24}, 90));
    lev.flowers.push_back(deco(flower, Rectangle{R1.x + b2, R1.y + b2, 12, 12}, 0));

    // Decorations in the hall, put first so that each layer's first entry is in view.
    lev.bgi.insert(lev.bgi.begin(), deco(floordeco, Rectangle{cnt.x + 7 * b + 5, cnt.y - 4 * b + 3, 50, 50}, 30));
    lev.bgi2.insert(lev.bgi2.begin(), deco(walldeco, Rectangle{R0.x + 6 * b, R0.y - b + 4, 40, 24}, 90));
    lev.flowers.insert(lev.flowers.begin(), deco(flower, Rectangle{cnt.x - 3 * b + 7, cnt.y + 2 * b + 3, 12, 12}, 0));

    // Every kind of object tile, in a row along the top of the hall.
    struct Obj {
        const char *nm;
        Rectangle img;
        bool solid;
    };
    // Twelve kinds; only the crate is solid, and only it gets hp 3.
    const Obj objs[] = {
        {"stairs", etcor(147), false},   {"rock", rocksI.empty() ? Rectangle{} : rocksI[0], false},
        {"switch", etcor(132), false},   {"spiketrap", anmor(1), false},
        {"flametrap", anmor(2), false},  {"water", anmor(0), false},
        {"teleporter", etcor(127), false}, {"beartrap", anmor(86), false},
        {"landmine", etcor(150), false}, {"crate", etcor(1), true},
        {"ladybugturret", etcor(112), false}, {"popcornturret", etcor(122), false},
    };
    // Tiles start half a tile in and step 1.5 tiles: the twelfth lands at R0.x + 17b, inside the
    // 20-tile hall.
    float x = R0.x + b / 2;
    for (const Obj &o : objs) {
        xtile t = tile(o.nm, o.img, Rectangle{x, R0.y + b / 2, b, b});
        t.solid = o.solid;
        t.hp = o.solid ? 3 : 0;
        // Water gets a b2-wide rec2 starting half a tile up and left of the tile; the flame trap a
        // 32-high strip 4.5 below the tile's top.
        if (std::string(o.nm) == "water") t.rec2 = Rectangle{t.rec.x - b / 2, t.rec.y - b / 2, b2, b2};
        if (std::string(o.nm) == "flametrap") t.rec2 = Rectangle{t.rec.x, t.rec.y + 4.5f, b, 32};
        lev.etc.push_back(t);
        x += b + b / 2;
    }

    // A chest with three slots, a floor item, a floor weapon, the weapon crate.
    xchst ch{};
    // Three slots, of which only the first gets an item (itmlist[2] when present); the others stay
    // empty items.
    ch.slots = 3;
    ch.img = anmor(4);
    ch.cnt = Vector2{R0.x + R0.width - 3 * b, R0.y + 3 * b};
    ch.rec = Rectangle{ch.cnt.x - b, ch.cnt.y - b, b2, b2};
    ch.crec = Rectangle{ch.rec.x + b / 2, ch.rec.y + b - 4, b, b2 * 4 / 9};
    ch.itm.assign(3, xitm{});
    if (itmlist.size() > 2) ch.itm[0] = itmlist[2];
    lev.chst.push_back(ch);
    if (itmlist.size() > 5) {
        xitm it = itmlist[5];
        it.cnt = Vector2{cnt.x - 4 * b, cnt.y + 3 * b};
        it.rec = Rectangle{it.cnt.x - b / 4, it.cnt.y - b / 4, b / 2, b / 2};
        lev.itm.push_back(it);
    }
    if (weap.size() > 1) {
        xweap w = weap[1];
        w.cnt = Vector2{cnt.x + 4 * b, cnt.y + 3 * b};
        w.rec = Rectangle{w.cnt.x - b / 2, w.cnt.y - b / 2, b, b};
        lev.weaps.push_back(w);
    }
    // The crate is switched on with weapon 1 and placed near the hall's right wall.
    lev.weapcrate.on = true;
    lev.weapcrate.weapnum = 1;
    lev.weapcrate.i = tile("weaponcrate", etcor(179), Rectangle{R0.x + R0.width - 4 * b, R0.y + 7 * b, b2, b2});
    levels.push_back(std::move(lev));

    // The boss (kind 2, drawn from the atlas with a shadow) first, then one enemy.
    const std::vector<std::int64_t> kept = bosskillist;
    // Listing every other kind as killed makes makeboss draw kind 2; the run's list is restored
    // right after.
    bosskillist = {1, 3, 4, 5, 6, 7, 8, 9};
    makeboss();
    bosskillist = kept;
    bosson = true;
    // enmlist[0] is centred on its new spot with its rectangle moved to match before enemyhitbox,
    // and enNum is set to the one enemy.
    if (!enmlist.empty()) {
        xenm e = enmlist[0];
        e.cnt = Vector2{cnt.x + 6 * b, cnt.y - 2 * b};
        e.rec.x = e.cnt.x - e.rec.width / 2;
        e.rec.y = e.cnt.y - e.rec.height / 2;
        enemyhitbox(e);
        levels[0].enm.push_back(e);
        levels[0].enNum = 1;
    }
    lightningEnm = {1};
    lightningCount = fps / 3;

    // A ground and an upper shot of the enemies, one shot of the hero.
    xweap g{};
    g.nm = "reddevilFlame";
    g.below = true;
    g.fd = 1;
    g.img = anmor(169);
    g.rec = g.crec = Rectangle{cnt.x - 2 * b, cnt.y - 3 * b, b, b};
    projEn.push_back(g);
    xweap u{};
    u.nm = "redeyebull";
    u.fd = 1;
    u.col = WHITE;
    u.img = etcor(138);
    u.rec = u.crec = Rectangle{cnt.x + 2 * b, cnt.y - 3 * b, b / 2, b / 2};
    projEn.push_back(u);
    // The hero's shot is weap[2] when present, placed two b2 right of the centre and moving right
    // by 3.
    if (weap.size() > 2) {
        xweap s = weap[2];
        s.rec = s.crec = Rectangle{cnt.x + b2, cnt.y, b / 2, b / 2};
        s.cnt = makecnt(s.rec);
        s.dirX = 3;
        projPL.push_back(s);
    }

    // A lit bomb on the ground and a summoning spark above.
    xfx bomb{};
    bomb.nm = "bomb";
    bomb.img = etcor(123);
    bomb.rec = Rectangle{cnt.x + 6 * b, cnt.y + 3 * b, b, b};
    // The bomb's timer starts at fps * 3 and it draws below the others.
    bomb.T = fps * 3;
    bomb.below = true;
    fx.push_back(bomb);
    xfx spark{};
    spark.nm = "summonitem";
    spark.img = anmor(108);
    spark.rec = Rectangle{cnt.x + 5 * b, cnt.y - b, b2, b2};
    fx.push_back(spark);

    // Both companions near the hero, moving.
    rollo = batty = true;
    rollocomp = xenm{};
    rollocomp.img = anmor(153);
    rollocomp.rec = Rectangle{cnt.x + 2 * b, cnt.y + b, b / 2, b / 2};
    rollocomp.cnt = makecnt(rollocomp.rec);
    rollocomp.dirX = 2;
    rollocomp.dirY = 1;
    batcomp = xenm{};
    batcomp.img = anmor(141);
    batcomp.rec = Rectangle{cnt.x - 3 * b, cnt.y - 2 * b, b + b / 2, b + b / 2};
    batcomp.cnt = makecnt(batcomp.rec);
    batcomp.dirX = -1;
    batcomp.lr = true;

    // The player rectangles are rebuilt from the new centre before cams is called.
    pl.cnt = cnt;
    pl.gameover = false;
    upplayerrec();
    cams();
}

// Appends every kind in enmlist plus a harmless fire enemy to the current level and returns the
// index of the first one added; with no level it returns 0 and adds nothing.
std::size_t addenemykinds(Vector2 at) {
    x1scr *lev = curLevel();
    if (lev == nullptr) return 0;
    std::vector<xenm> kinds = enmlist;
    xenm fire{};
    fire.nm = "fire";
    fire.nm2 = "fire";
    fire.nodmg = true;
    fire.hp = fire.hpmax = 1;
    fire.img = anmor(55);
    fire.rec = Rectangle{0, 0, b, b};
    kinds.push_back(fire);
    const std::size_t first = lev->enm.size();
    constexpr int kCols = 7;
    // Rows round up: 14 kinds plus fire is 15, which takes 3 rows of 7.
    const float rows = static_cast<float>((kinds.size() + kCols - 1) / kCols);
    for (std::size_t k = 0; k < kinds.size(); k++) {
        xenm e = kinds[k];
        const float col = static_cast<float>(k % kCols), row = static_cast<float>(k / kCols);
        // A grid centred on at, 3 tiles apart: with 3 rows, k = 0 sits at (at.x - 9b, at.y - 3b).
        e.cnt = Vector2{at.x + (col - (kCols - 1) / 2.0f) * 3 * b, at.y + (row - (rows - 1) / 2) * 3 * b};
        e.rec.x = e.cnt.x - e.rec.width / 2;
        e.rec.y = e.cnt.y - e.rec.height / 2;
        // Each is set facing one way and standing still, so every kind starts the same way.
        e.lr = false;
        e.dirX = e.dirY = 0;
        enemyhitbox(e);
        lev->enm.push_back(e);
        lev->enNum++;
    }
    return first;
}

// Appends 24 enemy shots, one of each listed kind, and returns the index in projEn of the first.
std::size_t addenemyshots(Vector2 at) {
    struct Shot {
        const char *nm;
        Rectangle img;
        float side;
        bool below;
    };
    const Shot shots[] = {
        {"reddevilFlame", anmor(169), b, true},    {"yellowdinobull", anmor(62), b, true},
        {"zomboSlime", anmor(140), b, true},       {"mushLand", etcor(150), b / 2, true},
        {"bushProj", anmor(173), b / 2, false},    {"birdProj", etcor(152), b / 2, false},
        {"greenpigProj", anmor(132), b / 2, false}, {"rolloProj", anmor(155), b, false},
        {"mushbossProj", anmor(152), b, false},    {"battyProj", anmor(147), b, false},
        {"zomboProj", anmor(140), b, false},       {"pigProj", anmor(135), b, false},
        {"spacemanProj", anmor(131), b / 2, false}, {"spinnaProj", anmor(123), b, false},
        {"mrfrisbeeProj", anmor(116), b, false},   {"icemanProj", etcor(148), b, false},
        {"redblobbull", anmor(71), b / 2, false},  {"greenplantbull", anmor(61), b / 2, false},
        {"pinkcartbull", anmor(60), b / 2, false}, {"redantbull", anmor(56), b / 2, false},
        {"bonebull", etcor(31), b / 2, false},     {"dart", etcor(138), b / 2, false},
        {"redspikeproj", etcor(30), b / 4, false}, {"bluespikeproj", etcor(30), b / 4, false},
    };
    const std::size_t first = projEn.size();
    constexpr int kCols = 7;
    // 24 shots in 7 columns take 4 rows.
    const float rows = static_cast<float>((std::size(shots) + kCols - 1) / kCols);
    for (std::size_t k = 0; k < std::size(shots); k++) {
        const Shot &s = shots[k];
        xweap p{};
        p.nm = s.nm;
        p.img = s.img;
        p.below = s.below;
        p.fd = std::string(s.nm) == "zomboSlime" ? 0.7f : 1;
        p.col = WHITE;
        p.rospd = 2;
        const float col = static_cast<float>(k % kCols), row = static_cast<float>(k / kCols);
        // A 2-tile grid centred on at: k = 23 is column 2, row 3, at (at.x - 2b, at.y + 3b).
        p.cnt = Vector2{at.x + (col - (kCols - 1) / 2.0f) * 2 * b, at.y + (row - (rows - 1) / 2) * 2 * b};
        p.rec = p.crec = Rectangle{p.cnt.x - s.side / 2, p.cnt.y - s.side / 2, s.side, s.side};
        // Only this shot has a collision box smaller than its image: half the side, centred.
        if (p.nm == "zomboProj")
            p.crec = Rectangle{p.rec.x + s.side / 4, p.rec.y + s.side / 4, s.side / 2, s.side / 2};
        projEn.push_back(p);
    }
    return first;
}

// Covers the current level's contents when there is one, then effects, hero, companions, boss,
// shots and animations, always in this fixed order; lightningEnm counts only by its size.
std::uint64_t worldhash() {
    Hash h;
    if (const x1scr *lev = curLevel()) {
        h(lev->walls), h(lev->floors), h(lev->etc), h(lev->recs), h(lev->doors), h(lev->chst), h(lev->itm);
        h(lev->enm), h(lev->bgi), h(lev->bgi2), h(lev->flowers), h(lev->weapcrate.i), h(lev->weapcrate.on);
        h(lev->weaps), h(lev->enNum);
    }
    h(fx), h(pl), h(rollocomp), h(batcomp), h(boss), h(projPL), h(projEn), h(anm);
    h(lightningCount), h(static_cast<std::int64_t>(lightningEnm.size()));
    return h.h;
}

}  // namespace seams
