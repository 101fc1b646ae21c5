// The character screen: the hero's inventory grid with its locked cells, the backpack weapons,
// the stack and pack buttons, the two-line hover text and the attributes. A left click sends an
// inventory item to the quick slots; a right click opens an item's or a weapon's menu.
#include "screens/charscreen.h"

#include "shell/game.h"

namespace game {

std::int32_t cantmoveT = 0;

namespace {

using namespace charscr_layout;

const Color darkred{139, 0, 0, 255};
constexpr std::size_t lockspr = 46;   // etc: the padlock of a locked cell
constexpr std::size_t badgespr = 181;  // etc: the mark of a weapon's special

Rectangle sprite(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }
bool over(Rectangle r) { return CheckCollisionPointRec(cursorV2camInven, r); }

// The next place of the grid: one step right, or back to the left edge one step down when the
// cell would reach the panel's right edge.
void nextplace(Vector2 &at) {
    const Rectangle P = optionsRec;
    if (cell + (at.x + step) + 4 >= P.x + P.width) {
        at.x = P.x + 14;
        at.y += step;
    } else {
        at.x += step;
    }
}

void drawcell(Rectangle r, bool hovered, bool locked, Color outline) {
    const Color fill = locked ? DARKPURPLE : hovered ? Fade(ranCol(), 0.7f) : Fade(BLACK, 0.7f);
    DrawRectangleRec(r, fill);
    DrawRectangleLinesEx(r, 4, Fade(outline, 0.7f));
    if (!locked) return;
    const float side = cell - 8;
    DrawTexturePro(imgs, sprite(lockspr), Rectangle{r.x, r.y + 8, side, side}, Vector2{}, 0, shcol());
    DrawTexturePro(imgs, sprite(lockspr), Rectangle{r.x + 4, r.y + 4, side, side}, Vector2{}, 0, WHITE);
}

void drawicon(Rectangle img, Rectangle r, float shadow) {
    DrawTexturePro(imgs, img, Rectangle{r.x - shadow, r.y + shadow, r.width, r.height}, Vector2{}, 0, shcol());
    DrawTexturePro(imgs, img, r, Vector2{}, 0, WHITE);
}

// A stack's count in the cell's lower right corner.
void drawcount(std::int64_t n, Rectangle r) {
    const std::string t = std::to_string(n);
    const int x = static_cast<int>(r.x + r.width) - MeasureText(t.c_str(), tx2);
    const int y = static_cast<int>(r.y + r.height) - tx2;
    DrawText(t.c_str(), x - 2, y + 2, tx2, BLACK);
    DrawText(t.c_str(), x - 1, y + 1, tx2, BLACK);
    DrawText(t.c_str(), x, y, tx2, YELLOW);
}

// One mark per special of a backpack weapon, the second left of the first.
void drawbadges(const xweap &w, Rectangle r) {
    const float y = r.y + cell - 5 * be7 / 8;
    float x = r.x + cell - (be7 - 4);
    for (const std::int64_t code : {w.spec1, w.spec2}) {
        if (code != 0) {
            DrawTexturePro(imgs, sprite(badgespr), Rectangle{x, y, be7, be7}, Vector2{}, 0, BLACK);
            DrawTexturePro(imgs, sprite(badgespr), Rectangle{x + 4, y + 4, be7 - 8, be7 - 8}, Vector2{}, 0, WHITE);
        }
        if (w.spec1 != 0) x -= 9 * be7 / 12;
    }
}

void closescreen() {
    playfx(41);
    if (!baseon) pause = false;
    inMenuOn = false;
    inWeapMenuOn = false;
    charscr = false;
}

bool padclose() { return IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT); }

void header() {
    const Rectangle H = charheader();
    DrawRectangleRec(H, ORANGE);
    DrawRectangleLinesEx(H, 4, BLACK);
    const Rectangle P = optionsRec;
    DrawText(">> inventory", static_cast<int>(P.x) + tx3 - 1, static_cast<int>(H.y) + 9, tx5, BLACK);
    DrawText(">> inventory", static_cast<int>(P.x) + tx3, static_cast<int>(H.y) + 8, tx5, BLACK);
    if (drawcharclosebox() && invInfoT == 0 && clickT == 0 && inpL) closescreen();
    if (padclose()) closescreen();
}

// A left click on a filled inventory slot: into the quick slots, or refused for two seconds.
void toquick(std::size_t i) {
    xitm &it = pl.invn[i];
    if (nxQuikNum == blankint || nxQuikNum < 0 || nxQuikNum >= static_cast<std::int64_t>(pl.quik.size())) return;
    if (!it.notquick && !it.art && it.nm != "map") {
        const auto [found, q] = checkQuikSameItm(it);
        if (found) pl.quik[static_cast<std::size_t>(q)].numof += it.numof;
        else pl.quik[static_cast<std::size_t>(nxQuikNum)] = it;
        it = xitm{};
        clickT = fps / 4;
        playfx(18);
    } else if (it.notquick != it.art) {
        if (cantmoveT == 0) cantmoveT = 2 * fps;
    }
}

// The inventory grid, then its locked cells; returns the place after the last cell.
Vector2 inventory() {
    const Rectangle P = optionsRec;
    Vector2 at{P.x + 14, P.y + b3 + bq};
    for (std::size_t i = 0; i < pl.invn.size(); i++) {
        xitm &it = pl.invn[i];
        if (it.nm == "map") it.notquick = !baseon;  // the map is used in the camp only
        const Rectangle r{at.x, at.y, cell, cell};
        const bool h = over(r);
        drawcell(r, h, false, PURPLE);
        if (!it.nm.empty()) {
            drawicon(it.img, r, 5);
            if (it.numof > 1) drawcount(it.numof, r);
        }
        if (!it.nm.empty() && h && !inMenuOn && clickT == 0 && !invenInfo) {
            if (cantmoveT > 0) sethover("cannot be used", "in quick slots");
            else sethover(it.nm, it.des);
            if (inpL) toquick(i);
            if (clickT == 0 && inpR) openitemmenu(static_cast<std::int64_t>(i), at.x, at.y);
        }
        nextplace(at);
    }
    const std::int64_t locked = invMax - static_cast<std::int64_t>(pl.invn.size());
    for (std::int64_t k = 0; k < locked; k++) {
        drawcell(Rectangle{at.x, at.y, cell, cell}, false, true, PURPLE);
        nextplace(at);
    }
    return at;
}

// The backpack row under the grid; returns its top.
float backpack(Vector2 at) {
    at.y += b / 2;
    for (std::size_t i = 0; i < pl.weaps.size(); i++) {
        const xweap &w = pl.weaps[i];
        const Rectangle r{at.x, at.y, cell, cell};
        const bool h = over(r);
        drawcell(r, h, false, GOLD);
        if (!w.nm.empty()) {
            drawicon(w.img, r, 7);
            drawbadges(w, r);
        }
        if (h && !invenInfo && !overmenu() && !w.nm.empty()) {  // not through an open menu
            sethover(w.nm + " > level " + std::to_string(w.level), "right click for menu");
            if (clickT == 0 && inpR) openweapmenu(static_cast<std::int64_t>(i), at.x, at.y);
        }
        at.x += step;
    }
    const std::int64_t locked = pl.weapmax - static_cast<std::int64_t>(pl.weaps.size());
    for (std::int64_t k = 0; k < locked; k++) {
        drawcell(Rectangle{at.x, at.y, cell, cell}, false, true, GOLD);
        at.x += step;
    }
    DrawText("<< weapons", static_cast<int>(at.x) + tx - 1, static_cast<int>(at.y) + tx / 2 + 1, tx5, BLACK);
    DrawText("<< weapons", static_cast<int>(at.x) + tx, static_cast<int>(at.y) + tx / 2, tx5, BLACK);
    return at.y;
}

// A button; true when clicked. A click on an open menu lying over it belongs to the menu.
bool button(const char *label, Rectangle r) {
    const bool h = over(r);
    DrawRectangleRec(r, h ? darkred : ORANGE);
    DrawRectangleLinesEx(r, 4, BLACK);
    const int x = static_cast<int>(r.x) + static_cast<int>(r.width / 2) - MeasureText(label, tx3) / 2;
    const int y = static_cast<int>(r.y) + static_cast<int>(r.height / 2) - tx3 / 2;
    DrawText(label, x - 1, y + 1, tx3, BLACK);
    DrawText(label, x, y, tx3, h ? WHITE : BLACK);
    return h && !invenInfo && clickT == 0 && inpL && !overmenu();
}

// The stack and pack buttons; returns the stack button.
Rectangle buttons(float rowy) {
    const Rectangle S{cnt.x - be - b4, rowy + cell + be5, b4, 1.5f * b};
    const Rectangle K{S.x + S.width + bq, S.y, b4, 1.5f * b};
    if (button("stack", S)) {
        playfx(44);
        clickT = fps / 4;
        stack();
    }
    if (button("pack", K)) {
        playfx(44);
        clickT = fps / 4;
        pack();
    }
    return S;
}

void centredline(const std::string &text, int y, int size, Color front, Color back) {
    const int fit = fittext(text, size, optionsRec.width - 2 * tx);
    const int x = static_cast<int>(cnt.x) - MeasureText(text.c_str(), fit) / 2;
    const int dy = (size - fit) / 2;  // a smaller size keeps the line's middle
    DrawText(text.c_str(), x - 3, y + dy + 3, fit, back);
    DrawText(text.c_str(), x, y + dy, fit, front);
}

void hovertext(Rectangle S) {
    if (invDisTxtT <= 0) return;
    const int y = static_cast<int>(S.y + S.height + be);
    centredline(disTxt1, y, tx4, WHITE, BLACK);
    centredline(disTxt2, y + tx4 + tx, tx4, WHITE, BLACK);
}

void statsbox(Rectangle S) {
    const Rectangle P = optionsRec;
    const Rectangle T{P.x, S.y + S.height + b3 + bq, P.width, b10};
    DrawRectangleRec(T, BLACK);
    DrawRectangleLinesEx(T, 4, ORANGE);
    DrawText(">> stats", static_cast<int>(P.x) + tx3, static_cast<int>(T.y) + tx, tx5, ORANGE);
    const std::string lines[6] = {
        "perception > " + std::to_string(stats.per) + " > discover secrets+",
        "critical > " + std::to_string(stats.crit) + " > x2 damage chance+",
        "dexterity > " + std::to_string(stats.dex) + " > dodge chance+",
        "intelligence > " + std::to_string(stats.int_) + " > magic power+",
        "luck > " + std::to_string(stats.luk) + " > find more loot+",
        "strength > " + std::to_string(stats.str) + " > damage+",
    };
    int y = static_cast<int>(T.y + b2 + bq);
    for (const std::string &line : lines) {
        const int x = static_cast<int>(cnt.x) - MeasureText(line.c_str(), tx3) / 2;
        DrawText(line.c_str(), x, y, tx3, ORANGE);
        y += tx3 + tx;
    }
}

}  // namespace

Rectangle charheader() {
    const Rectangle P = optionsRec;
    return Rectangle{P.x, P.y + b / 2, P.width, b2 + b / 4};
}

Rectangle charclosebox() {
    const Rectangle P = optionsRec;
    const Rectangle H = charheader();
    const float s = H.height - 32;
    return Rectangle{P.x + P.width - H.height + 16, H.y + 16, s, s};
}

bool drawcharclosebox() {
    const Rectangle C = charclosebox();
    const bool h = over(C);
    DrawRectangleRec(C, h ? darkred : BLACK);
    const Color cross = h ? BLACK : ORANGE;
    const float s = C.width;
    DrawLineEx(Vector2{C.x + 8, C.y + 8}, Vector2{C.x + s - 8, C.y + s - 8}, 4, cross);
    DrawLineEx(Vector2{C.x + s - 8, C.y + 8}, Vector2{C.x + 8, C.y + s - 8}, 4, cross);
    return h;
}

int fittext(const std::string &text, int size, float width) {
    while (size > tx && static_cast<float>(MeasureText(text.c_str(), size)) > width) size = (size - 1) / tx * tx;
    return size;
}

void sethover(const std::string &line1, const std::string &line2) {
    disTxt1 = line1;
    disTxt2 = line2;
    invDisTxtT = 2 * fps;
}

void drawcharscr() {
    // 1, 2. the squares behind, in screen space, and this screen's counts
    drawbgpix();
    if (cantmoveT > 0) cantmoveT--;
    if (invDisTxtT > 0) invDisTxtT--;
    if (invInfoT > 0) invInfoT--;

    // 3. the panel, under the menu camera
    BeginMode2D(camInven);
    DrawRectangleRec(optionsRec, Fade(MAGENTA, 0.9f));
    cursorV2camInven = GetScreenToWorld2D(cursorV2, camInven);

    // 4 - 9
    header();
    const float rowy = backpack(inventory());
    const Rectangle S = buttons(rowy);
    hovertext(S);
    statsbox(S);

    // 10. the menus and the info panel lie over all of it
    drawweapmenu();
    drawitemmenu();
    if (invenInfo) drawinfopanel();
    if (padclose()) {
        closeinfo();
        clickT = fps / 4;
        invInfoT = fps / 2;
    }
    EndMode2D();
}

}  // namespace game
