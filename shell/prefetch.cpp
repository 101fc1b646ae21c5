// Pictures decoded ahead of their turn in the start-up. Decoding a picture needs no window, so
// the sprite atlas on one thread, and the three pictures and the intro frames on another, are
// decoded while the window, its GL context and the audio device open. The start-up then takes
// each picture at its own step, in its own order, and hands it to the GPU there, as if it had
// loaded the file at that step. Nothing but the decoding runs off the main thread.
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "shell/atlas_table.h"
#include "shell/game.h"

namespace game {

namespace {

struct AheadPicture {
    std::string path;
    std::promise<Image> made;
    std::future<Image> ready = made.get_future();
    bool taken = false;
};

std::vector<std::unique_ptr<AheadPicture>> ahead;
std::vector<std::thread> decoders;

void decodeall(std::vector<AheadPicture *> list) {
    for (AheadPicture *p : list) p->made.set_value(LoadImage(p->path.c_str()));
}

}  // namespace

void prefetchpictures() {
    endprefetch();
    // Without the atlas the start-up stops at it, saying so: nothing is decoded ahead then, so
    // that no other picture is reported missing before that line.
    if (std::FILE *f = std::fopen("img/imgs.png", "rb")) {
        std::fclose(f);
    } else {
        return;
    }
    std::vector<std::string> rest = {"img/end.png", "img/help.png", "img/controls.png"};
    for (int i = 0; i < kIntroFrameCount; i++) {
        char path[40];
        std::snprintf(path, sizeof path, "img/raylib_logo/%02d.png", i);
        rest.push_back(path);
    }
    std::vector<AheadPicture *> first, second;
    ahead.push_back(std::make_unique<AheadPicture>());
    ahead.back()->path = "img/imgs.png";
    first.push_back(ahead.back().get());
    for (const std::string &path : rest) {
        ahead.push_back(std::make_unique<AheadPicture>());
        ahead.back()->path = path;
        second.push_back(ahead.back().get());
    }
    decoders.emplace_back(decodeall, first);
    decoders.emplace_back(decodeall, second);
}

Texture2D prefetchedtexture(const char *path) {
    for (const std::unique_ptr<AheadPicture> &p : ahead) {
        if (p->taken || p->path != path) continue;
        p->taken = true;
        const Image img = p->ready.get();
        const Texture2D t = LoadTextureFromImage(img);
        UnloadImage(img);
        return t;
    }
    return LoadTexture(path);
}

void endprefetch() {
    for (std::thread &t : decoders) t.join();
    decoders.clear();
    for (const std::unique_ptr<AheadPicture> &p : ahead)
        if (!p->taken) UnloadImage(p->ready.get());
    ahead.clear();
}

}  // namespace game
