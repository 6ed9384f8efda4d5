/*
 * Ties the lobby's button and the tab's dot to the stored progress of the daily challenge. The
 * button's dot is set when Init is called, from the count of open days, while the tab's dot also
 * follows the start event through its base class. Both are hidden once a later month has its own
 * record.
 */
#include "liveops/events/daily_challenge/ButtonDailyChallenge.h"

#include "core/flow/GameManager.h"
#include "liveops/events/daily_challenge/DailyChallengeHelper.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Challenge::Monthly {

void ButtonDailyChallenge::Build() {
    const auto button = kit::Box(*this).FeatureButton(
        "m_button", {.icon = "challenge/sort", .label = "Sort/Button", .colour = kit::Teal});
    m_button = button;
    notification = button->dot;
}

void ButtonDailyChallenge::Start() {
    m_button->OnClick(this, [] { GameManager::Instance()->uiController->OpenUIDailyChallenge(); });
}

// Has to be called again after a day is completed, since nothing here listens for that.
void ButtonDailyChallenge::Init() {
    notification->SetActive(DailyChallengeHelper::CountAvailableDays() > 0);
}

NotificationDailyChallenge::NotificationDailyChallenge() : EngagementDot(DailyChallengeHelper::kStartEvent) {}

DateTime NotificationDailyChallenge::LastStart() const {
    return DailyChallengeHelper::GetPlayerEngagementTime();
}

void NotificationDailyChallenge::RecordStart() const {
    DailyChallengeHelper::SetPlayerEngagmentDateTime();
}

bool NotificationDailyChallenge::IsClosed() const {
    return DailyChallengeHelper::IsClosedByALaterMonth();
}

}  // namespace Nimbrel::Challenge::Monthly
