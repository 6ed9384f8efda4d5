// The two panels of the hard-level popup: what the streak has earned, and a sale of help for the coming level.
#pragma once

#include <functional>

#include "core/save/PlayerDataManager.h"
#include "engine/scene/Component.h"
#include "liveops/rewards/win_streak/WinStreakHelper.h"

class Button;
class Image;
class RewardRow;
class Text;

namespace Nimbrel::Reward::WinStreak {

class ItemWinStreakMilestone : public Component {
public:
    void Init(int index, const InfoPackage& prizeDatas);
    void SetEarned(bool isEarned);

private:
    void Build() override;

    Ref<RewardRow> prizes;
    Ref<Image> card_;
    Ref<Node> earned_;
    Ref<Text> wins_;
};

class PopupWinStreak : public Component {
public:
    // Also grants the bundle that the streak has reached.
    void Init();

private:
    void Build() override;

    std::vector<Ref<ItemWinStreakMilestone>> milestones;
    Ref<Image> progressImg;
    WinStreakRewardData rewardData = WinStreakRewardData::Load();
};

// One bundle, for any of four prices. Taking it starts the level.
class ItemWinStreakSale : public Component {
public:
    static constexpr int kGoldPrice = 500;

    void Init(const InfoPackage& bundle);
    Node& GetItemPosition(int i) const;
    void UpdateUIHaveAnim(TypeItem type);

private:
    void Build() override;
    void OnCreate() override;
    void Update() override;

    void ShowRunningBonus();
    void ShowTimeLeft();
    void SpriteSelection();
    void OnClickBtnCoin();
    void OnClickBtnSemiToken();
    void OnClickBtnToken();
    void OnClickBtnVideo();
    void Deliver();

    Ref<RewardRow> prizes;
    Ref<Button> btnCoin;
    Ref<Button> btnSemiToken;
    Ref<Button> btnToken;
    Ref<Button> btnVideo;
    // The badge of a timed bonus that is running.
    Ref<Node> btnInfinite;
    Ref<Text> txtInfiniteTime;
    // Recommends the sale to a player who keeps losing.
    Ref<Image> imgClaimed;
    // What is left of the running bonus.
    std::function<TimeSpan()> bonusLeft;
    InfoPackage prizeDatas;
};

class PopupSale : public Component {
public:
    void Init();
    Node& GetItemPosition(int itemIndex, int prizeIndex) const;

private:
    void Build() override;

    std::vector<Ref<ItemWinStreakSale>> items;
    WinStreakRewardData rewardData = WinStreakRewardData::Load();
};

}  // namespace Nimbrel::Reward::WinStreak
