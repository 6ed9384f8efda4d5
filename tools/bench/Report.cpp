/*
 * Plays the scenarios in child processes, reduces their samples to a few costs and prints each as
 * a table row with its limit. Drawn frames are compared with the yardstick measured beside them,
 * slow frames with the mean ordinary frame, and starts and peak memory with a bare window. The
 * time limits are therefore ratios between values from the same machine. Table remembers whether a
 * row missed its limit, and PrintReport returns that.
 */
#include "bench/Report.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "bench/Runs.h"

namespace {

constexpr double kMostLayerRatio = 2.5;
constexpr int kMostDrawCalls = 80;
constexpr double kMostBox2DRatio = 4;
constexpr double kMostOrdinaryFrames = 6;
constexpr double kMostStartRatio = 2;
constexpr double kMostMemoryRatio = 2.5;
constexpr double kMostGrowthPercent = 5;
// A start takes a tenth of a second, so it can be repeated far more often than a tour.
constexpr int kStartsPerRun = 8;

using Samples = std::vector<Sample>;

// Throws when nothing matches, so a label that no longer exists can't pass as a met target, and
// Mean has a count to divide by.
Samples Labelled(const Run& run, std::string_view prefix) {
    Samples found;
    for (const Sample& sample : run.samples)
        if (sample.label.starts_with(prefix)) found.push_back(sample);
    if (found.empty()) throw std::runtime_error(fmt::format("no frame of \"{}\" was measured", prefix));
    return found;
}

Cost Mean(const Samples& samples, Cost Sample::*part) {
    Cost sum;
    for (const Sample& sample : samples) sum = sum + sample.*part;
    return sum / static_cast<double>(samples.size());
}

// The two clocks peak separately: frames of 9 ms wall with 4 ms cpu and 7 ms wall with 6 ms cpu
// give 9 and 6. The label is that of the longest wall time.
Sample Slowest(const Samples& samples) {
    Sample slowest = std::ranges::max(samples, {}, [](const Sample& sample) { return sample.frame.wall; });
    for (const Sample& sample : samples) slowest.frame.cpu = std::max(slowest.frame.cpu, sample.frame.cpu);
    return slowest;
}

// With 3 runs, one process starts the result and two are merged into it; a count of 1 or less
// still plays once.
Run Repeated(const std::string& scenario, int runs) {
    Run best = Run::Of("bench", scenario);
    while (--runs > 0) best.Merge(Run::Of("bench", scenario));
    return best;
}

std::string Processor() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);)
        if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
    return "an unknown processor";
}

class Table {
public:
    Table() {
        fmt::print("| what | measured | against | result | by processor time | at most | met |\n");
        fmt::print("|---|---|---|---|---|---|---|\n");
    }

    void Times(const std::string& what, Cost cost, Cost against, double most) {
        const double ratio = cost.wall / against.wall;
        Row(what, fmt::format("{:.3g} ms", cost.wall), fmt::format("{:.3g} ms", against.wall), ratio, most, "x",
            fmt::format("{:.2f}x", cost.cpu / against.cpu));
    }

    // A result equal to the limit passes. One miss keeps allMet false for good. Times judges by
    // wall time alone; its processor ratio is only printed.
    void Row(const std::string& what, const std::string& measured, const std::string& against, double result,
             double most, const char* unit, const std::string& byProcessor = {}) {
        allMet = allMet && result <= most;
        fmt::print("| {} | {} | {} | {:.3g}{} | {} | {}{} | {} |\n", what, measured, against, result, unit, byProcessor,
                   most, unit, result <= most ? "yes" : "**no**");
        std::fflush(stdout);
    }

    bool allMet = true;
};

void AddDrawnFrames(Table& table, const Run& tour) {
    Cost ordinary;
    const std::array scenes{"lobby", "shop", "board"};
    for (const char* scene : scenes) {
        const Samples frames = Labelled(tour, scene);
        const Cost frame = Mean(frames, &Sample::frame);
        // Each scene weighs a third, however many frames it has. The sum is complete only after
        // this loop, and the slow frames below are measured against it.
        ordinary = ordinary + frame / scenes.size();
        table.Times(fmt::format("drawn frame, {}", scene), frame, Mean(frames, &Sample::yardstick), kMostLayerRatio);
        const int calls = std::ranges::max(frames, {}, &Sample::drawCalls).drawCalls;
        table.Row(fmt::format("draw calls, {}", scene), "", "", calls, kMostDrawCalls, "");
    }
    for (const auto& [prefix, what] : {std::pair{"load:", "level load"}, {"open:", "first opening"}}) {
        const Sample slowest = Slowest(Labelled(tour, prefix));
        table.Times(fmt::format("slowest frame of a {} ({})", what, slowest.label.substr(std::strlen(prefix))),
                    slowest.frame, ordinary, kMostOrdinaryFrames);
    }
    // The first one belongs to the start.
    Samples splash = Labelled(tour, "splash");
    splash.erase(splash.begin());
    table.Times("slowest frame of the splash", Slowest(splash).frame, ordinary, kMostOrdinaryFrames);
}

void AddMemory(Table& table, const Run& tour, const Run& bare) {
    const auto megabytes = [](double amount) { return fmt::format("{:.0f} MB", amount); };
    const Run loads = Run::Of("bench", "loads");
    const double peak = std::max(tour.peakMegabytes, loads.peakMegabytes);
    table.Row("peak memory", megabytes(peak), megabytes(bare.peakMegabytes), peak / bare.peakMegabytes,
              kMostMemoryRatio, "x");
    // Index 19 is the last warm-up load, so memory that fills up by then is not growth: 200 MB
    // there and 208 MB at the end give 4%.
    const double before = loads.samples.at(Scenarios::kWarmUpLoads - 1).residentMegabytes;
    const double after = loads.samples.back().residentMegabytes;
    table.Row(fmt::format("growth over {} level loads", Scenarios::kMeasuredLoads), megabytes(after), megabytes(before),
              (after / before - 1) * 100, kMostGrowthPercent, "%");
}

}  // namespace

bool PrintReport(int runs) {
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{}, {} cores, load average {:.1f} at the start; best of {} runs.\n\n", Processor(),
               std::thread::hardware_concurrency(), load, runs);
    Table table;

    Run tour = Repeated("screens", runs);
    const Run board = Repeated("board", runs);
    // AddDrawnFrames looks up all its scenes in one run, so the board's samples join those of the
    // screens.
    tour.samples.insert(tour.samples.end(), board.samples.begin(), board.samples.end());
    tour.peakMegabytes = std::max(tour.peakMegabytes, board.peakMegabytes);
    AddDrawnFrames(table, tour);

    const Samples undrawn = Labelled(Repeated("undrawn", runs), "board");
    table.Times("frame without drawing, board", Mean(undrawn, &Sample::frame), Mean(undrawn, &Sample::yardstick),
                kMostBox2DRatio);

    Run bare = Run::Of("bench-bare"), start = Run::Of("bench", "start");
    // The two programs take turns, so that a slow spell of the machine touches both. With 3 runs
    // each starts 24 times, the pair above included.
    for (int again = 1; again < runs * kStartsPerRun; ++again) {
        bare.Merge(Run::Of("bench-bare"));
        start.Merge(Run::Of("bench", "start"));
    }
    table.Times("start to the first splash frame", start.whole, bare.whole, kMostStartRatio);

    AddMemory(table, tour, bare);
    fmt::print("\nThe board is level {}.\n", Scenarios::HeaviestLevel());
    return table.allMet;
}
