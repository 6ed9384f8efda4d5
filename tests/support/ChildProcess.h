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

#include "support/Await.h"

// Every wait on it has a bound, a number of tries, past which it throws, saying what it waited for: a test that meets
// a child that hangs fails with that, and does not hang too.
class ChildProcess {
public:
    using Say = std::function<void(const std::string& line)>;

    // Tries of kTry each: two minutes, ten under the sanitizers, far longer than any child here takes to speak or end.
    static constexpr std::chrono::milliseconds kTry{10};
#ifdef TIMBERFALL_SANITIZE
    static constexpr int kTries = 60'000;
#else
    static constexpr int kTries = 12'000;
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
    std::optional<std::string> NextLine() {
        size_t end;
        bool gone = false;
        // Only a try that hears nothing counts, however much the child says.
        Await("the child's next line", kTries, std::chrono::milliseconds(0), [&] {
            while ((end = heard_.find('\n')) == std::string::npos) {
                pollfd lines{.fd = lines_, .events = POLLIN};
                const int ready = poll(&lines, 1, static_cast<int>(kTry.count()));
                if (ready < 0 && errno == EINTR) continue;
                if (ready <= 0) return false;
                char chunk[4096];
                const ssize_t got = read(lines_, chunk, sizeof(chunk));
                if (got < 0 && errno == EINTR) continue;
                if (got <= 0) return gone = true;
                heard_.append(chunk, static_cast<size_t>(got));
            }
            return true;
        });
        if (gone) return std::nullopt;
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
    int Wait() {
        Await("the child to end", kTries, kTry, [&] {
            for (int status; !status_;) {
                const pid_t ended = waitpid(id_, &status, WNOHANG);
                if (ended == id_)
                    status_ = status;
                else if (ended < 0 && errno == EINTR)
                    continue;
                else if (ended < 0)
                    throw std::runtime_error("cannot wait for the child");
                else
                    return false;
            }
            return true;
        });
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
