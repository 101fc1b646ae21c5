// Pictures decoded ahead of their turn in the start-up. Decoding a picture needs no window, so
// the sprite atlas, then the three pictures and the intro frames, are decoded on a thread of
// their own while the audio device opens, the window goes fullscreen and the render texture is
// made (and, for the rest, while the atlas goes to the GPU). The start-up then takes each
// picture at its own step, in its own order, and hands it to the GPU there, as if it had loaded
// the file at that step.
// Nothing but the decoding runs off the main thread.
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
std::thread decoder;

// The atlas first: without it the start-up stops there, saying so, so the rest is not even
// tried (and no other picture is reported missing before that line).
void decodeall() {
    bool atlas = true;
    for (std::size_t i = 0; i < ahead.size(); i++) {
        Image img{nullptr, 0, 0, 0, 0};
        if (atlas) img = LoadImage(ahead[i]->path.c_str());
        if (i == 0) atlas = IsImageReady(img);
        ahead[i]->made.set_value(img);
    }
}

}  // namespace

void prefetchpictures() {
    endprefetch();
    std::vector<std::string> paths = {"img/imgs.png", "img/end.png", "img/help.png", "img/controls.png"};
    for (int i = 0; i < kIntroFrameCount; i++) {
        char path[40];
        std::snprintf(path, sizeof path, "img/raylib_logo/%02d.png", i);
        paths.push_back(path);
    }
    for (const std::string &path : paths) {
        ahead.push_back(std::make_unique<AheadPicture>());
        ahead.back()->path = path;
    }
    decoder = std::thread(decodeall);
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
    if (decoder.joinable()) decoder.join();
    for (const std::unique_ptr<AheadPicture> &p : ahead)
        if (!p->taken) UnloadImage(p->ready.get());
    ahead.clear();
}

}  // namespace game
