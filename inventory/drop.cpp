// Dropping a weapon or a whole item stack beside the hero: the first free cell of the ring of
// eight around him takes a copy, which cannot be picked up again for one second.
#include <optional>

#include "shell/game.h"

namespace game {

namespace {

// The ring, in the order tried, as (column, row) of a 3 by 3 grid of hero-sized cells whose
// middle is the hero: the top row left to right, the two sides, the bottom row left to right.
constexpr int ring[8][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

// The first free cell; a weapon also needs the cell clear of floor weapons.
std::optional<Rectangle> freecell(bool weapon) {
    const float w = pl.rec.width, h = pl.rec.height;
    const float x0 = pl.rec.x - w, y0 = pl.rec.y - h;
    for (const auto &c : ring) {
        const Rectangle cell{x0 + c[0] * w, y0 + c[1] * h, w, h};
        if (checkRecChests(cell) && checkRecWalls(cell) && checkRecSolid(cell) && checkItemItem(cell) &&
            (!weapon || checkWeapWeap(cell))) {
            return cell;
        }
    }
    return std::nullopt;
}

// The same, saying so when there is none.
std::optional<Rectangle> finddropcell(bool weapon) {
    const std::optional<Rectangle> cell = freecell(weapon);
    if (!cell) admsg("no space nearby... move please ", RED);
    return cell;
}

// Centres a rectangle of its own size in the cell.
void centrein(Rectangle &rec, Rectangle cell) {
    rec.x = cell.x + cell.width / 2 - rec.width / 2;
    rec.y = cell.y + cell.height / 2 - rec.height / 2;
}

}  // namespace

bool weapondropfree() { return freecell(true).has_value(); }

void dropweap(std::int64_t num, std::int64_t numType) {
    x1scr *lev = curLevel();
    if (lev == nullptr) return;
    const bool held = numType != 0;
    if (!held && (num < 0 || num >= static_cast<std::int64_t>(pl.weaps.size()))) return;
    xweap &src = held ? pl.wp2 : pl.weaps[static_cast<std::size_t>(num)];
    if (src.nm.empty()) return;  // nothing to put down
    const std::optional<Rectangle> cell = finddropcell(true);
    if (!cell) return;
    xweap w = src;
    w.dropT = fps;
    centrein(w.rec, *cell);
    if (w.nm == "raspberry") {  // lies a quarter block larger on the floor, same centre
        w.rec = Rectangle{w.rec.x - be, w.rec.y - be, w.rec.width + bq, w.rec.height + bq};
    }
    src = xweap{};
    lev->weaps.push_back(w);
    admsg("dropped " + w.nm, BLUE);
}

void dropitm(std::int64_t num, std::int64_t inven0quik1) {
    x1scr *lev = curLevel();
    if (lev == nullptr) return;
    std::vector<xitm> &list = inven0quik1 == 1 ? pl.quik : pl.invn;
    if (num < 0 || num >= static_cast<std::int64_t>(list.size())) return;
    const std::size_t i = static_cast<std::size_t>(num);
    if (list[i].nm.empty()) return;  // nothing to put down
    const std::optional<Rectangle> cell = finddropcell(false);
    if (!cell) return;
    xitm it = list[i];
    it.dropT = fps;
    centrein(it.rec, *cell);
    list[i] = xitm{};
    lev->itm.push_back(it);
    admsg("dropped " + it.nm, BLUE);
}

}  // namespace game
