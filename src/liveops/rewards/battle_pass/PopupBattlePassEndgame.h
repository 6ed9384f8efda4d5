// After a won stage: a tool box slides up, and the board's screws, which the battle pass counted in the win's frame,
// fly into it.
#pragma once

#include <optional>

#include "engine/assets/Sprite.h"
#include "ui/shell/UICanvas.h"

class Image;
class Text;
class WorldAPI;

namespace Nimbrel::Reward::BattlePass {

class PopupBattlePassEndgame : public UICanvas {
public:
    void Show(bool isShown, bool isHideMain = true) override;
    // In the frame that decides the win, before the popup shows it.
    void CountScrews(int screws);

private:
    // The figures that the box shows: towards the milestone that the win counted for, with the win's screws.
    struct Counted {
        int progress = 0;
        int required = 0;
    };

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
    std::optional<Counted> won_;
};

}  // namespace Nimbrel::Reward::BattlePass
