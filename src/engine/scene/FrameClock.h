// The state behind the Time functions; only the world advances it.
#pragma once

#include <cstdint>

struct FrameClock {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    // Scaled time that no fixed step has covered yet.
    double fixedBacklog = 0;
    int64_t frame = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
    bool suspended = false;

    void Advance(float seconds);
    // True while a whole fixed step is left to run.
    bool TakeFixedStep();
};
