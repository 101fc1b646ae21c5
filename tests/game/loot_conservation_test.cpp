// Nothing picked up is ever lost: a long scripted run of floor pickups, drops, chest and store-room
// takes and putting things back, with the slot tick between frames. Every frame the count of every
// item over the inventory, the quick bar, the artifacts, the chest, the store room and the floor is
// the same as at the start (nothing here uses or sells an item).
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/game/loot_fixture.h"

namespace game {
namespace {

using Counts = std::map<std::string, std::int64_t>;

void addUp(Counts &c, const std::vector<xitm> &list) {
    for (const xitm &s : list)
        if (!s.nm.empty() && !s.off) c[s.nm] += s.numof;
}

Counts everywhere() {
    Counts c;
    addUp(c, pl.invn);
    addUp(c, pl.quik);
    addUp(c, pl.art);
    addUp(c, storeItm);
    addUp(c, levels[0].itm);
    for (const xchst &ch : levels[0].chst) addUp(c, ch.itm);
    return c;
}

class LootConservation : public lootfix::Loot {};

TEST_F(LootConservation, NothingPickedUpIsEverLost) {
    seedRandom(27);
    std::mt19937_64 rng(2727);
    const auto pick = [&rng](std::int64_t n) {
        return static_cast<std::int64_t>(std::uniform_int_distribution<std::int64_t>(0, n - 1)(rng));
    };

    // A room of 20 by 20 blocks; the chest in its top-left corner.
    levels[0].recs[0] = Rectangle{0, 0, 20 * b, 20 * b};
    xchst chest{};
    chest.rec = Rectangle{0, 0, 2 * b, 2 * b};
    chest.crec = chest.rec;
    chest.slots = 8;
    chest.itm.assign(8, xitm{});
    levels[0].chst.push_back(chest);

    struct Supply {
        const char *nm;
        int count;
    };
    const Supply supply[] = {
        {"garlic", 20},     {"lightbulb", 9},   {"backpack", 12}, {"weapon case", 6}, {"sneakers", 7},
        {"medikit", 3},     {"sunglasses", 9},  {"dice", 6},      {"drill", 4},       {"mirror", 3},
        {"ring of vine", 2}, {"rollo", 3},      {"zombie head", 2}, {"ice crystal", 3}, {"space helmet", 6},
        {"bear trap", 7},   {"scrap", 30},      {"soda", 5},      {"battery", 6},     {"tools", 3},
        {"hp potion full", 4}, {"pistol", 2},   {"gold", 25},
    };
    // And two of every other ordinary item, so that the inventory can fill up.
    std::vector<Supply> all(std::begin(supply), std::end(supply));
    for (const xitm &c : itmlist) {
        bool listed = c.art || c.nm == "xp update";
        for (const Supply &s : supply) listed = listed || c.nm == s.nm;
        if (!listed) all.push_back(Supply{c.nm.c_str(), 2});
    }
    // Dealt out in stacks of 1 to 3 over the floor, the chest and the store room.
    for (const Supply &s : all) {
        int left = s.count;
        while (left > 0) {
            const int n = std::min<int>(left, 1 + static_cast<int>(pick(3)));
            left -= n;
            xitm it = invfix::item(s.nm, n);
            const std::int64_t where = pick(3);
            bool placed = false;
            if (where == 1) {
                for (xitm &slot : levels[0].chst[0].itm)
                    if (!placed && slot.nm.empty()) slot = it, placed = true;
            } else if (where == 2) {
                for (std::size_t k = static_cast<std::size_t>(pick(90)); k < storeItm.size() && !placed; k++)
                    if (storeItm[k].nm.empty()) storeItm[k] = it, placed = true;
            }
            if (!placed) {
                it.rec = Rectangle{static_cast<float>(b + pick(18) * b), static_cast<float>(3 * b + pick(16) * b),
                                   b / 2, b / 2};
                levels[0].itm.push_back(it);
            }
        }
    }
    const Counts start = everywhere();
    ASSERT_EQ(start.size(), all.size());

    std::int64_t taken = 0, dropped = 0, chested = 0, stored = 0, fullframes = 0, refusals = 0;
    for (int f = 0; f < 100000; f++) {
        frames = f;
        msg.clear();
        // The hero wanders the room.
        pl.rec.x = static_cast<float>(b + pick(18) * b);
        pl.rec.y = static_cast<float>(3 * b + pick(16) * b);
        pl.cnt = Vector2{pl.rec.x + pl.rec.width / 2, pl.rec.y + pl.rec.height / 2};
        pl.crec = pl.rec;

        // Phases of hoarding, when the inventory fills and takes are refused, and of clearing out.
        const bool hoarding = (f / 5000) % 2 == 0;
        std::int64_t act = pick(10);
        if (hoarding && (act == 3 || act == 6 || act == 7)) act = pick(3);
        std::vector<xitm> &floor = levels[0].itm;
        if (act <= 2 && !floor.empty()) {
            // The world pass takes what the hero stands on; retired items are swept afterwards.
            const std::size_t i = static_cast<std::size_t>(pick(static_cast<std::int64_t>(floor.size())));
            if (!floor[i].off && !floor[i].invis) {
                if (floor[i].art) collectart(static_cast<std::int64_t>(i));
                else if (floor[i].dropT == 0) collectinvn(static_cast<std::int64_t>(i));
                taken += levels[0].itm[i].off ? 1 : 0;
            }
            std::vector<xitm> kept;
            for (const xitm &it : levels[0].itm)
                if (!it.off) kept.push_back(it);
            levels[0].itm = kept;
        } else if (act == 3) {
            const std::int64_t quick = pick(3) == 0 ? 1 : 0;
            const std::size_t n = quick ? pl.quik.size() : pl.invn.size();
            dropitm(pick(static_cast<std::int64_t>(n)), quick);
            dropped++;
        } else if (act == 4) {
            const std::int64_t k = pick(8);
            const xitm &slot = levels[0].chst[0].itm[static_cast<std::size_t>(k)];
            if (!slot.nm.empty() && !slot.off) {
                collectfromchest(0, k);
                chested++;
            }
        } else if (act == 5) {
            const std::int64_t k = pick(90);
            if (!storeItm[static_cast<std::size_t>(k)].nm.empty()) {
                stored++;
                movestoreitm(k);
            }
        } else if (act == 6 || act == 7) {
            // Put an inventory or quick slot back into the chest or the store room, as their screens
            // would: into an empty slot, whole.
            const bool quick = pick(3) == 0;
            std::vector<xitm> &from = quick ? pl.quik : pl.invn;
            xitm &s = from[static_cast<std::size_t>(pick(static_cast<std::int64_t>(from.size())))];
            std::vector<xitm> &to = act == 6 ? levels[0].chst[0].itm : storeItm;
            if (!s.nm.empty()) {
                for (xitm &slot : to) {
                    if (!slot.nm.empty()) continue;
                    slot = s;
                    s = xitm{};
                    break;
                }
            }
        } else if (act == 8) {
            if (pick(2) == 0) stack();
            else pack();
        }
        // The update half: the slot tick, the pick-up delays and the message throttle.
        upquik();
        upinven();
        for (xitm &it : levels[0].itm)
            if (it.dropT > 0) it.dropT--;
        if (msgT > 0) msgT--;
        if (nxInvnNum == blankint) fullframes++;
        for (const xmsg &m : msg) refusals += m.txt == "inventory full > drop, stack or use" ? 1 : 0;

        const Counts now = everywhere();
        if (now != start) {
            for (const auto &[nm, n] : start) EXPECT_EQ(now.count(nm) ? now.at(nm) : 0, n) << nm;
            FAIL() << "counts changed on frame " << f << " after action " << act;
        }
    }
    // The run did what it was meant to: many takes of every kind, and refusals for want of room.
    EXPECT_GT(taken, 1000);
    EXPECT_GT(dropped, 3000);
    EXPECT_GT(chested, 500);
    EXPECT_GT(stored, 500);
    EXPECT_GT(fullframes, 10000) << "the inventory was full for long stretches";
    EXPECT_GT(refusals, 100);
    // Every artifact reached its cap at some point and the rest stayed in circulation.
    EXPECT_TRUE(drillon);
    EXPECT_TRUE(rollo);
    EXPECT_EQ(spacehelmetnum, spacehelmetmax);
    EXPECT_EQ(pl.invn.size(), static_cast<std::size_t>(invMax));
}

}  // namespace
}  // namespace game
