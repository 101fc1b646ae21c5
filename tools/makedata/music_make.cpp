// makeMusic: renders and encodes the seven music streams, a few at a time.
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "audio_api.h"
#include "audio_files.h"
#include "audio_ogg.h"
#include "music_songs.h"
#include "synth_core.h"

namespace makedata {

// Renders each piece from allPieces into root/music as stereo Ogg. The work runs on up to four
// threads, including the caller. Each worker claims the next index from the shared atomic counter,
// so every piece is taken exactly once. Any failed write clears the shared ok flag.
bool makeMusic(const std::string& root) {
    const std::string dir = root + "/music";
    if (!ensureDir(dir)) return false;
    const std::vector<music::Piece> pieces = music::allPieces();
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&]() {
        for (size_t i = next++; i < pieces.size(); i = next++) {
            std::vector<float> left, right;
            music::renderSong(pieces[i].song, left, right);
            if (!writeOgg(dir + "/" + pieces[i].file, left, right, synth::kRate, 0.4f)) ok = false;
        }
    };
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    // There are never more workers than pieces. With 7 pieces and 8 hardware threads there are 4
    // workers: 3 spawned plus the calling thread.
    const size_t workers = std::min<size_t>(pieces.size(), std::min(4u, hw));
    std::vector<std::thread> threads;
    for (size_t w = 1; w < workers; ++w) threads.emplace_back(worker);
    worker();
    for (auto& t : threads) t.join();
    return ok;
}

}  // namespace makedata
