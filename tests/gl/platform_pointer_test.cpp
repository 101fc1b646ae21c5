// The pointer in a real window: the display reports a move made by SetMousePosition back as
// motion, sometimes frames later; that late echo must not take the pointer from where it has
// been moved since.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/rl.h"
#include "platform/rltest.h"
#include "tests/gl/gl_helpers.h"

namespace {

TEST(PlatformPointer, TheEchoOfAWarpDoesNotUndoALaterMove) {
    if (!glhelp::haveDisplay()) GTEST_SKIP() << "no display";
    rltest::SetHeadless(false);
    SetTraceLogLevel(LOG_ERROR);
    InitWindow(320, 240, "pointer test");
    ASSERT_TRUE(IsWindowReady());
    for (int i = 0; i < 3; ++i) {
        BeginDrawing();
        EndDrawing();
    }

    SetMousePosition(60, 50);               // warps the display's pointer; its echo comes later
    rltest::SetMousePosition(200.0f, 150.0f);  // and the pointer moves on before that
    for (int i = 0; i < 10; ++i) {
        SDL_Delay(10);
        BeginDrawing();
        EndDrawing();
        const Vector2 p = GetMousePosition();
        EXPECT_EQ(p.x, 200.0f) << "frame " << i;
        EXPECT_EQ(p.y, 150.0f) << "frame " << i;
    }

    // A move of the display's own pointer still counts.
    rltest::SetMousePosition(10.0f, 10.0f);
    SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), 90, 80);
    bool seen = false;
    for (int i = 0; i < 20 && !seen; ++i) {
        SDL_Delay(10);
        BeginDrawing();
        EndDrawing();
        seen = GetMousePosition().x == 90.0f && GetMousePosition().y == 80.0f;
    }
    EXPECT_TRUE(seen);
    CloseWindow();
}

}  // namespace
