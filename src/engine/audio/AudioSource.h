// Sources of sound, and the groups that set their level. Sound runs on unscaled time.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioMixerGroup : public Component {
public:
    // At this level and below, nothing is heard.
    static constexpr float kSilence = -80;

    float Gain() const;

    float decibels = 0;
};

// Silent while inactive. A missing clip is reported as a fault; an empty one plays nothing.
class AudioSource : public Component {
public:
    // Plays `clip` from its start, in place of the last Play.
    void Play();
    // Overlaps whatever else plays, and keeps the pitch it began with.
    void PlayOneShot(const AudioClip& shot);
    // Ends the one-shots too.
    void Stop();
    bool IsPlaying() const;
    // Of volume, mute and group together.
    float Gain() const;

    AudioClip clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    Ref<AudioMixerGroup> group;

protected:
    void OnDisable() override { Stop(); }
};
