// Frame time. The wall clock is DateTime.
#pragma once

#include <cstdint>

namespace Time {

inline constexpr float kFixedStep = 0.02f;

// Scaled; inside a fixed update it is the fixed step.
float Delta();
float UnscaledDelta();
// Seconds since the game started.
double Now();
double UnscaledNow();
int64_t FrameCount();
// How far the frame lies between the last fixed step and the next, 0..1.
float FixedFraction();

// 0 pauses everything that runs on scaled time, fixed updates included.
float Scale();
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Time
