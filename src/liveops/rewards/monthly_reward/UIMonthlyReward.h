// The thirty-day calendar's screen, with its cells and its lobby button.
#pragma once

#include "engine/assets/Sprite.h"
#include "liveops/rewards/login_track/ThirtyDayController.h"
#include "liveops/rewards/monthly_reward/MonthlyRewardHelper.h"
#include "progress/rewards/GiftViews.h"
#include "ui/shell/UICanvas.h"

class EventBroker;
class ScrollView;

namespace Nimbrel::Reward::MonthlyReward {

class DayPack : public Component {
public:
    // When a claim has been presented.
    Event<> Claimed;

    void Init(const DayPackInfo& info);
    // Today's gift is claimed, and may be taken once more.
    bool IsBonus() const { return isBonus; }
    void OnClaimMultiplier(int multiplier);

private:
    void Build() override;
    void Start() override;
    void InitState();
    void SpriteSelection();
    void Dress();
    void MainButtonOnClick();
    void OnClaim(int multiplier);
    InfoPackage Grant(int multiplier) const;
    void ShowPopUpClaim(const InfoPackage& granted);

    Ref<Button> btnMain;
    Ref<Text> txtDay;
    Ref<Image> imgBG;
    Ref<Image> imgFrame;
    Ref<Image> imgTick;
    Ref<Node> imgVideo;
    Ref<Node> imgBonus;
    Ref<Node> imgGlow;
    Ref<Node> claimCover;
    Ref<ItemChallengePrize> _item;
    // Plain, plain today, rare, rare today.
    std::vector<Sprite> packSprites;
    // Gold, skins, what tokens buy, what semi-tokens buy.
    std::vector<Sprite> frameSprites;
    // The day.
    int id = 0;
    DataElementGift _dataElementGift;
    bool isClaimed = false;
    bool isClaimable = false;
    bool isMissing = false;
    bool isBonus = false;
};

class UIMonthlyReward : public UICanvas {
public:
    // When the scene is put together: a month may end before the screen has ever been shown.
    void Listen(EventBroker& events);
    // Also on entering the lobby. Does nothing while the seven-day calendar runs.
    void Init();
    void Show(bool isShown, bool isHideMain = true) override;
    void OnBackPressed() override;
    // Tells the lobby button whether there is something to collect.
    void IsShowNotification() const;

private:
    void Build() override;
    void Start() override;
    void Update() override;
    // Empty when today is no day of the month.
    Ref<DayPack> TodayPack() const;
    void OnClickBonus();
    void Refresh();
    void ButtonBonusSpriteSelection();
    void ShowTimeRemaining();

    Ref<Button> btnBonusCollect;
    Ref<Button> btnBack;
    Ref<Text> txtTimeRemain;
    Ref<ScrollView> content;
    MonthlyRewardData _data = MonthlyRewardData::Load();
    std::vector<Ref<DayPack>> _dayPacks;
    Ref<ThirtyDayController> _thirtyDayController;
    DateTime shownDate_;
};

// 170 x 200.
class ButtonMonthlyReward : public Component {
public:
    void Init();

private:
    void Build() override;
    void OnCreate() override;

    Ref<Button> mainButton;
    Ref<Node> notification;
};

}  // namespace Nimbrel::Reward::MonthlyReward
