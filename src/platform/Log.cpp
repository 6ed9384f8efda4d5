#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <string>

namespace Log {
namespace {

bool gEnabled = true;
bool gVerbose = false;

spdlog::logger MakeLogger() {
    spdlog::logger logger("timberfall", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%T.%e %l: %v");
    logger.set_level(spdlog::level::debug);
    return logger;
}

std::string OneLine(std::string_view message) {
    std::string line;
    line.reserve(message.size());
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            line += fmt::format("\\x{:02x}", byte);
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace

void SetEnabled(bool enabled) {
    gEnabled = enabled;
}

void SetVerbose(bool verbose) {
    gVerbose = verbose;
}

bool Shows(Level level) {
    return gVerbose || level == Level::Error || (gEnabled && level != Level::Debug);
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (!Shows(level)) return;
    static spdlog::logger logger = MakeLogger();
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(kLevels[static_cast<size_t>(level)], spdlog::string_view_t(OneLine(fmt::vformat(format, args))));
}

}  // namespace Log
