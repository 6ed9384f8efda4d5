// The one place where an activated booster is turned into its effect.
#pragma once

#include "board/boosters/Booster.h"
#include "engine/scene/Component.h"

class BoosterController : public Component {
private:
    void Start() override;

    void OnActiveBooster(Booster booster);
    static void Dispatch(Booster booster);
    static void ActivateRemovePin();
    static void ActivateAddHole();
    static void ActivateHint();
    static void ActivateUndo();
    static void ActivateReplay();
    static void ActivateExtraSeconds();
    static void ActivateBreakOff();
    static void ActiveSwapDaily();
    static void ActiveLightBlub();
};
