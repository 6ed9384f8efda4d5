/*
 * Keeps a chest in step with the day's points. The first Init stores the gift and its threshold,
 * then calls the second, which reads points and claimed flag again and can be repeated after each
 * change. A chest that is reached but unclaimed pays during that refresh, without a tap; its
 * button only flashes the preview. Below the threshold, the glow and bubble depend on how near the
 * points are.
 */
#include "liveops/rewards/daily_quest/DailyQuestChestItem.h"

#include "core/flow/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/rewards/daily_quest/DailyQuestHelper.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "progress/rewards/DataChest.h"
#include "ui/effects/SpeechBubble.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Reward::DailyQuest {

namespace {

constexpr int kNearPoints = 20;
constexpr float kPutAwaySeconds = 0.6333f;

}  // namespace

void DailyQuestChestItem::OnCreate() {
    btnPreview->OnClick(this, &DailyQuestChestItem::PreviewButtonOnClick);
}

void DailyQuestChestItem::Init(const DataElementGift& data, int id) {
    _dataElementGift = data;
    chestID = id;
    // For these gifts the duration field carries the points needed; the cast drops any fraction.
    threshold = static_cast<int>(data.duration);
    _itemChallengePrize->Init(data);
    txtThresHold->SetText(std::to_string(threshold));
    // Hidden before the refresh, so a chest reached earlier does not show its glow and bubble just
    // to put them away.
    glow->SetActive(false);
    bubble_->SetActive(false);
    Init();
}

void DailyQuestChestItem::Init() {
    isClaimed = DailyQuestHelper::GetChestClaimed(chestID);
    isClaimable = DailyQuestHelper::GetDailyQuestPoint() >= threshold;
    SpriteSelection();
    PreviewAppearance();
}

bool DailyQuestChestItem::IsShowNotification() const {
    // Reads the points afresh instead of using isClaimable, which is only as recent as the last
    // Init.
    return !isClaimed && DailyQuestHelper::GetDailyQuestPoint() >= threshold;
}

void DailyQuestChestItem::SpriteSelection() {
    chestStatusSprites[0]->SetActive(!isClaimable);
    chestStatusSprites[1]->SetActive(isClaimable);
    if (isClaimable && !isClaimed) MainButtonOnClick();
}

void DailyQuestChestItem::MainButtonOnClick() {
    isClaimed = true;
    // Marked before the payout: a refresh set off by the popup or the event below would read the
    // flag again and pay twice.
    DailyQuestHelper::SetChestClaimed(chestID);
    const InfoPackage bundle{fmt::format("DailyQuestReward_{}", chestID), {_dataElementGift}};
    DataChest::ClaimChest(bundle, fmt::format("daily_quest_{}", chestID));
    GameManager::Instance()->uiController->OpenPopupOpenChest(bundle, true);
    QuestEventController::Instance()->EmitOnShowNotification();
}

void DailyQuestChestItem::PreviewButtonOnClick() {
    FlashBubble(*bubble_);
}

void DailyQuestChestItem::PreviewAppearance() {
    // A put-away still running would hide the glow or bubble when it completes, even if they are
    // wanted again by then.
    Tweens::Kill(*glow);
    Tweens::Kill(*bubble_);
    if (isClaimable) {
        Tweens::Fade(*glow, 0, kPutAwaySeconds).Unscaled().OnComplete([this] { glow->SetActive(false); });
        Tweens::Scale(*bubble_, 0, kPutAwaySeconds).SetEase(Ease::InBack).Unscaled().OnComplete([this] {
            bubble_->SetActive(false);
        });
        return;
    }
    // For a threshold of 60, 40 points are near enough and 39 are not.
    const bool isNear = threshold - DailyQuestHelper::GetDailyQuestPoint() <= kNearPoints;
    // Putting away leaves the alpha and the bubble's scale at 0, so both are restored before they
    // can show again.
    glow->SetColour(glow->Colour().WithAlpha(1));
    glow->SetActive(isNear);
    bubble_->SetLocalScale(1);
    bubble_->SetActive(isNear);
}

}  // namespace Nimbrel::Reward::DailyQuest
