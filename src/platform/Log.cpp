#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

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
    logger.log(kLevels[static_cast<size_t>(level)], spdlog::string_view_t(fmt::vformat(format, args)));
}

}  // namespace Log
