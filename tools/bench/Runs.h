// Runs the benchmark's programs as child processes, without a display, sound card or the user's own saves.
#pragma once

#include <string>
#include <vector>

#include "bench/Scenarios.h"

struct Run {
    // From the start of the process to its end.
    Cost whole;
    double peakMegabytes = 0;
    std::vector<Sample> samples;

    // `program` lies beside this one. Throws when it fails.
    static Run Of(const std::string& program, const std::string& argument = {});
    // Keeps the lesser time of each frame, since whatever disturbs a run only adds to it, and the greater memory.
    void Merge(const Run& other);
};
