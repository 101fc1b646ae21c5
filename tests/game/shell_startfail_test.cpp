// Start-ups that cannot go on say so and report failure: no window, or no sprite atlas in
// the folder the game was started from.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/rltest.h"
#include "shell/game.h"

namespace game {
namespace {

namespace fs = std::filesystem;

int countOf(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Runs the test from a fresh folder of its own and goes back afterwards.
class ShellStartFail : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::current_path();
        dir = fs::temp_directory_path() / ("romp_startfail_" + std::to_string(::getpid()));
        fs::create_directories(dir / "img");
        fs::current_path(dir);
    }
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        fs::current_path(home);
        std::error_code ec;
        fs::remove_all(dir, ec);
        SetTraceLogLevel(LOG_NONE);
    }
    fs::path home, dir;
};

TEST_F(ShellStartFail, NoAtlasStopsTheStartUpNamingTheFolder) {
    struct Case {
        const char *what;
        const char *content;  // nullptr: no file at all
    };
    const Case cases[] = {{"missing", nullptr}, {"damaged", "not a picture"}};
    for (const Case &c : cases) {
        if (c.content) {
            FILE *f = std::fopen("img/imgs.png", "wb");
            ASSERT_NE(f, nullptr);
            std::fputs(c.content, f);
            std::fclose(f);
        }
        rltest::SetHeadless(true);
        rltest::SetScreenSize(1280, 720);
        ::testing::internal::CaptureStderr();
        const bool started = startup();
        const std::string out = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(started) << c.what;
        const std::string atlas = (dir / "img" / "imgs.png").string();
        EXPECT_EQ(countOf(out, "Mr Pombert Cellar Romp cannot start: its sprite atlas " + atlas +
                                   " is missing or unreadable. Run the game from the repository root, or with "
                                   "`bash scripts/play`.\n"),
                  1)
            << c.what << ": " << out;
        // It stops at the atlas: nothing else was tried, so nothing else is reported. The
        // layer's own line about the file comes the first time only: a file is reported once.
        EXPECT_EQ(countOf(out, "ERROR: IMAGE: [img/imgs.png] could not be loaded"), c.content ? 0 : 1) << out;
        EXPECT_EQ(countOf(out, "\n"), c.content ? 1 : 2) << c.what << ": " << out;
        EXPECT_TRUE(audfx.empty());
        shutdown();
    }
}

TEST_F(ShellStartFail, NoWindowStopsTheStartUp) {
    const char *display = std::getenv("DISPLAY");
    const std::string keep = display ? display : "";
    const char *runDir = std::getenv("XDG_RUNTIME_DIR");
    const std::string keepRun = runDir ? runDir : "";
    // as a login without a display has it: no DISPLAY, no Wayland socket in the session's folder
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    rltest::SetHeadless(false);
    ::testing::internal::CaptureStderr();
    const bool started = startup();
    const std::string out = ::testing::internal::GetCapturedStderr();
    if (display) setenv("DISPLAY", keep.c_str(), 1);
    if (runDir) setenv("XDG_RUNTIME_DIR", keepRun.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(started);
    EXPECT_FALSE(IsWindowReady());
    EXPECT_EQ(countOf(out, "ERROR: SYSTEM: no display to open a window on"), 1) << out;
    EXPECT_EQ(countOf(out, "Mr Pombert Cellar Romp cannot start: the game window could not be opened.\n"), 1) << out;
    EXPECT_EQ(countOf(out, "\n"), 2) << out;
    shutdown();  // as main does on the way out: harmless without a window
}

}  // namespace
}  // namespace game
