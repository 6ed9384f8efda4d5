/*
 * Starts a program that lies beside this executable, waits for it, and turns its output and the
 * kernel's accounting into a Run. The child writes its samples to a file in a temporary folder,
 * which is read only after the child has ended, so there is no pipe that could fill up and stall
 * it.
 */
#include "bench/Runs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

double Milliseconds(timeval time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// The variables are set in this process and reach the child through environ, so they stay set for
// later spawns. The strings are taken by value because argv needs writable characters.
pid_t Spawn(std::string program, std::string argument, const fs::path& folder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder / "samples").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder / "log").c_str(), O_WRONLY | O_CREAT, 0600);
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    if (error) throw std::system_error(error, std::generic_category(), program);
    return child;
}

}  // namespace

Run Run::Of(const std::string& program, const std::string& argument) {
    std::string name = fs::temp_directory_path() / "timberfall-bench-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    const fs::path folder = name, path = fs::canonical("/proc/self/exe").parent_path() / program;

    Run run;
    int status = 0;
    rusage usage{};
    run.whole = Stopwatch::Time([&] { wait4(Spawn(path, argument, folder), &status, 0, &usage); });
    // Throwing here leaves the folder in place, so that the log can still be read.
    if (status != 0) throw std::runtime_error(fmt::format("{} {} failed: see {}/log", program, argument, name));
    // The stopwatch saw the processor time of this process, which merely waits, so the child's
    // user and system time replace it.
    run.whole.cpu = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    // Linux gives ru_maxrss in kilobytes.
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    std::ifstream samples(folder / "samples");
    run.samples.assign(std::istream_iterator<Sample>(samples), {});
    fs::remove_all(folder);
    return run;
}

void Run::Merge(const Run& other) {
    // Samples are merged by position, so index i must mean the same moment in both runs: count,
    // labels and order have to agree.
    if (!std::ranges::equal(samples, other.samples, {}, &Sample::label, &Sample::label))
        throw std::runtime_error("two runs of one scenario took different courses");
    whole = Least(whole, other.whole);
    peakMegabytes = std::max(peakMegabytes, other.peakMegabytes);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i].frame = Least(samples[i].frame, other.samples[i].frame);
        samples[i].yardstick = Least(samples[i].yardstick, other.samples[i].yardstick);
    }
}
