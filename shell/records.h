// Record types shared by several subsystems: plain structs with public fields, held by value
// in std::vector. House rule: no reference, pointer or iterator into a list (fx, levels,
// a level's etc/enm/itm, projPL, projEn...) is held across a call that may append to, sweep or
// rebuild that list; walk such lists by index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rl.h"

namespace game {

// ==== shell records: xanim, xmsg, xbgpix ====

// One animation strip: frames + 1 equal cells side by side on one row of the atlas.
// A right-running strip has cell k at X + k*W; a left-running twin has cell 0 at its right end
// and cell k at X - k*W (the record does not say which; its users know).
struct xanim {
    float frames = 0;  // index of the last cell
    float H = 0;       // never set: the cell height is rec.height
    float W = 0;       // cell width and step
    float X = 0;       // x of cell 0
    float YT = 0;      // the row's y, kept only on the strips whose owners switch rows by it
    Rectangle rec{};   // cell 0; on a shared strip rec.x is the live cell
};

// One drifting backdrop square of the menus and of the intro/save/exit screens.
struct xbgpix {
    Vector2 v2{};    // position on the screen
    Color col{};     // tint
    float spd = 0;   // speed magnitude (the movement uses dirX, dirY)
    float dirX = 0;  // step per frame
    float dirY = 0;
    float siz = 0;   // side in pixels
    float fd = 0;    // alpha 0..1
    float ro = 0;    // rotation, degrees
};

// One sidebar message.
struct xmsg {
    std::string txt;
    Color col{};
};

// ==== catalogue records: xitm, xweap, xenm, xstats, xplayer ====

// One item anywhere: catalogue entry, floor item, slot, chest slot, store-room slot, recipe.
// A record whose nm is empty is an empty slot, whatever its other fields hold.
struct xitm {
    Rectangle rec{};                       // body of a floor item (world pixels)
    Rectangle img{};                       // picture in the atlas
    Vector2 cnt{};                         // centre of a hidden floor item
    std::int32_t dropT = 0;                // pick-up delay after a drop
    std::int32_t coolT = 0;                // re-use cool-down of a reusable item
    std::vector<std::int64_t> costPotion;  // six mushroom counts: amethyst, zircon, topaz, rubelite, jade, larimar
    std::vector<std::int64_t> costScroll;  // scroll paper, scroll ink
    std::int64_t numof = 0;                // stack size
    std::int64_t mana = 0;                 // mana paid to read a scroll
    std::int64_t cost = 0;                 // xp price in the book of unlocks
    std::int64_t listNum = 0;              // index in itmlist
    bool off = false;
    bool art = false;                      // artifact
    bool notquick = false;                 // never in a quick slot
    bool invis = false;                    // hidden floor item
    bool unlok = false;                    // unlocked in the book
    bool nocrate = false;                  // outside the crate economy
    bool noChestMove = false;              // put into a chest by the game itself
    bool uniq = false;
    std::string nm;
    std::string des;
    std::string des2, des3, des4, des5, des6, des7;
};

// One weapon, and also every projectile of either side.
struct xweap {
    Vector2 cnt{};
    Rectangle crec{};
    Rectangle rec{};
    Rectangle img{};
    Rectangle carec{};
    Rectangle rec2{};                      // rocket/firework trails
    Rectangle rec3{};
    Color col{};
    std::int32_t T = 0;
    std::int32_t moveT = 0;
    std::int32_t collisT = 0;
    std::int32_t dropT = 0;
    bool off = false;
    bool lr = false;
    bool direc = false;
    bool onoff = false;
    bool below = false;
    bool lightning = false;                // on-hit and on-kill specials
    bool firework = false;
    bool turret = false;
    bool bomb = false;
    bool potion = false;
    bool xp = false;
    bool ringoffire = false;
    bool sludgegeyser = false;
    std::string nm;                        // kind key
    std::string des;
    std::string des2, des3, des4, des5, des6;
    std::string des7;                      // "dmg > N"
    float spd = 0;
    float dirX = 0, dirY = 0;
    float ro = 0;
    float fd = 0;
    float rospd = 0;
    float WOrig = 0;
    float angl1 = 0, angl2 = 0;
    std::int64_t dmg = 0;
    std::int64_t origDMG = 0;
    std::int64_t num = 0;
    std::int64_t bounce = 0;
    std::int64_t weapListNum = 0;
    std::int64_t level = 0;
    std::int64_t spec1 = 0, spec2 = 0;     // special codes 1..11, 0 for none
};

// The hero's attributes. `int_` is the intelligence (a keyword as a plain name).
struct xstats {
    std::int64_t str = 0;
    std::int64_t luk = 0;
    std::int64_t dex = 0;
    std::int64_t int_ = 0;
    std::int64_t per = 0;
    std::int64_t str2 = 0;
    std::int64_t luk2 = 0;
    std::int64_t dex2 = 0;
    std::int64_t int2 = 0;
    std::int64_t per2 = 0;
    std::int64_t crit = 0;
    std::int64_t crit2 = 0;
};

// One enemy: a copy of an enmlist kind, and also the boss, the companions, the camp mouse and
// the burning patches a dying "redbomb" leaves.
struct xenm {
    Vector2 cnt{};
    std::string nm;                        // kind key
    std::string nm2;                       // hover name
    std::int64_t hp = 0;
    std::int64_t hpmax = 0;
    std::int64_t numMax = 0;               // spawns left of a "blackdot"
    std::int64_t xp = 0;
    std::int64_t bleed = 0;
    std::int64_t count = 0;                // the boss's volley counter
    bool off = false;
    bool lr = false;
    bool idl = false;
    bool idlon = false;
    bool stat = false;
    bool nodmg = false;
    bool fast = false;
    bool fly = false;
    bool follow = false;
    bool xl = false;
    float ro = 0;
    float ro2 = 0;
    float spd = 0;
    float dirX = 0, dirY = 0;
    float hpY = 0, hpY2 = 0;
    float stunF = 0, stunSiz = 0, stunY = 0;
    Rectangle img{};
    Rectangle rec{};
    Rectangle hitImgR{}, hitImgL{};
    Rectangle crec{};
    Rectangle carec{};                     // awareness area
    std::int32_t idleT = 0;
    std::int32_t moveChangeT = 0;
    std::int32_t animFrameT = 0;
    std::int32_t hpT = 0;
    std::int32_t atkT = 0;
    std::int32_t burnT = 0, bleedT = 0, poisonT = 0, stunT = 0, freezeT = 0;
    std::int32_t atkT2 = 0;
    std::int32_t oilT = 0;
    xanim walkL{}, walkR{}, atk{}, idlA{};  // the first boss kind's sheet strips
    std::int64_t state = 0;
    std::int32_t idlT = 0, walkT = 0;
    bool ud = false;
    bool onoff = false;
};

// The hero (pl), and the camp hero (pl2) copied from him.
struct xplayer {
    Vector2 cnt{};
    Rectangle rec{};
    Rectangle crec{};
    Rectangle carec{};                     // contact area
    Rectangle perrec{};                    // perception area
    Rectangle bosseffectrec{};
    std::vector<xanim> anim;
    xweap wp1{};
    xweap wp2{};
    std::vector<xitm> invn;
    std::vector<xitm> quik;
    std::vector<xitm> art;
    bool direc = false;                    // faces left
    bool push = false;
    bool gameover = false;
    float spd = 0;
    float spd2 = 0;
    float spdmax = 0;
    float angl = 0, ro = 0, angl2 = 0, angl3 = 0, angl4 = 0;
    Vector2 v1{}, v2{}, v3{}, v4{};
    std::int64_t hp = 0, hpmax = 0;
    std::int64_t aninum = 0;
    std::int64_t xp = 0;
    std::int64_t mana = 0, manamax = 0;
    std::int64_t weapmax = 0;
    std::vector<xweap> weaps;
    std::int32_t hpT = 0;
    std::int32_t dampT = 0;
    std::int32_t burnT = 0;
    std::int32_t poisonT = 0;
    std::int32_t atkT = 0;
    std::int32_t pushT = 0;
    std::int32_t resFireT = 0, resPoisT = 0;
    std::int32_t invisT = 0;
    std::int32_t armorT = 0;
    std::int32_t enCollisT = 0;
    std::int32_t freezeT = 0;
    std::int32_t collectT = 0;
};

// ==== level records: xtile, xchst, xinf, xdbg, xbgi, xweapcrate, x1scr ====

// A placed world object: floor tile, wall tile, inner or moving block, the level's object tiles
// (crate, water, traps, teleporter, switch, rock, stairs, bear trap, landmine, turrets), the body
// of the weapon crate, the camp pigeon. A field a role does not use stays zero.
struct xtile {
    Rectangle img{};    // atlas source of the current picture
    Rectangle img2{};   // a second picture
    Rectangle rec{};    // drawn and touched area
    Rectangle rec2{};   // a second area (water: the wet area; flame trap: the flame)
    Rectangle crec{};   // collision or trigger area
    Color color{};      // tint
    Color col2{};       // tint while "psychedelics" works
    float dirX = 0;     // velocity, pixels per frame (moving block, sliding crate)
    float dirY = 0;
    float spd = 0;
    float fade = 0;     // alpha 0..1
    float ro = 0;       // rotation, degrees
    float angl = 0;
    bool off = false;   // retired: swept away
    bool spikes = false;
    bool onoff = false;
    bool solid = false; // blocks movement and shots (crates)
    bool firework = false;
    std::string nm;     // the object kind
    std::vector<Rectangle> spikerecs;
    int64_t hp = 0;      // hits left
    int64_t numType = 0; // sub-kind
    int64_t room = 0;    // room index
    int32_t hpT = 0;
    int32_t moveT = 0;   // frames of slide left (crate)
    int32_t T = 0;
    Vector2 cnt{};       // centre
    Vector2 v2{};        // a point
};

// A chest with its item slots.
struct xchst {
    Rectangle rec{};   // drawn area, 2 blocks square
    Rectangle crec{};  // solid part
    Rectangle img{};   // current frame of the opening animation
    int64_t slots = 0;
    Vector2 cnt{};
    bool opn = false;  // open: the hero is at it
    bool aud = false;  // the sound for the current state has played
    std::vector<xitm> itm;  // the slots; an empty slot has an empty nm
};

// Per-room information, parallel to a level's recs.
struct xinf {
    int64_t num = 0;
    int64_t numW = 0;  // size in blocks
    int64_t numH = 0;
    float W = 0;       // size in pixels
    float H = 0;
    bool wallsadded = false;  // the ring of wall tiles around the room is laid
    bool vis = false;         // the hero has entered the room
    Vector2 cnt{};
};

// How a room was attached, parallel to a level's recs.
struct xdbg {
    int64_t conecRoom = 0;  // room it was attached to
    int64_t side = 0;       // side of that room: 1 up, 2 right, 3 down, 4 left
};

// A decoration sprite.
struct xbgi {
    Rectangle img{};
    Rectangle rec{};
    float fd = 0;   // alpha
    float ro = 0;   // rotation, degrees
    bool sml = false;
};

// The level's weapon crate; all zero when the level has none.
struct xweapcrate {
    xtile i;              // the crate's body
    int64_t weapnum = 0;  // index into weap of the weapon inside, 1..18
    bool on = false;      // the crate stands closed in the level
};

// One generated level.
struct x1scr {
    std::vector<xtile> walls;    // wall tiles, inner blocks, moving blocks
    std::vector<xtile> floors;   // one floor tile per block of every room
    std::vector<xtile> etc;      // the level's object tiles
    std::vector<Rectangle> recs; // the rooms; room 0 is centred on cnt
    std::vector<Rectangle> doors;
    std::vector<int64_t> doornums;  // parallel to doors: the room each door was cut for
    std::vector<xinf> inf;       // parallel to recs
    std::vector<xdbg> dbg;       // parallel to recs
    std::vector<xchst> chst;
    std::vector<xitm> itm;       // items lying on the floor
    std::vector<xenm> enm;       // enemies; on the boss level entry 0 is the boss
    std::vector<xbgi> bgi;       // floor decorations
    std::vector<xbgi> bgi2;      // wall decorations
    std::vector<xbgi> flowers;
    xweapcrate weapcrate;
    std::vector<xweap> weaps;    // weapons lying on the floor
    int64_t enNum = 0;           // enemies alive
};

// ==== effect records: xcirc, xrec, xfx ====

// One droplet of a splatter.
struct xcirc {
    Vector2 cnt{};
    Color col{};
    float fd = 0;    // alpha
    float rad = 0;   // radius in pixels
    float dirX = 0;  // step per frame
    float dirY = 0;
    float spd = 0;   // bound the step was drawn from
};

// One piece of crate debris.
struct xrec {
    Rectangle rec{};
    Color col{};
    float fd = 0;    // alpha
    float dirX = 0;  // step per frame
    float dirY = 0;
    float spd = 0;   // bound the step was drawn from
};

// One live effect of the level: drawn and applied by the world pass, aged by the update pass.
// A new effect starts all zero; its creator sets nm and the fields its kind reads.
struct xfx {
    std::string nm;          // kind key
    Rectangle img{};         // atlas source; animated kinds step its x along a strip
    Rectangle rec{};         // drawn area, for many kinds also the area of action
    Rectangle crec{};        // area of action of the kinds that have one
    Color col{};             // tint of the kinds that keep their colour
    bool off = false;        // retired: skipped, and removed by the next sweep
    bool below = false;      // drawn in the ground pass rather than the upper pass
    std::int32_t T = 0;      // per-kind countdown in frames
    std::int32_t clearT = 0; // age in unpaused frames
    Vector2 cnt{};           // centre of the kinds that move or are placed by it
    float fade = 0;          // alpha 0..1
    float dirX = 0;          // step per frame
    float dirY = 0;
    float spd = 0;           // speed bound
    float ro = 0;            // rotation, degrees
    std::vector<xcirc> circs;      // droplets of a splatter
    std::vector<xrec> recs;        // debris pieces
    std::vector<Rectangle> recs2;  // drawn spots of many-spot kinds
    std::vector<Rectangle> crecs;  // and their hit boxes
    std::vector<Vector2> v2;
    std::vector<Vector2> v22;
    std::vector<bool> onoff;       // per-spot flags
};

// ==== camp records: xbas ====

// The camp. The first nine fields are parallel lists, one entry per camp object, in drawing order.
struct xbas {
    std::vector<Rectangle> img;       // atlas source of each object
    std::vector<Rectangle> rec;       // drawn area, also the hover area
    std::vector<Rectangle> crec;      // obstacle for the camp hero and the mouse (locked objects too)
    std::vector<Rectangle> carec;     // entry area: the camp hero touching it triggers the object
    std::vector<std::string> nm;      // name, shown on hover and used as the object's key
    std::vector<bool> unlock;         // the object is present
    std::vector<std::int64_t> cost;   // scrap price of unlocking; 0 for objects never bought
    std::vector<std::int64_t> lev;    // building level: 0 without levels, else 1 to 3
    std::vector<float> fd;            // alpha, for fading in a bought object
    xtile pigeon;                     // uses img, rec and dirX
    std::int32_t pigeonT = 0;
    bool pigeonoff = false;           // the pigeon is hidden
    xenm mouse;                       // uses img, rec, crec, spd, dirX, dirY and onoff
};

}  // namespace game
