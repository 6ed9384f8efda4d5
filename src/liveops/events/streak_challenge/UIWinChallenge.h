// Follows a won stage of the streak challenge, which counted in its frame: shows the win, and hands over its prize.
#pragma once

#include <array>

#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"
#include "progress/rewards/InfoPackage.h"
#include "ui/shell/UICanvas.h"

class ParticleSystem;
class Text;
class UiChestItem;

namespace Nimbrel::Challenge::Streak {

class UIChallengeProgress;

class UIWinChallenge : public UICanvas {
public:
    // In the frame that decides the win: the day's win is kept, and its prize owed until the claim.
    void CountWin();
    void Init();

private:
    void Build() override;
    void Start() override;

    void OnClickBtnClaim();
    void ScaleClaim();
    void ClaimReward();

    Ref<Button> btnClaim;
    Ref<Text> txtTime;
    Ref<ParticleSystem> winFX;
    std::array<Ref<UiChestItem>, 4> prizeItems;
    Ref<UIChallengeProgress> progress_;
    const LiveopsChallengeData& ChallengeData = LiveopsChallengeData::Get();
    InfoPackage prize;
    // Of the day's wins, the one counted last.
    int wonIndex_ = 0;
};

}  // namespace Nimbrel::Challenge::Streak
