// The mascot, and the voices and movements of the small figures.
#include <cmath>

#include "Clips.h"
#include "Instruments.h"

namespace {

// The two resonances of a small mouth.
struct Vowel {
    // Centres of the two band filters in Syllable, which slides each from one vowel's value to the
    // next's.
    float low;
    float high;
};
constexpr Vowel kAh{950, 1500}, kEh{680, 2200}, kEe{380, 2800}, kOh{560, 1000}, kOo{400, 850};

Signal Syllable(float seconds, float fromPitch, float toPitch, Vowel from, Vowel to) {
    std::vector<float> harmonics;
    // Each harmonic has 1/n of the first one's strength, down to 0.0625 for the sixteenth.
    for (float n = 1; n <= 16; ++n) harmonics.push_back(1 / n);
    const Signal throat = Tone(seconds, Glide(fromPitch, toPitch, seconds), harmonics);
    // Filters copies, as the raw tone is needed again for the second band and for the faint layer
    // below. The closing fade scales with length: 0.18 s for a syllable of 0.45.
    return Signal(throat)
        .BandPass(Glide(from.low, to.low, seconds), 4)
        .Add(Signal(throat).BandPass(Glide(from.high, to.high, seconds), 6), 0, 0.8f)
        .Add(throat, 0, 0.05f)
        .Fade(0.025f, seconds / 2.5f);
}

Signal Spring() {
    // Climbs from 300 to 860 over 0.8 s, with a wobble that shrinks from 22% to under 1%.
    const auto pitch = [](float t) {
        return (300 + 700 * t) * (1 + 0.22f * std::exp(-4 * t) * std::sin(kTurn * 15 * t));
    };
    return Tone(0.8f, pitch, {1, 0.3f, 0.1f}).Struck(0.008f).Add(Chime(Pitch("E6")), 0.3f, 0.15f);
}

Signal Footsteps() {
    // Steps at 0 and 0.3 s in a cycle of 0.6 keep the gait even across the seam when the clip
    // repeats.
    return Wood(170, 0.08f).Add(Wood(195, 0.08f), 0.3f, 0.85f).LowPass(Steady(1200)).Wrap(0.6f);
}

Signal KnockOut() {
    // The thump at 0.43 s meets the end of the falling tone, which lasts until 0.45.
    return Wood(420, 0.12f)
        .Add(Tone(0.4f, Glide(1100, 330, 0.4f)).Fade(0.03f, 0.12f), 0.05f, 0.25f)
        .Add(Thump(80, 0.22f), 0.43f, 0.8f);
}

}  // namespace

std::vector<Effect> CharacterEffects() {
    return {
        {"mascot", -20, Spring()},
        {"footsteps", -28, Footsteps(), true},
        {"attack", -18, Whoosh(1900, 600, 0.14f).Gain(0.6f).Add(Thump(115, 0.15f).Add(Crack(1300, 0.05f)), 0.11f)},
        {"knock_out", -19, KnockOut()},
        {"voice_cheer_1", -21, Syllable(0.13f, 380, 440, kEe, kAh).Add(Syllable(0.3f, 620, 520, kOo, kOo), 0.15f)},
        {"voice_cheer_2", -21, Syllable(0.11f, 500, 460, kAh, kAh).Add(Syllable(0.17f, 560, 480, kAh, kEh), 0.14f)},
        {"voice_groan_1", -21, Syllable(0.45f, 470, 260, kAh, kOo)},
        {"voice_groan_2", -21, Syllable(0.12f, 440, 430, kAh, kAh).Add(Syllable(0.3f, 350, 280, kOh, kOo), 0.18f)},
        {"voice_alert_1", -21, Syllable(0.22f, 320, 590, kAh, kEh)},
        {"voice_alert_2", -21, Syllable(0.26f, 560, 450, kEh, kEe)},
    };
}
