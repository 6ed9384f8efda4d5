// Shows how a finished stage went, and replays it for a video or a semi-token.
#pragma once

#include <vector>

#include "progress/rewards/InfoPackage.h"
#include "ui/shell/UICanvas.h"

class MascotAnimation;
class PlayerStatTime;
class ScrollView;
class StarsLevel;
class Text;

namespace Nimbrel::Lobby::LevelMap {

class PopupReplayLevel : public UICanvas {
public:
    void Init(int stage);
    void OnClickBtnVideo();
    void OnClickBtnSemiToken();
    void OnClickBtnPlay();
    void OnClickBtnExit();
    // The argument is how it was paid for, and is kept as Statistic::replay_type.
    void ReplayLevel(int x);
    void ClaimBonus();

private:
    void Build() override;
    void Start() override;

    Ref<Button> btnVideo;
    Ref<Button> btnSemiToken;
    Ref<Button> btnPlay;
    Ref<Button> btnExit;
    Ref<Text> txtLevel;
    Ref<Text> txtTime;
    Ref<StarsLevel> starsLevel;
    Ref<MascotAnimation> mascot;
    // For paying with a semi-token.
    InfoPackage bonus = InfoPackage::Of({{TypeGift::TIME_BONUS_SECOND, 30}});
    std::vector<Ref<PlayerStatTime>> playerStatTimes;
    Ref<ScrollView> list_;
    int level = 0;
    bool bonusDue_ = false;
};

}  // namespace Nimbrel::Lobby::LevelMap
