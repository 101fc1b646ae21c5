// The save-slot picker: three bars, one per slot. Hovering highlights a bar, a left click picks
// its slot and a right click arms (or cancels) the deletion of a slot holding a save; once a
// slot is picked the portal plays, the slot's items fill the store room and the camp opens.
#include "shell/game.h"

namespace game {

std::int64_t savenum = 0;
std::int64_t selSave = 0;
bool delsave = false;
std::int64_t delsaveNum = 0;

namespace {

constexpr std::size_t portalanim = 204;  // anm: the portal
const Color titlepink{255, 0, 130, 255};

struct pickerlayout {
    int S;      // heading size
    int Y;      // heading top
    float W;    // bar width
    float H;    // bar height
    float gap;  // between heading and bar 1, and between bars
    int F;      // labels and hints
    float portal;
};
pickerlayout layout() {
    if (med) return {tx7, tx10 + tx5 - tx4, b10, b / 2 + b2, b, tx4, 2 * b10};
    if (xxl) return {2 * tx10, tx10 + tx5 + tx4, 2 * b10, b5, 2 * b, tx10, 7 * b10};
    return {tx10, tx10 + tx5, b4 + b10, b3, b, tx6, xl ? 4 * b10 : 3 * b10};
}

float bartop(const pickerlayout &L, int i) { return static_cast<float>(L.Y + L.S) + L.gap + i * (L.H + L.gap); }

int centredx(const char *text, int size) { return static_cast<int>(cnt.x) - MeasureText(text, size) / 2; }

// A label or hint: pink, black, then white, each a little further up and right.
void shadowtext(const char *text, int y, int size) {
    const int x = centredx(text, size);
    DrawText(text, x - 4, y + 4, size, titlepink);
    DrawText(text, x - 2, y + 2, size, BLACK);
    DrawText(text, x, y, size, WHITE);
}

bool holds(std::int64_t slot) {
    const bool *f = saveflag(slot);
    return f != nullptr && *f;
}

void barinput(std::int64_t i) {
    const std::int64_t slot = i + 1;
    if (savenum != i) playfx(40);
    savenum = i;
    if (inpL) {
        if (delsave && delsaveNum == slot) {
            clearsave(slot);
            delsave = false;
            delsaveNum = 0;
            playfx(43);
        } else if (delsave) {
            delsave = false;
            delsaveNum = 0;
            playfx(43);
        } else {
            playfx(41);
            selSave = slot;
        }
    }
    if (inpR && holds(slot)) {
        if (!delsave) {
            delsaveNum = slot;
            playfx(42);
        } else {
            delsaveNum = 0;
        }
        delsave = !delsave;
    }
}

void bars(const pickerlayout &L) {
    static const char *const names[3] = {"one", "two", "three"};
    for (int i = 0; i < 3; i++) {
        const std::int64_t slot = i + 1;
        const Rectangle bar{cnt.x - L.W / 2, bartop(L, i), L.W, L.H};
        if (savenum == i) DrawRectangleRec(bar, Fade(MAGENTA, fadeblinkF));
        DrawRectangleLinesEx(bar, 4, ORANGE);
        const char *label = !holds(slot) ? "empty" : delsave && delsaveNum == slot ? "delete?" : names[i];
        shadowtext(label, static_cast<int>(bar.y) + static_cast<int>(L.H) / 2 - L.F / 2, L.F);
        // Under the portal's black cover the bars take no input: nothing the player cannot see
        // may change the slot being loaded, let alone delete it.
        if (selSave == 0 && CheckCollisionPointRec(cursorV2, bar)) barinput(i);
    }
}

void hints(const pickerlayout &L) {
    if (!save1 && !save2 && !save3) return;
    const char *line1 = mouseoff ? "xbox x / l trigger to delete" : "right click to delete";
    const char *line2 = nullptr;
    if (delsave) {
        line1 = mouseoff ? "xbox a & r trigger confirm" : "left click confirm";
        line2 = mouseoff ? "xbox x & l trigger cancel" : "right click cancel";
    }
    const int y1 = static_cast<int>(bartop(L, 2)) + static_cast<int>(L.H) / 2 + static_cast<int>(L.H);
    shadowtext(line1, y1, L.F);
    if (line2 != nullptr) shadowtext(line2, y1 + L.F + L.F / 4, L.F);
}

// The portal, then the camp: the chosen slot's save fills the store room and unlocks it.
void portal(const pickerlayout &L) {
    currentSave = selSave;
    DrawRectangleRec(Rectangle{0, 0, scrWF32, scrHF32}, BLACK);
    const xanim s = anm.size() > portalanim ? anm[portalanim] : xanim{};
    if (introAnim.x < s.X + s.frames * s.W) {
        const Rectangle r{cnt.x - L.portal / 2, cnt.y - L.portal / 2, L.portal, L.portal};
        DrawTexturePro(imgs, introAnim, r, Vector2{}, 0, Fade(WHITE, 0.5f + 0.2f * rF32(0, 1)));
        DrawTexturePro(imgs, introAnim, brec(r, 7), Vector2{}, 0, Fade(WHITE, 0.3f + 0.2f * rF32(0, 1)));
        DrawTexturePro(imgs, introAnim, brec(r, 12), Vector2{}, 0, Fade(WHITE, 0.1f + 0.2f * rF32(0, 1)));
        if (frames % 3 == 0) introAnim.x += s.W;
        return;
    }
    introAnim.x = s.X;
    if (holds(selSave) && savelist(selSave) != nullptr) {
        const std::vector<xitm> &list = *savelist(selSave);
        for (std::size_t i = 0; i < list.size() && i < storeItm.size(); i++) storeItm[i] = list[i];
        storeunlocked = true;
        for (std::size_t k = 0; k < base.nm.size() && k < base.unlock.size(); k++)
            if (base.nm[k] == "store room") base.unlock[k] = true;
    }
    changemusic(musiccamp);
    selSave = 0;
    savenum = 0;
    startScreen = false;
    baseon = true;
}

}  // namespace

void drawStartScreen() {
    const pickerlayout L = layout();
    drawintrobg();

    const char *heading = "select save";
    const int hx = centredx(heading, L.S);
    DrawText(heading, hx - 5, L.Y + 5, L.S, MAGENTA);
    DrawText(heading, hx - 2, L.Y + 2, L.S, BLACK);
    DrawText(heading, hx, L.Y, L.S, ranCol());

    bars(L);
    hints(L);

    if (introfd > 0) {
        introfd -= 0.02f;
        DrawRectangleRec(Rectangle{0, 0, scrWF32, scrHF32}, Fade(BLACK, introfd));
    }

    if (IsKeyPressed(KEY_DOWN) || IsKeyPressed(KEY_S)) savenum = savenum == 2 ? 0 : savenum + 1;
    if (IsKeyPressed(KEY_UP) || IsKeyPressed(KEY_W)) savenum = savenum == 0 ? 2 : savenum - 1;

    if (selSave != 0) portal(L);
}

}  // namespace game
