// makeSounds: renders and encodes every sound effect.
#include <string>
#include <vector>

#include "audio_api.h"
#include "audio_files.h"
#include "audio_fx.h"
#include "audio_ogg.h"
#include "synth_core.h"

namespace makedata {

// Writes each of the kFxCount effects into root/fx as mono Ogg at quality 0.4. A failed write
// makes the result false, but the remaining effects are still tried.
bool makeSounds(const std::string& root) {
    const std::string dir = root + "/fx";
    if (!ensureDir(dir)) return false;
    bool ok = true;
    for (int k = 0; k < kFxCount; ++k) {
        const std::vector<float> pcm = renderFx(k);
        // ok comes after the call so the write runs even after an earlier failure.
        ok = writeOgg(dir + "/" + fxFileName(k), pcm, {}, synth::kRate, 0.4f) && ok;
    }
    return ok;
}

}  // namespace makedata
