// Between the daily challenge's two boosters: the board's goal, and the countdown of the light bulb.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

class UIBoosterDaily : public Component {
public:
    void ActiveLightbulb();
    void CancelLightbulb();
    void EndgameDaily();

private:
    static constexpr float timeUseBooster = 10;

    void Build() override;
    void OnEnable() override;
    void Update() override;

    void SetLit(bool isLit);

    Ref<Text> txtTut;
    Ref<Node> objTimer;
    Ref<Image> fillImage;
    bool useLightBulb = false;
    float timer = 0;
};
