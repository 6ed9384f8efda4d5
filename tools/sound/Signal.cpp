/*
 * Makes sound as a plain vector of samples and reshapes it. Noise, Tone and Ring generate; the
 * shaping methods change the samples in place and return the same object, so a chain runs from
 * left to right and a filter or gain reaches only what is already there. Values that move are
 * Shapes, called with the time since the start of the signal. Nothing here limits the level, so
 * sums may pass 1.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>

namespace {

// The natural logarithm of 1000: exp(-6.908) is 0.001, which is -60 dB.
constexpr float kSixtyDecibels = 6.908f;
// Must stay below half of kRate, where the tangent in Filter grows without bound.
constexpr float kHighest = 16000;

float TimeOf(size_t sample) {
    return static_cast<float>(sample) / kRate;
}

// An echo that feeds itself, a little duller each time round.
void AddEchoes(const std::vector<float>& in, std::vector<float>& out, float delay, float seconds) {
    std::vector<float> line(Samples(delay));
    // Chosen so that the trips made within `seconds` add up to -60 dB: a delay of 0.0253 s and 1 s
    // of ringing give 0.84 a trip.
    const float feedback = std::exp(-kSixtyDecibels * delay / seconds);
    float dulled = 0;
    for (size_t i = 0, at = 0; i < in.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
        out[i] += line[at];
        dulled += 0.55f * (line[at] - dulled);
        line[at] = in[i] + dulled * feedback;
    }
}

// Smears each echo without colouring it.
void Diffuse(std::vector<float>& samples, float delay) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(Samples(delay));
    size_t at = 0;
    for (float& sample : samples) {
        const float fed = sample + kFeedback * line[at];
        // An all-pass: feeding back and subtracting the same share leaves the level of each
        // frequency as it was.
        sample = line[at] - kFeedback * fed;
        line[at] = fed;
        if (++at == line.size()) at = 0;
    }
}

}  // namespace

Shape Steady(float value) {
    return [value](float) { return value; };
}

Shape Glide(float from, float to, float seconds) {
    // Equal times give equal ratios: 100 to 400 passes 200 halfway. Both ends must be nonzero and
    // of the same sign.
    return [=](float t) { return from * std::pow(to / from, std::min(1.f, t / seconds)); };
}

size_t Samples(float seconds) {
    return static_cast<size_t>(std::llround(static_cast<double>(seconds) * kRate));
}

float Signal::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Signal::Loudness() const {
    const size_t window = Samples(0.05f);
    double sum = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        // Drops the sample that leaves the window, so one pass is enough. A sound shorter than the
        // window is still divided by all of it and measures quieter.
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        most = std::max(most, sum);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

Signal& Signal::Add(const Signal& other, float at, float gain) {
    const size_t start = Samples(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Signal& Signal::Gain(float gain) {
    for (float& sample : samples) sample *= gain;
    return *this;
}

Signal& Signal::Gain(const Shape& gain) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(TimeOf(i));
    return *this;
}

Signal& Signal::Struck(float attack) {
    // Taken from the present length, so whatever lengthens the signal belongs after this call.
    const float rate = kSixtyDecibels / Seconds();
    return Gain([=](float t) { return std::min(1.f, t / attack) * std::exp(-rate * t); });
}

Signal& Signal::Fade(float in, float out) {
    const auto ramp = [](size_t i, size_t length) {
        return 0.5f - 0.5f * std::cos(kTurn / 2 * TimeOf(i) / TimeOf(length));
    };
    // A fade longer than the signal shrinks to fit it. With a length of 0 its loop doesn't run, so
    // ramp never divides by zero.
    const size_t rise = std::min(samples.size(), Samples(in)), fall = std::min(samples.size(), Samples(out));
    for (size_t i = 0; i < rise; ++i) samples[i] *= ramp(i, rise);
    for (size_t i = 0; i < fall; ++i) samples[samples.size() - 1 - i] *= ramp(i, fall);
    return *this;
}

// A state-variable filter, which stays stable while its frequency moves.
Signal& Signal::Filter(Band band, const Shape& frequency, float q) {
    constexpr size_t kRetuneEvery = 16;
    float g = 0, first = 0, second = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kRetuneEvery == 0) g = std::tan(kTurn / 2 * std::min(frequency(TimeOf(i)), kHighest) / kRate);
        const float middle = (first + g * (samples[i] - second)) / (1 + g * (g + 1 / q));
        const float low = second + g * middle;
        first = 2 * middle - first;
        second = 2 * low - second;
        // Dividing by q gives the band a gain of 1 at its centre, so a higher q narrows it without
        // making it louder.
        samples[i] = band == Band::Low ? low : band == Band::Middle ? middle / q : samples[i] - middle / q - low;
    }
    return *this;
}

Signal& Signal::Reverb(float wet, float seconds, float size) {
    constexpr float kDelays[] = {0.0253f, 0.0291f, 0.0337f, 0.0371f, 0.0419f, 0.0463f};
    // The tail needs its space first, as the echoes write no further than their input reaches.
    samples.resize(samples.size() + Samples(seconds));
    Signal room;
    room.samples.resize(samples.size());
    for (float delay : kDelays) AddEchoes(samples, room.samples, delay * size, seconds);
    for (float delay : {0.0089f, 0.0053f, 0.0017f}) Diffuse(room.samples, delay * size);
    return Add(room.HighPass(Steady(220)), 0, wet / 4);
}

Signal& Signal::Wrap(float seconds) {
    const size_t length = Samples(seconds);
    // The modulo folds long tails more than once: with a length of 100, sample 250 lands on 50.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

Signal& Signal::Trim() {
    const float floor = Peak() / 1000;
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
    return Fade(0, 0.01f);
}

float Dice::Between(float low, float high) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly and give a fraction from 0 up to, but not including, 1.
    return low + (high - low) * static_cast<float>(state_ >> 8) / (1 << 24);
}

Signal Noise(float seconds, uint32_t seed) {
    Signal noise(seconds);
    Dice dice(seed);
    for (float& sample : noise.samples) sample = dice.Between(-1, 1);
    return noise;
}

Signal Tone(float seconds, const Shape& frequency, const std::vector<float>& harmonics) {
    Signal tone(seconds);
    float phase = 0;
    for (size_t i = 0; i < tone.samples.size(); ++i) {
        const float now = frequency(TimeOf(i));
        // Each harmonic's sine follows from the two below it.
        const float twiceCosine = 2 * std::cos(phase);
        float below = 0, sine = std::sin(phase);
        // Harmonics from kHighest up are left out: at 4000 Hz the fourth already is.
        for (size_t h = 0; h < harmonics.size() && now * static_cast<float>(h + 1) < kHighest; ++h) {
            tone.samples[i] += harmonics[h] * sine;
            below = std::exchange(sine, twiceCosine * sine - below);
        }
        // Adding up the phase, rather than multiplying time by frequency, keeps the wave unbroken
        // while the pitch moves.
        phase += kTurn * now / kRate;
        if (phase > kTurn) phase -= kTurn;
    }
    return tone;
}

Signal Ring(float frequency, const std::vector<Mode>& modes) {
    Signal body;
    for (const Mode& mode : modes) {
        if (frequency * mode.ratio > kHighest) continue;
        Signal partial(mode.seconds);
        // Multiplying by this once a sample turns the state and shrinks it, reaching 0.001 of its
        // level after mode.seconds. Its imaginary part is the decaying sine, which starts from 0.
        const auto step = std::polar<double>(std::exp(-kSixtyDecibels / (mode.seconds * kRate)),
                                             kTurn * frequency * mode.ratio / kRate);
        std::complex<double> state = mode.level;
        for (float& sample : partial.samples) {
            sample = static_cast<float>(state.imag());
            state *= step;
        }
        body.Add(partial);
    }
    return body;
}
