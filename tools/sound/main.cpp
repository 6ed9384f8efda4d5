// Synthesises every sound of the game into a folder of WAV files.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

#include "Clips.h"

namespace {

namespace fs = std::filesystem;

// One decibel below full scale.
constexpr float kHighestPeak = 0.89f;

// Samples are interleaved, so stereo comes out as left 0, right 0, left 1, right 1. The first
// channel sets the length, and the others must be at least as long. Nothing clamps here: the gain
// must keep every sample within ±1, or it won't fit 16 bits.
void Write(const fs::path& folder, const std::string& key, const std::vector<const Signal*>& channels, float gain) {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < channels[0]->samples.size(); ++i)
        for (const Signal* channel : channels)
            samples.push_back(static_cast<int16_t>(std::lrint(channel->samples[i] * gain * INT16_MAX)));

    // The count covers all channels: 1000 stereo frames pass 2000.
    const WaveHeader header(static_cast<int>(channels.size()), samples.size());
    const fs::path path = folder / (key + ".wav");
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
    // A failed open or write leaves the stream in a failed state, so this one check after flushing
    // catches both.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

void WriteEffects(const fs::path& folder, std::vector<Effect> effects) {
    for (Effect& effect : effects) {
        Signal& sound = effect.sound;
        // Must precede the measurements below, which set the gain from the filtered, trimmed
        // sound.
        if (!effect.loops) sound.HighPass(Steady(30)).Trim();
        // Loudness is in decibels: -20 gives a target of 0.1, and a measured 0.25 then needs a
        // gain of 0.4.
        const float wanted = std::pow(10.f, effect.loudness / 20) / sound.Loudness();
        // The peak limit wins over loudness: with a peak of 0.5 the gain stops at 1.78, even if 4
        // was wanted.
        Write(folder, effect.key, {&sound}, std::min(wanted, kHighestPeak / sound.Peak()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: synthesise FOLDER\n";
        return 2;
    }
    try {
        const fs::path folder = argv[1];
        fs::create_directories(folder);
        // These are function pointers, so each set is synthesised only when its turn comes.
        for (auto effects : {BoardEffects, InterfaceEffects, CharacterEffects}) WriteEffects(folder, effects());
        // Music is as loud as it can be, since the game's mixer turns it down.
        for (const Music& music : AllMusic())
            Write(folder, music.key, {&music.left, &music.right},
                  kHighestPeak / std::max(music.left.Peak(), music.right.Peak()));
    } catch (const std::exception& error) {
        // Files written before the failure stay in the folder.
        std::cerr << "synthesise: " << error.what() << '\n';
        return 1;
    }
}
