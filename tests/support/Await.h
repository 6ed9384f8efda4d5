// Waits that are bounded by a number of tries, not by a clock, so that a busy machine changes how long a wait takes
// and never whether it ends: a test that meets a hang fails, saying what it waited for, and does not hang too.
#pragma once

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>

// Asks `done` up to `tries` times, with a pause of `pause` after each no, and throws when every try said no. A `done`
// that waits by itself (a poll, a future) may take no pause.
template <class Done>
void Await(std::string_view what, int tries, std::chrono::milliseconds pause, Done done) {
    for (int tried = 0; tried < tries; ++tried) {
        if (done()) return;
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
    throw std::runtime_error(fmt::format("waited in vain for {}, through {} tries", what, tries));
}
