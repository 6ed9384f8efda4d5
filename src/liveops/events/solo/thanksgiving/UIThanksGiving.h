// The quest event: quests pay hats, and hats open three chests in each stage. Its screen, button and manager.
#pragma once

#include "liveops/events/solo/EventSoloManager.h"
#include "liveops/events/solo/thanksgiving/ThanksGivingWidgets.h"

namespace Nimbrel::Event::Solo {

class UIThanksGiving : public UIEventSolo {
public:
    using UIEventSolo::UIEventSolo;

    void Init() override;
    void OnBackPressed() override;
    // A locked stage only tells when it opens.
    void ChangeStage(int stageIndex);
    void PlayEarnEventCurrency();
    void TestIncreaseProgress(int point);
    void OnIncreaseQuestProgress(ThanksGivingQuestType questType, int amount);

private:
    void Build() override;
    void BuildChests(const kit::Box& page);
    void Start() override;
    void SpawnQuest();
    void InitProgress();
    void ShowPoints();
    void ResetTween();
    bool IsUnlocked(int stage) const;
    void ShowTime() override;

    const ThanksGivingInformation& _thanksGivingInformations = ThanksGivingInformation::Get();
    Ref<TabButtonHorizontal> _tabButtons;
    std::vector<Ref<ThanksGivingChest>> chests;
    Ref<Text> txtCurrentProgress;
    std::vector<Ref<ThanksGivingQuest>> _questsList;
    Ref<UIMessage> _uiMessage;
    int currentStage = 0;
    int currentPoint = 0;
    int curentRequirement = 1;
};

class ThanksGivingButton : public ButtonEventSolo {
public:
    using ButtonEventSolo::ButtonEventSolo;

    void Init() override;
    // A milestone or a quest waits to be claimed.
    bool IsShowNotification() const;

private:
    void Build() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { RefreshNotification(); }
    void RefreshNotification();

    Ref<Text> txtTimeLeft;
    Ref<Node> notification;
    const ThanksGivingInformation& _thanksGivingInformations = ThanksGivingInformation::Get();
};

class ThanksGivingEventManager : public EventSoloManager {
    void Start() override;
};

}  // namespace Nimbrel::Event::Solo
