// Follows a won daily level, whose day its frame marked as done in the month in which it began, and leads back to the
// calendar.
#pragma once

#include "ui/shell/UICanvas.h"

class ParticleSystem;
class Text;

class UIWinDailyChallenge : public UICanvas {
public:
    // In the frame that decides the win.
    void CountWin();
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
    // The day counted last, its month, and whether the month still took it.
    int day_ = 0;
    int month_ = 0;
    bool isKept_ = false;
};
