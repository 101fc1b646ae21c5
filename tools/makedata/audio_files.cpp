/*
 * Helpers for writing files so a finished file appears all at once: text goes to a per-process,
 * per-thread ".part" name beside the target and is renamed over it only after a clean close. On
 * any failure the part file is removed.
 */
#include "audio_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>
#include <thread>

#include <unistd.h>

namespace makedata {

bool ensureDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Errors from create_directories are ignored: the answer is whether a directory exists
    // afterwards, so an existing one also gives true.
    return std::filesystem::is_directory(dir, ec);
}

std::string fxFileName(int k) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.ogg", k);
    return buf;
}

bool writeText(const std::string& path, const std::string& text) {
    const std::string part = partName(path);
    std::ofstream f(part, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << text;
    f.close();
    // Checks the stream after close, because a failed final flush only shows up there; a partial
    // part file is then deleted.
    if (!f) {
        std::remove(part.c_str());
        return false;
    }
    return commitPart(part, path);
}

std::string partName(const std::string& path) {
    const size_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
    // For path "a.ogg" in process 1234 this gives "a.ogg.part1234_N", where N is the thread hash
    // reduced to below 100000.
    return path + ".part" + std::to_string(::getpid()) + "_" + std::to_string(thread % 100000);
}

bool commitPart(const std::string& part, const std::string& path) {
    if (std::rename(part.c_str(), path.c_str()) == 0) return true;
    std::remove(part.c_str());
    return false;
}

}  // namespace makedata
