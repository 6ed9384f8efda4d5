// Follows a won daily level, whose day its frame marked as done in the month in which it began, and leads back to the
// calendar.
#pragma once

#include "ui/shell/UICanvas.h"

class ParticleSystem;
class Text;

class UIWinDailyChallenge : public UICanvas {
public:
    void Init();

private:
    void Build() override;
    void Start() override;

    void OnClickBtnClaim();
    void ReopenUIDailyChallenge();

    Ref<Button> btnClaim;
    Ref<Text> txtTime;
    Ref<Text> txtDay_;
    // For a day whose month is over: whether it still counted.
    Ref<Text> txtMonth_;
    Ref<ParticleSystem> winFX;
};
