// Small file helpers shared by the audio and shader writers.
#pragma once

#include <string>

namespace makedata {

// Creates `dir` and its parents; false when it cannot be made.
bool ensureDir(const std::string& dir);
// The effect file name for index k: two digits at least ("07.ogg", "100.ogg").
std::string fxFileName(int k);
bool writeText(const std::string& path, const std::string& text);

}  // namespace makedata
