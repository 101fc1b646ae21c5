// The endings the artifact pickups share.
#include "loot/endings.h"

#include "shell/game.h"

namespace game {

void recordart(const xitm &src, std::int64_t n) {
    auto [found, i] = checkArtSameItm(src);
    if (found) {
        pl.art[static_cast<std::size_t>(i)].numof += n;
        return;
    }
    xitm rec = src;
    rec.numof = n;
    pl.art.push_back(rec);
}

void artapplied(const xitm &src, std::int64_t n) {
    playfx(74);
    recordart(src, n);
    admsg("collected artifact " + src.nm, MAGENTA);
}

bool placeinvn(const xitm &src, std::int64_t r) {
    if (src.nm.empty()) return false;  // an unnamed record would match an empty slot
    auto [found, i] = checkInvnSameItm(src);
    if (found) {
        pl.invn[static_cast<std::size_t>(i)].numof += r;
        return true;
    }
    // The cursor is set by the slot tick and after every placement; should anything have filled
    // the slot it names since, look again rather than write over what lies there.
    const auto named = [] {
        return nxInvnNum >= 0 && nxInvnNum < static_cast<std::int64_t>(pl.invn.size()) &&
               pl.invn[static_cast<std::size_t>(nxInvnNum)].nm.empty();
    };
    if (nxInvnNum == blankint) return false;
    if (!named()) findnxinvnum();
    if (nxInvnNum == blankint || !named()) return false;
    xitm copy = src;
    copy.numof = r;
    pl.invn[static_cast<std::size_t>(nxInvnNum)] = copy;
    findnxinvnum();
    return true;
}

void invnfullmsg() {
    if (msgT != 0) return;
    admsg("inventory full > drop, stack or use", RED);
    msgT = fps;
}

bool artatmax(const xitm &src, std::int64_t r) {
    playfx(121);
    if (msgT == 0) admsg("artifact > " + src.nm + " > max", RED);
    const bool placed = placeinvn(src, r);
    if (placed) {
        if (msgT == 0) {
            admsg("in backpack > store for next run", MAGENTA);
            msgT = fps;
        }
    } else {
        invnfullmsg();
    }
    msgT = fps / 2;
    return placed;
}

}  // namespace game
