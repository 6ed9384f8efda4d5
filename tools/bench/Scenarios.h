// What the benchmark plays. Each scenario is a process of its own, so that every cache starts cold, and prints a
// line for each frame that it measures. The seed is fixed: frame N of one run is frame N of the next.
#pragma once

#include <iosfwd>
#include <string>

#include "bench/Stopwatch.h"

struct Sample {
    // One word: what was going on.
    std::string label;
    Cost frame;
    // The four layers, drawn just after the frame; for a frame without drawing, its time inside Box2D.
    Cost yardstick;
    int drawCalls = 0;
    double residentMegabytes = 0;
};

std::ostream& operator<<(std::ostream& out, const Sample& sample);
std::istream& operator>>(std::istream& in, Sample& sample);

namespace Scenarios {

// The desktop game, up to its first frame.
void Start();
// "splash", "open:..." for whatever the lobby leads to, and steady frames of "lobby" and "shop".
void Screens();
// "load:..." for some levels, the "board" in motion, and "open:..." for a level's screens.
void Board();
// "board" frames without a renderer.
void Undrawn();
// One "loaded" sample after each level load.
void Loads();

constexpr int kWarmUpLoads = 20;
constexpr int kMeasuredLoads = 200;

// The level with the most bodies.
int HeaviestLevel();

}  // namespace Scenarios
