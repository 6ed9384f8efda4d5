// Picks the rendering quality, and switches the outlines that mark what a booster may be used on.
#pragma once

#include "board/boosters/Booster.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

struct OutlineFeature {
    Color colour;
    bool active = false;
};

class RenderController : public Component, public SceneInstance<RenderController> {
public:
    // The beat of the outlines, between 0 and 1.
    static float Pulse();

    void SwitchQualityLevel();
    void Init();
    void ShowChainOutline(bool show) { ChainSelectFeatures.active = show; }
    void ShowBoltOutline(bool show) { BoltSelectFeatures.active = show; }

    OutlineFeature ChainSelectFeatures{Color::Hex(0x7dff3c)};
    OutlineFeature BoltSelectFeatures{Color::Hex(0x7dff3c)};

private:
    void OnCreate() override { SetInstance(this); }
    void Start() override;
    Routine SubscribeToLevelStart();
    void ActivateBoosterHandler(Booster booster);
    void RemoveChainHandler() { ShowChainOutline(false); }
    void RemoveBoltHandler() { ShowBoltOutline(false); }
};
