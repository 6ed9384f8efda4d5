// Follows a won stage of the streak challenge, which counted in its frame: shows the win, and hands over its prize.
#pragma once

#include <array>

#include "ui/shell/UICanvas.h"

class ParticleSystem;
class Text;
class UiChestItem;

namespace Nimbrel::Challenge::Streak {

class UIChallengeProgress;

class UIWinChallenge : public UICanvas {
public:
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
};

}  // namespace Nimbrel::Challenge::Streak
