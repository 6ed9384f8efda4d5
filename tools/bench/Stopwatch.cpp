#include "bench/Stopwatch.h"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <ctime>
#include <utility>

class b2World;
struct SDL_Window;

namespace {

Cost inBox2D;
bool exitAtFirstFrame = false;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

Cost Stopwatch::Now() {
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
}

Cost Stopwatch::Time(const std::function<void()>& work) {
    const Cost start = Now();
    work();
    return Now() - start;
}

Cost Stopwatch::TakeBox2DTime() {
    return std::exchange(inBox2D, {});
}

void Stopwatch::ExitAtFirstFrame() {
    exitAtFirstFrame = true;
}

// The linker sends the engine's calls here: see CMakeLists.txt.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

void __real__ZN7b2World4StepEfii(b2World* world, float seconds, int velocityPasses, int positionPasses);
void __wrap__ZN7b2World4StepEfii(b2World* world, float seconds, int velocityPasses, int positionPasses) {
    // The wall clock stands for both: asking for processor time would itself take a good part of a step.
    const double start = Milliseconds(CLOCK_MONOTONIC);
    __real__ZN7b2World4StepEfii(world, seconds, velocityPasses, positionPasses);
    const double spent = Milliseconds(CLOCK_MONOTONIC) - start;
    inBox2D = inBox2D + Cost{spent, spent};
}

void __real_SDL_GL_SwapWindow(SDL_Window* window);
void __wrap_SDL_GL_SwapWindow(SDL_Window* window) {
    __real_SDL_GL_SwapWindow(window);
    if (!exitAtFirstFrame) return;
    glFinish();
    std::_Exit(EXIT_SUCCESS);
}
}
// NOLINTEND(bugprone-reserved-identifier)
