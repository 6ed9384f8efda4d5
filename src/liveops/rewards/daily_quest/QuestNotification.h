// The banners that slide in from the top of the screen when a quest gains a step, and their queue.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "liveops/rewards/daily_quest/DailyQuestData.h"

class CanvasGroup;
class Image;
class Text;

namespace Nimbrel::Reward::DailyQuest {

class QuestNotification : public Component {
public:
    void Init(const DailyQuestInfo& questInfo);
    // Slides in, fills its bar, slides out, and destroys itself.
    void ShowAction(Callback<> onHidden);

private:
    void Build() override;

    Ref<Text> txtPoint;
    Ref<Text> txtQuestRequirement;
    Ref<Text> txtProgress;
    Ref<Image> imgProgressBar;
    Ref<Image> icon_;
    // Of the banner's centre, from the bottom of the currency bar: hidden, and shown.
    Vec2 originPos{0, 110};
    Vec2 destinationPos{0, -100};
    Ref<Node> tab;
    // Fades with the slide, so that the banner shows no hard edge where it is cut off.
    Ref<CanvasGroup> fade;
    DailyQuestInfo _dailyQuestInfo;
    int current = 0;
};

// Shows one banner at a time, the newest first. It lies beneath the popups, and so that it covers none of their
// titles nor slides by unseen behind one, a banner waits while any of them is open. The banners come out from
// under the currency bar and are cut off at its edge, so that they never cover it.
class QuestNotificationController : public Component {
public:
    explicit QuestNotificationController(Node& popups) : popups_(popups) {}

    bool IsShowingNoti() const { return isShowingNoti; }

private:
    void Build() override;
    void OnCreate() override;
    void Update() override;
    bool IsPopupOpen() const;
    void AddQuestNotification(const DailyQuestInfo& data);
    void ShowQuest();
    void ResetListQuestShow(int /*removeIndex*/) { _questTypes.clear(); }

    std::vector<Ref<QuestNotification>> _questNotificationStack;
    // Those that have had a banner since the last one ended.
    std::vector<QuestType> _questTypes;
    bool isShowingNoti = false;
    Ref<Node> popups_;
};

}  // namespace Nimbrel::Reward::DailyQuest
