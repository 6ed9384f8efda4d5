#include "liveops/rewards/daily_quest/QuestNotification.h"

#include <algorithm>

#include "engine/ui/UiTweens.h"
#include "liveops/rewards/daily_quest/DailyQuestHelper.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "liveops/rewards/daily_quest/QuestPack.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Reward::DailyQuest {

namespace {

constexpr float kMoveSeconds = 0.6666f;
constexpr float kRestSeconds = 0.333f;

}  // namespace

void QuestNotification::Init(const DailyQuestInfo& questInfo) {
    _dailyQuestInfo = questInfo;
    current = DailyQuestHelper::GetQuestProgress(questInfo.questID);
    tab->SetAnchoredPosition(originPos);
    fade->SetAlpha(0);
    icon_->SetSprite(IconOf(questInfo.type));
    txtPoint->SetText(std::to_string(questInfo.point));
    kit::SetLabel(*txtQuestRequirement, questInfo.questLocalizeRequirement);
    txtProgress->SetText(fmt::format("{}    /    {}", current, questInfo.numberOfRequirement));
    imgProgressBar->SetFillAmount((current - 1.f) / questInfo.numberOfRequirement);
}

void QuestNotification::ShowAction(Callback<> onHidden) {
    const float share = static_cast<float>(current) / _dailyQuestInfo.numberOfRequirement;
    Tweens::Sequence(this)
        .Append(Tweens::AnchorMoveY(*tab, destinationPos.y, kMoveSeconds))
        .Join(Tweens::Fade(*fade, 1, kMoveSeconds))
        .AppendInterval(kRestSeconds)
        .Append(Tweens::Fill(*imgProgressBar, share, kMoveSeconds))
        .AppendInterval(kRestSeconds)
        .Append(Tweens::AnchorMoveY(*tab, originPos.y, kMoveSeconds))
        .Join(Tweens::Fade(*fade, 0, kMoveSeconds))
        .Unscaled()
        .OnComplete([this, onHidden] {
            onHidden();
            QuestEventController::Instance()->EmitOnResetQuestTypeIndex(static_cast<int>(_dailyQuestInfo.type));
            QuestEventController::Instance()->EmitOnShowQuestNotification();
            GetNode().Destroy();
        });
}

void QuestNotificationController::OnCreate() {
    QuestEventController& bus = *QuestEventController::Instance();
    bus.OnAddQuestNotification.Add(this, &QuestNotificationController::AddQuestNotification);
    bus.OnResetQuestNotificationType.Add(this, &QuestNotificationController::ResetListQuestShow);
    bus.OnShowQuestNotification.Add(this, &QuestNotificationController::ShowQuest);
}

void QuestNotificationController::AddQuestNotification(const DailyQuestInfo& data) {
    if (std::ranges::count(_questTypes, data.type)) return;
    const auto banner = kit::Box(*this).Add<QuestNotification>("Banner");
    banner->Init(data);
    _questNotificationStack.push_back(banner);
    _questTypes.push_back(data.type);
    ShowQuest();
}

void QuestNotificationController::Update() {
    ShowQuest();
}

bool QuestNotificationController::IsPopupOpen() const {
    const auto popups = popups_->Children();
    return std::ranges::any_of(popups, [](const Node* popup) { return popup->ActiveSelf(); });
}

void QuestNotificationController::ShowQuest() {
    if (_questNotificationStack.empty() || IsShowingNoti() || IsPopupOpen()) return;
    _questNotificationStack.back()->ShowAction({this, [this] { isShowingNoti = false; }});
    _questNotificationStack.pop_back();
    isShowingNoti = true;
}

}  // namespace Nimbrel::Reward::DailyQuest
