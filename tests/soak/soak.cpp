// The soak driver: see soak.h.
#include "tests/soak/soak.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <random>
#include <vector>

#include "platform/rltest.h"
#include "tests/seams/seams.h"

namespace soak {

using namespace game;

namespace {

// ---- invariants ----

bool finite(float v) { return std::isfinite(v); }
// The vector and rectangle overloads hold only when every component is finite, so a single NaN or
// infinity in any coordinate or size fails the whole value.
bool finite(Vector2 v) { return finite(v.x) && finite(v.y); }
bool finite(Rectangle r) { return finite(r.x) && finite(r.y) && finite(r.width) && finite(r.height); }

// Builds the message for one failing list entry, e.g. nanat("fx", 3) gives "not a number: fx[3]".
std::string nanat(const char *list, std::size_t i) { return std::string("not a number: ") + list + "[" + std::to_string(i) + "]"; }

// Compares in signed 64-bit, so a negative index fails instead of wrapping to a huge unsigned
// value; an empty vector admits no index at all.
template <class T>
bool within(std::int64_t i, const std::vector<T> &v) {
    return i >= 0 && i < static_cast<std::int64_t>(v.size());
}

// Walks the hero, camp hero, world camera, boss, companions, both projectile lists, fx with their
// circles, debris and spots, then the current level's lists, returning the message of the first
// non-finite value found; the order fixes which failure is reported when several break at once.
std::string positions() {
    if (!finite(pl.cnt) || !finite(pl.rec) || !finite(pl.crec)) return "not a number: the hero";
    if (!finite(pl2.cnt) || !finite(pl2.rec)) return "not a number: the camp hero";
    if (!finite(cam2.target) || !finite(cam2.zoom)) return "not a number: the world camera";
    // The boss and the two companions are checked only while bosson, rollo or batty is set; with
    // the flag off their records are not looked at.
    if (bosson && (!finite(boss.cnt) || !finite(boss.rec))) return "not a number: the boss";
    if (rollo && !finite(rollocomp.cnt)) return "not a number: the rolling companion";
    if (batty && !finite(batcomp.cnt)) return "not a number: the bat companion";
    for (std::size_t i = 0; i < projPL.size(); i++)
        if (!finite(projPL[i].cnt) || !finite(projPL[i].rec)) return nanat("projPL", i);
    for (std::size_t i = 0; i < projEn.size(); i++)
        if (!finite(projEn[i].cnt) || !finite(projEn[i].rec)) return nanat("projEn", i);
    for (std::size_t i = 0; i < fx.size(); i++) {
        const xfx &f = fx[i];
        if (!finite(f.rec) || !finite(f.cnt)) return nanat("fx", i);
        for (const xcirc &c : f.circs)
            if (!finite(c.cnt)) return nanat("fx circle of fx", i);
        for (const xrec &r : f.recs)
            if (!finite(r.rec)) return nanat("fx debris of fx", i);
        for (const Rectangle &r : f.recs2)
            if (!finite(r)) return nanat("fx spot of fx", i);
    }
    // The level's lists are checked only when curLevel returns a level; with none, these checks
    // are skipped rather than failing.
    if (const x1scr *L = curLevel()) {
        for (std::size_t i = 0; i < L->enm.size(); i++)
            if (!finite(L->enm[i].cnt) || !finite(L->enm[i].rec)) return nanat("enm", i);
        for (std::size_t i = 0; i < L->etc.size(); i++)
            if (!finite(L->etc[i].rec)) return nanat("level object", i);
        for (std::size_t i = 0; i < L->walls.size(); i++)
            if (!finite(L->walls[i].rec)) return nanat("wall", i);
        for (std::size_t i = 0; i < L->itm.size(); i++)
            if (!finite(L->itm[i].rec)) return nanat("floor item", i);
        for (std::size_t i = 0; i < L->weaps.size(); i++)
            if (!finite(L->weaps[i].rec)) return nanat("floor weapon", i);
    }
    // An empty string means every position checked was finite.
    return "";
}

// While a menu or the info panel is open, the slot it names is in the list it names.
std::string menus() {
    // The item and weapon menus may not be open together, nor the two store-room menus.
    if (inMenuOn && inWeapMenuOn) return "the item menu and the weapon menu are both open";
    if (inMenuOn && inMenuOn2) return "both store-room menus are open";
    // Returns "" when the menu is closed or inMenuItm lies in 0..size-1; an open menu over an
    // empty list always fails, since size 0 admits no slot.
    const auto slot = [](bool open, std::int64_t size, const char *what) -> std::string {
        if (!open || (inMenuItm >= 0 && inMenuItm < size)) return "";
        return std::string("inMenuItm ") + std::to_string(inMenuItm) + " outside " + what + " (" + std::to_string(size) +
               ")";
    };
    const auto invn = static_cast<std::int64_t>(pl.invn.size());
    const auto weaps = static_cast<std::int64_t>(pl.weaps.size());
    const auto store = static_cast<std::int64_t>(storeItm.size());
    std::string e;
    // The store room takes precedence over the character screen, so only one branch's menus are
    // checked; each later check runs only while e is still empty, keeping the first failure.
    if (storeon) {
        if (e.empty()) e = slot(inMenuOn2, invn, "the inventory");
        if (e.empty()) e = slot(inMenuOn, store, "the store room");
    } else if (charscr) {
        if (e.empty()) e = slot(inMenuOn, invn, "the inventory");
        if (e.empty()) e = slot(inWeapMenuOn, weaps, "the backpack");
        // The info panel's slot is checked against the backpack when weapInfon is set, else
        // against the inventory.
        if (e.empty()) e = slot(invenInfo, weapInfon ? weaps : invn, weapInfon ? "the backpack" : "the inventory");
    }
    return e;
}

// levNum must be 0 and a current level must exist before the room, slot, resolution, music, boss,
// save, volume and window checks run.
std::string indices() {
    if (levNum != 0) return "levNum is " + std::to_string(levNum);
    const x1scr *L = curLevel();
    if (L == nullptr) return "no current level";
    // The hero's room is kept as it was on the boss level and in the treasure room, and is found
    // again by the first unpaused update of a numbered level.
    if (!baseon && !bosson && !treasureroom && !game::pause && !pl.gameover && !L->recs.empty() && !within(plroom, L->recs))
        return "plroom " + std::to_string(plroom) + " outside the level's " + std::to_string(L->recs.size()) + " rooms";
    // blankint marks no chosen slot; any other value must index the inventory (or the quick slots
    // below).
    if (nxInvnNum != blankint && !within(nxInvnNum, pl.invn)) return "nxInvnNum " + std::to_string(nxInvnNum);
    if (nxQuikNum != blankint && !within(nxQuikNum, pl.quik)) return "nxQuikNum " + std::to_string(nxQuikNum);
    // With an empty resolution list neither currentres nor prevres is checked; otherwise both must
    // index it.
    if (!reslist.empty() && (!within(currentres, reslist) || !within(prevres, reslist)))
        return "currentres " + std::to_string(currentres) + " / prevres " + std::to_string(prevres) + " of " +
               std::to_string(reslist.size());
    // currentMusic must lie in 0..musiccount-1.
    if (currentMusic < 0 || currentMusic >= musiccount) return "currentMusic " + std::to_string(currentMusic);
    // bossnum is checked only on the boss level, against the same 1 to 9 range buildbosslevel
    // takes.
    if (bosson && (bossnum < 1 || bossnum > 9)) return "bossnum " + std::to_string(bossnum);
    if (savenum < 0 || savenum > 2) return "savenum " + std::to_string(savenum);
    if (volume < 0 || volume > volumemax) return "volume " + std::to_string(volume);
    if (dispMusic < 0 || dispMusic > 3) return "dispMusic " + std::to_string(dispMusic);
    if (windowType < 0 || windowType > 1) return "windowType " + std::to_string(windowType);
    // The menu checks run last, so their message is returned only when every index above holds.
    return menus();
}

// A negative hp is allowed only once the hero is dead (pl.gameover); hp may never exceed hpmax,
// hpmax must be at least 1, and mana must stay within 0..manamax.
std::string hero() {
    if (pl.hp > pl.hpmax) return "hp " + std::to_string(pl.hp) + " above its maximum " + std::to_string(pl.hpmax);
    if (pl.hp < 0 && !pl.gameover) return "hp " + std::to_string(pl.hp) + " below zero with the hero alive";
    if (pl.hpmax < 1) return "hp maximum " + std::to_string(pl.hpmax);
    if (pl.mana < 0 || pl.mana > pl.manamax)
        return "mana " + std::to_string(pl.mana) + " outside 0.." + std::to_string(pl.manamax);
    return "";
}

// Scans every item list for a negative count in the order inventory, quick slots, artifacts, store
// room, floor items, then each chest; the chest loop stops at the first failure through its
// e.empty() condition.
std::string counts() {
    const auto scan = [](const std::vector<xitm> &v, const char *what) -> std::string {
        for (std::size_t i = 0; i < v.size(); i++)
            if (v[i].numof < 0) return std::string(what) + "[" + std::to_string(i) + "] count " + std::to_string(v[i].numof);
        return "";
    };
    std::string e = scan(pl.invn, "inventory");
    if (e.empty()) e = scan(pl.quik, "quick slot");
    if (e.empty()) e = scan(pl.art, "artifact");
    if (e.empty()) e = scan(storeItm, "store room");
    if (const x1scr *L = curLevel()) {
        if (e.empty()) e = scan(L->itm, "floor item");
        for (std::size_t c = 0; c < L->chst.size() && e.empty(); c++) e = scan(L->chst[c].itm, "chest item");
    }
    // Scrap and xp are checked only after all item lists pass.
    if (e.empty() && scrapNum < 0) e = "scrap " + std::to_string(scrapNum);
    if (e.empty() && pl.xp < 0) e = "xp " + std::to_string(pl.xp);
    return e;
}

// No list grows without bound: each stays far below what any scene makes.
std::string sizes() {
    const x1scr *L = curLevel();
    struct Bound {
        const char *name;
        std::size_t size, max;
    };
    const Bound bounds[] = {
        {"fx", fx.size(), 20000},
        {"projPL", projPL.size(), 5000},
        {"projEn", projEn.size(), 5000},
        {"lightningEnm", lightningEnm.size(), 1000},
        {"msg", msg.size(), 200},
        {"levels", levels.size(), 4},
        {"inventory", pl.invn.size(), 100},
        {"quick slots", pl.quik.size(), 4},
        {"artifacts", pl.art.size(), 500},
        {"backpack", pl.weaps.size(), 100},
        {"store room", storeItm.size(), 90},
        {"bosskillist", bosskillist.size(), 9},
        {"enemies", L ? L->enm.size() : 0, 5000},
        {"floor items", L ? L->itm.size() : 0, 5000},
        {"floor weapons", L ? L->weaps.size() : 0, 1000},
        {"level objects", L ? L->etc.size() : 0, 20000},
    };
    // The first list over its bound is reported; later lists are not looked at.
    for (const Bound &b : bounds)
        if (b.size > b.max) return std::string(b.name) + " holds " + std::to_string(b.size) + " (bound " + std::to_string(b.max) + ")";
    return "";
}

// ---- the player ----

constexpr int kSizes[][2] = {{1920, 1080}, {1280, 720}, {2560, 1440}, {1280, 800}, {3840, 2160}};

// The five scene kinds; run takes them in the order intro, level, camp, boss, treasure for the
// first five scenes, then at random.
enum class Scene { intro, camp, level, boss, treasure };

// Every choice the player makes comes from rng, so the same seed replays the same input for as
// long as the game reacts the same way.
struct Player {
    std::mt19937_64 rng;
    explicit Player(std::uint64_t seed) : rng(seed) {}

    // Returns 0..n-1, e.g. pick(3) gives 0, 1 or 2; n must be positive.
    int pick(int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }
    // chance(n) is true about once in n calls, e.g. chance(4) about a quarter of the time.
    bool chance(int inN) { return pick(inN) == 0; }
    // Takes the top 24 bits of a draw over 2^24, giving a value in [0, 1); 24 bits fit a float's
    // mantissa exactly, so the result never rounds up to 1.
    float unit() { return static_cast<float>(rng() >> 40) / static_cast<float>(1ull << 24); }

    // Held movement: the keys (or the stick) and how many more frames to hold them.
    int moveKeys[2] = {0, 0};
    // Frames left before a new pair of movement keys is chosen.
    int moveT = 0;
    bool steer = true;       // steer toward a goal rather than wander
    Vector2 lastPos{};
    // Frames in a row in which the hero moved less than half a unit; past 90 the player stops
    // steering.
    int stillT = 0;
    int fireT = 0;           // frames left to hold the fire button
    int fireButton = MOUSE_BUTTON_LEFT;
    // Keys tapped in one frame are released at the start of the next input, so every tap lasts
    // exactly one frame.
    std::vector<int> pressed;  // keys pressed in the last frame, released now
    std::vector<int> padPressed;
    bool pad = false;
    // Set per scene: odd scenes start with the gamepad and open the options at frame 100, even
    // ones go without it and open the character screen.
    bool episodeOdd = false;
    Vector2 mouse{};

    // Pulling the pad zeroes all six axes, so no stick deflection lingers into the next
    // connection.
    void connect(bool on) {
        pad = on;
        rltest::SetGamepadConnected(pad);
        if (!pad)
            for (int a = 0; a < 6; a++) rltest::SetGamepadAxis(a, 0);
    }

    void releaseTaps() {
        for (int k : pressed) rltest::SetKeyDown(k, false);
        for (int k : padPressed) rltest::SetGamepadButtonDown(k, false);
        pressed.clear();
        padPressed.clear();
    }
    void tap(int key) {
        rltest::SetKeyDown(key, true);
        pressed.push_back(key);
    }
    // Ignored while no gamepad is connected, so no button is held down on an absent pad.
    void padtap(int button) {
        if (!pad) return;
        rltest::SetGamepadButtonDown(button, true);
        padPressed.push_back(button);
    }
    void setMouse(Vector2 p) {
        mouse = p;
        rltest::SetMousePosition(p.x, p.y);
    }

    // The screen point of a world point under the world camera, or of a camp point.
    static Vector2 screenOf(Vector2 world) { return GetWorldToScreen2D(world, baseon ? camBase : cam2); }

    // Keys toward a goal from a point.
    void keysToward(Vector2 from, Vector2 to) {
        // A dead zone of 4 units per axis: dx = 3 gives no horizontal key, dx = -10 gives KEY_A,
        // dy = 20 gives KEY_S.
        const float dx = to.x - from.x, dy = to.y - from.y;
        moveKeys[0] = std::fabs(dx) < 4 ? 0 : dx < 0 ? KEY_A : KEY_D;
        moveKeys[1] = std::fabs(dy) < 4 ? 0 : dy < 0 ? KEY_W : KEY_S;
    }

    // Each axis independently gets no key, the negative or the positive direction; one time in
    // three both axes use the arrow keys, e.g. h = 0, v = 2 moves straight down.
    void wander() {
        static constexpr int horiz[3] = {0, KEY_A, KEY_D};
        static constexpr int vert[3] = {0, KEY_W, KEY_S};
        static constexpr int arrowsH[3] = {0, KEY_LEFT, KEY_RIGHT};
        static constexpr int arrowsV[3] = {0, KEY_UP, KEY_DOWN};
        const bool arrows = chance(3);
        const int h = pick(3), v = pick(3);
        moveKeys[0] = arrows ? arrowsH[h] : horiz[h];
        moveKeys[1] = arrows ? arrowsV[v] : vert[v];
    }

    // Where the hero is heading: the exit stairs on a level, a camp object in the camp, the
    // boss on the boss level.
    bool goal(Vector2 &to) {
        // In the camp a random camp rectangle is picked on each call, so the goal may change every
        // time a new movement is chosen.
        if (baseon) {
            if (base.carec.empty()) return false;
            const Rectangle r = base.carec[static_cast<std::size_t>(pick(static_cast<int>(base.carec.size())))];
            to = Vector2{r.x + r.width / 2, r.y + r.height / 2};
            return true;
        }
        const x1scr *L = curLevel();
        if (L == nullptr) return false;
        // A live boss is the goal before the stairs; otherwise the first tile named "stairs" is
        // used, and a level without one gives no goal.
        if (bosson && !boss.off) {
            to = boss.cnt;
            return true;
        }
        for (const xtile &t : L->etc)
            if (t.nm == "stairs") {
                to = makecnt(t.rec);
                return true;
            }
        return false;
    }

    // The nearest live enemy on the screen, as a screen point.
    bool target(Vector2 &at) {
        const x1scr *L = curLevel();
        if (L == nullptr || baseon) return false;
        // Uses the Manhattan distance from the hero and skips enemies that are off; best stays at
        // 1e30 when no live enemy exists, which returns false.
        float best = 1e30f;
        for (const xenm &e : L->enm) {
            if (e.off) continue;
            const float d = std::fabs(e.cnt.x - pl.cnt.x) + std::fabs(e.cnt.y - pl.cnt.y);
            if (d < best) {
                best = d;
                at = e.cnt;
            }
        }
        if (best > 1e29f) return false;
        // The nearest enemy counts only when its screen point lies inside the screen; an enemy
        // beyond the view gives false even though one exists.
        at = screenOf(at);
        return at.x >= 0 && at.y >= 0 && at.x < scrWF32 && at.y < scrHF32;
    }

    // The options panel's resolution row, on the screen.
    static Vector2 resolutionRow() {
        // The x is the panel's centre and the y is built from the layout values tx4, tx10, tx2, bq
        // and b; camInven turns that panel point into the screen point the mouse is sent to.
        const float y = static_cast<float>(tx4 + tx10 + tx2 + 3 * (tx4 + tx4 / 4)) + (bq + b) / 2;
        return GetWorldToScreen2D(Vector2{optionsRec.x + optionsRec.width / 2, y}, camInven);
    }

    // This frame's input, set before the frame runs; inEpisode counts the frames of the scene.
    void input(std::int64_t frame, std::int64_t inEpisode) {
        // Releasing last frame's taps first is what makes each tap last one frame.
        releaseTaps();
        const float W = static_cast<float>(GetScreenWidth()), H = static_cast<float>(GetScreenHeight());
        // While any screen or menu is open, random clicks, jumps and key taps come more often and
        // aimed fire is skipped.
        const bool menu = options || game::exit || credits || helpon || loadon || intro || startScreen || gameover ||
                          endgame || charscr || bookon || weaponshedon || storeon || apothercaryon;

        // Movement: steer toward the goal most of the time; wander when stuck or by chance.
        const Vector2 here = baseon ? pl2.cnt : pl.cnt;
        // Compares against last frame's position; 91 still frames in a row drop steering and end
        // the current hold at once.
        if (std::fabs(here.x - lastPos.x) + std::fabs(here.y - lastPos.y) < 0.5f) stillT += 1;
        else stillT = 0;
        lastPos = here;
        if (stillT > 90) {
            steer = false;
            stillT = 0;
            moveT = 0;
        }
        // A new movement is chosen only when the hold runs out: wander when not steering, one time
        // in four, or when no goal exists; it is held 10 to 89 frames, and a wandering player goes
        // back to steering one time in three.
        if (moveT <= 0) {
            Vector2 to{};
            if (!steer || chance(4) || !goal(to)) wander();
            else keysToward(here, to);
            moveT = 10 + pick(80);
            if (!steer && chance(3)) steer = true;
        }
        moveT -= 1;
        // The options panel reads the movement keys and the stick as its left and right.
        if (options) moveKeys[0] = moveKeys[1] = 0;
        // Every movement key is set each frame, so keys not in moveKeys are released rather than
        // left down.
        for (int k : {KEY_W, KEY_A, KEY_S, KEY_D, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT})
            rltest::SetKeyDown(k, k == moveKeys[0] || k == moveKeys[1]);
        if (pad) {
            // The left stick now and then instead of the keys.
            const bool stick = frame % 400 < 100 && !options;
            rltest::SetGamepadAxis(GAMEPAD_AXIS_LEFT_X, stick ? (moveKeys[0] == KEY_A ? -1.f : moveKeys[0] == KEY_D ? 1.f : 0.f) : 0.f);
            rltest::SetGamepadAxis(GAMEPAD_AXIS_LEFT_Y, stick ? (moveKeys[1] == KEY_W ? -1.f : moveKeys[1] == KEY_S ? 1.f : 0.f) : 0.f);
            // One frame in 30 the right stick gets random values in [-1, 1) on both axes;
            // otherwise it is centred.
            const bool cursor = !options && chance(30);
            rltest::SetGamepadAxis(GAMEPAD_AXIS_RIGHT_X, cursor ? unit() * 2 - 1 : 0.f);
            rltest::SetGamepadAxis(GAMEPAD_AXIS_RIGHT_Y, cursor ? unit() * 2 - 1 : 0.f);
        }

        // The mouse: aim at the nearest enemy and fire, or roam the screen and click.
        Vector2 aim{};
        // Half the time, outside menus and with an enemy on screen, the mouse aims at it; a burst
        // starts one time in 20, held 5 to 64 frames, with the right button one time in four.
        if (!menu && target(aim) && chance(2)) {
            setMouse(aim);
            if (fireT <= 0 && chance(20)) {
                fireT = 5 + pick(60);
                fireButton = chance(4) ? MOUSE_BUTTON_RIGHT : MOUSE_BUTTON_LEFT;
            }
        } else if (chance(menu ? 4 : 12)) {
            setMouse(Vector2{unit() * W, unit() * H});
        } else if (chance(3)) {
            setMouse(Vector2{std::fmin(W - 1, std::fmax(0.f, mouse.x + (unit() - 0.5f) * 60)),
                             std::fmin(H - 1, std::fmax(0.f, mouse.y + (unit() - 0.5f) * 60))});
        }
        // The button stays down while fireT is above 0 and is released on the frame it reaches 0;
        // a click sets fireT to 1, so it is released on the next frame.
        if (fireT > 0) {
            fireT -= 1;
            rltest::SetMouseButtonDown(fireButton, fireT > 0);
        } else if (chance(menu ? 6 : 40)) {
            // A click: down now, up with the next frame's taps.
            const int button = chance(3) ? MOUSE_BUTTON_RIGHT : MOUSE_BUTTON_LEFT;
            rltest::SetMouseButtonDown(button, true);
            fireT = 1;
            fireButton = button;
        }

        // The options panel's resolution row: hover it and step left or right.
        if (options && !game::exit && !credits && !loadon && !helpon && chance(40)) {
            setMouse(resolutionRow());
            tap(chance(2) ? KEY_A : KEY_D);
        }

        // Key taps: the screens' keys and the quick slots.
        static constexpr int keys[] = {KEY_TAB, KEY_ESCAPE, KEY_ONE, KEY_TWO, KEY_THREE, KEY_FOUR,
                                       KEY_SPACE, KEY_ENTER, KEY_E, KEY_Q, KEY_LEFT, KEY_RIGHT};
        // Random key taps come one frame in 25 in menus and one in 90 elsewhere.
        const int keyOdds = menu ? 25 : 90;
        // Early in every scene the options (odd scenes) or the character screen (even ones).
        if (inEpisode == 100) tap(episodeOdd ? KEY_ESCAPE : KEY_TAB);
        if (chance(keyOdds)) tap(keys[pick(static_cast<int>(std::size(keys)))]);
        // Menus left open too long get an Escape or a Tab, so the hero moves on.
        if (options && chance(300)) tap(KEY_ESCAPE);
        if (charscr && chance(300)) tap(KEY_TAB);

        // The gamepad: connected and disconnected now and then; its buttons while connected.
        if (chance(2000)) connect(!pad);
        if (pad && chance(menu ? 20 : 60)) {
            static constexpr int buttons[] = {
                GAMEPAD_BUTTON_LEFT_FACE_UP,    GAMEPAD_BUTTON_LEFT_FACE_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_DOWN,
                GAMEPAD_BUTTON_LEFT_FACE_LEFT,  GAMEPAD_BUTTON_RIGHT_FACE_UP,   GAMEPAD_BUTTON_RIGHT_FACE_RIGHT,
                GAMEPAD_BUTTON_RIGHT_FACE_DOWN, GAMEPAD_BUTTON_RIGHT_FACE_LEFT, GAMEPAD_BUTTON_LEFT_TRIGGER_2,
                GAMEPAD_BUTTON_RIGHT_TRIGGER_2, GAMEPAD_BUTTON_MIDDLE_RIGHT,    GAMEPAD_BUTTON_LEFT_TRIGGER_1,
                GAMEPAD_BUTTON_RIGHT_TRIGGER_1};
            padtap(buttons[pick(static_cast<int>(std::size(buttons)))]);
        }
    }
};

// Any value outside the five scenes gives "?".
const char *scenename(Scene s) {
    switch (s) {
        case Scene::intro: return "intro";
        case Scene::camp: return "camp";
        case Scene::level: return "level";
        case Scene::boss: return "boss";
        case Scene::treasure: return "treasure";
    }
    return "?";
}

// Frames on each screen and scene, for the report.
void tally(std::map<std::string, std::int64_t> &seen) {
    // "options" counts only when no exit, credits or load panel is over it, and "level" only when
    // none of the camp, boss level, treasure room, intro or picker is on.
    const std::pair<const char *, bool> flags[] = {
        {"intro", intro},       {"picker", startScreen}, {"options", options && !game::exit && !credits && !loadon},
        {"exit", game::exit},         {"credits", credits},    {"help", helpon},
        {"load", loadon},       {"charscr", charscr},    {"gameover", gameover},
        {"endgame", endgame},   {"camp", baseon},        {"book", bookon},
        {"weaponshed", weaponshedon}, {"storeroom", storeon}, {"apothecary", apothercaryon},
        {"bosslevel", bosson && !baseon},    {"treasureroom", treasureroom && !baseon},
        {"level", !baseon && !bosson && !treasureroom && !intro && !startScreen},
        {"pad", IsGamepadAvailable(0)},
    };
    // A frame is counted under every flag that holds, so one frame may add to several names.
    for (const auto &[name, on] : flags)
        if (on) seen[name] += 1;
}

}  // namespace

// mkdtemp replaces the XXXXXX in place in the string's buffer; the data folders are linked only
// when present in the old folder, then the working folder moves into the scratch folder.
Scratch::Scratch() {
    old_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "romp-soak-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("soak: cannot make a scratch folder");
    dir_ = pattern;
    std::filesystem::create_directory(dir_ / "save");
    for (const char *d : {"img", "fx", "music", "shaders"}) {
        std::error_code ec;
        // A failed link is swallowed through ec; hasData later shows whether img was reached.
        if (std::filesystem::exists(old_ / d)) std::filesystem::create_directory_symlink(old_ / d, dir_ / d, ec);
    }
    std::filesystem::current_path(dir_);
}

// The old working folder is restored before the scratch folder is removed; remove_all deletes the
// links, not the folders they point to, and both calls use error codes so the destructor does not
// throw.
Scratch::~Scratch() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
    std::filesystem::remove_all(dir_, ec);
}

bool Scratch::hasData() const { return std::filesystem::exists(dir_ / "img" / "imgs.png"); }

// Runs the checks in the order positions, indices, hero, counts, sizes and returns the first
// message; "" means every invariant held.
std::string broken() {
    for (std::string (*check)() : {positions, indices, hero, counts, sizes}) {
        std::string e = check();
        if (!e.empty()) return e;
    }
    return "";
}

Report run(const Options &opt) {
    Report rep;
    // The player's generator gets the seed times an odd constant plus one, so neighbouring seeds
    // start it from far-apart values and seed 0 still gives a non-zero start.
    Player p(opt.seed * 0x9E3779B97F4A7C15ull + 1);
    std::int64_t episodes = 0;
    int size = 0;

    const auto fresh = [&](std::uint64_t seed) {
        seams::stop();
        const int *wh = kSizes[size];
        seams::start(wh[0], wh[1], true, seed);
        rltest::SetGamepadConnected(p.pad);
        rep.restarts += 1;
    };

    // A new scene: a fresh start-up when the run is over (or now and then anyway), else the
    // same run taken to the next scene by the level seams.
    const auto scene = [&](std::int64_t e) {
        static constexpr Scene order[] = {Scene::intro, Scene::level, Scene::camp, Scene::boss, Scene::treasure};
        // Scenes 0 to 4 follow the fixed order; later scenes are picked at random.
        const Scene s = e < 5 ? order[e] : order[p.pick(5)];
        const bool over = pl.gameover || gameover || endgame || credits || game::exit || quitrequested;
        // A fresh start-up happens for the first scene, when the run is over, for the intro, or
        // one time in four; the first scene always uses 1920x1080.
        if (e == 0 || over || s == Scene::intro || p.chance(4)) {
            size = e == 0 ? 0 : p.pick(static_cast<int>(std::size(kSizes)));
            // The start-up seed varies with the scene, e.g. seed 5 at scene 3 gives 5 + 3 * 7919 =
            // 23762.
            fresh(opt.seed + static_cast<std::uint64_t>(e) * 7919u);
        }
        // Odd scenes start with the gamepad connected, even ones without (the driver may still
        // connect or pull it at any frame).
        p.episodeOdd = e % 2 == 1;
        p.connect(p.episodeOdd);
        // Menus and screens are closed before the scene is set up, so no screen from the last
        // scene carries over.
        closemenus();
        options = game::exit = credits = helpon = loadon = charscr = false;
        bookon = weaponshedon = storeon = apothercaryon = false;
        switch (s) {
            case Scene::intro:
                intro = true;  // as the start-up leaves it: the intro, the world paused
                game::pause = true;
                break;
            case Scene::camp:
                baseon = true;
                game::pause = true;
                // Every camp object is unlocked and the store room opened, so all camp screens can
                // be reached.
                for (std::size_t k = 0; k < base.unlock.size(); k++) base.unlock[k] = true;
                storeunlocked = true;
                changemusic(musiccamp);
                break;
            case Scene::level: seams::buildlevel(1 + p.pick(10)); break;
            case Scene::boss: seams::buildbosslevel(1 + p.pick(9)); break;
            case Scene::treasure: seams::buildtreasureroom(p.pick(8), 1 + p.pick(10)); break;
        }
        if (opt.verbose)
            std::fprintf(stderr, "soak seed %llu frame %lld: %s, %dx%d\n", static_cast<unsigned long long>(opt.seed),
                         static_cast<long long>(rep.frames), scenename(s), GetScreenWidth(), GetScreenHeight());
    };

    // A scene starts at every frame that is a multiple of opt.episode, e.g. with 1500 at frames 0,
    // 1500 and 3000.
    for (std::int64_t f = 0; f < opt.frames; f++) {
        if (f % opt.episode == 0) scene(episodes++);
        // A quit is turned into a fresh start-up with the frame mixed into the seed, so the run
        // continues.
        if (quitrequested) {
            // The quit ends the program; here the run starts again instead.
            quitrequested = false;
            fresh(opt.seed + static_cast<std::uint64_t>(f));
        }
        p.input(f, f % opt.episode);
        // The width before and after the frame is compared to count resolution changes.
        const std::int64_t w = GetScreenWidth();
        frame();
        if (GetScreenWidth() != w) rep.resolutions += 1;
        rep.frames = f + 1;
        tally(rep.seen);
        // The invariants are checked after every frame; the first broken one ends the run with its
        // seed and frame.
        const std::string e = broken();
        if (!e.empty()) {
            rep.ok = false;
            rep.failure = "seed " + std::to_string(opt.seed) + " frame " + std::to_string(f) + ": " + e;
            break;
        }
    }
    // The game is stopped and the gamepad pulled, so the next run starts with neither.
    seams::stop();
    rltest::SetGamepadConnected(false);
    return rep;
}

}  // namespace soak
