/*
 * Moves remote values through three stages: Fetch reads a file into `fetched_`, Activate copies
 * that to `active_` and saves it, and Initialize loads the saved copy in a later run. Find and
 * FindBool read `active_` alone, so a fetch changes nothing the game sees until Activate. A failed
 * fetch leaves both as they were.
 */
#include "platform/services/local/LocalRemoteConfig.h"

#include <set>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "platform/services/local/Answer.h"
#include "platform/services/local/Switches.h"

namespace platform {
namespace {

constexpr char kActiveFile[] = "remote-config.active.json";
constexpr double kThrottleMinutes = 30;

}  // namespace

void LocalRemoteConfig::Initialize(std::function<void()> done) {
    active_ = ReadObjectFile(Files::DataPath(kActiveFile));
    AnswerLater(std::move(done));
}

void LocalRemoteConfig::Fetch(TimeSpan, std::function<void(const FetchResult&)> done) {
    const DateTime now = DateTime::Now();
    // The file is read at once and only the answer waits, so an edit made during the delay is not
    // in it. Both times are filled in whatever the status: a fetch at 12:00 names 12:30.
    const FetchResult result{ReadFile(), now, now.AddMinutes(kThrottleMinutes)};
    const Json delay = switches_.Value("fetch_seconds");
    if (done)
        Device::Current().Post([done = std::move(done), result] { done(result); },
                               delay.IsNull() ? 0 : delay.AsDouble());
}

FetchResult::Status LocalRemoteConfig::ReadFile() {
    if (switches_.Is("remote", "throttled")) return FetchResult::Status::Throttled;
    if (!switches_.IsOn("remote")) return FetchResult::Status::Failure;
    const Files::Path path = Files::DataPath(kFile);
    int error = 0;
    const std::optional<std::string> text = Files::Read(path, &error);
    // No file holds no values; what stands there and cannot be read, a link to nothing too, is a fetch that failed,
    // as from a server that does not answer.
    std::error_code ignored;
    if (!text && std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) {
        Log::Error("cannot fetch the remote values from {}: {}", kFile, Files::Reason(error));
        return FetchResult::Status::Failure;
    }
    try {
        // A missing file counts as an empty object, so the fetch succeeds and the next Activate
        // clears the values in force.
        const Json values = Json::Parse(text.value_or("{}"), kFile);
        if (!values.IsObject()) values.Fail("expected an object");
        fetched_ = values;
        return FetchResult::Status::Success;
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
        return FetchResult::Status::Failure;
    }
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
    // `fetched_` stays set after activation; the comparison spares a rewrite when nothing has
    // changed.
    if (fetched_ && *fetched_ != active_) {
        active_ = *fetched_;
        Save();
    }
    AnswerLater(std::move(done));
}

void LocalRemoteConfig::Save() const {
    Files::Keep(Files::DataPath(kActiveFile), active_.Dump());
}

std::optional<std::string> LocalRemoteConfig::Find(const std::string& key) const {
    const Json value = active_[key];
    if (value.IsNull()) return std::nullopt;
    // A string comes back without quotes, anything else as JSON text: 5 gives "5", true gives
    // "true".
    return value.IsString() ? value.AsString() : value.Dump();
}

std::optional<bool> LocalRemoteConfig::FindBool(const std::string& key) const {
    static const std::set<std::string> yes{"1", "true", "t", "yes", "y", "on"};
    static const std::set<std::string> no{"0", "false", "f", "no", "n", "off", ""};
    const auto text = Find(key);
    if (!text) return std::nullopt;
    const std::string word = Strings::ToLower(Strings::Trim(*text));
    // " Yes " becomes "yes" and gives true; "maybe" is in neither set and gives nothing.
    return yes.contains(word) || no.contains(word) ? std::optional(yes.contains(word)) : std::nullopt;
}

}  // namespace platform
