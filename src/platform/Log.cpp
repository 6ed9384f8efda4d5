/*
 * Turns each message into one escaped line on standard error. Write drops what Shows rejects
 * before it formats anything, then passes the formatted text through Escaped to a spdlog logger.
 * The two switches are plain globals that Shows reads on each call.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <string>

#include "platform/Strings.h"

namespace Log {
namespace {

bool gEnabled = true;
bool gVerbose = false;

spdlog::logger MakeLogger() {
    spdlog::logger logger("timberfall", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%T.%e %l: %v");
    // spdlog's default level is info, which would drop the debug lines that Shows has let through.
    logger.set_level(spdlog::level::debug);
    return logger;
}

// A character that a terminal or a reader of the log takes for the end of a line, or for a change of the order in which
// the rest is drawn.
bool IsUnsafe(char32_t code) {
    return (code >= 0x80 && code <= 0x9f) || code == 0x2028 || code == 0x2029 || Strings::IsBidiControl(code);
}

}  // namespace

std::string Escaped(std::string_view message) {
    std::string line;
    line.reserve(message.size());
    while (!message.empty()) {
        const auto [code, bytes] = Strings::TakeCharacter(message);
        if (code == U'\n') {
            line += "\\n";
        } else if (code == U'\r') {
            line += "\\r";
        } else if (code == U'\t') {
            line += "\\t";
        } else if (!code || *code < 0x20 || *code == 0x7f) {
            // Goes byte by byte, since an invalid sequence has no code point to print: a stray
            // 0xff becomes "\xff", and an escape character "\x1b".
            for (const char byte : bytes) line += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        } else if (IsUnsafe(*code)) {
            line += fmt::format("\\u{:04x}", static_cast<uint32_t>(*code));
        } else {
            line += bytes;
        }
    }
    return line;
}

void SetEnabled(bool enabled) {
    gEnabled = enabled;
}

void SetVerbose(bool verbose) {
    gVerbose = verbose;
}

bool Shows(Level level) {
    // Verbose wins over the switch, and errors pass either way.
    return gVerbose || level == Level::Error || (gEnabled && level != Level::Debug);
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (!Shows(level)) return;
    // Built at the first message that is shown, then kept.
    static spdlog::logger logger = MakeLogger();
    // Indexed by Level, so the order here must follow that enum's.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(kLevels[static_cast<size_t>(level)], spdlog::string_view_t(Escaped(fmt::vformat(format, args))));
}

}  // namespace Log
