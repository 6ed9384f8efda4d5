/*
 * Runs the solo events: it loads their definitions from a table, decides whether a run is on,
 * counts progress towards milestones and records claims. The definitions stay constant, while the
 * player's state is a profile in Prefs under a key made from the event's own. Amounts arrive
 * through the dynamic event bound in BindEvents and may pass several milestones at once.
 * IsEventTime does more than answer: when a later run has begun it replaces the profile, so it has
 * to be asked before the profile is read for an update. Rewards go through TakeMilestone first and
 * Grant second.
 */
#include "liveops/events/solo/EventSoloData.h"

#include <algorithm>
#include <cmath>

#include "core/Countdown.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "monetisation/startup/GameService.h"
#include "platform/Elapsed.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/ReportingServices.h"
#include "platform/services/Services.h"
#include "progress/rewards/DataChest.h"

namespace Nimbrel::Event::Solo {
namespace {

// ClaimStatus has one flag of a 32-bit value for each milestone, so indexes 0 to 31 are all that
// fit.
constexpr int kMostMilestones = 32;

EventSoloData LoadEvent(std::string_view name) {
    return Json::LoadAsset("tables/solo_events.json")[name].As<EventSoloData>();
}

// Changing the key or the suffix would leave saved progress behind under the old name.
std::string ProfileKey(const EventSoloData& data) {
    return data.EventKey + "_data";
}

// Saves hold a 32-bit flag widened with its sign, so the last milestone's covers all the upper bits.
int64_t ClaimFlag(int milestone) {
    // Milestone 3 gives 8. Milestone 31 gives 0x80000000, which is negative as int32_t and widens
    // to 0xFFFFFFFF80000000. The flags of milestones 0 to 30 have no upper bits, so they do not
    // overlap with it.
    return static_cast<int32_t>(uint32_t{1} << milestone);
}

// Adds in 64 bits and caps the result, so 2147483647 + 5 stays 2147483647 instead of overflowing.
int SaturatedSum(int left, int right) {
    return static_cast<int>(std::min<int64_t>(int64_t{left} + right, INT32_MAX));
}

}  // namespace

void EventSoloMilestone::Fields(JsonFields& f) {
    f.Required("Requirement", Requirement);
    // A requirement of 0 would be passed without any progress, and a negative one would add
    // progress when it is subtracted.
    f.Check(Requirement > 0, "Requirement", "must be positive");
    f.Required("Reward", Reward);
    f.Check(!Reward.listRewardPack.empty(), "Reward", "holds no gift");
    f("Wrabmode", Wrabmode);
}

void EventSoloProfile::Fields(JsonFields& f) {
    f("CurrentMilestone", CurrentMilestone);
    f("CurrentMilestoneProgress", CurrentMilestoneProgress);
    f("TotalProgress", TotalProgress);
    f("ClaimStatus", ClaimStatus);
    f.Required("StartEventTime", StartEventTime);
}

void EventSoloData::Fields(JsonFields& f) {
    f.Required("EventKey", EventKey);
    f.Required("BindEventName", BindEventName);
    f.Required("duration", duration);
    f("minLevel", minLevel);
    f("LoopDistance", LoopDistance);
    f.Check(LoopDistance >= 0, "LoopDistance", "must not be negative");
    f.Required("StartEventTime", StartEventTime);
    f("WrabSprites", WrabSprites);
    f.Required("Milestones", Milestones);
    f.Check(MilestoneCount() >= 2 && MilestoneCount() <= kMostMilestones, "Milestones", "must be 2 to 32");
    // Needs both lists to be read already. Mode n uses picture n - 1, so with 3 pictures the modes
    // 0 to 3 are valid.
    for (const EventSoloMilestone& milestone : Milestones)
        f.Check(milestone.Wrabmode >= 0 && milestone.Wrabmode <= std::ssize(WrabSprites), "Milestones",
                "a Wrabmode names no picture");
}

// Loaded on the first call and kept until the program ends, so callers can hold the reference and
// BindEvents can capture the object's address.
const EventSoloData& EventSoloData::Halloween() {
    static const EventSoloData data = LoadEvent("Halloween");
    return data;
}

const EventSoloData& EventSoloData::PinataParty() {
    static const EventSoloData data = LoadEvent("PinataParty");
    return data;
}

const EventSoloData& EventSoloData::ThanksGiving() {
    static const EventSoloData data = LoadEvent("ThanksGiving");
    return data;
}

int EventSoloData::MIN_LEVEL() const {
    return CorvaneRemoteConfig::GetIntConfig(EventKey + "_min_level", minLevel);
}

float EventSoloData::Duration() const {
    return CorvaneRemoteConfig::GetFloatConfig(EventKey + "_duration", duration);
}

bool EventSoloData::IsEventTime() const {
    const DateTime now = DateTime::Now();
    const DateTime start = GetProfileStartEventTime();
    const DateTime end = start.AddDays(Duration());
    // The end is exclusive: at that exact moment the run is over.
    if (now >= start && now < end) return true;
    // The first test also covers the time before the start. The second keeps the division below
    // from dividing by 0.
    if (now <= end || LoopDistance == 0) return false;

    const DateTime first = StartEventTime.GetDateTime();
    // Whole loops since the first start: with a LoopDistance of 7, day 17 gives 17 / 7 = 2, so the
    // latest run began on day 14. If it lasts 3 days, day 16 is inside and day 17 is not. Division
    // rounds towards zero, so 3 days before the first start gives 0 loops and a start still ahead,
    // which the check on now < latest turns away.
    const int loops = (now.Date() - first).Days() / LoopDistance;
    const DateTime latest = first.AddDays(loops * LoopDistance);
    // The run that has just ended, part-way through a day, is not a new one.
    if (latest <= start || now < latest || now >= latest.AddDays(Duration())) return false;
    // Must come before the new start is stored. SetProfileStartEventTime changes the profile it
    // loads, so without the deletion the old run's milestones and claims would carry over.
    ClearData();
    SetProfileStartEventTime(latest);
    return true;
}

bool EventSoloData::IsOpen() const {
    // The level is tested first, so for a player below it IsEventTime does not run and cannot
    // replace the profile.
    return StageData::DisplayStage() >= MIN_LEVEL() && IsEventTime();
}

bool EventSoloData::IsActiveCurrentEvent() const {
    return StageData::DisplayStage() > MIN_LEVEL() && IsEventTime();
}

bool EventSoloData::IsJoinEvent() const {
    // Any write of the profile creates the key, including the one IsEventTime makes when it starts
    // a new run.
    return Prefs::HasKey(ProfileKey(*this));
}

bool EventSoloData::IsEndEvent() const {
    // Also false before the start, so it does not tell whether the event is running.
    return GetTimeLeft() < TimeSpan();
}

TimeSpan EventSoloData::GetTimeLeft() const {
    return GetProfileStartEventTime().AddDays(Duration()) - DateTime::Now();
}

std::string EventSoloData::TimeLeftText() const {
    return CountdownText(Countdown::SoloEvent,
                         Elapsed::LeftOf(GetProfileStartEventTime(), TimeSpan::FromDays(Duration()), DateTime::Now()));
}

EventSoloProfile EventSoloData::GetEventSoloProfile() const {
    auto profile = Prefs::GetRecord<EventSoloProfile>(ProfileKey(*this));
    // Nothing is saved here: without a record the player counts as being in the first run, with no
    // progress.
    if (!profile) return {.StartEventTime = StartEventTime.GetDateTime()};
    // Keeps a save in range if the table now has fewer milestones. The count itself is allowed and
    // means that all are passed, so the value needs a check before it is used as an index.
    profile->CurrentMilestone = std::clamp(profile->CurrentMilestone, 0, MilestoneCount());
    profile->CurrentMilestoneProgress = std::max(0, profile->CurrentMilestoneProgress);
    return *profile;
}

void EventSoloData::SetEventSoloProfile(const EventSoloProfile& profile) const {
    Prefs::SetRecord(ProfileKey(*this), profile);
    Log::Info("{}", Prefs::GetString(ProfileKey(*this)));
}

void EventSoloData::ClearData() const {
    Prefs::DeleteKey(ProfileKey(*this));
}

void EventSoloData::SetProfileStartEventTime(DateTime time) const {
    EventSoloProfile profile = GetEventSoloProfile();
    profile.StartEventTime = time;
    SetEventSoloProfile(profile);
}

void EventSoloData::IncreaseMilestone() const {
    EventSoloProfile profile = GetEventSoloProfile();
    ++profile.CurrentMilestone;
    SetEventSoloProfile(profile);
}

void EventSoloData::BindEvents(Owner owner) const {
    Log::Info("Bind events");
    // The handler keeps a pointer to this object, which therefore has to outlive the binding.
    EventBroker::Instance()->RegisterDynamicEvent<int>(
        BindEventName, owner, [this](int progress) { IncreaseCurrentMilestoneProgress(progress); });
}

void EventSoloData::UnbindEvents(Owner owner) const {
    EventBroker::Instance()->UnregisterDynamicEvent(BindEventName, owner);
}

void EventSoloData::IncreaseCurrentMilestoneProgress(int progress) const {
    // A replay that falls short of the best result reports negative stars, and must take nothing away.
    if (progress < 0) return;
    // On the end screen one is taken off the stage before the level test: with a minimum of 30,
    // stage 30 is refused there and stage 31 is accepted.
    const bool justWon = GameManager::Instance()->CurrentGameState() == GameState::END_GAME;
    if (StageData::DisplayStage() - (justWon ? 1 : 0) < MIN_LEVEL() || !IsEventTime()) return;

    EventSoloProfile profile = GetEventSoloProfile();
    profile.CurrentMilestoneProgress = SaturatedSum(profile.CurrentMilestoneProgress, progress);
    profile.TotalProgress = SaturatedSum(profile.TotalProgress, progress);
    // Rounds up, so 0.2 days after the start is day 1 and 1.5 days is day 2.
    const int day = static_cast<int>(std::ceil((DateTime::Now() - profile.StartEventTime).TotalDays()));
    // The counter is a reference into the profile, so passing a milestone advances the saved
    // value. With requirements of 10 and 20, a progress of 35 passes both and leaves 5 for the
    // third. After the last milestone the rest simply keeps adding up.
    for (int& current = profile.CurrentMilestone; current < MilestoneCount(); ++current) {
        if (profile.CurrentMilestoneProgress < Milestones[current].Requirement) break;
        EventSoloAnalytics::LogEventMilestone(current, EventKey, day);
        profile.CurrentMilestoneProgress -= Milestones[current].Requirement;
    }
    Log::Info("increase current progress {}", progress);
    Statistic::SetField(EventKey + kEarnProgressLobby, progress, Statistic::Mode::Global);
    SetEventSoloProfile(profile);
}

bool EventSoloData::GetClaimStatus(int milestone) const {
    return (GetEventSoloProfile().ClaimStatus & ClaimFlag(milestone)) != 0;
}

void EventSoloData::SetClaimStatus(int milestone, bool claim) const {
    EventSoloProfile profile = GetEventSoloProfile();
    const int64_t flag = ClaimFlag(milestone);
    // Clearing the last milestone's flag also clears all the upper bits, since its mask includes
    // them.
    profile.ClaimStatus = claim ? profile.ClaimStatus | flag : profile.ClaimStatus & ~flag;
    SetEventSoloProfile(profile);
}

int EventSoloData::CheckUnclaimMilestoneIndex() const {
    const EventSoloProfile profile = GetEventSoloProfile();
    // With 3 milestones passed and 0 and 2 claimed, the flags are 5 and the result is 1. With all
    // three claimed it is 3, which can equal the milestone count and is then no valid index.
    int milestone = 0;
    while (milestone < profile.CurrentMilestone && (profile.ClaimStatus & ClaimFlag(milestone)) != 0) ++milestone;
    return milestone;
}

// The claim is saved before true is returned, so a second call for the same milestone gets false.
// The index must not be negative.
bool EventSoloData::TakeMilestone(int milestone) const {
    if (milestone >= GetCurrentMilestone() || GetClaimStatus(milestone)) return false;
    SetClaimStatus(milestone, true);
    return true;
}

// Pays without looking at the claim flags, so it relies on TakeMilestone having returned true.
void EventSoloData::Grant(const InfoPackage& reward) const {
    DataChest::ClaimChest(reward, "event_" + EventKey);
}

void EventSoloAnalytics::LogEventMilestone(int milestone, const std::string& eventName, int day) {
    const auto services = GameService::Instance();
    // Without a running analytics service the entry is dropped, not kept for later; the milestone
    // itself still counts.
    if (!services || !services->AnalyticsInitialized) return;
    Services::Analytics().LogEvent("milestone", Json::Object({{"level", std::to_string(StageData::DisplayStage())},
                                                              {"id", milestone},
                                                              {"event_type", eventName},
                                                              {"day", day}}));
}

}  // namespace Nimbrel::Event::Solo
