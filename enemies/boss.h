// The boss fight's shared rules and the behaviour block of each boss kind.
#pragma once

#include "shell/records.h"

namespace game {

// What a boss step did: moved, ran into the hero's body, or was stopped by a wall.
enum class BossStep : std::uint8_t { moved, bump, blocked };

// Moves `boss` by (dx, dy) unless its crec would overlap the hero's or touch a wall tile; when it
// moves, rec, crec and carec move, cnt follows rec, and enemy 0 takes rec, crec and cnt.
BossStep bossstep(float dx, float dy);
// The step towards the hero at speed s: the longer axis moves by exactly s. With the two centres
// on one point there is no direction and the step is (0, 0).
Vector2 bossaim(float s);
// lr := the hero is not to the right of the boss (true faces left).
void bossfacehero();
// The centre of boss.crec moved b towards the facing side.
Vector2 bossmuzzle();
// One strip step of boss.img: forward strips add W and wrap past X + W*frames to X, backward
// strips subtract W and wrap below X - W*frames to X. Only on frames that are a multiple of
// cadence.
void bossstripstep(const xanim &strip, bool forward, std::int64_t cadence);
// A phase timer's frame: lowers t by 1 and says whether the phase ends in this frame (t passed
// from 2 to 1), so a phase started with N lasts N - 1 frames. The caller tests that the phase is
// active (t > 0) before its frame; a timer already at or below 1 only keeps falling.
bool bossphaseends(std::int32_t &t);

// The nine kinds' blocks, run by upboss while the boss lives.
void bossiceman();
void bossfrisbee();
void bossspinna();
void bossspzman();
// A hit of the hero's shots on the spzman: the hurt animation starts again from its first frame.
void bossspzmanhit();
void bosspyropig();
void bosszombo();
void bossbatty();
void bossmushee();
void bossrollo();

}  // namespace game
