// The first lucky wheel, used when the remote configuration turns the newer one off: a free spin every ten stages,
// a video spin a day, and skins for spinning often.
#pragma once

#include "liveops/rewards/first_wheel/DataLuckyWheel.h"
#include "liveops/rewards/lucky_wheel/WheelParts.h"
#include "platform/DateTime.h"
#include "ui/shell/UICanvas.h"

class RewardLuckyWheel : public Component {
public:
    void Init(const DataRewardLuckyWheel& dataLuckyWheel);

private:
    void Build() override;

    Ref<Image> iconReward;
    Ref<Text> txtNumberCoin;
};

// A skin on the bar of spins. Its parent is as wide as that bar.
class ItemFreeReward : public Component {
public:
    // Also grants the skin, once it is earned.
    void Init(const RewardEndGame& data);

private:
    void Build() override;

    Ref<Image> icon;
    Ref<Text> txtNumberSpin;
    Ref<Image> imgBg;
    // Owned, and still to come.
    std::vector<Sprite> listSprBg;
};

class LuckyWheelButton : public WheelButton {
public:
    void Init();

private:
    Progress CurrentProgress() const override;
};

class LuckyWheel : public UICanvas {
public:
    static constexpr int STEP_OPEN = 10;

    // The display stage from which the next free spin is due.
    static int GetLevelToSpin();
    static void SetStepToSpin(int step);
    static bool IsFreeVideoSpinDayAvailable();
    static void SetFreeSpinDay(DateTime time);

    void Show(bool isShown, bool isHideMain = true) override;
    void OnBackPressed() override;
    void Init();

private:
    static constexpr int NUMBER_ROTATE_AROUND = 5;
    static constexpr float TIME_ROTATE = 3;

    void Build() override;
    void Start() override;

    void SetupFreeRewards();
    void OnClickBtnFreeSpin();
    void OnClickBtnVideoSpin();
    void OnRewardVideo(int result);
    void StartRotateWheel(bool isFree);
    void OnCompleteRotate();

    Ref<PrizeWheel> prizeWheel_;
    Ref<Button> btnFreeSpin;
    Ref<Button> btnVideoSpin;
    Ref<Button> btnBack;
    std::vector<Ref<RewardLuckyWheel>> listItemRewards;
    std::vector<Ref<ItemFreeReward>> listItemFreeSpin;
    Ref<Node> rectPointNumberWatchVideoSpin;
    Ref<Text> txtNumberWatchVideo;
    Ref<Image> imgBarProcessWatchVideo;
    int slotWheel = 0;
    bool spinWasDue_ = false;
};
