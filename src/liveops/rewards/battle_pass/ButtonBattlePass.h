// The lobby's battle-pass button: the season's time left, and a mark while there is something to claim.
#pragma once

#include "engine/scene/Component.h"
#include "ui/kit/Widgets.h"

namespace Nimbrel::Reward::BattlePass {

class ButtonBattlePass : public Component {
public:
    // Rolls an ended season over.
    void Init();

private:
    void Build() override;
    void Start() override;
    void Refresh();
    void OnClickBtnBattlePass();

    Ref<Node> notification;
    Ref<kit::KitButton> btnBattlePass;
    Ref<Text> txtTimeLeft;
    Sprite christmasIcon;
};

}  // namespace Nimbrel::Reward::BattlePass
