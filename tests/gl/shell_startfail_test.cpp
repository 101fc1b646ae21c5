// The real start-up with data files missing or damaged (each reported once, the game runs on)
// and the game program itself started where it cannot run (a line, and a failing exit status).
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/rltest.h"
#include "shell/game.h"

namespace game {
namespace {

namespace fs = std::filesystem;

bool needDisplay() {
    const char *d = std::getenv("DISPLAY");
    if (d && *d) return true;
    const char *req = std::getenv("ROMP_REQUIRE_DISPLAY");
    if (req && std::string(req) == "1") ADD_FAILURE() << "DISPLAY is not set but ROMP_REQUIRE_DISPLAY=1";
    return false;
}

int countOf(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A folder of its own for each test process, removed at the end.
struct TempDir {
    fs::path path;
    explicit TempDir(const std::string &name)
        : path(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::error_code ec;
        fs::remove_all(path, ec);
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// A copy of the game's data folders made of links to the real files, leaving out some.
void linkData(const fs::path &root, const fs::path &to, const std::vector<std::string> &leaveOut) {
    fs::create_directory_symlink(root / "img", to / "img");
    for (const char *folder : {"fx", "music", "shaders"}) {
        fs::create_directories(to / folder);
        for (const fs::directory_entry &e : fs::directory_iterator(root / folder)) {
            const std::string rel = std::string(folder) + "/" + e.path().filename().string();
            bool skip = false;
            for (const std::string &l : leaveOut) skip = skip || l == rel;
            if (!skip) fs::create_symlink(e.path(), to / rel);
        }
    }
}

class ShellStartFailWindow : public ::testing::Test {
protected:
    void TearDown() override {
        if (IsWindowReady()) shutdown();
        if (!home.empty()) fs::current_path(home);
        rltest::ReleaseAllInput();
        options = intro = pause = false;
        currentMusic = 0;
    }
    fs::path home;
};

TEST_F(ShellStartFailWindow, MissingSoundTrackAndBrokenShaderAreReportedOnceAndTheGameRuns) {
    if (!needDisplay()) GTEST_SKIP() << "needs a display (run under Xvfb)";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    home = fs::current_path();
    TempDir dir("romp_missing_data");
    linkData(home, dir.path, {"fx/05.ogg", "music/02.ogg", "shaders/bloom.fs", "shaders/bloom_sml.fs"});
    for (const char *name : {"shaders/bloom.fs", "shaders/bloom_sml.fs"}) {
        FILE *f = std::fopen((dir.path / name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("#version 330\nthis is not a shader\n", f);
        std::fclose(f);
    }
    fs::current_path(dir.path);

    rltest::SetHeadless(false);
    levNumDis = 0;
    bosson = treasureroom = false;
    options = exit = credits = intro = startScreen = endgame = gameover = helpon = charscr = baseon = false;
    ::testing::internal::CaptureStderr();
    const bool started = startup();
    // Loaded again later, as a resolution change reloads the shader: no second report.
    makeshaders();
    const std::string out = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(started) << out;

    const std::string bloom = med ? "shaders/bloom_sml.fs" : "shaders/bloom.fs";
    EXPECT_EQ(countOf(out, "ERROR: AUDIO: [fx/05.ogg] could not be loaded, the sound stays silent"), 1) << out;
    EXPECT_EQ(countOf(out, "ERROR: AUDIO: [music/02.ogg] could not be loaded, the music stream stays silent"), 1)
        << out;
    EXPECT_EQ(countOf(out, "ERROR: SHADER: [" + bloom + "] does not build, the default shader is used"), 1) << out;
    EXPECT_EQ(countOf(out, "\n"), 3) << out;  // one line each, nothing else

    // The game goes on: the default shader draws, the lost sound and track play silence.
    EXPECT_TRUE(IsShaderReady(shader));
    ASSERT_EQ(audfx.size(), 129u);
    EXPECT_EQ(audfx[5].id, 0u);
    EXPECT_NE(audfx[6].id, 0u);
    ASSERT_EQ(music.size(), 7u);
    EXPECT_EQ(music[musicraver].id, 0u);
    for (int i = 0; i < 30; i++) frame();
    playfx(5);
    changemusic(musicraver);
    for (int i = 0; i < 30; i++) frame();
    EXPECT_EQ(currentMusic, musicraver);
    EXPECT_FALSE(WindowShouldClose());
    // The render texture still reaches the screen, through the default shader: the atlas and a
    // white marker drawn into it show upright and unchanged.
    fs::create_directories(home / "out");
    const std::string shot = (home / "out/startfail_default_shader.png").string();
    BeginDrawing();
    ClearBackground(BLACK);
    BeginTextureMode(renderTarget);
    ClearBackground(BLACK);
    DrawTexture(imgs, 0, 0, WHITE);
    DrawRectangle(scrW32 - 200, scrH32 - 100, 200, 100, WHITE);
    EndTextureMode();
    drawrendertarget();
    EXPECT_TRUE(rltest::CaptureScreen(shot.c_str()));
    EndDrawing();
    SDL_Surface *raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface *px = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const Uint8 *marker = static_cast<const Uint8 *>(px->pixels) + (scrH32 - 50) * px->pitch + (scrW32 - 100) * 4;
    EXPECT_EQ(marker[0] + marker[1] + marker[2], 3 * 255);
    SDL_FreeSurface(px);

    // A picture wider than this GPU allows is refused from its header.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    ASSERT_GT(maxSize, 0);
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (unsigned int v : {static_cast<unsigned int>(maxSize) + 1u, 1u})
        for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<unsigned char>(v >> s));
    png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    FILE *f = std::fopen("wide.png", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
    ::testing::internal::CaptureStderr();
    const Texture2D wide = LoadTexture("wide.png");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(wide.id, 0u);
    EXPECT_EQ(said, "ERROR: IMAGE: [wide.png] is " + std::to_string(maxSize + 1) + "x1 pixels, more than the " +
                        std::to_string(maxSize) + " a side the GPU allows\n");

    shutdown();
}

// The game program as a player starts it, where it cannot run: each case prints its line and
// ends with a failing status instead of running unseen or showing a black screen.
TEST(ShellStartFailProgram, ExitStatusAndMessage) {
    if (!needDisplay()) GTEST_SKIP() << "needs a display (run under Xvfb)";
    const fs::path root = fs::current_path();
    TempDir elsewhere("romp_elsewhere");
    struct Case {
        const char *what;
        fs::path cwd;
        std::string env;  // env(1) arguments
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"from another folder", elsewhere.path, "",
         {"ERROR: IMAGE: [img/imgs.png] could not be loaded",
          "Mr Pombert Cellar Romp cannot start: its sprite atlas " + (elsewhere.path / "img/imgs.png").string() +
          " is missing or unreadable. Run the game from the repository root, or with `bash scripts/play`.\n"}},
        {"without a display", root,
         "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='" + elsewhere.path.string() + "'",
         {"ERROR: SYSTEM: no display to open a window on",
          "Mr Pombert Cellar Romp cannot start: the game window could not be opened.\n"}},
        {"with no window to be had", root, "SDL_VIDEODRIVER=dummy",
         {"ERROR: SYSTEM: could not open a window with OpenGL 3.3",
          "Mr Pombert Cellar Romp cannot start: the game window could not be opened.\n"}},
    };
    for (const Case &c : cases) {
        // A start-up that wrongly goes on is cut off rather than left to hang the suite.
        const std::string cmd = "cd '" + c.cwd.string() + "' && LSAN_OPTIONS=\"${LSAN_OPTIONS:-suppressions=" +
                                (root / "scripts/lsan.supp").string() + "}\" env " + c.env + " SDL_AUDIODRIVER=dummy" +
                                " timeout -k 5 60 '" ROMP_GAME_BINARY "' 2>&1; echo \"exit status $?\"";
        FILE *p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
        EXPECT_NE(out.find("exit status 1\n"), std::string::npos) << c.what << ": " << out;
        for (const std::string &line : c.says) EXPECT_EQ(countOf(out, line), 1) << c.what << ": " << out;
        EXPECT_EQ(countOf(out, "\n"), static_cast<int>(c.says.size()) + 1) << c.what << ": " << out;
    }
}

}  // namespace
}  // namespace game
