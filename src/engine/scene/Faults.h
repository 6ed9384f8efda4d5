// Exceptions that the game survived. Each is logged, and fails any test that did not expect it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Faults {

void Report(std::string_view where, std::string_view what);
// Those reported since the last call.
std::vector<std::string> Take();

// Runs one hook or callback; an exception ends only that. False when it threw.
template <class F>
bool Guard(std::string_view where, F&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Report(where, error.what());
        return false;
    }
}

}  // namespace Faults
