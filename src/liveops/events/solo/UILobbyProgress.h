// The lobby's bar of one solo event. After a level it fills through the milestones passed, and pays them.
#pragma once

#include "liveops/events/solo/UIEventSolo.h"

namespace Nimbrel::Event::Solo {

// 620 x 130.
class UILobbyProgress : public Component {
public:
    UILobbyProgress(const Solo::EventSoloData& data, Sprite currency) : EventSoloData(data), currency_(currency) {}

    // Refreshes it, or plays the gain that waits.
    void Init();
    void InitMilestoneReward(int milestoneIndex);
    void PlayEarnAnimation(int lastEarn);
    void PlayEarnAnimationJump(Vec3 position);
    void OnClickBtnView();

private:
    void Build() override;
    void Start() override;
    void ShowMilestone(int milestone, int progress);
    void ShowConquered();
    void ClaimMilestones(int first, int end);

    Ref<SlicedFilledBar> currentMilestoneProgress;
    Ref<ItemChallengePrize> currentMilestonePrize;
    Ref<kit::KitButton> btnView;
    Ref<::UIInforComboBox> UIInforComboBox;
    Ref<Text> txtProgress;
    Ref<Text> txtTime;
    Ref<Image> imgEarnObject;
    const Solo::EventSoloData& EventSoloData;
    Tween currentTween;
    Sprite currency_;
    Ref<Node> trophy_;
};

}  // namespace Nimbrel::Event::Solo
