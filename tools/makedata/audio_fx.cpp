/*
 * Turns each sound-effect index into a synthesis recipe and renders it to a finished float buffer.
 * The private builders each return a Layers list, filled by helpers such as whoosh, chime or
 * thump, or by other builders whose layers are copied in whole or with their start moved later.
 * fxRecipe picks one builder per index and attaches a level and an optional drive. renderFx then
 * renders those layers and processes them in a fixed order: saturation when drive is set,
 * band-limiting, tail trimming, edge fades and loudness balancing. Seeds, pitches and timings are
 * literal numbers, so a recipe's inputs never differ between runs.
 */
#include "audio_fx.h"

#include <algorithm>
#include <cmath>

#include "synth_build.h"

namespace makedata {

using namespace synth;

namespace {

// Common loudness: the loudest 50 ms window of every effect lands here.
constexpr float kTargetRms = 0.20f;
// Used twice in renderFx: as the soft limiter's ceiling, and, times 1.6 (1.36), as the highest
// peak the balance gain may push into that limiter.
constexpr float kPeakCeiling = 0.85f;  // headroom: the codec overshoots on sharp clicks

// Narrows the MIDI-to-frequency result to float, so fractional notes such as 72.1 can be passed to
// the float-taking builders.
float hz(float midi) { return static_cast<float>(midiToHz(midi)); }

// ---- weapons -------------------------------------------------------------

Layers knifeThrow() {
    Layers s;
    whoosh(s, 0.0f, 0.14f, 5000.0f, 1800.0f, 1.0f, 2.0f, 11);
    s.push_back(sine(3400.0f).at(0.0f).env(0.001f, 0.06f).gain(0.12f));
    return s;
}

Layers carrots() {
    Layers s;
    // Three whooshes start 35 ms apart, at 0, 0.035 and 0.07 s, from 1400, 1800 and 2200 with
    // seeds 20 to 22, so each throw sounds separate.
    for (int i = 0; i < 3; ++i) whoosh(s, i * 0.035f, 0.11f, 1400.0f + i * 400.0f, 700.0f, 0.8f, 1.8f, 20 + i);
    crackle(s, 0.0f, 0.05f, 5, 0.5f, 21, 1800.0f);
    return s;
}

Layers windowCleaner() {
    Layers s;
    s.push_back(noise().env(0.005f, 0.18f, 0.0f, 0.02f).hp(3000.0f).gain(0.6f).seed(5));
    s.push_back(sine(1500.0f, 2300.0f).env(0.01f, 0.12f, 0.0f, 0.02f).vib(30.0f, 0.4f).gain(0.35f));
    return s;
}

Layers rubberDuck() {
    Layers s;
    // Squeak: a nasal pulse bending up and back, then a little bounce.
    s.push_back(square(700.0f, 1250.0f).duty(0.2f).env(0.01f, 0.08f, 0.7f, 0.05f, 0.06f)
                    .slide(0.08f, 2.0f).vib(18.0f, 0.6f).bp(1600.0f, 1200.0f, 1.5f).gain(1.0f));
    s.push_back(sine(220.0f, 330.0f).at(0.17f).env(0.002f, 0.06f).gain(0.5f));
    return s;
}

Layers fryingPanSwing() {
    Layers s;
    whoosh(s, 0.0f, 0.16f, 600.0f, 1600.0f, 0.8f, 1.2f, 31);
    bell(s, 0.02f, 310.0f, 0.25f, 0.25f);
    return s;
}

Layers rollingPin() {
    Layers s;
    whoosh(s, 0.0f, 0.16f, 500.0f, 1100.0f, 0.9f, 1.2f, 41);
    s.push_back(tri(180.0f, 120.0f).at(0.02f).env(0.002f, 0.08f).gain(0.6f));
    click(s, 0.02f, 0.3f, 1200.0f, 42);
    return s;
}

Layers mustard() {
    Layers s;
    // A squirt: a wet low buzz and a spray.
    s.push_back(saw(160.0f, 95.0f).env(0.005f, 0.15f, 0.0f, 0.02f).jit(2.0f).lp(900.0f, 400.0f, 1.5f).gain(0.8f).seed(51));
    s.push_back(noise().env(0.01f, 0.14f, 0.0f, 0.02f).bp(2500.0f, 1200.0f, 1.0f).gain(0.5f).seed(52));
    return s;
}

Layers mintIceCream() {
    Layers s;
    whoosh(s, 0.0f, 0.15f, 2500.0f, 5000.0f, 0.5f, 1.5f, 61);
    // One generator seeded 62 draws five tone frequencies between 2200 and 4200, placed 30 ms
    // apart from 0 to 0.12 s.
    Rng r(62);
    for (int i = 0; i < 5; ++i)
        s.push_back(sine(r.range(2200.0f, 4200.0f)).at(i * 0.03f).env(0.001f, 0.08f).gain(0.22f));
    return s;
}

Layers lighter() {
    Layers s;
    click(s, 0.0f, 0.7f, 2500.0f, 71);
    s.push_back(noise().at(0.01f).env(0.03f, 0.2f, 0.0f, 0.03f).bp(900.0f, 2200.0f, 0.9f).trem(17.0f, 0.4f).gain(0.9f).seed(72));
    crackle(s, 0.02f, 0.2f, 6, 0.35f, 73);
    return s;
}

Layers magnifier() {
    Layers s;
    // A hot beam.
    s.push_back(square(1900.0f, 1100.0f).duty(0.3f).env(0.005f, 0.1f, 0.5f, 0.06f, 0.12f).vib(40.0f, 0.5f).gain(0.35f));
    s.push_back(sine(950.0f, 550.0f).env(0.005f, 0.1f, 0.5f, 0.06f, 0.12f).gain(0.4f));
    return s;
}

Layers raspberry() {
    Layers s;
    // Blowing a raspberry: a "p" that bursts into lips flapping, wet and
    // uneven, sagging in pitch as the breath runs out.
    s.push_back(noise().env(0.001f, 0.025f).lp(700.0f).gain(0.9f).seed(80));
    s.push_back(saw(165.0f, 112.0f).at(0.015f).env(0.008f, 0.08f, 0.75f, 0.06f, 0.16f).curve(0.6f)
                    .trem(33.0f, 0.95f).jit(3.0f).lp(2400.0f, 900.0f, 2.2f).gain(1.0f).seed(81));
    s.push_back(noise().at(0.015f).env(0.008f, 0.08f, 0.6f, 0.06f, 0.16f).trem(33.0f, 1.0f)
                    .bp(1400.0f, 900.0f, 1.4f).gain(0.5f).seed(82));
    crackle(s, 0.03f, 0.25f, 9, 0.3f, 83, 2200.0f);  // spit
    return s;
}

Layers pineapple() {
    Layers s;
    whoosh(s, 0.0f, 0.2f, 400.0f, 900.0f, 0.9f, 1.0f, 91);
    s.push_back(tri(140.0f, 90.0f).env(0.003f, 0.12f).trem(22.0f, 0.5f).gain(0.7f));
    return s;
}

Layers fork() {
    Layers s;
    whoosh(s, 0.0f, 0.1f, 3000.0f, 2000.0f, 0.5f, 2.0f, 101);
    bell(s, 0.01f, 1700.0f, 0.2f, 0.35f);
    return s;
}

Layers chilliThrow() {
    Layers s;
    s.push_back(noise().env(0.01f, 0.2f, 0.0f, 0.02f).bp(1200.0f, 3500.0f, 0.8f).gain(0.9f).seed(111));
    crackle(s, 0.0f, 0.2f, 8, 0.4f, 112);
    return s;
}

Layers emoji() {
    Layers s;
    // Cartoon boing.
    s.push_back(sine(260.0f, 620.0f).env(0.003f, 0.25f, 0.0f, 0.03f).slide(0.06f).vib(14.0f, 1.2f).gain(0.9f));
    s.push_back(tri(520.0f, 1240.0f).env(0.003f, 0.12f).slide(0.06f).vib(14.0f, 1.2f).gain(0.25f));
    return s;
}

Layers frenchFries() {
    Layers s;
    for (int i = 0; i < 4; ++i) {
        // Four whoosh and pop pairs 40 ms apart; the pops climb 900, 1020, 1140 and 1260, and each
        // whoosh has its own seed from 120 to 123.
        whoosh(s, i * 0.04f, 0.06f, 2500.0f, 1500.0f, 0.5f, 2.0f, 120 + i);
        pop(s, i * 0.04f, 900.0f + i * 120.0f, 0.35f);
    }
    return s;
}

Layers hotSoup() {
    Layers s;
    s.push_back(noise().env(0.02f, 0.22f, 0.0f, 0.03f).lp(1200.0f, 500.0f).gain(0.7f).seed(131));
    bubbles(s, 0.0f, 0.22f, 7, 300.0f, 700.0f, 0.5f, 132);
    return s;
}

Layers guitar() {
    Layers s;
    // A power chord struck hard on an overdriven guitar (the recipe adds the
    // drive): the pick scrapes, the strings fall in low to high and ring,
    // and a low open string thuds under them.
    s.push_back(noise().env(0.001f, 0.03f).bp(2800.0f, 1500.0f, 1.8f).gain(0.35f).seed(139));
    // MIDI notes for the strings, lowest first. The drive of 2.5 that fxRecipe gives index 37 is
    // what turns these plucks into the distorted sound.
    const float chord[] = {40.0f, 47.0f, 52.0f, 59.0f};
    // Strings enter 12 ms apart after a 4 ms pick scrape, at 0.004, 0.016, 0.028 and 0.040 s, and
    // use seeds 140 to 143.
    for (int i = 0; i < 4; ++i)
        s.push_back(pluck(hz(chord[i])).at(0.004f + i * 0.012f).env(0.001f, 0.2f, 0.55f, 0.12f, 0.25f)
                        .pluck(0.85f, 0.998f).gain(0.55f).seed(140 + i));
    // A sine at the chord's root, bending down two semitones (MIDI 40 to 38).
    s.push_back(sine(hz(40.0f), hz(38.0f)).env(0.002f, 0.35f).gain(0.35f));
    return s;
}

Layers drawingPin() {
    Layers s;
    whoosh(s, 0.0f, 0.08f, 4500.0f, 3000.0f, 0.5f, 2.5f, 151);
    s.push_back(sine(4200.0f).at(0.005f).env(0.001f, 0.07f).gain(0.25f));
    s.push_back(sine(2900.0f).at(0.005f).env(0.001f, 0.05f).gain(0.15f));
    return s;
}

// ---- hits, deaths, explosions --------------------------------------------

Layers enemyHit() {
    Layers s;
    s.push_back(noise().env(0.001f, 0.05f).lp(3000.0f, 800.0f).gain(0.9f).seed(161));
    s.push_back(square(320.0f, 110.0f).duty(0.4f).env(0.001f, 0.08f).slide(0.06f).lp(2500.0f).gain(0.5f));
    return s;
}

// Enemy death: a squelchy pop falling away; the three picks vary pitch and tail.
Layers enemyDeath(int variant) {
    Layers s;
    const float base[] = {560.0f, 430.0f, 700.0f};
    // variant indexes a three-entry table, so it must be 0, 1 or 2; fxRecipe passes k - 9 for
    // indices 9 to 11.
    const float f = base[variant];
    // The tone falls to 12% of its start, and its tail grows with variant: 0.28, 0.32 and 0.36 s.
    s.push_back(square(f, f * 0.12f).duty(0.35f, 0.15f).env(0.001f, 0.28f + 0.04f * variant).curve(1.8f)
                    .lp(3500.0f, 500.0f).gain(0.55f));
    s.push_back(noise().env(0.001f, 0.16f).lp(4000.0f, 600.0f).gain(0.7f).seed(170 + static_cast<uint32_t>(variant)));
    // Only variant 1 gets bubbles and only variant 2 the extra falling sine (1.5f down to 0.3f),
    // so the three takes differ in more than pitch.
    if (variant == 1) bubbles(s, 0.05f, 0.15f, 4, 250.0f, 450.0f, 0.35f, 175);
    if (variant == 2) s.push_back(sine(f * 1.5f, f * 0.3f).at(0.06f).env(0.001f, 0.12f).gain(0.3f));
    thump(s, 0.0f, 150.0f, 55.0f, 0.15f, 0.5f);
    return s;
}

Layers explosion(float size, uint32_t seed) {
    Layers s;
    // size scales every length: at 1.3 the two noise layers last 0.78 and 1.17, at 0.6 they last
    // 0.36 and 0.54. Seeds run from seed to seed + 2.
    s.push_back(noise().env(0.002f, 0.6f * size, 0.0f, 0.05f).lp(5000.0f, 250.0f).gain(1.0f).seed(seed));
    s.push_back(noise(1800.0f).env(0.002f, 0.9f * size, 0.0f, 0.05f).lp(900.0f, 120.0f).gain(0.7f).seed(seed + 1));
    thump(s, 0.0f, 90.0f, 32.0f, 0.5f * size, 1.0f);
    // The crackle count is 10 * size truncated to an int: 10 at size 1.0, 13 at 1.3, 6 at 0.6.
    crackle(s, 0.05f, 0.5f * size, static_cast<int>(10 * size), 0.25f, seed + 2, 1500.0f);
    return s;
}

Layers panShock() {
    Layers s;
    zap(s, 0.0f, 0.22f, 180.0f, 0.6f, 191);
    bell(s, 0.0f, 420.0f, 0.2f, 0.2f);
    return s;
}

Layers chainLightning() {
    Layers s;
    zap(s, 0.0f, 0.45f, 120.0f, 0.6f, 201);
    zap(s, 0.05f, 0.3f, 330.0f, 0.3f, 203);
    crackle(s, 0.0f, 0.45f, 22, 0.6f, 204, 4000.0f);
    return s;
}

Layers turretPew(float f) {
    Layers s;
    // The pitch ends at 40% of f; with the 1400 passed for index 85 it falls to 560.
    s.push_back(square(f, f * 0.4f).duty(0.25f).env(0.001f, 0.09f).slide(0.08f).gain(0.5f));
    return s;
}

Layers turretPop() {
    Layers s;
    pop(s, 0.0f, 700.0f, 0.8f);
    s.push_back(noise().env(0.001f, 0.03f).bp(1500.0f, -1.0f, 1.0f).gain(0.6f).seed(211));
    return s;
}

// ---- hero ----------------------------------------------------------------

Layers heroHurt() {
    Layers s;
    s.push_back(square(520.0f, 190.0f).duty(0.4f).env(0.002f, 0.22f, 0.0f, 0.03f).vib(25.0f, 0.7f).lp(3000.0f).gain(0.55f));
    s.push_back(noise().env(0.001f, 0.06f).lp(2500.0f).gain(0.6f).seed(221));
    thump(s, 0.0f, 140.0f, 60.0f, 0.12f, 0.5f);
    return s;
}

Layers crateScrape() {
    // Heard over and over while the push lasts, so it keeps an even level
    // to its end and starts at once.
    Layers s;
    s.push_back(noise(6000.0f).env(0.01f, 0.05f, 0.8f, 0.03f, 0.62f).bp(420.0f, 380.0f, 2.0f).trem(11.0f, 0.5f).gain(1.0f).seed(231));
    s.push_back(noise().env(0.01f, 0.05f, 0.8f, 0.03f, 0.62f).bp(1300.0f, 1100.0f, 3.0f).trem(7.0f, 0.6f).gain(0.35f).seed(232));
    crackle(s, 0.0f, 0.7f, 16, 0.35f, 233, 900.0f);
    return s;
}

Layers heroDies() {
    Layers s;
    const float mel[] = {67.0f, 63.0f, 60.0f, 55.0f};
    // Four notes 0.22 s apart, at 0, 0.22, 0.44 and 0.66 s, falling 67, 63, 60, 55; the last takes
    // 0.7 where the others take 0.2.
    for (int i = 0; i < 4; ++i) note(s, Wave::Square, i * 0.22f, mel[i], i == 3 ? 0.7f : 0.2f, 0.35f, 0.4f);
    // Starts at 0.66 s, together with the last melody note and the thump below, and slides down
    // from MIDI 55 to 43.
    s.push_back(square(hz(55.0f), hz(43.0f)).at(0.66f).duty(0.4f).env(0.01f, 0.8f, 0.0f, 0.05f).vib(5.0f, 0.3f).lp(1500.0f, 300.0f).gain(0.3f));
    thump(s, 0.66f, 110.0f, 40.0f, 0.4f, 0.7f);
    return s;
}

// ---- pickups and loot ----------------------------------------------------

Layers pickup() {
    Layers s;
    s.push_back(square(hz(81.0f)).duty(0.25f).env(0.001f, 0.05f, 0.0f, 0.01f).gain(0.4f));
    s.push_back(square(hz(88.0f)).duty(0.25f).at(0.05f).env(0.001f, 0.09f, 0.0f, 0.01f).gain(0.4f));
    return s;
}

Layers chestTransfer() {
    Layers s;
    s.push_back(tri(hz(76.0f), hz(83.0f)).env(0.002f, 0.1f).slide(0.04f).gain(0.7f));
    click(s, 0.0f, 0.2f, 2500.0f, 241);
    return s;
}

Layers magicChord(float root, float len, float gain) {
    Layers s;
    // Semitone steps above root for a major triad plus the octave. With root 76 the chimes are 76,
    // 80, 83 and 88, entering 50 ms apart.
    const float iv[] = {0.0f, 4.0f, 7.0f, 12.0f};
    for (int i = 0; i < 4; ++i) chime(s, i * 0.05f, hz(root + iv[i]), len, gain);
    return s;
}

Layers artifactApplied() {
    // Builds on magicChord's four chimes and adds a rising sine on top.
    Layers s = magicChord(76.0f, 0.5f, 0.35f);
    s.push_back(sine(400.0f, 1600.0f).env(0.05f, 0.3f).vib(7.0f, 0.3f).gain(0.2f));
    return s;
}

Layers artifactFull() {
    Layers s;
    s.push_back(square(hz(64.0f)).duty(0.5f).env(0.002f, 0.09f, 0.0f, 0.02f).lp(2000.0f).gain(0.35f));
    s.push_back(square(hz(57.0f)).duty(0.5f).at(0.12f).env(0.002f, 0.14f, 0.0f, 0.02f).lp(2000.0f).gain(0.35f));
    return s;
}

Layers xpUpdate() {
    Layers s;
    chime(s, 0.0f, hz(84.0f), 0.25f, 0.4f);
    chime(s, 0.08f, hz(91.0f), 0.35f, 0.4f);
    s.push_back(sine(hz(96.0f)).at(0.16f).env(0.002f, 0.25f).gain(0.12f));
    return s;
}

Layers weaponPickup() {
    Layers s;
    whoosh(s, 0.0f, 0.12f, 3000.0f, 6000.0f, 0.4f, 2.5f, 251);
    bell(s, 0.04f, 1300.0f, 0.3f, 0.25f);
    s.push_back(square(hz(84.0f)).duty(0.25f).at(0.06f).env(0.001f, 0.08f).gain(0.2f));
    return s;
}

Layers clinkDrop() {
    Layers s;
    bell(s, 0.0f, 1500.0f, 0.15f, 0.3f);
    bell(s, 0.09f, 1900.0f, 0.2f, 0.25f);
    chime(s, 0.12f, hz(88.0f), 0.25f, 0.2f);
    return s;
}

// ---- world objects -------------------------------------------------------

Layers crateBreak() {
    Layers s;
    // One generator seeded 261 sets both the jitter of each burst's start and its band frequency,
    // in the order the loop uses them.
    Rng r(261);
    for (int i = 0; i < 5; ++i) {
        const float t = i * 0.035f + r.uni() * 0.02f;
        // Bursts sit about 35 ms apart plus a random push from r.uni() times 0.02; seeds 262 to
        // 266 keep each burst's noise separate.
        s.push_back(noise().at(t).env(0.001f, 0.05f).bp(r.range(700.0f, 1900.0f), -1.0f, 2.5f).gain(1.0f).seed(262 + i));
    }
    thump(s, 0.0f, 160.0f, 80.0f, 0.12f, 0.45f);
    // Seed 268 comes after the burst seeds 262 to 266, so the crackle uses a different noise from
    // every burst.
    crackle(s, 0.05f, 0.25f, 8, 0.3f, 268, 1800.0f);
    return s;
}

Layers creak(float f0, float f1, float len, float start) {
    Layers s;
    // The seed is fixed at 271, so chestOpen, chestClose and enterBuilding all use the same noise
    // seed and differ only in pitch, start and length.
    s.push_back(saw(f0, f1).at(start).env(0.03f, len, 0.0f, 0.03f).jit(0.8f).trem(35.0f, 0.5f).bp(900.0f, -1.0f, 3.0f).gain(0.8f).seed(271));
    return s;
}

Layers chestOpen() {
    Layers s = creak(150.0f, 210.0f, 0.25f, 0.0f);
    // The thump and, in chestOpen, the chimes start at 0.25 s, the same value passed to creak as
    // its length.
    thump(s, 0.25f, 120.0f, 70.0f, 0.1f, 0.6f);
    const float arp[] = {79.0f, 83.0f, 86.0f, 91.0f};
    // The arpeggio climbs 79, 83, 86, 91, one chime every 50 ms from 0.30 to 0.45 s.
    for (int i = 0; i < 4; ++i) chime(s, 0.3f + i * 0.05f, hz(arp[i]), 0.25f, 0.18f);
    return s;
}

Layers chestClose() {
    Layers s = creak(200.0f, 140.0f, 0.18f, 0.0f);
    thump(s, 0.18f, 110.0f, 55.0f, 0.15f, 0.9f);
    click(s, 0.18f, 0.4f, 800.0f, 281);
    return s;
}

Layers floorSwitch() {
    Layers s;
    click(s, 0.0f, 0.9f, 1500.0f, 291);
    s.push_back(noise().env(0.001f, 0.03f).bp(1100.0f, -1.0f, 3.0f).gain(0.7f).seed(292));
    s.push_back(square(260.0f, 110.0f).duty(0.5f).env(0.001f, 0.08f).lp(1400.0f).gain(0.5f));
    thump(s, 0.0f, 110.0f, 60.0f, 0.1f, 0.4f);
    return s;
}

Layers splash() {
    Layers s;
    s.push_back(noise().env(0.005f, 0.35f, 0.0f, 0.03f).lp(4000.0f, 500.0f).gain(0.8f).seed(301));
    s.push_back(noise().env(0.002f, 0.15f).hp(3000.0f).gain(0.3f).seed(302));
    bubbles(s, 0.05f, 0.35f, 8, 400.0f, 900.0f, 0.35f, 303);
    return s;
}

Layers spikeTrap() {
    Layers s;
    s.push_back(noise().env(0.001f, 0.1f).hp(4000.0f).gain(0.5f).seed(311));
    bell(s, 0.0f, 2100.0f, 0.2f, 0.25f);
    bell(s, 0.01f, 2650.0f, 0.15f, 0.18f);
    thump(s, 0.0f, 150.0f, 80.0f, 0.07f, 0.5f);
    return s;
}

Layers flameTrap() {
    Layers s;
    s.push_back(noise().env(0.05f, 0.55f, 0.0f, 0.05f).bp(500.0f, 2000.0f, 0.7f).trem(13.0f, 0.3f).gain(1.0f).seed(321));
    s.push_back(noise(900.0f).env(0.03f, 0.5f, 0.0f, 0.05f).lp(300.0f).gain(0.6f).seed(322));
    crackle(s, 0.05f, 0.5f, 12, 0.3f, 323);
    return s;
}

Layers teleporter() {
    Layers s;
    s.push_back(saw(200.0f, 1800.0f).env(0.05f, 0.5f, 0.3f, 0.2f, 0.1f).vib(9.0f, 0.6f).bp(800.0f, 3000.0f, 3.0f).gain(0.6f));
    s.push_back(sine(400.0f, 2400.0f).env(0.05f, 0.6f, 0.0f, 0.15f).vib(9.0f, 0.4f).gain(0.3f));
    for (int i = 0; i < 6; ++i) chime(s, 0.2f + i * 0.07f, hz(84.0f + i * 2.0f), 0.2f, 0.18f);
    return s;
}

Layers weaponCratePlaced() {
    Layers s;
    thump(s, 0.0f, 120.0f, 55.0f, 0.18f, 0.8f);
    click(s, 0.0f, 0.4f, 900.0f, 331);
    s.push_back(sine(hz(72.0f), hz(84.0f)).at(0.12f).env(0.05f, 0.3f).vib(8.0f, 0.3f).gain(0.25f));
    chime(s, 0.2f, hz(91.0f), 0.3f, 0.15f);
    return s;
}

Layers weaponCrateOpened() {
    Layers s = crateBreak();
    // Copies crateBreak's layers whole and adds a three-note brass chord (60, 64, 67), all
    // starting at 0.15 s.
    for (float m : {60.0f, 64.0f, 67.0f}) brass(s, 0.15f, m, 0.45f, 0.18f);
    return s;
}

Layers dartSwitch() {
    Layers s;
    click(s, 0.0f, 0.6f, 2000.0f, 341);
    whoosh(s, 0.02f, 0.1f, 3500.0f, 1500.0f, 0.8f, 2.5f, 342);
    return s;
}

Layers enemiesSpawn() {
    Layers s;
    s.push_back(saw(55.0f, 110.0f).env(0.2f, 0.5f, 0.0f, 0.1f).vib(6.0f, 0.4f).lp(400.0f, 1200.0f, 2.0f).gain(0.9f));
    s.push_back(saw(58.0f, 116.0f).env(0.2f, 0.5f, 0.0f, 0.1f).lp(400.0f, 1200.0f, 2.0f).gain(0.6f));
    bell(s, 0.55f, 140.0f, 0.6f, 0.3f);
    return s;
}

// Stairs / weapon stand: footsteps going down and a falling chime; five takes.
Layers stairs(int variant) {
    Layers s;
    // variant indexes these five-entry tables and the contour rows, so it must be 0 to 4; fxRecipe
    // passes k - 124.
    const float gap[] = {0.09f, 0.1f, 0.08f, 0.11f, 0.095f};
    const float tone[] = {160.0f, 140.0f, 180.0f, 150.0f, 170.0f};
    const float roots[] = {84.0f, 82.0f, 86.0f, 81.0f, 83.0f};
    // Steps fall away: gains 0.7, 0.62, 0.54, 0.46, and tone down 6% per step. Seeds are 351 +
    // variant * 10 + i, so variant 2 uses 371 to 374.
    for (int i = 0; i < 4; ++i)
        step(s, i * gap[variant], 0.7f - i * 0.08f, tone[variant] * (1.0f - i * 0.06f), 351u + static_cast<uint32_t>(variant * 10 + i));
    // Semitone offsets below each take's root, so every chime line falls. Take 1 drops a full
    // octave: 82, 78, 75, 70.
    static const float contour[5][4] = {{0.0f, -3.0f, -5.0f, -8.0f},
                                        {0.0f, -4.0f, -7.0f, -12.0f},
                                        {0.0f, -2.0f, -5.0f, -7.0f},
                                        {0.0f, -5.0f, -8.0f, -12.0f},
                                        {0.0f, -3.0f, -7.0f, -10.0f}};
    // Each chime sits 50 ms after its footstep. For variant 0 the steps fall at 0, 0.09, 0.18,
    // 0.27 s and the chimes at 0.05, 0.14, 0.23, 0.32 s.
    for (int i = 0; i < 4; ++i)
        chime(s, 0.05f + i * gap[variant], hz(roots[variant] + contour[variant][i]), 0.2f, 0.2f);
    return s;
}

// ---- item use --------------------------------------------------------------

Layers itemUsed() {
    Layers s;
    // Both layers get the same semitone steps at the same 45 ms spacing, so the sine doubles the
    // triangle's arpeggio an octave up (72 against 84).
    s.push_back(tri(hz(72.0f)).env(0.002f, 0.25f).arp({0.0f, 4.0f, 7.0f, 12.0f}, 0.045f).gain(0.5f));
    s.push_back(sine(hz(84.0f)).env(0.002f, 0.25f).arp({0.0f, 4.0f, 7.0f, 12.0f}, 0.045f).gain(0.2f));
    return s;
}

Layers detection() {
    Layers s;
    // Four beeps 0.18 s apart, each quieter than the one before: 0.6, 0.3, 0.2, 0.15. A sine an
    // octave lower (625) starts with the first beep.
    for (int i = 0; i < 4; ++i) s.push_back(sine(1250.0f).at(i * 0.18f).env(0.002f, 0.3f).gain(0.6f / (1.0f + i)));
    s.push_back(sine(625.0f).env(0.002f, 0.3f).gain(0.2f));
    return s;
}

Layers poisonGas() {
    Layers s;
    s.push_back(noise().env(0.1f, 0.7f, 0.0f, 0.1f).bp(1800.0f, 900.0f, 0.8f).gain(0.8f).seed(361));
    bubbles(s, 0.0f, 0.8f, 10, 180.0f, 350.0f, 0.45f, 362);
    s.push_back(saw(70.0f).env(0.1f, 0.7f, 0.0f, 0.1f).lp(300.0f).gain(0.3f));
    return s;
}

// One frog's "rib-bit": two buzzy syllables, the second higher, each a
// pulsing throat tone through two mouth resonances.
void ribbit(Layers& s, float t, float f, float size, uint32_t seed) {
    // Each row is start, pitch factor and length; the second syllable starts 0.1 s in, 22% higher
    // and 20 ms longer.
    const float syl[2][3] = {{0.0f, 1.0f, 0.07f}, {0.1f, 1.22f, 0.09f}};  // start, pitch, length
    for (const auto& y : syl) {
        const float p = f * y[1];
        // Dividing by size lowers a bigger frog: at 1.25 the pulse rate is 30.4 and the band 416,
        // at 0.8 they are 47.5 and 650.
        s.push_back(saw(p * 0.92f, p * 1.06f).at(t + y[0]).env(0.006f, y[2], 0.0f, 0.015f).curve(0.7f)
                        .trem(38.0f / size, 0.9f).jit(0.6f).bp(520.0f / size, -1.0f, 3.0f).gain(1.0f).seed(seed));
        // A second band at about three times the first (1500 against 520) gives the second mouth
        // resonance; it uses seed + 1.
        s.push_back(saw(p * 0.92f, p * 1.06f).at(t + y[0]).env(0.006f, y[2], 0.0f, 0.015f)
                        .trem(38.0f / size, 0.9f).bp(1500.0f / size, -1.0f, 4.0f).gain(0.45f).seed(seed + 1));
    }
}

Layers frogs() {
    Layers s;
    // A pond comes alive: a plop, then three frogs of different sizes call.
    pop(s, 0.0f, 420.0f, 0.5f);
    bubbles(s, 0.02f, 0.1f, 3, 300.0f, 600.0f, 0.25f, 366);
    // Each ribbit uses seed and seed + 1, so the three calls step their seeds by 2 (367, 369, 371)
    // and do not share noise.
    ribbit(s, 0.06f, 95.0f, 1.25f, 367);
    ribbit(s, 0.3f, 150.0f, 1.0f, 369);
    ribbit(s, 0.5f, 210.0f, 0.8f, 371);
    return s;
}

Layers intangible() {
    Layers s;
    s.push_back(sine(hz(72.0f), hz(79.0f)).env(0.2f, 0.6f, 0.0f, 0.1f).vib(5.0f, 0.5f).gain(0.5f));
    s.push_back(sine(hz(72.1f), hz(79.1f)).env(0.25f, 0.55f, 0.0f, 0.1f).vib(4.3f, 0.5f).gain(0.4f));
    s.push_back(noise().env(0.2f, 0.6f, 0.0f, 0.1f).bp(1500.0f, 3000.0f, 3.0f).gain(0.3f).seed(371));
    return s;
}

Layers homeScroll() {
    Layers s;
    const float mel[] = {84.0f, 79.0f, 76.0f, 72.0f, 76.0f, 79.0f, 84.0f};
    for (int i = 0; i < 7; ++i) chime(s, i * 0.08f, hz(mel[i]), 0.35f, 0.22f);
    s.push_back(sine(300.0f, 1200.0f).at(0.3f).env(0.1f, 0.5f).vib(8.0f, 0.3f).gain(0.2f));
    return s;
}

Layers beginningScroll() {
    Layers s;
    // A rewind: a fast falling warble.
    s.push_back(saw(1800.0f, 150.0f).env(0.01f, 0.6f, 0.0f, 0.05f).trem(24.0f, 0.7f).lp(4000.0f, 800.0f).gain(0.5f));
    s.push_back(sine(2000.0f, 200.0f).env(0.01f, 0.6f).trem(24.0f, 0.7f).gain(0.3f));
    return s;
}

Layers inflictScroll() {
    Layers s;
    const float chord[] = {40.0f, 43.0f, 46.0f};
    for (int i = 0; i < 3; ++i)
        s.push_back(saw(hz(chord[i])).env(0.005f, 0.6f, 0.0f, 0.05f).lp(2500.0f, 300.0f, 1.5f).gain(0.45f));
    thump(s, 0.0f, 80.0f, 40.0f, 0.3f, 0.7f);
    return s;
}

Layers powerScroll() {
    Layers s;
    s.push_back(square(hz(60.0f), hz(72.0f)).duty(0.25f, 0.5f).env(0.005f, 0.7f, 0.0f, 0.05f).arp({0.0f, 4.0f, 7.0f}, 0.04f).gain(0.35f));
    s.push_back(saw(hz(48.0f), hz(60.0f)).env(0.005f, 0.7f, 0.0f, 0.05f).lp(600.0f, 3000.0f, 1.5f).gain(0.35f));
    return s;
}

Layers scope() {
    Layers s;
    click(s, 0.0f, 0.5f, 2500.0f, 381);
    s.push_back(sine(400.0f, 1600.0f).at(0.02f).env(0.02f, 0.3f).gain(0.4f));
    click(s, 0.32f, 0.4f, 3500.0f, 382);
    return s;
}

Layers steroids() {
    Layers s;
    s.push_back(saw(hz(36.0f), hz(48.0f)).env(0.005f, 0.4f, 0.0f, 0.05f).lp(300.0f, 2000.0f, 2.0f).gain(0.6f));
    thump(s, 0.0f, 120.0f, 50.0f, 0.25f, 0.8f);
    s.push_back(square(hz(60.0f), hz(72.0f)).duty(0.3f).at(0.1f).env(0.005f, 0.3f).gain(0.2f));
    return s;
}

Layers watch() {
    // Tick, tock, tick, tock: small wooden knocks with a metallic edge.
    Layers s;
    for (int i = 0; i < 4; ++i) {
        const float t = i * 0.15f;
        // Odd ticks are lower than even ones (1700 against 2300), so the four knocks alternate
        // tick, tock. Each sine slides down from 1.3 times its pitch.
        const float f = i % 2 ? 1700.0f : 2300.0f;
        s.push_back(sine(f * 1.3f, f).at(t).env(0.001f, 0.025f).slide(0.01f).gain(0.6f));
        s.push_back(noise().at(t).env(0.001f, 0.01f, 0.0f, 0.003f).bp(f * 1.8f, -1.0f, 3.0f).gain(0.5f).seed(391 + i));
    }
    return s;
}

Layers chomp(uint32_t seed, int bites, float gap) {
    Layers s;
    // Bites sit gap apart. Noise seeds are seed + i and crackle seeds seed + 10 + i, which stay
    // apart while bites is at most 10.
    for (int i = 0; i < bites; ++i) {
        s.push_back(noise().at(i * gap).env(0.002f, 0.06f).lp(2500.0f, 700.0f).gain(0.8f).seed(seed + i));
        crackle(s, i * gap, 0.05f, 4, 0.3f, seed + 10 + i, 3000.0f);
    }
    return s;
}

Layers shrimp() {
    Layers s = chomp(401, 3, 0.11f);
    bubbles(s, 0.3f, 0.2f, 4, 900.0f, 1500.0f, 0.2f, 405);
    return s;
}

Layers pistol() {
    Layers s;
    s.push_back(noise().env(0.0005f, 0.12f).lp(6000.0f, 700.0f).gain(1.0f).seed(411));
    thump(s, 0.0f, 160.0f, 50.0f, 0.15f, 0.8f);
    s.push_back(noise().at(0.05f).env(0.01f, 0.2f).lp(900.0f).gain(0.25f).seed(412));
    return s;
}

Layers turtle() {
    Layers s;
    s.push_back(sine(800.0f, 200.0f).env(0.01f, 0.55f).vib(4.0f, 0.8f).gain(0.6f));
    s.push_back(tri(400.0f, 100.0f).env(0.01f, 0.55f).vib(4.0f, 0.8f).gain(0.3f));
    return s;
}

Layers iceCream() {
    Layers s;
    s.push_back(noise().env(0.03f, 0.15f).bp(2500.0f, 1500.0f, 1.5f).gain(0.5f).seed(421));
    // Chimes alternate 91 and 96, one every 50 ms from 0.1 s.
    for (int i = 0; i < 4; ++i) chime(s, 0.1f + i * 0.05f, hz(91.0f + (i % 2) * 5.0f), 0.2f, 0.15f);
    return s;
}

Layers iceLolly() {
    Layers s;
    crackle(s, 0.0f, 0.12f, 8, 0.9f, 431, 5000.0f);
    s.push_back(noise().env(0.001f, 0.05f).hp(3500.0f).gain(0.5f).seed(432));
    for (int i = 0; i < 3; ++i) s.push_back(sine(3000.0f + i * 700.0f).at(0.08f + i * 0.04f).env(0.001f, 0.12f).gain(0.15f));
    return s;
}

Layers quailEgg() {
    Layers s;
    crackle(s, 0.0f, 0.06f, 4, 1.0f, 441, 2500.0f);
    pop(s, 0.08f, 600.0f, 0.6f);
    s.push_back(noise().at(0.1f).env(0.01f, 0.1f).lp(1500.0f).gain(0.3f).seed(442));
    return s;
}

Layers beetroot() {
    return chomp(451, 4, 0.1f);
}

Layers ladybugBuzz() {
    Layers s;
    s.push_back(saw(220.0f, 260.0f).env(0.03f, 0.3f, 0.6f, 0.1f, 0.1f).trem(32.0f, 0.7f).vib(3.0f, 0.5f).lp(2500.0f).gain(0.5f));
    s.push_back(saw(223.0f, 262.0f).env(0.03f, 0.3f, 0.6f, 0.1f, 0.1f).trem(29.0f, 0.7f).lp(2500.0f).gain(0.3f));
    return s;
}

Layers popcorn() {
    Layers s;
    Rng r(461);
    // One generator seeded 461 gives each of the ten pops a start within 0 to 0.6 times r.uni(), a
    // pitch from 500 to 1100 and a gain from 0.4 to 0.8.
    for (int i = 0; i < 10; ++i) pop(s, r.uni() * 0.6f, r.range(500.0f, 1100.0f), r.range(0.4f, 0.8f));
    return s;
}

Layers orangeSlice() {
    Layers s;
    s.push_back(noise().env(0.005f, 0.12f).bp(1200.0f, 600.0f, 2.0f).gain(0.7f).seed(471));
    bubbles(s, 0.03f, 0.1f, 3, 800.0f, 1200.0f, 0.3f, 472);
    chime(s, 0.15f, hz(84.0f), 0.3f, 0.25f);
    chime(s, 0.22f, hz(88.0f), 0.3f, 0.2f);
    return s;
}

Layers television() {
    Layers s;
    // An old set switched on: the knob clacks, the tube thumps and hums,
    // snow hisses up, and a station is tuned in with a rising chirp.
    click(s, 0.0f, 0.7f, 1200.0f, 482);
    s.push_back(sine(150.0f, 55.0f).env(0.002f, 0.3f).slide(0.15f, 2.0f).gain(0.6f));
    s.push_back(saw(60.0f).at(0.02f).env(0.03f, 0.2f, 0.4f, 0.1f, 0.25f).lp(500.0f).trem(12.0f, 0.3f).gain(0.35f));
    s.push_back(noise().at(0.05f).env(0.12f, 0.1f, 0.7f, 0.1f, 0.15f).bp(3500.0f, 5000.0f, 0.8f).trem(50.0f, 0.25f).gain(0.45f).seed(481));
    s.push_back(square(500.0f, 1400.0f).duty(0.5f).at(0.38f).env(0.01f, 0.1f, 0.5f, 0.06f, 0.06f).slide(0.12f, 1.5f)
                    .bp(1200.0f, -1.0f, 2.0f).gain(0.3f));
    s.push_back(sine(7800.0f).at(0.05f).env(0.05f, 0.1f, 1.0f, 0.1f, 0.4f).gain(0.03f));
    return s;
}

Layers lollipop() {
    Layers s;
    s.push_back(sine(hz(72.0f), hz(86.0f)).env(0.02f, 0.4f).vib(6.0f, 0.4f).curve(1.5f).gain(0.6f));
    s.push_back(sine(hz(84.0f), hz(98.0f)).env(0.02f, 0.3f).vib(6.0f, 0.4f).gain(0.12f));
    return s;
}

Layers honeycomb() {
    Layers s;
    s.push_back(saw(190.0f).env(0.03f, 0.2f, 0.5f, 0.1f, 0.15f).vib(9.0f, 1.5f).trem(40.0f, 0.4f).lp(1800.0f).gain(0.4f));
    s.push_back(sine(1200.0f, 400.0f).at(0.4f).env(0.002f, 0.08f).gain(0.4f));
    return s;
}

Layers friedEggs() {
    Layers s;
    s.push_back(noise().env(0.02f, 0.6f, 0.0f, 0.05f).hp(3000.0f).trem(9.0f, 0.3f).gain(0.45f).seed(491));
    crackle(s, 0.0f, 0.6f, 26, 0.6f, 492, 4500.0f);
    return s;
}

Layers bombFuse() {
    Layers s;
    click(s, 0.0f, 0.6f, 1500.0f, 501);
    s.push_back(noise().at(0.02f).env(0.02f, 0.1f, 0.6f, 0.1f, 0.25f).bp(3500.0f, 2500.0f, 1.2f).gain(0.5f).seed(502));
    crackle(s, 0.02f, 0.45f, 14, 0.45f, 503, 3500.0f);
    return s;
}

Layers psychedelics() {
    Layers s;
    s.push_back(square(hz(72.0f)).duty(0.3f, 0.7f).env(0.02f, 0.9f, 0.0f, 0.05f).arp({0.0f, 3.0f, 7.0f, 10.0f, 14.0f, 10.0f, 7.0f, 3.0f}, 0.06f).vib(3.0f, 0.8f).gain(0.3f));
    s.push_back(sine(hz(60.0f)).env(0.1f, 0.8f).vib(2.0f, 2.0f).gain(0.3f));
    s.push_back(tri(hz(79.0f)).env(0.1f, 0.8f).vib(5.5f, 1.0f).gain(0.15f));
    return s;
}

Layers boots() {
    Layers s;
    // The spacing shrinks as i grows, so the steps speed up: starts 0, 0.078, 0.132, 0.162 and
    // 0.168 s.
    for (int i = 0; i < 5; ++i) step(s, i * (0.09f - i * 0.012f), 0.55f, 220.0f, 511 + i);
    whoosh(s, 0.2f, 0.3f, 800.0f, 3500.0f, 0.6f, 1.2f, 519);
    return s;
}

Layers fart(float f0, float f1, float len, uint32_t seed, float wobble) {
    Layers s;
    // wobble sets both the jit amount and the tremolo rate (wobble * 8), so index 97 with 2.5 gets
    // a 20 Hz flutter.
    s.push_back(saw(f0, f1).env(0.01f, len, 0.0f, 0.04f).jit(wobble).trem(wobble * 8.0f, 0.35f).lp(700.0f, 350.0f, 1.5f).gain(0.9f).seed(seed));
    // The noise is tied to three times the start pitch and runs 80% as long as the tone; it takes
    // seed + 1.
    s.push_back(noise(f0 * 3.0f).env(0.01f, len * 0.8f, 0.0f, 0.04f).lp(1200.0f).gain(0.35f).seed(seed + 1));
    return s;
}

Layers salt() {
    Layers s;
    for (int i = 0; i < 3; ++i)
        s.push_back(noise().at(i * 0.11f).env(0.01f, 0.07f).hp(5000.0f).gain(0.7f).seed(521 + i));
    return s;
}

Layers sparkleBurst(uint32_t seed) {
    Layers s;
    Rng r(seed);
    // Six chimes 30 ms apart, each at a frequency between 1500 and 3500 drawn from the given seed.
    for (int i = 0; i < 6; ++i) chime(s, i * 0.03f, r.range(1500.0f, 3500.0f), 0.2f, 0.12f);
    return s;
}

Layers killDrops() {
    Layers s;
    pop(s, 0.0f, 800.0f, 0.6f);
    chime(s, 0.05f, hz(86.0f), 0.2f, 0.3f);
    chime(s, 0.1f, hz(91.0f), 0.25f, 0.25f);
    return s;
}

Layers arrowWall() {
    Layers s;
    for (int i = 0; i < 5; ++i) {
        whoosh(s, i * 0.06f, 0.09f, 4000.0f, 1500.0f, 0.6f, 2.5f, 531 + i);
        click(s, i * 0.06f, 0.25f, 2500.0f, 540 + i);
    }
    return s;
}

Layers rocketLaunch() {
    Layers s;
    s.push_back(noise().env(0.02f, 0.5f, 0.0f, 0.05f).bp(400.0f, 3000.0f, 0.8f).gain(1.0f).seed(551));
    thump(s, 0.0f, 100.0f, 50.0f, 0.2f, 0.6f);
    return s;
}

Layers firework() {
    Layers s;
    s.push_back(sine(900.0f, 2600.0f).env(0.02f, 0.1f, 0.8f, 0.02f, 0.25f).vib(12.0f, 0.3f).gain(0.3f));
    // The boom uses seeds 561 to 563, so the later crackle with seed 565 does not share its noise.
    Layers boom = explosion(0.6f, 561);
    for (auto& l : boom) {
        // Every explosion layer is moved 0.38 s later, so the boom follows the rising whistle
        // instead of covering it.
        l.start += 0.38f;
        s.push_back(l);
    }
    // The sparks begin at 0.45 s, 70 ms into the delayed boom.
    crackle(s, 0.45f, 0.7f, 30, 0.5f, 565, 3500.0f);
    return s;
}

Layers ringOfFire() {
    Layers s;
    s.push_back(noise().env(0.05f, 0.55f, 0.0f, 0.05f).bp(400.0f, 2500.0f, 0.9f).trem(8.0f, 0.6f).gain(1.0f).seed(571));
    crackle(s, 0.05f, 0.5f, 10, 0.3f, 572);
    return s;
}

Layers sludge() {
    Layers s;
    bubbles(s, 0.0f, 0.6f, 12, 120.0f, 300.0f, 0.7f, 581);
    s.push_back(noise().env(0.05f, 0.5f).lp(500.0f).gain(0.5f).seed(582));
    return s;
}

Layers chilliBurn() {
    Layers s;
    s.push_back(noise().env(0.01f, 0.3f, 0.3f, 0.1f, 0.1f).bp(800.0f, 2500.0f, 0.9f).gain(0.8f).seed(591));
    crackle(s, 0.05f, 0.5f, 16, 0.45f, 592);
    return s;
}

// ---- UI -------------------------------------------------------------------

Layers pageSwish(uint32_t seed) {
    Layers s;
    // The seed is the only input, so callers pick the take: 171 for index 17, 621 inside uiPanel,
    // 680 + variant in openBook.
    s.push_back(noise().env(0.02f, 0.09f).bp(2500.0f, 4500.0f, 1.2f).gain(0.8f).seed(seed));
    return s;
}

Layers uiTick(float f, float len) {
    Layers s;
    s.push_back(square(f).duty(0.25f).env(0.001f, len).gain(0.5f));
    // The click's seed is fixed at 601, so every uiTick clicks the same whatever its pitch and
    // length.
    click(s, 0.0f, 0.2f, 3000.0f, 601);
    return s;
}

// Hovering or picking an entry: a soft wooden blip that drops a little,
// heard many times in a row, so it stays round and short.
Layers uiHover() {
    Layers s;
    s.push_back(sine(1500.0f, 1150.0f).env(0.001f, 0.035f, 0.0f, 0.008f).slide(0.015f, 2.0f).gain(0.7f));
    s.push_back(sine(3450.0f).env(0.001f, 0.012f, 0.0f, 0.004f).gain(0.15f));
    s.push_back(noise().env(0.0005f, 0.006f, 0.0f, 0.002f).bp(2500.0f, -1.0f, 1.5f).gain(0.2f).seed(603));
    return s;
}

// A control clicked: a switch's snap, a tiny latch behind it and a bright tone.
Layers uiClick() {
    Layers s;
    click(s, 0.0f, 0.7f, 3500.0f, 605);
    click(s, 0.022f, 0.3f, 2500.0f, 606);
    s.push_back(tri(2100.0f, 1900.0f).env(0.001f, 0.03f, 0.0f, 0.006f).gain(0.35f));
    s.push_back(sine(700.0f).env(0.001f, 0.02f, 0.0f, 0.005f).gain(0.25f));
    return s;
}

Layers uiItemMove() {
    Layers s;
    s.push_back(sine(900.0f, 600.0f).env(0.001f, 0.05f).gain(0.6f));
    click(s, 0.0f, 0.3f, 2000.0f, 611);
    return s;
}

Layers uiPanel() {
    Layers s = pageSwish(621);
    s.push_back(tri(hz(67.0f), hz(74.0f)).env(0.002f, 0.07f).slide(0.04f).gain(0.4f));
    return s;
}

Layers uiArmed() {
    Layers s;
    s.push_back(square(hz(74.0f)).duty(0.5f).env(0.002f, 0.1f, 0.0f, 0.01f).lp(3000.0f).gain(0.35f));
    s.push_back(square(hz(67.0f)).duty(0.5f).at(0.12f).env(0.002f, 0.12f, 0.0f, 0.01f).lp(3000.0f).gain(0.35f));
    return s;
}

Layers uiRefuse() {
    Layers s;
    // A buzzer that says no: low enough to sound wrong, pitched high enough
    // to carry on small speakers, falling a step on its second beat.
    s.push_back(square(233.0f).duty(0.5f).env(0.003f, 0.06f, 0.8f, 0.02f, 0.02f).lp(2600.0f).gain(0.4f));
    // Paired tones a few hertz apart (233 and 240, then 196 and 202) beat against each other,
    // giving the buzzer its rasp.
    s.push_back(square(240.0f).duty(0.5f).env(0.003f, 0.06f, 0.8f, 0.02f, 0.02f).lp(2600.0f).gain(0.3f));
    s.push_back(square(196.0f).duty(0.5f).at(0.12f).env(0.003f, 0.08f, 0.8f, 0.03f, 0.06f).lp(2200.0f).gain(0.4f));
    s.push_back(square(202.0f).duty(0.5f).at(0.12f).env(0.003f, 0.08f, 0.8f, 0.03f, 0.06f).lp(2200.0f).gain(0.3f));
    return s;
}

// ---- camp ----------------------------------------------------------------

Layers hammer(float start, uint32_t seed) {
    Layers s;
    bell(s, start, 900.0f, 0.12f, 0.35f);
    click(s, start, 0.5f, 1500.0f, seed);
    return s;
}

Layers campUnlock() {
    // hammer only fills in the start and seed, so two calls with different starts give two
    // separate strikes.
    Layers s = hammer(0.0f, 631);
    // The second strike's layers are appended 0.14 s after the first.
    for (auto& l : hammer(0.14f, 632)) s.push_back(l);
    const float arp[] = {72.0f, 76.0f, 79.0f, 84.0f};
    // After the strikes, an arpeggio of 72, 76, 79, 84 runs from 0.30 s, one note every 70 ms; the
    // last takes 0.3 where the others take 0.07.
    for (int i = 0; i < 4; ++i) note(s, Wave::Square, 0.3f + i * 0.07f, arp[i], i == 3 ? 0.3f : 0.07f, 0.25f, 0.25f);
    return s;
}

Layers campUpgrade() {
    Layers s;
    const float arp[] = {67.0f, 71.0f, 74.0f, 79.0f, 83.0f, 86.0f};
    // Six rising notes 60 ms apart, 0 to 0.30 s; the last takes 0.35 where the others take 0.06.
    for (int i = 0; i < 6; ++i) note(s, Wave::Square, i * 0.06f, arp[i], i == 5 ? 0.35f : 0.06f, 0.25f, 0.3f);
    // Each sparkle layer is copied and moved 0.35 s later, so the sparkle comes in just after the
    // top note at 0.30 s.
    for (auto& l : sparkleBurst(641)) {
        Layer m = l;
        m.start += 0.35f;
        s.push_back(m);
    }
    return s;
}

Layers crafted() {
    Layers s;
    bubbles(s, 0.0f, 0.3f, 8, 300.0f, 700.0f, 0.5f, 651);
    bell(s, 0.32f, hz(84.0f), 0.5f, 0.3f);
    return s;
}

Layers enterBuilding() {
    Layers s = creak(170.0f, 240.0f, 0.3f, 0.0f);
    step(s, 0.3f, 0.6f, 180.0f, 661);
    step(s, 0.42f, 0.5f, 170.0f, 662);
    return s;
}

// Leaving the camp: a short "off we go" horn call; eight takes.
Layers leaveCamp(int variant) {
    static const float motifs[8][4] = {
        {0.0f, 4.0f, 7.0f, 12.0f}, {0.0f, 7.0f, 4.0f, 12.0f}, {7.0f, 0.0f, 4.0f, 7.0f}, {0.0f, 2.0f, 4.0f, 7.0f},
        {0.0f, 5.0f, 9.0f, 12.0f}, {12.0f, 7.0f, 4.0f, 12.0f}, {0.0f, 4.0f, 0.0f, 7.0f}, {0.0f, 7.0f, 9.0f, 12.0f}};
    const float roots[8] = {60.0f, 62.0f, 58.0f, 63.0f, 60.0f, 57.0f, 65.0f, 59.0f};
    const float gaps[8] = {0.1f, 0.09f, 0.11f, 0.1f, 0.08f, 0.12f, 0.1f, 0.09f};
    Layers s;
    for (int i = 0; i < 4; ++i) {
        // The first three notes last 90% of the gap, leaving a short break between them; the last
        // rings for 0.4 s.
        const float len = i == 3 ? 0.4f : gaps[variant] * 0.9f;
        brass(s, i * gaps[variant], roots[variant] + motifs[variant][i], len, 0.4f);
    }
    // variant must be 0 to 7 because it indexes the three eight-entry tables; the noise seed 670 +
    // variant differs per take.
    s.push_back(noise().env(0.001f, 0.08f).hp(5000.0f).gain(0.15f).seed(670 + static_cast<uint32_t>(variant)));
    // The thump starts at three gaps, with the last horn note.
    thump(s, 3.0f * gaps[variant], 90.0f, 50.0f, 0.15f, 0.4f);
    return s;
}

// Entering the book of unlocks: a page turns and a magic chord rings; seven takes.
Layers openBook(int variant) {
    static const float chords[7][3] = {{0.0f, 4.0f, 7.0f}, {0.0f, 3.0f, 7.0f}, {0.0f, 5.0f, 9.0f}, {0.0f, 4.0f, 9.0f},
                                       {0.0f, 7.0f, 11.0f}, {0.0f, 2.0f, 7.0f}, {0.0f, 4.0f, 11.0f}};
    const float roots[7] = {76.0f, 74.0f, 77.0f, 72.0f, 79.0f, 75.0f, 73.0f};
    // variant must be 0 to 6 for the two seven-entry tables; each take also gets its own page
    // noise, seed 680 to 686.
    Layers s = pageSwish(680 + static_cast<uint32_t>(variant));
    // Chimes enter 60 ms apart from 0.08 s, on the root and the chord's two other notes; take 0
    // gives 76, 80, 83.
    for (int i = 0; i < 3; ++i) chime(s, 0.08f + i * 0.06f, hz(roots[variant] + chords[variant][i]), 0.45f, 0.2f);
    s.push_back(sine(hz(roots[variant] + 12.0f)).at(0.25f).env(0.05f, 0.3f).vib(6.0f, 0.2f).gain(0.08f));
    return s;
}

Layers harvest() {
    Layers s;
    for (int i = 0; i < 3; ++i) pop(s, i * 0.09f, 500.0f + i * 150.0f, 0.7f);
    s.push_back(noise().env(0.02f, 0.25f).bp(3000.0f, -1.0f, 1.0f).gain(0.3f).seed(691));
    return s;
}

// ---- boss fanfare ----------------------------------------------------------

Layers bossFanfare() {
    Layers s;
    // Victory call over a timpani roll, about four seconds; it stays heard
    // over the treasure music that starts in the same moment.
    struct N { float t, midi, len; };
    // Each entry is start, MIDI note and length: three short 67s, a held 72, a rising run and a
    // final 76 held for 1.5 s.
    const N mel[] = {{0.0f, 67.0f, 0.14f},  {0.16f, 67.0f, 0.14f}, {0.32f, 67.0f, 0.14f}, {0.48f, 72.0f, 0.6f},
                     {1.12f, 70.0f, 0.28f}, {1.44f, 72.0f, 0.28f}, {1.76f, 74.0f, 0.28f}, {2.08f, 76.0f, 1.5f}};
    for (const auto& n : mel) {
        // Every melody note is doubled an octave below at about half the gain.
        brass(s, n.t, n.midi, n.len, 0.45f);
        brass(s, n.t, n.midi - 12.0f, n.len, 0.25f);
    }
    const float chordA[] = {48.0f, 55.0f, 64.0f};
    // The first chord starts with the held 72 at 0.48 s and lasts as long (0.6 s); the second
    // chord below supports the final 76 for 1.5 s.
    for (float m : chordA) brass(s, 0.48f, m, 0.6f, 0.15f);
    const float chordB[] = {48.0f, 55.0f, 60.0f, 67.0f};
    for (float m : chordB) brass(s, 2.08f, m, 1.5f, 0.16f);
    // Twelve thumps 45 ms apart from 1.5 to 1.995 s, their last argument rising from 0.15 to 0.37,
    // lead into the big hit at 2.08 s.
    for (int i = 0; i < 12; ++i) thump(s, 1.5f + i * 0.045f, 95.0f, 80.0f, 0.15f, 0.15f + i * 0.02f);
    thump(s, 2.08f, 100.0f, 45.0f, 0.9f, 0.9f);
    s.push_back(noise().at(2.08f).env(0.002f, 1.6f, 0.0f, 0.1f).hp(5000.0f).gain(0.3f).seed(701));
    return s;
}

// Index 30, index 106 and any unknown index all get this at level 0.3.
Layers quietTick() {
    Layers s;
    s.push_back(sine(1000.0f).env(0.002f, 0.05f).gain(0.1f));
    return s;
}

}  // namespace

FxRecipe fxRecipe(int k) {
    FxRecipe r;
    // Omitted arguments leave level at 1.0 and drive at 0, which renderFx takes as no saturation.
    auto set = [&r](Layers l, float level = 1.0f, float drive = 0.0f) {
        r.layers = std::move(l);
        r.level = level;
        r.drive = drive;
    };
    // Indices 0 to 128 are named cases; any other value, including a negative one, falls to the
    // default.
    switch (k) {
        case 0: set(knifeThrow(), 0.8f); break;
        case 1: set(pickup(), 0.85f); break;
        case 2: set(crateBreak()); break;
        case 3: set(chestOpen()); break;
        case 4: set(floorSwitch(), 0.9f); break;
        case 5: set(chestClose()); break;
        case 6: set(splash()); break;
        case 7: set(chestTransfer(), 0.8f); break;
        case 8: set(enemyHit(), 0.85f); break;
        // A single builder covers indices 9 to 11, with k - 9 picking the take, so its table index
        // stays in 0 to 2.
        case 9: case 10: case 11: set(enemyDeath(k - 9)); break;
        case 12: set(spikeTrap()); break;
        case 13: set(flameTrap()); break;
        case 14: set(heroHurt()); break;
        case 15: set(crateScrape(), 0.8f); break;
        case 16: set(itemUsed(), 0.9f); break;
        case 17: set(pageSwish(171), 0.7f); break;
        case 18: set(uiItemMove(), 0.7f); break;
        case 19: set(uiTick(1200.0f, 0.05f), 0.7f); break;
        case 20: set(carrots(), 0.8f); break;
        case 21: set(windowCleaner(), 0.8f); break;
        case 22: set(rubberDuck(), 0.8f); break;
        case 23: set(fryingPanSwing(), 0.8f); break;
        case 24: set(rollingPin(), 0.8f); break;
        case 25: set(mustard(), 0.8f); break;
        case 26: set(mintIceCream(), 0.8f); break;
        case 27: set(lighter(), 0.8f); break;
        case 28: set(magnifier(), 0.75f); break;
        case 29: set(raspberry(), 0.8f); break;
        case 30: set(quietTick(), 0.3f); break;
        case 31: set(pineapple(), 0.8f); break;
        case 32: set(fork(), 0.8f); break;
        case 33: set(chilliThrow(), 0.8f); break;
        case 34: set(emoji(), 0.8f); break;
        case 35: set(frenchFries(), 0.8f); break;
        case 36: set(hotSoup(), 0.8f); break;
        case 37: set(guitar(), 0.8f, 2.5f); break;
        case 38: set(drawingPin(), 0.8f); break;
        case 39: set(detection()); break;
        case 40: set(uiHover(), 0.55f); break;
        case 41: set(uiPanel(), 0.7f); break;
        case 42: set(uiArmed(), 0.8f); break;
        case 43: set(uiRefuse(), 0.8f); break;
        case 44: set(uiClick(), 0.6f); break;
        case 45: set(teleporter()); break;
        case 46: set(campUnlock()); break;
        case 47: set(campUpgrade()); break;
        case 48: set(crafted()); break;
        case 49: set(enterBuilding()); break;
        // k - 50 maps indices 50 to 57 onto leaveCamp's takes 0 to 7.
        case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: set(leaveCamp(k - 50)); break;
        // k - 58 maps indices 58 to 64 onto openBook's takes 0 to 6, all at level 0.85.
        case 58: case 59: case 60: case 61: case 62: case 63: case 64: set(openBook(k - 58), 0.85f); break;
        case 65: set(harvest()); break;
        case 66: set(poisonGas()); break;
        case 67: set(frogs()); break;
        case 68: set(intangible()); break;
        case 69: set(homeScroll()); break;
        case 70: set(beginningScroll()); break;
        case 71: set(inflictScroll(), 1.0f, 2.0f); break;
        case 72: set(powerScroll()); break;
        case 73: set(scope()); break;
        case 74: set(artifactApplied()); break;
        case 75: set(steroids()); break;
        case 76: set(watch()); break;
        case 77: set(shrimp()); break;
        case 78: set(pistol()); break;
        case 79: set(turtle()); break;
        case 80: set(iceCream()); break;
        case 81: set(iceLolly()); break;
        case 82: set(quailEgg()); break;
        case 83: set(beetroot()); break;
        case 84: set(ladybugBuzz()); break;
        case 85: set(turretPew(1400.0f), 0.7f); break;
        case 86: set(turretPop(), 0.7f); break;
        case 87: set(popcorn()); break;
        case 88: set(orangeSlice()); break;
        case 89: set(television()); break;
        case 90: set(lollipop()); break;
        case 91: set(honeycomb()); break;
        case 92: set(friedEggs()); break;
        case 93: set(bombFuse()); break;
        case 94: set(explosion(1.0f, 941), 1.15f, 1.5f); break;
        case 95: set(psychedelics()); break;
        case 96: set(boots()); break;
        case 97: set(fart(95.0f, 70.0f, 0.55f, 971, 2.5f)); break;
        case 98: set(fart(110.0f, 80.0f, 0.3f, 981, 2.0f)); break;
        case 99: set(fart(85.0f, 60.0f, 0.45f, 991, 3.0f)); break;
        case 100: set(fart(130.0f, 100.0f, 0.22f, 1001, 1.5f)); break;
        case 101: set(fart(75.0f, 95.0f, 0.38f, 1011, 2.5f)); break;
        case 102: set(salt(), 0.85f); break;
        case 103: set(xpUpdate()); break;
        case 104: set(explosion(1.3f, 1041), 1.2f, 2.0f); break;
        case 105: set(panShock(), 0.9f); break;
        case 106: set(quietTick(), 0.3f); break;
        case 107: set(chainLightning()); break;
        case 108: set(arrowWall()); break;
        case 109: set(firework(), 1.1f); break;
        case 110: set(killDrops()); break;
        case 111: set(rocketLaunch()); break;
        case 112: set(ringOfFire()); break;
        case 113: set(sludge()); break;
        case 114: set(clinkDrop()); break;
        case 115: set(dartSwitch()); break;
        case 116: set(enemiesSpawn(), 1.0f, 1.0f); break;
        case 117: set(weaponCratePlaced()); break;
        case 118: set(weaponCrateOpened()); break;
        case 119: set(weaponPickup()); break;
        case 120: set(chilliBurn(), 0.9f); break;
        case 121: set(artifactFull(), 0.8f); break;
        case 122: set(bossFanfare(), 1.1f); break;
        case 123: set(heroDies(), 1.05f); break;
        // k - 124 maps indices 124 to 128 onto stairs takes 0 to 4.
        case 124: case 125: case 126: case 127: case 128: set(stairs(k - 124)); break;
        default: set(quietTick(), 0.3f); break;
    }
    return r;
}

std::vector<float> renderFx(int index) {
    const FxRecipe r = fxRecipe(index);
    std::vector<float> b = renderLayers(r.layers);
    // An empty render becomes a tenth of a second of zeros, so the filtering, trimming and fades
    // below always have samples.
    if (b.empty()) b.assign(static_cast<size_t>(kRate / 10), 0.0f);
    if (r.drive > 0.0f) {
        // Saturate from a known level so `drive` means the same for every recipe.
        const float p0 = peakOf(b);
        // The buffer is scaled so its peak reaches 1 + drive before softClip: index 37 (drive 2.5)
        // reaches 3.5, index 71 reaches 3. An all-zero buffer keeps a gain of 1.
        const float pre = p0 > 0.0f ? (1.0f + r.drive) / p0 : 1.0f;
        for (auto& v : b) v = softClip(v * pre);
    }

    // The encoder drops the top octave anyway; doing it here first keeps the
    // decoded peaks of sharp clicks where the limiter put them. Below 25 Hz
    // nothing is heard, but an offset or a drifting string there would make
    // every start and stop of the sound click: it goes too.
    Svf top, floor;
    top.set(14000.0f, 0.707f);
    floor.set(25.0f, 0.707f);
    // The filters keep state from one sample to the next, so the samples must be sent through in
    // order, each through top before floor.
    for (auto& v : b) {
        float lo = 0.0f, hi = 0.0f;
        // Only top's first output is kept, and it feeds floor.
        top.process(v, &lo, nullptr, nullptr);
        // floor's last output replaces the sample; with 0.707 as the second setting for both
        // filters.
        floor.process(lo, nullptr, nullptr, &hi);
        v = hi;
    }

    // Trim the inaudible tail (below -60 dB of the peak) and end on a short fade.
    const float peak = peakOf(b);
    if (peak > 0.0f) {
        // A sample counts as audible at a thousandth of the peak (-60 dB) or more. end stops at 1,
        // so even a buffer with only quiet samples keeps its first sample.
        size_t end = b.size();
        while (end > 1 && std::fabs(b[end - 1]) < peak * 0.001f) --end;
        // A result shorter than 6/100 of kRate samples (60 ms) is padded with zeros back up to
        // that length.
        b.resize(std::max(end, static_cast<size_t>(kRate * 6 / 100)));  // room for the decoder and mixer
    }
    // This comes after the trim, so the fade falls on the new end, not on the end before trimming.
    fadeEdges(b, 0.001f, 0.006f);

    // Balance: the loudest 50 ms of every effect land on a common level; peaks
    // beyond the ceiling are rounded off by a soft limiter instead of clipping.
    const float level = windowRmsMax(b, 0.05f);
    // A silent buffer gives level 0 and is returned without gain, which avoids dividing by zero.
    if (level > 0.0f) {
        // For a loudest window of 0.1 and level 0.8 this gives g = 0.2 * 0.8 / 0.1 = 1.6.
        float g = kTargetRms * r.level / level;
        const float p = peakOf(b) * g;
        // With that g and a peak of 0.9, p is 1.44, above 1.36, so g becomes 1.6 * 1.36 / 1.44,
        // about 1.51.
        if (p > 1.6f * kPeakCeiling) g *= 1.6f * kPeakCeiling / p;  // never push peaks far into the limiter
        // Every sample gets the same gain and then the limiter, so the limiter only reshapes
        // samples near the 0.85 ceiling.
        for (auto& v : b) v = softLimit(v * g, kPeakCeiling);
    }
    return b;
}

}  // namespace makedata
