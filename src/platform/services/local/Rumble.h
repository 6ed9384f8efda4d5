// Vibration on the desktop: the first game controller's motors, where there is one.
#pragma once

namespace platform {

class Rumble {
public:
    Rumble() = default;
    ~Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

    // Nothing shakes before this. Looking for controllers takes a while.
    void Connect();
    void Vibrate(int milliseconds);
    // All that was asked for in this run, whether or not anything shook.
    int TotalMilliseconds() const { return total_; }

private:
    bool started_ = false;
    int total_ = 0;
};

}  // namespace platform
