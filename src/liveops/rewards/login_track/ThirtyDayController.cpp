/*
 * Shows the login track as a bar with chests along it and lets the player open those whose step is
 * reached. The controller owns the step count: Init reads it from the saved track and hands each
 * chest its table row, and OnIncreaseProgress saves one more step, animates the bar and then tells
 * the chests. A chest works out its look from two flags, claimable and claimed, and pays its gifts
 * when clicked. Build must have run before Init, which fills the chests made there.
 */
#include "liveops/rewards/login_track/ThirtyDayController.h"

#include "core/flow/GameManager.h"
#include "engine/ui/UiTweens.h"
#include "liveops/UtcDay.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/GiftViews.h"
#include "ui/effects/Decorations.h"
#include "ui/effects/SpeechBubble.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Reward::ThirstyDayReward {

namespace {

constexpr const char* kChestLooks[] = {"wood", "blue", "red", "purple"};
constexpr float kBarWidth = 660;
constexpr float kBarX = 22;
constexpr Vec2 kPreviewSize{440, 190};
constexpr float kClickPause = 0.31f;
constexpr float kShakeSeconds = 0.6f;
constexpr float kGlowSeconds = 0.666f;
constexpr float kCountSeconds = 0.3f;
constexpr float kFillSeconds = 1;

}  // namespace

void ThreshHold::Build() {
    // Looks repeat after the fourth: tier 4 gives 4 % 4 = 0, the wooden chest again.
    const std::string look = kChestLooks[tier_ % std::size(kChestLooks)];
    chestSprites = {Sprite("rewards/chest_" + look), Sprite("rewards/chest_open_" + look)};
    const kit::Box box(*this);
    glow = box.Glow(280).At(0, 80).Hidden();
    txtThreshold = box.Badge({}, kit::Blue, {66, 66});
    const auto button = box.BareButton("btnChest", {130, 130}).At(0, 90);
    btnChest = button;
    const auto animated = button.Add<ChestAnimation>("Chest");
    animated->imgChest = animated.Icon(chestSprites[0], 126);
    chest = animated;
    dot_ = button.Dot().TopRight(12, 18).Hidden();
    preview = box.Add<SpeechBubble>("Preview", {1, 1}, kPreviewSize, Vec2(previewShift_, 118)).At(0, 136);
    previewItems = kit::Box(*this, preview->Body()).Add<RewardRow>("Gifts", kPreviewSize - 44.f).At(0, 4);
}

void ThreshHold::Start() {
    btnChest->OnClick(this, &ThreshHold::ButtonChestOnClick);
}

void ThreshHold::Init(const ThresholdInfo& thresholdInfo) {
    _thresholdInfo = thresholdInfo;
    txtThreshold->SetText(std::to_string(thresholdInfo.threshold));
    // Must be read before OnDayCountIncrease below, which chooses the sprite, the button state and
    // the dot from it.
    isClaimed = ThirtyDayHelper::GetThresholdClaimed(thresholdInfo.thresholdID);
    SetItemsPreview();
    OnDayCountIncrease(ThirtyDayHelper::GetDayClaimRewardCount());
}

void ThreshHold::SetItemsPreview() {
    preview->Hide();
    previewItems->Show(_thresholdInfo.DataElementGifts);
}

// Runs from Init and again when the bar has filled, so a chest becomes claimable only once the bar
// has visibly reached it.
void ThreshHold::OnDayCountIncrease(int todayCount) {
    isClaimable = todayCount >= _thresholdInfo.threshold;
    SpriteSelection();
}

void ThreshHold::SpriteSelection() {
    // The flag serves as the index: false is 0, the closed sprite, and true is 1, the opened one.
    chest->imgChest->SetSprite(chestSprites[isClaimed]);
    chest->imgChest->SetColour(Color::White().WithAlpha(isClaimed ? 0.8f : 1));
    btnChest->SetInteractable(!isClaimed);
    dot_->SetActive(IsShowNotification());
    if (IsShowNotification()) return chest->ClaimableAnimation();
    chest->ResetAnimation();
}

void ThreshHold::ButtonChestOnClick() {
    // The exchange sets the flag and returns its old value, so further clicks are dropped until
    // the delayed call clears it 0.31 seconds later.
    if (std::exchange(isClicking, true)) return;
    Tweens::DelayedCall(this, kClickPause, [this] { isClicking = false; });
    chest->Shake();
    // A claimable chest pays out; one that is not yet reached only flashes its preview.
    if (IsShowNotification()) return ClaimChest();
    preview->Flash();
}

// Paid in the frame that marks it, so that a game closed during the animation loses nothing.
void ThreshHold::ClaimChest() {
    const std::string id = std::to_string(_thresholdInfo.thresholdID);
    const InfoPackage gifts{"DailyQuestReward_" + id, _thresholdInfo.DataElementGifts.listRewardPack};
    // Set at once, although the sprite changes only after the shake. The button still works until
    // then, and a click in that time finds nothing to claim and shows the preview instead of
    // paying twice.
    isClaimed = true;
    ThirtyDayHelper::SetThresholdClaimed(_thresholdInfo.thresholdID);
    DataChest::ClaimChest(gifts, "30Day_Reward_" + id);
    Tweens::Sequence(this)
        .AppendInterval(kShakeSeconds)
        .AppendCallback([this] {
            SpriteSelection();
            glow->SetActive(true);
        })
        .AppendInterval(kGlowSeconds)
        .OnComplete([this, gifts] {
            glow->SetActive(false);
            // Opens about 1.27 seconds after the click (0.6 of shaking and 0.666 of glow). The
            // gifts are already paid by then; the callback holds its own copy of them because the
            // local one is gone.
            GameManager::Instance()->uiController->OpenPopupOpenChest(gifts, true);
        });
}

void ThirtyDayController::Build() {
    constexpr float kBarY = -58;
    const auto well = kit::Box(*this, kit::Cream).Well(kSize);
    progress = well.Bar({.size = {kBarWidth, 46}, .colour = kit::Orange}).At(kBarX, kBarY);
    const auto page = well.Image("calendar/page", {124, 132}).Left(84, -22);
    txtTotalDayCount = page.Text({}, {.size = 58, .width = 96}).At(0, -14);
    for (const ThresholdInfo& info : _thresholdDataAsset.ThresholdInfos) {
        // Turns a step into a place on the bar, measured from its centre. Step 28 has a share of 1
        // and lands at 22 + 0.5 * 660 = 352, the right end.
        const float x = kBarX + (ShareOf(info.threshold) - 0.5f) * kBarWidth;
        // How far a preview's centre may go from the middle: (860 - 440) / 2 + 40 = 250, which
        // lets it overhang the well by 40. The chest at 352 therefore gets a shift of 250 - 352 =
        // -102.
        const float room = (kSize.x - kPreviewSize.x) / 2 + 40;
        const float shift = std::clamp(x, -room, room) - x;
        _threshHolds.push_back(
            well.Add<ThreshHold>("Chest", {1, 1}, static_cast<int>(_threshHolds.size()), shift).At(x, kBarY));
    }
}

void ThirtyDayController::Init() {
    // Has to come before the next line: the reset compares today with the saved time, which that
    // line replaces.
    ThirtyDayHelper::CheckResetThirtyDayReward();
    ThirtyDayHelper::SetTimeLoginThirstyDayReward(UtcDay::Restamp(ThirtyDayHelper::GetTimeLoginThirstyDayReward()));
    currentDayCount = ThirtyDayHelper::GetDayClaimRewardCount();
    // A count or fill still running from an earlier step would overwrite the values set below.
    tweenCoin.Kill();
    Tweens::Kill(progress);
    ShowCount(currentDayCount);
    progress->SetFillAmount(ShareOf(currentDayCount));
    // Build made one chest per table row in the same order, so the indexes agree.
    for (size_t i = 0; i < _threshHolds.size(); ++i) _threshHolds[i]->Init(_thresholdDataAsset.ThresholdInfos[i]);
}

// Does nothing on a full track. The step is saved before the animation starts, so closing the game
// halfway through the fill does not lose it.
void ThirtyDayController::OnIncreaseProgress() {
    if (currentDayCount >= ThirtyDayHelper::MaxDay) return;
    ThirtyDayHelper::SetDayClaimReward(++currentDayCount);
    SetTextCoin(currentDayCount);
    Tweens::Fill(*progress, ShareOf(currentDayCount), kFillSeconds).OnComplete([this] {
        // Reads the member when the fill ends, not a value captured at its start, so the chests
        // get the latest count.
        for (const auto& chest : _threshHolds) chest->OnDayCountIncrease(currentDayCount);
    });
}

bool ThirtyDayController::IsShowNotification() const {
    return std::ranges::any_of(_threshHolds, [](const auto& chest) { return chest->IsShowNotification(); });
}

// Counts on from the number now on show, so a second step during the animation continues without a
// jump.
void ThirtyDayController::SetTextCoin(int coin) {
    tweenCoin.Kill();
    tweenCoin = Tweens::Int(this, tmpCoin, coin, kCountSeconds, [this](int count) { ShowCount(count); }).Unscaled();
}

void ThirtyDayController::ShowCount(int count) {
    tmpCoin = count;
    txtTotalDayCount->SetText(std::to_string(count));
}

}  // namespace Nimbrel::Reward::ThirstyDayReward
