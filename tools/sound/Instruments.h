// The band, and the materials of the workshop.
#pragma once

#include <string_view>

#include "Signal.h"

// Of a note such as "C5", "F#4" or "Bb3".
float Pitch(std::string_view note);
float Transposed(float frequency, int semitones);

// One note, held for that long; a struck one rings out regardless.
using Instrument = Signal (*)(float frequency, float seconds);
Signal Marimba(float frequency, float seconds = 0);
Signal Kalimba(float frequency, float seconds = 0);
Signal Chime(float frequency, float seconds = 0);
Signal Pluck(float frequency, float seconds);
Signal Bass(float frequency, float seconds);
Signal Flute(float frequency, float seconds);
Signal Horn(float frequency, float seconds);
Signal Pad(float frequency, float seconds);

// Notes a step apart: "C5 E5 G5 - . C6", where "-" holds and "." rests. With `swing`, every second step comes
// that fraction of a step late.
Signal Phrase(Instrument instrument, std::string_view notes, float step, int transpose = 0, float swing = 0);
// All at once, or strummed.
Signal Chord(Instrument instrument, std::string_view notes, float seconds, float strum = 0);

// A plank struck once. A lower one is a larger one.
Signal Wood(float frequency, float seconds = 0.16f);
Signal Metal(float frequency, float seconds);
Signal Coin(float frequency, float seconds = 0.35f);
Signal Glass(float frequency, float seconds);
Signal Bubble(float frequency, float seconds);
Signal Thump(float frequency, float seconds);
Signal Crack(float frequency, float seconds);
Signal Whoosh(float from, float to, float seconds);
Signal Shaker();
Signal SleighBells();

// Many small things falling about, dense and loud at first.
struct Scatter {
    Instrument thing;
    int count;
    float over;
    float lowest;
    float highest;
    float ring;

    Signal Play() const;
};
