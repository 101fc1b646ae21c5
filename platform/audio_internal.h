// Hooks between audio.cpp and the rest of the layer. Not for the game.
#pragma once

namespace rlinternal {

// Called once per frame, at the input poll in EndDrawing (and by rltest::PollInputNow).
// A music stream that was not fed by UpdateMusicStream since the previous tick runs dry
// here and falls silent until it is fed again.
void audioFrameTick();

}  // namespace rlinternal
