// The sound output. While one is open the engine's sounds are heard; without one they run all the same, in silence.
#pragma once

#include "platform/Mixer.h"

class Speaker {
public:
    // A machine without sound output gets a warning in the log.
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Null when there is no output.
    Mixer* Output() { return device_ ? &mixer_ : nullptr; }

private:
    Mixer mixer_;
    bool initialised_ = false;
    uint32_t device_ = 0;
};
