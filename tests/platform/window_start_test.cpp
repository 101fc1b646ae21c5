// A window that cannot be shown is not opened: without a display SDL falls back to video
// drivers that show nothing, and InitWindow refuses them unless they were asked for by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

// Sets or clears environment variables for one test and puts them back after it.
class EnvGuard {
public:
    void set(const char *name, const char *value) {
        remember(name);
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvGuard() {
        for (auto &[name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    void remember(const char *name) {
        for (auto &s : saved_)
            if (s.first == name) return;
        const char *v = std::getenv(name);
        saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The session folder of a login without a display: empty, removed at exit.
const std::filesystem::path &runDir() {
    static const std::filesystem::path *dir = [] {
        auto *d = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            ("romp_run_" + std::to_string(::getpid())));
        std::filesystem::create_directories(*d);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(runDir(), ec);
        });
        return d;
    }();
    return *dir;
}

// As a login without a display has it: no DISPLAY, no Wayland socket in the session's folder.
void noDisplay(EnvGuard &env) {
    const std::filesystem::path &run = runDir();
    env.set("XDG_RUNTIME_DIR", run.c_str());
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
}

class WindowStart : public ::testing::Test {
protected:
    void SetUp() override {
        rltest::SetHeadless(false);
        SetTraceLogLevel(LOG_ERROR);
        env.set("SDL_AUDIODRIVER", "dummy");
    }
    void TearDown() override {
        CloseWindow();
        SetTraceLogLevel(LOG_NONE);
    }
    // Output of one InitWindow attempt.
    std::string tryOpen() {
        ::testing::internal::CaptureStderr();
        InitWindow(320, 200, "t");
        return ::testing::internal::GetCapturedStderr();
    }
    EnvGuard env;
};

int lines(const std::string &s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

TEST_F(WindowStart, NoDisplayIsRefusedWithOneLine) {
    noDisplay(env);
    env.set("SDL_VIDEODRIVER", nullptr);
    const std::string out = tryOpen();
    EXPECT_FALSE(IsWindowReady());
    EXPECT_TRUE(WindowShouldClose());  // a loop over it would end at once
    EXPECT_EQ(lines(out), 1) << out;
    EXPECT_EQ(out.rfind("ERROR: SYSTEM: no display to open a window on", 0), 0u) << out;
}

TEST_F(WindowStart, AWindowThatCannotBeCreatedFailsWithOneLine) {
    // Asked for by name, the dummy driver is let through, and has no OpenGL to give.
    env.set("SDL_VIDEODRIVER", "dummy");
    const std::string out = tryOpen();
    EXPECT_FALSE(IsWindowReady());
    EXPECT_EQ(lines(out), 1) << out;
    EXPECT_EQ(out.rfind("ERROR: SYSTEM: could not open a window with OpenGL 3.3 (video driver 'dummy')", 0), 0u)
        << out;
}

TEST_F(WindowStart, AnInvisibleDriverAskedForByNameIsNotRefused) {
    noDisplay(env);
    env.set("SDL_VIDEODRIVER", "offscreen");
    const std::string out = tryOpen();
    // Whether this machine can make a GL context without a display is its own business;
    // the refusal must not be what stops it.
    EXPECT_EQ(out.find("no display"), std::string::npos) << out;
}

}  // namespace
