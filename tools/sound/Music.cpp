// The tunes, and the band that plays each twice over: the second time with another lead.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "Clips.h"
#include "Instruments.h"

namespace {

// Written in C major or A minor, one word for each eighth note.
struct Bar {
    std::string_view chord;
    // Words are parted by single spaces, since PlayBar counts the spaces and throws if the bar is
    // not as long as the bass pattern. A hold can't cross into the next bar, because each bar is a
    // Phrase of its own.
    std::string_view melody;
};

// A pattern has one character for each eighth of a bar.
struct Tune {
    std::string key;
    float beatsPerMinute;
    // In semitones, for melody and harmony alike: -3 sounds C major as A major.
    int transpose;
    float swing;
    Instrument firstLead;
    Instrument secondLead;
    // '1' is the root and '5' the fifth; '-' holds.
    std::string_view bass;
    // 'x' strums the chord; '0' to '2' pick one of its notes.
    std::string_view strings;
    // 'k' a soft drum, 'w' a wood block.
    std::string_view drums;
    Signal (*shaker)();
    std::vector<Bar> bars;
};

struct Harmony {
    std::string_view root;
    std::string_view fifth;
    // From low to high, the order in which a strum runs through them.
    std::string_view notes[3];
};

// Looked up with at(), so a chord that isn't listed throws.
const std::map<std::string_view, Harmony> kChords{
    {"C", {"C3", "G2", {"G3", "C4", "E4"}}},  {"Dm", {"D3", "A2", {"A3", "D4", "F4"}}},
    {"Em", {"E2", "B2", {"G3", "B3", "E4"}}}, {"E", {"E2", "B2", {"G#3", "B3", "E4"}}},
    {"F", {"F2", "C3", {"A3", "C4", "F4"}}},  {"Fm", {"F2", "C3", {"Ab3", "C4", "F4"}}},
    {"G", {"G2", "D3", {"G3", "B3", "D4"}}},  {"Am", {"A2", "E2", {"A3", "C4", "E4"}}},
};

// clang-format off
const Tune kTunes[] = {
    {"music_lobby", 108, -3, 0.22f, Marimba, Flute, "1--.5-.5", "..x..xx.", "k.w.k.w.", Shaker, {
        {"C", "E5 . G5 E5 C6 - G5 ."},    {"Em", "B5 - G5 E5 G5 - . ."},
        {"F", "A5 . F5 A5 C6 - A5 F5"},   {"G", "G5 - D5 E5 D5 - . ."},
        {"C", "E5 . G5 E5 C6 - D6 E6"},   {"Am", "C6 - A5 E5 A5 - . G5"},
        {"Dm", "F5 A5 . F5 D5 - E5 F5"},  {"G", "G5 - - . B4 C5 D5 ."},
        {"F", "A5 - - C6 A5 G5 F5 ."},    {"G", "B5 - - D6 B5 A5 G5 ."},
        {"Em", "G5 B5 . G5 E5 - G5 B5"},  {"Am", "C6 - B5 A5 E5 - . ."},
        {"Dm", "D5 F5 A5 . D6 - C6 A5"},  {"G", "B5 - G5 . D5 F5 E5 D5"},
        {"C", "E5 - C5 - - - . ."},       {"G", ". . G4 A4 B4 . D5 ."}}},
    {"music_level_1", 92, 2, 0, Kalimba, Marimba, "1----5-.", "0.12.1.2", "k.....w.", Shaker, {
        {"F", "A4 - - C5 E5 - C5 ."},     {"C", "D5 - E5 G4 - - . ."},
        {"Dm", "F4 - A4 - D5 - E5 F5"},   {"G", "D5 - - - . . . ."},
        {"F", "A4 - - C5 G5 - F5 ."},     {"Em", "E5 - D5 B4 - - G4 ."},
        {"Dm", "A4 - F5 - E5 - D5 C5"},   {"G", "B4 - D5 - - - . ."},
        {"Am", "E5 - - A5 G5 - E5 ."},    {"Em", "G5 - - E5 B4 - . ."},
        {"F", "C5 - F5 - A5 - G5 F5"},    {"C", "E5 - - - . . C5 E5"},
        {"Dm", "F5 - - D5 A4 - C5 ."},    {"G", "B4 - G4 - D5 - - E5"},
        {"C", "C5 - - - - - . ."},        {"C", ". . . . E4 - G4 ."}}},
    {"music_level_2", 102, 0, 0.15f, Marimba, Kalimba, "1..5.1-.", "..x...x2", "k..w..w.", Shaker, {
        {"Am", "A4 . C5 . E5 D5 . C5"},   {"Am", "E5 . . A4 . . . ."},
        {"Dm", "D5 . F5 . A5 G5 . F5"},   {"G", "D5 . . B4 . . G4 ."},
        {"C", "C5 . E5 G5 . E5 D5 C5"},   {"F", "A4 . C5 . F5 - . ."},
        {"Dm", "F5 E5 D5 . A4 . D5 ."},   {"E", "B4 - . G#4 E4 . . ."},
        {"F", "A5 . . F5 C5 . F5 A5"},    {"G", "G5 . . D5 B4 . . ."},
        {"Em", "G5 . . E5 B4 . E5 G5"},   {"Am", "E5 . C5 . A4 . . ."},
        {"Dm", "A4 D5 F5 . E5 D5 . F5"},  {"E", "E5 . B4 . G#4 . B4 ."},
        {"Am", "C5 . A4 - - - . ."},      {"E", ". . E4 . G#4 . B4 ."}}},
    {"music_christmas", 138, 0, 0, Chime, Flute, "1---..", "..x.x.", "k.....", SleighBells, {
        {"C", "E5 - G5 - C6 B5"},  {"Am", "A5 - - - E5 -"},  {"F", "F5 - A5 - D6 C6"},  {"G", "B5 - - - G5 -"},
        {"C", "E6 - - D6 C6 -"},   {"E", "B5 - G#5 - E5 -"}, {"Am", "A5 B5 C6 - E5 -"}, {"G", "D5 - - - . ."},
        {"F", "A5 - F5 A5 C6 -"},  {"Fm", "Ab5 - - - F5 -"}, {"C", "G5 - E5 G5 C6 -"},  {"Am", "E6 - - - C6 -"},
        {"Dm", "D6 - A5 - F5 A5"}, {"G", "G5 - B5 - D6 B5"}, {"C", "C6 - - - - -"},     {"G", ". . G4 B4 D5 -"}}},
};
// clang-format on

class Band {
public:
    // The length of the bass pattern sets the steps in a bar, and the strings and drums must be as
    // long, as they are read by the same index. A step is half a beat: 30 / 108 = 0.278 s. The
    // tune is kept by reference and must outlive the Band.
    explicit Band(const Tune& tune) : tune_(tune), step_(30 / tune.beatsPerMinute), steps_(tune.bass.size()) {}

    // Meant for one call per Band, since it advances barStart_ and moves the channels out.
    Music Play() {
        for (bool secondTime : {false, true})
            for (const Bar& bar : tune_.bars) PlayBar(bar, secondTime);
        // barStart_ is now the length of both rounds: 2 * 16 bars of 2.22 s make 71 s for the
        // lobby. The reverb must come before the wrap, so that its tail folds onto the start too.
        left_.Reverb(kRoom, kRoomSeconds, 1).Wrap(barStart_);
        right_.Reverb(kRoom, kRoomSeconds, 1.13f).Wrap(barStart_);
        return {tune_.key, std::move(left_), std::move(right_)};
    }

private:
    static constexpr float kRoom = 0.26f;
    static constexpr float kRoomSeconds = 1.4f;

    void PlayBar(const Bar& bar, bool secondTime) {
        if (static_cast<size_t>(std::ranges::count(bar.melody, ' ')) + 1 != steps_)
            throw std::invalid_argument(tune_.key + " has a bar of the wrong length: " + std::string(bar.melody));
        const Harmony& chord = kChords.at(bar.chord);
        const float barSeconds = step_ * static_cast<float>(steps_);
        const auto melodyOn = [&](Instrument lead) {
            return Phrase(lead, bar.melody, step_, tune_.transpose, tune_.swing);
        };

        Place(melodyOn(secondTime ? tune_.secondLead : tune_.firstLead), 0, secondTime ? 0.7f : 0.9f, 0.1f);
        if (secondTime) Place(melodyOn(tune_.firstLead), 0, 0.25f, -0.4f);
        for (std::string_view note : chord.notes)
            Place(Note(Pad, note, barSeconds), 0, secondTime ? 0.11f : 0.06f, 0.3f);
        for (size_t step = 0; step < steps_; ++step) {
            PlayBass(chord, step);
            PlayStrings(chord, step);
            PlayDrums(step);
        }
        // Place counts from barStart_, so it moves on only once the whole bar is placed.
        barStart_ += barSeconds;
    }

    void PlayBass(const Harmony& chord, size_t step) {
        const char mark = tune_.bass[step];
        if (mark != '1' && mark != '5') return;
        // When the holds reach the end of the pattern the search gives npos, which min turns into
        // the end of the bar. In "1--.5-.5" the notes span 3, 2 and 1 steps.
        const size_t end = std::min(steps_, tune_.bass.find_first_not_of('-', step + 1));
        Place(Note(Bass, mark == '1' ? chord.root : chord.fifth, TimeOf(end) - TimeOf(step)), TimeOf(step), 0.42f, 0);
    }

    void PlayStrings(const Harmony& chord, size_t step) {
        constexpr float kStrum = 0.012f;
        const char mark = tune_.strings[step];
        if (mark == '.') return;
        // A digit must be 0 to 2, as it indexes the three notes. A picked string is held for three
        // steps, a strummed one for a single step.
        if (mark != 'x') return Place(Note(Pluck, chord.notes[mark - '0'], 3 * step_), TimeOf(step), 0.5f, -0.5f);
        float at = TimeOf(step);
        for (std::string_view note : chord.notes) {
            Place(Note(Pluck, note, step_), at, 0.3f, -0.5f);
            at += kStrum;
        }
    }

    void PlayDrums(size_t step) {
        if (tune_.drums[step] == 'k') Place(drum_, TimeOf(step), 0.28f, 0);
        if (tune_.drums[step] == 'w') Place(block_, TimeOf(step), 0.2f, 0.45f);
        // Sounds on every step whatever the mark, with more weight on the even ones.
        Place(shaker_, TimeOf(step), step % 2 == 0 ? 0.11f : 0.06f, 0.6f);
    }

    Signal Note(Instrument instrument, std::string_view note, float seconds) const {
        return instrument(Transposed(Pitch(note), tune_.transpose), seconds);
    }

    // Must agree with the timing in Phrase, or melody and accompaniment part on the odd steps of a
    // swung tune.
    float TimeOf(size_t step) const { return step_ * (static_cast<float>(step) + (step % 2 == 1 ? tune_.swing : 0)); }

    // `pan` runs from -1 on the left to 1 on the right. No two notes are quite as loud.
    void Place(const Signal& sound, float inBar, float gain, float pan) {
        // One draw for each call, so the notes of a melody bar share it, and an extra call shifts
        // all later draws.
        gain *= touch_.Between(0.9f, 1);
        // The squares of the two factors add up to 1, which keeps the power even across the field:
        // a pan of -0.5 gives 0.87 left and 0.5 right.
        left_.Add(sound, barStart_ + inBar, gain * std::sqrt((1 - pan) / 2));
        right_.Add(sound, barStart_ + inBar, gain * std::sqrt((1 + pan) / 2));
    }

    const Tune& tune_;
    const float step_;
    const size_t steps_;
    const Signal drum_ = Thump(58, 0.2f);
    const Signal block_ = Wood(780, 0.07f);
    // Members are initialized in order of declaration, so tune_ has to stay above this.
    const Signal shaker_ = tune_.shaker();
    Dice touch_{1};
    float barStart_ = 0;
    Signal left_, right_;
};

}  // namespace

// Renders everything on each call, with a fresh Band for each tune because channels and position
// accumulate in it.
std::vector<Music> AllMusic() {
    std::vector<Music> all;
    for (const Tune& tune : kTunes) all.push_back(Band(tune).Play());
    return all;
}
