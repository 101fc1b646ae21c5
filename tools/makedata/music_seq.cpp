/*
 * Turns songs written as notes into looping stereo PCM. The builders (line, drums, pads, arpeggio,
 * bassline, melody, beat, stabs) append Notes to a Track from text patterns, note names or chord
 * symbols, with times in beats. mixSong renders each note through renderNote, places it by tempo
 * and swing, varies its velocity from a running seed, pans it, and wraps anything past the end
 * round to the start. It then adds a room reverb and a ping-pong echo, both run round the loop so
 * their tails wrap too. renderSong masters that mix to the song's RMS level, removes low drift and
 * soft-limits the peaks.
 */
#include "music_seq.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "synth_build.h"

namespace makedata::music {

using namespace synth;

namespace {

float hzOf(float midi) { return static_cast<float>(midiToHz(midi)); }

// One note of an instrument, from its own start; `sec` is the held length.
std::vector<float> renderNote(Inst inst, float midi, float sec, float vel, uint32_t seed) {
    // Builds the instrument's layers at frequency f, renders them and scales every sample by vel.
    // Sustained voices pass max(0, hold - k) as the last env argument, with k close to that
    // layer's first two env times. Bell, Marimba and the drum voices ignore sec, so their length
    // comes from the envelope alone.
    Layers s;
    const float f = hzOf(midi);
    // A negative length counts as zero.
    const float hold = std::max(0.0f, sec);
    switch (inst) {
        case Inst::SquareLead:
            for (float det : {0.997f, 1.003f})
                s.push_back(square(f * det).duty(0.5f).env(0.005f, 0.08f, 0.7f, 0.07f, std::max(0.0f, hold - 0.085f))
                                .vib(5.5f, 0.15f, 0.18f).lp(f * 7.0f, f * 3.5f, 0.9f).gain(0.2f));
            break;
        case Inst::PulseLead:
            // Two pulses a hair apart in pitch and width: a moving, chorused tone.
            s.push_back(square(f * 0.998f).duty(0.25f, 0.4f).env(0.004f, 0.08f, 0.65f, 0.07f, std::max(0.0f, hold - 0.085f))
                            .vib(6.0f, 0.15f, 0.18f).lp(f * 9.0f, f * 4.0f, 0.9f).gain(0.2f));
            s.push_back(square(f * 1.002f).duty(0.3f, 0.2f).env(0.004f, 0.08f, 0.65f, 0.07f, std::max(0.0f, hold - 0.085f))
                            .vib(5.6f, 0.15f, 0.2f).lp(f * 9.0f, f * 4.0f, 0.9f).gain(0.18f));
            break;
        case Inst::SawLead:
            for (float det : {0.995f, 1.005f})
                s.push_back(saw(f * det).env(0.01f, 0.12f, 0.7f, 0.1f, std::max(0.0f, hold - 0.13f))
                                .lp(std::min(9000.0f, f * 7.0f), f * 3.0f, 1.0f).vib(5.0f, 0.12f, 0.2f).gain(0.3f));
            break;
        case Inst::SoftLead:
            s.push_back(tri(f).env(0.02f, 0.1f, 0.8f, 0.12f, std::max(0.0f, hold - 0.12f)).vib(5.0f, 0.15f, 0.2f).gain(0.5f));
            s.push_back(sine(f * 2.0f).env(0.02f, 0.1f, 0.5f, 0.1f, std::max(0.0f, hold - 0.12f)).vib(5.0f, 0.15f, 0.2f).gain(0.12f));
            break;
        case Inst::Bell:
            s.push_back(sine(f).env(0.002f, 1.2f, 0.0f, 0.05f).gain(0.45f));
            s.push_back(sine(f * 2.0f).env(0.002f, 0.6f, 0.0f, 0.05f).gain(0.18f));
            s.push_back(sine(f * 4.07f).env(0.001f, 0.2f, 0.0f, 0.02f).gain(0.08f));
            break;
        case Inst::Pluck:
            // The pluck gets hold + 0.4 rather than a shortened hold, so it rings on past the
            // note.
            s.push_back(pluck(f).env(0.001f, 0.05f, 0.9f, 0.05f, hold + 0.4f).pluck(0.6f, 0.995f).gain(1.1f).seed(seed));
            break;
        case Inst::Organ:
            s.push_back(sine(f).env(0.008f, 0.05f, 0.9f, 0.06f, std::max(0.0f, hold - 0.06f)).trem(6.0f, 0.1f).gain(0.35f));
            s.push_back(sine(f * 2.0f).env(0.008f, 0.05f, 0.9f, 0.06f, std::max(0.0f, hold - 0.06f)).trem(6.0f, 0.1f).gain(0.2f));
            s.push_back(sine(f * 3.0f).env(0.004f, 0.08f, 0.5f, 0.06f, std::max(0.0f, hold - 0.08f)).gain(0.1f));
            break;
        case Inst::Brass:
            brass(s, 0.0f, midi, hold, 0.7f);
            break;
        case Inst::Pad:
            for (float det : {0.993f, 1.0f, 1.007f})
                s.push_back(saw(f * det).env(0.35f, 0.3f, 0.8f, 0.5f, std::max(0.0f, hold - 0.65f))
                                .lp(std::min(2400.0f, f * 4.0f), -1.0f, 0.707f).gain(0.16f));
            break;
        case Inst::Strings:
            for (float det : {0.996f, 1.004f})
                s.push_back(saw(f * det).env(0.12f, 0.2f, 0.85f, 0.3f, std::max(0.0f, hold - 0.32f))
                                .lp(std::min(5000.0f, f * 5.0f), -1.0f, 0.707f).vib(5.2f, 0.1f).gain(0.2f));
            break;
        case Inst::SawBass:
            s.push_back(saw(f).env(0.003f, 0.2f, 0.6f, 0.05f, std::max(0.0f, hold - 0.2f))
                            .lp(f * 10.0f, f * 3.0f, 1.2f).gain(0.55f));
            break;
        case Inst::SquareBass:
            s.push_back(square(f).duty(0.5f).env(0.003f, 0.15f, 0.7f, 0.05f, std::max(0.0f, hold - 0.15f)).lp(f * 6.0f).gain(0.36f));
            break;
        case Inst::TriBass:
            s.push_back(tri(f).env(0.003f, 0.1f, 0.9f, 0.04f, std::max(0.0f, hold - 0.1f)).gain(0.42f));
            break;
        case Inst::SubBass:
            s.push_back(sine(f).env(0.005f, 0.1f, 0.9f, 0.06f, std::max(0.0f, hold - 0.1f)).gain(0.42f));
            s.push_back(tri(f * 2.0f).env(0.005f, 0.1f, 0.3f, 0.06f, std::max(0.0f, hold - 0.1f)).gain(0.1f));
            break;
        case Inst::FunkBass:
            s.push_back(square(f).duty(0.35f).env(0.002f, 0.12f, 0.55f, 0.04f, std::max(0.0f, hold - 0.12f))
                            .lp(f * 14.0f, f * 2.5f, 1.6f).gain(0.32f));
            s.push_back(sine(f).env(0.002f, 0.1f, 0.8f, 0.04f, std::max(0.0f, hold - 0.1f)).gain(0.2f));
            break;
        case Inst::Chip:
            s.push_back(square(f).duty(0.125f).env(0.002f, 0.06f, 0.5f, 0.03f, std::max(0.0f, hold - 0.06f)).gain(0.42f));
            break;
        case Inst::Marimba:
            s.push_back(sine(f).env(0.001f, 0.45f, 0.0f, 0.03f).gain(0.6f));
            s.push_back(sine(f * 3.98f).env(0.001f, 0.06f, 0.0f, 0.01f).gain(0.15f));
            s.push_back(tri(f).env(0.001f, 0.15f, 0.0f, 0.02f).gain(0.15f));
            break;
        case Inst::Kick:
            // The kick ignores midi and always sweeps from 160 Hz down to 45 Hz.
            s.push_back(sine(160.0f, 45.0f).env(0.001f, 0.32f, 0.0f, 0.02f).slide(0.12f, 2.0f).gain(0.8f));
            // Noise layers within one voice take different offsets of seed, so no two share a
            // sequence.
            s.push_back(noise().env(0.001f, 0.025f, 0.0f, 0.005f).lp(900.0f).gain(0.3f).seed(seed + 7));  // the beater's thud
            click(s, 0.0f, 0.25f, 1500.0f, seed);
            break;
        case Inst::Snare:
            s.push_back(noise().env(0.001f, 0.16f, 0.0f, 0.02f).bp(2200.0f, 1500.0f, 0.7f).gain(0.75f).seed(seed));
            s.push_back(noise().env(0.001f, 0.1f, 0.0f, 0.02f).hp(5000.0f).gain(0.35f).seed(seed + 1));
            s.push_back(tri(200.0f, 160.0f).env(0.001f, 0.07f, 0.0f, 0.01f).gain(0.5f));
            break;
        case Inst::Clap:
            for (int i = 0; i < 3; ++i)
                s.push_back(noise().at(i * 0.011f).env(0.0005f, 0.012f, 0.0f, 0.004f).bp(1300.0f, -1.0f, 1.2f).gain(1.3f).seed(seed + i));
            s.push_back(noise().at(0.03f).env(0.001f, 0.14f, 0.0f, 0.02f).bp(1300.0f, -1.0f, 1.0f).gain(0.9f).seed(seed + 5));
            break;
        case Inst::HatClosed:
            s.push_back(noise().env(0.0005f, 0.035f, 0.0f, 0.01f).hp(7500.0f, -1.0f, 0.9f).gain(0.45f).seed(seed));
            break;
        case Inst::HatOpen:
            s.push_back(noise().env(0.001f, 0.22f, 0.0f, 0.03f).hp(6500.0f, -1.0f, 0.9f).gain(0.35f).seed(seed));
            break;
        case Inst::Shaker:
            s.push_back(noise().env(0.015f, 0.05f, 0.0f, 0.01f).hp(5500.0f).gain(0.35f).seed(seed));
            break;
        case Inst::Tom:
            // Tom and Conga take their pitch from the note, starting above f and settling on it.
            s.push_back(sine(f * 1.5f, f).env(0.001f, 0.3f, 0.0f, 0.02f).slide(0.08f, 2.0f).gain(0.5f));
            s.push_back(noise().env(0.001f, 0.03f, 0.0f, 0.01f).lp(3000.0f).gain(0.2f).seed(seed));
            break;
        case Inst::Crash:
            s.push_back(noise().env(0.002f, 1.6f, 0.0f, 0.1f).hp(4500.0f, 6000.0f, 0.8f).gain(0.35f).seed(seed));
            s.push_back(noise().env(0.001f, 0.3f, 0.0f, 0.05f).bp(3000.0f, -1.0f, 1.0f).gain(0.25f).seed(seed + 1));
            break;
        case Inst::Rim:
            s.push_back(noise().env(0.0005f, 0.015f, 0.0f, 0.005f).bp(2000.0f, -1.0f, 2.0f).gain(0.7f).seed(seed));
            s.push_back(sine(850.0f).env(0.0005f, 0.03f, 0.0f, 0.005f).gain(0.4f));
            break;
        case Inst::Riser:
            // The attack lasts 0.9 of the held length, so the noise swells across the whole note:
            // a 2 s note rises for 1.8 s.
            s.push_back(noise().env(hold * 0.9f, 0.02f, 1.0f, 0.05f, hold * 0.08f)
                            .bp(400.0f, 6000.0f, 1.6f).gain(0.5f).seed(seed));
            break;
        case Inst::Conga:
            s.push_back(sine(f * 1.3f, f).env(0.001f, 0.18f, 0.0f, 0.02f).slide(0.03f).gain(0.7f));
            s.push_back(noise().env(0.0005f, 0.01f, 0.0f, 0.005f).bp(f * 4.0f, -1.0f, 1.0f).gain(0.25f).seed(seed));
            break;
    }
    std::vector<float> out = renderLayers(s);
    for (auto& v : out) v *= vel;
    return out;
}

// Reads a note letter at pos, in either case by clearing bit 0x20, plus any run of '#' or 'b'
// after it, and moves pos past them. Returns semitones above C, which can leave 0..11: "Bb" gives
// 10 and "B#" gives 12. A non-letter counts as C but is still consumed. At the end of the string
// it returns 0 without moving pos.
int rootSemitone(const std::string& s, size_t& pos) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (pos >= s.size()) return 0;
    const char c = static_cast<char>(s[pos] & ~0x20);
    int n = (c >= 'A' && c <= 'G') ? base[c - 'A'] : 0;
    ++pos;
    while (pos < s.size() && (s[pos] == '#' || s[pos] == 'b')) {
        n += s[pos] == '#' ? 1 : -1;
        ++pos;
    }
    return n;
}

// A small room: parallel damped combs into two allpasses (one set per side,
// with slightly different lengths for width). Runs round the loop twice so
// the tail of the end rings on into the start.
void roomReverb(const std::vector<float>& in, std::vector<float>& out, float feedback, int spread) {
    const size_t total = in.size();
    const int combLen[4] = {1116, 1188, 1277, 1356};
    const int apLen[2] = {556, 441};
    std::vector<std::vector<float>> combs(4), aps(2);
    std::vector<size_t> cp(4, 0), ap(2, 0);
    std::vector<float> store(4, 0.0f);
    // Each comb and allpass line is lengthened by the same spread, in samples.
    for (int c = 0; c < 4; ++c) combs[static_cast<size_t>(c)].assign(static_cast<size_t>(combLen[c] + spread), 0.0f);
    for (int a = 0; a < 2; ++a) aps[static_cast<size_t>(a)].assign(static_cast<size_t>(apLen[a] + spread), 0.0f);
    const float damp = 0.3f;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < total; ++i) {
            // Input is scaled by 0.25 to make up for summing four combs.
            const float x = in[i] * 0.25f;
            float sum = 0.0f;
            for (size_t c = 0; c < 4; ++c) {
                std::vector<float>& line = combs[c];
                const float y = line[cp[c]];
                // store is a one-pole lowpass inside each comb's feedback, so a larger damp gives
                // a darker tail.
                store[c] = y * (1.0f - damp) + store[c] * damp;
                line[cp[c]] = x + store[c] * feedback;
                if (++cp[c] == line.size()) cp[c] = 0;
                sum += y;
            }
            for (size_t a = 0; a < 2; ++a) {
                std::vector<float>& line = aps[a];
                const float b = line[ap[a]];
                // Each allpass stores the input plus half of its delayed sample and outputs the
                // delayed sample minus the input.
                line[ap[a]] = sum + b * 0.5f;
                sum = b - sum;
                if (++ap[a] == line.size()) ap[a] = 0;
            }
            // Only the second pass is added to out, after the lines already hold the loop's end;
            // out must be at least as long as in, and the result is added, not assigned.
            if (pass == 1) out[i] += sum;
        }
    }
}

}  // namespace

// Gives the MIDI number (octave + 1) * 12 + semitone, with the octave read by atoi after the
// letter and 4 when absent. "A4" gives 69, "C#3" gives 49, "Eb" gives 63 and "C-1" gives 0.
float noteNum(const std::string& name) {
    size_t pos = 0;
    const int semi = rootSemitone(name, pos);
    int octave = 4;
    if (pos < name.size()) octave = std::atoi(name.c_str() + pos);
    return static_cast<float>((octave + 1) * 12 + semi);
}

// Splits off a slash bass, reads the root, and looks up the rest of the symbol in the quality
// chain; an empty or unknown quality gives a major triad. "Am7" in octave 3 gives 57, 60, 64, 67.
std::vector<float> chordNotes(const std::string& symbol, int octave) {
    std::string sym = symbol;
    std::string bass;
    const size_t slash = sym.find('/');
    if (slash != std::string::npos) {
        bass = sym.substr(slash + 1);
        sym = sym.substr(0, slash);
    }
    size_t pos = 0;
    const int root = rootSemitone(sym, pos);
    const std::string q = sym.substr(pos);
    std::vector<int> iv;
    if (q == "m") iv = {0, 3, 7};
    else if (q == "m7") iv = {0, 3, 7, 10};
    else if (q == "7") iv = {0, 4, 7, 10};
    else if (q == "maj7") iv = {0, 4, 7, 11};
    else if (q == "sus4") iv = {0, 5, 7};
    else if (q == "sus2") iv = {0, 2, 7};
    else if (q == "dim") iv = {0, 3, 6};
    else if (q == "aug") iv = {0, 4, 8};
    else if (q == "6") iv = {0, 4, 7, 9};
    else if (q == "m6") iv = {0, 3, 7, 9};
    else if (q == "9") iv = {0, 4, 7, 10, 14};
    else if (q == "m9") iv = {0, 3, 7, 10, 14};
    else if (q == "add9") iv = {0, 4, 7, 14};
    else if (q == "5") iv = {0, 7, 12};
    else iv = {0, 4, 7};
    std::vector<float> out;
    const float r = static_cast<float>((octave + 1) * 12 + root);
    for (int i : iv) out.push_back(r + static_cast<float>(i));
    // The bass is lowered by octaves until it is below the root and placed first. "C/E" in octave
    // 4 gives 52, 60, 64, 67, and "C/C" puts 48 under 60.
    if (!bass.empty()) {
        size_t bp = 0;
        const int b = rootSemitone(bass, bp);
        float bn = static_cast<float>((octave + 1) * 12 + b);
        while (bn >= r) bn -= 12.0f;
        out.insert(out.begin(), bn);
    }
    return out;
}

// For a slash chord this returns the bass in the given octave without lowering it. So "C/E" in
// octave 4 gives 64 here but 52 from chordNotes.
float chordRoot(const std::string& symbol, int octave) {
    std::string sym = symbol;
    const size_t slash = sym.find('/');
    size_t pos = 0;
    if (slash != std::string::npos) {
        // A slash chord's bass is its lowest note.
        const std::string bass = sym.substr(slash + 1);
        return static_cast<float>((octave + 1) * 12 + rootSemitone(bass, pos));
    }
    return static_cast<float>((octave + 1) * 12 + rootSemitone(sym, pos));
}

void line(Track& t, float startBeat, float stepBeats, const std::string& steps, float vel, float transpose) {
    std::istringstream in(steps);
    std::string tok;
    float beat = startBeat;
    Note* last = nullptr;
    size_t lastIndex = 0;
    while (in >> tok) {
        if (tok == "-") {
            // The write goes through lastIndex because push_back can move the notes and leave last
            // pointing at freed memory; last only says whether a note is open.
            if (last) t.notes[lastIndex].len += stepBeats;
        } else if (tok == ".") {
            last = nullptr;
        } else {
            float v = vel;
            if (tok.back() == '!') {
                v = 1.0f;
                tok.pop_back();
            }
            t.notes.push_back(Note{beat, noteNum(tok) + transpose, stepBeats, v});
            lastIndex = t.notes.size() - 1;
            last = &t.notes[lastIndex];
        }
        beat += stepBeats;
    }
}

// Every non-space character is one step. 'X' plays at full velocity, 'x' at vel, 'o' at 0.45 of
// vel, and anything else is a rest. Every hit is at MIDI 60, so "X.x." with step 0.25 hits at
// beats 0 and 0.5.
void drums(Track& t, float startBeat, float stepBeats, const std::string& pattern, float vel) {
    float beat = startBeat;
    for (char c : pattern) {
        if (c == ' ') continue;
        float v = 0.0f;
        if (c == 'X') v = 1.0f;
        else if (c == 'x') v = vel;
        else if (c == 'o') v = vel * 0.45f;
        if (v > 0.0f) t.notes.push_back(Note{beat, 60.0f, stepBeats, v});
        beat += stepBeats;
    }
}

// Every chord holds all of its notes for beatsEach, one chord after another.
void pads(Track& t, float startBeat, float beatsEach, const std::vector<std::string>& prog, int octave, float vel) {
    float beat = startBeat;
    for (const auto& c : prog) {
        for (float n : chordNotes(c, octave)) t.notes.push_back(Note{beat, n, beatsEach, vel});
        beat += beatsEach;
    }
}

// In order, a negative entry is a rest and the ones digit picks a chord note, wrapping by chord
// size. An entry of 10 or more also adds an octave. Over C in octave 4, {0, 1, 2, 10} plays 60,
// 64, 67, 72, and 3 on a triad wraps back to 60. order restarts with each chord, and a chord of 2
// beats at step 0.25 takes 8 steps.
void arpeggio(Track& t, float startBeat, float beatsEach, const std::vector<std::string>& prog, int octave,
              float stepBeats, const std::vector<int>& order, float vel) {
    float beat = startBeat;
    for (const auto& c : prog) {
        const std::vector<float> ch = chordNotes(c, octave);
        const int steps = static_cast<int>(std::lround(beatsEach / stepBeats));
        for (int i = 0; i < steps; ++i) {
            const int o = order[static_cast<size_t>(i) % order.size()];
            if (o < 0) continue;
            const int idx = o % 10;
            const float n = ch[static_cast<size_t>(idx) % ch.size()] + (o >= 10 ? 12.0f : 0.0f);
            t.notes.push_back(Note{beat + static_cast<float>(i) * stepBeats, n, stepBeats, vel});
        }
        beat += beatsEach;
    }
}

// Rhythm letters stand for root (r), fifth (f), octave (o), root + 10 (8), third (3) and root - 5
// (l). '-' lengthens the last note, and any other character rests and closes it. The rhythm and
// the open note both restart with each chord. The root comes from chordRoot, so a slash chord's
// bass is used, while the third and fifth come from the chord without its bass.
void bassline(Track& t, float startBeat, float beatsEach, const std::vector<std::string>& prog, int octave,
              float stepBeats, const std::string& rhythm, float vel) {
    float beat = startBeat;
    for (const auto& c : prog) {
        const float root = chordRoot(c, octave);
        const std::vector<float> ch = chordNotes(c.substr(0, c.find('/')), octave);
        // This is the chord's second-lowest note: the third for ordinary triads, but the 2nd or
        // 4th for sus chords and the fifth for a "5" chord.
        const float third = ch[1];
        // The fifth of the chord itself (over a slash bass: the chord's, not the bass's).
        float fifth = ch[2];
        while (fifth >= root + 12.0f) fifth -= 12.0f;
        while (fifth <= root) fifth += 12.0f;
        // The fifth is folded into (root, root + 12]. For "C/G" in octave 2 the root is 43 and the
        // chord's fifth is 43, so it rises to 55.
        const int steps = static_cast<int>(std::lround(beatsEach / stepBeats));
        int lastIdx = -1;
        for (int i = 0; i < steps; ++i) {
            const char r = rhythm[static_cast<size_t>(i) % rhythm.size()];
            float n = -1.0f;
            switch (r) {
                case 'r': n = root; break;
                case 'f': n = fifth; break;
                case 'o': n = root + 12.0f; break;
                case '8': n = root + 10.0f; break;
                case '3': n = third; break;
                case 'l': n = root - 5.0f; break;  // fifth below
                case '-':
                    if (lastIdx >= 0) t.notes[static_cast<size_t>(lastIdx)].len += stepBeats;
                    continue;
                default: lastIdx = -1; continue;
            }
            t.notes.push_back(Note{beat + static_cast<float>(i) * stepBeats, n, stepBeats, vel});
            lastIdx = static_cast<int>(t.notes.size()) - 1;
        }
        beat += beatsEach;
    }
}

// Works like line, but each string is one bar starting at (startBar + b) * beatsPerBar. A short
// bar leaves the rest of the bar silent, and a long one runs on into the next bar's time. The open
// note carries across bars, so a bar starting with "-" lengthens the previous bar's last note.
void melody(Track& t, int startBar, float stepBeats, const std::vector<std::string>& bars, float vel,
            float transpose, int beatsPerBar) {
    long lastIndex = -1;
    for (size_t b = 0; b < bars.size(); ++b) {
        std::istringstream in(bars[b]);
        std::string tok;
        float at = static_cast<float>((startBar + static_cast<int>(b)) * beatsPerBar);
        while (in >> tok) {
            if (tok == "-") {
                if (lastIndex >= 0) t.notes[static_cast<size_t>(lastIndex)].len += stepBeats;
            } else if (tok == ".") {
                lastIndex = -1;
            } else {
                float v = vel;
                if (tok.back() == '!') {
                    v = 1.0f;
                    tok.pop_back();
                }
                t.notes.push_back(Note{at, noteNum(tok) + transpose, stepBeats, v});
                lastIndex = static_cast<long>(t.notes.size()) - 1;
            }
            at += stepBeats;
        }
    }
}

// Plays the drum pattern in count bars in a row, one character per sixteenth.
void beat(Track& t, int startBar, int count, const std::string& pattern, float vel, int beatsPerBar) {
    for (int i = 0; i < count; ++i) drums(t, static_cast<float>((startBar + i) * beatsPerBar), 0.25f, pattern, vel);
}

void stabs(Track& t, int startBar, const std::vector<std::string>& chordPerBar, int octave, const std::string& pattern,
           float lenBeats, float vel, int beatsPerBar) {
    for (size_t b = 0; b < chordPerBar.size(); ++b) {
        const std::vector<float> ch = chordNotes(chordPerBar[b], octave);
        float at = static_cast<float>((startBar + static_cast<int>(b)) * beatsPerBar);
        for (char c : pattern) {
            if (c == ' ') continue;
            // Each pattern character is one sixteenth. 'X' strikes the whole chord at velocity 1,
            // 'x' at vel, 'o' at half of vel, and anything else rests; each stab lasts lenBeats.
            const float v = c == 'X' ? 1.0f : c == 'x' ? vel : c == 'o' ? vel * 0.5f : 0.0f;
            if (v > 0.0f)
                for (float n : ch) t.notes.push_back(Note{at, n, lenBeats, v});
            at += 0.25f;
        }
    }
}

void mixSong(const Song& song, std::vector<float>& left, std::vector<float>& right) {
    const double spb = 60.0 / song.bpm;  // seconds per beat
    // The loop length is beats times 60 / bpm in seconds: 64 beats at 120 bpm make 32 s of
    // samples.
    const size_t total = static_cast<size_t>(std::llround(song.beats() * spb * kRate));
    left.assign(total, 0.0f);
    right.assign(total, 0.0f);
    // An empty song returns both channels empty, which also keeps the modulo by total below away
    // from zero.
    if (total == 0) return;
    std::vector<float> sendL(total, 0.0f), sendR(total, 0.0f);
    std::vector<float> roomL(total, 0.0f), roomR(total, 0.0f);
    // The seed steps once per note across all tracks in order, so adding a note changes the
    // variation of every later note.
    uint32_t seed = song.seed;
    for (const Track& tr : song.tracks) {
        const float pan = std::clamp(tr.pan, -1.0f, 1.0f);
        // Constant-power pan at angle (pan + 1) * pi / 4, scaled by sqrt 2 so a centred track
        // keeps its gain on each side. Pan -1 gives sqrt 2 * gain on the left and nothing on the
        // right.
        const float gl = tr.gain * static_cast<float>(std::cos((pan + 1.0) * kPi / 4.0)) * 1.41421356f;
        const float gr = tr.gain * static_cast<float>(std::sin((pan + 1.0) * kPi / 4.0)) * 1.41421356f;
        for (const Note& n : tr.notes) {
            double beat = n.beat;
            // Swing pushes every odd sixteenth late.
            const double sixteenth = beat * 4.0;
            // Only notes within 1e-3 of an odd sixteenth move, and they move by swing
            // quarter-beats. With swing 0.3, a note at beat 0.25 moves to 0.325 and one at 0.5
            // stays.
            if (song.swing > 0.0f && std::fabs(sixteenth - std::round(sixteenth)) < 1e-3 &&
                (static_cast<long>(std::llround(sixteenth)) & 1) != 0)
                beat += song.swing * 0.25;
            // A touch of unevenness in the playing, the same on every run.
            Rng human(++seed);
            const float vel = n.vel * (1.0f + 0.07f * human.bi());
            // The note's length in beats becomes seconds for renderNote.
            const std::vector<float> pcm = renderNote(tr.inst, n.midi, static_cast<float>(n.len * spb), vel, seed);
            // The start is taken modulo total, so a swung or late note past the end lands at the
            // start.
            const size_t start = static_cast<size_t>(std::llround(beat * spb * kRate)) % total;
            // Tails that run past the end wrap round to the start of the loop.
            size_t k = start;
            for (size_t i = 0; i < pcm.size(); ++i, ++k) {
                if (k >= total) k -= total;
                left[k] += pcm[i] * gl;
                right[k] += pcm[i] * gr;
            }
            // The reverb and echo sends take the panned note scaled by the track's verb or echo
            // amount; a zero amount skips that send.
            if (tr.verb > 0.0f) {
                k = start;
                for (size_t i = 0; i < pcm.size(); ++i, ++k) {
                    if (k >= total) k -= total;
                    roomL[k] += pcm[i] * gl * tr.verb;
                    roomR[k] += pcm[i] * gr * tr.verb;
                }
            }
            if (tr.echo > 0.0f) {
                k = start;
                for (size_t i = 0; i < pcm.size(); ++i, ++k) {
                    if (k >= total) k -= total;
                    sendL[k] += pcm[i] * gl * tr.echo;
                    sendR[k] += pcm[i] * gr * tr.echo;
                }
            }
        }
    }
    // The right side's lines are 23 samples longer, so the two reverbs differ; both add into the
    // dry mix.
    roomReverb(roomL, left, song.roomFeedback, 0);
    roomReverb(roomR, right, song.roomFeedback, 23);
    // Ping-pong echo, run three times round the loop and heard on the last
    // pass, which carries the echoes of the end into the start: one period of
    // its steady state.
    const size_t d = std::max<size_t>(1, static_cast<size_t>(std::llround(song.echoBeats * spb * kRate)));
    std::vector<float> lineL(d, 0.0f), lineR(d, 0.0f);
    OnePole dampL, dampR;
    dampL.set(3500.0f);
    dampR.set(3500.0f);
    size_t p = 0;
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i < total; ++i) {
            const float outL = lineL[p];
            const float outR = lineR[p];
            // The left line takes the left send plus the right output, and the right line takes
            // only 0.3 of its send plus the left output, so repeats bounce from side to side. A
            // 3500 Hz lowpass on each line makes every repeat darker.
            lineL[p] = dampL.lpRun(sendL[i] + outR * song.echoFeedback);
            lineR[p] = dampR.lpRun(sendR[i] * 0.3f + outL * song.echoFeedback);
            // p carries over between passes while i restarts, so the delay lines run on unbroken
            // round the loop.
            if (++p == d) p = 0;
            if (pass == 2) {
                left[i] += outL;
                right[i] += outR;
            }
        }
    }
}

void renderSong(const Song& song, std::vector<float>& left, std::vector<float>& right) {
    mixSong(song, left, right);
    const size_t total = left.size();
    // Master: bring the mix to the song's level, round off the peaks.
    double sum = 0.0;
    // The mean power of both channels, measured before the drift filter, sets a gain g that brings
    // the RMS to song.level; a silent mix keeps gain 1.
    for (size_t i = 0; i < total; ++i) sum += 0.5 * (static_cast<double>(left[i]) * left[i] + static_cast<double>(right[i]) * right[i]);
    const float rms = static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<size_t>(1, total))));
    const float g = rms > 0.0f ? song.level / rms : 1.0f;
    // Plucked strings can leave a slow drift under the mix; a high-pass run
    // twice round the loop removes it and keeps the seam in its steady state.
    for (std::vector<float>* ch : {&left, &right}) {
        OnePole drift;
        drift.set(20.0f);
        std::vector<float>& b = *ch;
        // The first pass only primes the 20 Hz lowpass with the loop's end. The second subtracts
        // its output from the signal, which works as a high-pass.
        for (size_t i = 0; i < total; ++i) drift.lpRun(b[i]);
        for (size_t i = 0; i < total; ++i) b[i] -= drift.lpRun(b[i]);
    }
    for (size_t i = 0; i < total; ++i) {
        // The level gain is applied just before the limit, so the peaks are rounded at the final
        // level.
        left[i] = softLimit(left[i] * g, 0.9f);
        right[i] = softLimit(right[i] * g, 0.9f);
    }
}

}  // namespace makedata::music
