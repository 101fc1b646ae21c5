// The mushroom patch: it grows one step per level built (the level builder counts it), flickers
// when ripe, shows its ripeness under itself, and is harvested into the store room.
#include "shell/game.h"

namespace game {

namespace {

// Puts every stack into the first empty slot, never onto a stored stack. False when the
// empty slots run out.
bool placeapart(std::vector<xitm> &slots, const std::vector<xitm> &stacks) {
    std::size_t at = 0;
    for (const xitm &it : stacks) {
        while (at < slots.size() && !slots[at].nm.empty()) at++;
        if (at == slots.size()) return false;
        slots[at] = it;
    }
    return true;
}

// With too few empty slots: each stack onto a stored stack of the same name, else into the
// first empty slot. False when one of them still finds no room.
bool placemerged(std::vector<xitm> &slots, const std::vector<xitm> &stacks) {
    for (const xitm &it : stacks) {
        bool placed = false;
        for (xitm &s : slots)
            if (s.nm == it.nm) {
                s.numof += it.numof;
                placed = true;
                break;
            }
        for (std::size_t i = 0; i < slots.size() && !placed; i++)
            if (slots[i].nm.empty()) {
                slots[i] = it;
                placed = true;
            }
        if (!placed) return false;
    }
    return true;
}

void refusal(const char *txt) {
    toptx = txt;
    toptxT = 2 * fps;
}

}  // namespace

bool mushroomsripe() {
    const std::int64_t k = campobj("mushroom patch");
    return k >= 0 && base.unlock[static_cast<std::size_t>(k)] && mushroomTimer == mushroomTimerMax;
}

void mushroombar(std::size_t i) {
    if (!base.unlock[i]) return;
    const Rectangle r = base.rec[i];
    const float s = b / 3;
    const float m = static_cast<float>(mushroomTimerMax);
    const float x0 = r.x + r.width / 2 - m * s / 2;
    DrawRectangleRec(Rectangle{x0 - 2, r.y + r.height + 12 - 2, m * s + 4, s + 4}, Fade(BLACK, 0.9f));
    for (std::int64_t j = 0; j < mushroomTimer; j++)
        DrawRectangleRec(Rectangle{x0 + static_cast<float>(j) * s, r.y + r.height + 12, s, s}, DARKPURPLE);
}

void mushroomharvest() {
    if (!mushroomsripe()) {
        if (mushPause == 0) {
            playfx(43);
            refusal("go back to the dungeons > mushrooms not ready");
        }
        return;
    }
    if (!storeunlocked) {
        if (toptxT == 0) refusal("store room is locked");
        return;
    }
    const std::int64_t patch = campobj("mushroom patch");
    const std::int64_t lev = base.lev[static_cast<std::size_t>(patch)];
    const std::int64_t k = lev >= 3 ? 4 : lev == 2 ? 3 : 2;
    std::vector<xitm> stacks;
    for (std::int64_t j = 0; j < k; j++) {
        const std::size_t e = static_cast<std::size_t>(104 + rInt(1, 7));
        if (e >= itmlist.size()) continue;
        stacks.push_back(itmlist[e]);
        stacks.back().numof = 10;
    }
    // Each new stack has a slot of its own. Only when the empty slots run short do the stacks
    // join stored ones of their kind; and when even that leaves one without room, the patch
    // stays ripe rather than losing mushrooms.
    std::vector<xitm> room = storeItm;
    bool fits = placeapart(room, stacks);
    if (!fits) {
        room = storeItm;
        fits = placemerged(room, stacks);
    }
    if (!fits) {
        if (toptxT == 0) refusal("store room is full > mushrooms wait");
        return;
    }
    playfx(65);
    storeItm = room;
    refusal("mushrooms placed in store room");
    mushPause = 600;
    mushroomTimer = 0;
}

}  // namespace game
