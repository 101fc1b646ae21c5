// Sound effects, music streams and the one way the music changes.
#include "shell/game.h"

#include <cstdio>

namespace game {

std::vector<Sound> audfx;
std::vector<Music> music;
std::int64_t currentMusic = 0;
std::int64_t musicNumPrev = 0;

namespace {

constexpr const char *musicFiles[musiccount] = {
    "music/title.ogg", "music/boss.ogg", "music/camp.ogg", "music/treasure.ogg",
    "music/01.ogg",    "music/02.ogg",   "music/03.ogg",
};

// Checks against the loaded streams, not musiccount, so every index counts as invalid before
// makesound has run.
bool musicvalid(std::int64_t k) { return k >= 0 && k < static_cast<std::int64_t>(music.size()); }

}  // namespace

std::string fxfile(std::int64_t k) {
    char buf[32];
    // %02lld pads to two digits: 7 gives "fx/07.ogg", while 128 gives "fx/128.ogg".
    std::snprintf(buf, sizeof buf, "fx/%02lld.ogg", static_cast<long long>(k));
    return buf;
}

const char *musicfile(std::int64_t k) { return k >= 0 && k < musiccount ? musicFiles[k] : ""; }

void makesound() {
    // The index of an entry is its file number, so both lists start empty and are filled once.
    music.clear();
    audfx.clear();
    for (std::int64_t k = 0; k < musiccount; k++) music.push_back(LoadMusicStream(musicFiles[k]));
    for (std::size_t k = 0; k < music.size(); k++) music[k].looping = true;
    for (std::int64_t k = 0; k < audfxcount; k++) audfx.push_back(LoadSound(fxfile(k).c_str()));
}

void playfx(std::int64_t k) {
    if (k >= 0 && k < static_cast<std::int64_t>(audfx.size())) PlaySound(audfx[static_cast<std::size_t>(k)]);
}

// An invalid num changes nothing. Passing the current index stops that stream and starts it again
// from the beginning.
void changemusic(std::int64_t num) {
    if (!musicvalid(num)) return;
    if (musicvalid(currentMusic)) StopMusicStream(music[static_cast<std::size_t>(currentMusic)]);
    currentMusic = num;
    PlayMusicStream(music[static_cast<std::size_t>(currentMusic)]);
}

// Values 1 to 3 choose a fixed track; any other value gives a random level track.
std::int64_t leveltrack() {
    switch (dispMusic) {
        case 1: return musicskool;
        case 2: return musicraver;
        case 3: return musicfunky;
        default: return rInt(musicskool, musicfunky + 1);
    }
}

void applyvolume() {
    // For example, a volume of 7 becomes 0.7.
    const float v = static_cast<float>(volume) / 10.0f;
    SetMasterVolume(v);
    if (musicvalid(currentMusic)) SetMusicVolume(music[static_cast<std::size_t>(currentMusic)], v);
}

std::int64_t pickfxEnemyDeath() { return 9 + rInt(0, 3); }

std::int64_t pickfxLeaveCamp() { return 49 + rInt(1, 9); }

// n runs from 1 to 8: values 1 to 7 map to 58 to 64, and 8 gives -1, which playfx ignores.
std::int64_t pickfxBook() {
    const std::int64_t n = rInt(1, 9);
    return n <= 7 ? 57 + n : -1;
}

std::int64_t pickfxFart() { return 98 + rInt(0, 4); }

std::int64_t pickfxStairs() { return 123 + rInt(1, 6); }

}  // namespace game
