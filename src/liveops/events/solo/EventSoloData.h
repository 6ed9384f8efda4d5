// A solo event: its dates and milestones, and the player's saved progress in the current run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Ref.h"
#include "monetisation/sales/NimbrelDate.h"
#include "progress/rewards/InfoPackage.h"

// Inside Nimbrel this namespace hides the engine's Event<>, so keep these headers out of widely included ones.
namespace Nimbrel::Event::Solo {

// An event's dynamic events and its session counter are named by its key and one of these.
inline constexpr char kOpenUiEvent[] = "_open_ui_event";
inline constexpr char kOpenPopupIntro[] = "_open_popup_intro";
inline constexpr char kOnClaimReward[] = "_on_claim_reward";
inline constexpr char kCompleteLobbyProgress[] = "_complete_lobby_progress";
inline constexpr char kEarnProgressLobby[] = "_earn_progress_lobby";

struct EventSoloMilestone {
    // Counted from the milestone before.
    int Requirement = 1;
    InfoPackage Reward;
    // 0 shows the gifts; n wraps them in picture n - 1.
    int Wrabmode = 0;

    void Fields(JsonFields& f);
};

struct EventSoloProfile {
    // Also the number of milestones passed.
    int CurrentMilestone = 0;
    int CurrentMilestoneProgress = 0;
    int TotalProgress = 0;
    int64_t ClaimStatus = 0;
    DateTime StartEventTime;

    void Fields(JsonFields& f);
};

// Every read loads the profile anew, and every write saves it.
struct EventSoloData {
    std::string EventKey;
    // The dynamic event whose amount is added to the progress.
    std::string BindEventName;
    // In days, like LoopDistance. With a LoopDistance of 0 the event runs once.
    float duration = 0;
    int minLevel = 30;
    int LoopDistance = 7;
    NimbrelDate StartEventTime;
    std::vector<EventSoloMilestone> Milestones;
    std::vector<std::string> WrabSprites;

    static const EventSoloData& Halloween();
    static const EventSoloData& PinataParty();
    static const EventSoloData& ThanksGiving();
    void Fields(JsonFields& f);

    int MIN_LEVEL() const;
    float Duration() const;
    int MilestoneCount() const { return static_cast<int>(Milestones.size()); }
    Sprite WrabSprite(const EventSoloMilestone& milestone) const { return WrabSprites.at(milestone.Wrabmode - 1); }

    // Starts a fresh profile when a later run has begun.
    bool IsEventTime() const;
    // It runs, and the player has reached its level.
    bool IsOpen() const;
    // It runs, and the player is past its level.
    bool IsActiveCurrentEvent() const;
    bool IsJoinEvent() const;
    bool IsEndEvent() const;
    // Negative once the run is over, where the text stays at zero.
    TimeSpan GetTimeLeft() const;
    std::string TimeLeftText() const;

    EventSoloProfile GetEventSoloProfile() const;
    void SetEventSoloProfile(const EventSoloProfile& profile) const;
    void ClearData() const;
    int GetCurrentMilestone() const { return GetEventSoloProfile().CurrentMilestone; }
    int GetCurrentMilestoneProgress() const { return GetEventSoloProfile().CurrentMilestoneProgress; }
    int GetTotalMilestoneProgress() const { return GetEventSoloProfile().TotalProgress; }
    DateTime GetProfileStartEventTime() const { return GetEventSoloProfile().StartEventTime; }
    void SetProfileStartEventTime(DateTime time) const;
    void IncreaseMilestone() const;

    // The binding ends with its owner, if not before.
    void BindEvents(Owner owner) const;
    void UnbindEvents(Owner owner) const;
    void IncreaseCurrentMilestoneProgress(int progress) const;

    bool GetClaimStatus(int milestone) const;
    void SetClaimStatus(int milestone, bool claim) const;
    // The first passed milestone that is not claimed, or else the current one.
    int CheckUnclaimMilestoneIndex() const;
    bool HasUnclaimedMilestone() const { return CheckUnclaimMilestoneIndex() < GetCurrentMilestone(); }
    // Marks a passed milestone as claimed. The caller pays only on true, which comes once.
    bool TakeMilestone(int milestone) const;
    void Grant(const InfoPackage& reward) const;
};

namespace EventSoloAnalytics {
void LogEventMilestone(int milestone, const std::string& eventName, int day);
}

}  // namespace Nimbrel::Event::Solo
