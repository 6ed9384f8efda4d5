// One channel of sound, the ways to make one, and the ways to shape it. Times are seconds, frequencies hertz.
#pragma once

#include <functional>
#include <numbers>
#include <vector>

#include "platform/Wave.h"

inline constexpr float kRate = Wave::kRate;
inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// A value over time.
using Shape = std::function<float(float)>;
Shape Steady(float value);
// At an even musical pace; level afterwards.
Shape Glide(float from, float to, float seconds);

size_t Samples(float seconds);

class Signal {
public:
    Signal() = default;
    explicit Signal(float seconds) : samples(Samples(seconds)) {}

    float Seconds() const { return static_cast<float>(samples.size()) / kRate; }
    float Peak() const;
    // The root mean square of the loudest twentieth of a second.
    float Loudness() const;

    // Grows as needed.
    Signal& Add(const Signal& other, float at = 0, float gain = 1);
    Signal& Gain(float gain);
    Signal& Gain(const Shape& gain);
    // A quick rise, then a decay that reaches -60 dB at the end.
    Signal& Struck(float attack = 0.001f);
    Signal& Fade(float in, float out);
    Signal& LowPass(const Shape& cutoff, float q = 0.7f) { return Filter(Band::Low, cutoff, q); }
    Signal& BandPass(const Shape& centre, float q) { return Filter(Band::Middle, centre, q); }
    Signal& HighPass(const Shape& cutoff, float q = 0.7f) { return Filter(Band::High, cutoff, q); }
    // Adds a room that rings for that long. Rooms of different `size` sound unrelated, which makes stereo.
    Signal& Reverb(float wet, float seconds, float size = 1);
    // Folds whatever rings on past that length back onto the start, so that it loops without a seam.
    Signal& Wrap(float seconds);
    // Drops a tail that is too quiet to hear.
    Signal& Trim();

    std::vector<float> samples;

private:
    enum class Band { Low, Middle, High };
    Signal& Filter(Band band, const Shape& frequency, float q);
};

// The same numbers in every build.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float Between(float low, float high);

private:
    uint32_t state_;
};

Signal Noise(float seconds, uint32_t seed);
// `harmonics` are the levels of the fundamental and of each multiple of it.
Signal Tone(float seconds, const Shape& frequency, const std::vector<float>& harmonics = {1});

// One way in which a struck body rings; `seconds` is its time to fall by 60 dB.
struct Mode {
    float ratio;
    float level;
    float seconds;
};
Signal Ring(float frequency, const std::vector<Mode>& modes);
