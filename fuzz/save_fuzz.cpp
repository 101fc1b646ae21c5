// Fuzz target over the save reader: any text must parse without a fault into a store room
// whose every item is a real catalogue entry with a count from 1 to the cap, at most as many
// as the store room holds, and what it keeps must survive being written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/rltest.h"
#include "shell/game.h"

namespace {

bool ready() {
    rltest::SetHeadless(true);
    game::makeimgs();
    game::makeweaponsINTIIAL();
    game::makeitemsINITAL();
    return true;
}

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace game;
    static const bool once = ready();
    (void)once;
    // The file reader refuses longer files before parsing them.
    if (static_cast<std::int64_t>(size) > savemaxbytes) return 0;

    const saveread r = parsesave(std::string_view(reinterpret_cast<const char *>(data), size));
    check(r.skipped >= 0 && r.clamped >= 0 && r.dropped >= 0);
    check(static_cast<std::int64_t>(r.pairs.size()) <= savemaxitems);
    for (const savepair &p : r.pairs) {
        check(p.listNum >= 0 && p.listNum < static_cast<std::int64_t>(itmlist.size()));
        check(p.numof >= 1 && p.numof <= savemaxcount);
    }
    if (!r.save) {
        check(r.pairs.empty());
        return 0;
    }

    const std::vector<xitm> items = saveitems(r.pairs);
    check(items.size() == r.pairs.size());
    for (std::size_t i = 0; i < items.size(); i++) {
        check(items[i].nm == itmlist[static_cast<std::size_t>(r.pairs[i].listNum)].nm);
        check(items[i].numof == r.pairs[i].numof);
    }

    const saveread again = parsesave(savetext(items));
    check(again.save && again.skipped == 0 && again.clamped == 0 && again.dropped == 0);
    check(again.pairs.size() == r.pairs.size());
    for (std::size_t i = 0; i < r.pairs.size(); i++) {
        check(again.pairs[i].listNum == r.pairs[i].listNum);
        check(again.pairs[i].numof == r.pairs[i].numof);
    }
    return 0;
}
