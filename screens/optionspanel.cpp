// The options panel: seven rows of display, sound and gamepad settings, each applied in the
// frame it changes, and four buttons to the help, credits, load and quit screens. The same
// frame hosts those sub-screens (but for the help pages, which replace it).
#include <string>

#include "shell/game.h"

namespace game {

namespace {

const Color darkred{139, 0, 0, 255};
constexpr int T = tx4;         // the text size of every row
// For example, T = 20 gives a row step of 25.
constexpr int e = T + T / 4;   // row step
constexpr float s = b + be;    // the side of an arrow or switch box
constexpr std::size_t cursorsprite = 199;  // etc: the picture beside the gamepad rows

// cursorV2camInven is the cursor in camInven's space, which drawOptions sets before any widget is
// drawn. Hit tests are only right inside that BeginMode2D.
bool over(Rectangle r) { return CheckCollisionPointRec(cursorV2camInven, r); }

// The rows' label style.
void label(const char *text, int x, int y) {
    DrawText(text, x - 3, y + 3, T, darkred);
    DrawText(text, x - 1, y + 1, T, BLACK);
    DrawText(text, x, y, T, BLACK);
}

void widgetbox(Rectangle r) {
    // A hovered box changes colour at random every frame.
    DrawRectangleRec(r, over(r) ? ranCol() : BLUE);
    DrawRectangleLinesEx(r, 3, BLACK);
}

void centredtext(const char *text, Rectangle r, int size) {
    const int x = static_cast<int>(r.x + r.width / 2) - MeasureText(text, size) / 2;
    const int y = static_cast<int>(r.y + r.height / 2) - size / 2 + 1;
    DrawText(text, x, y, size, BLACK);
}

// A clicked arrow box.
bool arrowbox(const char *text, Rectangle r) {
    widgetbox(r);
    centredtext(text, r, tx3);
    // True only on a frame where inpL is set while the box is hovered.
    return over(r) && inpL;
}

struct stepin {
    bool left = false;
    bool right = false;
};

// Keys and d-pad count once per press; the left stick every frame it is held sideways.
stepin stepinputs() {
    stepin st;
    const float stick = GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X);
    st.left = IsKeyPressed(KEY_A) || IsKeyPressed(KEY_LEFT) || stick < 0 ||
              IsGamepadButtonPressed(0, GAMEPAD_BUTTON_LEFT_FACE_LEFT);
    st.right = IsKeyPressed(KEY_D) || IsKeyPressed(KEY_RIGHT) || stick > 0 ||
               IsGamepadButtonPressed(0, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    return st;
}

// A hovered row is filled with a random colour under its text and widgets.
bool rowhover(Rectangle r) {
    const bool h = over(r);
    if (h) DrawRectangleRec(r, ranCol());
    return h;
}

// A gamepad setting held to two decimals, stepped by one hundredth within 0.00 .. 0.99.
void stephundredth(float &v, int by) {
    // Example: 0.55 gives 55, and -1 gives 54, so 0.54. At 0.00, -1 gives -1, which is out of
    // range, so v stays unchanged.
    const std::int64_t h = hundredths(v) + by;
    if (h < 0 || h > 99) return;
    v = static_cast<float>(h) / 100.0f;
}

void applyresolution() {
    playfx(44);
    makeintroexitbg();
    // A windowed screen is marked as window mode. If windowType was 0, row 5 later in this frame
    // sees it differ from prevWindowType and applies it.
    if (!IsWindowFullscreen()) windowType = 1;

    // 16:10 screens use res1610 and 16:9 screens res169. With neither, the size stays as it is and
    // only makescan and prevres run below.
    const std::vector<std::string> *family = asp1610 ? &res1610 : asp169 ? &res169 : nullptr;
    const std::size_t at = static_cast<std::size_t>(currentres);
    if (family != nullptr && at < reslist.size()) {
        const std::string &chosen = reslist[at];
        for (const std::string &l : *family) {
            if (l != chosen) continue;
            // The width is read from the text before the first space, so a line starting "1280 "
            // gives 1280. The height comes from resheight.
            const std::int64_t w = std::stoll(l.substr(0, l.find(' ')));
            const std::int64_t h = resheight(l);
            // All six copies of the screen size are kept equal.
            scrW = w;
            scrH = h;
            scrW32 = static_cast<std::int32_t>(w);
            scrH32 = static_cast<std::int32_t>(h);
            scrWF32 = static_cast<float>(w);
            scrHF32 = static_cast<float>(h);
            // Only the 16:10 family rebuilds the render texture at the new size.
            if (asp1610) {
                UnloadRenderTexture(renderTarget);
                renderTarget = LoadRenderTexture(scrW32, scrH32);
            }
            SetWindowSize(scrW32, scrH32);
            // The window is centred on cnt.
            SetWindowPosition(static_cast<int>(cnt.x) - scrW32 / 2, static_cast<int>(cnt.y) - scrH32 / 2);

            // The size class must be recomputed before med, xl and xxl are read below.
            setsizeclass();
            if (med) scanlines = pixels = false;
            // The building screens' camera keeps its panel at the top of the new screen.
            camStrucs.target.y = scrHF32;
            camStrucs.offset = Vector2{scrWF32 / 2, scrHF32 / 2};
            // Each size class divides the screen height by its own factor to place the panel.
            if (xl) camStrucs.offset.y = scrHF32 / 0.67f;
            else if (xxl) camStrucs.offset.y = scrHF32 / 0.89f;
            else if (med) camStrucs.offset.y = scrHF32 / 1.34f;
            else camStrucs.offset.y = scrHF32;
            // The bloom shader of the class now in force: the small one for the small class.
            UnloadShader(shader);
            // The old shader is unloaded just before this, so the new one replaces it rather than
            // adding to it.
            makeshaders();
            break;
        }
    }
    makescan();
    // Matching prevres stops the change from being applied again next frame.
    prevres = currentres;
}

void applywindowtype() {
    playfx(44);
    // Fullscreen (0) leaves borderless mode before switching to fullscreen. Window mode leaves
    // both, then restores the chosen size and centres the window.
    if (windowType == 0) {
        if (IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE)) ToggleBorderlessWindowed();
        if (!IsWindowFullscreen()) ToggleFullscreen();
    } else {
        if (IsWindowFullscreen()) ToggleFullscreen();
        if (IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE)) ToggleBorderlessWindowed();
        SetWindowSize(scrW32, scrH32);
        SetWindowPosition(static_cast<int>(cnt.x) - scrW32 / 2, static_cast<int>(cnt.y) - scrH32 / 2);
    }
    prevWindowType = windowType;
}

// The settings' rows, top to bottom.
void rows(const stepin &st) {
    const Rectangle P = optionsRec;
    // Row k sits (k - 1) row steps below row 1, so row 3 is 2 * e lower.
    const auto rowy = [](int k) { return tx4 + tx10 + tx2 + (k - 1) * e; };
    const int leftx = static_cast<int>(P.x + 32);
    const int rightx = static_cast<int>(P.x + P.width / 2 + 12);
    const float rowh = bq + b;

    // 1: the two overlays
    const float y1 = static_cast<float>(rowy(1));
    // A click anywhere on the left half-row flips the switch; the switch box itself only draws.
    if (rowhover(Rectangle{P.x + 4, y1 + 1, P.width / 2 - 12, rowh}) && inpL) {
        scanlines = !scanlines;
        playfx(44);
    }
    label("scan lines", leftx, rowy(1));
    opswch(P.x + P.width / 2 - b2, y1 + 3, scanlines);
    if (rowhover(Rectangle{P.x + P.width / 2 - 2, y1 + 1, P.width / 2 - 12, rowh}) && inpL) {
        pixels = !pixels;
        playfx(44);
    }
    label("pixl noise", rightx, rowy(1));
    opswch(P.x + P.width - b2, y1 + 3, pixels);

    // 2: music on and the volume
    const float y2 = static_cast<float>(rowy(2));
    if (rowhover(Rectangle{P.x + 4, y2 - 2, P.width / 2 - 12, rowh}) && inpL) {
        musicon = !musicon;
        playfx(44);
    }
    label("music on", leftx, rowy(2));
    opswch(P.x + P.width / 2 - b2, y2, musicon);
    // The volume half-row reacts to left and right input, not to clicks; the arrow boxes below
    // take the clicks.
    if (rowhover(Rectangle{P.x + P.width / 2 - 2, y2 - 2, P.width / 2 - 12, rowh})) {
        if (st.left && volume > 0) volume--;
        if (st.right && volume < volumemax) volume++;
    }
    label("volume", rightx, rowy(2));
    volume = opadj(volume, volumemax, P.x + P.width - b2, y2, false, 0);
    // Both the step input and opadj feed one comparison, so each change plays one sound and calls
    // applyvolume once.
    if (volume != prevol) {
        playfx(44);
        applyvolume();
        prevol = volume;
    }

    // 3: the level track
    const float y3 = static_cast<float>(rowy(3));
    if (rowhover(Rectangle{P.x + 4, y3 - 2, P.width / 2 + b3, rowh})) {
        if (st.left && dispMusic > 0) dispMusic--;
        if (st.right && dispMusic < 3) dispMusic++;
    }
    label("music track", leftx, rowy(3));
    // The arrow boxes start just after the label's measured width.
    const float g = P.x + static_cast<float>(MeasureText("music track", T)) + 32 + b3;
    dispMusic = opadj(dispMusic, 3, g, y3, false, 0);
    static const char *const tracks[4] = {"random", "skool", "raver", "funky"};
    // The bounds check keeps an out-of-range dispMusic from indexing the four names.
    if (dispMusic >= 0 && dispMusic <= 3) label(tracks[dispMusic], static_cast<int>(g + b2 + b / 2), rowy(3));
    // The new track starts in the same frame the value changes.
    if (dispMusic != prevMusic) {
        playfx(44);
        changemusic(leveltrack());
        prevMusic = dispMusic;
    }

    // 4: the resolution. A screen too low for any offered size shows its own and offers none.
    const float y4 = static_cast<float>(rowy(4));
    // -1 when reslist is empty; every use below checks for that.
    const std::int64_t lastres = static_cast<std::int64_t>(reslist.size()) - 1;
    if (rowhover(Rectangle{P.x + 4, y4 - 2, P.width - 8, rowh}) && lastres >= 0) {
        if (st.left && currentres > 0) currentres--;
        if (st.right && currentres < lastres) currentres++;
    }
    label("resolution >>", leftx, rowy(4));
    const int resx = T + static_cast<int>(P.width / 2 + P.x - b2);
    if (lastres >= 0 && currentres >= 0 && currentres <= lastres) {
        label(reslist[static_cast<std::size_t>(currentres)].c_str(), resx, rowy(4));
        // oplr wraps around: >> at lastres goes to 0, and << at 0 goes to lastres.
        currentres = oplr(currentres, lastres, P.x + P.width - b2, y4);
        if (currentres != prevres) applyresolution();
    } else {
        label((std::to_string(scrW) + " x " + std::to_string(scrH)).c_str(), resx, rowy(4));
    }

    // 5: fullscreen or window
    const float y5 = static_cast<float>(rowy(5));
    // With only two values, either direction flips between them.
    if (rowhover(Rectangle{P.x + 4, y5 - 2, P.width - 8, rowh}) && (st.left || st.right)) windowType = windowType == 0 ? 1 : 0;
    label("display >>", leftx, rowy(5));
    label(windowType == 0 ? "fullscreen" : "window", leftx + MeasureText("display >>", T) + T, rowy(5));
    // A maximum of 1 makes each arrow toggle between fullscreen and window.
    windowType = oplr(windowType, 1, P.x + P.width - b2, y5);
    if (windowType != prevWindowType) applywindowtype();

    // 6, 7: the gamepad cursor's speed and dead zone, shown in hundredths
    const Rectangle pic = etc.size() > cursorsprite ? etc[cursorsprite] : Rectangle{};
    DrawTexturePro(imgs, pic, Rectangle{P.x + 32, static_cast<float>(rowy(6)) - b / 3, b4, b4}, Vector2{}, 0, WHITE);
    const int padx = static_cast<int>(P.x + b4 + b / 2 + 32);
    struct padrow {
        const char *text;
        float *v;
        // 1 means stickMov and 2 means deadZ, the same codes opadj uses to pick the float it
        // steps.
        std::int64_t numtype;
    };
    const padrow padrows[2] = {{"cursor speed", &stickMov, 1}, {"dead zone", &deadZ, 2}};
    for (int i = 0; i < 2; i++) {
        const int k = 6 + i;
        const float y = static_cast<float>(rowy(k));
        if (rowhover(Rectangle{P.x + P.width / 4, y - 2, 3 * P.width / 4 - 4, rowh})) {
            // The limit checks keep the sound from playing when the value cannot move.
            if (st.left && hundredths(*padrows[i].v) > 0) {
                stephundredth(*padrows[i].v, -1);
                playfx(44);
            }
            if (st.right && hundredths(*padrows[i].v) < 99) {
                stephundredth(*padrows[i].v, 1);
                playfx(44);
            }
        }
        label(padrows[i].text, padx, rowy(k));
        // opadj gets the hundredths as num and steps the float itself through numtype. Its return
        // value is dropped, because num is read again from the float every frame.
        opadj(hundredths(*padrows[i].v), 99, P.x + P.width - b2, y, true, padrows[i].numtype);
    }
}

void buttons() {
    // The hint sits below the six row steps from row 1, plus one text height and 9 * (T / 12).
    const int hinty = tx4 + tx10 + tx2 + 6 * e + T + 9 * (T / 12);
    const char *hint = ">> mouse+keyb recommended";
    label(hint, static_cast<int>(cnt.x) - MeasureText(hint, T) / 2, hinty);

    const float h = static_cast<float>(T) + b / 2;
    const float x1 = cnt.x - b / 4 - b7;
    const float x2 = x1 + b7 + b / 2;
    const float top1 = static_cast<float>(hinty + T + T / 2);
    const float top2 = top1 + h + b / 2;
    struct button {
        const char *text;
        Rectangle r;
    };
    const button bs[4] = {{"help", {x1, top1, b7, h}},
                          {"credits", {x2, top1, b7, h}},
                          {"load", {x1, top2, b7, h}},
                          {"exit", {x2, top2, b7, h}}};
    // If several buttons report a click, the last one wins, and the sound plays once.
    int clicked = -1;
    for (int i = 0; i < 4; i++) {
        const Rectangle &r = bs[i].r;
        DrawRectangleRec(r, over(r) ? PINK : BLUE);
        DrawRectangleLinesEx(r, 4, BLACK);
        const int x = static_cast<int>(r.x + b7 / 2) - MeasureText(bs[i].text, T) / 2;
        const int y = static_cast<int>(r.y + h / 2) - T / 2;
        DrawText(bs[i].text, x - 1, y + 1, T, BLACK);
        DrawText(bs[i].text, x, y, T, BLACK);
        if (over(r) && inpL) clicked = i;
    }
    if (clicked >= 0) playfx(44);
    switch (clicked) {
        case 0: helpon = true; break;
        case 1: credits = true; break;
        case 2:
            // savenum 0 below puts the highlight on the first bar when the load dialog opens.
            readsaves();  // the slots as they are on disk now
            savenum = 0;
            loadon = true;
            break;
        case 3:
            exitmsg = exitTxt[static_cast<std::size_t>(rInt(0, static_cast<std::int64_t>(exitTxt.size())))];
            exit = true;
            break;
        default: break;
    }

    // Counts down only while the panel itself shows.
    if (disconnectT > 0) {
        const char *gone = "controller disconnected";
        const int x = static_cast<int>(cnt.x) - MeasureText(gone, T) / 2;
        // The notice sits one tx below the second row of buttons.
        const int y = static_cast<int>(top2 + h) + tx;
        DrawText(gone, x - 3, y + 3, T, darkred);
        DrawText(gone, x - 1, y + 1, T, BLACK);
        DrawText(gone, x, y, T, ranCol());
        disconnectT -= 1;
    }
}

}  // namespace

bool closebox() {
    const Rectangle P = optionsRec;
    // A square inset 16 on each side from a b2 cell at the panel's top-right corner.
    const Rectangle r{P.x + P.width - b2 + 16, P.y + bq + 16, b2 - 32, b2 - 32};
    const bool h = over(r);
    DrawRectangleRec(r, h ? darkred : BLACK);
    const Color cross = h ? BLACK : ORANGE;
    DrawLineEx(Vector2{r.x + 8, r.y + 8}, Vector2{r.x + r.width - 8, r.y + r.height - 8}, 4, cross);
    DrawLineEx(Vector2{r.x + r.width - 8, r.y + 8}, Vector2{r.x + 8, r.y + r.height - 8}, 4, cross);
    // The gamepad's right face button closes the panel whether or not the box is hovered. The load
    // dialog relies on this too.
    return (h && inpL) || IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
}

void drawbgpix() {
    for (std::size_t i = 0; i < bgpix.size(); i++) {
        xbgpix &q = bgpix[i];
        // Each pixel moves by its own direction and wraps to the opposite edge. Its fade drops
        // 0.005 a frame, so from 0.5 it takes 100 frames to reach 0, and then it picks a new fade
        // from 0.5 upward.
        DrawRectangleRec(Rectangle{q.v2.x, q.v2.y, q.siz, q.siz}, Fade(q.col, q.fd));
        q.v2.x += q.dirX;
        q.v2.y += q.dirY;
        if (q.v2.x < 0) q.v2.x = scrWF32;
        if (q.v2.x > scrWF32) q.v2.x = 0;
        if (q.v2.y < 0) q.v2.y = scrHF32;
        if (q.v2.y > scrHF32) q.v2.y = 0;
        if (q.fd > 0) q.fd -= 0.005f;
        else q.fd = 0.5f + 0.5f * rF32(0, 1);
    }
}

std::int64_t oplr(std::int64_t num, std::int64_t nummax, float x, float y) {
    const Rectangle left{x - s, y, s, s};
    const Rectangle right{x, y, s, s};
    // Wraps at both ends: << at 0 gives nummax, and >> at nummax gives 0.
    if (arrowbox("<<", left)) num = num == 0 ? nummax : num - 1;
    if (arrowbox(">>", right)) num = num == nummax ? 0 : num + 1;
    return num;
}

std::int64_t opadj(std::int64_t num, std::int64_t nummax, float x, float y, bool wide, std::int64_t numtype) {
    // In wide mode the number box is 1.5 s wide and the group starts 2.25 s left of x instead of 2
    // s.
    const float x0 = wide ? x - 2.25f * s : x - 2 * s;
    const float numw = wide ? 1.5f * s : s;
    const Rectangle left{x0, y, s, s};
    const Rectangle mid{x0 + s, y, numw, s};
    const Rectangle right{x0 + s + numw, y, s, s};
    // numtype 0 steps only num; 1 or 2 also steps the matching gamepad float by a hundredth.
    float *setting = numtype == 1 ? &stickMov : numtype == 2 ? &deadZ : nullptr;

    if (arrowbox("<<", left)) {
        playfx(44);
        // Unlike oplr, num stops at 0 and at nummax instead of wrapping.
        if (num > 0) num--;
        if (setting != nullptr && hundredths(*setting) > 0) stephundredth(*setting, -1);
    }
    DrawRectangleRec(mid, PINK);
    DrawRectangleLinesEx(mid, 3, BLACK);
    centredtext(std::to_string(num).c_str(), mid, tx3);
    if (arrowbox(">>", right)) {
        playfx(44);
        if (setting != nullptr && hundredths(*setting) < 99) stephundredth(*setting, 1);
        if (num < nummax) num++;
    }
    return num;
}

// Draws only; the caller's row handles the click.
void opswch(float x, float y, bool opt) {
    const Rectangle outer{x, y, s, s};
    DrawRectangleRec(outer, BLUE);
    DrawRectangleLinesEx(outer, 3, BLACK);
    const Rectangle inner{x + 7, y + 7, s - 14, s - 14};
    DrawRectangleRec(inner, opt ? darkred : BLACK);
    DrawRectangleLinesEx(inner, 2, WHITE);
}

void drawOptions() {
    // The drifting background pixels are skipped on the exit screen.
    if (!exit) drawbgpix();
    BeginMode2D(camInven);
    // Computed before any sub-screen draws, so every over() test in this frame uses the current
    // cursor.
    cursorV2camInven = GetScreenToWorld2D(cursorV2, camInven);
    // Only one screen draws: credits first, then exit, then load, else the panel.
    if (credits) drawcredits();
    else if (exit) drawexit();
    else if (loadon) drawload();
    else drawoptionspanel();
    EndMode2D();
}

void drawoptionspanel() {
    const Rectangle P = optionsRec;
    DrawRectangleRec(P, Fade(YELLOW, 0.9f));

    if (closebox()) {
        playfx(41);
        // Unpauses only outside the base, so closing options while in the base leaves the pause as
        // it was.
        if (!baseon) pause = false;
        options = false;
    }

    const char *title = "options";
    const int x = static_cast<int>(cnt.x) - MeasureText(title, tx10) / 2;
    DrawText(title, x - 5, tx4 + 5, tx10, darkred);
    DrawText(title, x - 1, tx4 + 1, tx10, WHITE);
    DrawText(title, x, tx4, tx10, BLACK);

    // The rows draw before the buttons, so a step made this frame already shows in the rows.
    rows(stepinputs());
    buttons();
}

}  // namespace game
