// The streak challenge's popup: today's wins, the next prize, and the way into the next stage.
#pragma once

#include <vector>

#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"
#include "ui/shell/UICanvas.h"

class Image;
class RewardRow;
class Text;

namespace Nimbrel::Challenge::Streak {

// The bar of today's wins, with a step for none and one for each.
class UIChallengeProgress : public Component {
public:
    void Init(int currentIndex);

private:
    void Build() override;

    std::vector<Ref<Image>> imgMilestones;
    Ref<Image> imgProgress;
};

class UILiveopsChallenge : public UICanvas {
public:
    void Init();

private:
    void Build() override;
    void Start() override;
    void Update() override;

    void ShowTimeLeft();
    void OnClickBtnPlay();
    void OnClickBtnExit();
    // Starts the try, whichever way it was paid for.
    void OnReward();
    int RechallengePrice() const;
    void OnClickBtnRechallenge();
    void OnClickBtnRechallengeToken();
    void OnClickBtnRechallengeCoin();

    Ref<Button> btnPlay;
    Ref<Button> btnExit;
    // Paid ways into a try. They stay hidden, since every try is free.
    Ref<Button> btnRechallenge;
    Ref<Button> btnRechallengeToken;
    Ref<Button> btnRechallengeCoin;
    Ref<Text> txtRechallengeCoin;
    Ref<Text> txtTimeLeft;
    Ref<Text> txtHint_;
    Ref<RewardRow> prizes;
    Ref<UIChallengeProgress> uiChallengeProgress;
    const LiveopsChallengeData& LiveopsData = LiveopsChallengeData::Get();
    // Today's wins, when the popup was filled.
    int progressIndex = 0;
    bool isOpen_ = false;
};

}  // namespace Nimbrel::Challenge::Streak
