// The seven-day calendar's screen, with its days, its start-over popup and its lobby button.
#pragma once

#include "engine/assets/Sprite.h"
#include "liveops/rewards/daily_reward/DailyRewardStore.h"
#include "ui/shell/UICanvas.h"

class Image;
class RewardRow;
class SpeechBubble;
class Text;

namespace Nimbrel::Reward::ThirstyDayReward {
class ThirtyDayController;
}

namespace Nimbrel {

class UIDailyRewardItem : public Component {
public:
    enum class State { Claimed = 1, Today, Future, TodayX2 };

    explicit UIDailyRewardItem(bool isGrand) : isGrand_(isGrand) {}

    InfoPackage data;

    void Init(int day, State state);
    void InitState(State state);
    void SetToNormalBackground();

private:
    void Build() override;

    bool isGrand_;
    Ref<RewardRow> Prizes;
    Ref<Text> textDay;
    Ref<Image> imageBackground;
    Ref<Node> coatingObject;
    Ref<Node> tick;
    // The x2 mark.
    Ref<Node> glowObject;
    Ref<Node> glow;
    // Today's, and any other day's.
    std::vector<Sprite> spriteBackgrounds;
};

// For an expired day: begin the week again, or keep the day for a video.
class PopupDailyRewardStartOver : public UICanvas {
private:
    void Build() override;
    void Start() override;
    void BackToCalendar();

    Ref<Button> btnStartOver;
    Ref<Button> btnContinue;
};

class UIDailyReward : public UICanvas {
public:
    UIDailyReward() { isHoldingTheLevel = true; }

    void Init();

private:
    void Build() override;
    void OnCreate() override;
    void Update() override;

    UIDailyRewardItem& CurrentItem() const { return *listDailyRewardItems.at(currentDayIndex - 1); }
    void CheckShowButton(DailyRewardState state);
    void ShowCountDown();
    void OnClickFree();
    void OnClickX2();
    void UpdateStateReward();
    void DailyQuestButtonOnClick();

    std::vector<Ref<UIDailyRewardItem>> listDailyRewardItems;
    Ref<Button> buttonFree;
    Ref<Button> buttonX2;
    Ref<Button> buttonBack;
    Ref<Button> buttonDailyQuest;
    Ref<SpeechBubble> lockMessage;
    Ref<Text> lockText_;
    Ref<Image> imgLock;
    Ref<Text> txtCountDown;
    Ref<PopupDailyRewardStartOver> PopupStartOver;
    Ref<Reward::ThirstyDayReward::ThirtyDayController> _thirtyDayController;
    // The day that the screen points at. 0 while a new week waits for its first day.
    int currentDayIndex = 0;
};

// 170 x 200.
class ButtonDailyReward : public Component {
public:
    void Init();
    // The calendar's own mark comes first.
    void ShowQuestNotify(bool isShow);

private:
    void Build() override;
    void OnCreate() override;

    Ref<Button> m_button;
    Ref<Node> notification;
    Ref<Image> imgIcon;
    Sprite defaultIcon = "calendar/week";
};

}  // namespace Nimbrel
