// Time on two clocks: the one on the wall, and the processor time of all threads, which other programs barely move.
#pragma once

#include <algorithm>
#include <functional>

// In milliseconds.
struct Cost {
    double wall = 0;
    double cpu = 0;

    Cost operator+(Cost other) const { return {wall + other.wall, cpu + other.cpu}; }
    Cost operator-(Cost other) const { return {wall - other.wall, cpu - other.cpu}; }
    Cost operator/(double divisor) const { return {wall / divisor, cpu / divisor}; }
};

inline Cost Least(Cost a, Cost b) {
    return {std::min(a.wall, b.wall), std::min(a.cpu, b.cpu)};
}

namespace Stopwatch {

Cost Now();
Cost Time(const std::function<void()>& work);
// The time spent inside Box2D's step since the last call.
Cost TakeBox2DTime();
// Makes the process end as soon as a frame is on the screen.
void ExitAtFirstFrame();

}  // namespace Stopwatch
