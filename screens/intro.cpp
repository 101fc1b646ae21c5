// The intro and title: a moment of black, the maker's logo fading in, the maker's logo sliding
// out as the tool logo slides in, the logo animation, then the title over drifting squares
// until start is pressed, when the screen fades to black and the save-slot picker follows.
#include "shell/game.h"

namespace game {

std::int32_t gamestartT = 60;
std::int32_t introT1 = 2 * fps;
std::int32_t introT2 = 2 * fps;
std::int32_t introT3 = 2 * fps;
float zorvathLogoF = 0;
Rectangle zorvathRec{};
Rectangle toolLogoRec{};
std::int64_t raylibFrameNum = 0;
const Rectangle raylibRec{0, 0, 288, 288};
float introfd = 0;
float introfd2 = 0;
bool endIntro = false;
Rectangle introAnim{};

namespace {

constexpr std::size_t makerlogo = 190;  // etc entries
constexpr std::size_t toollogo = 191;
constexpr std::size_t titlepic = 192;
constexpr std::size_t introbgpic = 192;  // + introbgimgnum (1 to 4)

// Sizes by screen class: scales of the two logos' atlas sizes, then sides and text sizes.
struct introsizes {
    float maker;
    float tool;
    float anim;
    float title;
    int start;
    int version;
};
const introsizes &sizes() {
    static const introsizes lrgxl{1 / 1.5f, 1, b10, 2 * b10, tx6, tx2};
    static const introsizes big{1, 1.5f, b10 + b5, 4 * b10, tx10, tx4};
    static const introsizes small{1 / 2.5f, 0.5f, b5, b2 + b10, tx3, tx};
    return xxl ? big : med ? small : lrgxl;
}

Rectangle sprite(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }

Rectangle centred(Vector2 c, float w, float h) { return Rectangle{c.x - w / 2, c.y - h / 2, w, h}; }

void draw(Rectangle src, Rectangle dst, Color tint) { DrawTexturePro(imgs, src, dst, Vector2{}, 0, tint); }

void phase1() {
    const Rectangle src = sprite(makerlogo);
    const float k = sizes().maker;
    zorvathRec = centred(cnt, src.width * k, src.height * k);
    draw(src, zorvathRec, Fade(WHITE, zorvathLogoF));
    if (zorvathLogoF < 1) zorvathLogoF += 0.005f;
    if (introT1 == 2) {
        const Rectangle t = sprite(toollogo);
        const float w = t.width * sizes().tool, h = t.height * sizes().tool;
        toolLogoRec = Rectangle{-w, cnt.y - h / 2, w, h};
    }
    introT1 -= 1;
}

void phase2() {
    draw(sprite(makerlogo), zorvathRec, WHITE);
    draw(sprite(toollogo), toolLogoRec, WHITE);
    if (zorvathRec.x < scrWF32) zorvathRec.x += 20;
    if (toolLogoRec.x < cnt.x - toolLogoRec.width / 2) toolLogoRec.x += 20;
    else introT2 -= 1;
}

void phase3() {
    const std::int64_t count = static_cast<std::int64_t>(raylibAnim.size());
    if (raylibFrameNum >= 0 && raylibFrameNum < count) {
        const float side = sizes().anim;
        DrawTexturePro(raylibAnim[static_cast<std::size_t>(raylibFrameNum)], raylibRec, centred(cnt, side, side),
                       Vector2{}, 0, WHITE);
    }
    if (raylibFrameNum >= count - 1) introT3 -= 1;
    else if (frames % 3 == 0) raylibFrameNum += 1;
}

void title() {
    if (inpL || IsKeyPressed(KEY_SPACE) || IsKeyPressed(KEY_ENTER)) {
        endIntro = true;
        playfx(44);
    }
    drawintrobg();

    const introsizes &z = sizes();
    const Rectangle pic{cnt.x - z.title / 2, cnt.y - z.title / 2 - b2, z.title, z.title};
    draw(sprite(titlepic), pic, Fade(WHITE, introfd));
    if (introfd < 1) introfd += 0.01f;

    const char *start = "press start";
    const int x = static_cast<int>(cnt.x) - MeasureText(start, z.start) / 2;
    const int y = static_cast<int>(pic.y + pic.height + b);
    DrawText(start, x - 4, y + 4, z.start, onoff15 ? YELLOW : ORANGE);
    DrawText(start, x - 2, y + 2, z.start, BLACK);
    DrawText(start, x, y, z.start, onoff15 ? MAGENTA : Color{255, 0, 130, 255});

    const char *version = "v1.01";
    DrawText(version, scrW32 - 2 * MeasureText(version, z.version), scrH32 - 2 * z.version, z.version, MAGENTA);

    if (endIntro) {
        DrawRectangleRec(Rectangle{0, 0, scrWF32, scrHF32}, Fade(BLACK, introfd2));
        if (introfd2 < 1) {
            introfd2 += 0.02f;
        } else {
            intro = false;
            startScreen = true;
            introfd2 = 0;
            introfd = 1;
        }
    }
}

}  // namespace

void drawintrobg() {
    const std::size_t pic = introbgpic + static_cast<std::size_t>(introbgimgnum);
    for (std::size_t i = 0; i < introbg.size(); i++) {
        xbgpix &p = introbg[i];
        // The largest class doubles the squares, and their centre moves a whole side up-left.
        const float side = xxl ? 2 * p.siz : p.siz;
        const float back = xxl ? p.siz : p.siz / 2;
        DrawTexturePro(imgs, sprite(pic), Rectangle{p.v2.x - back, p.v2.y - back, side, side},
                       Vector2{side / 2, side / 2}, p.ro, Fade(p.col, p.fd));
        p.v2.x += p.dirX + delta;
        p.v2.y += p.dirY + delta;
        if (p.v2.x > scrWF32 + p.siz) p.v2.x = -p.siz;
        if (p.v2.y > scrHF32 + p.siz) p.v2.y = -p.siz;
        if (p.v2.x < -p.siz) p.v2.x = scrWF32 + p.siz;
        if (p.v2.y < -p.siz) p.v2.y = scrHF32 + p.siz;
        p.ro += 4;
    }
}

void drawIntro() {
    if (gamestartT > 0) {
        gamestartT -= 1;
        return;
    }
    if (introT1 > 0) phase1();
    else if (introT2 > 0) phase2();
    else if (introT3 > 0) phase3();
    else title();

    // A press during the logos skips to the title; only a second one starts.
    if (introT3 >= 1 && (IsKeyPressed(KEY_SPACE) || inpL)) introT1 = introT2 = introT3 = 0;
}

}  // namespace game
