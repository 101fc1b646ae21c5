// Ogg Vorbis file writer on libvorbisenc.
#pragma once

#include <string>
#include <vector>

namespace makedata {

// Writes `left` (and `right` when not empty: stereo) as Ogg Vorbis at `rate`
// with VBR `quality` (-0.1 .. 1). Samples are clamped to [-1, 1].
// Returns false when the file cannot be written or the encoder refuses.
bool writeOgg(const std::string& path, const std::vector<float>& left, const std::vector<float>& right,
              int rate, float quality);

}  // namespace makedata
