// The start-up layout: screen rectangles, store-room slots, companions, scan lines, resolution
// lists, the menu backdrops and the bloom shader.
#include "shell/game.h"

namespace game {

Rectangle endRec{};
Rectangle gameoveranimRec{};
Rectangle inRec{};
std::vector<xitm> storeItm;
xenm rollocomp{};
xenm batcomp{};
std::vector<Vector2> scan;
// Only a starting value; makescan resets it to 5 on each call and then overrides it by size class
// (4 for med, 8 for lrg, 15 for xxl, a later test winning when several flags are set).
float scanlineSpc = 5;
std::vector<std::string> res169;
std::vector<std::string> res1610;
bool asp169 = false;
bool asp1610 = false;
std::vector<std::string> reslist;
std::int64_t currentres = 0;
std::int64_t prevres = 0;
std::vector<xbgpix> bgpix;
std::vector<xbgpix> introbg;
std::int64_t introbgimgnum = 1;
Shader shader{};

namespace {

// Both families are in ascending height, so the lists that makeinitial builds from them stay in
// ascending order too.
constexpr const char *labels169[] = {"1280 x 720",  "1366 x 768",  "1600 x 900", "1760 x 990",
                                     "1920 x 1080", "2560 x 1440", "3840 x 2160"};
constexpr const char *labels1610[] = {"1280 x 800",  "1440 x 900",  "1680 x 1050",
                                      "1920 x 1200", "2560 x 1600", "3840 x 2400"};
// Both families by height, for a monitor of neither (the odd 1366 x 768 left out).
constexpr const char *labelsmerged[] = {"1280 x 720",  "1280 x 800",  "1440 x 900",  "1600 x 900",
                                        "1760 x 990",  "1680 x 1050", "1920 x 1080", "1920 x 1200",
                                        "2560 x 1440", "2560 x 1600", "3840 x 2160", "3840 x 2400"};

// The number written at label[from], up to the first non-digit.
std::int64_t digitsat(const std::string &label, std::size_t from) {
    // Reads decimal digits until the first non-digit or the end, so "1920 x 1080" read from 0
    // gives 1920; a label starting with a non-digit gives 0.
    std::int64_t v = 0;
    for (std::size_t i = from; i < label.size(); i++) {
        const char c = label[i];
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::int64_t reswidth(const std::string &label) { return digitsat(label, 0); }

// True when some label matches both the screen's width and its height exactly.
bool inlist(const std::vector<std::string> &list) {
    for (const std::string &l : list)
        if (reswidth(l) == scrW && resheight(l) == scrH) return true;
    return false;
}

Rectangle centredsquare(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }

}  // namespace

// In "1920 x 1080" the separator is found at 4, so the digits are read from 7 and give 1080.
std::int64_t resheight(const std::string &label) {
    const std::size_t at = label.find(" x ");
    if (at == std::string::npos) return 0;
    return digitsat(label, at + 3);
}

void makeshaders() { shader = LoadShader(nullptr, med ? "shaders/bloom_sml.fs" : "shaders/bloom.fs"); }

// Clears the list first so repeated calls do not pile up squares. dx and dy are drawn once,
// outside the loop, so all 100 squares drift in the same direction; only their colour, size, fade
// and place differ.
void makebgpix() {
    bgpix.clear();
    const float dx = rF32(-b / 2, b / 2);
    const float dy = rF32(-b / 2, b / 2);
    for (int i = 0; i < 100; i++) {
        xbgpix p{};
        p.col = ranCol();
        p.siz = rF32(2, 5);
        p.dirX = dx;
        p.dirY = dy;
        p.fd = rF32(0.5f, 1);
        p.v2.x = rF32(0, scrWF32);
        p.v2.y = rF32(0, scrHF32);
        bgpix.push_back(p);
    }
}

void makeintroexitbg() {
    introbg.clear();
    introbgimgnum = rInt(1, 5);
    for (int i = 0; i < 20; i++) {
        xbgpix p{};
        p.fd = 0.15f;
        p.spd = 2;
        // Each large square moves diagonally at 2 pixels per axis, in one of four directions
        // chosen by coin flips.
        p.dirX = flipcoin() ? -2.0f : 2.0f;
        p.dirY = flipcoin() ? -2.0f : 2.0f;
        p.col = Color{255, 0, 130, 255};
        p.siz = b4;
        p.v2.x = rF32(0, scrWF32);
        p.v2.y = rF32(0, scrHF32);
        introbg.push_back(p);
    }
}

void makescan() {
    scan.clear();
    scanlineSpc = 5;
    if (med) scanlineSpc = 4;
    if (lrg) scanlineSpc = 8;
    if (xxl) scanlineSpc = 15;
    // Runs from one spacing above the top to one spacing below the bottom. For example, a height
    // of 1080 with a spacing of 8 gives about 138 lines, from -8 to 1088.
    for (float y = -scanlineSpc; y <= scanlineSpc + scrHF32; y += scanlineSpc) scan.push_back(Vector2{0, y});
}

// Reads anm, cnt and the screen size, so makeimgs and the screen setup must come first. The size
// guards leave gameoveranimRec and the companions' images at their defaults when anm is too short.
void makeinitial() {
    endRec = Rectangle{cnt.x - 360, cnt.y - 360 - b2, 720, 720};
    if (anm.size() > 205) gameoveranimRec = anm[205].rec;

    makeintroexitbg();
    makebgpix();
    makescan();

    inRec = Rectangle{cnt.x - Wbloks * b / 2, cnt.y - Hbloks * b / 2, Wbloks * b, Hbloks * b};
    optionsRec = Rectangle{cnt.x - b10, 0, 2 * b10, 2 * scrHF32};
    storeRec = Rectangle{cnt.x - 2 * b10, 0, 4 * b10, 2 * scrHF32};

    storeItm.clear();
    for (int i = 0; i < 90; i++) storeItm.push_back(xitm{});

    rollocomp = xenm{};
    if (anm.size() > 153) rollocomp.img = anm[153].rec;
    rollocomp.cnt = cnt;
    rollocomp.rec = centredsquare(cnt, b / 2);
    rollocomp.spd = 4;
    // Each direction is drawn until it is clearly non-zero, so the companion never crawls.
    do rollocomp.dirX = rF32(-4, 4);
    while (getabs(rollocomp.dirX) <= 4.0f / 3.0f);
    do rollocomp.dirY = rF32(-4, 4);
    while (getabs(rollocomp.dirY) <= 4.0f / 3.0f);
    rollocomp.atkT = fps * 7;

    batcomp = xenm{};
    if (anm.size() > 141) batcomp.img = anm[141].rec;
    batcomp.cnt = cnt;
    batcomp.rec = centredsquare(cnt, b);
    batcomp.spd = 2;
    batcomp.dirX = rF32(-2, 2);
    batcomp.dirY = rF32(-2, 2);
    batcomp.moveChangeT = fps * 3;
    batcomp.atkT = fps * 7;

    res169.assign(std::begin(labels169), std::end(labels169));
    res1610.assign(std::begin(labels1610), std::end(labels1610));

    // A screen found in both lists ends up 16:10 because that check comes second. A screen in
    // neither leaves both flags unchanged, and the merged list is offered only when both flags are
    // false.
    if (inlist(res169)) {
        asp169 = true;
        asp1610 = false;
    }
    if (inlist(res1610)) {
        asp169 = false;
        asp1610 = true;
    }

    // Every size of the monitor's family that fits on the screen.
    const auto offer = [](const auto &labels) {
        for (const auto &l : labels)
            if (resheight(l) <= scrH) reslist.push_back(l);
    };
    // For example, a 1920 x 1200 screen offers 1280 x 800 up to 1920 x 1200, dropping the sizes
    // taller than the screen.
    reslist.clear();
    if (asp1610) offer(res1610);
    else if (asp169) offer(res169);
    else offer(labelsmerged);

    // Takes the first label whose height equals the screen's. If none matches, currentres keeps
    // its previous value.
    for (std::size_t i = 0; i < reslist.size(); i++) {
        if (resheight(reslist[i]) == scrH) {
            currentres = static_cast<std::int64_t>(i);
            break;
        }
    }
    prevres = currentres;
}

}  // namespace game
