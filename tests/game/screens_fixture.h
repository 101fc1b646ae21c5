// Headless set-up for the screen tests: the atlas tables and the item catalogue, and a fresh
// temporary folder with an empty save/ in it as the working directory (the game opens its save
// files by relative paths), removed again when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/rltest.h"
#include "shell/game.h"
#include "tests/game/atlas_helpers.h"

namespace sfix {

using namespace game;

// The atlas tables and the catalogues, once per process (the catalogue builders run once).
inline void catalogues() {
    static bool done = false;
    if (done) return;
    done = true;
    rltest::SetHeadless(true);
    emptyAtlasTables();
    makeimgs();
    makeweaponsINTIIAL();
    makeitemsINITAL();
    makeenemiesINITIAL();
}

class TempCwd {
public:
    TempCwd() {
        old_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "romp-saves-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        std::filesystem::create_directory(dir_ / "save");
        std::filesystem::current_path(dir_);
    }
    ~TempCwd() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    TempCwd(const TempCwd &) = delete;
    TempCwd &operator=(const TempCwd &) = delete;
    const std::filesystem::path &dir() const { return dir_; }

private:
    std::filesystem::path old_;
    std::filesystem::path dir_;
};

inline void writeFile(const std::string &path, const std::string &text) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
}

inline std::string readFile(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A store-room slot holding n of catalogue entry k.
inline xitm stack(std::int64_t k, std::int64_t n) {
    xitm it = itmlist[static_cast<std::size_t>(k)];
    it.numof = n;
    return it;
}

}  // namespace sfix
