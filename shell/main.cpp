// Start-up, the frame loop and shutdown.
#include "shell/game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace game {

namespace {

// The one line a start-up that cannot go on leaves for whoever started the game.
void cannotstart(const std::string &why) {
    std::fprintf(stderr, "Mr Pombert Cellar Romp cannot start: %s\n", why.c_str());
    std::fflush(stderr);
}

}  // namespace

// Empty; main still calls it before startup.
void init() {}

// Clears all four size flags, so exactly one is set after any call, then picks it from the screen
// height together with cam2's zoom. For example, 1080 is below 1440 and at least 1051, so it gets
// lrg and zoom 2.5, while 1000 also gets lrg but zoom 2.0. It reads cnt and optionsRec, so both
// must be set before it runs. camBase then gets (1080 - 720) / 720 + 1 = 1.5 on that screen, and
// 1.0 at 720.
void setsizeclass() {
    xxl = xl = lrg = med = false;
    if (scrH >= 2160) {
        xxl = true;
        cam2.zoom = 4.0f;
    } else if (scrH >= 1440) {
        xl = true;
        cam2.zoom = 3.0f;
    } else if (scrH >= 1051) {
        lrg = true;
        cam2.zoom = 2.5f;
    } else if (scrH >= 900) {
        lrg = true;
        cam2.zoom = 2.0f;
    } else if (scrH >= 720) {
        med = true;
        cam2.zoom = 1.75f;
    } else {
        med = true;
        cam2.zoom = 1.0f;
    }

    // Four cameras are rebuilt, centred on the screen with cnt as target. camMap is never rebuilt
    // here; only its zoom changes.
    Vector2 mid{scrWF32 * 0.5f, scrHF32 * 0.5f};
    camStrucs = Camera2D{mid, cnt, 0.0f, 1.0f};
    camInven = Camera2D{mid, cnt, 0.0f, 1.0f};
    camEnd = Camera2D{mid, cnt, 0.0f, 1.0f};
    camBoss = Camera2D{mid, cnt, 0.0f, 3.0f};
    // Screens in the med class take the last branch.
    if (lrg) {
        camStrucs.zoom = 1.0f;
        camStrucs.offset.y = scrHF32 * 0.5f;
        camInven.zoom = 1.0f;
        camInven.offset.y = optionsRec.height / 4.05f;
        camMap.zoom = 0.1f;
        camEnd.zoom = 1.0f;
    } else if (xl) {
        camStrucs.zoom = 1.5f;
        camStrucs.offset.y = scrHF32 / 1.35f;
        camInven.zoom = 1.5f;
        camInven.offset.y = scrHF32 / 1.35f;
        camMap.zoom = 0.15f;
        camEnd.zoom = 1.5f;
    } else if (xxl) {
        camStrucs.zoom = 2.25f;
        camStrucs.offset.y = scrHF32 / 0.89f;
        camInven.zoom = 2.25f;
        camInven.offset.y = scrHF32 / 0.89f;
        camMap.zoom = 0.2f;
        camEnd.zoom = 2.5f;
    } else {
        camStrucs.zoom = 0.75f;
        camStrucs.offset.y = scrHF32 / 2.7f;
        camInven.zoom = 0.8f;
        camInven.offset.y = optionsRec.height / 5.0f;
        camMap.zoom = 0.1f;
        camEnd.zoom = 0.75f;
    }

    // The camp is 720 pixels high: one more zoom step for every further 720 pixels of screen.
    // Lower screens follow the same line, so the whole camp stays in view.
    camBase = Camera2D{mid, cnt, 0.0f, (scrHF32 - 720.0f) / 720.0f + 1.0f};
}

bool startup() {
    SetConfigFlags(FLAG_VSYNC_HINT | FLAG_MSAA_4X_HINT);
    SetTraceLogLevel(LOG_ERROR);
    InitWindow(0, 0, "Mr Pombert Cellar Romp");
    // Returns before the prefetch starts, so no decoder thread is left running on this path.
    if (!IsWindowReady()) {
        cannotstart("the game window could not be opened.");
        return false;
    }
    // Once there is a window to show them in: without one, no picture is read.
    prefetchpictures();
    InitAudioDevice();
    ToggleFullscreen();

    // The size is read only after the fullscreen toggle, so the size class and the cameras follow
    // the window as it is then.
    scrW = GetScreenWidth();
    scrH = GetScreenHeight();
    scrW32 = static_cast<std::int32_t>(scrW);
    scrH32 = static_cast<std::int32_t>(scrH);
    scrWF32 = static_cast<float>(scrW);
    scrHF32 = static_cast<float>(scrH);
    cnt = Vector2{scrWF32 * 0.5f, scrHF32 * 0.5f};

    // A column 2 * b10 wide centred on the screen, twice the screen height tall. setsizeclass
    // reads its height for camInven.
    optionsRec = Rectangle{cnt.x - b10, 0, 2 * b10, 2 * scrHF32};
    setsizeclass();

    // endprefetch runs whether or not loading worked, so the decoder is joined and any picture not
    // taken is freed before either return.
    const bool loaded = initialWindow();
    endprefetch();
    if (!loaded) return false;
    SetTargetFPS(fps);
    return true;
}

bool initialWindow() {
    SetExitKey(KEY_NULL);  // Escape is the options key
    renderTarget = LoadRenderTexture(scrW32, scrH32);
    imgs = prefetchedtexture("img/imgs.png");
    if (!IsTextureReady(imgs)) {
        // Without the atlas nothing can be drawn: most likely the game was started from another
        // folder than the one holding its data.
        std::error_code ec;
        // The error_code overload does not throw. On failure the message falls back to the
        // relative path.
        const std::filesystem::path here = std::filesystem::current_path(ec);
        const std::string atlas = ec ? std::string("img/imgs.png") : (here / "img" / "imgs.png").string();
        cannotstart("its sprite atlas " + atlas +
                    " is missing or unreadable. Run the game from the repository root, or with `bash scripts/play`.");
        return false;
    }
    endimg = prefetchedtexture("img/end.png");
    helpimg = prefetchedtexture("img/help.png");
    controlsimg = prefetchedtexture("img/controls.png");
    makeshaders();
    makeimgs();
    cams();
    SetMousePosition(static_cast<int>(cnt.x + b2), static_cast<int>(cnt.y));
    // introAnim is set only when anm has an entry 204; otherwise it keeps its earlier value.
    if (anm.size() > 204) introAnim = anm[204].rec;
    makeinitial();
    makesound();

    makeweaponsINTIIAL();
    makeitemsINITAL();
    makeenemiesINITIAL();
    makeplayer();
    makebase();
    makelevel();
    makePotionList();
    makeScrollList();
    readsaves();

    // A gamepad present at start counts as in use, so inp can later react to losing it.
    if (IsGamepadAvailable(0)) controllerINITIAL = true;

    applyvolume();
    // Music starts only when currentMusic indexes a loaded stream.
    if (currentMusic >= 0 && currentMusic < static_cast<std::int64_t>(music.size())) PlayMusicStream(music[currentMusic]);
    musicon = true;

    // rInt's upper bound is exclusive, so this draws an index from 0 to size - 1.
    exitmsg = exitTxt[rInt(0, static_cast<std::int64_t>(exitTxt.size()))];

    scanlines = true;
    pixels = true;
    // Screens in the med class run without scanlines and pixels.
    if (med) {
        scanlines = false;
        pixels = false;
    }

    pause = true;
    intro = true;
    return true;
}

void drawrendertarget() {
    // The render texture is stored upside down: a negative source height turns it upright.
    BeginShaderMode(shader);
    DrawTextureRec(renderTarget.texture,
                   Rectangle{0, 0, static_cast<float>(renderTarget.texture.width),
                             -static_cast<float>(renderTarget.texture.height)},
                   Vector2{0, 0}, WHITE);
    EndShaderMode();
}

// Draws in order: the world under cam2, then the screen-space layer, both into the render target;
// then that target through the shader; then drawnoRender straight onto the screen, unshaded. up()
// updates state last, still before EndDrawing.
void framedraw() {
    // delta is taken first, so drawing and up() share one frame time.
    delta = GetFrameTime();
    frames += 1;

    BeginDrawing();
    ClearBackground(BLACK);

    BeginTextureMode(renderTarget);
    ClearBackground(BLACK);
    BeginMode2D(cam2);
    drawcam();
    EndMode2D();
    drawnocam();
    EndTextureMode();

    drawrendertarget();

    drawnoRender();
    up();
}

// EndDrawing presents the frame only after up() has run.
void frame() {
    framedraw();
    EndDrawing();
}

// Escape never ends the loop, because SetExitKey(KEY_NULL) is set during start-up.
void runloop() {
    while (!WindowShouldClose() && !quitrequested) frame();
}

// Each fixed handle is reset after it is unloaded and each list is cleared, so none of them still
// names a freed resource.
void unload() {
    UnloadShader(shader);
    UnloadRenderTexture(renderTarget);
    renderTarget = RenderTexture2D{};
    for (Texture2D *t : {&imgs, &controlsimg, &endimg, &helpimg, &bossATK, &bossIDL, &bossWALKL, &bossWALKR}) {
        UnloadTexture(*t);
        *t = Texture2D{};
    }
    for (std::size_t i = 0; i < raylibAnim.size(); i++) UnloadTexture(raylibAnim[i]);
    raylibAnim.clear();
    for (std::size_t i = 0; i < audfx.size(); i++) UnloadSound(audfx[i]);
    audfx.clear();
    for (std::size_t i = 0; i < music.size(); i++) UnloadMusicStream(music[i]);
    music.clear();
}

// Also runs after a failed start-up. Resources go first, then the audio device, then the window.
void shutdown() {
    unload();
    CloseAudioDevice();
    CloseWindow();
}

int main() {
    init();
    if (!startup()) {
        shutdown();
        return EXIT_FAILURE;
    }
    runloop();
    shutdown();
    return 0;
}

}  // namespace game
