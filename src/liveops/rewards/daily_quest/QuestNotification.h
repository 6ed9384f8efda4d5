// The banners that show when a quest gains a step, the place where a screen lets them rest, and their queue.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "liveops/rewards/daily_quest/DailyQuestData.h"

class CanvasGroup;
class Image;
class Node;
class Text;

namespace Nimbrel::Reward::DailyQuest {

// Marks the box where a screen lets a quest banner rest: one that lies over nothing that a player reads, once the
// parts of the screen that it names have given way.
class QuestBannerPlace : public Component {
public:
    // A part that lies in the place when it shows (the lives badge beside the nameplate): it fades out while a banner
    // rests there, and back in after.
    void GivenWayBy(Node& node);
    // Fades those parts out, or back in; answers the seconds until they are gone.
    float Clear(bool clear);

private:
    std::vector<Ref<CanvasGroup>> yielding_;
};

class QuestNotification : public Component {
public:
    void Init(const DailyQuestInfo& questInfo);
    // After `wait` seconds, grows into the place (a rectangle of the canvas), fills its bar, shrinks away, and
    // destroys itself.
    void ShowAction(const Rect& place, float wait, Callback<> onHidden);
    // Stops, and looks again as before it showed, to be shown afresh.
    void Withdraw();

private:
    void Build() override;
    void LookUnshown();

    Ref<Text> txtPoint;
    Ref<Text> txtQuestRequirement;
    Ref<Text> txtProgress;
    Ref<Image> imgProgressBar;
    Ref<Image> icon_;
    Ref<Node> tab;
    // Fades in and out as the banner grows and shrinks.
    Ref<CanvasGroup> fade;
    DailyQuestInfo _dailyQuestInfo;
    int current = 0;
};

// Shows one banner at a time, the newest first, in the place that the front screen of `screens` offers. It lies
// beneath the popups, and so that it covers none of their titles nor shows unseen behind one, a banner waits while any
// of them is open, and also while the front screen offers no place (the shop, a level). A banner whose place is no
// longer in front goes, and waits to come again.
class QuestNotificationController : public Component {
public:
    QuestNotificationController(Node& popups, Node& screens) : popups_(popups), screens_(screens) {}

    bool IsShowingNoti() const { return isShowingNoti; }

private:
    void OnCreate() override;
    void Update() override;
    bool IsPopupOpen() const;
    QuestBannerPlace* RestingPlace() const;
    void AddQuestNotification(const DailyQuestInfo& data);
    void ShowQuest();
    void WithdrawShown();
    void ResetListQuestShow(int /*removeIndex*/) { _questTypes.clear(); }

    std::vector<Ref<QuestNotification>> _questNotificationStack;
    // Those that have had a banner since the last one ended.
    std::vector<QuestType> _questTypes;
    bool isShowingNoti = false;
    Ref<QuestNotification> shown_;
    Ref<QuestBannerPlace> place_;
    Ref<Node> popups_;
    Ref<Node> screens_;
};

}  // namespace Nimbrel::Reward::DailyQuest
