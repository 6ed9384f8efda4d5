// A function run in a process of its own, which may crash, hang or be killed without taking the test along.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

class ChildProcess {
public:
    using Say = std::function<void(const std::string& line)>;

    // An exception ends the child with its message as the last line.
    explicit ChildProcess(const std::function<void(const Say&)>& body) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot start a process");
        id_ = fork();
        if (id_ < 0) throw std::runtime_error("cannot start a process");
        if (id_ == 0) Live(body, ends[1]);
        close(ends[1]);
        lines_ = fdopen(ends[0], "r");
    }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() {
        Kill();
        fclose(lines_);
    }

    // Waits for it. Nothing once the child is gone.
    std::optional<std::string> NextLine() {
        std::string line;
        for (int c; (c = fgetc(lines_)) != '\n'; line += static_cast<char>(c))
            if (c == EOF) return std::nullopt;
        return line;
    }
    void Kill() {
        if (!status_) kill(id_, SIGKILL);
        Wait();
    }
    // As waitpid gives it: 0 for a body that returned.
    int Wait() {
        if (!status_) waitpid(id_, &status_.emplace(), 0);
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
    FILE* lines_ = nullptr;
    std::optional<int> status_;
};
