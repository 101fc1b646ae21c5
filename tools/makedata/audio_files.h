// Small file helpers shared by the audio and shader writers.
#pragma once

#include <string>

namespace makedata {

// Creates `dir` and its parents; false when it cannot be made.
bool ensureDir(const std::string& dir);
// The effect file name for index k: two digits at least ("07.ogg", "100.ogg").
std::string fxFileName(int k);
bool writeText(const std::string& path, const std::string& text);
// A private name beside `path` to write into before renaming it into place,
// so that a reader (the game, a test, another build) never sees half a file.
std::string partName(const std::string& path);
// Moves the finished `part` onto `path`; removes it on failure.
bool commitPart(const std::string& part, const std::string& path);

}  // namespace makedata
