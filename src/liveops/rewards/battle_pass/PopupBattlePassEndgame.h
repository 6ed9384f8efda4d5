// After a won stage: a tool box slides up with what the battle pass counted in the win's frame, and the board's screws
// fly into it.
#pragma once

#include "engine/assets/Sprite.h"
#include "ui/shell/UICanvas.h"

class Image;
class Text;
class WorldAPI;

namespace Nimbrel::Reward::BattlePass {

class PopupBattlePassEndgame : public UICanvas {
public:
    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Build() override;
    void OnCreate() override;
    void Update() override;

    void Init();
    void SlideBox();
    void CollectAllScrews();
    Routine PlayScrewFlyoutSound();
    Routine PlayScrewCollectSound();

    Ref<Node> box;
    Ref<Text> txtProgress;
    // In the board's space: the point behind the box's mouth.
    Ref<Node> tweenDestination;
    Ref<Image> iconBox;
    Sprite noelToolBox;
    Ref<WorldAPI> board_;
};

}  // namespace Nimbrel::Reward::BattlePass
