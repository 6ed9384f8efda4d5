#include "engine/scene/Faults.h"

#include <utility>

#include "platform/Log.h"

namespace {

// A fault that repeats every frame must not fill the memory.
constexpr size_t kMostKept = 100;

// Outlives the run, so that a fault on the way out is seen too.
std::vector<std::string>& Reported() {
    static std::vector<std::string> reported;
    return reported;
}

}  // namespace

void Faults::Report(std::string_view where, std::string_view what) {
    Log::Error("Exception in {}: {}", where, what);
    if (Reported().size() < kMostKept) Reported().push_back(std::string(where) + ": " + std::string(what));
}

std::vector<std::string> Faults::Take() {
    return std::exchange(Reported(), {});
}
