/*
 * Queues quest banners and plays them one at a time in a box offered by the front screen. A bus
 * event adds a banner, ShowQuest starts the newest when nothing blocks it, and the banner's own
 * sequence ends by freeing the queue, asking for the next and destroying itself. Update repeats
 * the attempt every frame and withdraws a banner whose place is no longer the front one. The parts
 * that lie in the place fade out before the banner grows and return when it ends or is withdrawn.
 */
#include "liveops/rewards/daily_quest/QuestNotification.h"

#include <algorithm>

#include "engine/ui/UiElement.h"
#include "engine/ui/UiTweens.h"
#include "liveops/rewards/daily_quest/DailyQuestHelper.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "liveops/rewards/daily_quest/QuestPack.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Reward::DailyQuest {

namespace {

// A full showing has three moves and two rests, about 2.67 seconds after the wait.
constexpr float kMoveSeconds = 0.6666f;
constexpr float kRestSeconds = 0.333f;
// Of its size in the place: the banner grows from this as it comes, and shrinks to it as it goes.
constexpr float kSmallest = 0.8f;
constexpr float kGiveWaySeconds = 0.25f;

}  // namespace

void QuestNotification::Init(const DailyQuestInfo& questInfo) {
    _dailyQuestInfo = questInfo;
    // Read from the record, so a step must be stored before its banner is asked for.
    current = DailyQuestHelper::GetQuestProgress(questInfo.questID);
    icon_->SetSprite(IconOf(questInfo.type));
    txtPoint->SetText(std::to_string(questInfo.point));
    kit::SetLabel(*txtQuestRequirement, questInfo.questLocalizeRequirement);
    txtProgress->SetText(fmt::format("{}    /    {}", current, questInfo.numberOfRequirement));
    LookUnshown();
}

void QuestNotification::LookUnshown() {
    fade->SetAlpha(0);
    // The bar starts one step back, so that the showing can fill in the step just gained: at 3 of
    // 5 it starts at 0.4 and ends at 0.6.
    imgProgressBar->SetFillAmount((current - 1.f) / _dailyQuestInfo.numberOfRequirement);
}

void QuestNotification::Withdraw() {
    // The sequence must stop first, or it would go on changing the alpha and the fill that are
    // reset next.
    Tweens::Kill(this);
    LookUnshown();
}

void QuestBannerPlace::GivenWayBy(Node& node) {
    CanvasGroup* group = node.Get<CanvasGroup>();
    // Reuses the node's own group if it has one, so its alpha and input flags are then driven from
    // here.
    yielding_.push_back(group ? *group : node.Add<CanvasGroup>());
}

float QuestBannerPlace::Clear(bool clear) {
    bool faded = false;
    for (const Ref<CanvasGroup>& group : yielding_) {
        // A part may have been destroyed since it was named.
        if (!group) continue;
        group->SetInteractable(!clear);
        group->SetBlocksRaycasts(!clear);
        // Ends a fade still running the other way, which would compete for the same alpha.
        Tweens::Kill(group.Get());
        if (group->GetNode().ActiveInHierarchy()) {
            Tweens::Fade(*group, clear ? 0 : 1, kGiveWaySeconds).Unscaled();
            faded = true;
        } else {
            // A part that is not on view takes its final alpha at once and adds no wait. If all
            // are hidden, Clear answers 0 and the banner starts immediately.
            group->SetAlpha(clear ? 0 : 1);
        }
    }
    return faded && clear ? kGiveWaySeconds : 0;
}

void QuestNotification::ShowAction(const Rect& place, float wait, Callback<> onHidden) {
    const float share = static_cast<float>(current) / _dailyQuestInfo.numberOfRequirement;
    const Vec2 size = tab->Size();
    // The smaller ratio keeps the whole banner inside: 800 by 200 in a place of 400 by 150 gives
    // 0.5, not 0.75, and it starts at 0.5 * 0.8 = 0.4.
    const float fit = std::min(place.Size().x / size.x, place.Size().y / size.y);
    tab->SetPosition(Vec3(place.Centre(), 0));
    tab->SetLocalScale(fit * kSmallest);
    Tweens::Sequence(this)
        .AppendInterval(wait)
        .Append(Tweens::Scale(*tab, fit, kMoveSeconds))
        .Join(Tweens::Fade(*fade, 1, kMoveSeconds))
        .AppendInterval(kRestSeconds)
        .Append(Tweens::Fill(*imgProgressBar, share, kMoveSeconds))
        .AppendInterval(kRestSeconds)
        .Append(Tweens::Scale(*tab, fit * kSmallest, kMoveSeconds))
        .Join(Tweens::Fade(*fade, 0, kMoveSeconds))
        .Unscaled()
        .OnComplete([this, onHidden] {
            // This must come first: it clears isShowingNoti, without which the ShowQuest triggered
            // below would return at once. Destroying comes last, since the lines before still read
            // this banner's data.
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
    // One action can advance several quests of a type; only the first gets a banner until the list
    // is cleared at the end of a showing.
    if (std::ranges::count(_questTypes, data.type)) return;
    const auto banner = kit::Box(*this).Add<QuestNotification>("Banner");
    banner->Init(data);
    _questNotificationStack.push_back(banner);
    _questTypes.push_back(data.type);
    ShowQuest();
}

void QuestNotificationController::Update() {
    if (IsShowingNoti() && RestingPlace() != place_.Get()) WithdrawShown();
    ShowQuest();
}

void QuestNotificationController::WithdrawShown() {
    // The place may have been destroyed along with its screen.
    if (place_) place_->Clear(false);
    shown_->Withdraw();
    // Goes back on top of the stack, so it is the next to show unless a newer one arrives. Its
    // type stays listed, which keeps a second banner of that type out.
    _questNotificationStack.push_back(shown_);
    isShowingNoti = false;
}

bool QuestNotificationController::IsPopupOpen() const {
    const auto popups = popups_->Children();
    return std::ranges::any_of(popups, [](const Node* popup) { return popup->ActiveSelf(); });
}

QuestBannerPlace* QuestNotificationController::RestingPlace() const {
    const auto screens = screens_->Children();
    // The last active child is the front screen. If it has no place the answer is null, even when
    // a screen behind it has one.
    const auto front = std::ranges::find_if(screens.rbegin(), screens.rend(), &Node::ActiveSelf);
    return front == screens.rend() ? nullptr : (*front)->GetInChildren<QuestBannerPlace>();
}

void QuestNotificationController::ShowQuest() {
    if (_questNotificationStack.empty() || IsShowingNoti() || IsPopupOpen()) return;
    QuestBannerPlace* place = RestingPlace();
    if (!place) return;
    shown_ = _questNotificationStack.back();
    place_ = place;
    // Clear starts the fading and its answer becomes the banner's wait, so the banner grows only
    // once the place is empty.
    shown_->ShowAction(CanvasRect(place->GetNode()), place->Clear(true), {this, [this] {
                                                                              if (place_) place_->Clear(false);
                                                                              isShowingNoti = false;
                                                                          }});
    _questNotificationStack.pop_back();
    isShowingNoti = true;
}

}  // namespace Nimbrel::Reward::DailyQuest
