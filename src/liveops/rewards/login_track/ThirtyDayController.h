// The login track as both calendars show it: a bar of 28 steps with chests along it.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "liveops/rewards/login_track/ThirtyDayHelper.h"

class Button;
class ChestAnimation;
class Image;
class RewardRow;
class SpeechBubble;
class Text;

namespace Nimbrel::Reward::ThirstyDayReward {

class ThreshHold : public Component {
public:
    // `previewShift` moves the preview sideways, to keep it on the screen.
    ThreshHold(int tier, float previewShift) : tier_(tier), previewShift_(previewShift) {}

    void Init(const ThresholdInfo& thresholdInfo);
    void OnDayCountIncrease(int todayCount);
    bool IsShowNotification() const { return isClaimable && !isClaimed; }

private:
    void Build() override;
    void Start() override;
    void SpriteSelection();
    void SetItemsPreview();
    void ButtonChestOnClick();
    void ClaimChest();

    int tier_;
    float previewShift_;
    Ref<Text> txtThreshold;
    Ref<ChestAnimation> chest;
    Ref<Button> btnChest;
    Ref<SpeechBubble> preview;
    Ref<RewardRow> previewItems;
    Ref<Node> glow;
    Ref<Node> dot_;
    // Closed and opened.
    std::vector<Sprite> chestSprites;
    ThresholdInfo _thresholdInfo;
    bool isClaimable = false;
    bool isClaimed = false;
    bool isClicking = false;
};

class ThirtyDayController : public Component {
public:
    static constexpr Vec2 kSize{860, 230};

    void Init();
    void OnIncreaseProgress();
    // Whether a chest can be opened.
    bool IsShowNotification() const;

private:
    // The bar begins before step 0, so that it is never quite empty.
    static constexpr float kFirstStep = -2.5f;
    static float ShareOf(int steps) { return (steps - kFirstStep) / (ThirtyDayHelper::MaxDay - kFirstStep); }

    void Build() override;
    void SetTextCoin(int coin);
    void ShowCount(int count);

    std::vector<Ref<ThreshHold>> _threshHolds;
    ThresholdDataAsset _thresholdDataAsset = ThresholdDataAsset::Load();
    Ref<Text> txtTotalDayCount;
    Ref<Image> progress;
    int currentDayCount = 0;
    Tween tweenCoin;
    // What the counter shows.
    int tmpCoin = 0;
};

}  // namespace Nimbrel::Reward::ThirstyDayReward

using Nimbrel::Reward::ThirstyDayReward::ThirtyDayController;
