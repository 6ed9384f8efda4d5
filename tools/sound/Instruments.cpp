/*
 * Builds sounds in layers: partials from Ring or Tone and filtered noise are summed into one
 * Signal. Struck sounds rest mostly on Ring, whose partials die away by themselves, while Flute,
 * Horn and Pad shape a steady Tone to the length asked for. Phrase and Chord take an instrument as
 * a function pointer and lay out notes written as text; Scatter calls one with random pitches at
 * random times. Random seeds come from the arguments or a constant, so equal calls give equal
 * samples.
 */
#include "Instruments.h"

#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

// Truncated to tenths of a hertz, so a given pitch repeats its noise exactly: 440 gives 4400.
uint32_t SeedOf(float frequency) {
    return static_cast<uint32_t>(frequency * 10);
}

// Sets in after the attack, as a player's would.
Shape Vibrato(float frequency, float depth) {
    return [=](float t) { return frequency * (1 + depth * std::min(1.f, t / 0.35f) * std::sin(kTurn * 5.2f * t)); };
}

}  // namespace

float Pitch(std::string_view note) {
    // The index of a letter is its distance from C in semitones, with spaces for the black keys: E
    // is 4, F is 5, A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t letter = note.size() < 2 ? std::string_view::npos : kScale.find(note[0]);
    if (letter == std::string_view::npos || !std::isdigit(note.back()))
        throw std::invalid_argument("not a note: " + std::string(note));
    const int accidental = note[1] == '#' ? 1 : (note[1] == 'b' ? -1 : 0);
    constexpr float kLowestC = 16.3516f;
    // A4 gives 9 + 0 + 12 * 4 = 57 semitones above the lowest C, which is 440 Hz. The octave is a
    // single digit.
    return Transposed(kLowestC, static_cast<int>(letter) + accidental + 12 * (note.back() - '0'));
}

float Transposed(float frequency, int semitones) {
    return frequency * std::exp2(static_cast<float>(semitones) / 12);
}

Signal Marimba(float frequency, float) {
    const float ring = 0.9f * std::sqrt(440 / frequency);
    return Ring(frequency, {{1, 1, ring}, {3.98f, 0.3f, ring / 4}, {9.9f, 0.07f, ring / 12}})
        .Add(Crack(frequency * 2, 0.015f), 0, 0.12f)
        .Fade(0.0015f, 0);
}

Signal Kalimba(float frequency, float) {
    return Ring(frequency, {{1, 1, 1.5f}, {2, 0.12f, 0.7f}, {3, 0.04f, 0.4f}, {6.27f, 0.14f, 0.1f}}).Fade(0.002f, 0);
}

Signal Chime(float frequency, float) {
    return Ring(frequency,
                {{1, 0.8f, 1.3f}, {1.003f, 0.2f, 1.1f}, {2, 0.22f, 0.7f}, {4.02f, 0.1f, 0.3f}, {5.4f, 0.04f, 0.12f}})
        .Fade(0.001f, 0);
}

// A nylon string, plucked near its end: the higher a harmonic, the sooner it dies.
Signal Pluck(float frequency, float seconds) {
    std::vector<Mode> modes;
    // The place of the pluck sets how strongly each harmonic sounds; a negative level only flips
    // its phase. Ring times fall from 1.4 s for the first to 0.3 s for the tenth.
    for (float n = 1; n <= 10; ++n)
        modes.push_back({n, std::sin(n * kTurn * 0.09f) / std::pow(n, 1.3f), 1.4f / (0.6f + 0.4f * n)});
    Signal string = Ring(frequency, modes);
    // Cuts the ring, or pads a long note with silence, leaving 0.08 s after the note for the fade.
    string.samples.resize(Samples(seconds + 0.08f));
    return string.Fade(0.002f, 0.08f);
}

Signal Bass(float frequency, float seconds) {
    Signal string = Ring(frequency, {{1, 1, 2.2f}, {2, 0.55f, 1.1f}, {3, 0.25f, 0.6f}, {4, 0.1f, 0.3f}});
    string.samples.resize(Samples(seconds + 0.06f));
    return string.Fade(0.006f, 0.08f);
}

Signal Flute(float frequency, float seconds) {
    const float length = seconds + 0.05f;
    return Tone(length, Vibrato(frequency, 0.005f), {0.6f, 0.14f, 0.06f, 0.015f})
        .Add(Noise(length, SeedOf(frequency)).BandPass(Steady(frequency * 2), 5), 0, 0.09f)
        .Fade(0.035f, 0.09f);
}

Signal Horn(float frequency, float seconds) {
    const auto brightness = [=](float t) {
        // The cutoff opens to about five times the pitch within 0.05 s, then sinks towards 1.5
        // times, so the attack is brightest.
        return frequency * (1.5f + 4 * std::min(1.f, t / 0.05f) * std::exp(-2 * t));
    };
    return Tone(seconds + 0.05f, Vibrato(frequency, 0.004f), {0.5f, 0.36f, 0.26f, 0.18f, 0.12f, 0.08f, 0.05f, 0.03f})
        .LowPass(brightness)
        .Fade(0.018f, 0.05f + seconds / 3);
}

Signal Pad(float frequency, float seconds) {
    Signal pad;
    for (float detune : {0.998f, 1.002f})
        pad.Add(Tone(seconds + 0.4f, Steady(frequency * detune), {0.4f, 0.14f, 0.06f}));
    return pad.Fade(0.35f, 0.5f);
}

Signal Phrase(Instrument instrument, std::string_view notes, float step, int transpose, float swing) {
    const auto words = Words(notes);
    // Odd steps come late: with a step of 0.1 and a swing of 0.2, step 1 starts at 0.12 and step 2
    // at 0.2.
    const auto timeOf = [&](size_t i) { return step * (static_cast<float>(i) + (i % 2 == 1 ? swing : 0)); };
    Signal phrase;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "-" || words[i] == ".") continue;
        // A note lasts until the next word that isn't "-", so "C5 - - E5" holds C5 for three
        // steps.
        size_t end = i + 1;
        while (end < words.size() && words[end] == "-") ++end;
        const Signal note = instrument(Transposed(Pitch(words[i]), transpose), timeOf(end) - timeOf(i));
        phrase.Add(note, timeOf(i), i % 2 == 0 ? 1 : 0.82f);
    }
    return phrase;
}

Signal Chord(Instrument instrument, std::string_view notes, float seconds, float strum) {
    Signal chord;
    float at = 0;
    for (const std::string& note : Words(notes)) {
        chord.Add(instrument(Pitch(note), seconds), at, 0.5f);
        at += strum;
    }
    return chord;
}

// The bending modes of a free bar (1, 2.76, 5.40, 8.93), with those across the grain between them. Wood damps each
// the faster the higher it is, which is what tells it from metal.
Signal Wood(float frequency, float seconds) {
    std::vector<Mode> modes{{1, 1},        {1.58f, 0.45f}, {2.76f, 0.7f}, {3.41f, 0.35f},
                            {4.32f, 0.3f}, {5.4f, 0.34f},  {7.1f, 0.15f}, {8.93f, 0.12f}};
    // Fills in the times left at zero above; at ratio 8.93 the ring is down to about a sixth.
    for (Mode& mode : modes) mode.seconds = seconds / std::pow(mode.ratio, 0.8f);
    return Ring(frequency, modes).Add(Crack(frequency * 4, 0.014f), 0, 0.6f).Gain(0.5f);
}

Signal Metal(float frequency, float seconds) {
    return Ring(frequency, {{1, 0.5f, seconds},
                            {1.47f, 0.35f, seconds * 0.9f},
                            {2.09f, 0.3f, seconds * 0.7f},
                            {2.83f, 0.2f, seconds * 0.6f},
                            {4.11f, 0.1f, seconds * 0.4f}})
        .Add(Crack(5000, 0.006f), 0, 0.25f);
}

Signal Coin(float frequency, float seconds) {
    return Ring(
        frequency,
        {{1, 0.6f, seconds}, {1.007f, 0.25f, seconds}, {1.73f, 0.25f, seconds * 0.7f}, {2.33f, 0.14f, seconds / 2}});
}

Signal Glass(float frequency, float seconds) {
    return Ring(frequency, {{1, 0.6f, seconds}, {2.32f, 0.3f, seconds / 2}, {4.25f, 0.12f, seconds / 4}})
        .Add(Crack(frequency * 1.5f, 0.01f), 0, 0.4f);
}

Signal Bubble(float frequency, float seconds) {
    return Tone(seconds, Glide(frequency, frequency * 2.4f, seconds)).Struck(0.003f);
}

Signal Thump(float frequency, float seconds) {
    return Tone(seconds, Glide(frequency * 2.2f, frequency, seconds / 5), {1, 0.25f}).Struck(0.002f);
}

Signal Crack(float frequency, float seconds) {
    Signal burst =
        Noise(seconds, SeedOf(frequency)).BandPass(Steady(frequency), 1).LowPass(Steady(9000)).Struck(0.0004f);
    // How much noise passes the filters varies with the band, so the burst is scaled to a peak of
    // 1 and callers can mix it by gain alone.
    return burst.Gain(1 / burst.Peak());
}

Signal Whoosh(float from, float to, float seconds) {
    const Shape centre = Glide(from, to, seconds);
    // The two fades together span the whole length, so the swell peaks where they meet.
    Signal air =
        Noise(seconds, SeedOf(from)).BandPass(centre, 2.5f).BandPass(centre, 1).Fade(seconds * 0.45f, seconds * 0.55f);
    return air.Gain(1 / air.Peak());
}

Signal Shaker() {
    return Noise(0.11f, 3).BandPass(Steady(6500), 1.5f).Struck(0.012f).Gain(3);
}

Signal SleighBells() {
    return Scatter{Coin, 14, 0.07f, 4200, 6800, 0.2f}.Play().Gain(0.4f).Add(Shaker(), 0, 0.3f);
}

// The same fields replay the same fall. The order of the draws is part of the sound: moving one
// changes all that follow.
Signal Scatter::Play() const {
    Dice dice(SeedOf(lowest) + count);
    Signal all;
    for (int i = 0; i < count; ++i) {
        // The first falls at once; the others stray up to half a slot from i / count, so `late`
        // stays below 1.
        const float late = i == 0 ? 0 : (static_cast<float>(i) + dice.Between(-0.5f, 0.5f)) / static_cast<float>(count);
        const float gain = (1 - 0.8f * late) * dice.Between(0.55f, 1);
        // The power crowds the starts towards the beginning: a `late` of 0.5 becomes 0.38 of
        // `over`.
        all.Add(thing(dice.Between(lowest, highest), ring), over * std::pow(late, 1.4f), gain);
    }
    return all;
}
