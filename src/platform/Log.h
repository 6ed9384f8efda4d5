// The log, on standard error. Messages use fmt's syntax, with no markup. Each message is one line of valid UTF-8: its
// control characters and invalid bytes are written as escapes ("\n", "\x1b", "\xff"), as are the characters that end
// a line or reorder it for a reader ("\u2028", "\u202e"), so that no text from outside (a link, a name, a file) can
// start a line of its own, hide what follows, or make the log binary to grep.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Log {

enum class Level { Debug, Info, Warning, Error };

// The game's own switch. Errors are written even while it is off.
void SetEnabled(bool enabled);
// --verbose: everything is written, whatever the switch says. Debug lines show only then.
void SetVerbose(bool verbose);
bool Shows(Level level);
void Write(Level level, fmt::string_view format, fmt::format_args args);
// The text as the log writes it. For outside text that goes into a message kept as a C string on its way to the log,
// as an exception's is, where a NUL would end it; and for a line written to standard error past the log.
std::string Escaped(std::string_view text);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log
