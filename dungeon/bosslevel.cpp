// The boss level and its boss, and the hall-and-side-rooms layout it shares with the treasure
// room.
#include "dungeon/build_util.h"
#include "shell/game.h"

namespace game {

// Bounds that every special-level room must keep to. Each makespecialrooms call overwrites it, so
// it always holds the bounds of the last special level built.
Rectangle bossBordRec{};

namespace {

// Each side-room try that overlaps an earlier side room or leaves bossBordRec is spent. A level
// can therefore end with fewer side rooms than its drawn target.
constexpr int64_t kSideRoomTries = 100;

// Through entryor, a strip index past the end of anm yields an empty rectangle rather than an
// out-of-range read.
Rectangle stripFrame0(int64_t k) { return entryor(anm, k).rec; }

// Serves both the wall rings (wall true, solid) and the floors (wall false); fade alone sets the
// shade.
xtile specialtile(float x, float y, float fade, bool wall) {
    xtile t{};
    t.rec = Rectangle{x, y, b, b};
    t.color = WHITE;
    t.col2 = ranCol();
    t.fade = fade;
    t.solid = wall;
    return t;
}

// Starts at index from. makespecialrooms passes 1 to leave out the hall, which every side room is
// built to touch.
bool overlapsAny(Rectangle rec, const std::vector<Rectangle>& recs, size_t from) {
    for (size_t i = from; i < recs.size(); i++)
        if (CheckCollisionRecs(rec, recs[i])) return true;
    return false;
}

bool overlapsWall(Rectangle rec, const std::vector<xtile>& walls) {
    for (size_t i = 0; i < walls.size(); i++)
        if (CheckCollisionRecs(rec, walls[i].rec)) return true;
    return false;
}

// Frames are 256-pixel squares laid left to right, starting at x 0. Only the first boss kind uses
// these strips.
xanim sheetStrip(float frames) {
    xanim a{};
    a.frames = frames;
    a.W = 256;
    a.X = 0;
    a.rec = Rectangle{0, 0, 256, 256};
    return a;
}

// The first boss kind's sheets. Those of an earlier boss are released first, so bosses made
// one after another never pile textures up.
void loadbosssheets() {
    for (Texture2D* t : {&bossWALKL, &bossWALKR, &bossATK, &bossIDL}) {
        // A zero id means nothing is loaded there, so only real textures reach UnloadTexture.
        if (t->id != 0) UnloadTexture(*t);
        *t = Texture2D{};
    }
    // The paths are relative, so raylib resolves them against the working directory.
    bossWALKL = LoadTexture("img/boss/wl1.png");
    bossWALKR = LoadTexture("img/boss/wr1.png");
    bossATK = LoadTexture("img/boss/a1.png");
    bossIDL = LoadTexture("img/boss/i1.png");
}

// Worked example: with s = 90 at (0,0) this gives {30, 30, 30, 30}.
Rectangle middleThird(float X, float Y, float s) { return Rectangle{X + s / 3, Y + s / 3, s / 3, s / 3}; }

}  // namespace

void makespecialrooms(x1scr& lev, const SpecialLayout& L) {
    // Set before any side room is tried, because each try is checked against it.
    bossBordRec = Rectangle{cnt.x - 1920 - b3, cnt.y - 1080 - b3, 3840 + b6, 2160 + b6};
    // The upper bound is raised by one because rInt leaves its upper bound out; rInt(1,5) covering
    // four sides shows this. The boss level's hall is therefore 17 to 24 blocks wide inclusive.
    const int64_t w0 = rInt(L.hallW[0], L.hallW[1] + 1);
    const int64_t h0 = rInt(L.hallH[0], L.hallH[1] + 1);
    // Worked example: with w0 = 20 the hall starts 10 blocks left of cnt.x.
    const Rectangle R0{cnt.x - static_cast<float>(w0) * b / 2, cnt.y - static_cast<float>(h0) * b / 2,
                       static_cast<float>(w0) * b, static_cast<float>(h0) * b};
    lev.recs.push_back(R0);

    // Draws a target of 5 to 10 side rooms.
    const int64_t target = rInt(5, 11);
    int64_t added = 0;
    for (int64_t t = 0; t < kSideRoomTries && added < target; t++) {
        const int64_t side = rInt(1, 5);
        Rectangle r{};
        // Sides above and below take cap sizes; the two other sides take flank sizes.
        if (side == dirup || side == dirdown) {
            const int64_t w = rInt(L.capW[0], L.capW[1] + 1);
            const int64_t h = rInt(L.capH[0], L.capH[1] + 1);
            // Worked example: with a hall 20 wide and a cap 6 wide, i runs 0..13. The cap then
            // ends at block 19 at most, one block short of the hall's right edge. The range is
            // only non-empty while w is less than w0.
            const int64_t i = rInt(0, w0 - 1 - w + 1);  // 0 .. hall width - 1 - w
            r.width = static_cast<float>(w) * b;
            r.height = static_cast<float>(h) * b;
            r.x = R0.x + static_cast<float>(i) * b;
            // The room sits flush on the hall's edge, so the two share that line and no gap is
            // left between them.
            r.y = side == dirup ? R0.y - r.height : R0.y + R0.height;
        } else {
            const int64_t w = rInt(L.flankW[0], L.flankW[1] + 1);
            const int64_t h = rInt(L.flankH[0], L.flankH[1] + 1);
            // As for caps: a flank ends at least one block short of the hall's bottom edge.
            const int64_t j = rInt(0, h0 - 1 - h + 1);  // 0 .. hall height - 1 - h
            r.width = static_cast<float>(w) * b;
            r.height = static_cast<float>(h) * b;
            r.y = R0.y + static_cast<float>(j) * b;
            r.x = side == dirright ? R0.x + R0.width : R0.x - r.width;
        }
        // Skipping index 0 lets the room touch the hall. raylib's CheckCollisionRecs does not
        // count rectangles that only share an edge, so rooms may also sit edge to edge with each
        // other.
        if (overlapsAny(r, lev.recs, 1) || !checkRecCornersIn(r, bossBordRec)) continue;
        lev.recs.push_back(r);
        added++;
    }
}

void makespecialtiles(x1scr& lev) {
    // Walls ring every room, except where the ring would cover a room or an earlier wall: the
    // hall stays open toward its side rooms and touching rooms share no wall.
    for (size_t i = 0; i < lev.recs.size(); i++) {
        const Rectangle r = lev.recs[i];
        auto lay = [&lev](float x, float y, bool bottom) {
            const Rectangle rec{x, y, b, b};
            // Testing earlier walls stops two meeting rings from laying the same block twice.
            // Testing every room, its own included, leaves the ring intact, because a block just
            // outside an edge only touches that room.
            if (overlapsAny(rec, lev.recs, 0) || overlapsWall(rec, lev.walls)) return;
            lev.walls.push_back(specialtile(x, y, bottom ? rF32(0.3f, 0.9f) : rF32(0.4f, 0.7f), true));
        };
        // Rows run one block past each end to take the corners. The b / 2 bound absorbs float
        // drift so that exactly width/b + 2 blocks are tried, for example 7 for a 5-block room.
        for (float x = r.x - b; x < r.x + r.width + b / 2; x += b) lay(x, r.y - b, false);
        for (float x = r.x - b; x < r.x + r.width + b / 2; x += b) lay(x, r.y + r.height, true);
        // Side columns cover only the room's height, since the rows above and below already hold
        // the corners.
        for (float y = r.y; y < r.y + r.height - b / 2; y += b) {
            lay(r.x - b, y, false);
            lay(r.x + r.width, y, false);
        }
    }
    // Floors come in a second pass, one per block. Worked example: a 5 by 3 block room gives 15
    // floor tiles.
    for (size_t i = 0; i < lev.recs.size(); i++) {
        const Rectangle r = lev.recs[i];
        for (float y = r.y; y < r.y + r.height - b / 2; y += b)
            for (float x = r.x; x < r.x + r.width - b / 2; x += b)
                lev.floors.push_back(specialtile(x, y, rF32(0.04f, 0.08f), false));
    }
}

xtile specialtrap(Rectangle room, bool flame) {
    xtile t{};
    t.nm = flame ? "flametrap" : "spiketrap";
    t.img = stripFrame0(flame ? 2 : 1);
    t.color = WHITE;
    if (!flame) t.col2 = ranCol();
    t.fade = 1;
    // The offset of 0 to room.width - b keeps the whole block inside the room. Free space is not
    // checked here; addspecialetc does that.
    t.rec = Rectangle{room.x + rF32(0, room.width - b), room.y + rF32(0, room.height - b), b, b};
    if (flame) t.rec2 = Rectangle{t.rec.x, t.rec.y + 4.5f, t.rec.width, 32};
    t.cnt = makecnt(t.rec);
    return t;
}

bool addspecialetc(x1scr& lev, xtile t) {
    // Both checks must pass. makebosslev ignores the result, so a rejected pool or trap just
    // leaves that room without it.
    if (!checkaddtilerecInner(t.rec, lev) || !checkaddetc(t.rec, lev)) return false;
    lev.etc.push_back(std::move(t));
    return true;
}

// Works through curLevel, so it must run after the level has been pushed onto levels.
void makespecialdecor() {
    x1scr* lev = curLevel();
    if (lev == nullptr || lev->recs.empty()) return;
    const Rectangle R0 = lev->recs[0];
    if (!bgilist.empty()) {
        xbgi d = pickany(bgilist);
        const float s = rF32(b2, b4);
        // The factor 0..1 scales the free span R0.width - b - s. The piece therefore keeps half a
        // block clear of both the near and the far wall.
        d.rec = Rectangle{R0.x + b / 2 + rF32(0, 1) * (R0.width - b - s), R0.y + b / 2 + rF32(0, 1) * (R0.height - b - s), s, s};
        d.fd = 1;
        lev->bgi.push_back(d);
    }
    // Draws 2 to 8 flowers.
    const int64_t n = rInt(2, 9);
    for (int64_t i = 0; i < n; i++) {
        const Vector2 p = findRanCnt();
        const float s = rF32(be3, b / 2);
        xbgi f{};
        f.img = pickany(flowers);
        f.rec = Rectangle{p.x - s / 2, p.y - s / 2, s, s};
        lev->flowers.push_back(f);
    }
}

void placeherospecial(Rectangle R0) {
    pl.cnt = Vector2{R0.x + R0.width - b2, R0.y + R0.height - b2};
    // Runs right after the centre moves, before makebosslev lays pools and traps that are checked
    // against the hero.
    upplayerrec();
}

// Builds in a local x1scr and pushes it onto levels only at the end. Steps before that take lev
// directly, and makespecialdecor, which uses curLevel, runs last.
void makebosslev() {
    floortile = pickany(floortiles);
    walltile = pickany(walltiles);
    x1scr lev{};
    SpecialLayout L{};
    // Every cap is narrower than the smallest hall width and every flank shorter than the smallest
    // hall height. This keeps the offset ranges in makespecialrooms non-empty.
    L.hallW[0] = 17, L.hallW[1] = 24, L.hallH[0] = 12, L.hallH[1] = 18;
    L.capW[0] = 5, L.capW[1] = 8, L.capH[0] = 3, L.capH[1] = 7;
    L.flankW[0] = 3, L.flankW[1] = 7, L.flankH[0] = 5, L.flankH[1] = 8;
    makespecialrooms(lev, L);
    makespecialtiles(lev);

    // The hero goes to his corner before the pools and traps are laid, so none lands under him.
    placeherospecial(lev.recs[0]);
    // Three independent rolls per room; whatever passes a roll must still pass addspecialetc.
    for (size_t i = 0; i < lev.recs.size(); i++) {
        const Rectangle r = lev.recs[i];
        if (roll12() > 10) addspecialetc(lev, watertile(r));
        if (roll12() > 10) addspecialetc(lev, specialtrap(r, false));
        if (roll12() > 10) addspecialetc(lev, specialtrap(r, true));
    }

    // lev is moved out here and must not be read afterwards.
    levels.push_back(std::move(lev));
    makespecialdecor();
}

void makeboss() {
    x1scr* lev = curLevel();
    // With no level or no hall there is nowhere to put the boss, and bossnum is left unchanged.
    if (lev == nullptr || lev->recs.empty()) return;
    const Rectangle R0 = lev->recs[0];

    // A boss already beaten in this run never comes back. A run beats at most three, so one is
    // always free; should the list ever name all nine, any kind will do rather than draw forever.
    std::vector<int64_t> free;
    for (int64_t k = 1; k <= 9; k++) {
        bool killed = false;
        for (size_t i = 0; i < bosskillist.size(); i++) killed = killed || bosskillist[i] == k;
        if (!killed) free.push_back(k);
    }
    // In the fallback, rInt(1, 10) gives 1 to 9, so the default branch below only ever sees 9.
    bossnum = free.empty() ? rInt(1, 10) : pickany(free);

    xenm e{};
    e.xp = 500;
    // Places the body half a block in from the hall's top-left corner.
    const float X = R0.x + b / 2, Y = R0.y + b / 2;
    float s = 0;
    // s is the side of the square body. Every kind except 9 carves its hit box crec out of it
    // here.
    switch (bossnum) {
        case 1:
            e.nm = "iceman";
            e.hpmax = 50;
            s = b7;
            e.crec = Rectangle{X + s / 3 - bq, Y + s / 3, s / 3 + b / 2, s / 3 + b / 2};
            e.img = Rectangle{0, 0, 256, 256};
            e.spd = 2;
            e.atkT2 = fps / 2;
            e.idlT = fps * 2;
            loadbosssheets();
            e.walkL = sheetStrip(19);
            e.walkR = sheetStrip(19);
            e.atk = sheetStrip(23);
            e.idlA = sheetStrip(19);
            break;
        case 2: {
            e.nm = "mr frisbee";
            e.hpmax = 50;
            s = b8;
            e.crec = middleThird(X, Y, s);
            e.img = stripFrame0(110);
            e.spd = 3;
            e.dirX = rF32(-3, 3);
            // Redraws at most 99 times until |dirX| > 1, so the boss does not start almost still
            // sideways. If every draw fails, the last draw stands.
            for (int n = 1; n < 100 && getabs(e.dirX) <= 1; n++) e.dirX = rF32(-3, 3);
            e.dirY = rF32(-1, 1);
            e.idlT = fps;
            // The carec box is one block larger than crec on every side.
            e.carec = Rectangle{e.crec.x - b, e.crec.y - b, e.crec.width + b2, e.crec.height + b2};
            break;
        }
        case 3:
            e.nm = "spinna";
            e.hpmax = 30;
            s = b / 2 + b3;
            e.crec = Rectangle{X + s / 4, Y, s / 2, s};
            e.img = stripFrame0(118);
            e.spd = 7;
            // Starts either still or at full speed downward.
            e.dirY = flipcoin() ? 0 : 7;
            e.moveChangeT = fps;
            break;
        case 4:
            e.nm = "spzman";
            e.hpmax = 55;
            s = b5;
            e.crec = Rectangle{X + s / 3, Y + s / 2 - 12, s / 3, s / 2};
            e.img = stripFrame0(124);
            e.spd = 2;
            e.moveChangeT = fps;
            break;
        case 5:
            e.nm = "pyro pig";
            e.hpmax = 35;
            s = b7;
            e.crec = Rectangle{X + s / 3, Y + s / 3 + 8, s / 3, s / 3};
            e.img = stripFrame0(133);
            e.spd = 4;
            e.dirX = rF32(-4, 4);
            e.dirY = rF32(-4, 4);
            e.atkT = fps * 4;
            e.moveChangeT = fps;
            break;
        case 6:
            e.nm = "zombo";
            e.hpmax = 40;
            s = b5;
            e.crec = Rectangle{X + s / 3, Y + s / 3 + 8, s / 3, s / 3};
            e.img = stripFrame0(138);
            e.spd = 1;
            e.dirX = rF32(-1, 1);
            e.dirY = rF32(-1, 1);
            e.atkT2 = fps;
            e.atkT = fps * 2;
            break;
        case 7:
            e.nm = "batty";
            e.hpmax = 60;
            s = b6;
            e.crec = middleThird(X, Y, s);
            e.img = stripFrame0(145);
            e.spd = 2;
            e.dirX = rF32(-2, 2);
            e.dirY = rF32(-2, 2);
            e.moveChangeT = fps;
            break;
        case 8:
            e.nm = "mushee";
            e.hpmax = 50;
            s = b5;
            e.crec = middleThird(X, Y, s);
            e.img = stripFrame0(148);
            e.spd = 2;
            e.dirX = rF32(-2, 2);
            e.dirY = rF32(-2, 2);
            e.state = 1;
            e.moveChangeT = fps * 2;
            break;
        default:  // 9
            e.nm = "rollo";
            e.hpmax = 20;
            s = b2;
            e.img = stripFrame0(153);
            e.spd = 3;
            e.dirX = rF32(-3, 3);
            e.dirY = rF32(-3, 3);
            // Stops as soon as either component exceeds 1.5 in size, after at most 99 redraws.
            for (int n = 1; n < 100 && getabs(e.dirX) <= 1.5f && getabs(e.dirY) <= 1.5f; n++) {
                e.dirX = rF32(-3, 3);
                e.dirY = rF32(-3, 3);
            }
            e.moveChangeT = fps * 2;
            break;
    }
    e.hp = e.hpmax;
    e.rec = Rectangle{X, Y, s, s};
    e.cnt = makecnt(e.rec);
    // Kind 9's hit box is its whole body, which is known only once rec is set above.
    if (bossnum == 9) e.crec = e.rec;

    // Assigned before e is moved into the enemy list, since e must not be read after the move.
    boss = e;
    lev->enm.push_back(std::move(e));
}

}  // namespace game
