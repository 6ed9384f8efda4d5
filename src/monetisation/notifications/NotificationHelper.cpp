/*
 * Keeps at most one pending reminder for each Message kind. SendNotificationMessage cancels the
 * old one at once and posts the rest of the work to the device. Schedule then words the reminder
 * from the text table, sends it, and stores the handle with which the next request of that kind
 * can cancel it.
 */
#include "monetisation/notifications/NotificationHelper.h"

#include <algorithm>
#include <map>

#include "core/flow/StageData.h"
#include "engine/math/Math.h"
#include "engine/scene/PerRun.h"
#include "monetisation/analytics/Analytics.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "platform/services/NotificationService.h"
#include "platform/services/Services.h"
#include "progress/profile/ProfileHelper.h"

namespace NotificationHelper {
namespace {

constexpr char kTextFile[] = "tables/notification.csv";
constexpr double kReplayMinutes = 15;
constexpr double kComeBackMinutes = 30;
constexpr int kHighestPassPercent = 33;

struct State {
    std::map<Message, NotificationService::Handle> PushedMessageID;
};

struct NotificationMessage {
    std::string Title;
    std::string Content;

    std::string ToString() const { return "Message Title: " + Title + " Content:" + Content; }
};

// Holds its arguments by value, because it is used after the call that made it has returned.
struct Request {
    Message kind;
    Notification notification;
    Arguments titleArguments;
    Arguments bodyArguments;
};

// `extract` takes the entry out of the map as it hands it over, so a handle is cancelled once at
// most. With nothing pending it gives an empty node, and nothing happens.
void CancelPending(Message kind) {
    if (const auto pending = PerRun<State>().PushedMessageID.extract(kind))
        Services::Notifications().Cancel(pending.mapped());
}

// Nothing when the notification cannot be worded.
std::optional<NotificationMessage> Word(const Request& request) {
    const auto file = Files::Read(Files::AssetPath(kTextFile));
    if (!file) {
        Log::Error("cannot read {}", kTextFile);
        return std::nullopt;
    }
    const auto lines = Strings::Split(*file, '\n');
    const auto line = static_cast<size_t>(request.kind);
    // The kind's value counts lines from zero, so the table has no heading line: REPLAY reads the
    // first line and CAMPAIGN_15_MIN, whose value is 6, the seventh. The split is at plain commas,
    // so a text cannot contain one, and fields after the second are ignored.
    auto fields = line < lines.size() ? Strings::Split(lines[line], ',') : Arguments();
    if (fields.size() < 2) {
        Log::Error("{}: line {} needs a title and a body", kTextFile, line + 1);
        // A short line is given up only when arguments would have nowhere to go: body arguments,
        // or title arguments when the line is missing altogether. Otherwise the absent fields
        // become empty, so a line with just a title still gives a reminder with an empty body.
        if (!request.bodyArguments.empty() || (fields.empty() && !request.titleArguments.empty())) return std::nullopt;
        fields.resize(2);
    }
    return NotificationMessage{Strings::FillPlaceholders(fields[0], request.titleArguments),
                               Strings::FillPlaceholders(fields[1], request.bodyArguments)};
}

void Schedule(Request request) {
    const auto message = Word(request);
    if (!message) return;
    Log::Debug("{}", message->ToString());
    request.notification.title = message->Title;
    request.notification.body = message->Content;
    // An earlier request of the same frame has been scheduled since this one was made.
    CancelPending(request.kind);
    PerRun<State>().PushedMessageID[request.kind] = Services::Notifications().Send(request.notification);
    Log::Info("NOTICE: {0} {1}", request.notification.body, request.notification.deliveryTime.ToString());
    Analytics::LogEventEnqueueNotification(EnumName(request.kind));
}

}  // namespace

void SendNotificationMessage(Message kind, DateTime deliveryTime, Arguments titleArguments, Arguments bodyArguments,
                             std::optional<int> badgeNumber, bool reschedule) {
    // Done now and not in Schedule alone, so the old reminder is gone even when the new one cannot
    // be worded.
    CancelPending(kind);
    const Request request{kind,
                          {.deliveryTime = deliveryTime, .badgeNumber = badgeNumber, .reschedule = reschedule},
                          std::move(titleArguments),
                          std::move(bodyArguments)};
    platform::Device::Current().Post([request] { Schedule(request); });
}

void SendReplayReminder() {
    const int stage = StageData::DisplayStage();
    // The share falls as the stage rises and is held between 1 and 33. Stage 1 gives 71, cut to
    // 33; stage 10 gives 100 / 5 = 20; stage 1000 rounds to 0 and is raised to 1.
    const int percent = std::clamp(RoundToInt(100 / (0.4f * stage + 1)), 1, kHighestPassPercent);
    // Both arguments belong to the title: "{0}" is the percentage and "{1}" the stage. The body
    // gets none.
    SendNotificationMessage(Message::REPLAY, DateTime::Now().AddMinutes(kReplayMinutes),
                            {std::to_string(percent), std::to_string(stage)});
}

void SendRandomQuitReminder() {
    if (Random::Range(0, 2) == 0) return SendReplayReminder();
    // Here the title takes the player's name, and the body takes the stage.
    SendNotificationMessage(Message::CAMPAIGN_15_MIN, DateTime::Now().AddMinutes(kComeBackMinutes),
                            {ProfileHelper::GetPlayerName()}, {std::to_string(StageData::DisplayStage())});
}

}  // namespace NotificationHelper
