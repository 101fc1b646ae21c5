/*
 * Builds each game song as a Song value. Each function sets tempo, length, echo, level and seed,
 * and writes the chord progression as a list of chord symbols with one symbol per bar. It then
 * fills one Track per instrument using the writing helpers and the local join, slice, track and
 * fill. Positions assume four beats per bar, so bar n starts at beat 4n and the helpers' bar
 * indices line up with beat offsets. Tracks are copied into s.tracks at the end, so each must be
 * complete before that assignment. allPieces pairs every song with its output file name.
 */
#include "music_songs.h"

namespace makedata::music {

namespace {

using Prog = std::vector<std::string>;
using Bars = std::vector<std::string>;

// Concatenates progressions in order. For example, join({intro, a, b, a2}) in titleSong gives 4 +
// 8 + 8 + 8 = 28 chords, one for each of the song's 28 bars.
Prog join(std::initializer_list<Prog> parts) {
    Prog out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Copies `count` chords starting at index `from`, so from + count must stay within p.size(). For
// example, slice(all, 24, 16) on bossSong's 40 chords takes bars 24 to 39.
Prog slice(const Prog& p, size_t from, size_t count) {
    return Prog(p.begin() + static_cast<long>(from), p.begin() + static_cast<long>(from + count));
}

// Sets only the instrument, gain, pan and echo send. The reverb send keeps the Track default of
// 0.2, and the notes start empty.
Track track(Inst inst, float gain, float pan = 0.0f, float echo = 0.0f) {
    Track t;
    t.inst = inst;
    t.gain = gain;
    t.pan = pan;
    t.echo = echo;
    return t;
}

// A fill on the last beat of `bar`: sixteenths that swell into the next bar.
void fill(Track& t, int bar, const std::string& pattern, float from, float to) {
    // Places the pattern so that its last step ends exactly at the end of `bar`. For example, a
    // 4-step fill in bar 11 starts at 11*4 + 4 - 1 = 47, with hits at 47, 47.25, 47.5 and 47.75,
    // just before the next section's downbeat at 48.
    const float start = bar * 4.0f + 4.0f - 0.25f * static_cast<float>(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A rest still takes its sixteenth and its share of the velocity ramp; it only adds no
        // note.
        if (pattern[i] == '.') continue;
        // x runs from 0 on the first step to 1 on the last, so velocity ramps linearly from `from`
        // to `to`. For "x.xx" from 0.4 to 0.8, the hits at steps 0, 2 and 3 get 0.4, about 0.667
        // and 0.8. A one-step pattern gets `to`.
        const float x = pattern.size() > 1 ? static_cast<float>(i) / static_cast<float>(pattern.size() - 1) : 1.0f;
        // The pitch is fixed at 60 because drum instruments ignore it. Each hit lasts one
        // sixteenth.
        t.notes.push_back(Note{start + 0.25f * static_cast<float>(i), 60.0f, 0.25f, from + (to - from) * x});
    }
}

}  // namespace

// Title: a curious, slightly spooky cellar theme in A minor that opens up in
// its middle part. Intro, A, B, A'; the last bar's dominant leads back in.
Song titleSong() {
    // The song has 28 bars (112 beats). The intro covers bars 0-3, A starts at beat 16 (bar 4), B
    // at beat 48 (bar 12) and A' at beat 80 (bar 20).
    Song s;
    s.bpm = 100.0f;
    s.bars = 28;
    s.echoBeats = 0.75f;
    s.echoFeedback = 0.4f;
    s.seed = 1001;
    const Prog intro = {"Am", "Am", "F", "E"};
    const Prog a = {"Am", "F", "C", "G", "Am", "F", "E", "E"};
    const Prog b = {"Dm", "Am", "F", "C", "Dm", "Am", "E", "E"};
    const Prog a2 = {"Am", "F", "C", "G", "Dm", "F", "E", "E"};
    const Prog all = join({intro, a, b, a2});

    Track pad = track(Inst::Pad, 0.55f, 0.0f, 0.1f);
    // Holds one chord per four-beat bar across all 28 bars, rooted in octave 3.
    pads(pad, 0.0f, 4.0f, all, 3, 0.55f);

    Track bell = track(Inst::Bell, 0.45f, 0.35f, 0.45f);
    // Eight order steps of half a beat fill each four-beat chord. The bell plays over the intro
    // only.
    arpeggio(bell, 0.0f, 4.0f, intro, 5, 0.5f, {0, 1, 2, 10, 2, 1, 0, -1}, 0.6f);
    // Four one-beat steps make one bar per chord, from beat 80 under A'.
    arpeggio(bell, 80.0f, 4.0f, a2, 5, 1.0f, {10, 2, 1, 2}, 0.4f);

    Track pl = track(Inst::Pluck, 0.4f, -0.35f, 0.15f);
    // The pluck starts at bar 4 and covers the 24 chords of A, B and A'.
    arpeggio(pl, 16.0f, 4.0f, join({a, b, a2}), 4, 0.5f, {0, 2, 1, 2, 10, 2, 1, 2}, 0.55f);

    Track lead = track(Inst::PulseLead, 0.55f, 0.1f, 0.25f);
    const Bars melA = {"E5 - - A4 C5 - E5 -", "F5 - E5 - C5 - A4 -", "G4 - C5 - E5 - G5 -", "F5 - E5 D5 B4 - G4 -",
                       "A4 - C5 E5 A5 - G5 -", "F5 - A5 - F5 E5 C5 -", "B4 - - - G#4 - B4 -", "E5 - - - - - . ."};
    const Bars melB = {"D5 - F5 - A5 - F5 -", "E5 - - - C5 - A4 -", "F5 - G5 - A5 - C6 -", "G5 - - - E5 - - -",
                       "F5 - E5 D5 A4 - D5 -", "C5 - B4 A4 E4 - A4 -", "G#4 - B4 - D5 - E5 -", "G#5 - - - B5 - - -"};
    const Bars melA2 = {"E5 - - A4 C5 - E5 -", "F5 - E5 - C5 - A4 -", "G4 - C5 - E5 - G5 -", "F5 - E5 D5 B4 - G4 -",
                        "A4 - D5 - F5 - A5 -", "A5 - G5 - F5 - C5 -", "B4 - - - G#4 - B4 -", "E5 - D5 - B4 - G#4 -"};
    // Each bar string has eight half-beat steps, so one string fills one bar. The melody's bars 4,
    // 12 and 20 match the section starts.
    melody(lead, 4, 0.5f, melA);
    melody(lead, 12, 0.5f, melB);
    melody(lead, 20, 0.5f, melA2);

    Track bass = track(Inst::SawBass, 0.6f);
    // The intro bass holds the root for the whole bar, at a softer velocity than the later
    // sections.
    bassline(bass, 0.0f, 4.0f, intro, 2, 0.5f, "r-------", 0.7f);
    bassline(bass, 16.0f, 4.0f, a, 2, 0.5f, "r-.rr-f-");
    bassline(bass, 48.0f, 4.0f, b, 2, 0.5f, "r-.r3-f-");
    bassline(bass, 80.0f, 4.0f, a2, 2, 0.5f, "r-.rr-fo");

    // The middle part gets a slow line of strings against the tune.
    Track cello = track(Inst::Strings, 0.4f, -0.25f, 0.1f);
    // Uses one-beat steps with four per bar, running under section B for bars 12-19.
    melody(cello, 12, 1.0f, {"F4 - - -", "E4 - - -", "A4 - - -", "G4 - - -", "F4 - - -", "E4 - C4 -", "B3 - - -",
                             "D4 - - -"},
           0.55f);

    Track kick = track(Inst::Kick, 0.8f);
    // Covers bars 4 to 27, from the end of the intro to the last bar. The intro is left to the
    // shaker.
    beat(kick, 4, 24, "x.......x.x.....");
    Track snare = track(Inst::Snare, 0.55f, 0.05f);
    beat(snare, 4, 24, "....x.......x...");
    // Ends at beat 48, where section B begins.
    fill(snare, 11, "x.xx", 0.4f, 0.8f);
    // Fills the last bar, 27. Because the render wraps round, this swell leads back into bar 0.
    fill(snare, 27, "xxxxxxxx", 0.3f, 0.9f);
    Track hat = track(Inst::HatClosed, 0.45f, 0.25f);
    beat(hat, 4, 24, "x.xox.x.x.xox.xo", 0.6f);
    Track shaker = track(Inst::Shaker, 0.4f, -0.3f);
    beat(shaker, 0, 4, "..x...x...x...x.", 0.6f);
    Track crash = track(Inst::Crash, 0.5f, -0.2f);
    // Marks the section downbeats at beats 16, 48 and 80.
    for (int bar : {4, 12, 20}) crash.notes.push_back(Note{static_cast<float>(bar * 4), 60.0f, 1.0f, 0.8f});
    Track tom = track(Inst::Tom, 0.6f, 0.2f);
    // Starts at beat 78 (halfway through bar 19). The eight quarter-beat steps run down to beat
    // 80, where A' starts.
    line(tom, 19.0f * 4.0f + 2.0f, 0.25f, "E3 E3 C3 C3 A2 A2 G2 .", 0.8f);

    // The tracks are copied in this order, so the local tracks above are not used after this
    // point.
    s.tracks = {pad, bell, pl, lead, bass, cello, kick, snare, hat, shaker, crash, tom};
    return s;
}

// Boss: fast and driving in D minor; a bass riff, brass calls, a lead that
// climbs in the last part, and the dominant at the end to go round again.
Song bossSong() {
    // The song has 40 bars built from the riff twice, the break, then the riff twice. Each block
    // is eight bars.
    Song s;
    s.bpm = 150.0f;
    s.bars = 40;
    s.echoBeats = 0.75f;
    s.echoFeedback = 0.3f;
    s.level = 0.17f;
    s.seed = 2002;
    const Prog riff = {"Dm", "Dm", "Bb", "C", "Dm", "Dm", "Gm", "A"};
    const Prog brk = {"Gm", "Gm", "Dm", "Dm", "Bb", "C", "A", "A"};
    const Prog all = join({riff, riff, brk, riff, riff});

    Track bass = track(Inst::SawBass, 0.65f);
    // The riff bass covers bars 0-15. The break from beat 64 (bar 16) gets a sparser held rhythm,
    // and the riff bass returns from beat 96 (bar 24).
    bassline(bass, 0.0f, 4.0f, slice(all, 0, 16), 2, 0.5f, "rrorrfro");
    bassline(bass, 64.0f, 4.0f, brk, 2, 0.5f, "r---r-r-");
    bassline(bass, 96.0f, 4.0f, slice(all, 24, 16), 2, 0.5f, "rrorrfro");

    Track kick = track(Inst::Kick, 0.85f);
    // The kick switches to half time for the eight break bars, 16-23, and returns at bar 24.
    beat(kick, 0, 16, "x...x...x...x..x");
    beat(kick, 16, 8, "x.......x.......");
    beat(kick, 24, 16, "x...x...x...x..x");
    Track snare = track(Inst::Snare, 0.6f);
    beat(snare, 0, 16, "....x.......x...");
    // During the break the snare hits only on beat 3 for bars 16-21. Bars 22-23 then build up to
    // accented sixteenths before bar 24.
    beat(snare, 16, 6, "........x.......");
    beat(snare, 22, 2, "x.x.x.x.xxxxXXXX");
    beat(snare, 24, 16, "....x.......x..o");
    Track hat = track(Inst::HatClosed, 0.4f, 0.3f);
    beat(hat, 0, 16, "x.x.x.x.x.x.x.x.", 0.7f);
    beat(hat, 24, 16, "xxx.xxx.xxx.xxx.", 0.6f);
    // The two-step fills take the last half beat of bars 3, 11, 27 and 35. The seven-step fills
    // start at beat 2.25 of bars 7, 15, 31 and 39, and the last of these wraps into bar 0.
    for (int bar : {3, 11, 27, 35}) fill(snare, bar, "xx", 0.5f, 0.7f);
    for (int bar : {7, 15, 31, 39}) fill(snare, bar, "xxxxxxx", 0.4f, 1.0f);
    Track crash = track(Inst::Crash, 0.55f, -0.3f);
    // Marks every eight-bar block start.
    for (int bar : {0, 8, 16, 24, 32}) crash.notes.push_back(Note{static_cast<float>(bar * 4), 60.0f, 1.0f, 0.8f});
    // Timpani on the break's downbeats.
    Track timp = track(Inst::Tom, 0.7f, -0.15f);
    // Uses a four-beat step, so each of the eight notes lands on one downbeat of the break, bars
    // 16-23.
    line(timp, 64.0f, 4.0f, "G2 G2 D2 D2 Bb2 C3 A2 A2", 0.9f);
    // A plucked ostinato keeps the pulse racing under the riff.
    Track ost = track(Inst::Pluck, 0.35f, 0.35f, 0.1f);
    // The ostinato runs under the first two riffs (bars 0-15). From bar 24 it covers only one
    // riff, bars 24-31.
    arpeggio(ost, 0.0f, 4.0f, slice(all, 0, 16), 3, 0.25f, {0, 0, 10, 0, 1, 0, 10, 2}, 0.6f);
    arpeggio(ost, 96.0f, 4.0f, slice(all, 24, 8), 3, 0.25f, {0, 0, 10, 0, 1, 0, 10, 2}, 0.6f);
    Track tom = track(Inst::Tom, 0.65f, 0.2f);
    // Plays a tom run in the second half of bars 7, 15 and 31, at the same time as the seven-step
    // snare fills.
    for (int bar : {7, 15, 31})
        line(tom, bar * 4.0f + 2.0f, 0.25f, "D3 D3 A2 A2 F2 F2 D2 D2", 0.85f);

    Track pad = track(Inst::Strings, 0.4f, -0.2f, 0.1f);
    pads(pad, 0.0f, 4.0f, all, 3, 0.5f);

    Track brass = track(Inst::Brass, 0.6f, -0.1f, 0.15f);
    const Bars call = {"D5 - - - A4 - - -", "F5 - E5 - D5 - A4 -", "Bb4 - - - D5 - F5 -", "E5 - - - C5 - - -",
                       "D5 - - - A5 - - -", "G5 - F5 - E5 - D5 -", "Bb4 - D5 - G5 - - -", "A5 - - - C#5 - E5 -"};
    // The brass plays stabs for bars 0-7, calls for 8-15 and 32-39, and a slow one-beat line
    // through the break, 16-23.
    stabs(brass, 0, slice(all, 0, 8), 4, "X..x..x.........", 0.35f, 0.7f);
    melody(brass, 8, 0.5f, call);
    melody(brass, 32, 0.5f, call);
    melody(brass, 16, 1.0f, {"G4 - - -", "Bb4 - A4 -", "F4 - - -", "A4 - - -", "D5 - - -", "E5 - - -",
                             "C#5 - - -", "E5 - - -"},
           0.6f);

    Track lead = track(Inst::SawLead, 0.45f, 0.25f, 0.3f);
    // The riff chords here are the same as all[24..31], so this arpeggio from bar 24 follows the
    // progression underneath.
    arpeggio(lead, 96.0f, 4.0f, riff, 4, 0.25f, {0, 1, 2, 10, 2, 1, 10, 2}, 0.55f);
    // The climbing lead covers the final eight bars, 32-39, over the brass call.
    melody(lead, 32, 0.5f,
           {"A5 - - - D6 - - -", "F6 - E6 - D6 - C6 -", "D6 - - - Bb5 - - -", "C6 - - - G5 - - -",
            "A5 - - - F6 - - -", "E6 - D6 - C6 - Bb5 -", "D6 - - - G5 - - -", "A5 - C#6 - E6 - A6 -"},
           0.7f);

    s.tracks = {bass, kick, snare, hat, crash, tom, timp, ost, pad, brass, lead};
    return s;
}

// Camp: warm and unhurried in F major; a picked guitar, an organ bed and a
// gentle tune, twice, the second time climbing higher.
Song campSong() {
    // The song has 24 bars: the eight-chord cycle three times. The first cycle is the intro and
    // the other two carry the tune.
    Song s;
    s.bpm = 90.0f;
    s.bars = 24;
    s.echoBeats = 1.5f;
    s.echoFeedback = 0.3f;
    s.level = 0.14f;
    s.seed = 3003;
    const Prog cyc = {"F", "C/E", "Dm", "Bb", "F", "C", "Bb", "C"};
    const Prog all = join({cyc, cyc, cyc});

    Track gtr = track(Inst::Pluck, 0.5f, -0.3f, 0.15f);
    arpeggio(gtr, 0.0f, 4.0f, all, 3, 0.5f, {0, 2, 1, 2, 10, 2, 1, 2}, 0.6f);

    Track organ = track(Inst::Organ, 0.35f, 0.2f);
    pads(organ, 0.0f, 4.0f, all, 4, 0.45f);

    Track bass = track(Inst::SubBass, 0.6f);
    // For bars 0-15 the bass uses one-beat steps, so "r-f-" is a held root then a held fifth in
    // each bar. The last cycle (bars 16-23) moves to busier half-beat steps.
    bassline(bass, 0.0f, 4.0f, slice(all, 0, 16), 2, 1.0f, "r-f-", 0.8f);
    bassline(bass, 64.0f, 4.0f, slice(all, 16, 8), 2, 0.5f, "r--rf-3-", 0.8f);
    // The second time round a marimba answers the tune in its gaps.
    Track mar = track(Inst::Marimba, 0.4f, -0.35f, 0.25f);
    // The marimba rests for the first half of each bar and plays only in the tune's gaps, during
    // bars 16-23.
    melody(mar, 16, 0.5f,
           {". . . . . . C6 A5", ". . . . F5 G5 A5 .", ". . . . . . G5 F5", ". . . . D5 F5 Bb5 .",
            ". . . . . . A5 C6", ". . . . G5 E5 C5 .", ". . . . . . F5 A5", ". . . . G5 - . ."},
           0.55f);

    Track lead = track(Inst::SoftLead, 0.5f, 0.1f, 0.3f);
    // The tune plays in bars 8-15. It repeats in bars 16-23 with a higher second half.
    melody(lead, 8, 0.5f,
           {"A4 - C5 - F5 - E5 -", "D5 - C5 - - - G4 -", "A4 - D5 - F5 - E5 D5", "D5 - - - Bb4 - - -",
            "C5 - A4 - C5 - F5 -", "E5 - - D5 C5 - - -", "D5 - C5 - Bb4 - A4 -", "G4 - - - - - . ."});
    melody(lead, 16, 0.5f,
           {"A4 - C5 - F5 - E5 -", "D5 - C5 - - - G4 -", "A4 - D5 - F5 - E5 D5", "D5 - - - Bb4 - - -",
            "A5 - G5 - F5 - C5 -", "E5 - D5 - C5 - - -", "D5 - F5 - E5 - D5 -", "C5 - - - - - . ."});

    Track bell = track(Inst::Bell, 0.3f, 0.4f, 0.4f);
    // The bell alone carries the intro cycle, bars 0-7, in one-beat steps.
    melody(bell, 0, 1.0f, {"C6 - - -", ". . A5 -", "F5 - - -", ". . D5 -", "C6 - - -", ". . G5 -", "F5 - - -", "E5 - - -"},
           0.5f);

    Track shaker = track(Inst::Shaker, 0.35f, 0.35f);
    // The shaker, kick and rim enter with the tune at bar 8. The hat joins only for the last
    // cycle.
    beat(shaker, 8, 16, "x.o.x.o.x.o.x.o.", 0.6f);
    Track kick = track(Inst::Kick, 0.6f);
    beat(kick, 8, 16, "x.........x.....", 0.7f);
    Track rim = track(Inst::Rim, 0.4f, -0.1f);
    beat(rim, 8, 16, "....x.......x...", 0.6f);
    Track hat = track(Inst::HatClosed, 0.3f, 0.3f);
    beat(hat, 16, 8, "..o...o...o...x.", 0.5f);
    // Leads from bar 15 into the second time round at bar 16.
    fill(rim, 15, "x.xx", 0.3f, 0.6f);

    s.tracks = {gtr, organ, bass, mar, lead, bell, shaker, kick, rim, hat};
    return s;
}

// Treasure room: bright and glittering in C major; marimba runs, strings,
// a brass tune and a bell descant.
Song treasureSong() {
    // The song has 32 bars: the eight-chord cycle four times. Drums, brass and bass variations
    // change every eight bars.
    Song s;
    s.bpm = 116.0f;
    s.bars = 32;
    s.echoBeats = 0.75f;
    s.echoFeedback = 0.35f;
    s.seed = 4004;
    const Prog cyc = {"C", "Em", "Am", "G", "F", "C", "Dm", "G"};
    const Prog all = join({cyc, cyc, cyc, cyc});

    Track mar = track(Inst::Marimba, 0.55f, -0.3f, 0.2f);
    // Order 12 is chord index 2 an octave up, following the header's +10 rule. With 0.25-beat
    // steps, the eight steps cover two beats.
    arpeggio(mar, 0.0f, 4.0f, all, 4, 0.25f, {0, 1, 2, 10, 12, 10, 2, 1}, 0.6f);

    Track str = track(Inst::Strings, 0.45f, 0.1f, 0.1f);
    pads(str, 0.0f, 4.0f, all, 4, 0.5f);

    Track bass = track(Inst::SquareBass, 0.55f);
    // The bass is split at bar 16 so that the second half ends each bar on the root rather than a
    // rest.
    bassline(bass, 0.0f, 4.0f, slice(all, 0, 16), 2, 0.5f, "r-.rf-o-");
    bassline(bass, 64.0f, 4.0f, slice(all, 16, 16), 2, 0.5f, "r-.rf-or");
    Track pizz = track(Inst::Pluck, 0.35f, 0.4f, 0.15f);
    // Half-beat steps with rests between notes give the pizzicato its detached plucks in bars
    // 16-23.
    melody(pizz, 16, 0.5f,
           {"E4 . G4 . C5 . . .", "B4 . G4 . E4 . . .", "C5 . E5 . A4 . . .", "B4 . D5 . G4 . . .",
            "A4 . C5 . F4 . . .", "G4 . E4 . C5 . . .", "F4 . A4 . D5 . . .", "D5 . B4 . G4 . B4 ."},
           0.6f);

    const Bars tune = {"C5 - - - E5 - G5 -", "G5 - - - B4 - - -", "A4 - C5 - E5 - A5 -", "G5 - - - D5 - - -",
                       "F5 - - - A5 - F5 -", "E5 - - - C5 - G4 -", "A4 - D5 - F5 - A5 -", "G5 - F5 - D5 - B4 -"};
    Track brass = track(Inst::Brass, 0.55f, -0.05f, 0.2f);
    // The brass tune plays in bars 8-15 and again in bars 24-31.
    melody(brass, 8, 0.5f, tune);
    melody(brass, 24, 0.5f, tune);

    Track bell = track(Inst::Bell, 0.4f, 0.35f, 0.35f);
    melody(bell, 16, 0.5f,
           {"G5 . C6 . E6 . G6 .", "B5 . . . G5 . . .", "C6 . E6 . A6 . E6 .", "D6 . . . B5 . . .",
            "C6 . F6 . A6 . F6 .", "E6 . . . G5 . . .", "F6 . D6 . A5 . D6 .", "D6 . B5 . G5 . B5 ."},
           0.6f);
    // After the bar 16-23 runs, the bell slows to one note per bar for the last eight bars.
    melody(bell, 24, 1.0f, {"G6 - - -", "E6 - - -", "E6 - - -", "D6 - - -", "C6 - - -", "G5 - - -", "A5 - - -", "B5 - - -"},
           0.45f);

    Track kick = track(Inst::Kick, 0.75f);
    beat(kick, 8, 24, "x.....x...x.....");
    Track snare = track(Inst::Snare, 0.5f);
    beat(snare, 8, 24, "....x.......x...");
    // Fills at the end of bars 15 and 23 lead into the next cycle. The bar 31 fill wraps round to
    // bar 0.
    for (int bar : {15, 23}) fill(snare, bar, "x.xxxx", 0.4f, 0.8f);
    fill(snare, 31, "xxxxxxxx", 0.3f, 0.9f);
    Track hat = track(Inst::HatClosed, 0.4f, 0.3f);
    beat(hat, 0, 32, "x.xox.xox.xox.xo", 0.55f);
    Track crash = track(Inst::Crash, 0.45f, -0.25f);
    for (int bar : {8, 16, 24}) crash.notes.push_back(Note{static_cast<float>(bar * 4), 60.0f, 1.0f, 0.8f});

    s.tracks = {mar, str, bass, pizz, brass, bell, kick, snare, hat, crash};
    return s;
}

// Level track "skool": a bouncy chip tune in G major, playground-bright.
Song skoolSong() {
    // The song has 36 bars: a four-bar intro, then A, B, A and A, with eight bars each.
    Song s;
    s.bpm = 132.0f;
    s.bars = 36;
    s.echoBeats = 0.75f;
    s.echoFeedback = 0.25f;
    s.seed = 5005;
    const Prog aP = {"G", "D", "Em", "C", "G", "D", "C", "D"};
    const Prog bP = {"Em", "C", "G", "D", "Em", "C", "Am", "D"};
    const Prog intro = {"G", "D", "C", "D"};
    const Prog all = join({intro, aP, bP, aP, aP});

    Track arp = track(Inst::Chip, 0.45f, 0.3f, 0.1f);
    // Four quarter-beat steps make a one-beat figure, which the helper repeats across every chord.
    arpeggio(arp, 0.0f, 4.0f, all, 4, 0.25f, {0, 1, 2, 10}, 0.5f);

    Track bass = track(Inst::TriBass, 0.7f);
    // The first 12 chords are the intro plus the first A (bars 0-11). B starts at beat 48 (bar
    // 12), and slice(all, 20, 16) covers the last two A sections, bars 20-35.
    bassline(bass, 0.0f, 4.0f, slice(all, 0, 12), 2, 0.5f, "r.ror.or");
    bassline(bass, 48.0f, 4.0f, bP, 2, 0.5f, "r.r3f.fo");
    bassline(bass, 80.0f, 4.0f, slice(all, 20, 16), 2, 0.5f, "r.ror.or");
    // A marimba answers the tune in the second part.
    Track mar = track(Inst::Marimba, 0.4f, 0.4f, 0.2f);
    // The marimba answers during section B, bars 12-19, mostly on the last two steps of each bar.
    melody(mar, 12, 0.5f,
           {". . . . . . B5 G5", ". . . . . . C6 E6", ". . . . . . D6 B5", ". . . . . . A5 D6",
            ". . . . . . . .", ". . . . G5 A5 B5 C6", ". . . . . . E6 C6", "D6 . . . . . . ."},
           0.55f);

    const Bars melA = {"D5 - G5 - B5 - A5 G5", "F#5 - - - D5 - - -", "E5 - G5 - B5 - D6 -", "C6 - B5 - A5 - G5 -",
                       "B5 - - D6 B5 - G5 -", "A5 - F#5 - D5 - A5 -", "G5 - E5 - C5 - E5 -", "D5 - - - - - . ."};
    const Bars melB = {"B4 - E5 - G5 - F#5 E5", "G5 - - - E5 - - -", "D5 - G5 - B5 - A5 G5", "A5 - - - F#5 - - -",
                       "E5 G5 B5 - E6 - D6 B5", "C6 - - - G5 - E5 -", "A5 - G5 - F#5 - E5 -", "F#5 - - - A5 - - -"};
    Track lead = track(Inst::PulseLead, 0.55f, -0.1f, 0.2f);
    melody(lead, 4, 0.5f, melA);
    melody(lead, 12, 0.5f, melB);
    melody(lead, 20, 0.5f, melA);
    Track harm = track(Inst::SquareLead, 0.3f, -0.4f, 0.1f);
    // The harmony line doubles the repeat of melA in bars 20-27 only.
    melody(harm, 20, 0.5f,
           {"B4 - D5 - G5 - F#5 E5", "D5 - - - A4 - - -", "B4 - E5 - G5 - B5 -", "A5 - G5 - E5 - E5 -",
            "G5 - - B5 G5 - D5 -", "F#5 - D5 - A4 - F#5 -", "E5 - C5 - G4 - C5 -", "A4 - - - - - . ."},
           0.6f);
    // Last part: a question-and-answer on the pulse, then the intro figure.
    melody(lead, 28, 1.0f, {"G5 - B5 -", "A5 - - -", "B5 - G5 -", "E5 - - -", "G5 - B5 -", "D6 - - -", "C6 - A5 -", "F#5 - - -"},
           0.7f);

    Track kick = track(Inst::Kick, 0.75f);
    beat(kick, 0, 36, "x.......x.......");
    Track snare = track(Inst::Snare, 0.5f);
    beat(snare, 4, 32, "....x.......x...");
    // Starts at beat 47 (the last beat of bar 11), four flat-velocity sixteenths leading into bar
    // 12. It is unlike fill, which ramps the velocity.
    drums(snare, 11.0f * 4.0f + 3.0f, 0.25f, "xxxx", 0.8f);
    drums(snare, 19.0f * 4.0f + 3.0f, 0.25f, "xxxx", 0.8f);
    fill(snare, 27, "x.xx", 0.4f, 0.8f);
    fill(snare, 35, "xxxxxxxx", 0.3f, 0.9f);
    Track tom = track(Inst::Tom, 0.55f, 0.2f);
    // Starts at beat 14, halfway through bar 3, and runs down into the first A at bar 4.
    line(tom, 3.0f * 4.0f + 2.0f, 0.25f, "G3 G3 E3 E3 D3 D3 B2 .", 0.75f);
    Track hat = track(Inst::HatClosed, 0.4f, 0.25f);
    beat(hat, 0, 36, "x.x.x.x.x.x.x.x.", 0.6f);
    Track crash = track(Inst::Crash, 0.45f, -0.2f);
    for (int bar : {4, 12, 20, 28}) crash.notes.push_back(Note{static_cast<float>(bar * 4), 60.0f, 1.0f, 0.8f});

    s.tracks = {arp, bass, mar, lead, harm, kick, snare, tom, hat, crash};
    return s;
}

// Level track "raver": four-on-the-floor in A minor with offbeat bass,
// chord stabs, a sixteenth arpeggio and a hook, with a breakdown in the middle.
Song raverSong() {
    // The progression repeats the four-chord cycle nine times, giving 36 chords for 36 bars. Bars
    // 20-23 are the breakdown.
    Song s;
    s.bpm = 132.0f;
    s.bars = 36;
    s.echoBeats = 0.75f;
    s.echoFeedback = 0.4f;
    s.level = 0.17f;
    s.seed = 6006;
    const Prog cyc = {"Am", "F", "C", "G"};
    Prog all;
    // Each join copies the growing list again. This is acceptable for 36 short strings.
    for (int i = 0; i < 9; ++i) all = join({all, cyc});

    Track kick = track(Inst::Kick, 0.9f);
    // The kick, open hat and bass all skip bars 20-23, which leaves the breakdown without them.
    beat(kick, 0, 20, "x...x...x...x...");
    beat(kick, 24, 12, "x...x...x...x...");
    Track clap = track(Inst::Clap, 0.55f, 0.05f);
    beat(clap, 4, 16, "....x.......x...");
    beat(clap, 24, 12, "....x.......x...");
    Track ohat = track(Inst::HatOpen, 0.4f, 0.2f);
    beat(ohat, 0, 20, "..x...x...x...x.", 0.7f);
    beat(ohat, 24, 12, "..x...x...x...x.", 0.7f);
    Track chat = track(Inst::HatClosed, 0.3f, -0.25f);
    // The closed hat runs straight through the breakdown, from bar 4 to the end.
    beat(chat, 4, 32, "xoxoxoxoxoxoxoxo", 0.6f);
    Track crash = track(Inst::Crash, 0.45f);
    for (int bar : {4, 12, 24}) crash.notes.push_back(Note{static_cast<float>(bar * 4), 60.0f, 1.0f, 0.8f});
    // Out of the breakdown: a roll that doubles its pace and swells, and a
    // sweep of noise rising under it.
    Track roll = track(Inst::Snare, 0.5f, -0.1f);
    // Eight half-beat hits from beat 88 (bar 22) rise in velocity from 0.25 to 0.46. Then sixteen
    // quarter-beat hits from beat 92 rise from 0.5 to 0.95 and end at beat 96, where the kick
    // returns.
    for (int i = 0; i < 8; ++i) roll.notes.push_back(Note{88.0f + i * 0.5f, 60.0f, 0.5f, 0.25f + 0.03f * i});
    for (int i = 0; i < 16; ++i) roll.notes.push_back(Note{92.0f + i * 0.25f, 60.0f, 0.25f, 0.5f + 0.03f * i});
    Track rise = track(Inst::Riser, 0.5f, 0.0f, 0.2f);
    // One eight-beat note spans the same beats 88-96 as the roll. The Riser instrument sweeps over
    // the note's full length.
    rise.notes.push_back(Note{88.0f, 60.0f, 8.0f, 0.8f});
    fill(clap, 11, "xxxx", 0.4f, 0.8f);

    Track bass = track(Inst::SawBass, 0.6f);
    bassline(bass, 0.0f, 4.0f, slice(all, 0, 20), 2, 0.5f, ".r.r.r.r");
    bassline(bass, 96.0f, 4.0f, slice(all, 24, 12), 2, 0.5f, ".r.r.r.o");
    Track sub = track(Inst::SubBass, 0.45f);
    // A single four-beat step per chord holds one sub root for each breakdown bar, 20-23.
    bassline(sub, 80.0f, 4.0f, slice(all, 20, 4), 2, 4.0f, "r");

    Track pad = track(Inst::Pad, 0.5f, 0.0f, 0.2f);
    // The pad enters at bar 16 and carries the breakdown, ending at bar 23.
    pads(pad, 64.0f, 4.0f, slice(all, 16, 8), 3, 0.6f);

    Track stab = track(Inst::SawLead, 0.35f, -0.2f, 0.4f);
    // Each chord comes from the same bar as the stab, so chord index 4 matches bar 4.
    stabs(stab, 4, slice(all, 4, 16), 4, "..x..x....x..x..", 0.2f, 0.6f);
    stabs(stab, 24, slice(all, 24, 12), 4, "..x..x....x..x..", 0.2f, 0.6f);

    Track arp = track(Inst::Chip, 0.35f, 0.35f, 0.3f);
    // The arpeggio plays in bars 12-23 across the breakdown, and returns for the last four bars,
    // 32-35.
    arpeggio(arp, 48.0f, 4.0f, slice(all, 12, 12), 5, 0.25f, {0, 1, 2, 10, 2, 1, 0, 1}, 0.5f);
    arpeggio(arp, 128.0f, 4.0f, slice(all, 32, 4), 5, 0.25f, {0, 1, 2, 10, 2, 1, 0, 1}, 0.5f);

    Track lead = track(Inst::SawLead, 0.5f, 0.1f, 0.3f);
    // The hook plays in bars 24-31, the first eight bars after the breakdown.
    melody(lead, 24, 0.5f,
           {"E5 - A5 - C6 - B5 A5", "C6 - - - A5 - F5 -", "G5 - C6 - E6 - D6 C6", "B5 - - - G5 - D5 -",
            "E5 - A5 - C6 - E6 -", "F6 - E6 - C6 - A5 -", "G5 - - - E5 - G5 -", "B5 - - - D6 - - -"});

    s.tracks = {kick, clap, ohat, chat, crash, roll, rise, bass, sub, pad, stab, arp, lead};
    return s;
}

// Level track "funky": a swung E minor vamp with a slapping bass, clavinet
// stabs, horn riffs, congas and a pentatonic solo.
Song funkySong() {
    // Swing 0.28 delays every second eighth by 0.28 of an eighth. The 28 bars are the vamp twice,
    // a four-bar bridge, then the vamp again.
    Song s;
    s.bpm = 104.0f;
    s.bars = 28;
    s.swing = 0.28f;
    s.echoBeats = 0.75f;
    s.echoFeedback = 0.3f;
    s.seed = 7007;
    const Prog vamp = {"Em7", "A7", "Em7", "A7", "Em7", "A7", "Em7", "A7"};
    const Prog bridge = {"Cmaj7", "Cmaj7", "B7", "B7"};
    const Prog all = join({vamp, vamp, bridge, vamp});

    Track bass = track(Inst::FunkBass, 0.7f);
    // Sixteen quarter-beat steps fill each bar. '8' is the flat seventh, so the A7 bars get the G
    // above the root. The bridge bass starts at beat 64 (bar 16).
    bassline(bass, 0.0f, 4.0f, slice(all, 0, 16), 2, 0.25f, "r-.r..o.r.8fr.o.");
    bassline(bass, 64.0f, 4.0f, bridge, 2, 0.25f, "r-..r-..r.o.r.f.");
    bassline(bass, 80.0f, 4.0f, slice(all, 20, 8), 2, 0.25f, "r-.r..o.r.8fr3o.");
    Track organ = track(Inst::Organ, 0.3f, -0.35f, 0.1f);
    // The organ plays stabs around the bridge and holds pads through it. The 0.9-beat stab length
    // sustains each hit.
    stabs(organ, 8, slice(all, 8, 8), 3, "x.....x...x.....", 0.9f, 0.55f);
    pads(organ, 64.0f, 4.0f, bridge, 3, 0.5f);
    stabs(organ, 20, slice(all, 20, 8), 3, "x.....x...x.....", 0.9f, 0.55f);

    Track clav = track(Inst::PulseLead, 0.45f, 0.3f);
    // The clavinet part runs across every bar, following whichever chord holds that bar.
    stabs(clav, 0, all, 4, ".x.x..x..x.x..x.", 0.18f, 0.6f);

    Track kick = track(Inst::Kick, 0.8f);
    beat(kick, 0, 28, "x..x..x...x..x..");
    Track snare = track(Inst::Snare, 0.55f);
    beat(snare, 0, 28, "....X..o.o..X..o");
    Track hat = track(Inst::HatClosed, 0.4f, -0.2f);
    beat(hat, 0, 28, "xoxoxoxoxoxoxoxo", 0.65f);
    Track ohat = track(Inst::HatOpen, 0.3f, -0.2f);
    beat(ohat, 0, 28, "..............x.", 0.6f);
    // Fills at the end of bars 7 and 19 lead into the second vamp and the solo. The bar 27 fill
    // wraps round to bar 0.
    for (int bar : {7, 19}) fill(snare, bar, "x.xx", 0.4f, 0.85f);
    fill(snare, 27, "xxxxxxxx", 0.3f, 0.9f);
    Track conga = track(Inst::Conga, 0.45f, 0.4f);
    // One 16-step conga line per bar, from bar 8 to bar 27.
    for (int b = 8; b < 28; ++b) line(conga, b * 4.0f, 0.25f, "C4 . . G3 . . C4 . G3 . C4 . G3 G3 . .", 0.6f);

    Track horns = track(Inst::Brass, 0.5f, -0.1f, 0.2f);
    const Bars riff = {"E5 . . E5 . . G5 . A5 . B5 . . . . .", "C#6 . . A5 . . G5 . E5 . . . . . . ."};
    // The two riff bars alternate at sixteenth steps through bars 8-15. The last bar is swapped
    // for a variant that rises to a held E6 into the bridge.
    melody(horns, 8, 0.25f, {riff[0], riff[1], riff[0], riff[1], riff[0], riff[1], riff[0], "C#6 . . A5 . . B5 . E6 - - - . . . ."});
    // Four half-beat-step bars cover the bridge, bars 16-19.
    melody(horns, 16, 0.5f, {"E5 - - - G5 - - -", "G5 - - - F#5 - - -", "F#5 - - - D#5 - - -", "A5 - - - B5 - - -"}, 0.6f);

    Track solo = track(Inst::SawLead, 0.45f, 0.15f, 0.25f);
    const Bars licks = {"B5 . A5 G5 . E5 . G5 . . A5 . B5 . D6 .", "C#6 - - . B5 . A5 . G5 . E5 . . . . .",
                        "E5 . G5 . A5 . B5 . D6 . E6 - - . D6 .", "B5 - - . A5 . G5 . E5 - - - . . . .",
                        "G5 . A5 . B5 . D6 . E6 . . D6 . B5 . .", "C#6 . B5 . A5 . G5 . A5 - - . . . . .",
                        "B5 . D6 . E6 . G6 . E6 . D6 . B5 . A5 .", "G5 - - . E5 . D5 . E5 - - - . . . ."};
    // The solo covers the final vamp, bars 20-27, in sixteenth steps.
    melody(solo, 20, 0.25f, licks, 0.8f);

    s.tracks = {bass, clav, organ, kick, snare, hat, ohat, conga, horns, solo};
    return s;
}

// Builds every song on each call. Each entry pairs a file name with its song.
std::vector<Piece> allPieces() {
    return {{"title.ogg", titleSong()},       {"boss.ogg", bossSong()}, {"camp.ogg", campSong()},
            {"treasure.ogg", treasureSong()}, {"01.ogg", skoolSong()},  {"02.ogg", raverSong()},
            {"03.ogg", funkySong()}};
}

}  // namespace makedata::music
