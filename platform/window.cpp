// Window, system, timing and the headless mode.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

// Built with AddressSanitizer: gcc says so with a macro, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define RL_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RL_LEAK_CHECKED 1
#endif
#endif

#ifdef RL_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/gfx_internal.h"
#include "platform/internal.h"
#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

struct WindowState {
    // configuration, kept across InitWindow/CloseWindow
    unsigned int configFlags = 0;
    int logLevel = LOG_INFO;
    bool headless = false;
    int headlessMonitorW = 1920;
    int headlessMonitorH = 1080;
    float fixedFrameTime = 1.0f / 60.0f;
    bool fixedFrameTimeInWindow = false;

    // per window
    bool ready = false;
    SDL_Window *window = nullptr;
    SDL_GLContext gl = nullptr;
    Uint32 sdlFlags = 0;
    int screenW = 0;
    int screenH = 0;
    int windowedW = 0;  // logical size before borderless windowed mode
    int windowedH = 0;
    int windowedX = 0;
    int windowedY = 0;
    bool fullscreen = false;
    bool borderless = false;
    bool msaa = false;
    bool vsync = false;
    bool cursorHidden = false;
    bool closeRequested = false;
    int exitKey = KEY_ESCAPE;

    // timing
    double targetFrame = 0.0;  // seconds; 0 = unlimited
    Uint64 start = 0;
    Uint64 frameStart = 0;
    float frameTime = 0.0f;
};

WindowState W;

double secondsSince(Uint64 t0) {
    return static_cast<double>(SDL_GetPerformanceCounter() - t0) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool desktopSize(int display, int &w, int &h) {
    if (W.headless) {
        w = W.headlessMonitorW;
        h = W.headlessMonitorH;
        return display == 0;
    }
    SDL_DisplayMode mode;
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) return false;
    w = mode.w;
    h = mode.h;
    return true;
}

int currentDisplay() {
    if (W.headless || !W.window) return 0;
    int d = SDL_GetWindowDisplayIndex(W.window);
    return d < 0 ? 0 : d;
}

void setGlAttributes(bool msaa) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa ? 4 : 0);
}

#ifdef RL_LEAK_CHECKED
// Under the leak checker, keep every library loaded so far (the GL driver among them) in
// memory for good: the driver's own allocations then stay attributable to it when the leak
// report runs at exit, instead of pointing into an unloaded module.
void pinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) -> int {
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void pinLoadedLibraries() {}
#endif

const char *levelName(int level) {
    static const char *const names[] = {"", "TRACE", "DEBUG", "INFO", "WARNING", "ERROR", "FATAL", ""};
    return names[level < 0 || level > 7 ? 0 : level];
}

void vtrace(int level, const char *fmt, va_list ap) {
    if (!fmt || level < W.logLevel || W.logLevel >= LOG_NONE) return;
    std::fprintf(stderr, "%s: ", levelName(level));
    std::vfprintf(stderr, fmt, ap);
    std::fputc('\n', stderr);
}

// Files already reported as failing to load, so that each is reported once per process.
// Pictures may be decoded on other threads, hence the lock.
std::set<std::string> reportedFiles;
std::mutex reportedFilesLock;

// The video drivers SDL falls back to when it finds no display: they open "windows" that
// nobody can see, and a game would run in them unseen until killed.
bool showsNothing(const char *driver) {
    return driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

// SDL_VIDEODRIVER (environment or hint) names this driver: whoever started us asked for it.
bool driverRequested(const char *driver) {
    const char *hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!hint || !driver) return false;
    const std::string list = hint;
    size_t from = 0;
    while (from <= list.size()) {
        size_t comma = list.find(',', from);
        if (comma == std::string::npos) comma = list.size();
        if (SDL_strcasecmp(list.substr(from, comma - from).c_str(), driver) == 0) return true;
        from = comma + 1;
    }
    return false;
}

// A renderer that runs on the CPU pays for a multisampled window with a resolve of the whole
// screen every frame, more than the rest of the frame together. Nothing the game draws to the
// window needs it much (the picture arrives as one screen-sized quad), so there the hint is
// declined; a real GPU keeps it.
bool softwareRenderer() {
    using GetString = const unsigned char *(*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const unsigned char *r = getString(0x1F01);  // GL_RENDERER
    if (!r) return false;
    const std::string name(reinterpret_cast<const char *>(r));
    for (const char *soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

// One window with its GL context, multisampled or not; false (and nothing left open) on failure.
bool openWindowAndContext(const char *title, int w, int h, Uint32 flags, bool msaa) {
    setGlAttributes(msaa);
    W.window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!W.window) return false;
    W.gl = SDL_GL_CreateContext(W.window);
    if (W.gl) {
        W.msaa = msaa;
        return true;
    }
    SDL_DestroyWindow(W.window);
    W.window = nullptr;
    return false;
}

void closeWindowAndContext() {
    SDL_GL_DeleteContext(W.gl);
    SDL_DestroyWindow(W.window);
    W.gl = nullptr;
    W.window = nullptr;
}

// Creates the window and its GL context. The plain context comes first: it tells what renders.
// When the MSAA hint is set and a GPU renders, the window is made again multisampled (the
// visual is fixed when a window is made); if that fails the plain one is made again. A software
// renderer keeps the plain window, so it pays for one window and one context, not two.
bool createWindowAndContext(const char *title, int w, int h) {
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (W.configFlags & FLAG_WINDOW_HIDDEN) flags |= SDL_WINDOW_HIDDEN;
    if (W.configFlags & FLAG_WINDOW_RESIZABLE) flags |= SDL_WINDOW_RESIZABLE;
    const bool wantMsaa = (W.configFlags & FLAG_MSAA_4X_HINT) != 0;
    if (!openWindowAndContext(title, w, h, flags, false)) {
        // A display that offers multisampled visuals only.
        if (!wantMsaa || !openWindowAndContext(title, w, h, flags, true)) return false;
        pinLoadedLibraries();
        return true;
    }
    if (wantMsaa && !softwareRenderer()) {
        closeWindowAndContext();
        if (!openWindowAndContext(title, w, h, flags, true) && !openWindowAndContext(title, w, h, flags, false))
            return false;
    }
    pinLoadedLibraries();
    return true;
}

void applyFullscreen(bool on) {
    W.fullscreen = on;
    if (W.headless || !W.window) return;
    if (on) {
        SDL_SetWindowFullscreen(W.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(W.window, 0);
        SDL_SetWindowSize(W.window, W.screenW, W.screenH);
    }
    rlinternal::gfxScreenResized();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Hooks for the rest of the layer
// ---------------------------------------------------------------------------------------------
namespace rlinternal {

bool headless() { return W.headless; }
SDL_Window *window() { return W.window; }
bool windowReady() { return W.ready; }
int screenWidth() { return W.screenW; }
int screenHeight() { return W.screenH; }

void drawableSize(int &w, int &h) {
    if (W.headless || !W.window) {
        w = W.screenW;
        h = W.screenH;
        return;
    }
    SDL_GL_GetDrawableSize(W.window, &w, &h);
}

Viewport screenViewport() {
    int dw = 0, dh = 0;
    drawableSize(dw, dh);
    if (W.screenW <= 0 || W.screenH <= 0 || dw <= 0 || dh <= 0) return {0, 0, dw, dh};
    if (dw == W.screenW && dh == W.screenH) return {0, 0, dw, dh};
    // Keep the logical aspect: scale to fit and centre.
    const double s = std::min(static_cast<double>(dw) / W.screenW, static_cast<double>(dh) / W.screenH);
    const int vw = static_cast<int>(std::lround(W.screenW * s));
    const int vh = static_cast<int>(std::lround(W.screenH * s));
    return {(dw - vw) / 2, (dh - vh) / 2, vw, vh};
}

void windowToScreen(float &x, float &y) {
    if (W.headless || !W.window) return;
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(W.window, &ww, &wh);
    SDL_GL_GetDrawableSize(W.window, &dw, &dh);
    if (ww <= 0 || wh <= 0) return;
    const Viewport vp = screenViewport();
    if (vp.w <= 0 || vp.h <= 0) return;
    // window points -> drawable pixels -> logical pixels
    const float px = x * static_cast<float>(dw) / ww;
    const float py = y * static_cast<float>(dh) / wh;
    x = (px - vp.x) * static_cast<float>(W.screenW) / vp.w;
    y = (py - vp.y) * static_cast<float>(W.screenH) / vp.h;
}

void screenToWindow(float &x, float &y) {
    if (W.headless || !W.window) return;
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(W.window, &ww, &wh);
    SDL_GL_GetDrawableSize(W.window, &dw, &dh);
    const Viewport vp = screenViewport();
    if (dw <= 0 || dh <= 0 || W.screenW <= 0 || W.screenH <= 0) return;
    const float px = vp.x + x * static_cast<float>(vp.w) / W.screenW;
    const float py = vp.y + y * static_cast<float>(vp.h) / W.screenH;
    x = px * static_cast<float>(ww) / dw;
    y = py * static_cast<float>(wh) / dh;
}

namespace {

// A mouse event's position, from window pixels to the logical screen pixel it falls in.
void mouseToScreen(Sint32 &px, Sint32 &py) {
    float x = static_cast<float>(px), y = static_cast<float>(py);
    windowToScreen(x, y);
    px = static_cast<Sint32>(std::floor(x));
    py = static_cast<Sint32>(std::floor(y));
}

}  // namespace

void tracef(int level, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vtrace(level, fmt, ap);
    va_end(ap);
}

void loadFailed(const char *kind, const char *path, const char *fmt, ...) {
    if (LOG_ERROR < W.logLevel || W.logLevel >= LOG_NONE) return;
    const std::string name = path ? path : "";
    const std::lock_guard<std::mutex> hold(reportedFilesLock);
    if (!reportedFiles.insert(name).second) return;
    char text[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    // Library and driver messages may span lines; the report stays on one.
    for (char *c = text; *c; ++c)
        if (*c == '\n' || *c == '\r') *c = ' ';
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
    std::fprintf(stderr, "%s: %s: [%s] %s\n", levelName(LOG_ERROR), kind, name.c_str(), text);
}

void startImageCodecs() {
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG); });
}

void frameEnd() {
    if (!W.ready) return;
    if (W.headless) {
        W.frameTime = W.fixedFrameTime;
        rlinternal::inputLatch();
        if (W.exitKey != KEY_NULL && IsKeyPressed(W.exitKey)) W.closeRequested = true;
        return;
    }
    SDL_GL_SwapWindow(W.window);

    // Frame pacing: a frame lasts at least 1/target seconds, on top of vsync.
    if (W.targetFrame > 0.0) {
        double elapsed = secondsSince(W.frameStart);
        const double remaining = W.targetFrame - elapsed;
        if (remaining > 0.002) SDL_Delay(static_cast<Uint32>((remaining - 0.0015) * 1000.0));
        while (secondsSince(W.frameStart) < W.targetFrame) {
        }
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    W.frameTime = static_cast<float>(static_cast<double>(now - W.frameStart) /
                                     static_cast<double>(SDL_GetPerformanceFrequency()));
    W.frameStart = now;

    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT:
            W.closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) W.closeRequested = true;
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !W.fullscreen && !W.borderless &&
                (W.configFlags & FLAG_WINDOW_RESIZABLE)) {
                W.screenW = ev.window.data1;
                W.screenH = ev.window.data2;
                gfxScreenResized();
            }
            break;
        case SDL_MOUSEMOTION:
            mouseToScreen(ev.motion.x, ev.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouseToScreen(ev.button.x, ev.button.y);
            break;
        default:
            break;
        }
        rlinternal::inputHandleEvent(ev);
    }
    rlinternal::inputLatch();
    if (W.exitKey != KEY_NULL && IsKeyPressed(W.exitKey)) W.closeRequested = true;
}

}  // namespace rlinternal

// ---------------------------------------------------------------------------------------------
// Test controls
// ---------------------------------------------------------------------------------------------
namespace rltest {

void SetHeadless(bool on) {
    if (!W.ready) W.headless = on;
}
bool IsHeadless() { return W.headless; }

void SetScreenSize(int width, int height) {
    W.headlessMonitorW = width;
    W.headlessMonitorH = height;
    if (W.ready && W.headless) {
        W.screenW = width;
        W.screenH = height;
    }
}

void SetFixedFrameTime(float seconds) { W.fixedFrameTime = seconds; }
void SetFixedFrameTimeInWindow(bool on) { W.fixedFrameTimeInWindow = on; }
void RequestClose() { W.closeRequested = true; }

}  // namespace rltest

// ---------------------------------------------------------------------------------------------
// Window and system
// ---------------------------------------------------------------------------------------------
void SetConfigFlags(unsigned int flags) { W.configFlags = flags; }
void SetTraceLogLevel(int logLevel) { W.logLevel = logLevel; }

void TraceLog(int logLevel, const char *text, ...) {
    va_list ap;
    va_start(ap, text);
    vtrace(logLevel, text, ap);
    va_end(ap);
}

void InitWindow(int width, int height, const char *title) {
    if (W.ready) return;
    W.closeRequested = false;
    W.cursorHidden = false;
    W.fullscreen = false;
    W.borderless = false;
    W.exitKey = KEY_ESCAPE;
    W.frameTime = 0.0f;

    W.sdlFlags = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | (W.headless ? 0u : SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(W.sdlFlags) != 0) {
        // A machine without game controllers still gets its window.
        rlinternal::tracef(LOG_WARNING, "SYSTEM: SDL init failed: %s", SDL_GetError());
        W.sdlFlags &= ~static_cast<Uint32>(SDL_INIT_GAMECONTROLLER);
        if (SDL_InitSubSystem(W.sdlFlags) != 0) {
            rlinternal::tracef(LOG_ERROR, "SYSTEM: no display to open a window on (is DISPLAY set?): %s",
                               SDL_GetError());
            W.sdlFlags = 0;
            return;
        }
    }
    if (!W.headless) {
        const char *driver = SDL_GetCurrentVideoDriver();
        if (showsNothing(driver) && !driverRequested(driver)) {
            rlinternal::tracef(LOG_ERROR,
                               "SYSTEM: no display to open a window on (DISPLAY is unset or unreachable, so "
                               "SDL fell back to its invisible '%s' video driver); run from a desktop session, "
                               "or set SDL_VIDEODRIVER=%s to run unseen on purpose",
                               driver, driver);
            SDL_QuitSubSystem(W.sdlFlags);
            W.sdlFlags = 0;
            return;
        }
    }
    rlinternal::startImageCodecs();

    int mw = 0, mh = 0;
    if (!desktopSize(0, mw, mh)) {
        mw = 1280;
        mh = 720;
    }
    W.screenW = width > 0 ? width : mw;
    W.screenH = height > 0 ? height : mh;

    if (!W.headless) {
        if (!createWindowAndContext(title, W.screenW, W.screenH)) {
            rlinternal::tracef(LOG_ERROR, "SYSTEM: could not open a window with OpenGL 3.3 (video driver '%s'): %s",
                               SDL_GetCurrentVideoDriver(), SDL_GetError());
            SDL_QuitSubSystem(W.sdlFlags);
            W.sdlFlags = 0;
            return;
        }
        SDL_GL_MakeCurrent(W.window, W.gl);
        W.vsync = (W.configFlags & FLAG_VSYNC_HINT) != 0;
        SDL_GL_SetSwapInterval(W.vsync ? 1 : 0);
        if (!rlinternal::gfxInit()) {
            rlinternal::tracef(LOG_ERROR, "SYSTEM: OpenGL 3.3 renderer could not start");
            SDL_GL_DeleteContext(W.gl);
            SDL_DestroyWindow(W.window);
            W.gl = nullptr;
            W.window = nullptr;
            SDL_QuitSubSystem(W.sdlFlags);
            W.sdlFlags = 0;
            return;
        }
    }
    if (W.configFlags & FLAG_FULLSCREEN_MODE) applyFullscreen(true);
    W.ready = true;
    W.start = SDL_GetPerformanceCounter();
    W.frameStart = W.start;
    rlinternal::inputInit();
}

bool IsWindowReady(void) { return W.ready; }

void CloseWindow(void) {
    if (!W.ready) return;
    rlinternal::inputShutdown();
    rlinternal::audioShutdown();
    if (!W.headless) {
        rlinternal::gfxShutdown();
        if (W.cursorHidden) SDL_ShowCursor(SDL_ENABLE);
        SDL_GL_DeleteContext(W.gl);
        SDL_DestroyWindow(W.window);
    }
    W.gl = nullptr;
    W.window = nullptr;
    W.ready = false;
    W.cursorHidden = false;
    if (W.sdlFlags) SDL_QuitSubSystem(W.sdlFlags);
    W.sdlFlags = 0;
}

bool WindowShouldClose(void) { return W.ready ? W.closeRequested : true; }

void ToggleFullscreen(void) {
    if (!W.ready) return;
    if (W.borderless) ToggleBorderlessWindowed();
    applyFullscreen(!W.fullscreen);
}

void ToggleBorderlessWindowed(void) {
    if (!W.ready) return;
    if (W.fullscreen) applyFullscreen(false);
    if (!W.borderless) {
        W.windowedW = W.screenW;
        W.windowedH = W.screenH;
        int mw = W.screenW, mh = W.screenH;
        desktopSize(currentDisplay(), mw, mh);
        if (W.window) {
            SDL_GetWindowPosition(W.window, &W.windowedX, &W.windowedY);
            SDL_Rect bounds{0, 0, mw, mh};
            SDL_GetDisplayBounds(currentDisplay(), &bounds);
            SDL_SetWindowBordered(W.window, SDL_FALSE);
            SDL_SetWindowSize(W.window, mw, mh);
            SDL_SetWindowPosition(W.window, bounds.x, bounds.y);
        }
        W.screenW = mw;
        W.screenH = mh;
        W.borderless = true;
    } else {
        W.screenW = W.windowedW;
        W.screenH = W.windowedH;
        if (W.window) {
            SDL_SetWindowBordered(W.window, SDL_TRUE);
            SDL_SetWindowSize(W.window, W.screenW, W.screenH);
            SDL_SetWindowPosition(W.window, W.windowedX, W.windowedY);
        }
        W.borderless = false;
    }
    rlinternal::gfxScreenResized();
}

bool IsWindowFullscreen(void) { return W.fullscreen; }

bool IsWindowState(unsigned int flag) {
    bool any = false;
    if (flag & FLAG_FULLSCREEN_MODE) any = any || W.fullscreen;
    if (flag & FLAG_BORDERLESS_WINDOWED_MODE) any = any || W.borderless;
    if (flag & FLAG_VSYNC_HINT) any = any || W.vsync;
    if (flag & FLAG_MSAA_4X_HINT) any = any || W.msaa;
    if (flag & FLAG_WINDOW_RESIZABLE) any = any || (W.configFlags & FLAG_WINDOW_RESIZABLE);
    if (flag & FLAG_WINDOW_HIDDEN) any = any || (W.window && (SDL_GetWindowFlags(W.window) & SDL_WINDOW_HIDDEN));
    return any;
}

void SetWindowSize(int width, int height) {
    if (!W.ready || width <= 0 || height <= 0) return;
    W.screenW = width;
    W.screenH = height;
    // While fullscreen the window keeps covering the desktop; the logical size is scaled into it.
    if (W.window && !W.fullscreen) SDL_SetWindowSize(W.window, width, height);
    rlinternal::gfxScreenResized();
}

void SetWindowPosition(int x, int y) {
    if (W.window && !W.fullscreen) SDL_SetWindowPosition(W.window, x, y);
}

int GetScreenWidth(void) { return W.screenW; }
int GetScreenHeight(void) { return W.screenH; }
int GetCurrentMonitor(void) { return currentDisplay(); }

int GetMonitorWidth(int monitor) {
    int w = 0, h = 0;
    return desktopSize(monitor, w, h) ? w : 0;
}

int GetMonitorHeight(int monitor) {
    int w = 0, h = 0;
    return desktopSize(monitor, w, h) ? h : 0;
}

void SetExitKey(int key) { W.exitKey = key; }

void SetTargetFPS(int fps) { W.targetFrame = fps > 0 ? 1.0 / fps : 0.0; }

float GetFrameTime(void) { return W.headless || W.fixedFrameTimeInWindow ? W.fixedFrameTime : W.frameTime; }

double GetTime(void) {
    if (!W.ready) return 0.0;
    return secondsSince(W.start);
}

int GetFPS(void) {
    const float ft = GetFrameTime();
    return ft > 0.0f ? static_cast<int>(std::lround(1.0f / ft)) : 0;
}

void ShowCursor(void) {
    if (!W.cursorHidden) return;
    W.cursorHidden = false;
    if (W.window) SDL_ShowCursor(SDL_ENABLE);
}

void HideCursor(void) {
    if (W.cursorHidden) return;
    W.cursorHidden = true;
    if (W.window) SDL_ShowCursor(SDL_DISABLE);
}
