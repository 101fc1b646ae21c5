// The apothecary: the mushrooms, paper and ink the hero owns, the eighteen potion recipes and the
// eight scroll recipes. A click on a recipe refuses when the components are short, then when the
// building's level is too low for it; otherwise it brews one.
#include "shell/game.h"

namespace game {

std::string apothTxt;

namespace {

constexpr float pitch = 24 + b3;  // recipe cells: b3 squares, this far apart

int px(float v) { return static_cast<int>(v); }

struct Part {
    const char *item;    // the component's item name
    const char *label;   // its counter's label
    const char *suffix;  // what follows its count in a recipe's component text
    std::size_t icon;
};
const Part kMushrooms[6] = {{"amethyst mushroom", "amethyst", " amethyst  ", 139},
                            {"zircon mushroom", "zircon", " zircon  ", 140},
                            {"topaz mushroom", "topaz", " topaz  ", 141},
                            {"rubelite mushroom", "rubelite", " rubelite  ", 142},
                            {"jade mushroom", "jade", " jade  ", 143},
                            {"larimar mushroom", "larimar", " larimar", 144}};
const Part kScrollParts[2] = {{"scroll paper", "paper", " paper ", 145}, {"scroll ink", "ink", " ink", 146}};

// Recipes a low apothecary refuses, by name; the level a recipe needs (any, when it is not
// listed).
struct Gate {
    const char *nm;
    std::int64_t need;
};
const Gate kGates[] = {
    {"resist fire full", 2},       {"resist fire half", 2},       {"resist fire quarter", 2},
    {"resist poison full", 2},     {"resist poison half", 2},     {"resist poison quarter", 2},
    {"invisibility full", 3},      {"invisibility half", 3},      {"invisibility quarter", 3},
    {"armor potion full", 3},      {"armor potion half", 3},      {"armor potion quarter", 3},
    {"scroll of poison gas", 2},   {"scroll of frogs", 3},        {"scroll of detection", 2},
    {"scroll of home", 2},         {"scroll of inflict", 3},      {"scroll of power", 3},
};

std::int64_t levelneeded(const std::string &nm) {
    for (const Gate &g : kGates)
        if (nm == g.nm) return g.need;
    return 0;
}

std::int64_t apothlevel() {
    const std::int64_t i = campobj("apothecary");
    return i >= 0 ? base.lev[static_cast<std::size_t>(i)] : 0;
}

// One recipe list as the screen shows it.
struct Shelf {
    const std::vector<xitm> &list;
    const Part *parts;
    std::size_t nparts;
    std::vector<std::int64_t> xitm::*counts;
    std::string (*make)(std::int64_t);
    const char *short_;  // the text when the components are short
};

struct Hover {
    std::string nm, parts;
    bool on = false;
};

std::string componenttext(const Shelf &s, const xitm &r) {
    const std::vector<std::int64_t> &c = r.*s.counts;
    std::string t;
    for (std::size_t i = 0; i < s.nparts && i < c.size(); i++)
        if (c[i] != 0) t += std::to_string(c[i]) + s.parts[i].suffix;
    return t;
}

void clickrecipe(const Shelf &s, std::size_t num, const std::int64_t *owned, std::int64_t lev) {
    const xitm &r = s.list[num];
    const std::vector<std::int64_t> &c = r.*s.counts;
    bool canmake = true;
    for (std::size_t i = 0; i < s.nparts && i < c.size(); i++)
        if (c[i] != 0 && c[i] > owned[i]) canmake = false;
    if (!canmake) {
        playfx(43);
        apothTxt = s.short_;
        storetxT = 3 * fps;
    } else if (lev < levelneeded(r.nm)) {
        playfx(43);
        apothTxt = "structure not required level > upgrade with scrap";
        storetxT = 3 * fps;
    } else {
        clickT = fps / 3;
        apothTxt = s.make(static_cast<std::int64_t>(num));
        storetxT = 2 * fps;
    }
}

// The cells of one list from (x, y), wrapping at the panel's right part; returns the y below.
float shelfcells(const Shelf &s, float x, float y, const std::int64_t *owned, std::int64_t lev, Hover &h) {
    const float xorig = cnt.x - 15 * (8 + b2) * 0.5f - b;
    for (std::size_t k = 0; k < s.list.size(); k++) {
        const Rectangle cell{x, y, b3, b3};
        if (CheckCollisionPointRec(cursorV2Strucs, cell)) {
            DrawRectangleRec(cell, Fade(ranCol(), 0.5f));
            h = Hover{s.list[k].nm, componenttext(s, s.list[k]), true};
            if (inpL && clickT == 0) clickrecipe(s, k, owned, lev);
        } else {
            DrawRectangleRec(cell, Fade(DARKGRAY, 0.7f));
        }
        const Rectangle icon = s.list[k].img;
        DrawTexturePro(imgs, icon, Rectangle{x - 5, y + 5, b3, b3}, Vector2{}, 0, shcol());
        DrawTexturePro(imgs, icon, cell, Vector2{}, 0, WHITE);
        x += pitch;
        if (x >= storeRec.x + storeRec.width - 2 * b3) {
            x = xorig;
            y += pitch;
        }
    }
    return y;
}

// The hovered recipe's name and components, centred under its cells.
void hovertext(const Hover &h, float Y, int dy) {
    if (!h.on) return;
    const int y = px(Y);
    const int l1 = px(cnt.x) - MeasureText(h.nm.c_str(), tx4) / 2;
    DrawText(h.nm.c_str(), l1 - 3, y - 1 + dy, tx4, MAGENTA);
    DrawText(h.nm.c_str(), l1 - 1, y - 3 + dy, tx4, BLACK);
    DrawText(h.nm.c_str(), l1, y - 4 + dy, tx4, BLACK);
    const int l2 = px(cnt.x) - MeasureText(h.parts.c_str(), tx3) / 2;
    const int y2 = y + tx4 + 6 + dy;
    DrawText(h.parts.c_str(), l2 - 2, y2, tx3, MAGENTA);
    DrawText(h.parts.c_str(), l2 - 1, y2 - 1, tx3, BLACK);
    DrawText(h.parts.c_str(), l2, y2 - 2, tx3, BLACK);
}

void animatepotions() {
    if (frames % 6 != 0) return;
    for (std::size_t k = 0; k < potionList.size() && 5 + k < anm.size(); k++) animfwd(potionList[k].img.x, anm[5 + k]);
}

void closeapoth() {
    playfx(41);
    apothercaryon = false;
}

}  // namespace

void drawApoth() {
    drawbgpix();
    BeginMode2D(camStrucs);
    strucpanel();
    if (storetxT > 0) {
        if (!apothTxt.empty()) strucmessage(apothTxt);
        storetxT -= 1;
    }
    const std::int64_t lev = apothlevel();
    std::int64_t mush[6], scroll[2];
    for (std::size_t i = 0; i < 6; i++) mush[i] = ownedcount(kMushrooms[i].item);
    for (std::size_t i = 0; i < 2; i++) scroll[i] = ownedcount(kScrollParts[i].item);

    const float xorig = cnt.x - 15 * (8 + b2) * 0.5f - b;
    const float step = 2.7f * (8 + b2);
    for (std::size_t k = 0; k < 6; k++)
        strucounter(xorig + static_cast<float>(k) * step, b3, etcrec(kMushrooms[k].icon), mush[k], kMushrooms[k].label);

    const Shelf potions{potionList, kMushrooms, 6, &xitm::costPotion, makePotion,
                        "not enough mushrooms > continue exploring or use mushroom patch"};
    const Shelf scrolls{scrollList, kScrollParts, 2, &xitm::costScroll, makeScroll,
                        "not enough scroll components > continue exploring"};
    Hover hp;
    const float Y = shelfcells(potions, xorig, b3 + b4, mush, lev, hp);
    hovertext(hp, Y, 0);

    const float cy = Y + b4;
    for (std::size_t k = 0; k < 2; k++)
        strucounter(xorig + static_cast<float>(k) * step, cy, etcrec(kScrollParts[k].icon), scroll[k],
                    kScrollParts[k].label);

    Hover hs;
    const float Y2 = shelfcells(scrolls, cnt.x - 8 * pitch * 0.5f, cy + b4, scroll, lev, hs);
    hovertext(hs, Y2, -6);

    if (strucclosebox()) closeapoth();
    if (strucbackbutton()) closeapoth();
    EndMode2D();
    animatepotions();
}

}  // namespace game
