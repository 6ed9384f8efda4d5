// The quest bus: the rest of the game reports countable actions here, and the daily quests listen.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "liveops/rewards/daily_quest/QuestType.h"

namespace Nimbrel::Reward::DailyQuest {

struct DailyQuestInfo;

class QuestEventController : public Component, public SceneInstance<QuestEventController> {
public:
    Event<QuestType> OnCountingDailyQuest;
    // A level was lost or given up.
    Event<> OnCancelConsecutiveWin;
    Event<> OnUpdatePoint;
    // The marks of something to claim are out of date.
    Event<> OnShowNotification;
    // From the claimed row to the points.
    Event<Node&, Node&> OnClaimQuestPack;
    // These three drive the banners.
    Event<const DailyQuestInfo&> OnAddQuestNotification;
    Event<> OnShowQuestNotification;
    Event<int> OnResetQuestNotificationType;
    // With whether anything can be claimed.
    Event<bool> OnLobbyShowQuestNotification;

    void EmitCountingDailyQuest(QuestType type) const { OnCountingDailyQuest.Emit(type); }
    void EmitOnCancelConsecutiveWin() const { OnCancelConsecutiveWin.Emit(); }
    void EmitOnUpdatePoint() const { OnUpdatePoint.Emit(); }
    void EmitOnShowNotification() const { OnShowNotification.Emit(); }
    void EmitOnClaimQuestPack(Node& origin, Node& des) const { OnClaimQuestPack.Emit(origin, des); }
    void EmitOnAddQuestNotification(const DailyQuestInfo& data) const { OnAddQuestNotification.Emit(data); }
    void EmitOnShowQuestNotification() const { OnShowQuestNotification.Emit(); }
    void EmitOnResetQuestTypeIndex(int typeIndex) const { OnResetQuestNotificationType.Emit(typeIndex); }
    void EmitOnLobbyShowQuestNotification(bool isShow) const { OnLobbyShowQuestNotification.Emit(isShow); }

private:
    void OnCreate() override { ClaimInstance(); }
};

}  // namespace Nimbrel::Reward::DailyQuest

using Nimbrel::Reward::DailyQuest::QuestEventController;
using Nimbrel::Reward::DailyQuest::QuestType;
