// Screws, planks, chains and tools.
#include <cmath>

#include "Clips.h"
#include "Instruments.h"

namespace {

// The ticks of a thread turning in wood.
Signal Ratchet(int ticks, float seconds, float from, float to) {
    // The pitch glides over the whole turn and is sampled at each tick. The ticks are evenly
    // spaced from 0: six in 0.17 s start about 0.028 s apart, the last at 0.142.
    const Shape pitch = Glide(from, to, seconds);
    Signal turn;
    for (int i = 0; i < ticks; ++i) {
        const float at = seconds * static_cast<float>(i) / static_cast<float>(ticks);
        // Every second tick is weaker, and each has a faint metal one at 2.6 times its pitch.
        turn.Add(Wood(pitch(at), 0.04f), at, i % 2 == 0 ? 1 : 0.7f).Add(Metal(pitch(at) * 2.6f, 0.03f), at, 0.18f);
    }
    return turn.Add(Whoosh(from * 1.5f, to * 1.5f, seconds), 0, 0.12f);
}

Signal ScrewOut() {
    // The pop follows at 0.175 s, just after the 0.17 s of turning; a change to one time needs the
    // other. The pitch rises here and falls in ScrewIn.
    return Ratchet(6, 0.17f, 620, 1050).Add(Bubble(520, 0.1f), 0.175f, 0.8f).Add(Coin(2640, 0.16f), 0.185f, 0.1f);
}

Signal ScrewIn() {
    // The gain applies only to the turning before it in the chain; the knock and thump that seat
    // the screw keep their own.
    return Ratchet(6, 0.17f, 980, 600).Gain(0.7f).Add(Wood(310, 0.13f), 0.18f, 1.2f).Add(Thump(130, 0.1f), 0.18f, 0.4f);
}

// Bounces that die out: the gaps shrink from 0.11 s through 0.09 and 0.065 to 0.045, and each
// knock is softer than the last. The reverb comes last to cover them all.
Signal WoodFall() {
    return Wood(205, 0.2f)
        .Add(Wood(282), 0.11f, 0.65f)
        .Add(Wood(218), 0.2f, 0.42f)
        .Add(Wood(290), 0.265f, 0.26f)
        .Add(Wood(224), 0.31f, 0.14f)
        .Reverb(0.1f, 0.3f);
}

Signal WoodBreak() {
    // A dense burst of 16 cracks within 0.14 s, then 8 looser pieces of wood spread over 0.42 s,
    // which start at 0.1 s and so overlap its tail.
    return Scatter{Crack, 16, 0.14f, 900, 3400, 0.035f}
        .Play()
        .Add(Wood(165, 0.22f), 0.015f, 1.2f)
        .Add(Thump(85, 0.2f), 0.01f, 0.5f)
        .Add(Scatter{Wood, 8, 0.42f, 380, 950, 0.08f}.Play(), 0.1f, 0.5f)
        .Reverb(0.12f, 0.4f);
}

Signal WoodCleared(std::string_view notes) {
    // Both instruments get the same notes and the same step of 0.065 s; with different steps they
    // would drift apart.
    return Phrase(Marimba, notes, 0.065f).Add(Phrase(Chime, notes, 0.065f, 12), 0, 0.12f).Reverb(0.2f, 0.6f);
}

Signal Links(int count, float over) {
    return Scatter{Metal, count, over, 1500, 3100, 0.09f}.Play();
}

Signal KeyIn() {
    // The second click is metal with wood nested inside it, so the offset of 0.2 s moves both
    // together.
    return Whoosh(2200, 4200, 0.11f)
        .Gain(0.25f)
        .Add(Metal(1500, 0.06f), 0.09f, 0.7f)
        .Add(Metal(930, 0.12f).Add(Wood(360, 0.08f)), 0.2f)
        .Add(Phrase(Chime, "A5 E6", 0.08f), 0.28f, 0.35f);
}

Signal Explosion() {
    // The filter closes from 3800 to 130 in the first 0.7 s of 1.3, so the blast turns into a
    // rumble.
    return Noise(1.3f, 11)
        .LowPass(Glide(3800, 130, 0.7f))
        .Struck(0.003f)
        .Gain(2.2f)
        .Add(Thump(52, 0.8f), 0, 0.9f)
        .Add(Scatter{Wood, 10, 0.7f, 280, 800, 0.09f}.Play(), 0.16f, 0.2f)
        .Reverb(0.2f, 0.8f);
}

Signal Thunder() {
    // A product of two sines stays within -1 and 1, so this gain stays between 0.55 and 1.45: the
    // rumble swells but never stops.
    const auto rolling = [](float t) {
        return 1 + 0.45f * std::sin(kTurn * 5.3f * t) * std::sin(kTurn * 1.7f * t + 1);
    };
    return Scatter{Crack, 22, 0.25f, 700, 4200, 0.07f}
        .Play()
        .Add(Noise(3, 17).LowPass(Glide(1100, 110, 1.3f)).Struck(0.05f).Gain(rolling), 0.03f, 4)
        .Add(Thump(48, 0.9f), 0.04f, 0.4f)
        .Reverb(0.35f, 1.3f, 1.6f);
}

Signal Screwdriver() {
    // Spins up from 150 towards 320, then slows after 0.6 s to about 200 at 0.8. Without the max,
    // the last term would raise the pitch before 0.6 s, by 360 at the start.
    const auto speed = [](float t) { return 150 + 170 * (1 - std::exp(-9 * t)) - 600 * std::max(0.f, t - 0.6f); };
    return Tone(0.8f, speed, {0.3f, 0.4f, 0.2f, 0.3f, 0.1f, 0.16f, 0.05f, 0.08f})
        .Gain([](float t) { return 0.8f + 0.2f * std::sin(kTurn * 34 * t); })
        .Fade(0.04f, 0.2f)
        .Add(Ratchet(16, 0.62f, 750, 1150), 0.06f, 0.6f);
}

Signal Hammer() {
    // The blow lands at 0.22 s, while the 0.26 s swing still sounds. Its three parts are nested to
    // share that time and gain.
    return Whoosh(350, 1500, 0.26f).Gain(0.6f).Add(Metal(720, 0.3f).Add(Wood(240)).Add(Thump(95, 0.16f)), 0.22f, 0.7f);
}

Signal Undo() {
    // Falls from 1100 to about 359 at 0.4 s, before a wobble of 6% either way.
    const auto winding = [](float t) { return 1100 * std::exp(-2.8f * t) * (1 + 0.06f * std::sin(kTurn * 18 * t)); };
    return Whoosh(3000, 500, 0.42f)
        .Gain(0.6f)
        .Add(Tone(0.4f, winding, {1, 0.15f}).Fade(0.08f, 0.15f), 0, 0.3f)
        .Add(Marimba(Pitch("G4")), 0.38f, 0.5f);
}

Signal IceBreak() {
    return Scatter{Crack, 7, 0.07f, 2200, 5500, 0.03f}
        .Play()
        .Add(Scatter{Glass, 15, 0.4f, 1900, 4600, 0.17f}.Play(), 0.02f, 0.55f)
        .Add(Thump(170, 0.08f), 0, 0.4f)
        .Reverb(0.2f, 0.5f);
}

}  // namespace

// Synthesizes every clip anew at each call. The three wood_cleared clips differ only in their
// notes, which start one step higher each time: C5, D5, E5.
std::vector<Effect> BoardEffects() {
    return {
        {"screw_out", -20, ScrewOut()},
        {"screw_in", -19, ScrewIn()},
        {"screw_flyout", -25,
         Whoosh(700, 3200, 0.28f).Add(Tone(0.24f, Glide(600, 1500, 0.24f)).Fade(0.08f, 0.15f), 0, 0.2f)},
        {"screw_collect", -23, Metal(1760, 0.13f).Add(Marimba(Pitch("E6")), 0.012f, 0.7f)},
        {"wood_hit", -23, Wood(335, 0.14f).Add(Wood(472, 0.09f), 0.004f, 0.45f).Reverb(0.06f, 0.2f)},
        {"wood_fall", -20, WoodFall()},
        {"wood_break", -15, WoodBreak()},
        {"wood_cleared_1", -20, WoodCleared("C5 E5 G5")},
        {"wood_cleared_2", -20, WoodCleared("D5 G5 A5")},
        {"wood_cleared_3", -20, WoodCleared("E5 A5 C6")},
        {"chain_hit", -27, Links(4, 0.09f)},
        {"chain_fall", -24, Links(20, 0.55f).Reverb(0.1f, 0.3f)},
        {"chain_break", -18, Metal(1080, 0.45f).Add(Crack(2600, 0.05f)).Add(Links(11, 0.4f), 0.06f, 0.5f)},
        {"weight_hit", -19, Metal(255, 0.38f).Add(Thump(78, 0.2f), 0, 0.8f)},
        {"key_in", -20, KeyIn()},
        {"explode", -12, Explosion()},
        {"thunder", -14, Thunder()},
        {"ice_break", -19, IceBreak()},
        {"booster_screwdriver", -21, Screwdriver()},
        {"booster_hammer", -18, Hammer()},
        {"booster_undo", -21, Undo()},
    };
}
