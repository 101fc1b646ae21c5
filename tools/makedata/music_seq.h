// A small music sequencer: songs are tracks of notes on a beat grid, played
// by instruments built from the synthesizer. A song renders as one seamless
// loop: every note's tail that runs past the end wraps round to the start,
// and the echo runs in its steady state, so the last sample joins the first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "synth_voice.h"

namespace makedata::music {

enum class Inst {
    // pitched
    SquareLead, PulseLead, SawLead, SoftLead, Bell, Pluck, Organ, Brass, Pad, Strings,
    SawBass, SquareBass, TriBass, SubBass, FunkBass, Chip, Marimba,
    // drums (pitch ignored)
    Kick, Snare, Clap, HatClosed, HatOpen, Shaker, Tom, Crash, Rim, Conga,
    // effects: a noise sweep rising over the note's length
    Riser,
};

struct Note {
    float beat = 0.0f;  // start, in beats from the loop start
    float midi = 60.0f;
    float len = 1.0f;   // beats
    float vel = 1.0f;
};

struct Track {
    Inst inst = Inst::SquareLead;
    float gain = 1.0f;
    float pan = 0.0f;   // -1 left .. 1 right
    float echo = 0.0f;  // send to the song's echo
    float verb = 0.2f;  // send to the song's room reverb
    std::vector<Note> notes;
};

struct Song {
    float bpm = 120.0f;
    int bars = 32;
    int beatsPerBar = 4;
    float swing = 0.0f;          // delays every second eighth by this fraction of an eighth
    float echoBeats = 0.75f;     // echo delay
    float echoFeedback = 0.35f;
    float roomFeedback = 0.78f;  // reverb tail length (0.7 small room .. 0.86 hall)
    float level = 0.16f;         // target RMS of the mix
    uint32_t seed = 1;
    std::vector<Track> tracks;

    float beats() const { return static_cast<float>(bars * beatsPerBar); }
};

// The raw mix of the loop (tracks and echo, before levelling), stereo.
void mixSong(const Song& song, std::vector<float>& left, std::vector<float>& right);
// Renders the loop as stereo (left, right) of exactly the song's length, levelled.
void renderSong(const Song& song, std::vector<float>& left, std::vector<float>& right);

// ---- writing helpers ----------------------------------------------------------

// Parses a note name such as "C4", "F#3", "Bb5" into a MIDI number (C4 = 60).
float noteNum(const std::string& name);

// Appends a line written as space-separated steps of `stepBeats` each, from
// `startBeat`: a note name starts a note, "-" holds the previous note one step
// longer, "." rests. Velocity suffix "!" accents (1.0), default `vel`.
void line(Track& t, float startBeat, float stepBeats, const std::string& steps, float vel = 0.8f, float transpose = 0.0f);

// Appends a drum pattern: one character per step: 'X' accent, 'x' normal,
// 'o' ghost, anything else rest.
void drums(Track& t, float startBeat, float stepBeats, const std::string& pattern, float vel = 0.9f);

// Chord symbols: "C", "Am", "G7", "Fmaj7", "Dm7", "Esus4", "Bdim", "F/A"
// (slash bass); `octave` places the root (4 = middle C octave).
std::vector<float> chordNotes(const std::string& symbol, int octave);
float chordRoot(const std::string& symbol, int octave);

// Holds every chord of `prog` (one per `beatsEach`) as a block.
void pads(Track& t, float startBeat, float beatsEach, const std::vector<std::string>& prog, int octave, float vel = 0.6f);
// Arpeggiates each chord with the given step and order pattern (indices into the chord, +10 = an octave up).
void arpeggio(Track& t, float startBeat, float beatsEach, const std::vector<std::string>& prog, int octave,
              float stepBeats, const std::vector<int>& order, float vel = 0.6f);
// A bass line: for each chord, the rhythm pattern with 'r' root, 'f' fifth, 'o' octave, '8' flat seventh,
// '3' third, '-' hold, '.' rest; one character per `stepBeats`.
void bassline(Track& t, float startBeat, float beatsEach, const std::vector<std::string>& prog, int octave,
              float stepBeats, const std::string& rhythm, float vel = 0.85f);

// Places one string per bar from bar `startBar` (steps as in `line`); a "-"
// at the start of a bar holds the last note of the bar before.
void melody(Track& t, int startBar, float stepBeats, const std::vector<std::string>& bars, float vel = 0.8f,
            float transpose = 0.0f, int beatsPerBar = 4);
// Repeats a one-bar drum pattern (sixteenths) for `count` bars from `startBar`.
void beat(Track& t, int startBar, int count, const std::string& pattern, float vel = 0.9f, int beatsPerBar = 4);
// Chord stabs: every hit of the sixteenth pattern plays the whole chord, short.
void stabs(Track& t, int startBar, const std::vector<std::string>& chordPerBar, int octave, const std::string& pattern,
           float lenBeats = 0.2f, float vel = 0.7f, int beatsPerBar = 4);

}  // namespace makedata::music
