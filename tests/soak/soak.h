// The soak driver: the real game, headless, played by seeded random input (keys, mouse, clicks,
// gamepad buttons and sticks, the gamepad coming and going, resolution changes through the
// options panel) through every screen, the camp, levels, treasure rooms and bosses, with the
// game's invariants checked after every frame. Test build only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace soak {

struct Options {
    std::uint64_t seed = 1;
    std::int64_t frames = 3000;   // frames to run
    std::int64_t episode = 1500;  // frames between two scene changes
    bool verbose = false;         // a line per episode on stderr
};

struct Report {
    bool ok = true;
    std::string failure;         // the broken invariant, with the seed and the frame
    std::int64_t frames = 0;     // frames run
    std::int64_t restarts = 0;   // new start-ups (quits, deaths, scene changes that start afresh)
    std::int64_t resolutions = 0;  // screen-size changes made through the options panel
    std::map<std::string, std::int64_t> seen;  // frames spent on each screen and scene
};

// Plays the game for opt.frames frames from a fresh headless start-up seeded with opt.seed.
// The working folder must hold the data folders (img, fx, music, shaders); saves are written
// into a save/ folder there. Stops at the first broken invariant.
Report run(const Options &opt);

// A fresh working folder for the run, holding links to the data folders of the folder it was
// made from and an empty save/ folder, so that the run's saves touch nothing else. Removed,
// and the old working folder restored, when it goes.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
    bool hasData() const;  // the data the start-up needs was found

private:
    std::filesystem::path old_, dir_;
};

// The first invariant the game's state breaks now, or "" when all hold.
std::string broken();

}  // namespace soak
