// The book of unlocks without a window, at 1920x1080: paying with xp or a cook book, the click
// cool-down, the crate pool rebuilt on closing, the grid's order and the texts' colours.
#include "platform/rltest.h"
#include "tests/game/loot_fixture.h"

namespace game {
namespace {

using invfix::item;

inline auto keepBook() {
    return Keep(itmlist, crateitm, bookon, clickT, inpL, cursorV2, scrW, scrH, scrWF32, scrHF32, xxl, xl, lrg, med,
                bgpix, frames);
}

class Book : public lootfix::Loot {
protected:
    void SetUp() override {
        lootfix::Loot::SetUp();
        scrW = 1920, scrH = 1080, scrWF32 = 1920, scrHF32 = 1080;
        xxl = xl = med = false;
        lrg = true;
        bgpix.clear();
        bookon = true;
        clickT = 0;
        inpL = false;
        frames = 1;
        cursorV2 = Vector2{0, 0};
        // Every run starts with these five unlocked.
        for (std::size_t i = 0; i < itmlist.size(); i++)
            itmlist[i].unlok = i == 2 || i == 5 || i == 8 || i == 11 || i == 43;
        upunlocks();
    }

    // The grid at 1920x1080 (the large class): 14 columns, 9 rows' pitch in the screen height.
    static Rectangle cell(std::int64_t n) {
        const float pitch = (1080 - b2) / 9;
        const float L = 960 - 7 * pitch, T = 64 + b;
        return Rectangle{L + static_cast<float>(n % 14) * pitch, T + static_cast<float>(n / 14) * pitch, pitch - 12,
                         pitch - 12};
    }
    static std::int64_t unlockedcount() {
        std::int64_t n = 0;
        for (const xitm &it : itmlist) n += it.unlok && !it.nocrate ? 1 : 0;
        return n;
    }
    // The cell of a locked item: after every unlocked one, in catalogue order.
    static std::int64_t cellof(const std::string &nm) {
        std::int64_t n = unlockedcount();
        for (const xitm &it : itmlist) {
            if (it.unlok || it.nocrate) continue;
            if (it.nm == nm) return n;
            n++;
        }
        return -1;
    }
    static bool unlocked(const std::string &nm) {
        for (const xitm &it : itmlist)
            if (it.nm == nm) return it.unlok;
        return false;
    }
    static void clickon(std::int64_t n) {
        const Rectangle r = cell(n);
        cursorV2 = Vector2{r.x + r.width / 2, r.y + r.height / 2};
        inpL = true;
        drawBook();
        inpL = false;
    }

    decltype(keepBook()) keepBook_ = keepBook();
};

TEST_F(Book, PaysWithACookBookUpToAHundredElseWithXp) {
    struct Case {
        std::int64_t xp, invbooks, storebooks;
        const char *nm;  // "map" costs 100, "sneakers" 125
        bool unlocks;
        std::int64_t xpafter, invafter, storeafter;
    };
    const Case cases[] = {
        {500, 1, 0, "map", true, 500, 0, 0},      {500, 1, 0, "sneakers", true, 375, 1, 0},
        {0, 1, 0, "map", true, 0, 0, 0},          {0, 1, 0, "sneakers", false, 0, 1, 0},
        {0, 3, 1, "map", true, 0, 2, 1},          {0, 0, 1, "map", true, 0, 0, 0},
        {99, 0, 0, "map", false, 99, 0, 0},       {100, 0, 0, "map", true, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SetUp();
        pl.xp = c.xp;
        if (c.invbooks > 0) pl.invn[6] = item("cook book", c.invbooks);
        if (c.storebooks > 0) storeItm[2] = item("cook book", c.storebooks);
        clickon(cellof(c.nm));
        const std::string at = std::string(c.nm) + " xp " + std::to_string(c.xp);
        EXPECT_EQ(unlocked(c.nm), c.unlocks) << at;
        EXPECT_EQ(pl.xp, c.xpafter) << at;
        EXPECT_EQ(lootfix::countNamed(pl.invn, "cook book"), c.invafter) << at;
        EXPECT_EQ(lootfix::countNamed(storeItm, "cook book"), c.storeafter) << at;
        if (c.invafter == 0) {
            EXPECT_TRUE(pl.invn[6].nm.empty()) << at;
        }
        EXPECT_EQ(sounds(), std::vector<int>{c.unlocks ? 44 : 43}) << at;
    }
}

TEST_F(Book, AnUnlockReachesTheCratesWhenTheBookCloses) {
    pl.xp = 1000;
    clickon(cellof("map"));
    ASSERT_TRUE(unlocked("map"));
    EXPECT_EQ(clickT, fps / 4);
    clickon(cellof("sneakers"));  // within the cool-down
    EXPECT_FALSE(unlocked("sneakers"));
    EXPECT_EQ(pl.xp, 900);
    EXPECT_EQ(sounds(), (std::vector<int>{44, 43}));
    clickon(0);  // an unlocked item: nothing
    EXPECT_TRUE(sounds().empty());

    auto inpool = [](const char *nm) {
        for (const xitm &it : crateitm)
            if (it.nm == nm) return true;
        return false;
    };
    EXPECT_FALSE(inpool("map"));
    // The close box, at the grid's right edge.
    const float pitch = (1080 - b2) / 9;
    const float R = 960 + 7 * pitch, E = b / 2 + b2;
    cursorV2 = Vector2{R - E + 16 + 4, 22};
    inpL = true;  // whatever the cool-down
    drawBook();
    inpL = false;
    EXPECT_FALSE(bookon);
    EXPECT_EQ(sounds(), std::vector<int>{41});
    EXPECT_TRUE(inpool("map"));
    EXPECT_EQ(static_cast<std::int64_t>(crateitm.size()), unlockedcount());
}

TEST_F(Book, LockedItemsFollowTheUnlockedOnesInCatalogueOrder) {
    ASSERT_EQ(crateItmLen, 109);
    // All but the last locked entry unlocked: it takes the last cell, row 8, column 11.
    std::string last;
    for (xitm &it : itmlist) {
        if (it.nocrate || it.unlok) continue;
        it.unlok = true;
        last = it.nm;
    }
    for (xitm &it : itmlist)
        if (it.nm == last) it.unlok = false;
    ASSERT_EQ(cellof(last), 108);
    pl.xp = 1000;
    clickon(108);
    EXPECT_TRUE(unlocked(last)) << last;

    // With five unlocked, the first locked entry comes straight after them.
    SetUp();
    pl.xp = 1000;
    std::string first;
    for (const xitm &it : itmlist)
        if (first.empty() && !it.nocrate && !it.unlok) first = it.nm;
    clickon(5);
    EXPECT_TRUE(unlocked(first)) << first;
}

TEST_F(Book, UnlockedPotionsAnimateTheirCatalogueEntry) {
    const float x2 = itmlist[2].img.x, x0 = itmlist[0].img.x;
    frames = 7;
    drawBook();
    EXPECT_EQ(itmlist[2].img.x, x2);
    frames = 12;
    drawBook();
    EXPECT_EQ(itmlist[2].img.x, x2 + anm[7].W);  // unlocked: steps along strip 5 + 2
    EXPECT_EQ(itmlist[0].img.x, x0);             // locked: still
}

// The colours say what xp alone can buy: a cook book does not turn the bottom line green, and
// the cheapest item (10 xp) decides it.
TEST_F(Book, TextColoursFollowTheXp) {
    const Color darkred{139, 0, 0, 255};
    const int txs = tx4;
    auto has = [](const std::vector<Color> &v, Color c) {
        for (const Color &x : v)
            if (x.r == c.r && x.g == c.g && x.b == c.b) return true;
        return false;
    };
    struct Case {
        std::int64_t xp;
        bool cookbook;
        Color status, bottom;
    };
    for (const Case &c : {Case{0, true, RED, darkred}, Case{100, false, GREEN, GREEN}, Case{9, false, RED, darkred}}) {
        SetUp();
        pl.xp = c.xp;
        if (c.cookbook) pl.invn[0] = item("cook book", 1);
        const Rectangle r = cell(cellof("map"));
        cursorV2 = Vector2{r.x + 4, r.y + 4};
        rltest::StartDrawRecording();
        drawBook();
        std::vector<rltest::DrawRecord> rec = rltest::StopDrawRecording();
        std::vector<Color> top, bottom;
        for (const rltest::DrawRecord &d : rec) {
            if (d.kind != rltest::DrawKind::text) continue;
            if (d.dest.y == 20) top.push_back(d.tint);
            if (d.dest.y == static_cast<float>(1080 - txs - txs / 2)) bottom.push_back(d.tint);
        }
        EXPECT_TRUE(has(top, c.status)) << c.xp;
        ASSERT_EQ(bottom.size(), 1u) << c.xp;
        EXPECT_TRUE(has(bottom, c.bottom)) << c.xp;
    }
}

}  // namespace
}  // namespace game
