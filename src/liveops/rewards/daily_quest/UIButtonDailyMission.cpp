/*
 * Builds the lobby button as a locked and an open version on the same spot, and shows one of them
 * according to the unlock state. The open one leads to the quest screen; the locked one flashes a
 * bubble naming the stage to reach.
 */
#include "liveops/rewards/daily_quest/UIButtonDailyMission.h"

#include "core/flow/GameManager.h"
#include "liveops/rewards/daily_quest/DailyQuestHelper.h"
#include "monetisation/analytics/Analytics.h"
#include "ui/effects/SpeechBubble.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

void UIButtonDailyMission::Build() {
    const kit::Box box(*this);
    constexpr char kLabel[] = "DailyQuest/Button";
    lockButton = box.FeatureButton("lockButton", {.icon = "icons/lock", .label = kLabel, .colour = kit::Grey});
    mainButton = box.FeatureButton("mainButton", {.icon = "daily_quest/clipboard", .label = kLabel});

    // Hidden until a tap on the locked button flashes it; its text is set at that moment.
    const auto message = box.Group("LockMessage", Vec2(1)).Right(0, 20).Hidden();
    lockMessage = message;
    const auto bubble = message.Image("battle_pass/bubble", {380, 130}).At(216, 0).Surface(kit::Cream);
    txtLock_ = bubble.Text({}, {.size = 38, .width = 330, .lines = 2});
    message.Image("battle_pass/bubble_arrow").At(18, 0).Rotate(-90);
}

void UIButtonDailyMission::OnCreate() {
    mainButton->OnClick(this, &UIButtonDailyMission::DailyQuestButtonOnClick);
    lockButton->OnClick(this, &UIButtonDailyMission::LockButtonOnClick);
}

void UIButtonDailyMission::Init() {
    // The state is read only here, so Init must run again for an unlock to show.
    mainButton->SetActive(DailyQuestHelper::IsUnlocked());
    lockButton->SetActive(!mainButton->ActiveSelf());
}

void UIButtonDailyMission::DailyQuestButtonOnClick() {
    Analytics::LogEventTabButton("daily_quest");
    GameManager::Instance()->uiController->OpenDailyQuest();
}

void UIButtonDailyMission::LockButtonOnClick() {
    // The threshold counts passed stages, so a value of 8 is shown as stage 9.
    txtLock_->SetText(LocalizationHelper::Format("DailyQuest/Locked", DailyQuestHelper::UNLOCK_DAILYQUEST_INDEX() + 1));
    FlashBubble(*lockMessage);
}
