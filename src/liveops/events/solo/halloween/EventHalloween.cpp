/*
 * Adds to the solo event an introduction, a dot on the button for unclaimed rewards, and a ladder
 * that scrolls to the player's place. Button and manager talk through dynamic events prefixed with
 * the event's key: a tap emits one, and the manager opens the introduction or the screen. The
 * screen's Init refreshes the milestones first, then the bars, then the scroll.
 */
#include "liveops/events/solo/halloween/EventHalloween.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "engine/ui/UiTweens.h"
#include "liveops/events/solo/SoloParts.h"
#include "liveops/events/solo/UILobbyProgress.h"

namespace Nimbrel::Event::Solo {
namespace {

constexpr float kScrollSeconds = 0.3f;

bool HasNoProgress(const EventSoloData& data) {
    return data.GetCurrentMilestone() == 0 && data.GetCurrentMilestoneProgress() == 0;
}

}  // namespace

void ButtonEventHalloween::Start() {
    ButtonEventSolo::Start();
    // Both events can change what is left to claim: one follows a finished fill in the lobby, the
    // other a claim.
    for (const char* event : {kCompleteLobbyProgress, kOnClaimReward})
        EventBroker::Instance()->RegisterDynamicEvent(EventData.EventKey + event, this,
                                                      &ButtonEventHalloween::CheckShowNotification);
}

void ButtonEventHalloween::Init() {
    ButtonEventSolo::Init();
    CheckShowNotification();
}

void ButtonEventHalloween::CheckShowNotification() {
    notification->SetActive(EventData.HasUnclaimedMilestone());
}

void ButtonEventHalloween::OnClickBtnEventSolo() {
    // The flag is touched only when there is no progress. The first such tap finds it false, sets
    // it and opens the introduction; the next goes to the screen.
    if (HasNoProgress(EventData) && !std::exchange(showPopupIntro, true))
        EventBroker::Instance()->EmitDynamicEvent(EventData.EventKey + kOpenPopupIntro);
    else
        ButtonEventSolo::OnClickBtnEventSolo();
}

void EventHalloweenManager::Start() {
    EventSoloManager::Start();
    EventBroker::Instance()->RegisterDynamicEvent(EventSoloData->EventKey + kOpenPopupIntro, this,
                                                  &EventHalloweenManager::OpenPopupIntro);
}

void EventHalloweenManager::Init() {
    EventSoloManager::Init();
    const bool isOpen = EventSoloData->IsOpen();
    ButtonEventSolo->SetActive(isOpen);
    UILobbyProgress->SetActive(isOpen);
}

void EventHalloweenManager::OpenPopupIntro() {
    PopupIntro->Show(true, true);
}

void EventHalloweenManager::AutoShowPopupIntro() {
    if (!EventSoloData->IsOpen() || GameManager::Instance()->CurrentGameState() != GameState::LOBBY) return;
    // Here the flag is spent before progress is looked at, so a player with progress uses up the
    // greeting too. It is separate from the button's flag.
    if (!std::exchange(showPopupIntro, true) && HasNoProgress(*EventSoloData)) OpenPopupIntro();
}

void UIEventHalloween::Init() {
    UIEventSolo::Init();
    // The bar is sized first, since its fill is measured against its length.
    AutoSizeProgressBar();
    InitProgressBars();
    AutoScroll();
}

void UIEventHalloween::InitProgressBars() {
    const EventSoloProfile profile = EventSoloData.GetEventSoloProfile();
    const int count = EventSoloData.MilestoneCount();
    const bool isDone = profile.CurrentMilestone >= count;
    conquered_->SetActive(isDone);
    txtCurrentMilestoneProgress->SetActive(!isDone);
    currentMilestoneProgress->SetActive(!isDone);
    currentMilestonePrize->SetActive(!isDone);
    // Leaves before the lookup below, which has no milestone for a finished event.
    if (isDone) return imgProgress->SetValue(1);

    const EventSoloMilestone& milestone = EventSoloData.Milestones[profile.CurrentMilestone];
    txtCurrentMilestoneProgress->SetText(ProgressText(profile.CurrentMilestoneProgress, milestone.Requirement));
    currentMilestoneProgress->SetValue(ShareOf(profile.CurrentMilestoneProgress, milestone.Requirement));
    // Each milestone takes an equal part of the ladder, whatever its requirement: with 2 of 5
    // passed and half of the third done, the fill is 2.5 / 5 = 0.5.
    imgProgress->SetValue((profile.CurrentMilestone + currentMilestoneProgress->Value()) / count);
    ShowFirstGift(*currentMilestonePrize, milestone.Reward);
}

// The bar starts one spacing before the first row, so that a fill of (k + 1) / n reaches row k.
void UIEventHalloween::AutoSizeProgressBar() {
    const Node& first = Milestones.front()->GetNode();
    const auto rows = static_cast<float>(Milestones.size());
    // Needs at least two rows, as the spacing is the distance from first to last divided by the
    // gaps between them. Five rows 216 apart give a bar of 1080.
    const Vec2 spacing = (Milestones.back()->GetNode().AnchoredPosition() - first.AnchoredPosition()) / (rows - 1);
    const int axis = static_cast<int>(imgProgress->Orientation());
    Node& bar = *imgProgress->Rect();
    Vec2 size = bar.Size();
    size[axis] = rows * spacing[axis];
    bar.SetSize(size);
    // With the first row at 306, the bar starts at 90. A fill of 2 / 5 covers 432 and ends at 522,
    // where the second row stands.
    bar.SetAnchoredPosition(first.AnchoredPosition() - spacing);
}

void UIEventHalloween::AutoScroll() {
    const float range =
        EventSoloData.MilestoneCount() - scrollViewModifier[static_cast<int>(imgProgress->Orientation())];
    // A scroll still running from an earlier opening would pull against the new one.
    Tweens::Kill(scrollRect);
    scrollRect->SetNormalizedPosition(0);
    // With five milestones the range is 4: two passed scroll to 0.5, and all five give 1.25,
    // clamped to 1.
    Tweens::NormalizedPosition(*scrollRect, Clamp01(EventSoloData.GetCurrentMilestone() / range), kScrollSeconds);
}

}  // namespace Nimbrel::Event::Solo
