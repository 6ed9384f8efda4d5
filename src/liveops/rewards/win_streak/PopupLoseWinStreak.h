// Asks before a level is left, and shows what leaving would cost.
#pragma once

#include "engine/tween/Tween.h"
#include "liveops/rewards/win_streak/WinStreakHelper.h"
#include "ui/shell/UICanvas.h"

class RewardRow;
class Text;

namespace Nimbrel::Reward::WinStreak {

class PopupLoseWinStreak : public UICanvas {
public:
    void Init();
    // The next sale of the rotation, after a moment.
    void ShowPopupSale();

private:
    void Build() override;
    void OnCreate() override;
    void ShowReason();
    void OnClickKeepPlaying();
    void OnClickQuitLevel();

    Ref<Button> btnKeepPlaying;
    Ref<Button> btnQuitLevel;
    Ref<Text> txtTitle;
    Ref<Text> txtMessage;
    // One of these three shows: a streak is at stake, only a life is, or neither.
    Ref<Node> reward;
    Ref<Node> nonRewardLive;
    Ref<Node> nonReward;
    Ref<Node> breakHeart;
    Ref<RewardRow> prizes;
    Ref<Node> pack;
    Ref<RewardRow> packGifts_;
    WinStreakRewardData data = WinStreakRewardData::Load();
    Tween showPopupTween;
};

}  // namespace Nimbrel::Reward::WinStreak
