// Sums the sounding voices into stereo. Mix may run on another thread than the rest.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/Wave.h"

class Mixer {
public:
    void Play(int voice, std::shared_ptr<const Wave> wave, float gain, float pitch, bool loop);
    // Gains glide, and a stop fades, over one block: a step would click. A voice that has ended is ignored.
    void Adjust(int voice, float gain, float pitch);
    void Stop(int voice);

    // Fills interleaved left and right samples, always within -1..1.
    void Mix(std::span<float> block);

private:
    struct Voice {
        int id;
        std::shared_ptr<const Wave> wave;
        float gain;
        float wantedGain;
        float pitch;
        bool loop;
        bool over = false;
        double frame = 0;
    };

    static void Add(Voice& voice, std::span<float> block);
    void Limit(std::span<float> block);

    std::mutex mutex_;
    std::vector<Voice> voices_;
    float limiterGain_ = 1;
};
