/*
 * Keeps the frame's clock: Advance adds a frame, then TakeFixedStep hands out the stored time in
 * fixed steps until it returns false. The Time functions read the run's one clock, and Delta
 * answers differently inside a fixed step.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Frame.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/PerRun.h"

void FrameClock::Advance(float seconds) {
    ++frame;
    unscaledDelta = seconds;
    unscaledNow += seconds;
    // Suspension stops only scaled time; the unscaled clock above runs on.
    delta = suspended ? 0 : seconds * scale;
    now += delta;
    fixedBacklog += delta;
}

bool FrameClock::TakeFixedStep() {
    // A backlog of 0.05 gives two steps and leaves 0.01, a FixedFraction of 0.5. The final false
    // also returns Delta to the frame's own length.
    inFixedStep = fixedBacklog >= Time::kFixedStep;
    if (inFixedStep) fixedBacklog -= Time::kFixedStep;
    return inFixedStep;
}

namespace Time {

float Delta() {
    const FrameClock& clock = PerRun<FrameClock>();
    return clock.inFixedStep ? kFixedStep : clock.delta;
}

float UnscaledDelta() {
    return PerRun<FrameClock>().unscaledDelta;
}
double Now() {
    return PerRun<FrameClock>().now;
}
double UnscaledNow() {
    return PerRun<FrameClock>().unscaledNow;
}
int64_t FrameCount() {
    return PerRun<FrameClock>().frame;
}
float FixedFraction() {
    return std::min(1.0f, static_cast<float>(PerRun<FrameClock>().fixedBacklog / kFixedStep));
}
float Scale() {
    return PerRun<FrameClock>().scale;
}
void SetScale(float scale) {
    PerRun<FrameClock>().scale = std::max(0.0f, scale);
}
int TargetFrameRate() {
    return PerRun<FrameClock>().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    PerRun<FrameClock>().targetFrameRate = std::max(1, framesPerSecond);
}

}  // namespace Time

void Application::SetSuspended(bool suspended) {
    PerRun<FrameClock>().suspended = suspended;
}
