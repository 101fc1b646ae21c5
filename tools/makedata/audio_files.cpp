#include "audio_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace makedata {

bool ensureDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec);
}

std::string fxFileName(int k) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.ogg", k);
    return buf;
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << text;
    f.close();
    return static_cast<bool>(f);
}

}  // namespace makedata
