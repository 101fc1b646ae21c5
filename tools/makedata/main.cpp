// makedata: draws, synthesizes and composes every data file the game reads, under the folder
// given as the only argument (the repository root): img/, fx/, music/ and shaders/.
// Deterministic: every picture and sound comes from fixed seeds. Further arguments pick parts
// (pictures, sounds, music, shaders) when only some are wanted.
#include <chrono>
#include <cstdio>
#include <string>

#include "tools/makedata/audio_api.h"
#include "tools/makedata/pictures.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: makedata <output root> [pictures|sounds|music|shaders ...]\n");
        return 2;
    }
    const std::string root = argv[1];
    auto wanted = [&](const char* part) {
        if (argc == 2) return true;
        for (int i = 2; i < argc; ++i)
            if (std::string(argv[i]) == part) return true;
        return false;
    };
    auto t0 = std::chrono::steady_clock::now();
    auto step = [&](const char* what, bool ok) {
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("makedata: %-9s %s (%.1f s)\n", what, ok ? "done" : "FAILED", s);
        return ok;
    };
    bool ok = true;
    if (wanted("pictures")) ok = step("pictures", makedata::makePictures(root)) && ok;
    if (wanted("sounds")) ok = step("sounds", makedata::makeSounds(root)) && ok;
    if (wanted("music")) ok = step("music", makedata::makeMusic(root)) && ok;
    if (wanted("shaders")) ok = step("shaders", makedata::makeShaders(root)) && ok;
    return ok ? 0 : 1;
}
