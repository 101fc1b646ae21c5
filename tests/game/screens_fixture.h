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

    // The generated data folders of the repository, seen from here: a start-up needs them.
    void linkData() const {
        for (const char *d : {"img", "fx", "music", "shaders"}) {
            std::error_code ec;
            if (std::filesystem::exists(old_ / d)) std::filesystem::create_directory_symlink(old_ / d, dir_ / d, ec);
        }
    }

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

// A screen of the given size without a window, as the start-up lays it out, with silent
// music streams (so the music choice can be followed through currentMusic).
inline void screenAt(int w, int h) {
    catalogues();
    scrW = w;
    scrH = h;
    scrW32 = w;
    scrH32 = h;
    scrWF32 = static_cast<float>(w);
    scrHF32 = static_cast<float>(h);
    cnt = Vector2{scrWF32 / 2, scrHF32 / 2};
    optionsRec = Rectangle{cnt.x - b10, 0, 2 * b10, 2 * scrHF32};
    setsizeclass();
    makeinitial();
    music.assign(musiccount, Music{});
    audfx.clear();
}

// The screens' state as a new process has it (start-up then sets intro and pause).
inline void freshScreens() {
    intro = startScreen = gameover = endgame = options = game::exit = credits = helpon = charscr = loadon = false;
    toptx.clear();
    toptxT = saveT = clickT = 0;
    curRo = 0;
    gamestartT = 60;
    introT1 = introT2 = introT3 = 2 * fps;
    zorvathLogoF = 0;
    zorvathRec = toolLogoRec = Rectangle{};
    raylibFrameNum = 0;
    introfd = introfd2 = 0;
    endIntro = false;
    introAnim = anm.size() > 204 ? anm[204].rec : Rectangle{};
    if (anm.size() > 198) anm[198].rec.x = anm[198].X;  // the save icon steps its own strip
    savenum = selSave = delsaveNum = 0;
    delsave = false;
    currentSave = 0;
    save1 = save2 = save3 = false;
    savestore1.clear();
    savestore2.clear();
    savestore3.clear();
    storeItm.assign(90, xitm{});
    storeunlocked = false;
    base = xbas{};
    baseon = false;
    game::pause = false;
    bosson = false;
    inpL = inpR = mouseoff = false;
    cursorV2 = Vector2{};
    frames = 0;
    pixels = scanlines = musicon = false;
    currentMusic = musictitle;
    pl.art.clear();
    rltest::ReleaseAllInput();
    rltest::PollInputNow();
}

// A store-room slot holding n of catalogue entry k.
inline xitm stack(std::int64_t k, std::int64_t n) {
    xitm it = itmlist[static_cast<std::size_t>(k)];
    it.numof = n;
    return it;
}

}  // namespace sfix
