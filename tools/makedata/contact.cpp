// The contact sheet: every etc sprite and every strip, labelled by its index, on a dark
// checker so transparent parts show, written beside the atlas for review.
#include <algorithm>
#include <string>

#include "shell/atlas_table.h"
#include "tools/makedata/pictures.h"

namespace makedata {

namespace {

constexpr Col kBg = rgb(40, 40, 48);
constexpr Col kLabel = rgb(250, 230, 120);

// Two greys alternate in 4-pixel squares. Pixel (5, 2) gives 5/4 + 2/4 = 1, which is odd, so it
// takes the darker grey.
void checker(Canvas& c, int x, int y, int w, int h) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            c.set(xx, yy, ((xx / 4 + yy / 4) % 2) ? rgb(70, 70, 80) : rgb(90, 90, 100));
}

// Fits a picture into a box: whole-number enlargement for small ones, smooth reduction for big.
Canvas fit(const Canvas& src, int box) {
    // A zero-width canvas is returned unchanged.
    if (src.w == 0) return src;
    int m = std::max(src.w, src.h);
    // A 20x10 picture in a box of 80 gets k = 4 and becomes 80x40. A 200x100 picture is smoothly
    // reduced to 80x40. Anything between half the box and the box keeps its size.
    if (m <= box) {
        int k = std::max(1, box / m);
        return resized(src, src.w * k, src.h * k);
    }
    return resizedSmooth(src, std::max(1, src.w * box / m), std::max(1, src.h * box / m));
}

}  // namespace

// Draws one tall sheet in three sections: the etc grid, the strips in two columns, and the small
// tables. It saves the sheet, then saves it again cut into 1200x900 pages, plus big.png and
// zoom.png in the same folder. Returns false if any save fails.
bool writeContactSheet(const std::string& path, const Atlas& a) {
    const int W = 2400;
    // Section 1: etc grid, 20 per row, 112 x 92 per entry.
    const int ecols = 20, ew = 118, eh = 96, ebox = 80;
    // Rows are rounded up: 41 sprites at 20 per row take 3 rows.
    int erows = (static_cast<int>(a.etc.size()) + ecols - 1) / ecols;
    // Section 2: strips, two columns of rows 44 high, cells fitted into 40.
    const int sbox = 40, srow = 46, scolW = W / 2;
    int nStrips = static_cast<int>(a.anm.size() + a.hero.size());
    int srows = (nStrips + 1) / 2;
    // Section 3: the small tables.
    int tablesH = 420;
    // The table section gets a fixed 420 pixels; the other two sections grow with their row
    // counts.
    int H = 20 + erows * eh + 30 + srows * srow + 30 + tablesH;
    Canvas c(W, H);
    c.clear(kBg);

    int y0 = 10;
    for (int i = 0; i < static_cast<int>(a.etc.size()); ++i) {
        // Entry i sits in column i % 20 and row i / 20. For i = 23 that gives x = 3 * 118 + 10 =
        // 364 in the second row.
        int x = (i % ecols) * ew + 10, y = y0 + (i / ecols) * eh;
        text(c, x, y, "E" + std::to_string(i), kLabel, 2);
        const Canvas& e = a.etc[static_cast<size_t>(i)];
        // A zero-width sprite marks an unused slot and gets a label instead of a picture.
        if (e.w == 0) {
            text(c, x, y + 30, "UNUSED", rgb(120, 120, 130), 1);
            continue;
        }
        Canvas f = fit(e, ebox);
        checker(c, x, y + 16, f.w, f.h);
        blit(c, f, x, y + 16);
    }

    y0 += erows * eh + 20;
    for (int s = 0; s < nStrips; ++s) {
        // Strip numbers cover anm first and then hero, so s = anm.size() + 2 is hero strip 2.
        bool hero = s >= static_cast<int>(a.anm.size());
        int idx = hero ? s - static_cast<int>(a.anm.size()) : s;
        const auto& cells = hero ? a.hero[static_cast<size_t>(idx)] : a.anm[static_cast<size_t>(idx)];
        // Even-numbered strips go in the left column and odd ones in the right.
        int col = s % 2, row = s / 2;
        int x = col * scolW + 10, y = y0 + row * srow;
        text(c, x, y + 14, (hero ? "H" : "A") + std::to_string(idx), kLabel, 2);
        if (cells.empty()) {
            text(c, x + 60, y + 16, "UNUSED", rgb(120, 120, 130), 1);
            continue;
        }
        int cx = x + 60;
        for (const Canvas& cell : cells) {
            Canvas f = fit(cell, sbox);
            // A cell that would pass the column's right edge, less a 4-pixel margin, ends that
            // strip, so long strips are cut short.
            if (cx + f.w > (col + 1) * scolW - 4) break;
            checker(c, cx, y, f.w, f.h);
            blit(c, f, cx, y);
            cx += f.w + 2;
        }
    }

    y0 += srows * srow + 20;
    // Draws a labelled row of pictures fitted into box, each with its index under it, and stops at
    // the sheet's right edge. It then moves y down by the tallest picture plus 34.
    auto row = [&](const char* label, const std::vector<Canvas>& pics, int box, int& y) {
        text(c, 10, y, label, kLabel, 2);
        int x = 10;
        int maxH = 0;
        for (size_t i = 0; i < pics.size(); ++i) {
            Canvas f = fit(pics[i], box);
            if (x + f.w > W - 10) break;
            checker(c, x, y + 18, f.w, f.h);
            blit(c, f, x, y + 18);
            text(c, x, y + 20 + f.h, std::to_string(i), rgb(200, 200, 210), 1);
            // Each step is at least 14 wide so the index labels under narrow pictures do not run
            // together.
            x += std::max(f.w, 14) + 4;
            maxH = std::max(maxH, f.h);
        }
        y += maxH + 34;
    };
    // The lists are joined before drawing, so the indices of the second and third lists carry on
    // from the first.
    row("HIT FRAMES, ROCKS, SPLATS", [&] {
        std::vector<Canvas> v = a.hit;
        v.insert(v.end(), a.rocks.begin(), a.rocks.end());
        v.insert(v.end(), a.splats.begin(), a.splats.end());
        return v;
    }(), 64, y0);
    row("FLOOR DECORATIONS, WALL DECORATIONS, FLOWERS", [&] {
        std::vector<Canvas> v = a.floorDecos;
        v.insert(v.end(), a.wallDecos.begin(), a.wallDecos.end());
        v.insert(v.end(), a.flowers.begin(), a.flowers.end());
        return v;
    }(), 48, y0);
    row("FLOOR TILES, WALL TILES", [&] {
        std::vector<Canvas> v = a.floorTiles;
        v.insert(v.end(), a.wallTiles.begin(), a.wallTiles.end());
        return v;
    }(), 24, y0);
    bool ok = savePng(path, c);
    // Also in pages small enough to look at one by one: <path without .png>_pages/rNcM.png.
    std::string dir = path.substr(0, path.size() - 4) + "_pages";
    makeDirs(dir);
    const int pw = 1200, ph = 900;
    // Pages tile the sheet left to right, then top to bottom. With H = 2000 there are rows 0, 1
    // and 2, and the last row is 200 high.
    for (int py = 0; py * ph < H; ++py)
        for (int px = 0; px * pw < W; ++px) {
            Canvas page(pw, std::min(ph, H - py * ph));
            for (int y = 0; y < page.h; ++y)
                for (int x = 0; x < pw; ++x) page.set(x, y, c.get(px * pw + x, py * ph + y));
            ok = savePng(dir + "/r" + std::to_string(py) + "c" + std::to_string(px) + ".png", page) && ok;
        }
    // The big pictures at their own size.
    const int big[] = {190, 191, 192, 212, 180, 44, 45, 149};
    Canvas logos(1100, 1300);
    logos.clear(kBg);
    int lx = 0, ly = 0, rowH = 0;
    // Each listed etc sprite is drawn at its own size. Sprites are packed left to right and
    // wrapped to a new row when the next would pass the 1100-pixel width; zero-width ones are
    // skipped.
    for (int i : big) {
        const Canvas& e = a.etc[static_cast<size_t>(i)];
        if (e.w == 0) continue;
        if (lx + e.w > logos.w) {
            lx = 0;
            ly += rowH + 20;
            rowH = 0;
        }
        checker(logos, lx, ly, e.w, e.h);
        blit(logos, e, lx, ly);
        text(logos, lx + 2, ly + 2, "E" + std::to_string(i), kLabel, 2);
        lx += e.w + 10;
        rowH = std::max(rowH, e.h);
    }
    ok = savePng(dir + "/big.png", logos) && ok;

    // Small creatures enlarged: the hero's strips and the first cell of every enemy, ally and boss strip.
    Canvas zoom(1200, 1400);
    zoom.clear(kBg);
    int zy = 4;
    // Each hero strip gets its own 132-high row, with every cell enlarged 4 times.
    for (size_t h = 0; h < a.hero.size(); ++h) {
        int zx = 40;
        text(zoom, 2, zy + 40, "H" + std::to_string(h), kLabel, 2);
        for (const Canvas& cell : a.hero[h]) {
            Canvas f = resized(cell, cell.w * 4, cell.h * 4);
            checker(zoom, zx, zy, f.w, f.h);
            blit(zoom, f, zx, zy);
            zx += f.w + 4;
        }
        zy += 132;
    }
    int zx = 0;
    // Stops adding creatures once the cursor is within 100 pixels of the page bottom.
    for (size_t i = 0; i < a.anm.size() && zy < zoom.h - 100; ++i) {
        if (a.anm[i].empty()) continue;
        game::AtlasFamily fam = game::kAnmTable[i].family;
        if (fam != game::AtlasFamily::enemy && fam != game::AtlasFamily::ally && fam != game::AtlasFamily::boss) continue;
        // Only strips with left unset are shown, and only when the first cell is at most 48 wide.
        if (game::kAnmTable[i].left) continue;
        const Canvas& cell = a.anm[i][0];
        if (cell.w > 48) continue;
        // The whole-number factor brings the cell near 72 wide: a 20-wide cell gets k = 3 and
        // becomes 60.
        int k = std::max(1, 72 / cell.w);
        Canvas f = resized(cell, cell.w * k, cell.h * k);
        // The next row starts 96 lower when the picture would pass the right edge.
        if (zx + f.w > zoom.w) {
            zx = 0;
            zy += 96;
        }
        checker(zoom, zx, zy + 14, f.w, f.h);
        blit(zoom, f, zx, zy + 14);
        text(zoom, zx, zy, "A" + std::to_string(i), kLabel, 2);
        zx += f.w + 6;
    }
    ok = savePng(dir + "/zoom.png", zoom) && ok;
    return ok;
}

}  // namespace makedata
