// Explains the special pieces that are new on a board, a page for each. The level waits meanwhile.
#pragma once

#include <array>
#include <vector>

#include "board/intro/IntroduceMechanicHelper.h"
#include "ui/shell/UICanvas.h"

class IntroduceElement : public Component {
public:
    void Show(Callback<> onActionDone);

    // The first pops in ahead of the others.
    std::vector<Ref<Node>> elements;

private:
    static constexpr float timeAni = 0.35f;
    static constexpr float timeDelay = 0.2f;
};

class PopupIntroduceMechanic : public UICanvas {
public:
    using UICanvas::Show;
    void Show(std::vector<EMechanicName> mechanics);

private:
    void Build() override;
    void OnCreate() override;
    void Update() override;

    void LoadIntroduce();
    void ActionButton();

    // By the value of EMechanicName.
    std::array<Ref<IntroduceElement>, kMechanicCount> introduceMechanics;
    Ref<Button> actionBtn;
    std::vector<EMechanicName> newMechanics;
};
