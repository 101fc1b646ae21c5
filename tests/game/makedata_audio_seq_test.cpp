// The music sequencer's loop rendering and its note and chord names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/makedata/music_seq.h"

using namespace makedata::music;

namespace {

Song oneNote(int bars, float beat) {
    Song s;
    s.bpm = 120.0f;
    s.bars = bars;
    Track t;
    t.inst = Inst::Bell;  // rings for over a second
    t.verb = 0.0f;
    t.notes.push_back(Note{beat, 72.0f, 0.5f, 1.0f});
    s.tracks.push_back(t);
    return s;
}

}  // namespace

TEST(MakedataAudioSeq, TailsPastTheLoopEndWrapToItsStart) {
    // Half a beat before the end of a one-bar loop; the same note in a
    // two-bar song shows what a straight rendering would put after the end.
    std::vector<float> loopL, loopR, longL, longR;
    mixSong(oneNote(1, 3.5f), loopL, loopR);
    mixSong(oneNote(2, 3.5f), longL, longR);
    const size_t n = loopL.size();
    ASSERT_EQ(n, 88200u);  // 4 beats at 120 bpm
    ASSERT_EQ(longL.size(), 2 * n);
    for (size_t i = 0; i < n; ++i) ASSERT_NEAR(loopL[i], longL[i] + longL[n + i], 1e-5f) << "sample " << i;
    float tailAtStart = 0.0f;
    for (size_t i = 0; i < n / 8; ++i) tailAtStart = std::max(tailAtStart, std::fabs(loopL[i]));
    EXPECT_GT(tailAtStart, 0.01f);  // the bell still rings at the loop start
    // And the seam joins: the first sample continues the last one.
    EXPECT_LT(std::fabs(loopL.front() - loopL.back()), 0.05f);
}

TEST(MakedataAudioSeq, EchoAndRoomRingOnThroughTheSeam) {
    // A short dry hit a quarter beat before the loop end: its room tail and
    // its echo fall past the end and must come back at the start.
    Song s;
    s.bpm = 120.0f;
    s.bars = 1;
    s.echoBeats = 1.5f;
    s.echoFeedback = 0.5f;
    Track t;
    t.inst = Inst::Rim;
    t.echo = 0.6f;
    t.verb = 0.5f;
    t.notes.push_back(Note{3.75f, 60.0f, 0.25f, 1.0f});
    s.tracks.push_back(t);
    std::vector<float> l, r;
    mixSong(s, l, r);
    auto loudest = [&](double from, double to) {
        float m = 0.0f;
        for (size_t i = static_cast<size_t>(from * 44100); i < static_cast<size_t>(to * 44100); ++i)
            m = std::max(m, std::fabs(l[i]) + std::fabs(r[i]));
        return m;
    };
    EXPECT_GT(loudest(0.0, 0.05), 1e-4f);    // the room tail
    EXPECT_GT(loudest(0.6, 0.7), 1e-3f);     // the echo, 1.5 beats after the hit
    EXPECT_LT(loudest(0.3, 0.5), loudest(0.6, 0.7));  // and quieter between them
}

TEST(MakedataAudioSeq, NoteAndChordNames) {
    EXPECT_EQ(noteNum("C4"), 60.0f);
    EXPECT_EQ(noteNum("A4"), 69.0f);
    EXPECT_EQ(noteNum("Bb3"), 58.0f);
    EXPECT_EQ(noteNum("F#5"), 78.0f);
    EXPECT_EQ(chordNotes("Am", 3), (std::vector<float>{57.0f, 60.0f, 64.0f}));
    EXPECT_EQ(chordNotes("Em7", 4), (std::vector<float>{64.0f, 67.0f, 71.0f, 74.0f}));
    // A slash chord puts its bass below the chord.
    EXPECT_EQ(chordNotes("C/E", 3), (std::vector<float>{40.0f, 48.0f, 52.0f, 55.0f}));
    EXPECT_EQ(chordRoot("C/E", 2), 40.0f);
}
