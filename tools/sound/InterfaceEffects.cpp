// Buttons, warnings, jingles and rewards.
#include <cmath>

#include "Clips.h"
#include "Instruments.h"

namespace {

Signal Sparkle() {
    // The gain reaches 0.4 after 0.4 s and stays there, so it also damps the ring of the last
    // chime, struck at 0.275 s.
    return Phrase(Chime, "C6 G6 E6 C7 G6 E7", 0.055f).Gain(Glide(1, 0.4f, 0.4f));
}

Signal Coins(int count, float over) {
    return Scatter{Coin, count, over, 2300, 4100, 0.28f}.Play();
}

Signal Win() {
    // Eight steps, 0.92 s, is where the ninth word of both texts begins: C6 in the lead, C3 in the
    // bass. The chord and the thump land there, so an edit to either text must keep that position.
    constexpr float kStep = 0.115f, kLanding = 8 * kStep;
    constexpr std::string_view kTune = "G4 C5 E5 G5 . F5 A5 B5 C6 - - - - - - -";
    return Phrase(Horn, kTune, kStep)
        .Add(Phrase(Marimba, kTune, kStep), 0, 0.5f)
        .Add(Phrase(Bass, "C3 - - - . F2 - G2 C3 - - - - - - -", kStep), 0, 0.45f)
        .Add(Chord(Horn, "C4 G4 E5", 0.95f), kLanding, 0.9f)
        .Add(Thump(65, 0.4f), kLanding, 0.5f)
        .Add(Sparkle(), kLanding + 0.1f, 0.3f)
        .Reverb(0.3f, 1.1f);
}

Signal Lose() {
    constexpr std::string_view kTune = "G4 . Eb4 F4 D4 . C4 - - - -";
    // The low-pass dulls the horn alone, because the marimba and the strings join after it. The
    // chord at 0.9 s falls on step 6, the final C4.
    return Phrase(Horn, kTune, 0.15f)
        .LowPass(Steady(1300))
        .Add(Phrase(Marimba, kTune, 0.15f), 0, 0.4f)
        .Add(Chord(Pluck, "C3 G3 Eb4", 0.9f, 0.04f), 0.9f, 0.7f)
        .Reverb(0.25f, 0.9f);
}

Signal HardLevel() {
    Signal drums;
    // With steps of 0.16 s, these beats fall under D3, D3 and F3; the chord and the metal wait for
    // A3 at 0.64 s.
    for (float at : {0.f, 0.32f, 0.48f}) drums.Add(Thump(62, 0.5f).Add(Wood(130, 0.25f), 0, 0.7f), at, 0.8f);
    return drums.Add(Phrase(Horn, "D3 . D3 F3 A3 - - - - -", 0.16f))
        .Add(Chord(Horn, "D3 D4 F4", 0.95f), 0.64f)
        .Add(Metal(147, 1.6f), 0.64f, 0.6f)
        .Reverb(0.3f, 1.1f);
}

// Pegs passing the pointer of a wheel that turns for three seconds.
Signal SpinWheel() {
    constexpr float kSeconds = 3;
    Signal ticks = Whoosh(300, 1100, 1.2f).Gain(0.12f);
    bool high = true;
    for (float at = 0; at < kSeconds - 0.05f; high = !high) {
        ticks.Add(Wood(high ? 920 : 840, 0.05f), at);
        // Half a sine wave: the speed starts at zero, peaks near 1 s and falls away again, the
        // power having pulled the peak forward. The next line turns it into 5 to 24 ticks a
        // second; the 5 keeps the loop moving while the speed is zero.
        const float speed = std::sin(kTurn / 2 * std::pow(at / kSeconds, 0.65f));
        at += 1 / (5 + 19 * speed * speed);
    }
    return ticks;
}

Signal OpenChest() {
    Signal creak;
    const Shape gap = Glide(0.024f, 0.009f, 0.3f);
    // The gap shrinks from 24 ms towards 9 ms while the pitch climbs from 420 Hz towards 570 Hz.
    // Shifted by 0.05 s, the last tap still comes before the thud at 0.38 s.
    for (float at = 0; at < 0.3f; at += gap(at)) creak.Add(Wood(420 + 500 * at, 0.03f), at);
    return Metal(1050, 0.08f)
        .Add(creak.Fade(0.05f, 0.08f), 0.05f, 0.45f)
        .Add(Wood(190, 0.2f), 0.38f)
        .Add(Chord(Chime, "F5 A5 C6 F6 A6", 0, 0.06f), 0.42f)
        .Add(Chord(Pad, "F4 C5 A5", 0.5f), 0.38f, 0.5f)
        .Reverb(0.28f, 0.9f);
}

Signal PigBreak() {
    return Crack(1900, 0.09f)
        .Add(Thump(140, 0.14f), 0, 0.7f)
        .Add(Scatter{Glass, 14, 0.35f, 850, 2500, 0.09f}.Play(), 0.01f, 0.8f)
        .Add(Coins(16, 0.8f), 0.16f, 0.4f)
        .Reverb(0.15f, 0.5f);
}

Signal Revive() {
    return Chord(Kalimba, "D4 A4 D5 E5 F#5 A5 D6", 0, 0.06f)
        .Add(Chord(Pad, "D4 A4 F#5", 0.7f), 0.1f, 0.8f)
        .Add(Whoosh(600, 4000, 0.55f), 0, 0.2f)
        .Reverb(0.35f, 1);
}

Signal Construction() {
    Signal site;
    for (float at : {0.f, 0.24f, 0.48f}) site.Add(Wood(270 + 60 * at).Add(Metal(1400, 0.07f), 0, 0.3f), at);
    // A rising sweep, then a falling one that starts as the first ends. The second pair is over at
    // 1.55 s, just before the closing knocks.
    for (float at : {0.75f, 1.15f})
        site.Add(Whoosh(1300, 2100, 0.2f), at, 0.4f).Add(Whoosh(1800, 1000, 0.2f), at + 0.2f, 0.4f);
    return site.Add(Wood(300), 1.6f).Add(Wood(320), 1.8f, 0.8f);
}

Signal Flush() {
    // The gain comes before the rest is added, so it softens the metal alone.
    return Metal(620, 0.1f)
        .Gain(0.4f)
        .Add(Noise(2.2f, 5).BandPass(Glide(1700, 450, 2.2f), 1).LowPass(Steady(3500)).Fade(0.25f, 1.3f), 0.06f)
        .Add(Scatter{Bubble, 34, 1.8f, 180, 620, 0.09f}.Play(), 0.4f, 0.35f);
}

}  // namespace

// Gains within a row only balance its layers against each other; the level of the whole is the
// number beside the key. Late layers are timed to steps of their phrase: in "win_mid" the chord at
// 0.4 s meets G5, step 5 of 0.08 s each. Every call synthesizes all the sounds anew.
std::vector<Effect> InterfaceEffects() {
    return {
        {"click", -23, Bubble(480, 0.075f).Add(Wood(880, 0.045f), 0, 0.6f)},
        {"time_warning", -21, Wood(1150, 0.06f).Add(Flute(Pitch("B5"), 0.07f), 0, 0.7f)},
        {"no_hole", -20, Phrase(Horn, "E4 . Bb3 -", 0.075f).Add(Phrase(Marimba, "E4 . Bb3", 0.075f), 0, 0.6f)},
        {"hard_level", -15, HardLevel()},
        {"win", -14, Win()},
        {"win_mid", -17,
         Phrase(Marimba, "G4 C5 D5 E5 . G5", 0.08f).Add(Chord(Chime, "C5 E6", 0), 0.4f).Reverb(0.25f, 0.8f)},
        {"lose", -17, Lose()},
        {"revive", -17, Revive()},
        {"reward", -17, Phrase(Marimba, "E5 G5 C6", 0.07f).Add(Sparkle(), 0.14f, 0.6f).Reverb(0.3f, 0.8f)},
        {"star", -18,
         Chime(Pitch("G5")).Add(Thump(190, 0.09f), 0, 0.5f).Add(Chime(Pitch("G6")), 0.04f, 0.3f).Reverb(0.2f, 0.6f)},
        {"spin_wheel", -23, SpinWheel()},
        {"open_chest", -17, OpenChest()},
        {"coin_blast", -20, Coins(24, 0.85f).Add(Bubble(300, 0.1f), 0, 0.7f).Reverb(0.15f, 0.5f)},
        {"coin_toss", -23, Coin(2900, 0.4f).Add(Coins(4, 0.16f), 0.26f, 0.7f).Add(Glass(760, 0.1f), 0.26f, 0.6f)},
        {"pig_break", -16, PigBreak()},
        {"ticket_earn", -22, Whoosh(1200, 3600, 0.22f).Gain(0.5f).Add(Phrase(Kalimba, "A5 D6 F#6", 0.07f), 0.1f, 0.6f)},
        {"map_advance", -21, Phrase(Marimba, "C4 E4 G4 A4 C5 D5 E5 G5", 0.1f).Reverb(0.2f, 0.6f)},
        {"map_reach", -19, Bubble(390, 0.1f).Add(Chord(Chime, "G5 C6 E6", 0, 0.03f), 0.04f).Reverb(0.25f, 0.7f)},
        {"collect_coin", -23,
         Coin(Pitch("A6"), 0.2f).Add(Coin(Pitch("C#7")), 0.05f).Add(Coin(Pitch("A7")), 0.1f, 0.4f)},
        {"collect_speed", -21, Whoosh(500, 4200, 0.3f).Add(Chord(Kalimba, "E5 B5 E6", 0, 0.04f), 0.1f)},
        {"collect_key", -22, Scatter{Metal, 4, 0.12f, 2100, 3000, 0.16f}.Play().Add(Chime(Pitch("D6")), 0.1f, 0.6f)},
        {"collect_milk", -21, Bubble(210, 0.14f).Add(Bubble(260, 0.14f), 0.13f).Add(Bubble(340, 0.16f), 0.26f)},
        {"construction", -21, Construction()},
        {"construction_done", -17,
         Phrase(Horn, "F4 A4 C5 F5 - - -", 0.09f).Add(Chord(Chime, "F5 C6 A6", 0, 0.05f), 0.27f).Reverb(0.25f, 0.8f)},
        {"flush", -26, Flush()},
    };
}
