/*
 * Reads services.json at construction and keeps each member that passes Check; a refused one is
 * logged and dropped while the others still apply. Check knows three kinds of value: objects, a
 * number of seconds, and a table of allowed values for each remaining switch. StandIns::SetSwitch
 * uses the same Check before it writes, so writer and reader agree on what is valid.
 */
#include "platform/services/local/Switches.h"

#include <algorithm>
#include <map>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {
namespace {

// Built at the first call, so no other global's initialisation order matters. The keys are views
// of string literals, which last for the whole run.
const std::map<std::string_view, Json>& AllowedValues() {
    static const Json onOrOff = Json::Array({true, false});
    static const Json fullScreen = Json::Array({true, false, "display_fails"});
    static const std::map<std::string_view, Json> allowed{
        {"online", onOrOff},
        {"rewarded", Json::Array({true, false, "display_fails", "closed_early"})},
        {"interstitial", fullScreen},
        {"app_open", fullScreen},
        {"banner", onOrOff},
        {"audio", Json::Array({true, false, "start_fails"})},
        {"store", Json::Array({true, false, "declined", "deferred"})},
        {"consent", Json::Array({"ask", "accept", "refuse", "error", "form_error"})},
        {"review", Json::Array({true, false, "launch_fails"})},
        {"analytics", Json::Array({true, false, "start_fails"})},
        {"remote", Json::Array({true, false, "throttled"})},
        {"install_id", onOrOff},
        {"social", onOrOff},
    };
    return allowed;
}

}  // namespace

Json ReadObjectFile(const std::filesystem::path& path) {
    Files::SetAsideIfNoFile(path);
    const auto text = Files::Read(path);
    if (!text) return Json::Object();
    // The parser's own message would quote the text, which may hold a key.
    const auto json = Json::TryParse(*text, path.filename().string());
    if (json && json->IsObject()) return *json;
    Log::Error("{} is not a JSON object, and was ignored", path.string());
    return Json::Object();
}

Switches::Switches(const std::filesystem::path& folder) {
    for (const auto& [name, value] : ReadObjectFile(folder / "services.json").Members()) {
        // The try sits inside the loop so that a bad entry costs only itself: {"online": false,
        // "store": "broken"} keeps the first and logs the second.
        try {
            Check(name, value);
            values_.Set(name, value);
        } catch (const std::invalid_argument& error) {
            Log::Error("services.json: {}", error.what());
        }
    }
}

void Switches::Check(std::string_view name, const Json& value) {
    // Only the outer shape is checked here. Setting() deals with members that are not strings.
    if (name == "settings" || name == "conversion_data") {
        if (!value.IsObject()) throw std::invalid_argument(fmt::format("\"{}\" must be an object", name));
        return;
    }
    if (name == "fetch_seconds") {
        // Written as "not 0 or more" because a comparison with NaN is false, so this form refuses
        // NaN too.
        if (!value.IsNumber() || !(value.AsDouble() >= 0))
            throw std::invalid_argument(fmt::format("\"{}\" must be a number of seconds, 0 or more", name));
        return;
    }
    const auto allowed = AllowedValues().find(name);
    if (allowed == AllowedValues().end()) throw std::invalid_argument(fmt::format("there is no switch \"{}\"", name));
    // Compares JSON values, so for "online" the boolean true is allowed and the string "true" is
    // not.
    if (std::ranges::count(allowed->second.Items(), value) == 0) {
        throw std::invalid_argument(fmt::format("\"{}\" must be one of {}", name, allowed->second.Dump()));
    }
}

std::string Switches::Setting(std::string_view name) const {
    const Json value = values_["settings"][name];
    // A setting that is missing and one that is not a string both give an empty string, so a
    // caller cannot tell them apart.
    return value.IsString() ? value.AsString() : "";
}

}  // namespace platform
