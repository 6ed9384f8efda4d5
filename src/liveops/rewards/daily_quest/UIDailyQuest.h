// The daily-quest screen: the day's quests, under a bar of points that carries the chests.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "liveops/rewards/daily_quest/DailyQuestData.h"
#include "ui/shell/UICanvas.h"

class IconFlyingFx;
class Image;
class ScrollView;
class Text;
namespace kit {
class Box;
}

namespace Nimbrel::Reward::DailyQuest {

class DailyQuestChestItem;
class QuestPack;

class UIDailyQuest : public UICanvas {
public:
    UIDailyQuest() { isHoldingTheLevel = true; }

    // The red marks, elsewhere in the game, of something to claim here.
    std::vector<Ref<Node>> notiList;

    // Also while closed: it draws a new day's quests, and sets their rows counting.
    void Init();
    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Build() override;
    void BuildPointsBar(const kit::Box& panel);
    void OnCreate() override;
    void Update() override;

    void Listen();
    void FollowTheDate();
    void SpawnQuests(const std::vector<DailyQuestInfo>& quests);
    void InitQuestData(const DailyQuestInfo& questInfo);
    void ShowNotification();
    void UpdatePointIndex();
    void SetTextCoin(int coin);
    void SetTextTimeLeft();
    void FXQuestFlying(Node& spawnPos, Node& desPos);
    void DailyRewardButtonOnClick();
    void OnClickBtnExit() { OnBackPressed(); }

    Ref<Button> btnBack;
    Ref<Button> btnDailyReward;
    Ref<Text> txtNextDay;
    Ref<Text> txtTotalPoint;
    Ref<ScrollView> questHolder;
    std::vector<Ref<QuestPack>> questList;
    std::vector<Ref<DailyQuestChestItem>> chestItemsList;
    Ref<Image> imgDailyProgress;
    Ref<IconFlyingFx> _iconFlyingFx;
    bool isFirstOpen = false;
    Tween tweenCoin;
    // What the count-up last showed.
    int tmpCoin = 0;
};

}  // namespace Nimbrel::Reward::DailyQuest
