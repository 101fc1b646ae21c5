// The weapon shed: the five ores the hero owns, a box for each weapon he carries, and one row
// for each level the chosen weapon can be raised to. A row refuses when the ore is short, then
// when the shed's own level is too low; otherwise it upgrades the chosen weapon.
#include "shell/game.h"

namespace game {

std::int32_t storetxT2 = 0;
std::int32_t storetxT3 = 0;

namespace {

constexpr float S = b3;         // side of a weapon box
constexpr int F = tx4;          // row text size
constexpr int linespc = F + F / 2;
const Color lowore{105, 0, 0, 255};

int px(float v) { return static_cast<int>(v); }

// The five ores in the order of the ore row, with their icons.
struct Ore {
    const char *nm;
    std::size_t icon;
};
const Ore kOres[5] = {{"lead", 53}, {"bronze", 52}, {"silver", 51}, {"gold", 50}, {"platinum", 54}};

std::int64_t shedlevel() {
    const std::int64_t i = campobj("weapon shed");
    return i >= 0 ? base.lev[static_cast<std::size_t>(i)] : 0;
}

// Text centred on x with the shed's three-colour drop shadow, back to front.
void shadowtext(const std::string &t, float x, int y, int size, Color back, Color front) {
    const int l = px(x) - MeasureText(t.c_str(), size) / 2;
    DrawText(t.c_str(), l - 2, y + 2, size, back);
    DrawText(t.c_str(), l - 1, y + 1, size, BLACK);
    DrawText(t.c_str(), l, y, size, front);
}

void orerow() {
    for (std::size_t j = 0; j < 5; j++) {
        const float x = cnt.x - 7.5f * (b2 + 8) + 3.0f * static_cast<float>(j) * (b2 + 8);
        strucounter(x, b4, etcrec(kOres[j].icon), ownedcount(kOres[j].nm), kOres[j].nm);
    }
}

void badges(const xweap &w, float x, float y) {
    const Rectangle badge = etcrec(181);
    const auto one = [&](float dx) {
        const Rectangle r{x + S - (be7 - 4) - dx, y + S - be7 * 5 / 8, be7, be7};
        DrawTexturePro(imgs, badge, r, Vector2{}, 0, BLACK);
        DrawTexturePro(imgs, badge, Rectangle{r.x + 4, r.y + 4, be7 - 8, be7 - 8}, Vector2{}, 0, WHITE);
    };
    if (w.spec1 != 0) one(0);
    if (w.spec2 != 0) one(w.spec1 != 0 ? be7 * 9 / 12 : 0);
}

// The weapon boxes; a click on another box chooses it at once. The slot codes stay the slot
// codes whatever boxes are left out, so a chosen box is always the weapon it shows.
void weaponrow(std::string &selnm, std::int64_t &sellev) {
    std::int64_t n = 0;
    for (std::int64_t m = 0; m < 6; m++)
        if (shedweapon(m) != nullptr) n++;
    float x = cnt.x - static_cast<float>(n) * (S + 16) / 2;
    const float y = 2 * b4;
    for (std::int64_t m = 0; m < 6; m++) {
        const xweap *w = shedweapon(m);
        if (w == nullptr) continue;
        const Rectangle inner{x + 8, y + 8, S - 16, S - 16};
        DrawRectangleRec(Rectangle{inner.x - 8, inner.y + 8, inner.width, inner.height}, MAGENTA);
        DrawRectangleRec(inner, BLACK);
        if (m == selnumWeap) {
            DrawRectangleRec(inner, Fade(ranCol(), fadeblinkF));
        } else if (CheckCollisionPointRec(cursorV2Strucs, Rectangle{x, y, S, S})) {
            if (inpL) selnumWeap = m;
            DrawRectangleRec(inner, Fade(GREEN, fadeblinkF));
            DrawRectangleLinesEx(inner, 2, BLACK);
        } else {
            DrawRectangleRec(inner, Fade(DARKGRAY, 0.5f));
            DrawRectangleLinesEx(inner, 2, BLACK);
        }
        DrawTexturePro(imgs, w->img, Rectangle{x - 12, y + 12, S, S}, Vector2{}, 0, shcol());
        DrawTexturePro(imgs, w->img, Rectangle{x, y, S, S}, Vector2{}, 0, WHITE);
        if (m == selnumWeap) {
            selnm = w->nm;
            sellev = w->level;
        }
        badges(*w, x, y);
        x += S + 16;
    }
}

std::string rowtext(const xoregrade &g, std::int64_t weaplev) {
    static const char *const kEffects[7] = {"", "", "+1 dmg", "+2 dmg", "+3 dmg", "+3 dmg +1 random bonus",
                                            "+3 dmg +2 random bonus"};
    std::string effect = kEffects[g.level];
    if (g.level == 4 && (weaplev == 2 || weaplev == 3)) effect += " +1 hp";
    return "level " + std::to_string(g.level) + " > " + std::to_string(g.cost) + " " + g.ore + " > " + effect;
}

void clickrow(const xoregrade &g, std::int64_t owned, std::int64_t shedlev) {
    if (owned < g.cost) {
        playfx(43);
        storetxT = fps * 2;
        if (g.level >= 4) storetxT2 = 0;
    } else if (shedlev < g.shedlev) {
        playfx(43);
        storetxT2 = fps * 2;
        storetxT = 0;
    } else {
        upWeapon(selnumWeap, g.level);
        storetxT3 = fps * 2;
        storetxT = storetxT2 = 0;
    }
}

void upgraderows(std::int64_t sellev, std::int64_t shedlev, int ytx) {
    const int base0 = ytx + tx6;
    if (sellev >= 6) {
        shadowtext("weapon is max level > no further upgrades", cnt.x, base0 + 24, F, WHITE, BLACK);
        return;
    }
    if (sellev <= 0) return;
    // The counts and rows are this frame's, taken before any click changes them.
    std::int64_t owned[7] = {};
    for (std::int64_t lev = sellev + 1; lev <= 6; lev++) owned[lev] = ownedcount(oregrade(lev)->ore);
    for (std::int64_t lev = sellev + 1, k = 0; lev <= 6; lev++, k++) {
        const xoregrade &g = *oregrade(lev);
        const int y = base0 + 24 + static_cast<int>(k) * linespc;
        const Rectangle hover{storeRec.x, static_cast<float>(base0 + 20 + static_cast<int>(k) * linespc),
                              storeRec.width, static_cast<float>(F + 8)};
        if (CheckCollisionPointRec(cursorV2Strucs, hover)) {
            DrawRectangleRec(hover, ranCol());
            if (inpL) clickrow(g, owned[lev], shedlev);
        }
        shadowtext(rowtext(g, sellev), cnt.x, y, F, WHITE, owned[lev] < g.cost ? lowore : BLACK);
    }
}

void shedmessage() {
    if (storetxT > 0) strucmessage("not enough ore > keep exploring");
    else if (storetxT2 > 0) strucmessage("structure not required level > upgrade with scrap");
    else if (storetxT3 > 0) strucmessage("weapon upgraded " + weapUpgTXT);
}

void closeshed() {
    playfx(41);
    weaponshedon = false;
}

}  // namespace

void drawWeaponShed() {
    const std::int64_t shedlev = shedlevel();
    drawbgpix();
    BeginMode2D(camStrucs);
    strucpanel();
    orerow();
    std::string selnm;
    std::int64_t sellev = 0;
    weaponrow(selnm, sellev);
    const int ytx = px(3 * b4);
    {
        const std::string head = selnm + " > level " + std::to_string(sellev);
        const int l = px(cnt.x) - MeasureText(head.c_str(), tx6) / 2;
        DrawText(head.c_str(), l - 3, ytx + 3, tx6, MAGENTA);
        DrawText(head.c_str(), l - 1, ytx + 1, tx6, BLACK);
        DrawText(head.c_str(), l, ytx, tx6, BLACK);
    }
    for (std::int32_t *t : {&storetxT, &storetxT2, &storetxT3})
        if (*t > 0) *t -= 1;
    upgraderows(sellev, shedlev, ytx);
    shedmessage();
    if (strucclosebox()) closeshed();
    if (strucbackbutton()) closeshed();
    EndMode2D();
}

}  // namespace game
