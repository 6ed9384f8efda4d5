// Tells the player when no hole has been able to take a screw for a while.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Button;

class Hole2DWarning : public Component {
private:
    void Build() override;
    void Start() override;
    void Update() override;

    void Init();
    void ShowWarning();
    void HideWaring();
    void OnClickBtnWarning();

    Ref<Button> btnWarning;
    Ref<Node> WarningTxt;
    Ref<Node> adsIconAnchor;
    float timeOut = 2.5f;
    float currentTime = 0;
    Tween hiding_;
};
