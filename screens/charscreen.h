// The character screen, its item and weapon menus and its info panel: what the three files share.
// Everything here is laid out in the menu camera's units, on the panel optionsRec.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/records.h"
#include "shell/units.h"

namespace game {

// Frames left of the "cannot be used" / "in quick slots" hover text after a refused left click.
extern std::int32_t cantmoveT;

namespace charscr_layout {
inline constexpr float cell = b2;         // side of an inventory or backpack cell
inline constexpr float step = cell + 4;   // from one cell to the next
inline constexpr float menuW = 2 * cell + 4;
inline constexpr float rowH = tx3 + 4;    // one menu row
inline constexpr std::int32_t menuexit = 2 * (fps / 3);  // frames outside that close a menu
}  // namespace charscr_layout

// The header bar across the top of the panel, and the close box on it (drawn; true when hovered).
Rectangle charheader();
Rectangle charclosebox();
bool drawcharclosebox();

// The largest of size, then smaller multiples of tx, at which text is at most width wide.
int fittext(const std::string &text, int size, float width);

// The two-line hover text, shown for two seconds.
void sethover(const std::string &line1, const std::string &line2);

// Open the item menu at inventory cell num, or the weapon menu at backpack cell num; the cell's
// top-left corner is (x, y). Only while neither menu is open.
void openitemmenu(std::int64_t num, float x, float y);
void openweapmenu(std::int64_t num, float x, float y);
// The cursor lies inside the open menu's box, so a click there belongs to the menu.
bool overmenu();
// The rows the item menu offers the inventory item it, by its kind, its count and whether the
// hero stands at a chest.
std::vector<std::string> itemmenurows(const xitm &it, bool chest);
// The open weapon menu, then the open item menu: draw and act (the character screen's step 10).
void drawweapmenu();
void drawitemmenu();
// The info panel of the item or weapon inMenuItm names, with its own input.
void drawinfopanel();
// A weapon's last info line: its damage and the words of its specials.
std::string weapdmgline(const xweap &w);
// Everything the info panel and both menus show is closed.
void closeinfo();

}  // namespace game
