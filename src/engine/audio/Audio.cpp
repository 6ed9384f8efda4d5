/*
 * Keeps a record of the sounds that play and passes them on to a mixer when one is set. The
 * sources and the Audio functions share one PerRun<Voices>: Start adds a voice, StopIf removes
 * those that match a test, and Step, at the end of the frame, updates pitch and gain and drops the
 * voices whose time is up. Lengths are read from the sound files, so a voice also ends on time
 * with no mixer.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Frame.h"
#include "engine/scene/PerRun.h"
#include "platform/Files.h"
#include "platform/Mixer.h"

namespace {

constexpr size_t kStartsKept = 256;
// Anything longer is music, of which only the last few seconds stay in memory.
constexpr float kLongestKeptSeconds = 10;
constexpr float kSheddingSeconds = 4;

Files::Path PathOf(const AudioClip& clip) {
    return Files::AssetPath("audio/" + clip.Key() + ".wav");
}

// Follows each voice on the game's own clock, so that a run is the same with or without an output.
class Voices {
public:
    struct Voice {
        int id;
        Ref<AudioSource> source;
        AudioClip clip;
        float pitch;
        float secondsLeft;
        bool oneShot;
        bool loop;
    };

    Voices() {
        Frame::On(Phase::End).Add(Owner::Run(), [this] { Step(); });
    }
    ~Voices() {
        StopIf([](const Voice&) { return true; });
    }

    void Start(AudioSource& source, const AudioClip& clip, bool oneShot) {
        if (!clip || !source.IsActiveAndEnabled()) return;
        Faults::Guard("audio", [&] {
            // Measuring and loading come before any record is made, so a clip that throws here
            // leaves no voice behind. A one-shot ignores the source's loop flag and ends by
            // itself.
            const Voice voice{++lastId_, source, clip, source.pitch, Seconds(clip), oneShot, source.loop && !oneShot};
            if (output) output->Play(voice.id, Samples(clip), source.Gain(), voice.pitch, voice.loop);
            playing.push_back(voice);
            if (started.size() == kStartsKept) started.pop_front();
            started.push_back({clip.Key(), source.Gain(), voice.pitch});
        });
    }

    // With an output the test runs twice on each voice, once to stop it there and once to erase
    // it, so it must give the same answer both times.
    template <class Test>
    void StopIf(Test test) {
        for (const Voice& voice : playing)
            if (output && test(voice)) output->Stop(voice.id);
        std::erase_if(playing, test);
    }

    Mixer* output = nullptr;
    std::vector<Voice> playing;
    std::deque<Audio::Sound> started;

private:
    void Step() {
        // Must come first: the loop below reads through voice.source without a check.
        StopIf([](const Voice& voice) { return !voice.source; });
        for (Voice& voice : playing) {
            if (!voice.oneShot) voice.pitch = voice.source->pitch;
            // Counts the clip's own seconds, so a 3 s clip at pitch 2 is over after 1.5 s. A
            // looping voice does not count down, and stays until it is stopped or its source is
            // gone.
            if (!voice.loop) voice.secondsLeft -= Time::UnscaledDelta() * voice.pitch;
            if (output) output->Adjust(voice.id, voice.source->Gain(), voice.pitch);
        }
        // The output runs a little behind, and is left to finish these.
        std::erase_if(playing, [](const Voice& voice) { return voice.secondsLeft <= 0; });
        ShedMusic();
    }

    void ShedMusic() {
        sinceShedding_ += Time::UnscaledDelta();
        if (sinceShedding_ < kSheddingSeconds) return;
        sinceShedding_ = 0;
        // The pointers are weak, so this list does not keep a long wave in memory; entries whose
        // wave is gone leave in the same pass.
        std::erase_if(music_, [](const std::weak_ptr<const Wave>& held) {
            const auto wave = held.lock();
            if (wave) wave->Shed();
            return !wave;
        });
    }

    float Seconds(const AudioClip& clip) {
        float& seconds = lengths_[clip.Key()];
        // Zero marks a length not yet read, which is what the map gives for a new key.
        if (seconds == 0) seconds = Wave::Seconds(PathOf(clip));
        return seconds;
    }

    // Short waves are loaded once and stay in waves_. Longer ones are loaded anew for each start,
    // and live only as long as someone else holds them.
    std::shared_ptr<const Wave> Samples(const AudioClip& clip) {
        if (const auto kept = waves_.find(clip.Key()); kept != waves_.end()) return kept->second;
        auto wave = std::make_shared<const Wave>(Wave::Load(PathOf(clip)));
        if (Seconds(clip) <= kLongestKeptSeconds) {
            waves_[clip.Key()] = wave;
        } else {
            music_.push_back(wave);
        }
        return wave;
    }

    int lastId_ = 0;
    std::map<std::string, float> lengths_;
    std::map<std::string, std::shared_ptr<const Wave>> waves_;
    std::vector<std::weak_ptr<const Wave>> music_;
    float sinceShedding_ = 0;
};

using Voice = Voices::Voice;

}  // namespace

float AudioMixerGroup::Gain() const {
    // Every 20 dB is a factor of ten, so -20 gives 0.1. At kSilence the formula would still give
    // 0.0001, hence the cut to a true zero.
    return decibels <= kSilence ? 0 : std::pow(10.f, decibels / 20);
}

void AudioSource::Play() {
    // Stops the last Play even if `clip` is now empty; one-shots of this source go on.
    PerRun<Voices>().StopIf([this](const Voice& voice) { return voice.source == this && !voice.oneShot; });
    PerRun<Voices>().Start(*this, clip, false);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    PerRun<Voices>().Start(*this, shot, true);
}

void AudioSource::Stop() {
    PerRun<Voices>().StopIf([this](const Voice& voice) { return voice.source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(PerRun<Voices>().playing, [this](const Voice& voice) { return voice.source == this; });
}

float AudioSource::Gain() const {
    // Only the volume is clamped: a group above 0 dB can lift the result past 1.
    return mute ? 0 : Clamp01(volume) * (group ? group->Gain() : 1);
}

namespace Audio {

void SetOutput(Mixer* output) {
    PerRun<Voices>().output = output;
}

std::vector<Sound> Playing() {
    std::vector<Sound> sounds;
    for (const Voice& voice : PerRun<Voices>().playing)
        if (voice.source) sounds.push_back({voice.clip.Key(), voice.source->Gain(), voice.pitch});
    return sounds;
}

std::vector<Sound> TakeStarted() {
    const auto started = std::exchange(PerRun<Voices>().started, {});
    return {started.begin(), started.end()};
}

}  // namespace Audio
