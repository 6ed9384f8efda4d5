// A function run in a process of its own, which may crash, hang or be killed without taking the test along.
#pragma once

#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

// Every wait on it has a bound, past which it throws, saying what it waited for: a test that meets a child that hangs
// fails with that, and does not hang too.
class ChildProcess {
public:
    using Say = std::function<void(const std::string& line)>;
    using Seconds = std::chrono::seconds;

#ifdef TIMBERFALL_SANITIZE
    static constexpr Seconds kPatience{600};
#else
    static constexpr Seconds kPatience{120};
#endif

    // An exception ends the child with its message as the last line.
    explicit ChildProcess(const std::function<void(const Say&)>& body) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot start a process");
        id_ = fork();
        if (id_ < 0) throw std::runtime_error("cannot start a process");
        if (id_ == 0) Live(body, ends[1]);
        close(ends[1]);
        lines_ = ends[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() {
        Kill();
        close(lines_);
    }

    // Nothing once the child is gone; a line cut short by its end counts for nothing.
    std::optional<std::string> NextLine(Seconds patience = kPatience) {
        const auto giveUp = std::chrono::steady_clock::now() + patience;
        size_t end;
        while ((end = heard_.find('\n')) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
            pollfd lines{.fd = lines_, .events = POLLIN};
            const int ready = left.count() > 0 ? poll(&lines, 1, static_cast<int>(left.count())) : 0;
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0)
                throw std::runtime_error(
                    fmt::format("waited {} s in vain for the child's next line", patience.count()));
            char chunk[4096];
            const ssize_t got = read(lines_, chunk, sizeof(chunk));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return std::nullopt;
            heard_.append(chunk, static_cast<size_t>(got));
        }
        std::string line = heard_.substr(0, end);
        heard_.erase(0, end + 1);
        return line;
    }
    void Kill() {
        if (!status_) kill(id_, SIGKILL);
        // Nothing outlives SIGKILL.
        if (!status_) waitpid(id_, &status_.emplace(), 0);
    }
    // As waitpid gives it: 0 for a body that returned.
    int Wait(Seconds patience = kPatience) {
        const auto giveUp = std::chrono::steady_clock::now() + patience;
        for (int status; !status_;) {
            const pid_t ended = waitpid(id_, &status, WNOHANG);
            if (ended == id_) {
                status_ = status;
            } else if (ended < 0 && errno != EINTR) {
                throw std::runtime_error("cannot wait for the child");
            } else if (std::chrono::steady_clock::now() >= giveUp) {
                throw std::runtime_error(fmt::format("waited {} s in vain for the child to end", patience.count()));
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        return *status_;
    }

private:
    static constexpr unsigned kLongestLifeSeconds = 900;
#ifdef TIMBERFALL_SANITIZE
    static constexpr rlimit kProcessorSeconds{300, 300};
#else
    static constexpr rlimit kProcessorSeconds{20, 20};
#endif

    [[noreturn]] static void Live(const std::function<void(const Say&)>& body, int out) {
        alarm(kLongestLifeSeconds);
        setrlimit(RLIMIT_CPU, &kProcessorSeconds);
        const Say say = [out](const std::string& line) { dprintf(out, "%s\n", line.c_str()); };
        try {
            body(say);
        } catch (const std::exception& error) {
            say(error.what());
            _exit(1);
        }
        _exit(0);
    }

    pid_t id_ = 0;
    int lines_ = -1;
    // What the child said past its last whole line.
    std::string heard_;
    std::optional<int> status_;
};
