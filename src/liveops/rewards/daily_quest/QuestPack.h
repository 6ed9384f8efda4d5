// One row of the daily-quest screen. It counts its own quest's steps, also while the screen is closed.
#pragma once

#include "engine/scene/Component.h"
#include "liveops/rewards/daily_quest/DailyQuestData.h"
#include "ui/kit/Widgets.h"

namespace Nimbrel::Reward::DailyQuest {

Sprite IconOf(QuestType type);

class QuestPack : public Component {
public:
    static constexpr Vec2 kSize{1000, 190};

    void Init(const DailyQuestInfo& questData);
    bool IsShowNotification() const;

    void QuestCountAction(QuestType type);
    void CancelConsecutiveWinAction();

private:
    void Build() override;
    void OnCreate() override;

    void CheckPackStatus();
    void ClaimButtonOnClick();
    void GoToButtonOnClick();
    void LoginToTheGame();
    void ActionWinGame();
    void ActionUsedBooster();
    void PlayOtherType();
    bool IsFinished() const { return currentPackProgress >= requiredPackProgress; }
    // False when the quest was finished already.
    bool CountStep();

    Ref<Button> btnClaim;
    Ref<Button> btnGoTo;
    Ref<Node> btnClaimed;
    Ref<Image> lenCover;
    Ref<Text> txtPoint;
    Ref<Text> txtPackProgress;
    Ref<Text> txtQuestRequirement;
    Ref<Image> progressBar;
    Ref<Image> icon_;
    int packId = 0;
    DailyQuestInfo _questData;
    QuestType _type = QuestType::OTHER;
    int currentPackProgress = 0;
    int requiredPackProgress = 0;
    bool isClaimed = false;
    bool isQuestCanBeResetProgress = false;
};

}  // namespace Nimbrel::Reward::DailyQuest
