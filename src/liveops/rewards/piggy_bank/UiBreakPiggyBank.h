// The show after the bank was bought: a tap smashes the pig. The tokens are already paid.
#pragma once

#include "ui/shell/UICanvas.h"

class ParticleSystem;
class TapHammer;
class Text;

class UiBreakPiggyBank : public UICanvas {
public:
    // Also shows it.
    void Init(float coinToDisplay);

private:
    static constexpr float breakAnimTime = 0.6f;

    void Build() override;
    void Start() override;
    Routine Break();
    void ShakeIcon();

    Ref<Node> initGo;
    Ref<Node> resultGo;
    Ref<Node> pigIcon;
    Ref<TapHammer> hammer;
    Ref<Text> txtTap;
    Ref<Text> txtResult;
    Ref<Button> btnTapPiggyBank;
    Ref<Button> btnClaim;
    Ref<ParticleSystem> burst_;
};
