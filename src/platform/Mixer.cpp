/*
 * Mixes voices of 16-bit scale into a float stereo block and limits the sum. Play, Adjust and Stop
 * only change the voice list under the mutex; Mix holds the same mutex while it adds each voice,
 * drops those that are over and runs the limiter, so a change takes effect from the next block.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullScale = 32768;
constexpr float kLowestPitch = 0.01f;
constexpr float kCeiling = 0.98f;
// Per frame: the limiter lets go over about a tenth of a second.
constexpr float kRecovery = 10.0f / Wave::kRate;

}  // namespace

void Mixer::Play(int voice, std::shared_ptr<const Wave> wave, float gain, float pitch, bool loop) {
    const std::lock_guard lock(mutex_);
    // Gain and wanted gain start out equal, so a new voice does not glide in.
    voices_.push_back({voice, std::move(wave), gain, gain, pitch, loop});
}

void Mixer::Adjust(int voice, float gain, float pitch) {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find(voices_, voice, &Voice::id);
    if (found == voices_.end()) return;
    found->wantedGain = gain;
    found->pitch = pitch;
}

void Mixer::Stop(int voice) {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find(voices_, voice, &Voice::id);
    if (found == voices_.end()) return;
    found->wantedGain = 0;
    // Mix erases voices only after adding them, so this one still sounds for one block while it
    // fades to zero.
    found->over = true;
}

void Mixer::Mix(std::span<float> block) {
    std::ranges::fill(block, 0.f);
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) Add(voice, block);
    std::erase_if(voices_, [](const Voice& voice) { return voice.over; });
    Limit(block);
}

void Mixer::Add(Voice& voice, std::span<float> block) {
    const Wave& wave = *voice.wave;
    const size_t length = wave.Frames();
    // The change per frame, a frame being two floats: from 1 to 0 over 512 floats is -1/256 for
    // each of 256 frames.
    const float glide = (voice.wantedGain - voice.gain) * 2 / static_cast<float>(block.size());
    for (size_t out = 0; out + 1 < block.size(); out += 2) {
        if (voice.frame >= static_cast<double>(length)) {
            if (!voice.loop) {
                voice.over = true;
                return;
            }
            // Keeps the fraction, so a loop stays in time: frame 100.5 of 100 goes on at 0.5.
            voice.frame = std::fmod(voice.frame, length);
        }
        const auto before = static_cast<size_t>(voice.frame);
        // After the last frame comes the first one in a loop; otherwise the last is repeated, so
        // nothing is read past the end.
        const size_t after = before + 1 < length ? before + 1 : (voice.loop ? 0 : before);
        const auto between = static_cast<float>(voice.frame - static_cast<double>(before));
        voice.gain += glide;
        for (int side = 0; side < 2; ++side) {
            // A mono wave gives channel 0 to both sides.
            const int channel = side % wave.channels;
            const float from = wave.samples[before * wave.channels + channel];
            const float to = wave.samples[after * wave.channels + channel];
            block[out + side] += (from + (to - from) * between) * voice.gain / kFullScale;
        }
        // The lower bound keeps a voice moving forward even at a pitch of zero or less.
        voice.frame += std::max(kLowestPitch, voice.pitch);
    }
    // Clears the rounding error that the steps have added up.
    voice.gain = voice.wantedGain;
}

// Many effects at once turn everything down for a moment, and never crackle.
void Mixer::Limit(std::span<float> block) {
    for (size_t out = 0; out + 1 < block.size(); out += 2) {
        const float peak = std::max(std::abs(block[out]), std::abs(block[out + 1]));
        limiterGain_ += (1 - limiterGain_) * kRecovery;
        // Takes hold at once, after the recovery step, so no sample exceeds the ceiling: a peak of
        // 1.96 at gain 1 sets 0.98 / 1.96 = 0.5. Both sides share the gain, which keeps their
        // balance.
        if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
        block[out] *= limiterGain_;
        block[out + 1] *= limiterGain_;
    }
}
